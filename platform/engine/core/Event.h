// Event<Args...>: a multicast callback. Subscribers are added and removed by (object, member function)
// identity or by token; a call walks a snapshot of the list in subscription order, so subscribers added
// or removed during a call change only later calls. A subscriber that is an engine object whose
// lifetime ended is skipped and forgotten.
#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

template <class... Args> class Event {
public:
    using Token = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A free callable; remove it with the returned token.
    Token Add(std::function<void(Args...)> fn) {
        Slot s;
        s.token = ++_nextToken;
        s.fn = std::move(fn);
        Append(std::move(s));
        return _nextToken;
    }

    // A member function of an object; removable with Remove(object, member).
    template <class T, class M> Token Add(T* object, M member) {
        Slot s;
        s.token = ++_nextToken;
        s.object = object;
        s.key = KeyOf(member);
        if constexpr (std::is_base_of_v<Object, T>) {
            const Object* o = object;
            s.guarded = true;
            s.slot = o->Slot();
            s.generation = o->Generation();
        }
        s.fn = [object, member](Args... args) { (object->*member)(args...); };
        Append(std::move(s));
        return _nextToken;
    }

    // Removes the most recent subscription of this object and member, as the platform's delegates do.
    template <class T, class M> bool Remove(T* object, M member) {
        const auto key = KeyOf(member);
        auto list = Current();
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (it->object == static_cast<const void*>(object) && it->key == key) {
                auto copy = std::make_shared<std::vector<Slot>>(*list);
                copy->erase(copy->begin() + (std::distance(it, list->rend()) - 1));
                _slots = std::move(copy);
                return true;
            }
        }
        return false;
    }

    bool Remove(Token token) {
        auto list = Current();
        for (std::size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i].token == token) {
                auto copy = std::make_shared<std::vector<Slot>>(*list);
                copy->erase(copy->begin() + static_cast<std::ptrdiff_t>(i));
                _slots = std::move(copy);
                return true;
            }
        }
        return false;
    }

    void Clear() { _slots.reset(); }
    [[nodiscard]] std::size_t Count() const { return _slots ? _slots->size() : 0; }
    [[nodiscard]] bool Empty() const { return Count() == 0; }

    // Calls every subscriber of the snapshot taken now. Exceptions reach the caller, as a direct
    // delegate call would.
    void Invoke(Args... args) const {
        const std::shared_ptr<const std::vector<Slot>> snapshot = _slots;
        if (!snapshot)
            return;
        for (const Slot& s : *snapshot) {
            if (s.guarded && !Object::Alive(s.slot, s.generation))
                continue;
            s.fn(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Slot {
        Token token = 0;
        const void* object = nullptr;
        Key key{};
        bool guarded = false;
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        std::function<void(Args...)> fn;
    };

    template <class M> static Key KeyOf(M member) {
        static_assert(sizeof(M) <= sizeof(Key), "member pointer too large");
        Key key{};
        std::memcpy(key.data(), &member, sizeof(M));
        return key;
    }

    std::shared_ptr<const std::vector<Slot>> Current() {
        if (!_slots)
            _slots = std::make_shared<std::vector<Slot>>();
        return _slots;
    }

    void Append(Slot s) {
        auto copy =
            _slots ? std::make_shared<std::vector<Slot>>(*_slots) : std::make_shared<std::vector<Slot>>();
        copy->push_back(std::move(s));
        _slots = std::move(copy);
    }

    std::shared_ptr<const std::vector<Slot>> _slots;
    Token _nextToken = 0;
};

// A bound action list, filled by scene builders where the system says "set in the editor".
using Action = Event<>;

} // namespace Engine
