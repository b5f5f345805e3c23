// The settings panel as the interface builds it: the stored switches applied at launch (and across a
// relaunch), a damaged stored value, the knob animations that play only while the panel is open, the
// opening report, and the animated close with its real-time delay and its cancellation.
#include "game/tests/ShellTestObjects.h"

#include "game/interactive_components/scripts/GameSettings.h"
#include "game/scenes/GameplayInterface.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsEvent.h"
#include "toolkit/sdks_and_analytics/UIInteractionAnalyticsData.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/testing/UiDriver.h"
#include "services/haptics/HapticsService.h"

#include <memory>
#include <string>

using InteractiveComponents::GameSettings;
using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;
using Engine::Testing::UiDriver;
using Services::Haptics::HapticsService;
using ShellTest::RecordSpy;

namespace {

// Builds the real interface around a level clock, then works the settings panel through clicks or
// direct calls. Results are read where they take effect: the toggles and their on and off objects,
// the store, the audio volume, the haptics service and the time scale. Launch must run before the
// helpers are used, because it fills ui and settings.
class GameSettingsTest : public ShellTest::Fixture {
protected:
    // The menu scene's part that matters here: the level clock and the interface it builds, shown.
    void Launch() {
        MakeManagers();
        auto* clock = Engine::GameObject::Create("GameplayController")
                          ->AddComponent<InteractiveComponents::GameplayController>();
        ui = GameplayInterface::Build(*clock, 1);
        // The root is activated and one frame is run, so the panel's component has taken in the
        // stored switches before a test looks at it.
        ui.root->SetActive(true);
        settings = ui.settings;
        Frames(1);
    }

    // Replacing the runtime discards the scene, while the stored preferences remain, which is what
    // makes this a relaunch. The ui and settings pointers refer to destroyed objects until Launch
    // fills them again, so pointers a test took earlier must not be used afterwards.
    void Relaunch() {
        runtime.reset();
        Engine::Runtime::Options options;
        options.virtualClock = true;
        options.frameTime = kFrameTime;
        runtime = std::make_unique<Engine::Runtime>(options);
        Launch();
    }

    // Opens the panel from the top bar and lets the dialogue pop in, so clicks land where a finger would.
    void Open() {
        // A failed ASSERT in a helper returns from the helper only, so the calling test goes on
        // with the panel closed.
        ASSERT_TRUE(UiDriver::Click(*ui.settingsButton));
        Frames(30);
    }

    bool Click(const Engine::Ref<Engine::Toggle>& toggle) { return UiDriver::Click(*toggle.Get()); }
    [[nodiscard]] static bool Shown(const Engine::Ref<Engine::GameObject>& o) {
        return o.Get()->ActiveSelf();
    }
    [[nodiscard]] static bool Playing(const Engine::Ref<Engine::TweenAnimation>& a) {
        return a.Get()->IsPlaying();
    }
    // Covers both knobs in both directions, so a slide started by either switch is noticed.
    [[nodiscard]] bool AnyKnobPlaying() const {
        return Playing(settings->soundNoobOn) || Playing(settings->soundNoobOff) ||
               Playing(settings->hapticsNoobOn) || Playing(settings->hapticsNoobOff);
    }

    GameplayInterface ui;
    GameSettings* settings = nullptr;
};

TEST_F(GameSettingsTest, SoundTurnedOffInThePanelStaysOffAfterARelaunchWithoutAnimating) {
    Prefs::SetString(Keys::Sound, "True");
    Prefs::SetString(Keys::Haptics, "True");
    Launch();
    Enter(SceneStates::Gameplay, LevelStates::Progress, UIStates::Gameplay);
    EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 1.0f);
    EXPECT_TRUE(Shown(settings->soundOn));
    EXPECT_FALSE(Shown(settings->soundOff));

