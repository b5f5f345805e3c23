// The placement cursor: which shape a pick-up shows and a release hides, where it goes at once or by
// its short glide, what the blocked state paints, and how it follows a real drag over occupied cells.
#include "game/tests/SeatBlockTestObjects.h"

#include "game/scripts/dressing/CursorIndicator.h"
#include "game/scripts/dressing/CursorIndicatorEvent.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using glm::ivec3;
using glm::vec3;

namespace {

// Each test starts from a new runtime, a 6 by 3 cabin and one cursor object whose two shapes are
// inactive children. The tests raise the static CursorIndicatorEvent calls, or drag a real block
// that leads to them, and then read the active flags, position and materials straight from the
// cursor's objects. The cabin and cursor are made after the runtime is replaced, so they belong to
// the one the test steps.
class CursorIndicatorTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // 0.04 s frames: a dragged block reaches its target in one update, the cursor's glide in two.
        Engine::Runtime::Options options;
        options.frameTime = 0.04;
        // Destroys the fixture's runtime first. Assigning the new one directly would construct it
        // while the old one was still alive.
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>(options);
        cabin = CabinTest::MakeCabin(6, 3);
        Engine::GameObject* object = Engine::GameObject::Create("Cursor");
        cursor = object->AddComponent<CursorIndicator>();
        // The materials come before the shapes because Shape hands noBlockerMaterial to the
        // renderer it creates.
        cursor->blockerMaterial = Engine::Material::Create("Blocked", Engine::Color{1, 0, 0});
        cursor->noBlockerMaterial = Engine::Material::Create("Free", Engine::Color{0, 1, 0});
        cursor->singleSeatCursor = Shape(*object, "Single");
        cursor->doubleSeatCursor = Shape(*object, "Double");
        Frames(1);
    }

    // Parents the shape to the cursor, so moving the cursor carries it along, and adds its
    // renderer to the list the material events work through. It is left inactive, so a test begins
    // with nothing shown.
    Engine::GameObject* Shape(Engine::GameObject& parent, const char* name) {
        Engine::GameObject* shape = Engine::GameObject::Create(name, true, &parent.GetTransform());
        cursor->renders.emplace_back(shape->AddComponent<Engine::MeshRenderer>(
            Engine::Mesh::Primitive(Engine::PrimitiveType::Cube), cursor->noBlockerMaterial));
        shape->SetActive(false);
        return shape;
    }

    [[nodiscard]] bool SingleShown() const { return cursor->singleSeatCursor->ActiveSelf(); }
    [[nodiscard]] bool DoubleShown() const { return cursor->doubleSeatCursor->ActiveSelf(); }
    [[nodiscard]] vec3 At() const { return cursor->GetTransform().Position(); }
    // Takes a game cell, while UpdatePosition takes a layout cell. That is why the tests pass
    // cells through ToLayoutCell for the event and unchanged here.
    static vec3 Corner(ivec3 gameCell) { return GridManager::CellToWorldPosition(gameCell); }

    CabinTest::Cabin cabin;
    CursorIndicator* cursor = nullptr;
};

// The raise member is a plain function pointer, so the lambdas in the table can't capture
// anything.
struct ShapeCase {
    const char* name;
    bool singleBefore;
    bool doubleBefore;
    void (*raise)();
    bool singleAfter;
    bool doubleAfter;
};

TEST_F(CursorIndicatorTest, APickUpShowsOneShapeAndAReleaseHidesBoth) {
    const ShapeCase cases[] = {
        {"single block", false, false, [] { CursorIndicatorEvent::EnableCursor(SeatTypes::SingleSeat); },
         true, false},
        {"double block replaces the single shape", true, false,
         [] { CursorIndicatorEvent::EnableCursor(SeatTypes::DoubleSeat); }, false, true},
        {"release hides both whatever the type", true, true,
         [] { CursorIndicatorEvent::DisableCursor(SeatTypes::SingleSeat); }, false, false},
        {"a seat type with no shape changes nothing", true, false,
         [] { CursorIndicatorEvent::EnableCursor(static_cast<SeatTypes>(7)); }, true, false},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight to the shapes, so a row doesn't depend on what the row before it left
        // shown.
        cursor->singleSeatCursor->SetActive(c.singleBefore);
        cursor->doubleSeatCursor->SetActive(c.doubleBefore);
        c.raise();
        EXPECT_EQ(SingleShown(), c.singleAfter);
        EXPECT_EQ(DoubleShown(), c.doubleAfter);
    }
}

