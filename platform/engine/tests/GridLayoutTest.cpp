// Grid layout: cell corners in world space, and the containing cell of a world point.
#include "engine/world/GridLayout.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <vector>

using namespace Engine;

namespace {

class GridLayoutTest : public Testing::EngineFixture {
protected:
    // Makes a new object at the origin and puts a grid on it, so the origin is the object's
    // position and not a setting of the grid. The returned pointer is valid only as long as that
    // object lives.
    GridLayout* MakeGrid(glm::vec3 origin, glm::vec3 size = glm::vec3(1), glm::vec3 gap = glm::vec3(0)) {
        GameObject* g = GameObject::Create("grid");
        g->GetTransform().SetPosition(origin);
        GridLayout* grid = g->AddComponent<GridLayout>();
        grid->SetCellSize(size);
        grid->SetCellGap(gap);
        return grid;
    }
};

TEST_F(GridLayoutTest, CellToWorldIsTheCellCorner) {
    struct Case {
        const char* name;
        glm::vec3 origin, size, gap;
        glm::ivec3 cell;
        glm::vec3 expected;
    };
    // A cell's step is its size plus the gap. In SizeAndGap, x is 3 * (2 + 0.5) = 7.5 and z is -2
    // * (1.5 + 0.5) = -4. The inputs are exact in binary, which is why the corners can be compared
    // with EXPECT_EQ.
    const std::vector<Case> cases = {
        {"Origin", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {"OffsetFloorCell", {0.5f, 0, -2}, {1, 1, 1}, {0, 0, 0}, {-5, 0, 4}, {-4.5f, 0, 2}},
        {"SizeAndGap", {0, 0, 0}, {2, 1, 1.5f}, {0.5f, 0, 0.5f}, {3, 0, -2}, {7.5f, 0, -4}},
        {"YRunsUp", {0, 1, 0}, {1, 0.5f, 1}, {0, 0, 0}, {0, 2, 0}, {0, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridLayout* grid = MakeGrid(c.origin, c.size, c.gap);
        EXPECT_EQ(grid->CellToWorld(c.cell), c.expected);
        EXPECT_EQ(grid->WorldToCell(c.expected), c.cell) << "a corner belongs to its own cell";
        // Destroys the object together with its component, so the grid pointer must not be used
        // after this.
        DestroyImmediate(&grid->GetGameObject());
    }
}

TEST_F(GridLayoutTest, WorldToCellFloorsSoNegativeCellsWork) {
    GridLayout* grid = MakeGrid({0, 0, 0});
    struct Case {
        glm::vec3 point;
        glm::ivec3 cell;
    };
    // Truncating toward zero would put -0.5 in cell 0 instead of -1. The literal 2.9999999f is
    // nearer to 3 than to the float below it, so it is exactly 3 and belongs to cell 3.
    const std::vector<Case> cases = {
        {{0.5f, 0, 0.5f}, {0, 0, 0}},     {{-0.5f, 0, 0.5f}, {-1, 0, 0}}, {{-1.0f, 0, -1.0f}, {-1, 0, -1}},
        {{-1.01f, 0, 3.99f}, {-2, 0, 3}}, {{4.2f, 0, 0.4f}, {4, 0, 0}},   {{2.9999999f, 0, 0}, {3, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid->WorldToCell(c.point), c.cell) << c.point.x << ", " << c.point.z;
}

TEST_F(GridLayoutTest, FollowsItsObjectAndRoundTripsTheBoardCells) {
    GridLayout* grid = MakeGrid({0.37f, 0, -1.63f});
    grid->GetTransform().SetEulerAngles({0, 90, 0});
    // Rotated a quarter turn about Y: local +X points along world -Z.
    const glm::vec3 p = grid->CellToWorld({1, 0, 0});
    // The turn takes the step (1, 0, 0) to (0, 0, -1), so z is -1.63 - 1 = -2.63. The tolerance
    // absorbs rounding in the rotation.
    EXPECT_NEAR(glm::distance(p, glm::vec3(0.37f, 0, -2.63f)), 0.0f, 1e-5f);
    // The board uses layout cells (column - 5, 0, 4 - row).
    for (int column = 0; column < 6; ++column)
        for (int row = 0; row < 9; ++row) {
            const glm::ivec3 cell(column - 5, 0, 4 - row);
            // A corner lies on the boundary between cells, where rounding from the rotated
            // transform may fall on either side; the round trip must still give the same cell. The
            // centre on the next line is half a cell away from that edge.
            EXPECT_EQ(grid->WorldToCell(grid->CellToWorld(cell)), cell);
            EXPECT_EQ(grid->WorldToCell(grid->GetCellCenterWorld(cell)), cell);
        }
}

} // namespace
