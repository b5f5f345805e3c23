// The remote tuning end to end over the stand-in: the ads front asks for it one real second after it
// starts; a good document switches the economy mode, the interstitial pacing and the in-game timer; a
// broken one changes nothing.
#include "game/tests/AdsTestObjects.h"

#include "game/scripts/ads/CabinoraInGameInterstitials.h"
#include "game/scripts/ads/CabinoraRemoteConfig.h"

#include "engine/core/Time.h"
#include "engine/tests/ScratchFolder.h"
#include "services/remoteconfig/RemoteConfigService.h"

#include <string>
#include <vector>

namespace {

using Services::Ads::AdFormat;
using Services::RemoteConfig::RemoteConfigService;

// Follows a settings document from a file through the service to the objects that use it. SetUp
// creates the config component and the in-game timer; a test then picks a document with
// UseDocument and creates the ads front, whose start begins the one-second wait for the fetch. A
// record that reads correctly reaches the game controller, the front and the timer, and a failure
// shows up as a log line. The document has to be chosen before that second is over.
class CabinoraRemoteConfigTest : public AdsTest::Fixture {
public:
    void Announced(GameEconomy economy) { announced.push_back(economy); }

protected:
    void SetUp() override {
        AdsTest::Fixture::SetUp();
        // Subscribed before the config component exists, so an announcement made at its creation
        // would also be recorded and break the expected lists.
        CabinoraGameController::OnGameEconomySet.Add(this, &CabinoraRemoteConfigTest::Announced);
        remoteConfig = Engine::GameObject::Create("Remote config")->AddComponent<CabinoraRemoteConfig>();
        timer =
            Engine::GameObject::Create("In-game interstitials")->AddComponent<CabinoraInGameInterstitials>();
    }
    void TearDown() override {
        // The event is static, so the fixture has to leave it before it is destroyed.
        CabinoraGameController::OnGameEconomySet.Remove(this, &CabinoraRemoteConfigTest::Announced);
        AdsTest::Fixture::TearDown();
    }

    static RemoteConfigService& Remote() { return RemoteConfigService::Current(); }

    // A null text points the service at a file that was not written, which makes the fetch itself
    // fail instead of returning an empty document.
    void UseDocument(const char* text) {
        if (text)
            Remote().SetDocumentFile(folder.Write("remote_config.json", text));
        else
            Remote().SetDocumentFile(folder / "no_such_document.json");
    }

    EngineTest::ScratchFolder folder;
    CabinoraRemoteConfig* remoteConfig = nullptr;
    CabinoraInGameInterstitials* timer = nullptr;
    std::vector<GameEconomy> announced;
};

// Each value differs from the starting record (for example 6 becomes 2, 0 becomes 2 and 60 becomes
// 30), so a field that was not carried over would be noticed.
constexpr const char* GoodDocument = R"({"Game_Data": {"iapDrivenEconomy": true, "interstitialsEnabled": true,
    "interstitialsStartAfterLevels": 2, "intervalsBetweenLevels": 2, "inGameInterstitialEnabled": true,
    "interstitialAfterSeconds": 30}})";

// Creating the component in SetUp is enough to log the record. The text is compared as written, so
// it fixes the names, the order and the starting values together.
TEST_F(CabinoraRemoteConfigTest, TheStartingRecordIsLoggedInFieldOrder) {
    EXPECT_TRUE(Logged(R"({"iapDrivenEconomy":false,"interstitialsEnabled":false,)"
                       R"("interstitialsStartAfterLevels":6,"intervalsBetweenLevels":0,)"
                       R"("inGameInterstitialEnabled":false,"interstitialAfterSeconds":60})",
                       Engine::LogLevel::Info));
}

TEST_F(CabinoraRemoteConfigTest, TheFrontAsksForTheRecordOneRealSecondAfterItStarts) {
    UseDocument(GoodDocument);
    // A frozen game clock does not hold the request back.
    Engine::Time::SetTimeScale(0.0f);
    MakeFront();
    // The two waits bracket the request: none at 0.95 s, one at 1.05 s.
    Seconds(0.95);
    EXPECT_EQ(Remote().FetchCount(), 0);
    Seconds(0.1);
    EXPECT_EQ(Remote().FetchCount(), 1);
    EXPECT_TRUE(Logged("Called Here", Engine::LogLevel::Info));
    Seconds(5.0);
    EXPECT_EQ(Remote().FetchCount(), 1) << "asked once";
}

