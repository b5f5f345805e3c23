// SeatSelectionTrigger: connects the press-hold input to one seat block. It sits on the block's pickable
// collider, decides whether a press may lift the block, forwards the drag to it, and puts it down at
// its snap cell when the hold ends, also when the controls are switched off or a pop-up opens.
#pragma once

#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHoldEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

#include <glm/glm.hpp>

class GridObject;

class SeatSelectionTrigger : public Engine::Behaviour,
                             public Korvane::Tools::Events::IKvEventListener<KvClickToHoldEvent> {
public:
    // Editor-set.
    Engine::Ref<::GridObject> gridObject;
    // The collider object's own renderer, hidden when the trigger starts.
    Engine::Ref<Engine::Renderer> seatRenderer;

    [[nodiscard]] ::GridObject* GridObject() const { return gridObject.Get(); }
    [[nodiscard]] bool IsHolding() const { return _isSelected; }

    // Lifts the block unless it is not interactable, locked by a reserved seat, or on an obstacle cell.
    void OnSelection(Engine::GameObject* obj, glm::vec3 point);
    void OnUpdate(Engine::GameObject* obj, glm::vec3 point);
    // Any release while this trigger holds its block puts it down; the released object is not compared.
    void OnRelease(Engine::GameObject* obj, glm::vec3 point);
    // Drops the block when the level leaves Progress or a screen other than gameplay comes in front.
    void OnStateChange();

    void OnKvEvent(KvClickToHoldEvent kvEvent) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ForceRelease();

    bool _isSelected = false;
};
