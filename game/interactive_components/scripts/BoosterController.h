// BoosterController: the booster bar's three boosters, kept for the whole run.
// - freeze: holds the level clock for seven seconds (starting it if it was idle);
// - jump: arms the jump booster, which sends the front passenger straight into a tapped seat block;
// - expand: widens the cabin by one column, once per level.
// Each unlocks at its own level and announces itself there with a tutorial pop-up. A use is paid from
// the stored free stock first, else with coins, else (AdsDriven economy only) with a rewarded ad.
// CanUseBoosters closes the whole bar while no level can use it.
//
// The jump needs a passenger on the front tile: with none (the last one has just been jumped), a paid
// jump would take stock or coins and arm nothing, so neither payment nor the ad is offered then.
#pragma once

#include "game/interactive_components/scripts/GameplayController.h"
#include "toolkit/tools/singleton/KvPersistentSingleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string_view>

namespace InteractiveComponents {

class BoosterController : public KvPersistentSingleton<BoosterController> {
public:
    static constexpr float FreezeSeconds = 7.0f;
    static constexpr float HintDelay = 0.35f;
    static constexpr float PanelCloseDelay = 0.5f;
    static constexpr std::string_view LevelPrefix = "Lv.";
    static constexpr std::string_view StockPrefix = "x";

    // The stored "CurrentLevel" taken at the last level set-up.
    int currentLevel = 0;

    // Editor-set.
    int freezeBoosterLevel = 4;
    int jumpBoosterLevel = 6;
    int expandBoosterLevel = 8;
    int greyLevel = 10;
    int freezeBoosterCost = 300;
    int jumpBoosterCost = 400;
    int expandBoosterCost = 500;

    Engine::Ref<Engine::GameObject> freezePopUp;
    Engine::Ref<Engine::GameObject> jumpPopUp;
    Engine::Ref<Engine::GameObject> expandPopUp;
    Engine::Ref<Engine::GameObject> greySeatPopUp;
    Engine::Ref<Engine::GameObject> freezeBoosterLock;
    Engine::Ref<Engine::GameObject> jumpBoosterLock;
    Engine::Ref<Engine::GameObject> expandBoosterLock;
    Engine::Ref<Engine::Text> freezeBoosterLevelTxt;
    Engine::Ref<Engine::Text> jumpBoosterLevelTxt;
    Engine::Ref<Engine::Text> expandBoosterLevelTxt;
    Engine::Ref<Engine::Text> freezeBoosterCostTxt;
    Engine::Ref<Engine::Text> jumpBoosterCostTxt;
    Engine::Ref<Engine::Text> expandBoosterCostTxt;
    Engine::Ref<Engine::Button> freezeFreeBoxBtn;
    Engine::Ref<Engine::Button> jumpFreeBoxBtn;
    Engine::Ref<Engine::Button> expandFreeBoxBtn;
    Engine::Ref<Engine::Text> freezeFreeBoosterTxt;
    Engine::Ref<Engine::Text> jumpFreeBoosterTxt;
    Engine::Ref<Engine::Text> expandFreeBoosterTxt;
    Engine::Ref<Engine::Button> expandBoosterBtn;
    Engine::Ref<Engine::Button> expandPriceBtn;
    // The pointing hand of the jump tutorial (its object's transform is placed in screen space).
    Engine::Ref<Engine::GameObject> tapOnSeat;
    Engine::Ref<Engine::GameObject> hintTutorialPnl;
    // The level clock; looked up when not set, since it lives in another scene than this controller.
    Engine::Ref<GameplayController> gameplayController;
    Engine::Ref<Engine::GameObject> partyAnimation;
    Engine::Ref<Engine::Image> freezeTimerImage;

    // Seconds left on the freeze gauge, and whether it runs.
    float freezeTimer = FreezeSeconds;
    bool startfreezeTimer = false;
    // The jump booster was armed and its end is awaited.
    bool startJumpTimer = false;

    // The bar is open: true at the end of level set-up, false once the last passenger walks to a seat.
    [[nodiscard]] static bool CanUseBoosters() { return _canUseBoosters; }
    static void SetCanUseBoosters(bool value) { _canUseBoosters = value; }
    static void SetCanUseBooster(bool value) { SetCanUseBoosters(value); }

    // Level set-up calls it first: takes the stored level and refreshes the bar for it. It also starts
    // the level with the jump disarmed (see the source for why).
    void SetBoosters();
    // Play: opens the tutorial pop-up of a booster unlocked at this level, if any.
    void NewBoosterUnlock();

    // The three booster buttons.
    void OnClickFreezeBooster();
    void OnClickJumpBooster();
    void OnClickExpandBooster();
    // The use controls of the tutorial pop-ups: the first use is free.
    void OnClickFreezeBoosterFree();
    void OnClickJumpBoosterFree();
    void OnClickExpandBoosterFree();
    void ShowTutorialHint();
    void ClosePopPanel(Engine::TweenAnimation* closeDialogue);

    // The activations, without payment.
    void ActivateFreezeBooster();
    void ActivateJumpBooster();
    void ActivateExpandBooster();

protected:
    void Update() override;

private:
    struct Stock;
    enum class Payment { None, FreeStock, Coins, RewardedAd };
    void RefreshStock(const Stock& stock) const;
    // Pays from stock or coins when `payable`; otherwise asks for a rewarded ad when the economy allows
    // and `adAllowed`. The activation runs after a payment, or after the ad's reward.
    Payment PayOrOffer(const Stock& stock, bool payable, bool adAllowed,
                       void (BoosterController::*activate)());
    [[nodiscard]] Stock FreezeStock() const;
    [[nodiscard]] Stock JumpStock() const;
    [[nodiscard]] Stock ExpandStock() const;
    [[nodiscard]] GameplayController* Clock();
    void SetExpandControlsInteractable(bool interactable);
    Engine::Routine ShowHintAfterDelay();
    Engine::Routine ClosePopUpsAfterDelay();

    // The cabin was widened in this level; a second widening (a late ad reward, a repeated call)
    // does nothing even where the buttons were not switched off.
    bool _expandedThisLevel = false;

    static inline bool _canUseBoosters = false;
};

} // namespace InteractiveComponents
