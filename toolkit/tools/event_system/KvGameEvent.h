// KvGameEvent: a bus record named by text; KvEventListener components answer the names they are set to.
#pragma once

#include "engine/core/SharedText.h"
#include "toolkit/tools/event_system/KvEventManager.h"

namespace Korvane::Tools::Events {

struct KvGameEvent {
    KvGameEvent() = default;
    explicit KvGameEvent(Engine::SharedText name) : _eventName(std::move(name)) {}

    [[nodiscard]] const Engine::SharedText& EventName() const { return _eventName; }
    void SetEventName(Engine::SharedText name) { _eventName = std::move(name); }

    static KvGameEvent _e;

    static void Trigger(Engine::SharedText eventName);

private:
    Engine::SharedText _eventName;
};

inline KvGameEvent KvGameEvent::_e{};

inline void KvGameEvent::Trigger(Engine::SharedText eventName) {
    _e.SetEventName(std::move(eventName));
    KvEventManager::TriggerEvent(_e);
}

} // namespace Korvane::Tools::Events
