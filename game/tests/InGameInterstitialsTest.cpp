// The in-game interstitial timer: it counts scaled level play only, holds its count through pauses
// and between levels, and ignores a remote interval below one second.
#include "game/tests/AdsTestObjects.h"

#include "game/scripts/ads/CabinoraInGameInterstitials.h"
#include "toolkit/firebase_remote_config/KvFirebaseRemoteEvent.h"

#include "engine/core/Time.h"

#include <string>
#include <vector>

namespace {

using Remote = KvFirebaseRemoteEvent<CabinoraGameData>;

// The situations the timer has to tell apart; Run turns each into state changes.
enum class Phase { Playing, PanelOpen, LevelOver, NextLevel };

struct Step {
    Phase phase;
    double seconds;
};

// Drives the timer through the real state events and lets time pass, so a test reads as a list of
// phases with durations.
class InGameInterstitialsTest : public AdsTest::Fixture {
protected:
    // The holder starts inactive so that both settings are in place before the component first
    // becomes active.
    CabinoraInGameInterstitials& MakeTimer(bool enabled, int seconds) {
        Engine::GameObject* holder = Engine::GameObject::Create("In-game interstitials", false);
        auto* timer = holder->AddComponent<CabinoraInGameInterstitials>();
        timer->inGameInterstitialsEnabled = enabled;
        timer->adAfterSeconds = seconds;
        holder->SetActive(true);
        return *timer;
    }

