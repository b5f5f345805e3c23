// The prototypes' demo scenes, loaded by name as `cabinora --scene NAME` loads them and driven as a
// viewer drives them: time passing, the space bar and the pointer.
#include "demos/DemoScenes.h"
#include "demos/PassengerQueueDemo.h"
#include "demos/PathFindingDemo.h"
#include "demos/PlacementDemo.h"
#include "game/modules/path_finding/scripts/KvPathFindingManager.h"
#include "game/modules/path_finding/scripts/PathTester.h"
#include "game/passenger_components/scripts/PassengerMove.h"
#include "game/passenger_components/scripts/PassengerQueue.h"
#include "game/passenger_components/scripts/SpawnPassenger.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/prototypes/PlacementSystem.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/InputDriver.h"
#include "engine/world/Screen.h"

#include <string>
#include <vector>

using Engine::Testing::InputDriver;
using glm::vec3;
using PassengerComponents::PassengerMove;
using PassengerComponents::PassengerQueue;

namespace {

// Loads three demo scenes by name and plays each one headless, checking positions, materials and
// states as time and input go by. SetUp registers the scenes, so it has to come before Open, which
// loads one and steps it until its objects have started. A test then looks up the scene's main
// component, feeds keys or pointer positions through InputDriver and steps frames so that the
// scene can react. The queue tests lean on static state, the moving flag, the queue instance and
// the first passenger, and so they read it only after Open.
class PrototypeDemoScenesTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DemoScenes::RegisterAll();
        // The flag is static and outlives a single test. A test that ended in mid-move would leave
        // it set, and the next one's first press of the space bar would be ignored.
        PassengerMove::isMoving = false;
    }

    // Loads the scene and runs the frame in which its objects start.
    void Open(std::string_view name) {
        Engine::SceneManager::LoadScene(name);
        Frames(2);
        ASSERT_EQ(ErrorLines(), "") << name;
    }
};

