// KvOpenTabButtonEvent: switches one tab button on or off. Every tab button hears it; only the named
// one acts. Scene bindings and derived code raise it; the toolkit itself never does.
#pragma once

#include "toolkit/shared/tabs/KvOpenTabButtonEvents.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/Ref.h"

class KvOpenTabButton;

struct KvOpenTabButtonEvent {
    KvOpenTabButtonEvents Event = KvOpenTabButtonEvents::Enable;
    Engine::Ref<KvOpenTabButton> ButtonType;

    static KvOpenTabButtonEvent _e;

    static void Enable(KvOpenTabButton* button) { Raise(KvOpenTabButtonEvents::Enable, button); }
    static void Disable(KvOpenTabButton* button) { Raise(KvOpenTabButtonEvents::Disable, button); }

private:
    static void Raise(KvOpenTabButtonEvents kind, KvOpenTabButton* button) {
        _e.Event = kind;
        _e.ButtonType = button;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline KvOpenTabButtonEvent KvOpenTabButtonEvent::_e{};
