/*
 * Turns all three buttons of the won-level panel into the same close, which first marks the panel
 * as closing and then hands it to KvResultPanelClose.
 */
#include "toolkit/shared/result_panels/KvLevelCompletePanel.h"

#include "toolkit/shared/result_panels/KvResultPanelClose.h"

void KvLevelCompletePanel::Init() {
    KvResultPanelClose::FindScale(*this, _doScale);
}

void KvLevelCompletePanel::Start() {
    Init();
}

void KvLevelCompletePanel::NextButtonPressed() {
    DisablePanel();
}
void KvLevelCompletePanel::RestartButtonPressed() {
    DisablePanel();
}
void KvLevelCompletePanel::HomeButtonPressed() {
    DisablePanel();
}

void KvLevelCompletePanel::DisablePanel() {
    // The mark comes first, so presses arriving during the scale-out are already ignored.
    BeginClose();
    KvResultPanelClose::Close(*this, _doScale);
}
