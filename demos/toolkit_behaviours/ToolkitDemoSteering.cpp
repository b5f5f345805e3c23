// The demo's gestures.
#include "demos/toolkit_behaviours/ToolkitDemoSteering.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/world/Camera.h"

#include <algorithm>

using Korvane::Tools::Events::RegisterEvent;

// Turns swipe and click events into rover moves or dummy hits, listening only while enabled.
// OnKvEvent works out a target point for swipes and floor taps and hands it to Send, which places
// the flag and starts the rover.
void ToolkitDemoSteering::OnEnable() {
    RegisterEvent::KvEventStartListening<KvSwipeAndClickControllerEvent>(this);
}

void ToolkitDemoSteering::OnDisable() {
    RegisterEvent::KvEventStopListening<KvSwipeAndClickControllerEvent>(this);
}

Engine::GameObject* ToolkitDemoSteering::Flag() const {
    const KvDestinationHolder* holder = destination.Get();
    return holder ? holder->GetDestination() : nullptr;
}

// Clamps the point to the arena, whose y bounds limit world z, and puts the flag at height 0. The
// flag must move first, because the rover's target is then read back from the destination holder.
// The label changes even when rover or flag is missing.
void ToolkitDemoSteering::Send(glm::vec3 point, const std::string& gesture) {
    KvMovableObject* r = rover.Get();
    Engine::GameObject* flag = Flag();
    if (r && flag) {
        flag->GetTransform().SetPosition(
            {std::clamp(point.x, arenaMin.x, arenaMax.x), 0.0f, std::clamp(point.z, arenaMin.y, arenaMax.y)});
        flag->SetActive(true);
        r->Move(destination->GetDestinationPosition(), true);
    }
    if (Engine::Text* text = label.Get())
        text->SetText("Last gesture: " + gesture);
}

void ToolkitDemoSteering::OnKvEvent(KvSwipeAndClickControllerEvent kvEvent) {
    const KvMovableObject* r = rover.Get();
    if (!r)
        return;
    if (kvEvent.Event == KvSwipeAndClickControllerEvents::Swipe) {
        // Steps add up from the destination, also while the rover is still on its way.
        const Engine::GameObject* flag = Flag();
        // A hidden flag doesn't count as a destination, so the step then starts at the rover. With
        // a step of 2, two quick swipes up from z 0 ask for z 2, then z 4.
        const glm::vec3 from =
            flag && flag->ActiveSelf() ? destination->GetDestinationPosition() : r->GetTransform().Position();
        switch (kvEvent.SwipeType) {
        case SwipeType::SwipeUp:
            Send(from + glm::vec3(0, 0, step), "swipe up");
            return;
        case SwipeType::SwipeDown:
            Send(from - glm::vec3(0, 0, step), "swipe down");
            return;
        case SwipeType::SwipeRight:
            Send(from + glm::vec3(step, 0, 0), "swipe right");
            return;
        case SwipeType::SwipeLeft:
            Send(from - glm::vec3(step, 0, 0), "swipe left");
            return;
        }
        return;
    }
    if (kvEvent.Event != KvSwipeAndClickControllerEvents::Click)
        return;
    const Engine::GameObject* tapped = kvEvent.SelectedObject.Get();
    if (tapped && tapped == dummy.Get()) {
        if (ToolkitDemoSparring* s = sparring.Get())
            s->Tapped();
        if (Engine::Text* text = label.Get())
            text->SetText("Last gesture: tap on the dummy");
        return;
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (tapped && tapped == floor.Get() && camera) {
        // The tap's point lies at the floor object's depth, on a plane facing the camera; slide it along
        // the view onto the floor, where the rover drives.
        const glm::vec3 forward = camera->GetTransform().Forward();
        const glm::vec3 p = kvEvent.WorldPosition;
        // Moves p along the view until y is 0: with p (1, 3, 0) and forward (0, -0.6, 0.8) the
        // factor is -5, giving (1, 0, 4). A level view never meets the floor and would divide by
        // zero, so p is used unchanged.
        Send(forward.y != 0.0f ? p - forward * (p.y / forward.y) : p, "tap on the floor");
    }
}