    Open();
    // No frame runs between the click and the checks, so volume, store and shown objects must all
    // change within the click itself.
    ASSERT_TRUE(Click(settings->soundToggle));
    EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 0.0f);
    EXPECT_EQ(Prefs::GetString(Keys::Sound), "False");
    EXPECT_TRUE(Shown(settings->soundOff));
    EXPECT_FALSE(Shown(settings->soundOn));
    EXPECT_TRUE(Playing(settings->soundNoobOff)) << "the panel is open, so the knob slides";
    EXPECT_TRUE(Engine::Log::Contains("firstTime2: True", Engine::LogLevel::Info));

    // Nothing is clicked after this point, so what follows comes from the stored values alone.
    Relaunch();
    EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 0.0f) << "the stored switch mutes the new run";
    EXPECT_FALSE(settings->soundToggle.Get()->IsOn());
    EXPECT_TRUE(Shown(settings->soundOff));
    EXPECT_FALSE(Shown(settings->soundOn));
    EXPECT_TRUE(settings->hapticsToggle.Get()->IsOn());
    EXPECT_FALSE(settings->firstTime);
    EXPECT_FALSE(AnyKnobPlaying()) << "filling the switches from the store does not animate them";
    // Setting the toggle from the store must not alter the stored value in turn.
    EXPECT_EQ(Prefs::GetString(Keys::Sound), "False");
}

struct DamagedRow {
    const char* name;
    // Null leaves the key out altogether, which differs from storing an empty text even though
    // GetString returns "" for both.
    const char* sound; // null: absent
    const char* haptics;
    const char* message;
};

// One unreadable value turns both switches on, even when the other is a valid "False". Each row
// pairs the bad value with a stored "False" to show this.
TEST_F(GameSettingsTest, AnUnreadableSwitchTurnsBothOnSaysWhyAndWritesNothingBack) {
    const DamagedRow rows[] = {
        {"sound edited outside the game", "yes", "False",
         "String 'yes' was not recognized as a valid Boolean."},
        {"haptics missing", "False", nullptr, "String '' was not recognized as a valid Boolean."},
    };
    for (const DamagedRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The store outlives a relaunch, so the previous row's values have to be removed first.
        Prefs::DeleteAll();
        if (row.sound)
            Prefs::SetString(Keys::Sound, row.sound);
        if (row.haptics)
            Prefs::SetString(Keys::Haptics, row.haptics);
        Engine::Log::ClearCaptured();
        Relaunch();
        // The relaunch has already read the damaged values once. Volume and haptics are now forced
        // off and the component is switched off and on, so the values checked below must come from
        // enabling it again.
        Engine::AudioListener::SetVolume(0.0f); // whatever ran before
        HapticsService::Current().SetHapticsActive(false);
        settings->GetGameObject().SetActive(false);
        settings->GetGameObject().SetActive(true);

        EXPECT_TRUE(settings->soundToggle.Get()->IsOn());
        EXPECT_TRUE(settings->hapticsToggle.Get()->IsOn());
        EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 1.0f);
        EXPECT_TRUE(HapticsService::Current().HapticsActive());
        EXPECT_TRUE(Shown(settings->soundOn));
        EXPECT_TRUE(Shown(settings->hapticsOn));
        EXPECT_TRUE(Engine::Log::Contains(row.message, Engine::LogLevel::Warning));
        // The stored state must be exactly as it was: the bad text is kept and the missing key is
        // not created. HasKey is needed because the text alone can't show a missing key.
        EXPECT_EQ(Prefs::HasKey(Keys::Sound), row.sound != nullptr);
        EXPECT_EQ(Prefs::HasKey(Keys::Haptics), row.haptics != nullptr);
        EXPECT_EQ(Prefs::GetString(Keys::Sound), row.sound ? row.sound : "");
        EXPECT_EQ(Prefs::GetString(Keys::Haptics), row.haptics ? row.haptics : "");
    }
}

TEST_F(GameSettingsTest, HapticsTurnedOffWhileOpenSlidesItsKnobStoresFalseAndSilencesThePresets) {
    Prefs::SetString(Keys::Sound, "True");
    Prefs::SetString(Keys::Haptics, "True");
    Launch();
    Enter(SceneStates::Gameplay, LevelStates::Progress, UIStates::Gameplay);
    // Begins recording just before the panel opens, so the single interaction counted below
    // belongs to the opening.
    RecordSpy<KvAnalyticsEvent> analytics;
    Open();
    EXPECT_TRUE(ui.settingsPanel->ActiveSelf());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::Settings);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f) << "the panel holds the running level";
    ASSERT_EQ(analytics.Count(KvAnalyticsEvents::UIInteraction), 1);
    // The cast gives null when the latest record carries another kind of data, and the ASSERT then
    // stops the test before the fields are read.
    const auto* opened = dynamic_cast<const UIInteractionAnalyticsData*>(
        analytics.records.back().UIInteractionAnalyticsData.get());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->uiName.Str(), "settings_panel_opened");
    EXPECT_EQ(opened->uiAction.Str(), "ClickFromGamePlay");

    // One click must reach the knob animation, the store, the service and the shown objects
    // together. If one lagged behind, the panel would show a state the game doesn't follow.
    ASSERT_TRUE(Click(settings->hapticsToggle));
    EXPECT_TRUE(Playing(settings->hapticsNoobOff));
    EXPECT_FALSE(Playing(settings->hapticsNoobOn));
    EXPECT_EQ(Prefs::GetString(Keys::Haptics), "False");
    EXPECT_FALSE(HapticsService::Current().HapticsActive());
    EXPECT_TRUE(Shown(settings->hapticsOff));
    EXPECT_FALSE(Shown(settings->hapticsOn));
    EXPECT_EQ(Prefs::GetString(Keys::Sound), "True") << "the other switch is left alone";
}

