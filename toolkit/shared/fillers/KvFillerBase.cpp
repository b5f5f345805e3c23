// The value's run from one end to the other.
#include "toolkit/shared/fillers/KvFillerBase.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/util/Format.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void KvFillerBase::Start() {
    // The negated comparison also catches NaN, which a plain test for 0 or less would let through.
    if (!(fillTime > 0.0f))
        Engine::Log::Error(
            Engine::Format("KvFillerBase: fillTime {0} of {1} is not above 0; each fill ends at "
                           "its next step",
                           fillTime, ToString()),
            this);
    Init();
}

// valueOnStart is the resting value. With fillOnStart set, Fill replaces it with 0 straight away.
void KvFillerBase::Init() {
    _currentValue = valueOnStart;
    if (fillOnStart)
        Fill();
}

void KvFillerBase::Fill() {
    Begin(0.0f, 1.0f, FillingState::Fill);
}

void KvFillerBase::UnFill() {
    Begin(1.0f, 0.0f, FillingState::UnFill);
}

// Resets the whole run, including progress and start time, so nothing of an interrupted change
// carries over.
void KvFillerBase::Begin(float from, float to, FillingState state) {
    _currentValue = from;
    _initialVal = from;
    _targetVal = to;
    _t = 0.0f;
    _startTime = Engine::Time::TimeSinceStart();
    _fillState = state;
    _canFill = true;
}

void KvFillerBase::Update() {
    if (!_canFill)
        return;
    // Without a positive fill time the step would be 0 / 0 at time scale 0: the change ends here instead.
    const bool instant = !(fillTime > 0.0f);
    // With a fillTime of 0.5 and steps of 0.1 s, _t grows by 0.2 a step: after two steps a Fill
    // stands at 0.4 and an UnFill at 0.6.
    if (!instant)
        _t += Engine::Time::DeltaTime() / fillTime;
    _currentValue = _initialVal + (_targetVal - _initialVal) * (instant ? 1.0f : std::clamp(_t, 0.0f, 1.0f));

    // The clock decides the end, not _t. The value may already rest on its clamped end while the
    // elapsed time is not yet strictly above fillTime.
    if (!instant && !(Engine::Time::TimeSinceStart() - _startTime > static_cast<double>(fillTime)))
        return;
    _canFill = false;
    switch (_fillState) {
    case FillingState::Fill:
        onFill();
        break;
    case FillingState::UnFill:
        onUnFill();
        break;
    // Reached when ResetFillState was called during the run: the value has arrived, but no action
    // follows.
    case FillingState::None:
        break;
    default:
        throw std::out_of_range("KvFillerBase: unknown filling state " +
                                std::to_string(static_cast<int>(_fillState)));
    }
    _fillState = FillingState::None;
}
