// The cabin's presentation pieces reacting to the level flow: the aeroplane model switch, the win's
// lid, bridge and sign, the hint hand, and the confetti with its sounds.
#include "game/interactive_components/scripts/LevelCompleteConfetti.h"
#include "game/scripts/dressing/AirplaneHolder.h"
#include "game/scripts/dressing/AirplaneHolderEvent.h"
#include "game/scripts/dressing/BoardingBridgeHandler.h"
#include "game/scripts/dressing/DepartureSignHandler.h"
#include "game/scripts/dressing/LevelCompleteConfettiEvent.h"
#include "game/scripts/dressing/LidHandler.h"
#include "game/scripts/dressing/TutorialHand.h"
#include "game/scripts/dressing/TutorialHandEvent.h"
#include "game/scripts/level_flow/LevelHandler.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using glm::vec3;
using InteractiveComponents::LevelCompleteConfetti;

namespace {

// Tests here build a small object tree, attach one presentation component, raise its static event
// or record, then step time and read transforms, active flags or recorded sounds. Make supplies
// the objects and WinLevel fires the completion event that the lid, bridge and sign answer.
// References between objects are wired by hand before the event is raised, because the components
// act on the objects they were given. The confetti fixture below extends this one with a recording
// audio backend, so that sounds can be counted by clip name.
class CabinDressingTest : public Engine::Testing::EngineFixture {
protected:
    // Without a parent the object is a root. The position is set after parenting and is local: a
    // bridge at (-4.5, 0, 5) under a terminal at (2, 0, 1) starts at world (-2.5, 0, 6).
    static Engine::GameObject* Make(const std::string& name, Engine::GameObject* parent = nullptr,
                                    vec3 local = vec3(0.0f)) {
        Engine::GameObject* go =
            Engine::GameObject::Create(name, true, parent ? &parent->GetTransform() : nullptr);
        go->GetTransform().SetLocalPosition(local);
        return go;
    }
    static void WinLevel() { LevelHandler::OnLevelComplete.Invoke(); }
};

// The lid starts inactive, so the handler has to switch it on as well as grow it. Only x is
// animated, from 0 to 1, while y and z stay at 1.
TEST_F(CabinDressingTest, AWonLevelClosesTheLidAcrossTheCabinInAFifthOfASecond) {
    Engine::GameObject* plane = Make("Plane");
    Engine::GameObject* lid = Make("Lid", plane);
    lid->SetActive(false);
    plane->AddComponent<LidHandler>()->lidTransform = lid;
    Frames(1);

    WinLevel();
    // No frame runs between the win and these two checks: the lid must be active and flat inside
    // the event call itself, or it would show at full width for a moment.
    EXPECT_TRUE(lid->ActiveSelf());
    EXPECT_EQ(lid->GetTransform().LocalScale(), vec3(0.0f, 1.0f, 1.0f));
    Seconds(0.1);
    // Halfway through 0.2 s a linear growth stands at 0.1 / 0.2 = 0.5; a quadratic ease-in would
    // stand at 0.25 and fail.
    EXPECT_NEAR(lid->GetTransform().LocalScale().x, 0.5f, 0.02f) << "linear";
    Seconds(0.12);
    // 0.22 s have now passed, just beyond the end. The comparison is exact because the scale has
    // to land on 1, not near it.
    EXPECT_EQ(lid->GetTransform().LocalScale(), vec3(1.0f));
}

// The terminal is off the origin, so world and local positions differ and a mix-up of the two
// would show in the result.
TEST_F(CabinDressingTest, AWonLevelSendsBridgeAndSignFiveUnitsAlongMinusXOffTheirParents) {
    Engine::GameObject* terminal = Make("Terminal", nullptr, {2.0f, 0.0f, 1.0f});
    Engine::GameObject* bridge = Make("Bridge", terminal, {-4.5f, 0.0f, 5.0f});
    bridge->AddComponent<BoardingBridgeHandler>();
    Engine::GameObject* sign = Make("Sign", terminal, {-2.7f, 0.0f, 6.0f});
    sign->AddComponent<DepartureSignHandler>();
    const std::array<Engine::GameObject*, 2> movers{bridge, sign};
    std::array<vec3, 2> before{};
    // World positions are taken before the win, since local ones change meaning once the objects
    // leave their parent.
    for (std::size_t i = 0; i < movers.size(); ++i)
        before[i] = movers[i]->GetTransform().Position();
    Frames(1);

    WinLevel();
    // Carrying the old parent must not drag them along once they have left it.
    terminal->GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
    // The slide has to be over within this quarter second; the test fixes where it ends, not its
    // speed along the way.
    Seconds(0.25);
    for (std::size_t i = 0; i < movers.size(); ++i) {
        SCOPED_TRACE(movers[i]->Name());
        EXPECT_EQ(movers[i]->GetTransform().Parent(), nullptr);
        const vec3 at = movers[i]->GetTransform().Position();
        // The bridge goes from x = 2 - 4.5 = -2.5 to -7.5 and the sign from 2 - 2.7 = -0.7 to
        // -5.7, while height and depth stay put.
        EXPECT_NEAR(at.x, before[i].x - 5.0f, 1e-4f);
        EXPECT_NEAR(at.y, before[i].y, 1e-4f);
        EXPECT_NEAR(at.z, before[i].z, 1e-4f);
    }
}

// Handlers listen to a static event, which does not know whether an object is active, so a
// switched-off handler has to stay out of it by itself.
TEST_F(CabinDressingTest, InactiveDressingIgnoresTheWin) {
    Engine::GameObject* terminal = Make("Terminal");
    Engine::GameObject* bridge = Make("Bridge", terminal);
    bridge->AddComponent<BoardingBridgeHandler>();
    Engine::GameObject* plane = Make("Party Plane");
    Engine::GameObject* lid = Make("Lid", plane);
    lid->SetActive(false);
    plane->AddComponent<LidHandler>()->lidTransform = lid;
    // Both objects are switched off after their components were added, so this covers handlers
    // that were active first and then went quiet.
    plane->SetActive(false);
    bridge->SetActive(false);
    Frames(1);

    WinLevel();
    // This wait is longer than either animation, so a reaction that merely came late would still
    // be caught below.
    Seconds(0.3);
    EXPECT_EQ(bridge->GetTransform().Parent(), &terminal->GetTransform());
    // Terminal and bridge both sit at the origin, so a zero world position means the bridge has
    // not moved.
    EXPECT_EQ(bridge->GetTransform().Position(), vec3(0.0f));
    EXPECT_FALSE(lid->ActiveSelf());
}

TEST_F(CabinDressingTest, TheLevelRecordPicksTheAeroplaneModel) {
    // The raise functions are lambdas without captures, which is what lets them convert to plain
    // function pointers. The third row returns to the first model, to show that the switch works
    // in both directions.
    struct Case {
        const char* name;
        void (*raise)();
        bool party;
    };
    const Case cases[] = {
        {"party", [] { AirplaneHolderEvent::EnablePartyPlane(); }, true},
        {"normal", [] { AirplaneHolderEvent::EnableNormalPlane(); }, false},
        {"party again", [] { AirplaneHolderEvent::EnablePartyPlane(); }, true},
    };
    Engine::GameObject* holder = Make("Aeroplane");
    auto* planes = holder->AddComponent<AirplaneHolder>();
    // Both models start active, so the first row already requires the unused one to be hidden, not
    // just the wanted one shown.
    planes->normalPlane = Make("Normal", holder);
    planes->partyPlane = Make("Party", holder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.raise();
        // Both flags are read because exactly one model may be visible, and they are read without
        // a frame in between because the switch happens during the call.
        EXPECT_EQ(planes->partyPlane->ActiveSelf(), c.party);
        EXPECT_EQ(planes->normalPlane->ActiveSelf(), !c.party);
    }
}

TEST_F(CabinDressingTest, TheHintHandFollowsItsRecord) {
    Engine::GameObject* holder = Make("Tutorial");
    Engine::GameObject* hand = Make("Hand", holder);
    hand->SetActive(false);
    // The component sits on the holder, not on the hand, so it stays active and can still hear the
    // record while the hand is hidden.
    holder->AddComponent<TutorialHand>()->handTutorial = hand;
    TutorialHandEvent::EnableHand(true);
    EXPECT_TRUE(hand->ActiveSelf());
    TutorialHandEvent::EnableHand(false);
    EXPECT_FALSE(hand->ActiveSelf());
}

// Adds four one-shot bursts and two silent sounds to the holder, all wired before the first frame
// runs. Nothing here plays until a test raises the confetti record.
class LevelCompleteConfettiTest : public CabinDressingTest {
protected:
    void SetUp() override {
        CabinDressingTest::SetUp();
        // Installed before the sources exist, so their plays go to the recorder from the start.
        audio = &runtime->Get<Engine::AudioSystem>().Install<Engine::RecordingAudioBackend>();
        Engine::GameObject* holder = Make("Confetti");
        confetti = holder->AddComponent<LevelCompleteConfetti>();
        // Addresses of the four numbered fields, so that one loop can fill them and keep systems
        // in the same order.
        std::array<Engine::Ref<Engine::ParticleSystem>*, 4> slots{
            &confetti->levelCompleteConfetti_1, &confetti->levelCompleteConfetti_2,
            &confetti->levelCompleteConfetti_3, &confetti->levelCompleteConfetti_4};
        for (std::size_t i = 0; i < slots.size(); ++i) {
            Engine::ParticleSystem::Settings fx;
            // With looping, play-on-awake and the steady rate all off, a system plays only when
            // told to, and then emits ten particles at time 0.
            fx.looping = false;
            fx.playOnAwake = false;
            fx.rateOverTime = 0.0f;
            fx.bursts = {{0.0f, 10}};
            *slots[i] = systems[i] =
                Make("Burst " + std::to_string(i + 1), holder)->AddComponent<Engine::ParticleSystem>(fx);
        }
        confetti->levelCompleteAudio = Sound(*holder, "Win");
        confetti->confettiSoundFx = Sound(*holder, "Pop");
        Frames(1);
    }
    // Made inactive, so that the source is quiet before its play-on-awake flag is cleared.
    static Engine::AudioSource* Sound(Engine::GameObject& parent, const std::string& clip) {
        Engine::GameObject* object = Engine::GameObject::Create(clip, false, &parent.GetTransform());
        // The clip carries the name that Plays looks up, so each sound is counted separately.
        auto* source = object->AddComponent<Engine::AudioSource>(Engine::AudioClip::Create(clip, 0.5f));
        source->SetPlayOnAwake(false);
        object->SetActive(true);
        return source;
    }
    // Counts from the installation of the backend onwards, so expectations are running totals: a
    // Win count that is still 1 at the end means no second play.
    [[nodiscard]] int Plays(const char* clip) const {
        return audio->Count(Engine::AudioEventKind::Play, clip);
    }

