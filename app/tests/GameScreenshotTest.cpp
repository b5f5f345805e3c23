// The real game end to end: the executable boots under Xvfb with Mesa's software GL, is sent to a level
// with --level, and writes a PNG a few frames after the level first comes into view, with the seats'
// screen points beside it (--dump-seats). The picture must not be blank, the seats listed must be the
// level record's seat blocks, and around each seat's point the picture must show that block's colour;
// a locked block shows no colour until it opens. The level's content is read from its record here, so
// the test follows the levels as they change.
#include "desktop/PngFile.h"
#include "desktop/tests/ScreenshotChecks.h"

#include "game/scenes/GameplayTemplates.h"
#include "game/scripts/level_data/CabinoraLevelDataSo.h"
#include "game/scripts/level_data/GridObjectDataSo.h"

#include "engine/data/JsonCodec.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tests/ScratchFolder.h"
#include "engine/util/EnumNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <tuple>

namespace {

using DesktopTest::HueDistance;
using DesktopTest::HueSaturation;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kPreferredLevel = 3;
constexpr int kSettleFrames = 5;
// A seat's point is checked over a small square around it, so that a figure walking past or an edge of
// the model does not decide the result on its own.
constexpr int kWindowRadius = 4;
constexpr float kMinShare = 0.6f;
constexpr float kColourSaturation = 0.35f;
constexpr float kGreySaturation = 0.2f;
constexpr float kHueTolerance = 20.0f;
// The cabin floor between blocks: pale and nearly grey; a gap of two pixels at least.
constexpr float kFloorSaturation = 0.25f;
constexpr float kFloorBrightness = 0.6f;
constexpr int kMinGapPixels = 2;

struct ExpectedBlock {
    Colors color = Colors::NoColor;
    int seats = 0;
    bool interactable = true;
};
// Blocks by anchor column and row; the dump and the record agree on those, not on the cell's y.
using BlockKey = std::pair<int, int>;

class GameScreenshotTest : public Engine::Testing::EngineFixture {
protected:
    // The level to play: the preferred one when it has a record, else the first record.
    static const CabinoraLevelDataSo*
    ChooseLevel(const std::vector<std::shared_ptr<CabinoraLevelDataSo>>& levels) {
        const CabinoraLevelDataSo* chosen = nullptr;
        for (const auto& level : levels) {
            if (!level)
                continue;
            if (level->Id() == kPreferredLevel)
                return level.get();
            if (!chosen)
                chosen = level.get();
        }
        return chosen;
    }

    static std::map<BlockKey, ExpectedBlock> SeatBlocksOf(const CabinoraLevelDataSo& level) {
        std::map<BlockKey, ExpectedBlock> blocks;
        for (const GridCellData& cell : level.LevelInfo().GridData.CellsData) {
            if (!cell.IsSeatObject())
                continue;
            const std::shared_ptr<GridObjectDataSo> asset = cell.GridObject.Get();
            if (!asset)
                continue;
            blocks[{cell.CellPosition.x, cell.CellPosition.z}] = {asset->Color(), asset->ObjectSize().y,
                                                                  cell.Interactable};
        }
        return blocks;
    }

    // Shares of the square around p that carry the hue of `color`, and that are grey.
    struct Shares {
        float colour = 0.0f;
        float grey = 0.0f;
    };
    static Shares SharesAround(const Desktop::RgbaImage& image, glm::ivec2 p, Engine::Color color) {
        const float wantHue = HueSaturation(color.r, color.g, color.b).first;
        int inColour = 0, inGrey = 0, total = 0;
        for (int y = p.y - kWindowRadius; y <= p.y + kWindowRadius; ++y)
            for (int x = p.x - kWindowRadius; x <= p.x + kWindowRadius; ++x) {
                if (x < 0 || y < 0 || x >= image.width || y >= image.height)
                    continue;
                const auto [hue, saturation] = HueSaturation(image.At(x, y));
                inColour += saturation > kColourSaturation && HueDistance(hue, wantHue) < kHueTolerance;
                inGrey += saturation < kGreySaturation;
                ++total;
            }
        if (total == 0)
            return {};
        return {static_cast<float>(inColour) / total, static_cast<float>(inGrey) / total};
    }

    struct SeatSpot {
        glm::ivec2 pixel{0};
        BlockKey block;
    };
    // Pixels of the floor's pale, unsaturated colour on the straight line between two points.
    static int FloorPixelsBetween(const Desktop::RgbaImage& image, glm::ivec2 a, glm::ivec2 b) {
        const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        int count = 0;
        for (int i = 0; i <= steps; ++i) {
            const float t = steps ? static_cast<float>(i) / static_cast<float>(steps) : 0.0f;
            const int x = static_cast<int>(std::lround(a.x + (b.x - a.x) * t));
            const int y = static_cast<int>(std::lround(a.y + (b.y - a.y) * t));
            const std::uint8_t* px = image.At(x, y);
            const float brightness = (px[0] + px[1] + px[2]) / (3.0f * 255.0f);
            count += HueSaturation(px).second < kFloorSaturation && brightness > kFloorBrightness;
        }
        return count;
    }