// The pending request belongs to the front. Destroyed at 0.5 s, the front must take the request
// with it; the test then waits until 2.5 s, well past the moment it was due.
TEST_F(CabinoraRemoteConfigTest, AFrontGoneBeforeTheSecondAsksForNothing) {
    UseDocument(GoodDocument);
    CabinoraAds& front = MakeFront();
    Seconds(0.5);
    Engine::Destroy(&front.GetGameObject());
    Seconds(2.0);
    EXPECT_EQ(Remote().FetchCount(), 0);
}

TEST_F(CabinoraRemoteConfigTest, AGoodDocumentSwitchesTheEconomyAndThePacing) {
    UseDocument(GoodDocument);
    // The simulated ad closes after half a second, so it is over within the one-second waits
    // below.
    Sdk().GetScenario().interstitial.duration = 0.5;
    CabinoraAds& front = MakeFront();
    // Covers the one-second delay and leaves another second for the fetch and its effects.
    Seconds(2.0);

    EXPECT_EQ(controller->GameEconomy(), GameEconomy::IAPDriven);
    EXPECT_EQ(announced, std::vector{GameEconomy::IAPDriven});
    EXPECT_TRUE(remoteConfig->gameData.iapDrivenEconomy);
    EXPECT_TRUE(front._interstitialsEnabled);
    EXPECT_EQ(front._interstitialsStartAfterLevel, 2);
    EXPECT_EQ(front._intervalBetweenLevels, 2);
    EXPECT_TRUE(timer->inGameInterstitialsEnabled);
    EXPECT_EQ(timer->adAfterSeconds, 30);
    // Stops the test if there is no banner, because the next line reads the first one.
    ASSERT_EQ(Sdk().Banners().size(), 1u);
    EXPECT_FALSE(Sdk().Banners().front()->IsVisible()) << "IAPDriven hides the banner";

    // Level 3 is odd and so skipped; level 4 shows.
    StoreLevel(3);
    // Both levels lie beyond the start level of 2, so only the interval of 2 decides between them.
    KvAdsEvent::ShowInterstitial(nullptr, nullptr, nullptr, false);
    Seconds(1.0);
    EXPECT_EQ(Sdk().OpenCount(AdFormat::Interstitial), 0);
    StoreLevel(4);
    KvAdsEvent::ShowInterstitial(nullptr, nullptr, nullptr, false);
    Seconds(1.0);
    EXPECT_EQ(Sdk().OpenCount(AdFormat::Interstitial), 1);
}

// The error is a fragment searched for in the log, not the whole message. The name becomes part of
// the test name, so it may hold only letters, digits and underscores.
struct BrokenCase {
    const char* name;
    const char* document; // nullptr: no document at all
    const char* error;
};

// Makes a failing row print its name instead of the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class CabinoraRemoteConfigBrokenTest : public CabinoraRemoteConfigTest,
                                       public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(CabinoraRemoteConfigBrokenTest, ChangesNothing) {
    const BrokenCase& c = GetParam();
    UseDocument(c.document);
    CabinoraAds& front = MakeFront();
    // Created after the front, so it records the requests made from here on, including those a
    // record would cause.
    AdsTest::AdsRequestSpy spy;
    Seconds(2.0);

    EXPECT_TRUE(Logged(c.error)) << c.error;
    EXPECT_EQ(controller->GameEconomy(), GameEconomy::AdsDriven);
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(front._interstitialsEnabled);
    EXPECT_EQ(front._interstitialsStartAfterLevel, 6);
    // The front starts with an interval of 1 while the starting record holds 0, so falling back to
    // that record after a failure would show up here.
    EXPECT_EQ(front._intervalBetweenLevels, 1);
    EXPECT_FALSE(timer->inGameInterstitialsEnabled);
    EXPECT_EQ(timer->adAfterSeconds, 60);
    EXPECT_TRUE(spy.kinds.empty()) << "no banner or app-open request";
}

// The rows fail at successive stages: no file, no such parameter, a parameter that does not parse,
// and one field of the wrong type. In the last row iapDrivenEconomy is valid and true, yet the
// economy must stay AdsDriven: a record is applied whole or not at all.
INSTANTIATE_TEST_SUITE_P(
    Documents, CabinoraRemoteConfigBrokenTest,
    ::testing::Values(
        BrokenCase{"NoDocument", nullptr, "FetchComplete was unsuccessful\nLastFetchStatus: Failure"},
        BrokenCase{"MissingParameter", R"({"Other_Data": "{}"})",
                   "Remote parameter \"Game_Data\" is missing"},
        BrokenCase{"NotJson", R"({"Game_Data": "{\"iapDrivenEconomy\": tru"})",
                   "does not read as the game data"},
        BrokenCase{"WrongType",
                   R"({"Game_Data": {"iapDrivenEconomy": true, "interstitialAfterSeconds": "30"}})",
                   "interstitialAfterSeconds: expected"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