TEST_F(CursorIndicatorTest, MovesToTheLayoutCellAtOnceOrByAShortGlide) {
    const ivec3 first{2, 0, 3};
    CursorIndicatorEvent::UpdatePosition(GridManager::ToLayoutCell(first), false);
    EXPECT_EQ(At(), Corner(first)) << "no tween: there at once";

    const ivec3 next{1, 0, 3};
    CursorIndicatorEvent::UpdatePosition(GridManager::ToLayoutCell(next), true);
    EXPECT_EQ(At(), Corner(first)) << "the glide starts on the next tween pass";
    // Two frames make 0.08 s, past the 0.05 s glide. One frame would stop at 0.04 s, short of the
    // cell.
    Frames(2);
    EXPECT_EQ(At(), Corner(next)) << "0.05 s later";

    // A pick-up right after a release: the jump wins over the glide still on its way.
    CursorIndicatorEvent::UpdatePosition(GridManager::ToLayoutCell(first), true);
    CursorIndicatorEvent::UpdatePosition(GridManager::ToLayoutCell({0, 0, 5}), false);
    // Three frames are 0.12 s, long enough for the earlier glide to finish. If the jump had not
    // cancelled it, the cursor would end on the first cell instead.
    Frames(3);
    EXPECT_EQ(At(), Corner({0, 0, 5}));
}

// Both shapes are inactive here, so this also shows that the materials reach hidden renderers. A
// shape shown later already has the right colour.
TEST_F(CursorIndicatorTest, TheBlockedStatePaintsEveryShape) {
    CursorIndicatorEvent::SetBlockerMaterial();
    for (const auto& renderer : cursor->renders)
        EXPECT_EQ(renderer->SharedMaterial(), cursor->blockerMaterial);
    CursorIndicatorEvent::SetUnblockMaterial();
    for (const auto& renderer : cursor->renders)
        EXPECT_EQ(renderer->SharedMaterial(), cursor->noBlockerMaterial);
}

TEST_F(CursorIndicatorTest, ADragOverOccupiedCellsLeavesTheCursorOnTheLastFreeCell) {
    GridObject* block = CabinTest::PlaceBlock({0, 0, 2}, {1, 1});
    // An obstacle only in the cell map: nothing physical stops the block passing over it.
    cabin.manager->ObstacleCells().AddObjectAt({1, 0, 2}, {1, 1}, 99, nullptr);
    Engine::GameObject& root = block->GetGameObject();
    const vec3 start = block->GetTransform().Position();

    block->OnSelection(&root, start);
    EXPECT_TRUE(SingleShown());
    EXPECT_EQ(At(), Corner({0, 0, 2})) << "moved at once to the picked block";

    // 0.6 takes the block more than halfway towards the obstacle's cell at x = 1, and 2.0 below
    // puts it on the free cell at x = 2.
    block->OnUpdate(&root, start + vec3(0.6f, 0, 0));
    Frames(2);
    EXPECT_EQ(At(), Corner({0, 0, 2})) << "over the obstacle";

    block->OnUpdate(&root, start + vec3(2.0f, 0, 0));
    Frames(2);
    EXPECT_EQ(At(), Corner({2, 0, 2})) << "over the free cell beyond";

    // The cursor must hold the last free cell reached during the drag, x = 2, and not fall back to
    // the cell where the drag began.
    block->OnUpdate(&root, start + vec3(0.6f, 0, 0));
    Frames(2);
    EXPECT_EQ(At(), Corner({2, 0, 2})) << "back over the obstacle";

    // The block is over the obstacle and the release point is the start, yet it must settle on (2,
    // 0, 2). The last free cell decides the landing, so cursor and block agree.
    block->OnRelease(&root, start);
    EXPECT_FALSE(SingleShown());
    EXPECT_FALSE(DoubleShown());
    EXPECT_EQ(block->GridPosition(), ivec3(2, 0, 2));
    EXPECT_EQ(At(), Corner({2, 0, 2})) << "the cursor stays where it was";
}

} // namespace
