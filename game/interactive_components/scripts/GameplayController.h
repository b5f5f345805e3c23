// GameplayController: the level clock and the end of a level. It counts the level time down (scaled
// time, so any panel over a running level holds it), freezes it for the freeze booster, warns when time
// runs short, offers one second chance when time first runs out, shows the failed panel with retry and
// leave, and at a won level advances the stored progress, shows the results and pays the reward.
//
// It lives in the menu scene with the interface, so it outlives the gameplay scene it reloads. The
// clock fields are static (the booster bar reads them) and keep their values across reloads until the
// next SetTime.
#pragma once

#include "game/interactive_components/scripts/GameplayControllerEvent.h"
#include "game/interactive_components/scripts/LivesController.h"
#include "game/interactive_components/scripts/UIController.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace InteractiveComponents {

class GameplayController : public Engine::Behaviour,
                           public Korvane::Tools::Events::IKvEventListener<GameplayControllerEvent> {
public:
    static constexpr std::string_view ClockFormat = "{0:00}:{1:00}";
    static constexpr std::string_view GameplaySceneName = "Gameplay";
    static constexpr int ExtraTimeCost = 1200;
    static constexpr float ExtraTimeSeconds = 20.0f;
    static constexpr int LevelReward = 60;
    static constexpr float PulseInterval = 10.0f;
    static constexpr float ResultsDelay = 1.5f;
    static constexpr float MenuReturnDelay = 2.25f;
    static constexpr float PanelCloseDelay = 0.5f;
    static constexpr float DoubledOfferHeight = 1000.0f;
    static constexpr float PlainOfferHeight = 850.0f;
    static constexpr std::string_view RetryHeartCost = "-1";

    // The clock runs / is frozen; seconds left; freeze seconds left; counted seconds since the last pulse.
    static inline bool startGameTime = false;
    static inline bool startFreezeTime = false;
    static inline float gameTime = 0.0f;
    static inline float freezTime = 0.0f;
    static inline float tenSec = 0.0f;
    // The coin particles kept for the doubled reward, which arrives after the ad.
    static inline Engine::Ref<Engine::ParticleSystem> cp;

    // Editor-set.
    Engine::Ref<Engine::Text> gameTimeTxt;
    Engine::Ref<Engine::TweenAnimation> gameTimeAni;
    Engine::Ref<Engine::Animator> clockTick;
    Engine::Ref<Engine::Image> timeWarning;
    Engine::Ref<Engine::Image> timeClock;
    std::vector<std::string> timeClocks; // sprites: normal, warning
    Engine::Ref<Engine::AudioSource> timeWarningAudio;
    Engine::Ref<Engine::AudioSource> iceBreakAudio;
    Engine::Ref<Engine::GameObject> freezeEffect;
    Engine::Ref<Engine::GameObject> timeOutPanel;
    Engine::Ref<Engine::GameObject> levelFailPanel;
    Engine::Ref<Engine::GameObject> levelCompletePanel;
    Engine::Ref<Engine::GameObject> refillHeartPanel;
    Engine::Ref<Engine::GameObject> settingsPanel;
    Engine::Ref<Engine::Text> levelCompleteCoinsTxt;
    Engine::Ref<Engine::Text> levelFailedTxt;
    Engine::Ref<Engine::Button> levelCompleteClaimBtn;
    Engine::Ref<Engine::Button> levelCompleteContinueBtn;
    Engine::Ref<Engine::RectTransform> levelCompleteDialogue;
    std::vector<std::string> continueSprite; // sprites: with the doubled offer, without it
    int levelCompleteMultipyerLevel = 0;
    Engine::Ref<UIController> uIController;
    Engine::Ref<LivesController> livesController;

    bool isGameStarted = false;
    bool isSecondChanceUtilize = false;
    int multiplyer = 1;

    void OnKvEvent(GameplayControllerEvent kvEvent) override;

    void SetGameTime(int seconds);
    // Starts or resumes the clock; only a level in progress has a clock to run.
    void StartGameTime();
    void StopGameTime();
    void FreezeTime(float seconds);
    void TimeOutPanel(bool show);
    void LevelFailPanel(bool show);
    void LevelCompleted();

    // Time-out panel.
    void AddGameTime();
    void AddGameTimeWithAd();
    void CloseTimeOutPanel(Engine::TweenAnimation* closeDialogue);
    void CloseTimeOutPnl();
    // Level-failed panel.
    void TryAgain();
    void MainMenuBtn();
    // Results panel.
    void ContinueGame(Engine::ParticleSystem* coinParticles);
    void GetContinueGame2xRewardClick(Engine::ParticleSystem* coinParticles);
    void ContinueGame2x();
    void UpdateLevelCoins(int coins);
    // Other controls.
    void EnableControls();
    void PlayTimeAnimation();
    void GoToMenu();

    // A retry's reload is under way; further retries are ignored until it has started the level.
    [[nodiscard]] bool RetryRunning() const { return _retryRunning; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RunWarnings();
    void ShowTime();
    void SetTickRunning(bool running);
    void ResumeWithExtraTime();
    void SetResultButtonsInteractable(bool interactable);
    void PayReward();
    Engine::Routine CloseTimeOutAfterDelay();
    Engine::Routine RetryReload();
    Engine::Routine ShowResultsAfterDelay();
    Engine::Routine ReturnToMenu();

    bool _retryRunning = false;
};

} // namespace InteractiveComponents