TEST_F(GameSettingsTest, TheAnimatedCloseWaitsHalfASecondOfRealTimeAndStopsWithTheComponent) {
    Launch();
    Enter(SceneStates::Gameplay, LevelStates::Progress, UIStates::Gameplay);
    // The dialogue is the panel's first child. Closing takes its animation, and the panel around
    // it is what gets hidden at the end.
    Engine::TweenAnimation* dialogue = ui.settingsPanel->GetTransform()
                                           .Children()
                                           .front()
                                           ->GetGameObject()
                                           .GetComponent<Engine::TweenAnimation>();
    ASSERT_NE(dialogue, nullptr);

    // Over the paused level: scaled time stands still, the close still comes.
    settings->SettingsPanel(true);
    // Lets the dialogue reach full size, so a scale below 0.9 later can only come from the closing
    // animation.
    Frames(30);
    ASSERT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    settings->CloseSettingPanel(dialogue);
    Seconds(0.2);
    EXPECT_LT(dialogue->GetTransform().LocalScale().x, 0.9f) << "the dialogue plays out backwards";
    // Brings the wait to 0.45 s, just short of the half second, with the panel still up. The next
    // 0.1 s makes 0.55 s and takes it past the limit.
    Seconds(0.25);
    EXPECT_TRUE(ui.settingsPanel->ActiveSelf());
    Seconds(0.1);
    EXPECT_FALSE(ui.settingsPanel->ActiveSelf());
    EXPECT_FALSE(settings->firstTime);
    EXPECT_EQ(StatesHandler::UiState(), UIStates::Settings)
        << "closing alone leaves the state to the controls";

    // A close pending when the component goes inactive never comes.
    settings->SettingsPanel(true);
    settings->CloseSettingPanel(dialogue);
    // Puts the component's deactivation in the middle of the half-second wait.
    Seconds(0.2);
    settings->GetGameObject().SetActive(false);
    // Switching the component back on must not revive the wait. A full second later, twice the
    // delay, the panel is still open.
    settings->GetGameObject().SetActive(true);
    Seconds(1.0);
    EXPECT_TRUE(ui.settingsPanel->ActiveSelf());
}

TEST_F(GameSettingsTest, TheCloseButtonGivesTheLevelBackOnceEvenWhenTappedTwice) {
    Launch();
    Enter(SceneStates::Gameplay, LevelStates::Progress, UIStates::Gameplay);
    Open();
    // The button is looked up by object name among the panel's children, and the ASSERT below
    // catches a name that no longer matches.
    Engine::Button* close = nullptr;
    for (Engine::Button* b : ui.settingsPanel->GetComponentsInChildren<Engine::Button>())
        if (b->GetGameObject().Name() == "CloseButton")
            close = b;
    ASSERT_NE(close, nullptr);

    // The tap returns the state and the time scale at once, while the panel stays visible until
    // its closing delay ends. That gap is what makes a second tap possible.
    ASSERT_TRUE(UiDriver::Click(*close));
    EXPECT_EQ(StatesHandler::UiState(), UIStates::Gameplay);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    // Three frames are much shorter than the half-second close, so the button can still be hit.
    Frames(3);
    EXPECT_TRUE(UiDriver::Click(*close)) << "the dialogue is still playing out";
    EXPECT_EQ(StatesHandler::UiState(), UIStates::Gameplay) << "not back to Settings, the last state by then";
    // Counted from the second tap, 0.6 s outlasts the closing delay of either one. The panel must
    // be hidden by then and the level still running.
    Seconds(0.6);
    EXPECT_FALSE(ui.settingsPanel->ActiveSelf());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

} // namespace
