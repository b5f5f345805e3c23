// The tutorial sequencer: which steps run and end for each request, the callbacks before each act, the
// tutorial button's two announcements, and the trigger volume that steps forward.
#include "toolkit/shared/tutorial/KvTutorial.h"
#include "toolkit/shared/tutorial/KvNextTutorialOnTrigger.h"
#include "toolkit/shared/tutorial/KvTutorialButton.h"
#include "toolkit/shared/tutorial/KvTutorialEvent.h"
#include "toolkit/shared/tutorial/KvTutorialEventDispatcher.h"
#include "toolkit/shared/tutorial/KvTutorialManager.h"
#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/util/EnumNames.h"

#include <stdexcept>
#include <string>
#include <vector>

using Engine::GameObject;
using Korvane::Tools::Events::IKvEventListener;
using Korvane::Tools::Events::KvEventManager;

namespace {

// Requests raised through KvTutorialEvent drive a manager, and the tests compare the whole
// sequence of callbacks that follows, so order is checked as well as occurrence. The fixture hooks
// the manager's four static callbacks, and MakeTutorial hooks each step, all writing to one shared
// trace. Steps must exist before the first request, since each test builds its tutorial and only
// then raises events. The later tests use no manager: RequestSpy listens instead, and shows what
// the button, the dispatcher and the trigger volume raise.
class KvTutorialTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Each handler holds its own copy of the line but only a pointer to the fixture, so it
        // must not outlive the fixture.
        const auto note = [this](std::string line) { return [this, line] { trace.push_back(line); }; };
        // TearDown removes these by position, so the order here and the indices there have to
        // change together.
        tokens = {KvTutorialManager::onStartTutorial.Add(note("onStart")),
                  KvTutorialManager::onNextTutorial.Add(note("onNext")),
                  KvTutorialManager::onPreviousTutorial.Add(note("onPrevious")),
                  KvTutorialManager::onEndTutorial.Add(note("onEnd"))};
    }
    // The four callbacks are static and outlast the test. A handler left behind would write to the
    // trace of a fixture that is gone, so all are removed before the base class tears down.
    void TearDown() override {
        KvTutorialManager::onStartTutorial.Remove(tokens[0]);
        KvTutorialManager::onNextTutorial.Remove(tokens[1]);
        KvTutorialManager::onPreviousTutorial.Remove(tokens[2]);
        KvTutorialManager::onEndTutorial.Remove(tokens[3]);
        EngineFixture::TearDown();
    }

    // A manager with steps that write "run k" and "end k" to the trace; a negative count leaves a gap.
    KvTutorialManager* MakeTutorial(const std::vector<bool>& steps) {
        GameObject* root = GameObject::Create("tutorial");
        auto* manager = root->AddComponent<KvTutorialManager>();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // A false entry keeps its place as a null step, so the steps after it keep their
            // numbers: {true, false, true} gives step 0, a gap, and step 2.
            if (!steps[i]) {
                manager->tutorials.emplace_back(nullptr);
                continue;
            }
            auto* step = GameObject::Create("step", true, &root->GetTransform())->AddComponent<KvTutorial>();
            const std::string k = std::to_string(i);
            // The number is captured by value because k ends with this pass of the loop, while the
            // handler runs later.
            step->onExecute.Add([this, k] { trace.push_back("run " + k); });
            step->onEnd.Add([this, k] { trace.push_back("end " + k); });
            manager->tutorials.emplace_back(step);
        }
        return manager;
    }

    std::vector<std::string> trace;
    std::vector<Engine::Action::Token> tokens;
};

using Trace = std::vector<std::string>;

// Next from the last step turns into an end. The trace shows onNext first, then onEnd, and a
// single "end 0", although both the move and the end leave that step.
TEST_F(KvTutorialTest, NextOnAOneStepTutorialEndsItAndEndsTheStepOnce) {
    MakeTutorial({true});
    KvTutorialEvent::StartTutorial();
    KvTutorialEvent::Next();
    EXPECT_EQ(trace, (Trace{"onStart", "run 0", "onNext", "onEnd", "end 0"}));
}

TEST_F(KvTutorialTest, EachMoveEndsTheStepItLeaves) {
    KvTutorialManager* manager = MakeTutorial({true, true, true});
    KvTutorialEvent::StartTutorial();
    KvTutorialEvent::Next();
    KvTutorialEvent::Previous();
    KvTutorialEvent::Previous();
    KvTutorialEvent::Next();
    // The second Previous arrives at step 0 and has nowhere to go: it adds only "onPrevious", and
    // step 0 neither ends nor runs again. The last Next therefore still ends step 0 and runs step
    // 1.
    EXPECT_EQ(trace, (Trace{"onStart", "run 0", "onNext", "end 0", "run 1", "onPrevious", "end 1", "run 0",
                            "onPrevious", "onNext", "end 0", "run 1"}));
    EXPECT_EQ(manager->CurrentIndex(), 1);
}

// With no step started there is no current one to end, so every step gets its end call, from index
// 2 down to 0, and the index stays at 0.
TEST_F(KvTutorialTest, EndingWhenNothingRanEndsEveryStepFromTheLast) {
    KvTutorialManager* manager = MakeTutorial({true, true, true});
    KvTutorialEvent::EndTutorial();
    EXPECT_EQ(trace, (Trace{"onEnd", "end 2", "end 1", "end 0"}));
    EXPECT_EQ(manager->CurrentIndex(), 0);
}

