// The floor plane follows the grid size: an immediate fit at level set-up, tweened steps afterwards
// that always end on the fit for the final size, however quickly the steps come.
#include "game/tests/CabinTestObjects.h"

#include "game/scripts/grid/GridSizeHandler.h"
#include "game/scripts/grid/GridSizeHandlerEvent.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/testing/EngineFixture.h"

#include <functional>
#include <vector>

using Korvane::Tools::Events::IKvEventListener;
using Korvane::Tools::Events::RegisterEvent;

namespace {

// Keeps a copy of each event in arrival order, so a test can look at the nth announcement by
// index.
struct SizeRecorder : IKvEventListener<GridSizeHandlerEvent> {
    std::vector<GridSizeHandlerEvent> heard;
    void OnKvEvent(GridSizeHandlerEvent e) override { heard.push_back(e); }
};

// Wires a 6-row, 3-column cabin, a floor plane and the size handler together by hand. The expected
// numbers follow one pattern: x = -5 + columns / 2, z = 5 - rows / 2, scale x = -columns / 10 and
// scale z = rows / 10. For 6 by 3 that gives x -3.5, z 2.0 and scale (-0.3, 1, 0.6).
class GridSizeHandlerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        cabin = CabinTest::MakeCabin(6, 3);
        plane = Engine::GameObject::Create("Floor");
        // The height is deliberately not zero: the tests expect y to stay 0.25, which shows that a
        // fit moves the plane in x and z only.
        plane->GetTransform().SetPosition({0.0f, 0.25f, 0.0f});
        handler = Engine::GameObject::Create("Sizer")->AddComponent<GridSizeHandler>();
        handler->gridManager = cabin.manager;
        handler->planeTransform = plane;
        cabin.manager->gridSizeHandler = handler;
        // Registered after the cabin is built, so the recorder's counts start with what the test
        // itself does.
        RegisterEvent::KvEventStartListening<GridSizeHandlerEvent>(&recorder);
    }
    void TearDown() override {
        // The recorder is a member of this fixture and dies with it, so it has to leave the bus
        // first.
        RegisterEvent::KvEventStopListening<GridSizeHandlerEvent>(&recorder);
        EngineFixture::TearDown();
    }

    [[nodiscard]] glm::vec3 Position() const { return plane->GetTransform().Position(); }
    [[nodiscard]] glm::vec3 Scale() const { return plane->GetTransform().LocalScale(); }

    CabinTest::Cabin cabin;
    Engine::GameObject* plane = nullptr;
    GridSizeHandler* handler = nullptr;
    SizeRecorder recorder;
};

TEST_F(GridSizeHandlerTest, SetupGridFitsTheFloorAtOnce) {
    cabin.manager->SetupGrid(6, 3);
    EXPECT_FLOAT_EQ(Position().x, -3.5f);
    EXPECT_FLOAT_EQ(Position().y, 0.25f);
    EXPECT_FLOAT_EQ(Position().z, 2.0f);
    EXPECT_FLOAT_EQ(Scale().x, -0.3f);
    EXPECT_FLOAT_EQ(Scale().y, 1.0f);
    EXPECT_FLOAT_EQ(Scale().z, 0.6f);
    ASSERT_EQ(recorder.heard.size(), 1u);
    EXPECT_EQ(recorder.heard[0].Event, GridSizeHandlerEvents::OnGridSizeChange);
    EXPECT_EQ(recorder.heard[0].Rows, 6);
    EXPECT_EQ(recorder.heard[0].Columns, 3);
    EXPECT_FALSE(recorder.heard[0].UseTween);
}

