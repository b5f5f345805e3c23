// Base of every engine object (game objects and components): a name and a generation-checked
// identity that Ref<T> handles test, so a destroyed object reads as absent everywhere.
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] virtual std::string Name() const = 0;

    [[nodiscard]] std::uint32_t Slot() const { return _slot; }
    [[nodiscard]] std::uint32_t Generation() const { return _generation; }
    // A number unique to this object for the whole run.
    [[nodiscard]] std::uint64_t InstanceId() const { return _instanceId; }

    // True while the slot still belongs to this object.
    [[nodiscard]] static bool Alive(std::uint32_t slot, std::uint32_t generation);

private:
    std::uint32_t _slot;
    std::uint32_t _generation;
    std::uint64_t _instanceId;
};

} // namespace Engine
