// Every picture the game's screens name is drawn: the real game runs under Xvfb and is taken, as a player
// would go, to the menu, levels (with the booster pop-ups their Play opens), the results, the settings,
// the failure panels, the hearts refill and the league, and the log of each run must hold no "Texture
// not found" line. A copy of the assets with one picture removed shows that the check sees a missing one.
#include "desktop/tests/ScreenshotChecks.h"

#include "engine/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kMissing = "Texture not found";

struct Visit {
    std::string screen;
    int level = 0; // 0: the game's own progress
};

// Levels 4, 6, 8 and 10 open the freeze, jump and expand pop-ups and the grey-seat pop-up on Play.
const std::vector<Visit> kVisits{
    {"menu", 0},        {"level", 1},        {"level", 4},   {"level", 6},         {"level", 8},
    {"level", 10},      {"level", 20},       {"level", 50},  {"results", 0},       {"settings", 2},
    {"out-of-time", 2}, {"level-failed", 2}, {"give-up", 2}, {"refill-hearts", 0}, {"league", 0},
};

class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!DesktopTest::OnPath("xvfb-run"))
            GTEST_SKIP()
                << "xvfb-run is not installed (apt-get install xvfb xauth); the picture test needs it";
    }

    // The run's log, or a failure when the visit did not reach its screen.
    std::string RunVisit(const Visit& visit, const std::filesystem::path& assets = {}) {
        const std::string tag = visit.screen + "-" + std::to_string(visit.level);
        std::vector<std::string> args{
            "--visit",  visit.screen, "--screenshot", (folder / (tag + ".png")).string(),
            "--frames", "20",         "--data-dir",   (folder / ("data-" + tag)).string()};
        if (visit.level > 0)
            args.insert(args.end(), {"--level", std::to_string(visit.level)});
        if (!assets.empty())
            args.insert(args.end(), {"--assets", assets.string()});
        const std::filesystem::path log = folder / (tag + ".log");
        const int status = DesktopTest::RunUnderXvfb(CABINORA_EXE, args, log);
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(status, 0) << "cabinora --visit " << tag << " failed:\n" << text.str();
        return text.str();
    }

    static std::vector<std::string> MissingLines(const std::string& log) {
        std::vector<std::string> lines;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);)
            if (line.find(kMissing) != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    EngineTest::ScratchFolder folder;
};

TEST_F(PicturesTest, EveryScreenDrawsEveryPictureItNames) {
    for (const Visit& visit : kVisits) {
        const std::string log = RunVisit(visit);
        for (const std::string& line : MissingLines(log))
            ADD_FAILURE() << visit.screen << " at level " << visit.level << ": " << line;
    }
}

TEST_F(PicturesTest, APictureRemovedFromTheAssetsIsReported) {
    const std::filesystem::path assets = folder / "assets";
    std::filesystem::copy(CABINORA_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(std::filesystem::remove(assets / "Icons" / "coin.svg"));
    const std::vector<std::string> missing = MissingLines(RunVisit({"level", 1}, assets));
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing.front().find("coin"), std::string::npos) << missing.front();
}

} // namespace