TEST_F(KvTutorialTest, MissingStepsAreReportedAndSkipped) {
    KvTutorialManager* manager = MakeTutorial({});
    KvTutorialEvent::StartTutorial();
    EXPECT_EQ(trace, (Trace{"onStart"}));
    EXPECT_EQ(manager->CurrentIndex(), 0);
    EXPECT_TRUE(Logged("was started with no steps"));
    // The empty manager is switched off so that it does not answer the requests below; its own
    // "onStart" would otherwise join the second trace.
    manager->GetGameObject().SetActive(false);

    trace.clear();
    MakeTutorial({true, false, true});
    KvTutorialEvent::StartTutorial();
    KvTutorialEvent::Next();
    KvTutorialEvent::Next();
    // The first Next ends step 0 and lands on the gap, where nothing runs. The second has no step
    // to end, so "onNext" is followed directly by "run 2".
    EXPECT_EQ(trace, (Trace{"onStart", "run 0", "onNext", "end 0", "onNext", "run 2"}));
    EXPECT_TRUE(Logged("has no step at index 1"));
}

// The exception has to travel back through the event call to the code that raised it, not be
// swallowed on the way.
TEST_F(KvTutorialTest, AnUnknownRequestReachesTheRaiser) {
    MakeTutorial({true});
    EXPECT_THROW(KvTutorialEvent::Trigger(static_cast<KvTutorialEventType>(9)), std::out_of_range);
}

// Both event types go into one list, which is what lets a test check the order between a button's
// press and its request.
struct RequestSpy : IKvEventListener<KvUIButtonEvent>, IKvEventListener<KvTutorialEvent> {
    std::vector<std::string> seen;
    RequestSpy() {
        KvEventManager::AddListener<KvUIButtonEvent>(this);
        KvEventManager::AddListener<KvTutorialEvent>(this);
    }
    // Listening ends with the object, so a spy local to a test hears nothing after its scope
    // closes.
    ~RequestSpy() override {
        KvEventManager::RemoveListener<KvUIButtonEvent>(this);
        KvEventManager::RemoveListener<KvTutorialEvent>(this);
    }
    void OnKvEvent(KvUIButtonEvent) override { seen.push_back("button"); }
    void OnKvEvent(KvTutorialEvent e) override { seen.push_back(Engine::EnumName(e.TutorialEvent)); }
};

TEST_F(KvTutorialTest, TheTutorialButtonAnnouncesItselfThenItsRequest) {
    GameObject* object = GameObject::Create("previous");
    auto* engineButton = object->AddComponent<Engine::Button>();
    auto* button = object->AddComponent<KvTutorialButton>();
    button->buttonAction = KvTutorialButton::ButtonAction::Previous;
    RequestSpy spy;
    engineButton->onClick.Invoke();
    // The same button is changed between clicks, so the action has to be read at click time and
    // not stored at setup.
    button->buttonAction = KvTutorialButton::ButtonAction::Next;
    engineButton->onClick.Invoke();
    EXPECT_EQ(spy.seen, (Trace{"button", "Previous", "button", "Next"}));

    button->buttonAction = static_cast<KvTutorialButton::ButtonAction>(5);
    spy.seen.clear();
    EXPECT_THROW(engineButton->onClick.Invoke(), std::out_of_range);
    // The press was already announced when the unknown action threw, so "button" is recorded and
    // no request follows it.
    EXPECT_EQ(spy.seen, (Trace{"button"}));
}

TEST_F(KvTutorialTest, TheDispatcherRaisesEachRequest) {
    auto* dispatcher = GameObject::Create("dispatcher")->AddComponent<KvTutorialEventDispatcher>();
    RequestSpy spy;
    dispatcher->StartTutorial();
    dispatcher->Next();
    dispatcher->Previous();
    dispatcher->EndTutorial();
    EXPECT_EQ(spy.seen, (Trace{"StartTutorial", "Next", "Previous", "EndTutorial"}));
}

TEST_F(KvTutorialTest, OnlyTheTaggedObjectEnteringTheVolumeStepsForward) {
    GameObject* volume = GameObject::Create("volume");
    volume->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto* trigger = volume->AddComponent<KvNextTutorialOnTrigger>();
    EXPECT_EQ(trigger->tagToTrigger, "Replace With Tag");
    trigger->tagToTrigger = "Ball";
    RequestSpy spy;

    // The ball spends two frames five units away before it moves to the volume's centre, so the
    // physics sees it enter and not simply start inside. It is kinematic, so only the SetPosition
    // calls move it.
    const auto roll = [&](const std::string& tag) {
        GameObject* ball = GameObject::Create(tag);
        ball->SetTag(tag);
        ball->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
        ball->AddComponent<Engine::SphereCollider>();
        auto* body = ball->AddComponent<Engine::Rigidbody>();
        body->SetIsKinematic(true);
        Frames(2);
        ball->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        Frames(2);
    };
    roll("Untagged");
    EXPECT_TRUE(spy.seen.empty());
    roll("Ball");
    // The untagged ball is still inside when the tagged one arrives, and the list holds one
    // request, from the tagged entry alone.
    EXPECT_EQ(spy.seen, (Trace{"Next"}));
}

} // namespace
