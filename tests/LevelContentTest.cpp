// The shipped level records, checked as the game loads them: every record validates with no entry
// fault, ids cover 1 to the game controller's highest designed level once each, every queue fits the
// gameplay scene's tiles, the whole queue can be seated after the solver's fewest drags, the clock
// leaves a fair margin for them, and the first level teaches exactly one drag.
#include "solver/LevelSolver.h"
#include "solver/LevelText.h"

#include "Scenes/GameplayScene.h"
#include "Scripts/CabinoraGameController.h"
#include "Scripts/QueueTile.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Assets.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kLevels = "Levels/";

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
        moves[level->Id()] = solution.MoveCount();
        if (level->Id() == 1) {
            ASSERT_EQ(solution.MoveCount(), 1) << "the first level teaches one drag\n" << text;
            EXPECT_EQ(solution.moves[0].From(), glm::ivec3(0, 0, 0)) << text;
        } else {
            EXPECT_GE(solution.MoveCount(), 1) << "every level asks for a drag\n" << text;
        }
    }
    // Harder by tens: each ten levels ask for at least as many drags, on average, as the ten before.
    double previous = 0.0;
    for (int first = 1; first <= 41; first += 10) {
        double total = 0.0;
        for (int id = first; id < first + 10; ++id)
            total += moves[id];
        EXPECT_GE(total / 10.0, previous) << "levels " << first << " to " << first + 9;
        previous = total / 10.0;
    }
}

} // namespace
