// A passenger's seat search (walkability per seat, the candidate cycle, time scale 0, the pause while a
// block is held), its walk and seating, and the animator parameters it writes.
#include "game/tests/PassengerTestObjects.h"

#include "game/interactive_components/scripts/BoosterController.h"
#include "game/interactive_components/scripts/GameplayControllerEvent.h"
#include "game/scripts/level_flow/LevelHandlerEvent.h"
#include "game/scripts/passengers/GridPassengerEvent.h"
#include "game/scripts/passengers/MoveStateAnimations.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "game/scripts/passengers/RandomIdleBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>

#include <optional>

using glm::ivec2;
using glm::ivec3;
using glm::vec3;
using PassengerTest::CellCentre;
using PassengerTest::MakePassenger;
using PassengerTest::SeatBlock;
using PassengerTest::SeatOf;
using PassengerTest::TimedSpy;

namespace {

// Most tests send the passenger searching with Act and then step frames. They read the passenger's
// path, candidate list and index directly, since a search spreads over several frames.
class GridPassengerTest : public Engine::Testing::EngineFixture {
protected:
    static std::vector<ivec3> Cells(const GridPassenger& passenger) {
        std::vector<ivec3> cells;
        for (const GridCellNode& node : passenger.path)
            cells.push_back(node.cellPosition);
        return cells;
    }
    // Goes through the event rather than calling SetState, so the passenger's subscription to it
    // is tested as well.
    static void Act(GridPassenger* passenger) {
        GridPassengerEvent::ChangeState(passenger, GridPassengerState::SearchingPath);
    }
};

// reserved lists seat indices within the block, counted from its first column: {0} on a block of
// width two leaves the right-hand seat free.
struct Placed {
    ivec3 cell;
    ivec2 size;
    Colors color;
    // Seats already reserved by an earlier passenger.
    std::vector<int> reserved;
};

// Without a target the search must keep finding nothing. With a target but an empty path, the
// chosen seat is checked and the route is not, because several routes are equally short.
struct WalkCase {
    const char* name;
    std::vector<Placed> blocks;
    std::vector<ivec3> obstacles;
    std::optional<ivec3> target;
    // Empty: any shortest path will do.
    std::vector<ivec3> path;
};

// The passenger enters at (0, 0, 0). The expected paths are the unique shortest ones: with an
// obstacle at (0, 0, 1), the seat at (0, 0, 2) is reached round column 1 in five cells. In the
// last case the free seat at (2, 0, 1) is closed in by red blocks before and behind, and its taken
// neighbour in the same block counts as a wall too.
TEST_F(GridPassengerTest, OnlyTheTriedSeatOfItsBlockIsWalkable) {
    const Colors B = Colors::Blue;
    const Colors R = Colors::Red;
    const WalkCase cases[] = {
        {"a seat on the entrance is a path of one cell",
         {{{0, 0, 0}, {1, 1}, B, {}}},
         {},
         ivec3{0, 0, 0},
         {{0, 0, 0}}},
        {"another block is a wall",
         {{{1, 0, 2}, {1, 1}, B, {}}, {{1, 0, 1}, {1, 1}, R, {}}},
         {},
         ivec3{1, 0, 2},
         {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 0, 2}}},
        {"an obstacle is a wall",
         {{{0, 0, 2}, {1, 1}, B, {}}},
         {{0, 0, 1}},
         ivec3{0, 0, 2},
         {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}}},
        {"another block on the entrance",
         {{{0, 0, 0}, {1, 1}, R, {}}, {{2, 0, 2}, {1, 1}, B, {}}},
         {},
         {},
         {}},
        {"an obstacle on the entrance", {{{2, 0, 2}, {1, 1}, B, {}}}, {{0, 0, 0}}, {}, {}},
        {"a double's first free seat comes first", {{{1, 0, 1}, {1, 2}, B, {}}}, {}, ivec3{1, 0, 1}, {}},
        {"a double's second seat, reached beside its taken first",
         {{{1, 0, 1}, {1, 2}, B, {0}}},
         {},
         ivec3{2, 0, 1},
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 1}}},
        {"a double's second seat, only through its taken first",
         {{{1, 0, 1}, {1, 2}, B, {0}}, {{2, 0, 0}, {1, 1}, R, {}}, {{2, 0, 2}, {1, 1}, R, {}}},
         {},
         {},
         {}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a world of its own. The runtime is declared before the cabin and the
        // block list, so it is destroyed after them at the end of the pass.
        Engine::Runtime scoped;
        const CabinTest::Cabin cabin = CabinTest::MakeCabin(4, 3);
        std::vector<GridObject*> blocks;
        for (const Placed& p : c.blocks) {
            GridObject* block = SeatBlock(p.cell, p.size, p.color);
            for (int seat : p.reserved)
                SeatOf(*block, seat).isEmpty = false;
            blocks.push_back(block);
        }
        for (ivec3 cell : c.obstacles)
            cabin.manager->ObstacleCells().AddObjectAt(cell, {1, 1}, 101, nullptr);
        GridPassenger* passenger = MakePassenger();
        Act(passenger);
        // One candidate is tried per frame and no case offers more than two, so four frames try
        // each of them at least once. The frames are stepped on the scoped runtime, which owns
        // this case's objects.
        scoped.StepFrames(4);

        // A search that finds nothing does not give up: the passenger stays in the searching state
        // and tries again.
        if (!c.target) {
            EXPECT_EQ(passenger->State(), GridPassengerState::SearchingPath);
            continue;
        }
        ASSERT_EQ(passenger->State(), GridPassengerState::MovingTowardsPath);
        EXPECT_EQ(passenger->TargetGridCell(), *c.target);
        if (!c.path.empty()) {
            EXPECT_EQ(Cells(*passenger), c.path);
        }
        // The seat is reserved as soon as the path is found, long before the passenger arrives.
        // That keeps another passenger from choosing it, and the lock keeps the player from moving
        // the block away.
        SeatTrigger* reserved = cabin.manager->GetSeatTriggerAt(*c.target);
        ASSERT_NE(reserved, nullptr);
        EXPECT_FALSE(reserved->isEmpty);
        EXPECT_TRUE(cabin.manager->GetGridObjectAt(*c.target)->PauseInteraction()) << "locked until seated";
    }
}

