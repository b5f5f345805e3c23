/*
 * Looks for the label again on each update while none is set, so UpdateText also works before
 * Start.
 */
#include "toolkit/shared/ui/KvUITextBase.h"

#include "engine/core/GameObject.h"

void KvUITextBase::Init() {
    if (!text)
        text = GetGameObject().GetComponent<Engine::Text>();
}

void KvUITextBase::UpdateText(std::string_view textToUpdate) {
    Init();
    if (Engine::Text* t = text.Get())
        t->SetText(prefix + std::string(textToUpdate) + suffix);
}
