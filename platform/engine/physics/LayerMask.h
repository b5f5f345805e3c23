// LayerMask: a set of the 32 object layers as bits, with the project's layer-name table. Layers 0-31
// carry names; the built-in ones are set by default and the rest can be named by project set-up.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int Everything = -1;
    static constexpr int Nothing = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    [[nodiscard]] constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(value) >> layer & 1u) != 0;
    }
    [[nodiscard]] static constexpr int Bit(int layer) {
        return layer >= 0 && layer < kLayerCount ? static_cast<int>(1u << layer) : 0;
    }

    // The mask of the named layers; unknown names add nothing.
    template <class... Names> [[nodiscard]] static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
    // The layer with that name, or -1.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed or out-of-range layer.
    [[nodiscard]] static std::string LayerToName(int layer);
    // Names a layer (project set-up); an out-of-range layer logs an error and changes nothing.
    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names only (tests that rename layers restore this way).
    static void ResetLayerNames();

    int value = 0;
};

} // namespace Engine
