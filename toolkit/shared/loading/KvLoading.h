// KvLoading: the loading bar of the toolkit's "Loading" scene, fed by KvLoadingEvent while a level scene
// loads. It completes once, at the first progress of 0.99 or more, and starts over when activated again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "toolkit/shared/loading/KvLoadingEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include <array>
#include <string_view>
#include <utility>

class KvLoading : public Engine::Behaviour, public Korvane::Tools::Events::IKvEventListener<KvLoadingEvent> {
public:
    enum class LoadingState { Nothing = 0, Progress = 1, Complete = 2 };
    friend constexpr auto EnumEntries(LoadingState) {
        return std::array{std::pair{LoadingState::Nothing, std::string_view{"Nothing"}},
                          std::pair{LoadingState::Progress, std::string_view{"Progress"}},
                          std::pair{LoadingState::Complete, std::string_view{"Complete"}}};
    }

    Engine::Ref<Engine::Slider> slider;
    // Runs once when loading completes.
    Engine::Action onProgressComplete;

    [[nodiscard]] LoadingState State() const { return _state; }

    void OnKvEvent(KvLoadingEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void UpdateProgress(float progress);
    void SetState(LoadingState state) { _state = state; }

private:
    void ShowOnSlider(float value);

    LoadingState _state = LoadingState::Nothing;
    bool _reportedMissingSlider = false;
};
