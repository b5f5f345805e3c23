// GameSettings: the settings panel with its sound and haptics switches. The switches live in the store
// as "True"/"False" text and drive the engine's master volume and the haptics library's global switch.
// It opens the panel in the interface state Settings and reports the opening to analytics.
//
// Put it on an object that is active from the start (the panel itself may start hidden): the stored
// switches are applied when it becomes active, so a muted game stays muted from the first frame.
// The knob animations play only while the panel is open (firstTime), so filling the switches from the
// store at activation does not animate them.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Toggle.h"

#include <string_view>

namespace InteractiveComponents {

class GameSettings : public Engine::Behaviour {
public:
    static constexpr std::string_view SettingsPanelOpenedName = "settings_panel_opened";
    static constexpr float PanelCloseDelay = 0.5f;

    // Editor-set.
    Engine::Ref<Engine::Toggle> soundToggle;
    Engine::Ref<Engine::Toggle> hapticsToggle;
    Engine::Ref<Engine::GameObject> soundOn;
    Engine::Ref<Engine::GameObject> soundOff;
    Engine::Ref<Engine::GameObject> hapticsOn;
    Engine::Ref<Engine::GameObject> hapticsOff;
    Engine::Ref<Engine::GameObject> settingsPanel;
    Engine::Ref<Engine::TweenAnimation> soundNoobOn;
    Engine::Ref<Engine::TweenAnimation> soundNoobOff;
    Engine::Ref<Engine::TweenAnimation> hapticsNoobOn;
    Engine::Ref<Engine::TweenAnimation> hapticsNoobOff;
    // True while the panel is open.
    bool firstTime = false;

    // Bound to the switches' value changes.
    void UpdateSound();
    void UpdateHaptics();

    void SettingsPanel(bool ishowing);
    void ClosePanel();
    // Plays the dialogue out, then closes the panel 0.5 s later in real time (the panel may stand over a
    // paused level).
    void CloseSettingPanel(Engine::TweenAnimation* closeDialogue);
    void LogSettingOpenEvent(std::string_view action);
    // Back to the interface state the panel was opened from.
    void SetLastState();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSoundIcons(bool on);
    void ShowHapticsIcons(bool on);
    Engine::Routine CloseAfterDelay();

    Engine::RoutineHandle _closeRoutine;
};

} // namespace InteractiveComponents