// The list holds the same block once for each free seat, so the double counts twice, the single
// once and the full one not at all. The red block is of another colour and is left out.
TEST_F(GridPassengerTest, ADoubleBlockIsACandidateOncePerFreeSeat) {
    CabinTest::MakeCabin(4, 3);
    // The entrance is taken, so no candidate ever succeeds and the cycle shows.
    SeatBlock({0, 0, 0}, {1, 1}, Colors::Red);
    GridObject* twin = SeatBlock({1, 0, 2}, {1, 2});
    GridObject* single = SeatBlock({0, 0, 3}, {1, 1});
    GridObject* full = SeatBlock({1, 0, 3}, {1, 2});
    SeatOf(*full, 0).isEmpty = false;
    SeatOf(*full, 1).isEmpty = false;
    GridPassenger* passenger = MakePassenger();
    Act(passenger);

    const auto count = [&](GridObject* block) {
        int n = 0;
        for (const Engine::Ref<GridObject>& ref : passenger->potentialTargets)
            n += ref.Get() == block ? 1 : 0;
        return n;
    };
    // The list is complete as soon as the search begins, before a frame has passed. The loop below
    // relies on its size: the index goes 1, 2, 0, 1.
    ASSERT_EQ(passenger->potentialTargets.size(), 3u);
    EXPECT_EQ(count(twin), 2);
    EXPECT_EQ(count(single), 1);
    EXPECT_EQ(count(full), 0);
    for (int frame = 1; frame <= 4; ++frame) {
        Frames(1);
        EXPECT_EQ(passenger->potentialTargetIndex, frame % 3) << "one candidate per frame, then round again";
    }
}

