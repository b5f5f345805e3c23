// The animator: parameter-driven transitions, triggers, state behaviours and rebinding.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Steps an Animator over a small state graph in frames of 1/60 s and checks which state is
// current, what its parameters read and when states were entered. The fixture builds the whole
// controller first, then creates an animator that shares it. Behaviours attached to the states
// report back by two routes: one appends to the shared list g_entered, the other writes a
// parameter through the animator it is handed. Tests set parameters, step frames so that
// transitions are evaluated, and then read the state hash.
struct Entered {
    Animator* animator;
    int state;
    double gameTime;
};

// Shared by all RecordEnter objects, so it outlives a single test and SetUp has to empty it. The
// animator pointers in it are compared but never followed.
std::vector<Entered> g_entered;

class RecordEnter : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int) override {
        g_entered.push_back({&animator, info.shortNameHash, Time::TimeSinceStart()});
    }
};

// Like an idle-variation behaviour: picks a variant through the animator it is handed.
class PickVariant : public StateMachineBehaviour {
public:
    explicit PickVariant(int variant) : _variant(variant) {}
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        ++entries;
        animator.SetInteger("AnimationId", _variant);
    }
    // Counted per behaviour object. It reaches 2 after a re-enable, which shows that rebinding
    // keeps the object and its fields.
    int entries = 0;

private:
    int _variant;
};

const int kIdle = Animator::StringToHash("Idle");
const int kMove = Animator::StringToHash("Move");
const int kSit = Animator::StringToHash("Sit");
const int kJump = Animator::StringToHash("Jump");

class AnimatorTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_entered.clear();
        controller = std::make_shared<AnimatorController>("Passenger");
        controller->AddInteger("AnimationState");
        // No transition reads this parameter, so PickVariant can write it on entry without moving
        // the graph.
        controller->AddInteger("AnimationId");
        controller->AddTrigger("Jump");
        // True by default, so the landing transition waits for its exit time alone.
        controller->AddBool("Grounded", true);
        controller->AddState("Idle").AddBehaviour<RecordEnter>().AddBehaviour<PickVariant>(3);
        controller->AddState("Move").AddBehaviour<RecordEnter>();
        controller->AddState("Sit", 0.5f, false).AddBehaviour<RecordEnter>();
        controller->AddState("Jump", 0.4f, false).AddBehaviour<RecordEnter>();
        controller->AddTransition("Idle", "Move", {AnimatorCondition::Equals("AnimationState", 2)});
        controller->AddTransition("Move", "Idle", {AnimatorCondition::Equals("AnimationState", 0)});
        controller->AddAnyStateTransition("Sit", {AnimatorCondition::Equals("AnimationState", 3)});
        controller->AddAnyStateTransition("Jump", {AnimatorCondition::Trigger("Jump")});
        auto& landing = controller->AddTransition("Jump", "Idle", {AnimatorCondition::IsTrue("Grounded")});
        // Set through the reference to the stored transition; on a copy these two lines would
        // change nothing in the controller. Exit time is in plays of the state, so 1.0 on the 0.4
        // s Jump state means 24 frames.
        landing.hasExitTime = true;
        landing.exitTime = 1.0f;

        go = GameObject::Create("passenger");
        animator = go->AddComponent<Animator>(controller);
    }

    [[nodiscard]] int State() const { return animator->GetCurrentAnimatorStateInfo().shortNameHash; }

    std::shared_ptr<AnimatorController> controller;
    GameObject* go = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, HashIsStableCrc32) {
    // The standard CRC-32 check value. It does not fit a positive int, hence the cast: hashes can
    // be negative.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
    EXPECT_EQ(Animator::StringToHash(""), 0);
    static_assert(Animator::StringToHash("Idle") == Animator::StringToHash(std::string_view("Idle")));
}

struct IntCase {
    const char* name;
    int value;
    int expected;
};

class AnimatorIntTest : public AnimatorTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(AnimatorIntTest, IntegerParameterPicksTheState) {
    // The first frame enters Idle, so each case starts from the same state.
    Frames(1);
    ASSERT_EQ(State(), kIdle);
    animator->SetInteger(Animator::StringToHash("AnimationState"), GetParam().value);
    Frames(1);
    EXPECT_EQ(State(), GetParam().expected);
}

