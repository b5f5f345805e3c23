// The shipped level records, checked as the game loads them: every record validates with no entry
// fault, ids cover 1 to the game controller's highest designed level once each, every queue fits the
// gameplay scene's tiles, the whole queue can be seated after the solver's fewest drags, the clock
// leaves a fair margin for them (and past the teaching levels no more than a tight one), the first
// level teaches exactly one drag, the drags asked for rise by tens, and the later levels mix in every
// kind of obstacle to a quick seating.
#include "tools/level_solver/LevelSolver.h"
#include "tools/level_solver/LevelText.h"

#include "game/scenes/GameplayScene.h"
#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/passengers/QueueTile.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Assets.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kLevels = "Levels/";
// The first ten levels teach at an easy pace; from the next one on the content is meant to bite.
constexpr int kTeachingLevels = 10;
// Past the teaching levels a clock gives at most half again the fair clock, rounded up to 5 s.
constexpr float kTightClockFactor = 1.5f;
constexpr float kClockStep = 5.0f;

class LevelContentTest : public Engine::Testing::EngineFixture {
protected:
    static std::vector<std::shared_ptr<CabinoraLevelDataSo>> Levels() {
        return CabinoraLevelDataSo::LoadAll(kLevels);
    }

    [[nodiscard]] static std::string ErrorLines() {
        std::string lines;
        for (const Engine::LogEntry& entry : Engine::Log::Captured())
            if (entry.level == Engine::LogLevel::Error)
                lines += entry.text + "\n";
        return lines;
    }
};

TEST_F(LevelContentTest, EveryRecordLoadsWithoutAFault) {
    Engine::Assets::ClearCache();
    const std::vector<std::string> files = Engine::Assets::List(kLevels);
    const auto levels = Levels();
    EXPECT_EQ(levels.size(), files.size()) << "a record the loader skipped:\n" << ErrorLines();
    for (const auto& level : levels)
        EXPECT_TRUE(level->CheckEntries().empty()) << "level " << level->Id();
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(LevelContentTest, IdsCoverEveryDesignedLevelOnce) {
    const int designed = CabinoraGameController().maxLevels;
    std::map<int, int> seen;
    for (const auto& level : Levels())
        ++seen[level->Id()];
    for (int id = 1; id <= designed; ++id)
        EXPECT_EQ(seen[id], 1) << "level " << id;
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(designed)) << "ids outside 1 to " << designed;
}

TEST_F(LevelContentTest, EveryQueueFitsTheGameplaySceneTiles) {
    GameplayScene::Register();
    Engine::SceneManager::LoadScene(GameplayScene::Name);
    Frames(2);
    const std::size_t tiles = Engine::FindObjectsOfType<QueueTile>().size();
    ASSERT_GE(tiles, 2u);
    for (const auto& level : Levels()) {
        EXPECT_FALSE(level->Passengers().empty()) << "level " << level->Id() << " would never complete";
        EXPECT_LE(level->Passengers().size(), tiles) << "level " << level->Id();
    }
}

