// The interface element's fixed shift.
#include "game/scripts/interface/UIOffsetHandler.h"

#include "engine/core/Log.h"

// Shifts an element and puts it back, both measured from one remembered home position, which each
// operation captures before it moves anything.
void UIOffsetHandler::ApplyOffset() {
    RememberHome();
    if (Engine::RectTransform* r = rt.Get())
        r->SetAnchoredPosition(_defaultAnchoredPos + offset);
}

void UIOffsetHandler::RemoveOffset() {
    RememberHome();
    if (Engine::RectTransform* r = rt.Get())
        r->SetAnchoredPosition(_defaultAnchoredPos);
}

void UIOffsetHandler::RememberHome() {
    if (_initialized)
        return;
    Engine::RectTransform* r = rt.Get();
    if (!r) {
        Engine::Log::Error("UIOffsetHandler has no element (rt) to move", this);
        // _initialized stays false here, so a later call tries again once rt resolves.
        return;
    }
    _defaultAnchoredPos = r->AnchoredPosition();
    _initialized = true;
}
