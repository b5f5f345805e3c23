// GridObject: a seat block standing on the cabin grid (obstacles stand through one too). This side of
// it holds the block's asset, seats and flags and registers it on its cells; picking it up and dragging
// it follow the press-hold input.
#pragma once

#include "Scripts/Colors.h"
#include "Scripts/GridObjectDataSo.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

class MaterialAssigner;
class SeatTrigger;

class GridObject : public Engine::Behaviour {
public:
    // Editor-set.
    std::shared_ptr<GridObjectDataSo> gridObjectData;
    // In seat order.
    std::vector<Engine::Ref<SeatTrigger>> seats;
    // Added to a world position before it is mapped to a cell, so the cell under the block's middle is found.
    glm::vec3 offsetAdjustment{0.5f, 0.0f, 0.5f};
    Engine::Ref<MaterialAssigner> materialAssigner;
    std::shared_ptr<Engine::Material> nonInteractableMaterial;

    // The anchor cell; (-1, -1, -1) until placed.
    [[nodiscard]] glm::ivec3 GridPosition() const { return _gridPosition; }
    // NoColor and (1, 1) while the block has no asset.
    [[nodiscard]] Colors Color() const;
    [[nodiscard]] glm::ivec2 ObjectSize() const;
    [[nodiscard]] bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool status) { _isSelected = status; }
    // True while a reserved seat waits for its passenger: the block is locked.
    [[nodiscard]] bool PauseInteraction() const { return _pauseInteraction; }
    void SetPauseInteraction(bool state) { _pauseInteraction = state; }
    [[nodiscard]] bool IsInteractable() const { return _isInteractable; }

    // Anchors the block on a cell: the seats take their cells from it and the block's cells are
    // registered in the grid manager's block map. False when they could not be registered.
    bool SetGridPosition(glm::ivec3 cell);
    void SetInteractable(bool state);
    // Locked while some seat is reserved and its passenger has not sat yet.
    void CheckPauseInteraction();
    [[nodiscard]] bool HasEmptySeats() const;
    [[nodiscard]] const std::vector<Engine::Ref<SeatTrigger>>& GetSeats() const { return seats; }

protected:
    void Start() override;

private:
    Engine::Transform* _t = nullptr;
    glm::ivec3 _gridPosition{-1, -1, -1};
    bool _isSelected = false;
    bool _pauseInteraction = false;
    bool _isInteractable = true;
};
