// FrameHooks: which of the per-frame hooks (Update, LateUpdate, FixedUpdate) a behaviour type gives a
// body of its own, worked out at compile time when the component is added. The runtime calls a hook
// only on behaviours that have one: the base versions do nothing, so leaving them out changes nothing
// but the cost of a frame with many behaviours that only draw, collide or hold data.
#pragma once

#include <cstdint>
#include <type_traits>

namespace Engine {

class Behaviour;

class FrameHooks {
public:
    static constexpr std::uint8_t Update = 1;
    static constexpr std::uint8_t LateUpdate = 2;
    static constexpr std::uint8_t FixedUpdate = 4;
    static constexpr std::uint8_t All = Update | LateUpdate | FixedUpdate;

    // The hooks T (or a class between it and Behaviour) declares. A type that cannot be looked into
    // (a final class) counts as having all three.
    template <class T> [[nodiscard]] static constexpr std::uint8_t Of() {
        if constexpr (!std::is_base_of_v<Behaviour, T> || std::is_final_v<T>) {
            return All;
        } else {
            return Probe<T>::Mask();
        }
    }

private:
    // Seen from a class derived from T, the hooks are accessible, and naming one gives a member pointer of
    // the class that declares it: Behaviour's own unless T or a base in between declares the hook. A hook
    // declared private on the way cannot be named, and counts as declared.
    template <class T> struct Probe : T {
        template <class P, class = void> struct OwnUpdate : std::true_type {};
        template <class P>
        struct OwnUpdate<P, std::enable_if_t<std::is_same_v<decltype(&P::Update), void (Behaviour::*)()>>>
            : std::false_type {};
        template <class P, class = void> struct OwnLateUpdate : std::true_type {};
        template <class P>
        struct OwnLateUpdate<
            P, std::enable_if_t<std::is_same_v<decltype(&P::LateUpdate), void (Behaviour::*)()>>>
            : std::false_type {};
        template <class P, class = void> struct OwnFixedUpdate : std::true_type {};
        template <class P>
        struct OwnFixedUpdate<
            P, std::enable_if_t<std::is_same_v<decltype(&P::FixedUpdate), void (Behaviour::*)()>>>
            : std::false_type {};

        static constexpr std::uint8_t Mask() {
            return static_cast<std::uint8_t>((OwnUpdate<Probe>::value ? Update : 0) |
                                             (OwnLateUpdate<Probe>::value ? LateUpdate : 0) |
                                             (OwnFixedUpdate<Probe>::value ? FixedUpdate : 0));
        }
    };
};

} // namespace Engine