    // The states go through the bus, so the pause rule sets the time scale as in the game.
    void Run(const Step& step) {
        switch (step.phase) {
        case Phase::Playing:
            Enter(SceneStates::Gameplay, LevelStates::Progress, UIStates::Gameplay);
            break;
        case Phase::PanelOpen:
            // Changes the UI state alone and leaves the level in progress, so this phase is
            // meaningful only after Playing. The zero time scale then keeps the timer from
            // advancing.
            StatesHandlerEvent::SetUIState(UIStates::Settings);
            EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the pause rule holds a running level";
            break;
        case Phase::LevelOver:
            Enter(SceneStates::Gameplay, LevelStates::End, UIStates::LevelComplete);
            break;
        case Phase::NextLevel:
            // Passes through Load before Progress, as a level change does, so a count that was
            // reset on loading would be caught.
            Enter(SceneStates::Gameplay, LevelStates::Load, UIStates::MainMenu);
            Enter(SceneStates::Gameplay, LevelStates::Progress, UIStates::Gameplay);
            break;
        }
        // The time passes in full even at time scale zero, so 100 seconds with a panel open add
        // nothing to the count.
        Seconds(step.seconds);
    }
};

struct TimerCase {
    const char* name;
    bool enabled;
    int adAfterSeconds;
    std::vector<Step> steps;
    int requests;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const TimerCase& c, std::ostream* out) {
    *out << c.name;
}

// Separate from the plain fixture because a parameterised suite is tied to one parameter type, and
// the interval table uses another.
class InGameInterstitialsTableTest : public InGameInterstitialsTest,
                                     public ::testing::WithParamInterface<TimerCase> {};

TEST_P(InGameInterstitialsTableTest, RequestsAfterEachStretchOfCountedPlay) {
    const TimerCase& c = GetParam();
    MakeTimer(c.enabled, c.adAfterSeconds);
    AdsTest::AdsRequestSpy spy;
    for (const Step& step : c.steps)
        Run(step);
    // Comparing with a vector of that many true values checks two things at once: the number of
    // requests and that each was flagged as in-game.
    EXPECT_EQ(spy.inGameFlags, std::vector<bool>(static_cast<std::size_t>(c.requests), true));
}

// Durations stay half a second or more off the interval, so frame rounding cannot decide a case.
// With a pause, 30 + 29.5 = 59.5 falls short of 60 while 30 + 30.5 = 60.5 reaches it; across
// levels 40 + 20.5 = 60.5 does too. At 30 seconds, 61 seconds of play hold two full intervals.
INSTANTIATE_TEST_SUITE_P(
    Timer, InGameInterstitialsTableTest,
    ::testing::Values(TimerCase{"JustShortOfTheInterval", true, 60, {{Phase::Playing, 59.5}}, 0},
                      TimerCase{"AtTheInterval", true, 60, {{Phase::Playing, 60.5}}, 1},
                      TimerCase{"RestartsAfterEachRequest", true, 30, {{Phase::Playing, 61.0}}, 2},
                      TimerCase{"Disabled", false, 60, {{Phase::Playing, 120.0}}, 0},
                      TimerCase{"NotCountedOutsideALevel", true, 60, {{Phase::LevelOver, 120.0}}, 0},
                      TimerCase{"FrozenByAPause",
                                true,
                                60,
                                {{Phase::Playing, 30.0}, {Phase::PanelOpen, 100.0}, {Phase::Playing, 29.5}},
                                0},
                      TimerCase{"ResumesAfterAPause",
                                true,
                                60,
                                {{Phase::Playing, 30.0}, {Phase::PanelOpen, 100.0}, {Phase::Playing, 30.5}},
                                1},
                      TimerCase{"CarriedAcrossLevels",
                                true,
                                60,
                                {{Phase::Playing, 40.0}, {Phase::LevelOver, 100.0}, {Phase::NextLevel, 20.5}},
                                1}),
    [](const auto& info) { return std::string(info.param.name); });

// The remote value goes in; adAfterSeconds is what the timer must hold afterwards, which is still
// the original 60 when the value is refused.
struct IntervalCase {
    const char* name;
    int remoteSeconds;
    int adAfterSeconds;
    bool warned;
    int requestsInTwoAndAHalfSeconds;
};

void PrintTo(const IntervalCase& c, std::ostream* out) {
    *out << c.name;
}

class InGameInterstitialsIntervalTest : public InGameInterstitialsTest,
                                        public ::testing::WithParamInterface<IntervalCase> {};

// An interval of zero used to raise a request, and start an uncancelled load, on every frame.
TEST_P(InGameInterstitialsIntervalTest, ARemoteIntervalBelowOneSecondIsIgnored) {
    const IntervalCase& c = GetParam();
    // Starts disabled at 60 seconds so that both effects of the record are visible: the enabled
    // flag is taken over even when the interval that came with it is refused.
    CabinoraInGameInterstitials& timer = MakeTimer(false, 60);
    CabinoraGameData record;
    record.inGameInterstitialEnabled = true;
    record.interstitialAfterSeconds = c.remoteSeconds;
    Remote::SetGameData(record);
    EXPECT_TRUE(timer.inGameInterstitialsEnabled);
    EXPECT_EQ(timer.adAfterSeconds, c.adAfterSeconds);
    EXPECT_EQ(Logged("In-game interstitial interval of", Engine::LogLevel::Warning), c.warned);

    AdsTest::AdsRequestSpy spy;
    // With a one-second interval 2.5 seconds hold two requests; with 60 or 90 there are none, and
    // a zero that slipped through would raise far more.
    Run({Phase::Playing, 2.5});
    EXPECT_EQ(static_cast<int>(spy.inGameFlags.size()), c.requestsInTwoAndAHalfSeconds);
}

INSTANTIATE_TEST_SUITE_P(Intervals, InGameInterstitialsIntervalTest,
                         ::testing::Values(IntervalCase{"Zero", 0, 60, true, 0},
                                           IntervalCase{"Negative", -5, 60, true, 0},
                                           IntervalCase{"OneSecond", 1, 1, false, 2},
                                           IntervalCase{"Ninety", 90, 90, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fetching and delivering a record use the same event type, so the timer must react to the
// delivery only and not read settings out of a mere request.
TEST_F(InGameInterstitialsTest, TheFetchRequestLeavesTheSettingsAlone) {
    CabinoraInGameInterstitials& timer = MakeTimer(true, 45);
    Remote::FetchData();
    EXPECT_TRUE(timer.inGameInterstitialsEnabled);
    EXPECT_EQ(timer.adAfterSeconds, 45);
}

} // namespace