    EngineTest::ScratchFolder folder;
};

TEST_F(GameScreenshotTest, ALevelShowsItsSeatColoursWhereTheCameraPutsTheSeats) {
    if (!DesktopTest::OnPath("xvfb-run"))
        GTEST_SKIP()
            << "xvfb-run is not installed (apt-get install xvfb xauth); the screenshot test needs it";

    const auto levels = CabinoraLevelDataSo::LoadAll();
    const CabinoraLevelDataSo* level = ChooseLevel(levels);
    ASSERT_NE(level, nullptr) << "no level records to play";
    const std::map<BlockKey, ExpectedBlock> expected = SeatBlocksOf(*level);
    ASSERT_FALSE(expected.empty()) << "level " << level->Id() << " has no seat blocks to look for";

    const std::filesystem::path shot = folder.Path() / "level.png";
    const std::filesystem::path seatsFile = folder.Path() / "seats.json";
    const int status = DesktopTest::RunUnderXvfb(
        CABINORA_EXE, {"--screenshot", shot.string(), "--wait-for", "level", "--frames",
                       std::to_string(kSettleFrames), "--level", std::to_string(level->Id()), "--dump-seats",
                       seatsFile.string(), "--data-dir", (folder.Path() / "data").string()});
    ASSERT_EQ(status, 0) << "cabinora --screenshot --level failed";
    const auto image = Desktop::PngFile::Read(shot);
    ASSERT_TRUE(image) << "no PNG at " << shot;
    ASSERT_EQ(image->width, kWidth);
    ASSERT_EQ(image->height, kHeight);

    const DesktopTest::PictureSpread spread = DesktopTest::Spread(*image);
    EXPECT_GT(spread.colours, 200u);
    EXPECT_GT(spread.brightnessDeviation, 20.0);

    std::ifstream in(seatsFile);
    ASSERT_TRUE(in) << "no seat dump at " << seatsFile;
    const Engine::OrderedJson dump = Engine::OrderedJson::parse(in, nullptr, false);
    ASSERT_FALSE(dump.is_discarded()) << "the seat dump is not JSON";
    EXPECT_EQ(dump.value("level", 0), level->Id());
    ASSERT_EQ(dump.value("screen", Engine::OrderedJson::array()),
              Engine::OrderedJson::array({kWidth, kHeight}));

    std::map<BlockKey, int> seatsSeen;
    for (const Engine::OrderedJson& seat : dump.at("seats")) {
        const BlockKey key{seat.at("cell").at(0).get<int>(), seat.at("cell").at(2).get<int>()};
        const std::string where = seat.at("color").get<std::string>() + " block at column " +
                                  std::to_string(key.first) + ", row " + std::to_string(key.second) +
                                  ", seat " + std::to_string(seat.at("seat").get<int>());
        const auto block = expected.find(key);
        if (block == expected.end()) {
            ADD_FAILURE() << where << ": the level record has no seat block there";
            continue;
        }
        EXPECT_EQ(seat.at("color").get<std::string>(), Engine::EnumName(block->second.color)) << where;
        ++seatsSeen[key];

        const glm::ivec2 pixel(seat.at("pixel").at(0).get<int>(), seat.at("pixel").at(1).get<int>());
        ASSERT_TRUE(pixel.x >= 0 && pixel.y >= 0 && pixel.x < kWidth && pixel.y < kHeight)
            << where << " is off the picture at " << pixel.x << "," << pixel.y;
        const Shares shares = SharesAround(*image, pixel, GameplayTemplates::Tint(block->second.color));
        if (block->second.interactable)
            EXPECT_GE(shares.colour, kMinShare) << where << ": only " << shares.colour << " of the square at "
                                                << pixel.x << "," << pixel.y << " has the seat's colour";
        else
            EXPECT_GE(shares.grey, kMinShare)
                << where << " is locked, yet only " << shares.grey << " of the square at " << pixel.x << ","
                << pixel.y << " is grey";
    }
    for (const auto& [key, block] : expected)
        EXPECT_EQ(seatsSeen[key], block.seats) << "seats shown of the " << Engine::EnumName(block.color)
                                               << " block at column " << key.first << ", row " << key.second;

    // Side by side in a row: two blocks show the floor between them, and the two seats of a double
    // block show none, so a double block reads as one piece and two singles as two.
    std::map<BlockKey, SeatSpot> byCell; // seat spots by the seat's own column and row
    for (const Engine::OrderedJson& seat : dump.at("seats")) {
        const int column = seat.at("cell").at(0).get<int>() + seat.at("seat").get<int>();
        byCell[{column, seat.at("cell").at(2).get<int>()}] = {
            {seat.at("pixel").at(0).get<int>(), seat.at("pixel").at(1).get<int>()},
            {seat.at("cell").at(0).get<int>(), seat.at("cell").at(2).get<int>()}};
    }
    int between = 0, within = 0;
    for (const auto& [cell, left] : byCell) {
        const auto right = byCell.find({cell.first + 1, cell.second});
        if (right == byCell.end())
            continue;
        const bool sameBlock = left.block == right->second.block;
        const int floorPixels = FloorPixelsBetween(*image, left.pixel, right->second.pixel);
        const std::string where = "seats at columns " + std::to_string(cell.first) + " and " +
                                  std::to_string(cell.first + 1) + " of row " + std::to_string(cell.second);
        if (sameBlock) {
            ++within;
            EXPECT_EQ(floorPixels, 0) << where << " belong to one block, yet the floor shows between them";
        } else {
            ++between;
            EXPECT_GE(floorPixels, kMinGapPixels)
                << where << " are two blocks, yet no gap shows between them";
        }
    }
    EXPECT_GT(between + within, 0) << "level " << level->Id() << " has no seats side by side to compare";
}

} // namespace
