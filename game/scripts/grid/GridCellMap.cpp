// Slot bookkeeping of the cell map.
#include "game/scripts/grid/GridCellMap.h"

// Keeps values in numbered slots, with an index from cell to slot for lookups and a list of
// emptied slots for reuse. Add and Remove must change index, slots and free list together, since
// lookups trust the index while the walks trust the used flags.
const GridCellMap::Value* GridCellMap::Find(glm::ivec3 cell) const {
    auto it = _index.find(cell);
    return it == _index.end() ? nullptr : &_slots[it->second].value;
}

bool GridCellMap::Add(glm::ivec3 cell, Value value) {
    // A cell already present keeps its old value; to replace it, remove it first.
    if (_index.contains(cell))
        return false;
    std::size_t slot;
    // The slot freed last is reused first. After adding A, B, C, removing B and adding D, a walk
    // gives A, D, C.
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = _slots.size();
        _slots.emplace_back();
    }
    _slots[slot] = Slot{cell, std::move(value), true};
    _index.emplace(cell, slot);
    return true;
}

bool GridCellMap::Remove(glm::ivec3 cell) {
    auto it = _index.find(cell);
    if (it == _index.end())
        return false;
    const std::size_t slot = it->second;
    _index.erase(it);
    // Clearing the slot lets go of its value now instead of at the next reuse, and leaves the
    // other slots' numbers unchanged.
    _slots[slot] = Slot{};
    _freeSlots.push_back(slot);
    return true;
}

std::vector<glm::ivec3> GridCellMap::Keys() const {
    std::vector<glm::ivec3> keys;
    keys.reserve(_index.size());
    for (const Slot& slot : _slots)
        if (slot.used)
            keys.push_back(slot.cell);
    return keys;
}

void GridCellMap::ForEach(const std::function<void(glm::ivec3, const Value&)>& visit) const {
    for (const Slot& slot : _slots)
        if (slot.used)
            visit(slot.cell, slot.value);
}
