// Emotes over waiting passengers: the timer that asks for one only while a level runs on the gameplay
// screen, which requests a passenger's bubble takes, how long it stays up, and what drops it at once.
#include "game/tests/PassengerTestObjects.h"

#include "game/scripts/dressing/EmojiHandlerEvent.h"
#include "game/scripts/dressing/EmojiManager.h"
#include "game/scripts/dressing/EmojiesHandler.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/passengers/GridPassengerEvent.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using PassengerTest::TimedSpy;

namespace {

// Checks two parts that are not joined here: a timer that raises requests on
// PassengerQueueManagerEvent, and a passenger's bubbles that answer EmojiHandlerEvent. The timer
// tests listen with a spy, while the bubble tests raise ShowEmoji themselves. Both parts depend on
// the static level and interface state in StatesHandler, which is set to running gameplay before
// each test. Waiting is done in game time through Seconds.
class PassengerEmotesTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StatesHandler::SetLevelState(LevelStates::Progress);
        StatesHandler::SetUiState(UIStates::Gameplay);
    }
    void TearDown() override {
        // StatesHandler is static and outlives the test, so a later test would otherwise begin
        // inside a running level.
        StatesHandler::SetLevelState(LevelStates::Load);
        StatesHandler::SetUiState(UIStates::MainMenu);
        EngineFixture::TearDown();
    }

    // A passenger with its three bubbles, as the passenger template builds it.
    EmojiesHandler* EmotingPassenger(Colors color = Colors::Blue) {
        GridPassenger* passenger = PassengerTest::MakePassenger(color);
        Engine::GameObject& root = passenger->GetGameObject();
        // The references are filled in after the component is added, but before any frame runs.
        // Callers raise ShowEmoji straight after this returns, so the wiring has to be complete by
        // then.
        auto* emotes = root.AddComponent<EmojiesHandler>();
        emotes->passenger = passenger;
        emotes->angry = Bubble(root, "Angry");
        emotes->sad = Bubble(root, "Sad");
        emotes->astonished = Bubble(root, "Astonished");
        return emotes;
    }
    static Engine::GameObject* Bubble(Engine::GameObject& root, const char* name) {
        Engine::GameObject* bubble = Engine::GameObject::Create(name, true, &root.GetTransform());
        // Bubbles start hidden, so a later count of one comes from a request.
        bubble->SetActive(false);
        return bubble;
    }
    // Looks at each bubble's own flag, not at whether its parents are active. A sum is used so
    // that two bubbles up at once would show as 2 instead of passing as shown.
    static int BubblesShown(const EmojiesHandler& emotes) {
        return (emotes.angry->ActiveSelf() ? 1 : 0) + (emotes.sad->ActiveSelf() ? 1 : 0) +
               (emotes.astonished->ActiveSelf() ? 1 : 0);
    }
    static GridPassenger* PassengerOf(const EmojiesHandler& emotes) { return emotes.passenger.Get(); }
};

TEST_F(PassengerEmotesTest, TheTimerAsksEveryEightSecondsOfRunningGameplay) {
    Engine::GameObject::Create("Emotes")->AddComponent<EmojiManager>();
    TimedSpy<PassengerQueueManagerEvent> requests;
    Seconds(5.0);
    // A panel in front of the level: the interface leaves gameplay and the timer holds.
    StatesHandler::SetUiState(UIStates::Settings);
    // Twenty seconds would hold two full periods if the timer kept running, so an empty list here
    // means that it really stood still.
    Seconds(20.0);
    EXPECT_EQ(requests.records.size(), 0u);
    StatesHandler::SetUiState(UIStates::Gameplay);
    // The timer goes on from the 5.0 s it had counted before the panel and does not start again:
    // 5.0 + 2.9 = 7.9.
    Seconds(2.9);
    EXPECT_EQ(requests.records.size(), 0u) << "7.9 s counted so far";
    // Brings the count to 8.1 s, just past one period and far from a second, so exactly one
    // request is due.
    Seconds(0.2);
    ASSERT_EQ(requests.records.size(), 1u);
    EXPECT_EQ(requests.records[0].Event, PassengerQueueManagerEvents::ShowEmojiOnRandomPassenger);
    // Game time ran on through the panel (nothing stopped the clock here); only the timer held.
    EXPECT_NEAR(requests.TimeOf(PassengerQueueManagerEvents::ShowEmojiOnRandomPassenger), 5.0 + 20.0 + 3.0,
                0.05);
}