// Value 1 matches no condition. The names become part of the test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Values, AnimatorIntTest,
                         ::testing::Values(IntCase{"StaysIdle", 1, kIdle}, IntCase{"Moves", 2, kMove},
                                           IntCase{"SitsFromAnyState", 3, kSit}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, TransitionsFollowTheGraphOnePerFrame) {
    animator->SetInteger("AnimationState", 2);
    // One frame both enters Idle and takes the transition to Move, which is why three entries are
    // counted after two frames.
    Frames(1);
    EXPECT_EQ(State(), kMove);
    animator->SetInteger("AnimationState", 0);
    Frames(1);
    EXPECT_EQ(State(), kIdle);
    EXPECT_EQ(g_entered.size(), 3u); // Idle, Move, Idle
}

TEST_F(AnimatorTest, TriggerIsConsumedByItsTransition) {
    Frames(1);
    animator->SetTrigger("Jump");
    EXPECT_TRUE(animator->GetBool("Jump"));
    Frames(1);
    EXPECT_EQ(State(), kJump);
    EXPECT_FALSE(animator->GetBool("Jump")) << "used up";
    // Exit time: back to Idle once the 0.4 s state has played through.
    Frames(20);
    // 20 frames are 0.33 s, short of 0.4 s; the 6 frames below bring it to 0.43 s.
    EXPECT_EQ(State(), kJump);
    Frames(6);
    EXPECT_EQ(State(), kIdle);

    animator->SetTrigger("Jump");
    // Withdrawn before a frame runs, so the any-state transition never sees it.
    animator->ResetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(State(), kIdle);
}

TEST_F(AnimatorTest, StateEnterBehaviourGetsTheAnimatorAndGameTime) {
    Frames(3);
    ASSERT_EQ(g_entered.size(), 1u);
    EXPECT_EQ(g_entered[0].animator, animator);
    EXPECT_EQ(g_entered[0].state, kIdle);
    // The clock has already advanced when the first update enters Idle, so the time is one frame
    // and not zero.
    EXPECT_NEAR(g_entered[0].gameTime, 1.0 / 60.0, 1e-6);
    EXPECT_EQ(animator->GetInteger("AnimationId"), 3) << "the behaviour wrote through the animator";
    auto* variant = animator->GetBehaviour<PickVariant>();
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->entries, 1);
}

TEST_F(AnimatorTest, ReenablingRebindsParametersAndState) {
    Frames(1);
    animator->SetInteger("AnimationState", 2);
    animator->SetBool("Grounded", false);
    Frames(1);
    ASSERT_EQ(State(), kMove);
    go->SetActive(false);
    Frames(2);
    go->SetActive(true);
    // Read before any frame runs: activation itself restores the defaults and the entry state. The
    // enter callback waits for the next update, as the count below shows.
    EXPECT_EQ(animator->GetInteger("AnimationState"), 0);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_EQ(State(), kIdle);
    const std::size_t before = g_entered.size();
    Frames(1);
    ASSERT_EQ(g_entered.size(), before + 1);
    EXPECT_EQ(g_entered.back().state, kIdle) << "the entry state is entered again";
    EXPECT_EQ(animator->GetBehaviour<PickVariant>()->entries, 2);
}

TEST_F(AnimatorTest, SpeedScalesNormalizedTime) {
    animator->SetSpeed(0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    animator->SetSpeed(2.0f);
    Frames(15);
    // 15 frames at double speed are 0.5 s, half of Idle's length. The frames at speed 0 added
    // nothing.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);
    animator->SetApplyRootMotion(true);
    EXPECT_TRUE(animator->ApplyRootMotion());
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndReadDefaults) {
    animator->SetInteger("Missing", 4);
    EXPECT_TRUE(Logged("does not exist", LogLevel::Warning));
    // A write of the wrong type is dropped, not converted: the parameter still reads 0 below.
    animator->SetFloat("AnimationState", 1.0f);
    EXPECT_TRUE(Logged("is of type Int, not Float", LogLevel::Warning));
    EXPECT_EQ(animator->GetInteger("Missing"), 0);
    EXPECT_EQ(animator->GetInteger("AnimationState"), 0);
}

} // namespace
