// The small interface components: the coins-or-ad switch of a control by the balance and the economy
// mode, the smoothed frame-rate read-out, and the fixed offset of an element that never adds up.
#include "game/tests/ShellTestObjects.h"

#include "game/scripts/interface/CoinsVsRewardedVideoHandler.h"
#include "game/scripts/interface/FPSDisplay.h"
#include "game/scripts/interface/UIOffsetHandler.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/CabinoraGameController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>

using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;

namespace {

// Gives the shell fixture a name of its own, so these tests form one suite.
class InterfaceDressingTest : public ShellTest::Fixture {};

// ---- Coins or ad -----------------------------------------------------------------------------------

struct OfferRow {
    const char* name;
    GameEconomy economy;
    int coins;
    bool coinsVariant; // else the ad variant
};

// With ads paying, the coins variant shows from 100 coins upwards: 99 offers the ad, 100 the
// coins. In the other mode the coins variant shows whatever the balance.
TEST_F(InterfaceDressingTest, TheOfferFollowsTheBalanceOnlyWhileAdsPay) {
    const OfferRow rows[] = {
        {"one coin short", GameEconomy::AdsDriven, 99, false},
        {"exactly enough", GameEconomy::AdsDriven, 100, true},
        {"nothing at all", GameEconomy::AdsDriven, 0, false},
        {"no ads: coins however few", GameEconomy::IAPDriven, 0, true},
    };
    // The controller has to exist before the handlers start, since they subscribe to its mode
    // change and the loop calls it through Instance().
    MakeManagers();
    for (const OfferRow& row : rows) {
        SCOPED_TRACE(row.name);
        Engine::GameObject* control = Engine::GameObject::Create("Offer");
        Engine::GameObject* pay = Engine::GameObject::Create("PayWithCoins", true, &control->GetTransform());
        Engine::GameObject* watch = Engine::GameObject::Create("WatchAd", true, &control->GetTransform());
        auto* handler = control->AddComponent<CoinsVsRewardedVideoHandler>();
        handler->requiredCoins = 100;
        handler->enableOnCoinsAvailability = pay;
        handler->enableOnNoCoinsAvailability = watch;
        Prefs::SetInt(Keys::Coins, row.coins);
        Frames(1); // the handler starts and subscribes
        // Comes after the frame in which the handler subscribed, so the mode reaches it as an
        // event.
        CabinoraGameController::Instance()->SetGameEconomy(row.economy);
        Frames(1);
        EXPECT_EQ(pay->ActiveSelf(), row.coinsVariant);
        EXPECT_EQ(watch->ActiveSelf(), !row.coinsVariant);

        // The balance crosses the line: only the ads-driven switch follows it.
        Prefs::SetInt(Keys::Coins, row.coinsVariant ? 0 : 100);
        Frames(1);
        const bool followed = row.economy == GameEconomy::AdsDriven;
        EXPECT_EQ(pay->ActiveSelf(), followed ? !row.coinsVariant : row.coinsVariant);
        Engine::Destroy(control);
        // Destruction takes effect with the frame, so the old handler is gone before the next row
        // changes the balance and the mode.
        Frames(1);
    }
}

TEST_F(InterfaceDressingTest, AnOfferGoneFromTheSceneHearsNoMoreModeChanges) {
    MakeManagers();
    Engine::GameObject* control = Engine::GameObject::Create("Offer");
    auto* handler = control->AddComponent<CoinsVsRewardedVideoHandler>();
    handler->enableOnCoinsAvailability = Engine::GameObject::Create("Pay", false, &control->GetTransform());
    Frames(1);
    // Taken after the handler has subscribed and compared only relatively, because other objects
    // may listen to the same event.
    const std::size_t listening = CabinoraGameController::OnGameEconomySet.Count();
    // Hiding must not unsubscribe: a control that missed a mode change while hidden would come
    // back showing the wrong variant. Only destruction lowers the count, by exactly one.
    control->SetActive(false);
    EXPECT_EQ(CabinoraGameController::OnGameEconomySet.Count(), listening) << "kept while merely hidden";
    Engine::Destroy(control);
    Frames(1);
    EXPECT_EQ(CabinoraGameController::OnGameEconomySet.Count(), listening - 1);
}

// ---- Frame-rate read-out ---------------------------------------------------------------------------

TEST_F(InterfaceDressingTest, AtASteadyFiftyFramesASecondTheReadOutSettlesAtFifty) {
    // The old runtime has to go first: make_unique builds the new one before the assignment would
    // release the old, so two would exist for a moment.
    runtime.reset();
    Engine::Runtime::Options options;
    options.virtualClock = true;
    // Each virtual frame lasts 0.02 seconds, so the settled read-out is 1 / 0.02 = 50 whatever the
    // speed of the machine.
    options.frameTime = 1.0 / 50.0;
    runtime = std::make_unique<Engine::Runtime>(options);

    Engine::GameObject* object = Engine::GameObject::Create("Fps");
    auto* label =
        Engine::GameObject::Create("Label", true, &object->GetTransform())->AddComponent<Engine::Text>();
    auto* fps = object->AddComponent<FPSDisplay>();
    // Set before the first frame, since a display that starts without a label switches itself off.
    fps->fpsText = label;
    Frames(3);
    EXPECT_NE(label->GetText(), "50") << "still smoothing in from zero";
    // The smoothed frame time closes in on 0.02 step by step and needs many frames before the
    // rounded text holds at 50.
    Frames(200);
    EXPECT_NEAR(fps->deltaTime, 0.02f, 1e-5f);
    EXPECT_EQ(label->GetText(), "50");
}

// The untouched deltaTime shows that the component stopped before its first update rather than
// after it.
TEST_F(InterfaceDressingTest, TheReadOutWithoutALabelSaysSoAndSwitchesItselfOff) {
    Engine::GameObject* object = Engine::GameObject::Create("Fps");
    auto* fps = object->AddComponent<FPSDisplay>();
    Frames(2);
    EXPECT_TRUE(Engine::Log::Contains("FPSDisplay needs a Text label", Engine::LogLevel::Error));
    EXPECT_FALSE(fps->Enabled());
    EXPECT_FLOAT_EQ(fps->deltaTime, 0.0f) << "no update ran";
}

TEST_F(InterfaceDressingTest, TheReadOutSurvivesASceneLoad) {
    Engine::SceneManager::Register("Elsewhere", [] {});
    auto* fps = Engine::GameObject::Create("Fps")->AddComponent<FPSDisplay>();
    // The label is a child of the display's object, so keeping that object through the load keeps
    // the label too.
    fps->fpsText =
        Engine::GameObject::Create("Label", true, &fps->GetTransform())->AddComponent<Engine::Text>();
    Frames(1);
    // A Ref turns empty once its object is destroyed, so it can be tested after the load where a
    // raw pointer could not.
    const Engine::Ref<FPSDisplay> kept(fps);
    Engine::SceneManager::LoadScene("Elsewhere");
    Frames(2);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept.Get()->fpsText) << "its label came along";
}