// Finding and reserving a seat must not depend on game time, while the walk must. One frame is
// enough for the search, as the only candidate can be reached.
TEST_F(GridPassengerTest, TheSearchRunsAtTimeScaleZero) {
    CabinTest::MakeCabin(4, 3);
    GridObject* block = SeatBlock({0, 0, 2}, {1, 1});
    GridPassenger* passenger = MakePassenger();
    const vec3 start = passenger->GetTransform().Position();
    Engine::Time::SetTimeScale(0.0f);
    Act(passenger);
    Frames(1);

    EXPECT_EQ(passenger->State(), GridPassengerState::MovingTowardsPath);
    EXPECT_FALSE(SeatOf(*block, 0).isEmpty);
    Frames(30);
    EXPECT_EQ(passenger->GetTransform().Position(), start) << "the walk waits for the game to run";
    // The time scale is set through a static function, so it is put back to normal for the tests
    // that follow.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(GridPassengerTest, AHeldBlockPausesTheSearchAtItsCandidate) {
    const CabinTest::Cabin cabin = CabinTest::MakeCabin(4, 3);
    SeatBlock({0, 0, 0}, {1, 1}, Colors::Red);
    SeatBlock({0, 0, 2}, {1, 1});
    SeatBlock({2, 0, 2}, {1, 1});
    GridPassenger* passenger = MakePassenger();
    Act(passenger);
    // The first candidate fails because the entrance is taken, which moves the index to 1. Pausing
    // here makes it visible whether the search later resumes or starts over.
    Frames(1);
    ASSERT_EQ(passenger->potentialTargetIndex, 1);

    TimedSpy<GridPassengerEvent> records;
    GridPassengerEvent::PauseSearching(true);
    // The entrance frees while the search is held; nothing may be tried until the hold ends.
    cabin.manager->GridData().RemoveObjectAt({0, 0, 0});
    // Both seats can now be reached, so a search that kept running would have found one in the
    // first of these frames.
    Frames(5);
    EXPECT_TRUE(passenger->PauseSearch());
    EXPECT_EQ(passenger->State(), GridPassengerState::SearchingPath);
    EXPECT_EQ(passenger->potentialTargetIndex, 1);

    GridPassengerEvent::PauseSearching(false);
    Frames(1);
    // Had the search started over, it would have picked the block at (0, 0, 2), which was placed
    // first and is reachable as well.
    EXPECT_EQ(passenger->State(), GridPassengerState::MovingTowardsPath);
    EXPECT_EQ(passenger->TargetGridCell(), ivec3(2, 0, 2)) << "resumes with the candidate it stopped at";
    EXPECT_EQ(records.Count(GridPassengerEvents::PauseSearching), 2);
}