    Engine::RecordingAudioBackend* audio = nullptr;
    LevelCompleteConfetti* confetti = nullptr;
    std::array<Engine::ParticleSystem*, 4> systems{};
};

// The bursts are checked before any frame runs, because they must start inside the call; the sound
// counts are read one frame later.
TEST_F(LevelCompleteConfettiTest, AWinPlaysTheSoundAndAllFourBurstsThenThePopAQuarterSecondLater) {
    LevelCompleteConfettiEvent::PlayConfetti();
    for (const Engine::ParticleSystem* system : systems)
        EXPECT_TRUE(system->IsPlaying()) << system->GetGameObject().Name();
    Frames(1);
    EXPECT_EQ(Plays("Win"), 1);
    EXPECT_EQ(Plays("Pop"), 0);
    // The pop runs on game time.
    Engine::Time::SetTimeScale(0.0f);
    // A full second with the game clock stopped must not use up the quarter-second delay.
    Seconds(1.0);
    EXPECT_EQ(Plays("Pop"), 0);
    Engine::Time::SetTimeScale(1.0f);
    // One frame plus 0.2 s of game time is still short of 0.25 s; the next 0.1 s goes past it.
    Seconds(0.2);
    EXPECT_EQ(Plays("Pop"), 0);
    Seconds(0.1);
    EXPECT_EQ(Plays("Pop"), 1);
    EXPECT_EQ(Plays("Win"), 1);
}

TEST_F(LevelCompleteConfettiTest, WithoutTheOptionalPopTheWinStillPlays) {
    confetti->confettiSoundFx = nullptr;
    LevelCompleteConfettiEvent::PlayConfetti();
    // With no pop source, the delayed call must not even be scheduled, rather than fire later and
    // find nothing to play.
    EXPECT_FALSE(confetti->IsInvoking(std::string(LevelCompleteConfetti::ConfettiSoundCall)));
    Seconds(0.5);
    EXPECT_EQ(Plays("Win"), 1);
    EXPECT_EQ(Plays("Pop"), 0);
    EXPECT_FALSE(Logged(""));
}

} // namespace
