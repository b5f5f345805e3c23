/*
 * Tests a typed name against the rules in turn and shows the message of the first one broken, or
 * stores the name when none is.
 */
#include "toolkit/shared/user_data/KvUsernameSelection.h"

#include "toolkit/shared/misc/KvUtilities.h"
#include "toolkit/shared/user_data/KvUserDataEvent.h"

#include "engine/core/GameObject.h"

void KvUsernameSelection::SetUsername(std::string_view username) {
    // The order decides the message: "1 a" breaks three rules but reports only the spaces.
    if (username.empty())
        ShowInfo(EmptyMessage);
    else if (KvUtilities::ContainSpaces(username))
        ShowInfo(SpacesMessage);
    else if (!KvUtilities::StartsWithLetter(username))
        ShowInfo(StartMessage);
    else if (KvUtilities::ContainOnlyLetters(username)) {
        HideInfo();
        _userName = std::string(username);
    } else
        ShowInfo(LettersMessage);
    // Raised after a rejection too, once _userName is settled for this call.
    KvUserDataEvent::CheckSubmitButtonInteraction();
}

void KvUsernameSelection::ShowInfo(std::string_view message) {
    if (Engine::Text* text = infoText.Get()) {
        text->SetText(std::string(message));
        text->GetGameObject().SetActive(true);
    }
}

void KvUsernameSelection::HideInfo() {
    if (Engine::Text* text = infoText.Get())
        text->GetGameObject().SetActive(false);
}
