// LivesController: the player's hearts. A retry after a failed level, or leaving a level after the
// give-up confirmation, costs one heart; while hearts are below the maximum a refill timer runs, and its
// end brings every heart back at once. An unlimited-hearts period makes retry and leave free and shows
// "∞" instead of the count. The refill panel restores all hearts for coins, or one for a rewarded ad.
// Each heart loss schedules a notification for the moment the hearts are full again.
//
// The hearts live in the store; the two timers keep their end moments there as date text (see
// LivesTimeText), compared with the wall clock every frame, so time spent outside the application
// counts and a change of the device's clock shows at once. Stored text that no longer reads as a date
// is not trusted: the refill timer starts again from now, and the unlimited period ends.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/DateTime.h"
#include "engine/util/TimeSpan.h"

#include <functional>
#include <string_view>

namespace InteractiveComponents {

class LivesController : public Engine::Behaviour {
public:
    static constexpr std::string_view NotificationTitle = "Flyova 3D";
    static constexpr std::string_view NotificationText = "Hearts filled! Ready to take off?";
    static constexpr std::string_view NotificationData = "Open From Notification";
    static constexpr std::string_view FullText = "MAX";
    static constexpr std::string_view UnlimitedText = "∞";
    static constexpr float PanelCloseDelay = 0.5f;

    // End of the refill timer and of the unlimited period (local wall clock), and the last remainders.
    Engine::DateTime refillTime;
    Engine::TimeSpan remainingTime;
    Engine::DateTime infinityTime;
    Engine::TimeSpan remainingInfintyTime;

    // The refill timer is being watched / the unlimited period is being watched.
    static inline bool startRefillTimer = false;
    static inline bool startInfinityTimer = false;

    // Editor-set.
    int totalRefillMinutes = 30;
    int totalInfinityMinutes = 30;
    int refillHeartsPrice = 900;

    Engine::Ref<Engine::Text> livesTxt;
    Engine::Ref<Engine::Text> refillTimerTxt;
    Engine::Ref<Engine::Text> refillPopupTimerTxt;
    Engine::Ref<Engine::Text> refillPopupTimerGameplayTxt;
    Engine::Ref<Engine::Text> heartsToRefillTxt;
    Engine::Ref<Engine::Text> heartsToRefillGameplayTxt;
    Engine::Ref<Engine::Text> refillHeartsPriceTxt;
    Engine::Ref<Engine::Text> refillHeartsPriceGameplayTxt;

    // The refill panels of the menu and of the gameplay interface, always switched together.
    Engine::Ref<Engine::GameObject> refillLivesPanel;
    Engine::Ref<Engine::GameObject> refillLivesGameplayPanel;
    Engine::Ref<Engine::GameObject> giveUpLifePanel;

    // The two controls that open the refill panel (interactable together), the coin refill and the
    // rewarded refill of each panel.
    Engine::Ref<Engine::Button> refillLivesbtn;
    Engine::Ref<Engine::Button> refillLivesbtnMain;
    Engine::Ref<Engine::Button> refillBtnMain;
    Engine::Ref<Engine::Button> refillBtnGameplay;
    Engine::Ref<Engine::Button> getRefillBtnMain;
    Engine::Ref<Engine::Button> getRefillGameplay;

    // Takes one heart (a retry, or leaving after the confirmation); ends by closing the confirmation.
    void GiveUpLife();
    void RefillLivesPanel(bool isShowing);
    void GiveUpLifePanel(bool isShowing);

    // Panel controls.
    void RefillLivesWithCoins();
    void GetExtraLifeRewardClick();
    void GetExtraLife();
    void RefillLives();
    // Grants unlimited hearts, or lengthens a running period from its current end.
    void AddInfinityTime();
    void ClosePanel();
    void CloseHeartRefillPanel(Engine::TweenAnimation* closeDialogue);
    void CloseGiveUpPanel(Engine::TweenAnimation* closeDialogue);
    void CloseGiveUpPnl();
    void CloseGiveUpPanelNoThanks(Engine::TweenAnimation* closeDialogue);
    void CloseGiveUpPnlNoThanks();
    void GiveUpLifePanelNoThanks(bool isShowing);

    [[nodiscard]] bool RefillPanelOpen() const;

protected:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    void WatchInfinityTimer();
    void WatchRefillTimer();
    void EndInfinityPeriod();
    void FillHearts();
    void SetOpenControlsInteractable(bool interactable);
    void ShowHeartsInPanels(int hearts);
    void LoadOrStartRefillTimer();
    void StartRefillTimerFromNow();
    [[nodiscard]] bool LoadInfinityTimer();
    Engine::Routine CloseAfterDelay(std::function<void()> close);
    void CloseWithDialogue(Engine::TweenAnimation* closeDialogue, std::function<void()> close);
};

} // namespace InteractiveComponents