// Follows one passenger from search to seat. With f as the moment the path was found, the entrance
// is reached at f + 0.2 s, the next cell at f + 0.4 s, and the seat's cell would be reached at f +
// 0.6 s had the seat not caught the passenger earlier.
TEST_F(GridPassengerTest, ItWalksAStepPerCellAndTheSeatSeatsIt) {
    CabinTest::MakeCabin(4, 3);
    GridObject* block = SeatBlock({0, 0, 2}, {1, 1});
    GridPassenger* passenger = MakePassenger();
    passenger->SetLastPassenger(true);
    // Switched on first, so that the later check shows the last passenger's path switching
    // boosters off.
    InteractiveComponents::BoosterController::SetCanUseBooster(true);
    TimedSpy<GridPassengerEvent> states;
    TimedSpy<LevelHandlerEvent> level;
    TimedSpy<GameplayControllerEvent> clock;
    TimedSpy<PassengerQueueManagerEvent> queue;
    Act(passenger);
    Frames(1);
    // The walk's first step already played in the frame of the search.
    const double searched = Engine::Time::TimeSinceStart();
    // The frame that ran the search has already advanced the walk by one frame time, so the walk
    // is timed from one frame before the current time.
    const double found = searched - kFrameTime;

    ASSERT_EQ(passenger->State(), GridPassengerState::MovingTowardsPath);
    EXPECT_EQ(Cells(*passenger), (std::vector<ivec3>{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}));
    EXPECT_EQ(clock.Count(GameplayControllerEvents::StopGameTime), 1) << "the last passenger stops the clock";
    EXPECT_FALSE(InteractiveComponents::BoosterController::CanUseBoosters());

    // The walk started in the frame of the search: each cell is reached 0.2 s after the one before.
    Seconds(0.2 - kFrameTime);
    EXPECT_NEAR(glm::distance(passenger->GetTransform().Position(), CellCentre({0, 0, 0})), 0.0f, 1e-3f);
    // This reaches f + 0.3 s, just past the moment the next passenger is called. The call is
    // measured from the end of the search frame, with one frame of tolerance because events fire
    // on frame boundaries.
    Seconds(0.1);
    EXPECT_EQ(queue.Count(PassengerQueueManagerEvents::PerformFirstPersonAction), 1);
    EXPECT_NEAR(queue.TimeOf(PassengerQueueManagerEvents::PerformFirstPersonAction) - searched, 0.25,
                kFrameTime + 1e-6)
        << "the next passenger's turn comes 0.25 s after the search";
    Seconds(0.1);
    EXPECT_NEAR(glm::distance(passenger->GetTransform().Position(), CellCentre({0, 0, 1})), 0.0f, 1e-3f);
    // Until the seat catches it, the passenger has no parent. Afterwards it is a child of the seat
    // and so moves with the block.
    EXPECT_EQ(passenger->GetTransform().Parent(), nullptr);

    // The seat's volume catches it on its way into the last cell; the jump into the seat takes 0.35 s.
    Seconds(0.2);
    ASSERT_EQ(passenger->State(), GridPassengerState::SittingOnSeat);
    EXPECT_EQ(passenger->GetTransform().Parent(), &SeatOf(*block, 0).GetTransform());
    Seconds(0.5);
    ASSERT_EQ(level.Count(LevelHandlerEvents::AddPassengerOnSeat), 1);
    // The last matching record wins, and -1 stands for no record, which the assertion below
    // rejects.
    double sat = -1.0;
    for (std::size_t i = 0; i < states.records.size(); ++i)
        if (states.records[i].State == GridPassengerState::SittingOnSeat)
            sat = states.times[i];
    ASSERT_GT(sat, 0.0);
    EXPECT_NEAR(level.TimeOf(LevelHandlerEvents::AddPassengerOnSeat) - sat, 0.35, 2 * kFrameTime);
    // Three cells at 0.2 s each make 0.6 s, so an earlier time shows that the seat's volume took
    // over and not the end of the path.
    EXPECT_LT(sat - found, 0.6) << "caught before the walk's end";
    EXPECT_FALSE(block->PauseInteraction()) << "unlocked once seated";
}

// The states are entered in order and the parameters are read after the last one. Earlier states
// give the animator values that the last one must change or leave alone.
struct AnimatorCase {
    const char* name;
    std::vector<GridPassengerState> states;
    GridPassengerAnimationStates animationState;
    int animationId;
};

TEST_F(GridPassengerTest, EachStateSetsTheAnimatorParameters) {
    using S = GridPassengerState;
    using A = GridPassengerAnimationStates;
    // The searching case begins with a step so that Idle really has to be written over Move. The
    // jump case begins seated and expects the same values afterwards.
    const AnimatorCase cases[] = {
        {"standing", {S::StandingIdle}, A::Idle, 0},
        {"stepping to the next tile", {S::MoveStep}, A::Move, 0},
        {"searching", {S::MoveStep, S::SearchingPath}, A::Idle, 0},
        {"sitting", {S::SittingOnSeat}, A::Sit, 0},
        {"a jump leaves the animator as it was", {S::SittingOnSeat, S::JumpTowardsSeat}, A::Sit, 0},
    };
    for (const AnimatorCase& c : cases) {
        SCOPED_TRACE(c.name);
        GridPassenger* passenger = MakePassenger();
        Engine::Animator* animator = passenger->animatorController->Animator();
        for (GridPassengerState state : c.states)
            passenger->SetState(state);
        EXPECT_EQ(animator->GetInteger("AnimationState"), static_cast<int>(c.animationState));
        EXPECT_EQ(animator->GetInteger("AnimationId"), c.animationId);
        Engine::DestroyImmediate(&passenger->GetGameObject());
    }
}

