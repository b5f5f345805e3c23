// The demo path finder: world points to nodes (halves to even), the search with its neighbour order and
// start-node rules, refused grid sizes, and the harness that paints a found path node by node.
#include "game/modules/path_finding/scripts/KvPathFindingManager.h"
#include "game/modules/path_finding/scripts/Node3D.h"
#include "game/modules/path_finding/scripts/PathTester.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <optional>
#include <utility>
#include <vector>

using Korvane::Pathfinding::KvPathFindingManager;
using Korvane::Pathfinding::KvPathNode;
using Korvane::Pathfinding::Node3D;

namespace {

// SetUp registers the template under this name, and a manager needs it in nodePrefab before the
// frame that builds its grid.
constexpr const char* kNodeTemplate = "Test_DemoPathNode";

using Cells = std::vector<std::pair<int, int>>; // (row, column)

// A node's world point that maps back to it on the default 5 x 5 grid.
glm::vec3 PointOf(int row, int column) {
    // Columns run along x and rows along z. Five nodes over 5 world units leave four gaps of 1.25,
    // so row 2, column 3 gives (3.75, 0, 2.5), and dividing by 1.25 gives 3 and 2 back.
    return {static_cast<float>(column) * 1.25f, 0.0f, static_cast<float>(row) * 1.25f};
}

// Registers a node template, lets a real manager build its grid from it, and then replaces the
// random blocking with a fixed layout. Searches are compared as (row, column) lists. Painting is
// recognised by one material object that the template shares among its nodes, so pathMaterial must
// exist before the template is registered.
class DemoPathFinderTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pathMaterial = Engine::Material::Create("Path", Engine::Color{1.0f, 0.5f, 0.0f});
        // The lambda holds its own shared pointer to the material, so nodes built later get the
        // same object that Painted compares with.
        Engine::Templates::Register(kNodeTemplate, [material = pathMaterial](Engine::GameObject& root) {
            auto* renderer =
                root.AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(Engine::PrimitiveType::Cube));
            auto* node = root.AddComponent<Node3D>();
            // The cube is created without pathMaterial, so a node counts as unpainted until
            // something assigns it.
            node->meshRenderer = renderer;
            node->pathMaterial = material;
        });
    }

    // A manager that has built its grid, every node walkable but the given ones.
    KvPathFindingManager& Manager(const Cells& blocked = {}) {
        // A further call makes another manager and points the member at it, so Painted reads the
        // grid of the latest one.
        manager = Engine::GameObject::Create("PathFinding")->AddComponent<KvPathFindingManager>();
        manager->nodePrefab = kNodeTemplate;
        // The grid is built during this frame: the prefab name has to be set before it, and
        // walkability can be changed only after it.
        Frames(1);
        // Building blocks some nodes at random. Clearing that first makes the expected paths
        // depend on the given cells alone.
        for (auto& row : manager->grid)
            for (auto& node : row)
                node->isWalkable = true;
        for (auto [r, c] : blocked)
            manager->grid[r][c]->isWalkable = false;
        return *manager;
    }

    // Keeps the path's order, from the first step to the target, so comparing two lists checks the
    // route as well as the cells.
    static Cells CellsOf(const std::vector<KvPathNode*>& path) {
        Cells cells;
        for (const KvPathNode* node : path)
            cells.emplace_back(node->row, node->column);
        return cells;
    }

    // Compares material identity, not colour. Manager must have run first, since this follows the
    // manager pointer.
    [[nodiscard]] bool Painted(int row, int column) const {
        return manager->grid3d[row][column]->meshRenderer->SharedMaterial() == pathMaterial;
    }

    std::shared_ptr<Engine::Material> pathMaterial;
    KvPathFindingManager* manager = nullptr;
};

TEST_F(DemoPathFinderTest, WorldPointsMapToTheNearestNodeWithHalvesToEven) {
    struct Case {
        const char* name;
        glm::vec3 point;
        int row;
        int column;
    };
    // On the default grid a coordinate divided by 1.25 gives the index before rounding: 4.2 gives
    // 3.36 and so column 3, while 1.875 gives 1.5 and 3.125 gives 2.5, which both round to 2.
    // Outside the grid the index stays within 0 to 4, so z = 12, which gives 9.6, ends at row 4.
    const Case cases[] = {
        {"near the first row", {4.2f, 0.0f, 0.4f}, 0, 3},
        {"far edge", {0.0f, 0.0f, 5.0f}, 4, 0},
        {"default target", {5.0f, 0.0f, 5.0f}, 4, 4},
        {"0.5 rounds to 0", {0.625f, 0.0f, 0.0f}, 0, 0},
        {"1.5 rounds to 2", {1.875f, 0.0f, 0.0f}, 0, 2},
        {"2.5 rounds to 2", {3.125f, 0.0f, 0.0f}, 0, 2},
        {"left of the grid clamps", {-3.0f, 0.0f, 12.0f}, 4, 0},
    };
    KvPathFindingManager& finder = Manager();
    for (const Case& c : cases) {
        const KvPathNode* node = finder.NodeFromWorldPoint(c.point);
        ASSERT_NE(node, nullptr) << c.name;
        EXPECT_EQ(node->row, c.row) << c.name;
        EXPECT_EQ(node->column, c.column) << c.name;
    }
    // NaN compares false with any bound, so clamping can't be relied on to bring it into range.
    // The answer is no node instead of an arbitrary index.
    EXPECT_EQ(finder.NodeFromWorldPoint({std::nanf(""), 0.0f, 0.0f}), nullptr);
}

