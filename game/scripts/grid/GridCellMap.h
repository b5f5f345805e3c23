// GridCellMap: game cell -> placement, enumerated in slot order. The passenger search meets blocks in
// this order, so it must be the order the game has always had: entries live in an array of slots, a
// removal frees its slot onto a stack, and an addition takes the most recently freed slot before
// growing the array. A block picked up and put down again therefore comes back in its old slots, its
// cells in reverse order within the block.
#pragma once

#include "game/scripts/grid/PlacementData.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class GridCellMap {
public:
    using Value = std::shared_ptr<PlacementData>;

    [[nodiscard]] bool Contains(glm::ivec3 cell) const { return _index.contains(cell); }
    // The value at a cell, or null when the cell is not a key.
    [[nodiscard]] const Value* Find(glm::ivec3 cell) const;
    // False (and nothing changes) when the cell is already a key.
    bool Add(glm::ivec3 cell, Value value);
    // False when the cell was not a key.
    bool Remove(glm::ivec3 cell);

    [[nodiscard]] std::size_t Count() const { return _index.size(); }
    // Keys in enumeration (slot) order.
    [[nodiscard]] std::vector<glm::ivec3> Keys() const;
    // Visits (cell, value) in enumeration order. The visitor must not change the map.
    void ForEach(const std::function<void(glm::ivec3, const Value&)>& visit) const;
    // Visits every key in enumeration order, without the cost of a std::function.
    template <class Visit> void ForEachCell(Visit&& visit) const {
        for (const Slot& slot : _slots)
            if (slot.used)
                visit(slot.cell);
    }

private:
    struct CellHash {
        [[nodiscard]] std::size_t operator()(glm::ivec3 c) const noexcept {
            std::size_t h = std::hash<int>{}(c.x);
            h = h * 1000003u ^ std::hash<int>{}(c.y);
            h = h * 1000003u ^ std::hash<int>{}(c.z);
            return h;
        }
    };
    struct Slot {
        glm::ivec3 cell{0};
        Value value;
        bool used = false;
    };

    std::vector<Slot> _slots;
    std::vector<std::size_t> _freeSlots; // a stack: back() is the most recently freed
    std::unordered_map<glm::ivec3, std::size_t, CellHash> _index;
};