TEST_F(PassengerEmotesTest, TheTimerHoldsOutsideARunningLevelOrOffTheGameplayScreen) {
    struct Case {
        const char* name;
        LevelStates level;
        UIStates ui;
    };
    // Two rows keep the level running and change the screen, and two keep the gameplay screen and
    // change the level. Either condition failing alone is enough to hold the timer.
    const Case cases[] = {
        {"paused by a panel", LevelStates::Progress, UIStates::Settings},
        {"results shown", LevelStates::Progress, UIStates::LevelComplete},
        {"level not started", LevelStates::Start, UIStates::Gameplay},
        {"level over", LevelStates::End, UIStates::Gameplay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatesHandler::SetLevelState(c.level);
        StatesHandler::SetUiState(c.ui);
        // Created after both states are set, so the timer never sees a frame of running gameplay.
        auto* timer = Engine::GameObject::Create("Emotes")->AddComponent<EmojiManager>();
        TimedSpy<PassengerQueueManagerEvent> requests;
        Seconds(10.0);
        // Ten seconds is longer than a period, and the counter must not have moved at all, rather
        // than merely not having reached eight.
        EXPECT_EQ(timer->TimePassed(), 0.0f);
        EXPECT_TRUE(requests.records.empty());
        // Leaves one timer per row, so that the next row's spy hears no other.
        runtime->DestroyImmediate(&timer->GetGameObject());
    }
}

TEST_F(PassengerEmotesTest, OnlyTheNamedPassengerWaitingInARunningLevelShowsAnEmote) {
    struct Case {
        const char* name;
        LevelStates level;
        // A plain function pointer, so the rows' lambdas capture nothing and get the passenger as
        // an argument.
        void (*prepare)(GridPassenger&);
        bool addressed;
        int shown;
    };
    // The first row is the one that shows a bubble. Each of the others changes a single thing
    // about it: the passenger's state, the passenger named, or the level.
    const Case cases[] = {
        {"waiting in the queue", LevelStates::Progress, [](GridPassenger&) {}, true, 1},
        {"searching for a path", LevelStates::Progress, [](GridPassenger& p) { p.StartSearching(); }, true,
         0},
        {"jumping into a seat", LevelStates::Progress,
         [](GridPassenger& p) { p.SetState(GridPassengerState::JumpTowardsSeat); }, true, 0},
        {"another passenger named", LevelStates::Progress, [](GridPassenger&) {}, false, 0},
        {"level not running", LevelStates::Start, [](GridPassenger&) {}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmojiesHandler* emotes = EmotingPassenger();
        EmojiesHandler* other = EmotingPassenger();
        c.prepare(*PassengerOf(*emotes));
        StatesHandler::SetLevelState(c.level);
        // In the row that is not addressed the event still names a real passenger, so the refusal
        // comes from comparing passengers and not from a null.
        EmojiHandlerEvent::ShowEmoji(c.addressed ? PassengerOf(*emotes) : PassengerOf(*other));
        EXPECT_EQ(BubblesShown(*emotes), c.shown);
        EXPECT_EQ(emotes->IsEmojiRunning(), c.shown == 1);
        runtime->DestroyImmediate(&emotes->GetGameObject());
        runtime->DestroyImmediate(&other->GetGameObject());
    }
}

TEST_F(PassengerEmotesTest, AnEmoteStaysUpForItsDurationOfGameTimeAndIsNotRedrawnMeanwhile) {
    EmojiesHandler* emotes = EmotingPassenger();
    EmojiHandlerEvent::ShowEmoji(PassengerOf(*emotes));
    const Emojis first = emotes->CurrentEmoji;
    Seconds(1.0);
    // Repeated twenty times so that a redraw which happened to land on the same emote once would
    // still be noticed.
    for (int i = 0; i < 20; ++i)
        EmojiHandlerEvent::ShowEmoji(PassengerOf(*emotes));
    EXPECT_EQ(emotes->CurrentEmoji, first);
    EXPECT_EQ(BubblesShown(*emotes), 1);
    // Scaled time: a stopped clock holds the bubble up.
    Engine::Time::SetTimeScale(0.0f);
    Seconds(5.0);
    EXPECT_EQ(BubblesShown(*emotes), 1);
    Engine::Time::SetTimeScale(1.0f);
    // The stopped five seconds do not count, so the bubble has been up for 1.0 + 0.9 = 1.9 s of
    // game time.
    Seconds(0.9);
    EXPECT_EQ(BubblesShown(*emotes), 1);
    // At 2.05 s it is gone. The repeated requests at 1.0 s therefore did not restart the duration,
    // which would have kept it up until about 3 s.
    Seconds(0.15);
    EXPECT_EQ(BubblesShown(*emotes), 0);
    EXPECT_FALSE(emotes->IsEmojiRunning());
}

TEST_F(PassengerEmotesTest, TheBubbleDropsAtOnceWhenItsPassengerSetsOffOrTheLevelStops) {
    struct Case {
        const char* name;
        void (*act)(GridPassenger& own, GridPassenger& other);
        bool dropped;
    };
    const Case cases[] = {
        {"walks toward its seat",
         [](GridPassenger& own, GridPassenger&) {
             GridPassengerEvent::ChangeState(&own, GridPassengerState::MovingTowardsPath);
         },
         true},
        {"jumps into a seat",
         [](GridPassenger& own, GridPassenger&) {
             GridPassengerEvent::ChangeState(&own, GridPassengerState::JumpTowardsSeat);
         },
         true},
        {"another passenger walks",
         [](GridPassenger&, GridPassenger& other) {
             // The same state that drops the bubble in the first row, but raised for someone else:
             // the handler has to compare the passenger as well as the state.
             GridPassengerEvent::ChangeState(&other, GridPassengerState::MovingTowardsPath);
         },
         false},
        {"steps up in the queue",
         [](GridPassenger& own, GridPassenger&) {
             // The passenger is the right one here, but stepping up keeps it in the queue, so the
             // emote may stay.
             GridPassengerEvent::ChangeState(&own, GridPassengerState::MoveStep);
         },
         false},
        {"the level ends",
         [](GridPassenger&, GridPassenger&) {
             // The state is set before the listeners are called, so they find End when they look.
             // The last row calls them with the level still in Progress, and there the bubble has
             // to survive.
             StatesHandler::SetLevelState(LevelStates::End);
             StatesHandler::OnStateChange.Invoke();
         },
         true},
        {"a state change inside the running level",
         [](GridPassenger&, GridPassenger&) { StatesHandler::OnStateChange.Invoke(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatesHandler::SetLevelState(LevelStates::Progress);
        EmojiesHandler* emotes = EmotingPassenger();
        EmojiesHandler* other = EmotingPassenger();
        EmojiHandlerEvent::ShowEmoji(PassengerOf(*emotes));
        // A drop means something only if the bubble was up first.
        ASSERT_EQ(BubblesShown(*emotes), 1);
        // No frame passes between the action and the checks, so the bubble has to fall inside the
        // event call and not when its duration ends.
        c.act(*PassengerOf(*emotes), *PassengerOf(*other));
        EXPECT_EQ(BubblesShown(*emotes), c.dropped ? 0 : 1);
        EXPECT_EQ(emotes->IsEmojiRunning(), !c.dropped);
        if (c.dropped) {
            // The timer went with the bubble: a new request shows again, and nothing hides it early.
            StatesHandler::SetLevelState(LevelStates::Progress);
            // The action may have left the passenger walking or jumping, and a request is refused
            // in such a state, so it is put back to waiting first.
            PassengerOf(*emotes)->StopSearching();
            EmojiHandlerEvent::ShowEmoji(PassengerOf(*emotes));
            Seconds(1.5);
            EXPECT_EQ(BubblesShown(*emotes), 1);
        }
        runtime->DestroyImmediate(&emotes->GetGameObject());
        runtime->DestroyImmediate(&other->GetGameObject());
    }
}

TEST_F(PassengerEmotesTest, ResetEndsTheTimerButLeavesTheBubble) {
    EmojiesHandler* emotes = EmotingPassenger();
    EmojiHandlerEvent::ShowEmoji(PassengerOf(*emotes));
    emotes->Reset();
    // Longer than the roughly two seconds after which a bubble is normally hidden. With the timer
    // ended nothing hides it, and IsEmojiRunning turns false although the bubble is still up: it
    // reports the timer, not what is shown.
    Seconds(3.0);
    EXPECT_EQ(BubblesShown(*emotes), 1);
    EXPECT_FALSE(emotes->IsEmojiRunning());
}

} // namespace
