// ColliderHandlerEvent: asks the collider switch on one object to act. Every switch hears it; only the
// one on the named object acts.
#pragma once

#include "toolkit/shared/collision/ColliderHandlerEventType.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct ColliderHandlerEvent {
    ColliderHandlerEvent() = default;
    ColliderHandlerEvent(Engine::GameObject* obj_, ColliderHandlerEventType eventType_)
        : obj(obj_), eventType(eventType_) {}

    Engine::Ref<Engine::GameObject> obj;
    ColliderHandlerEventType eventType = ColliderHandlerEventType::EnableCollider;

    static ColliderHandlerEvent e;

    static void Trigger(Engine::GameObject* go, ColliderHandlerEventType eventType) {
        e.obj = go;
        e.eventType = eventType;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(e);
    }
};

inline ColliderHandlerEvent ColliderHandlerEvent::e{};
