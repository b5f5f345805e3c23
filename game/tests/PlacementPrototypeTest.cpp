// The placement prototype (the pointer's point on the placement layer, the cursor and the cell marker)
// and the per-frame tween count.
#include "game/scripts/prototypes/InputManager.h"
#include "game/scripts/prototypes/PlacementSystem.h"
#include "game/scripts/prototypes/TweenDebugger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/InputDriver.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"
#include "engine/world/GridLayout.h"

#include <string>

using Engine::Testing::InputDriver;
using glm::vec3;

namespace {

// Drives the placement prototype with a simulated pointer and reads back where the cursor and the
// cell marker end up. The fixture wires an input manager to a camera and a layer mask, and a
// placement system to that input manager, the grid and the two objects it moves. PointAt moves the
// pointer and runs a frame, after which both positions can be checked. Two further tests count the
// input manager's announcements and the lines the tween debugger logs.
constexpr int kPlacementLayer = 10;
constexpr int kOtherLayer = 11;

class PlacementPrototypeTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Straight down over the floor.
        Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
        eye->SetTag(std::string(Engine::Camera::kMainCameraTag));
        auto* camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(8.0f);
        // Looking straight down without perspective, a pointer over a floor point hits that same x
        // and z, so the tests can use one vector as both the pointer's place and the expected
        // cursor.
        eye->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        eye->GetTransform().SetPosition({0.0f, 20.0f, 0.0f});

        // The floor covers x and z in [-4, 4]; its top is at y = 0.
        Floor("Floor", {0.0f, -0.05f, 0.0f}, {8.0f, 0.1f, 8.0f}, kPlacementLayer);

        Engine::GameObject* board = Engine::GameObject::Create("Grid");
        auto* layout = board->AddComponent<Engine::GridLayout>();
        cursor = Engine::GameObject::Create("Cursor");
        marker = Engine::GameObject::Create("CellIndicator");

        auto* input = Engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
        input->sceneCamera = camera;
        // Only the placement layer is in the mask, so a collider on another layer neither stops
        // the ray nor counts as a hit.
        input->placementLayermask = Engine::LayerMask::Bit(kPlacementLayer);
        inputManager = input;
        auto* placement = Engine::GameObject::Create("PlacementSystem")->AddComponent<PlacementSystem>();
        placement->mouseCursor = cursor;
        placement->cellIndicator = marker;
        placement->inputManager = input;
        placement->grid = layout;
    }

    // The layer decides whether the box can be hit as a placement surface, so the same helper
    // builds the floor and the shelf that must be ignored.
    static void Floor(const std::string& name, vec3 centre, vec3 size, int layer) {
        Engine::GameObject* floor = Engine::GameObject::Create(name);
        floor->SetLayer(layer);
        floor->GetTransform().SetPosition(centre);
        floor->AddComponent<Engine::BoxCollider>()->SetSize(size);
    }

    void PointAt(vec3 world) {
        InputDriver::MoveToWorld(world);
        // The components react to the pointer when a frame runs, so a check made without this one
        // would see the previous positions.
        Frames(1);
    }

    [[nodiscard]] vec3 CursorAt() const { return cursor->GetTransform().Position(); }
    [[nodiscard]] vec3 MarkerAt() const { return marker->GetTransform().Position(); }

    Engine::GameObject* cursor = nullptr;
    Engine::GameObject* marker = nullptr;
    InputManager* inputManager = nullptr;
};

