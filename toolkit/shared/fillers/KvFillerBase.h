// KvFillerBase: drives a value from 0 to 1 (Fill) or from 1 to 0 (UnFill) over fillTime seconds of
// scaled time, and runs the action bound to that direction when the change ends. A new Fill or UnFill
// starts from its own end at once (a Fill during an UnFill jumps to 0); ResetFillState lets the running
// change finish without an action.
//
// A fillTime that is not above 0 is reported when the filler starts; a Fill or UnFill then ends at the
// next step, on its end value and with its action.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <array>
#include <string_view>
#include <utility>

class KvFillerBase : public Engine::Behaviour {
public:
    enum class FillingState { None = 0, Fill = 1, UnFill = 2 };

    // Editor-set.
    bool setValueOnStart = true;
    float valueOnStart = 0.0f;
    float fillTime = 0.5f;
    bool fillOnStart = false;
    Engine::Action onFill;
    Engine::Action onUnFill;

    // A fill or unfill is running.
    [[nodiscard]] bool CanFill() const { return _canFill; }
    void SetCanFill(bool value) { _canFill = value; }
    [[nodiscard]] float CurrentValue() const { return _currentValue; }
    void SetCurrentValue(float value) { _currentValue = value; }
    [[nodiscard]] FillingState State() const { return _fillState; }

    virtual void Init();
    void Fill();
    void UnFill();
    void ResetFillState() { _fillState = FillingState::None; }

protected:
    void Start() override;
    // One step of the running change. Throws std::out_of_range for a state it does not know.
    void Update() override;

private:
    void Begin(float from, float to, FillingState state);

    FillingState _fillState = FillingState::None;
    bool _canFill = false;
    float _initialVal = 0.0f;
    float _targetVal = 0.0f;
    float _t = 0.0f;
    double _startTime = 0.0;
    float _currentValue = 0.0f;
};

constexpr auto EnumEntries(KvFillerBase::FillingState) {
    using P = std::pair<KvFillerBase::FillingState, std::string_view>;
    return std::array{P{KvFillerBase::FillingState::None, "None"},
                      P{KvFillerBase::FillingState::Fill, "Fill"},
                      P{KvFillerBase::FillingState::UnFill, "UnFill"}};
}