// One distance covers all three axes, so the tolerance of 0.001 units holds for the offset as a
// whole. The actual position is printed because the distance alone would not show which way it is
// off.
void ExpectNear(vec3 actual, vec3 expected, const std::string& what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-3f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// A scene has to be known in two places: the list of names and the scene manager that loads by
// name. Each is checked separately, so a failure shows which one lacks the scene.
TEST_F(PrototypeDemoScenesTest, DemoScenesAreRegisteredByName) {
    const std::vector<std::string_view>& names = DemoScenes::Names();
    for (std::string_view name : {PathFindingDemo::Name, PassengerQueueDemo::Name, PlacementDemo::Name}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        EXPECT_TRUE(Engine::SceneManager::IsRegistered(name)) << name;
    }
}

TEST_F(PrototypeDemoScenesTest, PathFindingDemoPaintsItsPathAfterOneSecond) {
    Open(PathFindingDemo::Name);
    auto* manager = Engine::FindObjectOfType<Korvane::Pathfinding::KvPathFindingManager>();
    ASSERT_NE(manager, nullptr);
    // The corner (4, 4) used as the target below rests on this size.
    ASSERT_EQ(manager->grid.size(), 5u);
    ASSERT_NE(Engine::FindObjectOfType<PathTester>(), nullptr);
    // The random grid decides whether a path exists; open it up so that one does.
    for (auto& row : manager->grid)
        for (auto& node : row)
            node->isWalkable = true;

    // Collects the row and column of each node that currently wears its own path material. It
    // reads the grid afresh on each call, so the same lambda serves before, during and after the
    // painting.
    const auto painted = [&] {
        std::vector<std::pair<int, int>> cells;
        for (const auto& row : manager->grid3d)
            for (const auto& node : row)
                if (node->meshRenderer->SharedMaterial() == node->pathMaterial)
                    cells.emplace_back(node->Row(), node->Column());
        return cells;
    };
    // The two waits straddle the start delay. The first ends 0.1 s before it, when nothing may be
    // painted, and the second 0.05 s after it, when just the first cell is. One more second is
    // enough for the other seven.
    Seconds(PathTester::StartDelay - 0.1);
    EXPECT_TRUE(painted().empty());
    Seconds(0.15);
    EXPECT_EQ(painted().size(), 1u);
    Seconds(1.0);
    // Eight steps to the far corner, the start left out; the target is among them.
    const auto cells = painted();
    // From (0, 0) to (4, 4) is four rows plus four columns, so eight cells match a shortest path
    // without diagonal steps.
    EXPECT_EQ(cells.size(), 8u);
    EXPECT_NE(std::find(cells.begin(), cells.end(), std::pair(4, 4)), cells.end());
    EXPECT_EQ(std::find(cells.begin(), cells.end(), std::pair(0, 0)), cells.end());
}

TEST_F(PrototypeDemoScenesTest, PassengerQueueDemoMovesTheLineOnSpace) {
    Open(PassengerQueueDemo::Name);
    PassengerQueue* queue = PassengerQueue::instance.Get();
    ASSERT_NE(queue, nullptr);
    ASSERT_EQ(queue->passenger.size(), 5u);
    // Keeps the tiles' positions by place in line, front first. The later checks compare against
    // these and not against where the passengers happen to stand.
    std::vector<vec3> spots;
    for (int k = 0; k < 5; ++k) {
        const PassengerMove& mover = *queue->passenger[k].Get();
        EXPECT_TRUE(mover.GetGameObject().ActiveInHierarchy()) << k;
        EXPECT_EQ(mover.passengerIndex, k);
        spots.push_back(queue->passengerTile[k]->GetTransform().Position());
        ExpectNear(mover.GetTransform().Position(), spots[k], "before the first move");
    }
    // The hidden last passenger wears the material of no colour, the others their colour's.
    const auto worn = [&](int k) {
        // Goes from the mover to the GridPassenger on the same object and reads the material on
        // its first renderer. The checks below compare materials by identity, not by colour value.
        return queue->passenger[k]
            ->GetGameObject()
            .GetComponent<GridPassenger>()
            ->MaterialAssigner()
            ->renders.front()
            ->SharedMaterial();
    };
    EXPECT_EQ(worn(0), queue->passengerMaterial[1]);
    EXPECT_EQ(worn(4), queue->passengerMaterial[0]);

    InputDriver::TapKey(Engine::Key::Space);
    // Two frames are enough for the press to be taken up and far too few for the move to end, so
    // the flag must still be set.
    Frames(2);
    EXPECT_TRUE(PassengerMove::isMoving);
    // Pressed again while the line moves: nothing more happens.
    InputDriver::TapKey(Engine::Key::Space);
    Seconds(queue->moveDuration);
    EXPECT_FALSE(PassengerMove::isMoving);

    const PassengerMove& front = *queue->passenger[0].Get();
    // The front passenger leaves the line for the default tile, and each one behind takes the
    // place ahead: passenger 1 goes to spots[0] and its index drops from 1 to 0. The order of the
    // passenger list itself does not change.
    ExpectNear(front.GetTransform().Position(), queue->defaultTile->GetTransform().Position(),
               "front passenger");
    EXPECT_EQ(PassengerQueue::firstPassenger.Get(), &front);
    EXPECT_EQ(front.GetGameObject().GetComponent<GridPassenger>()->State(),
              GridPassengerState::SearchingPath);
    for (int k = 1; k < 5; ++k) {
        ExpectNear(queue->passenger[k]->GetTransform().Position(), spots[k - 1],
                   "passenger " + std::to_string(k));
        EXPECT_EQ(queue->passenger[k]->passengerIndex, k - 1);
    }

    InputDriver::TapKey(Engine::Key::Space);
    Seconds(queue->moveDuration + 0.1);
    // Passenger 4 has gone from spots[4] by way of spots[3] to spots[2]. Passenger 0 left the line
    // in the first move, so the second one sends off passenger 1.
    ExpectNear(queue->passenger[4]->GetTransform().Position(), spots[2], "last passenger after two moves");
    EXPECT_EQ(PassengerQueue::firstPassenger.Get(), queue->passenger[1].Get());
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(PrototypeDemoScenesTest, PassengerQueueDemoPutsTheLineBackOnItsSpawnTilesOnR) {
    Open(PassengerQueueDemo::Name);
    PassengerQueue* queue = PassengerQueue::instance.Get();
    ASSERT_NE(queue, nullptr);
    // Every tile holds the passenger spawned on it, front first.
    for (int k = 0; k < 5; ++k) {
        const auto* spawn = queue->passengerTile[k]->GetComponent<PassengerComponents::SpawnPassenger>();
        ASSERT_NE(spawn, nullptr) << k;
        EXPECT_EQ(spawn->passenger.Get(), &queue->passenger[k]->GetGameObject()) << k;
    }
    const auto state = [&](int k) {
        return queue->passenger[k]->GetGameObject().GetComponent<GridPassenger>()->State();
    };

    // Two moves up: the second passenger is now the one sent off searching. R in the middle of the
    // second move is ignored, since the move would carry on from wherever it was put.
    InputDriver::TapKey(Engine::Key::Space);
    // The extra 0.1 s makes sure that the first move is over, as a press during a move is dropped.
    Seconds(queue->moveDuration + 0.1);
    InputDriver::TapKey(Engine::Key::Space);
    Frames(2);
    InputDriver::TapKey(Engine::Key::R);
    Seconds(queue->moveDuration + 0.1);
    // Two finished moves take the last index from 4 to 2. Had R been obeyed in mid-move, it would
    // be back at 4.
    EXPECT_EQ(queue->passenger[4]->passengerIndex, 2);
    ASSERT_EQ(state(1), GridPassengerState::SearchingPath);

    // The line stands still now, so the same key works, and the passengers are back within a
    // single frame with no move to wait for.
    InputDriver::TapKey(Engine::Key::R);
    Frames(1);
    for (int k = 0; k < 5; ++k) {
        const PassengerMove& mover = *queue->passenger[k].Get();
        ExpectNear(mover.GetTransform().Position(), queue->passengerTile[k]->GetTransform().Position(),
                   "passenger " + std::to_string(k) + " back on its tile");
        EXPECT_EQ(mover.passengerIndex, k);
        // The passenger sent off searching must hang under the queue again like the rest.
        EXPECT_EQ(mover.GetTransform().Parent(), &queue->GetTransform()) << k;
        EXPECT_EQ(state(k), GridPassengerState::StandingIdle) << k;
    }
    EXPECT_EQ(PassengerQueue::firstPassenger.Get(), queue->passenger[0].Get());

    // The line moves up again from the start.
    InputDriver::TapKey(Engine::Key::Space);
    Seconds(queue->moveDuration + 0.1);
    // Passenger 0 leads again, although passenger 1 was the last one sent off before the respawn.
    // This shows that the order of the line was reset along with the positions.
    ExpectNear(queue->passenger[0]->GetTransform().Position(), queue->defaultTile->GetTransform().Position(),
               "front passenger after the respawn");
    ExpectNear(queue->passenger[1]->GetTransform().Position(),
               queue->passengerTile[0]->GetTransform().Position(), "second passenger after the respawn");
    EXPECT_EQ(state(0), GridPassengerState::SearchingPath);
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(PrototypeDemoScenesTest, PlacementDemoFollowsThePointerAndCountsTweens) {
    Open(PlacementDemo::Name);
    const PlacementSystem* placement = Engine::FindObjectOfType<PlacementSystem>();
    ASSERT_NE(placement, nullptr);
    const auto cursorAt = [&] { return placement->mouseCursor->GetTransform().Position(); };
    const auto markerAt = [&] { return placement->cellIndicator->GetTransform().Position(); };

    struct Case {
        const char* name;
        vec3 pointer;
        vec3 cell;
    };
    // The marker sits on the cell's lower corner, each coordinate rounded down: 1.4 gives 1 and
    // 2.6 gives 2. The negative case tells rounding down from cutting off the fraction, as -4.3
    // must give -5 and not -4.
    const Case cases[] = {
        {"right of the origin", {1.4f, 0.0f, 2.6f}, {1.0f, 0.0f, 2.0f}},
        {"near corner", {-4.3f, 0.0f, -3.7f}, {-5.0f, 0.0f, -4.0f}},
    };
    for (const Case& c : cases) {
        InputDriver::MoveToWorld(c.pointer);
        // The new pointer position takes effect only when a frame runs.
        Frames(1);
        ExpectNear(cursorAt(), c.pointer, c.name);
        ExpectNear(markerAt(), c.cell, c.name);
    }

    // The top of the screen shows sky: both stay at the last point on the floor.
    InputDriver::MoveTo({10.0f, static_cast<float>(Engine::Screen::Height()) - 10.0f});
    Frames(1);
    ExpectNear(cursorAt(), cases[1].pointer, "over the sky");
    ExpectNear(markerAt(), cases[1].cell, "over the sky");

    // Messages from the frames already run would spoil the count. After clearing, five frames must
    // log exactly five lines, one for each.
    Engine::Log::ClearCaptured();
    Frames(5);
    EXPECT_EQ(Engine::Log::Count("Number of active tweens: 0"), 5);
}

} // namespace
