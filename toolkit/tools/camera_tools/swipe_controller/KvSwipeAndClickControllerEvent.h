// KvSwipeAndClickControllerEvent: switches the swipe-and-click input on or off and changes the tag it
// accepts, and carries its swipe and click reports with the object under the press (or none) and a world
// point under the pointer. Each raiser writes only its own fields: a click keeps the last swipe's type.
#pragma once

#include "toolkit/tools/camera_tools/swipe_controller/KvSwipeAndClickControllerEvents.h"
#include "toolkit/tools/camera_tools/swipe_controller/SwipeType.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>

struct KvSwipeAndClickControllerEvent {
    KvSwipeAndClickControllerEvents Event = KvSwipeAndClickControllerEvents::EnableDisable;
    ::SwipeType SwipeType = ::SwipeType::SwipeUp;
    bool Enable = false;
    std::string Tag;
    Engine::Ref<Engine::GameObject> SelectedObject;
    glm::vec3 WorldPosition{0.0f};

    static KvSwipeAndClickControllerEvent _e;

    static void EnableClickToHold(bool state) {
        _e.Event = KvSwipeAndClickControllerEvents::EnableDisable;
        _e.Enable = state;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void ChangeTag(std::string tag) {
        _e.Event = KvSwipeAndClickControllerEvents::ChangeTag;
        _e.Tag = std::move(tag);
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void Swipe(::SwipeType swipeType, Engine::GameObject* go, glm::vec3 worldPos) {
        _e.Event = KvSwipeAndClickControllerEvents::Swipe;
        _e.SwipeType = swipeType;
        _e.SelectedObject = go;
        _e.WorldPosition = worldPos;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void Click(Engine::GameObject* go, glm::vec3 worldPos) {
        _e.Event = KvSwipeAndClickControllerEvents::Click;
        _e.SelectedObject = go;
        _e.WorldPosition = worldPos;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline KvSwipeAndClickControllerEvent KvSwipeAndClickControllerEvent::_e{};