TEST_F(GridSizeHandlerTest, AddColumnAnnouncesAtOnceAndTweensTheFloor) {
    cabin.manager->SetupGrid(6, 3);
    cabin.manager->AddColumn();
    ASSERT_EQ(recorder.heard.size(), 2u);
    EXPECT_EQ(recorder.heard[1].Columns, 4);
    EXPECT_TRUE(recorder.heard[1].UseTween);
    // Column index 3 exists only once there are four columns, so this proves the grid data grew
    // before the floor finished moving.
    EXPECT_TRUE(cabin.manager->GridData().CanPlaceObjectsAt({3, 0, 0}, {1, 1}))
        << "usable while the floor moves";

    // Four frames land in the middle of the tween: the scale has left -0.3 but not yet reached
    // -0.4.
    Frames(4);
    EXPECT_GT(Scale().x, -0.4f);
    EXPECT_LT(Scale().x, -0.3f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Scale().x, -0.4f);
    EXPECT_FLOAT_EQ(Position().x, -3.0f);
    EXPECT_FLOAT_EQ(Position().z, 2.0f);
}

struct StepCase {
    const char* name;
    std::vector<std::function<void(GridManager&)>> steps; // three frames apart
    glm::vec3 scale;
    glm::vec3 position;
};

// Each step starts from wherever the previous tween left the floor, so a target worked out from
// the current transform would drift. Rows up, up and down go 6, 7, 8, 7 and must end on scale z
// 0.7 and z 1.5.
TEST_F(GridSizeHandlerTest, InterruptedStepsEndOnTheFitForTheFinalSize) {
    const auto addColumn = [](GridManager& m) { m.AddColumn(); };
    const auto removeColumn = [](GridManager& m) { m.RemoveColumn(); };
    const auto addRow = [](GridManager& m) { m.AddRow(); };
    const auto removeRow = [](GridManager& m) { m.RemoveRow(); };
    const StepCase cases[] = {
        {"two columns in quick succession",
         {addColumn, addColumn},
         {-0.5f, 1.0f, 0.6f},
         {-2.5f, 0.25f, 2.0f}},
        {"a column added and taken back",
         {addColumn, removeColumn},
         {-0.3f, 1.0f, 0.6f},
         {-3.5f, 0.25f, 2.0f}},
        {"rows up, up and down", {addRow, addRow, removeRow}, {-0.3f, 1.0f, 0.7f}, {-3.5f, 0.25f, 1.5f}},
        {"a row and a column together",
         {addRow, addColumn, addColumn},
         {-0.5f, 1.0f, 0.7f},
         {-2.5f, 0.25f, 1.5f}},
    };
    for (const StepCase& c : cases) {
        // Puts the floor back on the 6 by 3 fit, so no case inherits the size of the one before.
        cabin.manager->SetupGrid(6, 3);
        for (const auto& step : c.steps) {
            step(*cabin.manager);
            // Three frames are fewer than a tween needs, so the next step interrupts a running
            // one.
            Frames(3);
        }
        Seconds(0.3);
        EXPECT_NEAR(Scale().x, c.scale.x, 1e-6f) << c.name;
        EXPECT_NEAR(Scale().z, c.scale.z, 1e-6f) << c.name;
        EXPECT_NEAR(Position().x, c.position.x, 1e-6f) << c.name;
        EXPECT_NEAR(Position().z, c.position.z, 1e-6f) << c.name;
        EXPECT_FLOAT_EQ(Position().y, 0.25f) << c.name;
    }
}

// A tween left running would carry on towards the four-column fit, scale x -0.4. The wait after
// the second SetupGrid gives it time to show; the result must stay at three columns and five rows.
TEST_F(GridSizeHandlerTest, SetupGridStopsARunningStep) {
    cabin.manager->SetupGrid(6, 3);
    cabin.manager->AddColumn();
    Frames(2);
    cabin.manager->SetupGrid(5, 3);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Scale().x, -0.3f);
    EXPECT_FLOAT_EQ(Scale().z, 0.5f);
    EXPECT_FLOAT_EQ(Position().x, -3.5f);
    EXPECT_FLOAT_EQ(Position().z, 2.5f);
}

} // namespace