// ---- Fixed offset ----------------------------------------------------------------------------------

TEST_F(InterfaceDressingTest, TheOffsetIsTakenFromTheFirstPositionAndNeverAddsUp) {
    Engine::GameObject* element = Engine::GameObject::Create("Banner");
    auto* rect = element->AddComponent<Engine::RectTransform>();
    // The home position must be in place before the first ApplyOffset, because it is taken only
    // once.
    rect->SetAnchoredPosition({30.0f, -200.0f});
    auto* shifter = element->AddComponent<UIOffsetHandler>();
    shifter->rt = rect;
    EXPECT_EQ(shifter->offset, glm::vec2(0.0f, 100.0f));

    // The second call must change nothing: -200 + 100 = -100 both times, where adding to the
    // current position would give 0.
    shifter->ApplyOffset();
    shifter->ApplyOffset();
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(30.0f, -100.0f));
    shifter->RemoveOffset();
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(30.0f, -200.0f));

    // The home position is not taken again, wherever the element was moved meanwhile.
    rect->SetAnchoredPosition({500.0f, 500.0f});
    // Lands on home plus offset, (30, -200) + (0, 100), and not on (500, 600), so a move made by
    // other code is overwritten.
    shifter->ApplyOffset();
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(30.0f, -100.0f));
}

} // namespace
