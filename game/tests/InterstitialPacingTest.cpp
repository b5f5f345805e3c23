// The game's ads front: which interstitial requests get through at which stored level, and what a
// remote record does to the banner and the app-open ad.
#include "game/tests/AdsTestObjects.h"

#include "toolkit/firebase_remote_config/KvFirebaseRemoteEvent.h"

#include <string>
#include <vector>

namespace {

using Remote = KvFirebaseRemoteEvent<CabinoraGameData>;
using Services::Ads::AdFormat;

class InterstitialPacingTest : public AdsTest::Fixture {
protected:
    // Long enough for the initial loads to complete.
    void UntilLoaded() { Seconds(1.0); }
};

// The first group of fields builds the remote record, then come the stored level and the kind of
// request. The last two are what the row expects: whether an interstitial opened, and the interval
// the front holds afterwards.
struct PacingCase {
    const char* name;
    bool enabled;
    int startLevel;
    int interval;
    int level;
    bool inGame;
    bool shown;
    int intervalAfter;
};

// Found by argument-dependent lookup, so a failing row is printed by its name instead of as raw
// bytes.
void PrintTo(const PacingCase& c, std::ostream* out) {
    *out << c.name;
}

class InterstitialPacingTableTest : public InterstitialPacingTest,
                                    public ::testing::WithParamInterface<PacingCase> {};

TEST_P(InterstitialPacingTableTest, ARequestShowsOnlyWhenThePacingAllows) {
    const PacingCase& c = GetParam();
    // Half of the one second the test waits after its request.
    Sdk().GetScenario().interstitial.duration = 0.5;
    CabinoraAds& front = MakeFront();
    UntilLoaded();
    CabinoraGameData record;
    record.interstitialsEnabled = c.enabled;
    record.interstitialsStartAfterLevels = c.startLevel;
    record.intervalsBetweenLevels = c.interval;
    Remote::SetGameData(record);
    StoreLevel(c.level);

    KvAdsEvent::ShowInterstitial(nullptr, nullptr, nullptr, c.inGame);
    Seconds(1.0);
    EXPECT_EQ(Sdk().OpenCount(AdFormat::Interstitial), c.shown ? 1 : 0);
    EXPECT_EQ(front._intervalBetweenLevels, c.intervalAfter);
}

// The start level is exclusive: with start 6, level 6 is refused even in game and level 7 passes.
// Interval 3 then lets 9 and 12 through and refuses 7 and 8, while an in-game request ignores the
// interval, so 7 shows. An interval of 0 or -2 becomes 1 only when a request outside a level gets
// past the start level. An in-game request, or one at level 5, leaves the 0 in place.
INSTANTIATE_TEST_SUITE_P(
    Pacing, InterstitialPacingTableTest,
    ::testing::Values(PacingCase{"Disabled", false, 6, 1, 10, false, false, 1},
                      PacingCase{"AtTheStartLevel", true, 6, 1, 6, false, false, 1},
                      PacingCase{"AtTheStartLevelInGame", true, 6, 1, 6, true, false, 1},
                      PacingCase{"AboveTheStartLevel", true, 6, 1, 7, false, true, 1},
                      PacingCase{"IntervalThreeAtNine", true, 6, 3, 9, false, true, 3},
                      PacingCase{"IntervalThreeAtTwelve", true, 6, 3, 12, false, true, 3},
                      PacingCase{"IntervalThreeAtSeven", true, 6, 3, 7, false, false, 3},
                      PacingCase{"IntervalThreeAtEight", true, 6, 3, 8, false, false, 3},
                      PacingCase{"IntervalThreeInGameAtSeven", true, 6, 3, 7, true, true, 3},
                      PacingCase{"IntervalZeroBecomesOne", true, 6, 0, 7, false, true, 1},
                      PacingCase{"NegativeIntervalBecomesOne", true, 6, -2, 7, false, true, 1},
                      PacingCase{"IntervalZeroLeftByAnInGameRequest", true, 6, 0, 7, true, true, 0},
                      PacingCase{"IntervalZeroLeftBelowTheStartLevel", true, 6, 0, 5, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterstitialPacingTest, BeforeAnyRecordNoInterstitialShows) {
    MakeFront();
    UntilLoaded();
    // Level 30 is far above the start levels used in the table, so the missing record is what
    // holds both requests back.
    StoreLevel(30);
    KvAdsEvent::ShowInterstitial(nullptr, nullptr, nullptr, false);
    KvAdsEvent::ShowInterstitial(nullptr, nullptr, nullptr, true);
    Seconds(1.0);
    EXPECT_EQ(Sdk().OpenCount(AdFormat::Interstitial), 0);
    // The single load is the one made at start-up.
    EXPECT_EQ(Sdk().LoadCount(AdFormat::Interstitial), 1) << "a filtered request starts no load either";
}

// The record's economy mode, the stored level and the front's app-open setting are the inputs;
// `raised` lists the expected ad requests in order.
struct RecordCase {
    const char* name;
    bool iapDriven;
    int level;
    bool hasAppOpen;
    std::vector<KvAdEvents> raised;
};

void PrintTo(const RecordCase& c, std::ostream* out) {
    *out << c.name;
}

class InterstitialPacingRecordTest : public InterstitialPacingTest,
                                     public ::testing::WithParamInterface<RecordCase> {};

TEST_P(InterstitialPacingRecordTest, TheRecordDrivesTheBannerAndTheAppOpenAd) {
    const RecordCase& c = GetParam();
    CabinoraAds& front = MakeFront([&](CabinoraAds& f) {
        f.SetHasAppOpenAds(c.hasAppOpen);
        f.autoInitializeAppOpen = false;
    });
    UntilLoaded();
    StoreLevel(c.level);
    // Created after the loads and the stored level, so it holds only what the record itself
    // raises.
    AdsTest::AdsRequestSpy spy;
    CabinoraGameData record;
    record.iapDrivenEconomy = c.iapDriven;
    record.interstitialsEnabled = true;
    record.interstitialsStartAfterLevels = 3;
    record.intervalsBetweenLevels = 2;
    Remote::SetGameData(record);

    // Vector equality compares order too: the app-open request must come before the banner load.
    EXPECT_EQ(spy.kinds, c.raised);
    EXPECT_TRUE(front._interstitialsEnabled) << "the interstitial settings apply in either mode";
    EXPECT_EQ(front._interstitialsStartAfterLevel, 3);
    EXPECT_EQ(front._intervalBetweenLevels, 2);
    // The banner still exists in the purchase-driven row; it is hidden, not destroyed.
    const auto banners = Sdk().Banners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners.front()->IsVisible(), !c.iapDriven);
}

// The app-open ad needs a level above one: level 3 asks for it, levels 1 and 0 only load the
// banner. The purchase-driven row has level 3 and app-open ads as well, yet raises nothing but the
// hide.
INSTANTIATE_TEST_SUITE_P(
    Records, InterstitialPacingRecordTest,
    ::testing::Values(
        RecordCase{
            "AdsDrivenAboveLevelOne", false, 3, true, {KvAdEvents::ShowAppOpen, KvAdEvents::LoadBanner}},
        RecordCase{"AdsDrivenAtLevelOne", false, 1, true, {KvAdEvents::LoadBanner}},
        RecordCase{"AdsDrivenWithNoLevelYet", false, 0, true, {KvAdEvents::LoadBanner}},
        RecordCase{"AdsDrivenWithoutAppOpenAds", false, 3, false, {KvAdEvents::LoadBanner}},
        RecordCase{"IAPDrivenOnlyHidesTheBanner", true, 3, true, {KvAdEvents::HideBanner}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
