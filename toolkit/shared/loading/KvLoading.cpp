/*
 * Turns loading events into slider positions and a single completion call. OnEnable resets the
 * state and the bar before it starts listening; after that each event goes through UpdateProgress,
 * which moves Nothing to Progress and then to Complete.
 */
#include "toolkit/shared/loading/KvLoading.h"

#include "engine/core/Log.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvLoading::OnEnable() {
    _state = LoadingState::Nothing;
    _reportedMissingSlider = false;
    // Needs the state reset above: while the state is Complete, UpdateProgress returns at once and
    // the bar would keep its old value.
    UpdateProgress(0.0f);
    RegisterEvent::KvEventStartListening<KvLoadingEvent>(this);
}

void KvLoading::OnDisable() {
    RegisterEvent::KvEventStopListening<KvLoadingEvent>(this);
}

void KvLoading::OnKvEvent(KvLoadingEvent kvEvent) {
    UpdateProgress(kvEvent.Progress);
}

void KvLoading::ShowOnSlider(float value) {
    if (Engine::Slider* bar = slider.Get()) {
        bar->SetValue(value);
        return;
    }
    // Once per activation: a load sends its progress every frame.
    if (!_reportedMissingSlider)
        Engine::Log::Error("KvLoading has no slider to show the progress on", this);
    _reportedMissingSlider = true;
}

void KvLoading::UpdateProgress(float progress) {
    if (_state == LoadingState::Complete)
        return;
    if (_state == LoadingState::Nothing)
        _state = LoadingState::Progress;
    ShowOnSlider(progress);
    if (progress >= 0.99f && _state == LoadingState::Progress) {
        // Set before the action runs, so a progress event raised from inside it is ignored. A
        // progress of 0.995 is shown first, then replaced by a full bar.
        _state = LoadingState::Complete;
        ShowOnSlider(1.0f);
        onProgressComplete.Invoke();
    }
}