void ExpectNear(vec3 actual, vec3 expected, const char* what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Cells are found by rounding down, not towards zero: x = -0.5 lies in the cell that starts at -1,
// and z = -2.25 in the one that starts at -3. Rounding towards zero would give 0 and -2, which is
// why two cases sit on the negative side.
TEST_F(PlacementPrototypeTest, CursorAndMarkerFollowThePointerOnThePlacementLayer) {
    struct Case {
        const char* name;
        vec3 pointer;
        vec3 cell; // the corner of the cell holding the point
    };
    const Case cases[] = {
        {"inside a cell", {2.3f, 0.0f, 1.6f}, {2.0f, 0.0f, 1.0f}},
        {"left of the origin", {-0.5f, 0.0f, 3.2f}, {-1.0f, 0.0f, 3.0f}},
        {"behind the origin", {1.5f, 0.0f, -2.25f}, {1.0f, 0.0f, -3.0f}},
    };
    for (const Case& c : cases) {
        PointAt(c.pointer);
        ExpectNear(CursorAt(), c.pointer, c.name);
        ExpectNear(MarkerAt(), c.cell, c.name);
    }
}

TEST_F(PlacementPrototypeTest, WithNothingUnderThePointerBothStayAtTheLastHit) {
    // Before any hit the answer is the origin.
    PointAt({6.0f, 0.0f, 6.0f});
    ExpectNear(CursorAt(), vec3(0.0f), "before any hit");
    ExpectNear(MarkerAt(), vec3(0.0f), "before any hit");

    // Gives the input manager a hit to remember, so it must come after the checks made before any
    // hit. From here on the kept answer is this point and its cell corner (2, 0, 1).
    PointAt({2.3f, 0.0f, 1.6f});
    struct Case {
        const char* name;
        vec3 pointer;
    };
    // A box beside the floor on another layer, which the ray must pass through.
    Floor("Shelf", {6.0f, 0.5f, 6.0f}, {2.0f, 1.0f, 2.0f}, kOtherLayer);
    // The floor ends at 4 on both axes, so neither point has any of it below. The shelf spans 5 to
    // 7 in x and z with its top at y = 1, and the second case points at the middle of that top.
    const Case cases[] = {
        {"off the floor", {6.0f, 0.0f, -7.0f}},
        {"over another layer", {6.0f, 1.0f, 6.0f}},
    };
    for (const Case& c : cases) {
        // If the shelf were hit, the cursor would jump to (6, 1, 6) instead of keeping the earlier
        // point.
        PointAt(c.pointer);
        ExpectNear(CursorAt(), {2.3f, 0.0f, 1.6f}, c.name);
        ExpectNear(MarkerAt(), {2.0f, 0.0f, 1.0f}, c.name);
    }
}

TEST_F(PlacementPrototypeTest, AnnouncesPressesAndEscape) {
    int clicks = 0;
    int exits = 0;
    inputManager->OnClicked.Add([&] { ++clicks; });
    inputManager->OnExit.Add([&] { ++exits; });
    InputDriver::TapAtWorld({1.0f, 0.0f, 1.0f});
    Frames(1);
    InputDriver::TapKey(Engine::Key::Escape);
    // The second frame gives a repeated announcement the chance to show: one press must count
    // once, however many frames follow it.
    Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(PlacementPrototypeTest, TweenDebuggerWritesThePlayingCountEveryFrame) {
    Engine::GameObject::Create("TweenDebugger")->AddComponent<TweenDebugger>();
    Engine::GameObject* a = Engine::GameObject::Create("A");
    Engine::GameObject* b = Engine::GameObject::Create("B");
    // One frame with nothing playing shows that a count of zero is written too.
    Frames(1);
    EXPECT_EQ(Engine::Log::Count("Number of active tweens: 0"), 1);

    Engine::Tweens::Move(a->GetTransform(), {5.0f, 0.0f, 0.0f}, 2.0f);
    Engine::Tweens::Move(b->GetTransform(), {0.0f, 5.0f, 0.0f}, 2.0f);
    // The tweens last 2 s, far longer than three frames, so both are still playing each time the
    // count is written.
    Frames(3);
    EXPECT_EQ(Engine::Log::Count("Number of active tweens: 2"), 3);
    // The text without a number matches every count line: one with 0 and three with 2 make 4, so
    // no frame wrote a second line or another count.
    EXPECT_EQ(Engine::Log::Count("Number of active tweens: "), 4);
}

} // namespace
