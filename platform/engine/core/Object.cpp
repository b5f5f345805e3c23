/*
 * Gives each object a slot and a generation when it is built and retires both when it dies; Alive
 * checks a handle's pair against the one shared table.
 */
#include "engine/core/Object.h"

#include <vector>

namespace Engine {

namespace {
struct SlotTable {
    std::vector<std::uint32_t> generations; // odd = live, even = free
    std::vector<std::uint32_t> freeSlots;
    std::uint64_t nextInstanceId = 1;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}
} // namespace

Object::Object() {
    SlotTable& t = Slots();
    if (!t.freeSlots.empty()) {
        _slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        _slot = static_cast<std::uint32_t>(t.generations.size());
        t.generations.push_back(0);
    }
    // The increment turns an even count odd: the first object in slot 0 gets generation 1, its
    // destructor leaves 2, and the next object there gets 3.
    _generation = ++t.generations[_slot];
    _instanceId = t.nextInstanceId++;
}

Object::~Object() {
    SlotTable& t = Slots();
    ++t.generations[_slot];
    t.freeSlots.push_back(_slot);
}

bool Object::Alive(std::uint32_t slot, std::uint32_t generation) {
    const SlotTable& t = Slots();
    return slot < t.generations.size() && t.generations[slot] == generation;
}

} // namespace Engine
