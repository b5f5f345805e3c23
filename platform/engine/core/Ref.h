// Ref<T>: a handle to an engine object that reads as none once the object is destroyed.
// Hold one wherever a reference can outlive the call it was taken in.
#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <type_traits>

namespace Engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>> Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* object = nullptr) {
        _ptr = object;
        if (object) {
            const Object* o = object;
            _slot = o->Slot();
            _generation = o->Generation();
        } else {
            _slot = 0;
            _generation = 0;
        }
    }

    [[nodiscard]] T* Get() const { return (_ptr && Object::Alive(_slot, _generation)) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    // Cast to a related type; none when the object is not a U.
    template <class U> [[nodiscard]] Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

private:
    T* _ptr = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

template <class T> Ref(T*) -> Ref<T>;

} // namespace Engine
