/*
 * Gives the lost-level panel's Restart and Home buttons one shared close, with the scale component
 * looked up at start.
 */
#include "toolkit/shared/result_panels/KvLevelFailedPanel.h"

#include "toolkit/shared/result_panels/KvResultPanelClose.h"

void KvLevelFailedPanel::Init() {
    KvResultPanelClose::FindScale(*this, _doScale);
}

void KvLevelFailedPanel::Start() {
    Init();
}

void KvLevelFailedPanel::RestartButtonPressed() {
    DisablePanel();
}
void KvLevelFailedPanel::HomeButtonPressed() {
    DisablePanel();
}

void KvLevelFailedPanel::DisablePanel() {
    // Must precede Close, which may leave the panel visible until its animation ends.
    BeginClose();
    KvResultPanelClose::Close(*this, _doScale);
}