// Creates the manager directly because the Manager helper would overwrite the random blocking that
// is counted here.
TEST_F(DemoPathFinderTest, BuildsNodeObjectsOnTheFloorAndBlocksSomeAtRandom) {
    KvPathFindingManager* built =
        Engine::GameObject::Create("PathFinding")->AddComponent<KvPathFindingManager>();
    built->nodePrefab = kNodeTemplate;
    // A size other than 1 shows that positions are scaled: row 3, column 1 must stand at (2, 0,
    // 6).
    built->nodeSize = 2.0f;
    Frames(1);
    ASSERT_EQ(built->grid.size(), 5u);
    int blocked = 0;
    for (int r = 0; r < 5; ++r) {
        ASSERT_EQ(built->grid[r].size(), 5u);
        for (int c = 0; c < 5; ++c) {
            const KvPathNode& node = *built->grid[r][c];
            EXPECT_EQ(node.position, glm::vec3(2.0f * c, 0.0f, 2.0f * r));
            EXPECT_EQ(std::pair(node.row, node.column), std::pair(r, c));
            const Node3D* shown = built->grid3d[r][c].Get();
            ASSERT_NE(shown, nullptr);
            // The scene object and the grid share one node object, so a node returned by a search
            // leads back to the cube that shows it.
            EXPECT_EQ(shown->node.get(), &node);
            EXPECT_EQ(shown->GetTransform().Position(), node.position);
            EXPECT_EQ(built->GetNode3D(node), shown);
            blocked += node.isWalkable ? 0 : 1;
        }
    }
    // About one in five with this seed; none or all would mean the draw is not used.
    EXPECT_GT(blocked, 0);
    // One in five of 25 nodes is about 5. The bound of 12 leaves room around that figure and still
    // fails if about half the grid or more is blocked.
    EXPECT_LT(blocked, 12);
}

