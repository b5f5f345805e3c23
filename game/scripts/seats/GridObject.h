// GridObject: a seat block standing on the cabin grid (obstacles stand through one too). It holds the
// block's asset, seats and flags, registers it on its cells, and does the drag arithmetic while the
// press-hold input holds it (through its SeatSelectionTrigger): a step of at most one world unit per
// pointer update, eased at 25 x the frame time, clamped by the neighbours its four ray sensors see and
// by the grid edges, with the last cell where it fits kept as the snap cell for the release.
//
// Bounds and cells go through the grid manager's layout; the drag arithmetic takes a layout cell to be
// one world unit wide.
#pragma once

#include "game/scripts/level_data/Colors.h"
#include "game/scripts/level_data/GridObjectDataSo.h"
#include "toolkit/shared/selection/KvSelectableObject.h"
#include "toolkit/tools/camera_tools/click_and_hold/IKvClickToHoldTarget.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaySensor.h"
#include "engine/render/Material.h"

#include <glm/glm.hpp>

#include <limits>
#include <memory>
#include <vector>

class MaterialAssigner;
class SeatTrigger;

class GridObject : public Engine::Behaviour, public IKvClickToHoldTarget {
public:
    // Below this distance a drag target counts as where the block already is.
    static constexpr float kDeadZone = 0.05f;
    // The longest step one pointer update may ask for, in world units.
    static constexpr float kMaxStep = 1.0f;
    static constexpr float kEaseRate = 25.0f;
    // The bound of a side with no neighbour.
    static constexpr float kNoBound = std::numeric_limits<float>::max();

    // Editor-set.
    std::shared_ptr<GridObjectDataSo> gridObjectData;
    Engine::Ref<KvSelectableObject> selectableObject;
    // In seat order.
    std::vector<Engine::Ref<SeatTrigger>> seats;
    // Added to a world position before it is mapped to a cell, so the cell under the block's middle is found.
    glm::vec3 offsetAdjustment{0.5f, 0.0f, 0.5f};
    Engine::Ref<Engine::RaySensor> leftSensor;
    Engine::Ref<Engine::RaySensor> rightSensor;
    Engine::Ref<Engine::RaySensor> frontSensor;
    Engine::Ref<Engine::RaySensor> backSensor;
    Engine::Ref<MaterialAssigner> materialAssigner;
    std::shared_ptr<Engine::Material> nonInteractableMaterial;

    // The previous drag target.
    glm::vec3 lastPosition{0.0f};

    // The anchor cell; (-1, -1, -1) until placed.
    [[nodiscard]] glm::ivec3 GridPosition() const { return _gridPosition; }
    // NoColor and (1, 1) while the block has no asset.
    [[nodiscard]] Colors Color() const;
    [[nodiscard]] glm::ivec2 ObjectSize() const;
    [[nodiscard]] SeatTypes SeatType() const;
    [[nodiscard]] bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool status) { _isSelected = status; }
    // True while a reserved seat waits for its passenger: the block is locked.
    [[nodiscard]] bool PauseInteraction() const { return _pauseInteraction; }
    void SetPauseInteraction(bool state) { _pauseInteraction = state; }
    [[nodiscard]] bool IsInteractable() const override { return _isInteractable; }
    // The cell the block lands on when released.
    [[nodiscard]] glm::ivec3 SafeGridPos() const { return _safeGridPos; }

    // Anchors the block on a cell: the seats take their cells from it and the block's cells are
    // registered in the grid manager's block map. False when they could not be registered.
    bool SetGridPosition(glm::ivec3 cell);
    void SetInteractable(bool state);
    // Locked while some seat is reserved and its passenger has not sat yet.
    void CheckPauseInteraction();
    [[nodiscard]] bool HasEmptySeats() const;
    [[nodiscard]] const std::vector<Engine::Ref<SeatTrigger>>& GetSeats() const { return seats; }
    void EnableSensors(bool status);

    // The drag steps, called by the block's selection trigger once it has accepted the pick-up.
    void OnSelection(Engine::GameObject* obj, glm::vec3 point);
    void OnUpdate(Engine::GameObject* obj, glm::vec3 point);
    void OnRelease(Engine::GameObject* obj, glm::vec3 point);

    // The jump booster's glow: the block pulses while it can take the front passenger.
    void EnableJumpPowerUp(Colors targetColor);
    void DisableJumpPowerUp(Colors targetColor);

    // Clamps of a drag target. The side bounds are world coordinates: left and right bound x using the
    // block's current row, back and front bound z using its current column.
    [[nodiscard]] glm::vec3 ApplyCollisionsClamp(glm::vec3 newPos, int gameRow, int gameColumn) const;
    [[nodiscard]] glm::vec3 ApplyGridClamping(glm::vec3 newPos) const;
    [[nodiscard]] float ApplyLeftCollisionClamp(int gameRow) const;
    [[nodiscard]] float ApplyRightCollisionClamp(int gameRow) const;
    [[nodiscard]] float ApplyBackCollisionClamp(int gameColumn) const;
    [[nodiscard]] float ApplyFrontCollisionClamp(int gameColumn) const;
    [[nodiscard]] float ApplyColumnCollisionClamp(float value, int gameRow) const;
    [[nodiscard]] float ApplyRowCollisionsClamp(float value, int gameColumn) const;

    // v below lo gives lo, otherwise v above hi gives hi: with lo above hi, lo wins for values below it.
    [[nodiscard]] static float Clamp(float value, float lo, float hi);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The cells of the block or obstacle a sensor sees now; null when it sees no neighbour.
    [[nodiscard]] const std::vector<glm::ivec3>*
    NeighbourCells(const Engine::Ref<Engine::RaySensor>& sensor) const;
    // The game cell whose layout cell contains a world point shifted by offsetAdjustment.
    [[nodiscard]] glm::ivec3 CellUnder(glm::vec3 world) const;

    Engine::Transform* _t = nullptr;
    glm::ivec3 _gridPosition{-1, -1, -1};
    glm::ivec3 _safeGridPos{-1, -1, -1};
    glm::vec3 _delta{0.0f};
    glm::vec3 _targetPos{0.0f};
    bool _isSelected = false;
    bool _pauseInteraction = false;
    bool _isInteractable = true;
};
