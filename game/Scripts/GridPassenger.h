// GridPassenger: a coloured passenger that waits in the queue, searches for a free seat of its colour,
// walks there and is seated by the seat. This declares what the seats and the bus records read and
// write; the search, the walk and the state machine belong with the passenger's own behaviour.
#pragma once

#include "Scripts/Colors.h"
#include "Scripts/GridPassengerDataSo.h"
#include "Scripts/GridPassengerState.h"
#include "Scripts/MaterialAssigner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"

#include <glm/glm.hpp>

#include <memory>

class GridPassenger : public Engine::Behaviour {
public:
    std::shared_ptr<GridPassengerDataSo> gridPassengerData;
    // Editor-set.
    Engine::Ref<::MaterialAssigner> materialAssigner;
    std::shared_ptr<Engine::Material> visibleMaterial;
    std::shared_ptr<Engine::Material> invisibleMaterial;
    // The running walk or jump; the seat stops it when the passenger arrives.
    Engine::Sequence _movingSequence;

    // Game cell of the seat the passenger heads for, set when it reserves one.
    [[nodiscard]] glm::ivec3 TargetGridCell() const { return _targetGridCell; }
    void SetTargetGridCell(glm::ivec3 cell) { _targetGridCell = cell; }
    [[nodiscard]] GridPassengerState State() const { return _state; }
    [[nodiscard]] bool IsLastPassenger() const { return _isLastPassenger; }
    void SetLastPassenger(bool isLast) { _isLastPassenger = isLast; }
    [[nodiscard]] bool PauseSearch() const { return _pauseSearch; }
    [[nodiscard]] Colors PassengerColor() const {
        return gridPassengerData ? gridPassengerData->Color() : Colors::NoColor;
    }
    [[nodiscard]] ::MaterialAssigner* MaterialAssigner() const { return materialAssigner.Get(); }
    void SetGridPassengerData(std::shared_ptr<GridPassengerDataSo> data) {
        gridPassengerData = std::move(data);
    }

    void KillMovingSequence() { _movingSequence.Kill(); }

private:
    glm::ivec3 _targetGridCell{0};
    GridPassengerState _state = GridPassengerState::StandingIdle;
    bool _isLastPassenger = false;
    bool _pauseSearch = false;
};
