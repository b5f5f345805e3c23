/*
 * Replaces the button's press action with a button event followed by one tutorial request.
 */
#include "toolkit/shared/tutorial/KvTutorialButton.h"

#include "toolkit/shared/tutorial/KvTutorialEvent.h"

#include <stdexcept>
#include <string>

void KvTutorialButton::Execute() {
    KvUIButtonEvent::Triggered(this);
    switch (buttonAction) {
    case ButtonAction::Next:
        KvTutorialEvent::Next();
        return;
    case ButtonAction::Previous:
        KvTutorialEvent::Previous();
        return;
    }
    // Both known actions return above, so only a value outside the enum, such as 2, gets here.
    throw std::out_of_range("KvTutorialButton: unknown button action " +
                            std::to_string(static_cast<int>(buttonAction)));
}
