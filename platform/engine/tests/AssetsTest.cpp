// Data assets by folder and by path: order, identity, references, and skipping bad files.
#include "engine/data/Assets.h"
#include "engine/data/AssetRef.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include "engine/tests/ScratchFolder.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Loads small JSON assets from a scratch folder and checks the objects returned, their identity
// and the errors logged. SetUp points the asset root at the folder, a test writes files there, and
// Assets turns them into SeatBlock and LevelAsset objects through their Fields lists. A level
// refers to seat blocks by path, and its Validate resolves those references, so loading a level
// can load blocks too. The root, the cache and the captured log are global state, which is why the
// fixture resets the log before and the cache after each test.
struct SeatBlock {
    std::string Template; // a template by name
    int Seats = 1;
    static constexpr auto Fields =
        std::tuple{JsonField{"Template", &SeatBlock::Template}, JsonField{"Seats", &SeatBlock::Seats}};
};

struct LevelAsset {
    int Id = 0;
    std::vector<int> Passengers;
    std::vector<AssetRef<SeatBlock>> Blocks;
    // Members are written back in this order, which the exact text compared in the reference test
    // depends on.
    static constexpr auto Fields =
        std::tuple{JsonField{"Id", &LevelAsset::Id}, JsonField{"Passengers", &LevelAsset::Passengers},
                   JsonField{"Blocks", &LevelAsset::Blocks}};

    // Gives the first problem found, or nothing when the level is good. The field name becomes
    // part of the log line, as in "Passengers: must not be empty".
    static std::optional<AssetIssue> Validate(const LevelAsset& level) {
        if (level.Passengers.empty())
            return AssetIssue{"Passengers", "must not be empty"};
        // Get() loads the block, so a missing one logs its own error before the level is refused
        // for it.
        for (std::size_t i = 0; i < level.Blocks.size(); ++i)
            if (!level.Blocks[i].Get())
                return AssetIssue{"Blocks[" + std::to_string(i) + "]",
                                  "no seat block at '" + level.Blocks[i].Path() + "'"};
        return std::nullopt;
    }
};

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Many tests provoke errors on purpose; they are read from the capture and need not be
        // printed.
        Log::SetEcho(false);
        Log::ClearCaptured();
        Assets::SetRoot(_folder.Path());
    }
    // Tests reuse paths such as Levels/Level_01.json with different content, so no cached object
    // may carry over.
    void TearDown() override { Assets::ClearCache(); }

    EngineTest::ScratchFolder _folder;
};

