// UnlockReceiver: the owner of the demo's one item. It hears the unlock button's announcement, marks
// the item unlocked and retires the button, as a shop would.
#pragma once

#include "demos/toolkit_widgets/DemoUnlockButton.h"
#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

// Registers for KvUIButtonEvent while enabled and waits for the one event that carries its own
// button. That event sets the flag, updates the status text if there is one and deactivates the
// button. The flag is never cleared, so later events change nothing.
class UnlockReceiver : public Engine::Behaviour,
                       public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    Engine::Ref<DemoUnlockButton> button;
    Engine::Ref<Engine::Text> status;
    std::string unlockedText;

    [[nodiscard]] bool Unlocked() const { return _unlocked; }

    void OnKvEvent(KvUIButtonEvent kvEventData) override {
        // Without the null test, an event with an empty ButtonType would match an unset button,
        // null against null, and the call below would go through null.
        if (_unlocked || !button || kvEventData.ButtonType.Get() != button.Get())
            return;
        // Set before the calls below, so an event raised during them stops at the check above.
        _unlocked = true;
        if (Engine::Text* t = status.Get())
            t->SetText(unlockedText);
        button->ActivateButton(false);
    }

protected:
    void OnEnable() override {
        Korvane::Tools::Events::RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
    }
    void OnDisable() override {
        Korvane::Tools::Events::RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    }

private:
    bool _unlocked = false;
};