// Both drivers begin the same step, and a walk follows on one of them 0.2 s later. At 0.3 s the
// other still plays the step, at 0.35 s it has fallen back to Idle. The walk must cancel that
// pending fallback, or the walking passenger would freeze into Idle on its way.
TEST_F(GridPassengerTest, TheStepAnimationFallsBackToIdleUnlessAWalkFollows) {
    GridPassengerAnimatorController* stepping = MakePassenger()->animatorController.Get();
    GridPassengerAnimatorController* walking = MakePassenger()->animatorController.Get();
    stepping->MoveStep();
    walking->MoveStep();
    Seconds(0.2);
    walking->Walk();
    Seconds(0.1);
    EXPECT_EQ(stepping->Animator()->GetInteger("AnimationState"),
              static_cast<int>(GridPassengerAnimationStates::Move));
    Seconds(0.05);
    EXPECT_EQ(stepping->Animator()->GetInteger("AnimationState"),
              static_cast<int>(GridPassengerAnimationStates::Idle));
    EXPECT_EQ(walking->Animator()->GetInteger("AnimationState"),
              static_cast<int>(GridPassengerAnimationStates::Move));
    EXPECT_EQ(walking->Animator()->GetInteger("AnimationId"), static_cast<int>(MoveStateAnimations::Walk));
}

TEST_F(GridPassengerTest, TheAnimatorIsWrittenOnlyWhereItsValueDiffers) {
    // An animator without the two parameters warns on every write and reads 0, which makes writes
    // countable: the values of Idle are already "there", those of Walk are not.
    Engine::GameObject* object = Engine::GameObject::Create("Bare");
    auto* animator = object->AddComponent<Engine::Animator>(std::make_shared<Engine::AnimatorController>());
    auto* driver = object->AddComponent<GridPassengerAnimatorController>();
    driver->animator = animator;
    driver->Idle();
    // Both values of Idle read as 0 already, so nothing is written. Walk differs in state and in
    // id, which makes two writes and two warnings.
    EXPECT_EQ(Engine::Log::Count("Animator.SetInteger"), 0);
    driver->Walk();
    EXPECT_EQ(Engine::Log::Count("Animator.SetInteger"), 2);

    // The comparison is with the animator's own value, not with what the driver wrote last.
    GridPassengerAnimatorController* passengerDriver = MakePassenger()->animatorController.Get();
    passengerDriver->Idle();
    // Someone else changes the parameter behind the driver's back. A driver that remembered its
    // own last write would take 0 as already set and leave the 4 in place.
    passengerDriver->Animator()->SetInteger("AnimationId", 4);
    passengerDriver->Idle();
    EXPECT_EQ(passengerDriver->Animator()->GetInteger("AnimationId"), 0);
}

// The behaviour is called by hand, standing in for the animator entering the idle state again and
// again. An entry is the only moment it can change the variant, so time passing alone has no
// effect.
TEST_F(GridPassengerTest, TheIdleVariantSwitchesAfterItsIntervalAndResetsOnTheNextEntry) {
    GridPassenger* passenger = MakePassenger();
    Engine::Animator& animator = *passenger->animatorController->Animator();
    RandomIdleBehaviour idle;
    idle.minId = 1;
    const auto enter = [&] { idle.OnStateEnter(animator, Engine::AnimatorStateInfo{}, 0); };
    const auto variant = [&] { return animator.GetInteger("AnimationId"); };
    Seconds(1.0);
    enter();
    EXPECT_EQ(variant(), 0) << "the first entry only starts the clock";
    EXPECT_GE(idle.switchDuration, 8.0f);
    EXPECT_LE(idle.switchDuration, 12.0f);

    // Half a second short of the interval nothing changes. One second later the interval is over
    // by half a second, and the next entry picks a variant from 1 to 5.
    Seconds(idle.switchDuration - 0.5);
    enter();
    EXPECT_EQ(variant(), 0);
    Seconds(1.0);
    enter();
    EXPECT_GE(variant(), 1);
    EXPECT_LT(variant(), 6);
    enter();
    EXPECT_EQ(variant(), 0) << "back to the plain idle";
    // The id is set by hand to show that the reset is used up: this entry leaves the 3 alone, as
    // the new interval has not passed either.
    animator.SetInteger("AnimationId", 3);
    enter();
    EXPECT_EQ(variant(), 3) << "only once after a switch";
}

} // namespace