TEST_F(AssetsTest, LoadAllReturnsAssetsInFileNameOrder) {
    // Written out of order, so that the sorted result can't come from the order of creation.
    _folder.Write("Levels/Level_03.json", R"({"Id": 3, "Passengers": [1]})");
    _folder.Write("Levels/Level_01.json", R"({"Id": 1, "Passengers": [1]})");
    _folder.Write("Levels/Level_02.json", R"({"Id": 2, "Passengers": [1]})");
    // Neither a file of another type nor one in a subfolder is picked up, and neither is worth a
    // log line.
    _folder.Write("Levels/Notes.txt", "not an asset");
    _folder.Write("Levels/Old/Level_00.json", R"({"Id": 0, "Passengers": [1]})");

    const auto levels = Assets::LoadAll<LevelAsset>("Levels/");
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0]->Id, 1);
    EXPECT_EQ(levels[1]->Id, 2);
    EXPECT_EQ(levels[2]->Id, 3);
    EXPECT_EQ(
        Assets::List("Levels"),
        (std::vector<std::string>{"Levels/Level_01.json", "Levels/Level_02.json", "Levels/Level_03.json"}));
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(AssetsTest, BrokenFilesAreSkippedWithAnErrorNamingFileAndField) {
    _folder.Write("Levels/Level_01.json", R"({"Id": 1, "Passengers": [1]})");
    // The bad files fail at different stages: 02 in parsing, 03 in converting the element at index
    // 1, 04 and 05 in Validate. Level 06 shows that loading goes on after them.
    _folder.Write("Levels/Level_02.json", R"({"Id": 2, "Passengers": [1)");
    _folder.Write("Levels/Level_03.json", R"({"Id": 3, "Passengers": [1, "two"]})");
    _folder.Write("Levels/Level_04.json", R"({"Id": 4, "Passengers": []})");
    _folder.Write("Levels/Level_05.json",
                  R"({"Id": 5, "Passengers": [1], "Blocks": ["SeatBlocks/Missing"]})");
    _folder.Write("Levels/Level_06.json", R"({"Id": 6, "Passengers": [1]})");

    const auto levels = Assets::LoadAll<LevelAsset>("Levels/");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->Id, 1);
    EXPECT_EQ(levels[1]->Id, 6);
    EXPECT_TRUE(Log::Contains("Asset 'Levels/Level_02.json' skipped: malformed JSON", LogLevel::Error));
    EXPECT_TRUE(
        Log::Contains("Asset 'Levels/Level_03.json' skipped: Passengers[1]: expected integer, got string",
                      LogLevel::Error));
    EXPECT_TRUE(Log::Contains("Asset 'Levels/Level_04.json' skipped: Passengers: must not be empty",
                              LogLevel::Error));
    // One bad reference gives two errors: this one for the block, with the extension added, and
    // the next for the level, with the path as written.
    EXPECT_TRUE(Log::Contains("Asset 'SeatBlocks/Missing.json' skipped: file not found", LogLevel::Error));
    EXPECT_TRUE(Log::Contains(
        "Asset 'Levels/Level_05.json' skipped: Blocks[0]: no seat block at 'SeatBlocks/Missing'",
        LogLevel::Error));

    // The outcome is cached: asking again neither loads nor reports again.
    Log::ClearCaptured();
    EXPECT_EQ(Assets::LoadAll<LevelAsset>("Levels/").size(), 2u);
    // A failure is cached as well, so a single load of the same file gives null without a new
    // message.
    EXPECT_EQ(Assets::Load<LevelAsset>("Levels/Level_02.json"), nullptr);
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(AssetsTest, SamePathGivesTheSameObjectUntilTheCacheIsCleared) {
    _folder.Write("SeatBlocks/Single_Blue.json", R"({"Template": "SeatBlock_Single", "Seats": 1})");
    const auto first = Assets::Load<SeatBlock>("SeatBlocks/Single_Blue.json");
    ASSERT_NE(first, nullptr);
    // A missing extension, a leading "./", a doubled slash and a backslash all come down to one
    // cache key.
    for (const char* spelling :
         {"SeatBlocks/Single_Blue", "./SeatBlocks//Single_Blue.json", "SeatBlocks\\Single_Blue"}) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(Assets::Load<SeatBlock>(spelling), first);
    }
    EXPECT_EQ(Assets::LoadAll<SeatBlock>("SeatBlocks").front(), first);
    // Shared and writable: a change is seen by every holder.
    first->Seats = 4;
    EXPECT_EQ(Assets::Load<SeatBlock>("SeatBlocks/Single_Blue")->Seats, 4);

    Assets::ClearCache();
    const auto reloaded = Assets::Load<SeatBlock>("SeatBlocks/Single_Blue.json");
    EXPECT_NE(reloaded, first);
    // The change to Seats lived in the object alone, so reading the file again gives 1.
    EXPECT_EQ(reloaded->Seats, 1);
    EXPECT_EQ(first->Seats, 4); // the old holder keeps its object
}