TEST_F(LevelContentTest, EveryQueueSitsAfterTheSolverDragsWithAFairClock) {
    std::map<int, int> moves;
    for (const auto& level : Levels()) {
        const LevelSolving::Solution solution = LevelSolving::LevelSolver::Solve(*level);
        const std::string text = LevelSolving::LevelText::Describe(*level, &solution);
        ASSERT_TRUE(solution.solved) << text;
        EXPECT_EQ(solution.seating.size(), level->Passengers().size()) << text;
        EXPECT_GE(static_cast<float>(level->LevelTimeInSeconds()), solution.FairClockSeconds()) << text;
        if (level->Id() > kTeachingLevels) {
            const float tight =
                std::ceil(solution.FairClockSeconds() * kTightClockFactor / kClockStep) * kClockStep;
            EXPECT_LE(static_cast<float>(level->LevelTimeInSeconds()), tight) << "a loose clock\n" << text;
        }
        moves[level->Id()] = solution.MoveCount();
        if (level->Id() == 1) {
            ASSERT_EQ(solution.MoveCount(), 1) << "the first level teaches one drag\n" << text;
            EXPECT_EQ(solution.moves[0].From(), glm::ivec3(0, 0, 0)) << text;
        } else {
            EXPECT_GE(solution.MoveCount(), 1) << "every level asks for a drag\n" << text;
        }
    }
    // Harder by tens: each ten levels ask for at least as many drags, on average, as the ten before,
    // and past the teaching levels strictly more.
    double previous = 0.0;
    for (int first = 1; first <= 41; first += 10) {
        double total = 0.0;
        for (int id = first; id < first + 10; ++id)
            total += moves[id];
        const double average = total / 10.0;
        EXPECT_GE(average, previous) << "levels " << first << " to " << first + 9;
        if (first > kTeachingLevels) {
            EXPECT_GT(average, previous) << "levels " << first << " to " << first + 9 << " ask no more drags";
        }
        previous = average;
    }
}

TEST_F(LevelContentTest, LaterLevelsMixEveryKindOfHindrance) {
    const auto anyCell = [](const CabinoraLevelDataSo& level,
                            const std::function<bool(const GridCellData&)>& is) {
        for (const GridCellData& cell : level.GridData().CellsData)
            if (is(cell))
                return true;
        return false;
    };
    const auto isDouble = [](const GridCellData& cell) {
        const auto block = cell.IsSeatObject() ? cell.GridObject.Get() : nullptr;
        return block && block->ObjectSize().x * block->ObjectSize().y > 1;
    };
    const auto colours = [](const CabinoraLevelDataSo& level) {
        std::set<Colors> seen;
        for (const auto& passenger : level.Passengers())
            if (const auto data = passenger.Get())
                seen.insert(data->Color());
        return seen.size();
    };
    const int lastTaught = [&] {
        for (const auto& level : Levels())
            if (level->Id() == kTeachingLevels)
                return level->GridData().Rows * level->GridData().Columns;
        return 0;
    }();
    struct Hindrance {
        const char* name;
        std::function<bool(const CabinoraLevelDataSo&)> has;
        // The least share of the later levels that have it.
        double share;
    };
    const std::vector<Hindrance> table{
        {"a double seat", [&](const auto& level) { return anyCell(level, isDouble); }, 1.0 / 3.0},
        {"a hidden passenger",
         [](const auto& level) {
             for (const auto& passenger : level.Passengers())
                 if (const auto data = passenger.Get(); data && !data->IsVisible())
                     return true;
             return false;
         },
         0.5},
        {"an obstacle",
         [&](const auto& level) {
             return anyCell(level, [](const auto& c) { return c.IsObstacleObject(); });
         },
         0.5},
        {"a fixed block",
         [&](const auto& level) {
             return anyCell(level, [](const auto& c) { return c.IsSeatObject() && !c.Interactable; });
         },
         0.5},
        {"three colours or more", [&](const auto& level) { return colours(level) >= 3; }, 0.5},
        {"a cabin larger than the last teaching level's",
         [&](const auto& level) { return level.GridData().Rows * level.GridData().Columns > lastTaught; },
         0.5},
        {"a party plane",
         [](const auto& level) { return level.AeroplaneType() == AeroplaneType::PartyPlane; }, 1.0 / 7.0},
    };
    ASSERT_GT(lastTaught, 0);
    for (const Hindrance& row : table) {
        int later = 0;
        int with = 0;
        for (const auto& level : Levels()) {
            if (level->Id() <= kTeachingLevels)
                continue;
            ++later;
            with += row.has(*level) ? 1 : 0;
        }
        ASSERT_GT(later, 0);
        EXPECT_GE(static_cast<double>(with) / later, row.share)
            << row.name << ": " << with << " of " << later;
    }
}

} // namespace
