// KvClickToHoldEvent: switches the press-hold input on or off and changes the tag it picks. Each raiser
// writes only its kind and its own field; the others keep the previous raise's values.
#pragma once

#include "toolkit/tools/camera_tools/click_and_hold/ClickToHoldEvents.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

struct KvClickToHoldEvent {
    ClickToHoldEvents Event = ClickToHoldEvents::EnableDisable;
    bool Enable = false;
    std::string Tag;
    Engine::Ref<Engine::GameObject> TargetObject;

    static KvClickToHoldEvent _e;

    static void EnableClickToHold(bool state) {
        _e.Event = ClickToHoldEvents::EnableDisable;
        _e.Enable = state;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void ChangeTag(std::string tag) {
        _e.Event = ClickToHoldEvents::ChangeTag;
        _e.Tag = std::move(tag);
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    // No listener acts on this kind.
    static void ReplaceObject(Engine::GameObject* obj) {
        _e.Event = ClickToHoldEvents::ReplaceObject;
        _e.TargetObject = obj;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline KvClickToHoldEvent KvClickToHoldEvent::_e{};