TEST_F(AssetsTest, AssetsReferToAssetsByPathAndToTemplatesByName) {
    _folder.Write("SeatBlocks/Double_Red.json", R"({"Template": "SeatBlock_Double", "Seats": 2})");
    _folder.Write(
        "Levels/Level_01.json",
        R"({"Id": 1, "Passengers": [2], "Blocks": ["SeatBlocks/Double_Red.json", "SeatBlocks/Double_Red"]})");
    const auto level = Assets::Load<LevelAsset>("Levels/Level_01");
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->Blocks.size(), 2u);
    const auto block = level->Blocks[0].Get();
    ASSERT_NE(block, nullptr);
    // The two references differ in spelling but share one object, also with a direct load.
    EXPECT_EQ(block, level->Blocks[1].Get());
    EXPECT_EQ(block, Assets::Load<SeatBlock>("SeatBlocks/Double_Red"));
    EXPECT_EQ(block->Template, "SeatBlock_Double");
    // A reference is written back as the path it was given.
    EXPECT_EQ(Json::ToText(*level),
              R"({"Id":1,"Passengers":[2],"Blocks":["SeatBlocks/Double_Red.json","SeatBlocks/Double_Red"]})");
    // A reference that was given no path resolves to null.
    EXPECT_FALSE(AssetRef<SeatBlock>().Get());
}

TEST_F(AssetsTest, PathsOutsideTheRootAndMissingFoldersAreRefused) {
    // The file exists, so the refusal below comes from where it lies and not from its absence.
    _folder.Write("Outside.json", R"({"Seats": 3})");
    Assets::SetRoot(_folder / "assets");
    EXPECT_EQ(Assets::Load<SeatBlock>("../Outside.json"), nullptr);
    EXPECT_TRUE(Log::Contains("is not a path inside the asset folder", LogLevel::Error));
    EXPECT_TRUE(Assets::LoadAll<SeatBlock>("../").empty());
    // A missing folder gives an empty list and a warning, where a path leading out of the root is
    // an error.
    EXPECT_TRUE(Assets::LoadAll<SeatBlock>("Quests/").empty());
    EXPECT_TRUE(Log::Contains("not found", LogLevel::Warning));
}

} // namespace

namespace {

TEST_F(AssetsTest, FileLinksReachOnlyRegularFilesInsideTheAssetFolder) {
    _folder.Write("Privacy/Privacy Policy.html", "<p>policy</p>");
    _folder.Write("Privacy/Notes.txt", "x");
    const std::optional<std::string> link = Assets::FileLink("Privacy/Privacy Policy.html");
    ASSERT_TRUE(link);
    // The temporary folder may itself be reached through a link. The expected text needs the
    // resolved path, since that is what the file link holds.
    const std::string canonical = std::filesystem::canonical(_folder.Path()).generic_string();
    EXPECT_EQ(*link, "file://" + canonical + "/Privacy/Privacy%20Policy.html");
    EXPECT_TRUE(Assets::IsAssetFileLink(*link));
    EXPECT_TRUE(Application::IsOpenableLink(*link));

    EngineTest::ScratchFolder outside;
    outside.Write("secret.txt", "x");
    // A link inside the folder that leads out of it.
    std::filesystem::create_symlink(outside / "secret.txt", _folder / "Privacy/Shortcut.txt");
    const std::string root = "file://" + canonical;
    // In order: a file elsewhere, a ".." step even though it ends inside, an unescaped space, a
    // folder, a missing file, a link leading out, an escaped line break, a cut-off escape, a
    // relative path, text with no scheme, and the root itself.
    for (const std::string& refused :
         {"file://" + std::filesystem::canonical(outside.Path()).generic_string() + "/secret.txt",
          root + "/Privacy/../Privacy/Notes.txt", root + "/Privacy/Privacy Policy.html", root + "/Privacy",
          root + "/Privacy/Missing.html", root + "/Privacy/Shortcut.txt", root + "/Privacy/Notes.txt%0A",
          root + "/Privacy/Notes.txt%2", std::string("file://relative/Notes.txt"), std::string("https-less"),
          root})
        EXPECT_FALSE(Assets::IsAssetFileLink(refused)) << refused;
    // FileLink applies the same limits when making a link: it gives no value and logs an error.
    EXPECT_FALSE(Assets::FileLink("../secret.txt"));
    EXPECT_FALSE(Assets::FileLink("Privacy/Missing.html"));
    EXPECT_TRUE(Log::Contains("names no file inside the asset folder", LogLevel::Error));
}

} // namespace