TEST_F(DemoPathFinderTest, SearchTable) {
    struct Case {
        const char* name;
        Cells blocked;
        std::pair<int, int> start;
        std::pair<int, int> target;
        // An empty list is a found path with no steps, as when start and target are the same node.
        // That differs from nullopt, so both the presence and the content are checked.
        std::optional<Cells> path; // none: no path
    };
    // Paths leave out the start and end with the target. In the second row the wall is open only
    // at column 3, so the route takes three steps right, two up in row number and three back,
    // eight in all. The last row blocks both straight neighbours of the corner but not (1, 1), so
    // finding no path also shows that diagonal steps are not taken.
    const Case cases[] = {
        // Two routes of four steps; up a row is offered first and the lower h wins the tie of F.
        {"around a wall", {{1, 1}}, {0, 0}, {2, 2}, Cells{{1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        {"through the only gap",
         {{1, 0}, {1, 1}, {1, 2}, {1, 4}},
         {0, 0},
         {2, 0},
         Cells{{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {2, 2}, {2, 1}, {2, 0}}},
        {"to itself", {}, {3, 3}, {3, 3}, Cells{}},
        {"blocked target", {{2, 2}}, {0, 0}, {2, 2}, std::nullopt},
        {"blocked start is searched from", {{0, 0}}, {0, 0}, {0, 2}, Cells{{0, 1}, {0, 2}}},
        {"walled off", {{0, 1}, {1, 0}}, {0, 0}, {4, 4}, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new grid for each row, so costs left by one search can't influence the next. Reusing
        // nodes has its own test below.
        KvPathFindingManager& finder = Manager(c.blocked);
        const auto path =
            finder.FindPath(PointOf(c.start.first, c.start.second), PointOf(c.target.first, c.target.second));
        // Stops the test when only one side has a path, so the expected list below is read only
        // when it exists.
        ASSERT_EQ(path.has_value(), c.path.has_value()) << c.name;
        if (path) {
            EXPECT_EQ(CellsOf(*path), *c.path) << c.name;
        }
    }
}

TEST_F(DemoPathFinderTest, SearchesAgainOnTheSameNodesWithoutResettingThem) {
    // The first search leaves costs and links on the nodes it reached. The second starts among
    // them at (2, 0), and tracing back must stop there: its path is two steps, not a longer one
    // that runs on towards (0, 0).
    KvPathFindingManager& finder = Manager({{1, 1}});
    ASSERT_TRUE(finder.FindPath(PointOf(0, 0), PointOf(4, 4)));
    // The start of this search was reached, with costs, by the one before.
    const auto path = finder.FindPath(PointOf(2, 0), PointOf(2, 2));
    ASSERT_TRUE(path);
    EXPECT_EQ(CellsOf(*path), (Cells{{2, 1}, {2, 2}}));
}

TEST_F(DemoPathFinderTest, RefusesSizesThatMakeNoGrid) {
    struct Case {
        const char* name;
        int rows;
        int columns;
        float nodeSize;
    };
    const Case cases[] = {
        {"no rows", 0, 5, 1.0f},
        {"negative columns", 5, -2, 1.0f},
        {"node size 0", 5, 5, 0.0f},
        {"negative node size", 5, 5, -1.0f},
    };
    for (const Case& c : cases) {
        // Cleared for each row, otherwise the message from an earlier size would satisfy this one.
        Engine::Log::ClearCaptured();
        auto* finder = Engine::GameObject::Create("PathFinding")->AddComponent<KvPathFindingManager>();
        // The prefab name is valid, which leaves the size as the reason for refusing the grid.
        finder->nodePrefab = kNodeTemplate;
        finder->rows = c.rows;
        finder->columns = c.columns;
        finder->nodeSize = c.nodeSize;
        Frames(1);
        EXPECT_TRUE(Logged("make no grid")) << c.name;
        EXPECT_TRUE(finder->grid.empty()) << c.name;
        // With an empty grid there is no node to index, so both queries must answer with nothing,
        // even for points that would lie on a default grid.
        EXPECT_EQ(finder->NodeFromWorldPoint({1.0f, 0.0f, 1.0f}), nullptr) << c.name;
        EXPECT_FALSE(finder->FindPath({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f})) << c.name;
    }
}

TEST_F(DemoPathFinderTest, TesterPaintsThePathNodeByNodeFromOneSecondAfterItStarts) {
    KvPathFindingManager& finder = Manager({{1, 1}});
    auto* tester = Engine::GameObject::Create("PathTester")->AddComponent<PathTester>();
    tester->pathManager = &finder;
    // 2 / 1.25 is 1.6, which rounds to 2, so the target is node (2, 2) and the route matches the
    // first row of the search table.
    tester->target = {2.0f, 0.0f, 2.0f};
    // Lets the tester start before the clock is read, because its delay is measured from that
    // moment.
    Frames(1);
    ASSERT_TRUE(tester->HasStarted());
    const double started = Engine::Time::TimeSinceStart();

    const Cells expected{{1, 0}, {2, 0}, {2, 1}, {2, 2}};
    std::vector<double> paintedAt;
    // The frame limit ends the loop if painting stalls. The size check after it then reports the
    // failure.
    for (int frame = 0; frame < 120 && paintedAt.size() < expected.size(); ++frame) {
        Frames(1);
        // The size of paintedAt is the index of the next node due. Lower indexes must already be
        // painted, that one may turn painted now, and higher ones must not be. The size grows
        // inside this loop, so two nodes painted in the same frame would pass here and fail the
        // interval check below.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const bool painted = Painted(expected[i].first, expected[i].second);
            // In order: a node is painted only once every node before it is.
            EXPECT_EQ(painted, i < paintedAt.size() || (painted && i == paintedAt.size())) << i;
            if (painted && i == paintedAt.size())
                paintedAt.push_back(Engine::Time::TimeSinceStart() - started);
        }
    }
    ASSERT_EQ(paintedAt.size(), expected.size());
    // A wait ends on the first frame at or past its time.
    const double frame = kFrameTime * 1.01;
    // The first paint may come up to one frame late but not early, so the accepted range runs from
    // StartDelay to StartDelay plus a frame, written as its midpoint and half width. The extra 1%
    // absorbs rounding.
    EXPECT_NEAR(paintedAt[0], PathTester::StartDelay + frame / 2, frame / 2);
    // Both ends of an interval fall on frame boundaries, so it may differ from PaintInterval by up
    // to one frame.
    for (std::size_t i = 1; i < paintedAt.size(); ++i)
        EXPECT_NEAR(paintedAt[i] - paintedAt[i - 1], PathTester::PaintInterval, frame) << i;
    // Nothing off the path, the start included.
    int paintedNodes = 0;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            paintedNodes += Painted(r, c) ? 1 : 0;
    EXPECT_EQ(paintedNodes, 4);
}

TEST_F(DemoPathFinderTest, TesterPaintsNothingWhenTheTargetIsBlocked) {
    // The tester keeps its default target, which maps to node (4, 4), the one blocked here.
    KvPathFindingManager& finder = Manager({{4, 4}});
    auto* tester = Engine::GameObject::Create("PathTester")->AddComponent<PathTester>();
    tester->pathManager = &finder;
    // Well past the one-second start delay, so a path would have begun to show by now.
    Seconds(2.0);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_FALSE(Painted(r, c)) << r << "," << c;
    // A blocked target is an ordinary outcome: the tester has no path to paint and logs no error.
    EXPECT_EQ(ErrorLines(), "");
}

} // namespace
