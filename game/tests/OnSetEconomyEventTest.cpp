// The economy switch: the mode applied at activation, at each announcement while active, and caught up
// after an announcement it missed.
#include "game/tests/GameStatesTestObjects.h"

#include "game/scripts/ads/OnSetEconomyEvent.h"
#include "toolkit/firebase_remote_config/KvFirebaseRemoteEvent.h"

#include <string>
#include <vector>

namespace {

// Records which callback of an economy switch fires by appending "IAP" or "Ads" to one trace, so
// that order and count are checked together. The mode changes either through the fixture's
// controller or through a remote game data record, and an active switch reacts to both. Switches
// made in the same test write to the same trace and are not told apart.
class OnSetEconomyEventTest : public GameStatesTest::Fixture {
protected:
    OnSetEconomyEvent& MakeSwitch(bool runOnEnable) {
        // Created inactive so that the flag and both callbacks are set before SetActive(true)
        // brings the activation that reads them.
        Engine::GameObject* holder = Engine::GameObject::Create("Economy switch", false);
        auto* economySwitch = holder->AddComponent<OnSetEconomyEvent>();
        economySwitch->runOnEnable = runOnEnable;
        economySwitch->onIAPDrivenEconomy.Add([this] { trace.push_back("IAP"); });
        economySwitch->onAdsDrivenEconomy.Add([this] { trace.push_back("Ads"); });
        holder->SetActive(true);
        return *economySwitch;
    }

    std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

TEST_F(OnSetEconomyEventTest, ActivationAppliesTheCurrentModeAtOnce) {
    MakeSwitch(true);
    EXPECT_EQ(trace, Trace{"Ads"});
    controller->SetGameEconomy(GameEconomy::IAPDriven);
    // The trace grows from one entry to three: "IAP" from the first switch at the announcement,
    // then "IAP" from this one at its activation.
    MakeSwitch(true);
    EXPECT_EQ(trace, (Trace{"Ads", "IAP", "IAP"})) << "the first switch hears the announcement too";
}

TEST_F(OnSetEconomyEventTest, WithoutRunOnEnableItWaitsForAnAnnouncement) {
    MakeSwitch(false);
    Frames(3);
    EXPECT_TRUE(trace.empty());
    CabinoraGameData record;
    record.iapDrivenEconomy = true;
    // Arrives through the remote record instead of the controller, and the switch has to hear it
    // just the same.
    KvFirebaseRemoteEvent<CabinoraGameData>::SetGameData(record);
    EXPECT_EQ(trace, Trace{"IAP"});
}

TEST_F(OnSetEconomyEventTest, AnAnnouncementWhileInactiveIsCaughtUpAtTheNextActivation) {
    OnSetEconomyEvent& economySwitch = MakeSwitch(true);
    economySwitch.GetGameObject().SetActive(false);
    controller->SetGameEconomy(GameEconomy::IAPDriven);
    EXPECT_EQ(trace, Trace{"Ads"});
    economySwitch.GetGameObject().SetActive(true);
    // Exactly one "IAP" is added, at the activation and not at the announcement.
    EXPECT_EQ(trace, (Trace{"Ads", "IAP"}));
}

} // namespace
