// The character manager's start-up and save: the save's exact text, the restore of saved flags into the
// assets (matched by Id, addons by Id and kind, the last record winning), a save that cannot be read
// (reported, applied nowhere, kept until the first change), and the selection every save settles.
#include "toolkit/tests/CharacterAssets.h"
#include "toolkit/tests/CharacterManagerObjects.h"
#include "toolkit/tests/RecordSpy.h"

#include "toolkit/systems/character_selection_system/KvCharacterManager.h"
#include "toolkit/systems/character_selection_system/KvCharacterManagerEvent.h"

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using KvTest::AddonFile;
using KvTest::CharacterAssets;
using KvTest::CharacterFile;
using Kind = KvCharacterAddonsType;

namespace {

// The tests prepare asset files and the stored preference, make a manager, and then compare the
// assets' flags with the text the manager stored. Making the manager already runs the whole
// start-up: it loads the characters, applies the save, settles the selection, and stores and
// announces the result, so files and preference must be in place before that. Tests that launch
// more than once first destroy the old manager and clear the asset cache, because both would carry
// state into the next launch.
constexpr std::string_view Key = "KvAllCharactersData";

// Two characters, the first selected and wearing the first of its two hats.
constexpr std::string_view GoldenSave =
    R"({"items":[{"Id":1,"IsLocked":false,"IsSelected":true,"addons":[{"Id":1,"AddonType":4,"IsLocked":false,"IsSelected":true},{"Id":2,"AddonType":4,"IsLocked":true,"IsSelected":false}]},{"Id":2,"IsLocked":true,"IsSelected":false,"addons":[]}]})";

// Locked and selected, as an asset's own flags or as the restore leaves them.
using Flags = std::pair<bool, bool>;
// Locked comes first and selected second. Both are bool, so a swapped pair would compile without
// complaint.
constexpr Flags LockedOff{true, false};
constexpr Flags UnlockedOn{false, true};

class KvCharacterManagerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The event is shared by all managers and listeners, so it is reset before and after each
        // test to keep one test's state out of the next.
        KvTest::ResetCharacterManagerEvent();
    }
    void TearDown() override {
        KvTest::ResetCharacterManagerEvent();
        EngineFixture::TearDown();
    }

    // Ada (Id 1) with hats 1 and 2 and, when their flags are given, glasses 1; Bo (Id 2) with nothing.
    void WriteTwoCharacters(Flags ada, Flags bo, Flags hat1, Flags hat2,
                            std::optional<Flags> glasses = std::nullopt) const {
        // The order here is the order of the saved addon elements, so Hat2 is element 1 of Ada's
        // record in the checks that index it.
        std::vector<std::string> adaAddons{"Hat1", "Hat2"};
        // Without flags no glasses are listed, which keeps Ada's record at the two hats the golden
        // text holds.
        if (glasses)
            adaAddons.push_back("Glasses1");
        assets.Add(CharacterFile{
            .name = "Ada", .id = 1, .locked = ada.first, .selected = ada.second, .addons = adaAddons});
        assets.Add(CharacterFile{.name = "Bo", .id = 2, .locked = bo.first, .selected = bo.second});
        assets.Add(AddonFile{
            .name = "Hat1", .id = 1, .locked = hat1.first, .selected = hat1.second, .owner = "Ada"});
        assets.Add(AddonFile{
            .name = "Hat2", .id = 2, .locked = hat2.first, .selected = hat2.second, .owner = "Ada"});
        if (glasses)
            assets.Add(AddonFile{.name = "Glasses1",
                                 .cls = "KvCharacterGlassesAddonSo",
                                 .id = 1,
                                 .kind = Kind::Glasses,
                                 .locked = glasses->first,
                                 .selected = glasses->second,
                                 .owner = "Ada"});
    }
    // Just Ada and Bo are looked up as characters; another name is taken for an addon. The result
    // is dereferenced unchecked, so the asset must exist.
    static Flags FlagsOf(const std::string& name) {
        if (name == "Ada" || name == "Bo") {
            const auto character = CharacterAssets::Character(name);
            return {character->IsLocked(), character->IsSelected()};
        }
        const auto addon = CharacterAssets::Addon(name);
        return {addon->IsLocked(), addon->IsSelected()};
    }
    // The fallback text tells a missing key from a stored empty string.
    static std::string Stored() { return Engine::Prefs::GetString(Key, "<absent>"); }

    CharacterAssets assets;
};

TEST_F(KvCharacterManagerTest, TheSaveIsWrittenExactlyAndRestoresTheSameFlags) {
    WriteTwoCharacters(UnlockedOn, LockedOff, UnlockedOn, LockedOff);
    KvTest::MakeCharacterManager();
    // The comparison is on the whole text, so field order, spacing and Bo's empty addon list all
    // count. The hats' kind is written as the number 4.
    EXPECT_EQ(Stored(), GoldenSave);

    // A relaunch over assets whose own flags say otherwise: the saved flags win and are saved again.
    KvTest::DestroyCharacterManagers();
    // Without this the second launch would get the first launch's objects from the cache, and the
    // files rewritten below would not be read.
    Engine::Assets::ClearCache();
    // Every flag is the opposite of the saved one, so a flag the restore missed would stand out.
    WriteTwoCharacters(LockedOff, UnlockedOn, LockedOff, UnlockedOn);
    KvCharacterManager* manager = KvTest::MakeCharacterManager();
    EXPECT_EQ(FlagsOf("Ada"), UnlockedOn);
    EXPECT_EQ(FlagsOf("Bo"), LockedOff);
    EXPECT_EQ(FlagsOf("Hat1"), UnlockedOn);
    EXPECT_EQ(FlagsOf("Hat2"), LockedOff);
    EXPECT_EQ(manager->SelectedPlayerData(), CharacterAssets::Character("Ada"));
    EXPECT_EQ(Stored(), GoldenSave);
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(KvCharacterManagerTest, RestoreMatchesCharactersByIdAndAddonsByIdAndKind) {
    struct Row {
        std::string name;
        std::string saved;
        // Names left out of a row's map are not checked.
        std::map<std::string, Flags> expected;
    };
    const std::string hat1 = R"({"Id":1,"AddonType":4,"IsLocked":true,"IsSelected":false})";
    const std::string hat2On = R"({"Id":2,"AddonType":4,"IsLocked":false,"IsSelected":true})";
    // In the third row Ada's last record locks her and carries no addons, yet Hat2 keeps the flags
    // from her earlier record: records are applied one after another, and a later one overrides
    // just what it mentions. In the last row Bo does not list the hat in his record and Ada has no
    // hat 7, so both elements are dropped. Bo is selected in these two rows because otherwise the
    // selection would fall to the first character, Ada, and unlock her.
    const std::vector<Row> rows = {
        {"kinds sharing an Id keep their own flags",
         R"({"items":[{"Id":1,"IsLocked":false,"IsSelected":true,"addons":[{"Id":1,"AddonType":5,"IsLocked":false,"IsSelected":true},)" +
             hat1 + "]}]}",
         {{"Hat1", LockedOff}, {"Glasses1", UnlockedOn}}},
        {"only hat 2 unlocked and selected",
         R"({"items":[{"Id":1,"IsLocked":false,"IsSelected":true,"addons":[)" + hat1 + "," + hat2On + "]}]}",
         {{"Hat1", LockedOff}, {"Hat2", UnlockedOn}}},
        {"the later of two records with one Id wins",
         R"({"items":[{"Id":2,"IsLocked":false,"IsSelected":true,"addons":[]},{"Id":1,"IsLocked":false,"IsSelected":false,"addons":[)" +
             hat2On + R"(]},{"Id":1,"IsLocked":true,"IsSelected":false,"addons":[]}]})",
         {{"Ada", LockedOff}, {"Bo", UnlockedOn}, {"Hat2", UnlockedOn}}},
        {"a record without a character and an element without an entry are ignored",
         R"({"items":[{"Id":9,"IsLocked":false,"IsSelected":true,"addons":[]},{"Id":2,"IsLocked":false,"IsSelected":true,"addons":[{"Id":1,"AddonType":4,"IsLocked":false,"IsSelected":true}]},{"Id":1,"IsLocked":true,"IsSelected":false,"addons":[{"Id":7,"AddonType":4,"IsLocked":false,"IsSelected":true}]}]})",
         {{"Ada", LockedOff}, {"Bo", UnlockedOn}, {"Hat1", UnlockedOn}, {"Hat2", LockedOff}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KvTest::DestroyCharacterManagers();
        Engine::Assets::ClearCache();
        // Hat 1 starts worn and unlocked in the files, so a row that leaves it alone shows it that way.
        WriteTwoCharacters(UnlockedOn, LockedOff, UnlockedOn, LockedOff, LockedOff);
        Engine::Prefs::SetString(Key, row.saved);
        KvTest::MakeCharacterManager();
        for (const auto& [name, flags] : row.expected)
            EXPECT_EQ(FlagsOf(name), flags) << name;
    }
    // Records and elements that match nothing are passed over without an error.
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(KvCharacterManagerTest, AnUnreadableSaveIsReportedAppliedNowhereAndKeptUntilTheFirstChange) {
    // The third row begins with a valid record that would unlock and select Bo. Since Bo must stay
    // locked, the whole text has to be checked before any record is applied.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"malformed", R"({"items":[{"Id":1,)"},
        {"no items", R"({"records":[]})"},
        {"a record without addons",
         R"({"items":[{"Id":2,"IsLocked":false,"IsSelected":true,"addons":[]},{"Id":1,"IsLocked":false,"IsSelected":false}]})"},
        {"a record that is not an object", R"({"items":[3]})"},
    };
    for (const auto& [name, text] : rows) {
        SCOPED_TRACE(name);
        // Keeps a message logged for an earlier row from satisfying this row's checks.
        Engine::Log::ClearCaptured();
        // A leftover manager would be the one to obey the commands below, since a second manager
        // ignores them.
        KvTest::DestroyCharacterManagers();
        Engine::Assets::ClearCache();
        WriteTwoCharacters(UnlockedOn, LockedOff, UnlockedOn, LockedOff);
        Engine::Prefs::SetString(Key, text);
        // Made before the manager so that it hears the redraw sent during start-up, and made anew
        // for each row so that the count starts at zero.
        KvTest::RecordSpy<KvCharacterManagerEvent> spy;
        KvCharacterManager* manager = KvTest::MakeCharacterManager();

        EXPECT_TRUE(Logged("the saved characters cannot be read")) << ErrorLines();
        EXPECT_TRUE(Logged(text)) << "the line carries the text";
        EXPECT_EQ(FlagsOf("Bo"), LockedOff) << "nothing of the text is applied";
        EXPECT_EQ(manager->SelectedPlayerData(), CharacterAssets::Character("Ada"))
            << "the selection still settles";
        EXPECT_EQ(spy.Count(KvCharacterManagerEvents::RefreshUI), 1);
        // Start-up normally saves at once; here it must leave the unreadable text as it found it.
        EXPECT_EQ(Stored(), text);

        // No character is loaded yet, so there is nothing to put the hat on.
        KvCharacterManagerEvent::SelectAddon(CharacterAssets::Addon("Hat1"));
        EXPECT_EQ(Stored(), text) << "a command that changes nothing saves nothing";
        // Loading with false is a mere preview. The unlock that follows is the first real change,
        // and its save replaces the unreadable text.
        KvCharacterManagerEvent::LoadCharacter(CharacterAssets::Character("Ada"), false);
        KvCharacterManagerEvent::UnlockAddon(CharacterAssets::Addon("Hat2"), false);
        ASSERT_TRUE(KvTest::SavedRecords()) << Stored();
        // Record 0 is Ada and element 1 is Hat2, which the files left locked.
        EXPECT_FALSE(KvTest::SavedRecords()->at(0).addons->at(1).IsLocked);
        Engine::Prefs::DeleteKey(Key);
    }
}

TEST_F(KvCharacterManagerTest, FirstLaunchSelectsExactlyOneCharacterAndSavesIt) {
    struct Row {
        std::string name;
        std::vector<bool> selected;
        // Index into the three names, not an Id; Ids here are one higher.
        int expected;
    };
    const std::vector<Row> rows = {
        {"one marked", {false, true, false}, 1},
        {"two marked: the earlier", {false, true, true}, 1},
        {"none marked: the first, at once", {false, false, false}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KvTest::DestroyCharacterManagers();
        Engine::Assets::ClearCache();
        // The previous row's manager has saved by now, and a leftover save would turn this first
        // launch into a restore.
        Engine::Prefs::DeleteKey(Key);
        const std::vector<std::string> names{"A", "B", "C"};
        // All three files say locked, so an unlocked character afterwards can only come from
        // settling the selection.
        for (std::size_t i = 0; i < names.size(); ++i)
            assets.Add(CharacterFile{.name = names[i],
                                     .id = static_cast<int>(i) + 1,
                                     .locked = true,
                                     .selected = row.selected[i]});
        KvCharacterManager* manager = KvTest::MakeCharacterManager();

        const auto chosen = CharacterAssets::Character(names[static_cast<std::size_t>(row.expected)]);
        EXPECT_EQ(manager->SelectedPlayerData(), chosen);
        EXPECT_FALSE(chosen->IsLocked());
        const auto saved = KvTest::SavedRecords();
        ASSERT_TRUE(saved);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Saved records are expected in name order, so record i belongs to name i. With B and
            // C both marked, index 1 is chosen and C must lose its mark in the asset and in the
            // save.
            const bool isChosen = static_cast<int>(i) == row.expected;
            EXPECT_EQ(CharacterAssets::Character(names[i])->IsSelected(), isChosen) << names[i];
            EXPECT_EQ(saved->at(i).IsSelected, isChosen) << names[i];
            // The chosen character is unlocked and the other two stay locked, so the saved lock is
            // the exact opposite of being chosen.
            EXPECT_EQ(saved->at(i).IsLocked, !isChosen) << names[i];
        }
    }
}

TEST_F(KvCharacterManagerTest, AnEmptyFolderSavesNothingAndSaysSoInTheEditor) {
    Engine::Log::SetInsideEditor(true);
    KvTest::RecordSpy<KvCharacterManagerEvent> spy;
    KvCharacterManager* manager = KvTest::MakeCharacterManager("Nowhere/");
    // Switched off again before the checks, so the load command further down runs outside the
    // editor.
    Engine::Log::SetInsideEditor(false);
    EXPECT_TRUE(Logged("No Characters Data Found At Nowhere/"));
    // With no characters, not even an empty list is stored.
    EXPECT_EQ(Stored(), "<absent>");
    EXPECT_TRUE(spy.records.empty());
    EXPECT_EQ(manager->SelectedPlayerData(), nullptr);

    // A load without a target then loads none, and still redraws.
    KvCharacterManagerEvent::LoadCharacter(false);
    EXPECT_EQ(manager->LoadedCharacterData(), nullptr);
    // Start-up sent nothing, so this single redraw belongs to the load command.
    EXPECT_EQ(spy.Count(KvCharacterManagerEvents::RefreshUI), 1);
}

TEST_F(KvCharacterManagerTest, TheQueriesAnswerForTheLoadedCharacterAndAddon) {
    WriteTwoCharacters(UnlockedOn, LockedOff, UnlockedOn, LockedOff);
    KvCharacterManager* manager = KvTest::MakeCharacterManager();
    const auto ada = CharacterAssets::Character("Ada");
    const auto hat1 = CharacterAssets::Addon("Hat1");
    // Selected and loaded are separate states: start-up has made Ada the selected character, yet
    // nothing is loaded until a load command arrives.
    EXPECT_FALSE(manager->IsLoaded(ada.get()));
    EXPECT_FALSE(manager->IsLoaded(Kind::Hat));
    EXPECT_FALSE(manager->IsAvailableInLoadedCharacter(Kind::Hat));
    // The hat is selected in its own flags, but the question is about the loaded character, and
    // there is none.
    EXPECT_FALSE(manager->IsSelectedInLoadedCharacter(hat1.get()));

    KvCharacterManagerEvent::LoadCharacter(ada, false);
    // Hat2 is locked and is tried on without being selected, so Hat1 remains the selected hat
    // below while Hat2 is the loaded one.
    KvCharacterManagerEvent::LoadAddon(CharacterAssets::Addon("Hat2"), false);
    EXPECT_TRUE(manager->IsLoaded(ada.get()));
    EXPECT_FALSE(manager->IsLoaded(CharacterAssets::Character("Bo").get()));
    EXPECT_TRUE(manager->IsLoaded(CharacterAssets::Addon("Hat2").get()));
    EXPECT_TRUE(manager->IsLoaded(Kind::Hat));
    // The kind asked about is that of the loaded addon, here a hat.
    EXPECT_FALSE(manager->IsLoaded(Kind::Glasses));
    // Being listed by the loaded character is enough; the addon itself need not be the loaded one.
    EXPECT_TRUE(manager->IsAvailableInLoadedCharacter(hat1.get()));
    EXPECT_FALSE(manager->IsAvailableInLoadedCharacter(Kind::Torso));
    EXPECT_TRUE(manager->IsSelectedInLoadedCharacter(hat1.get()));
    // This lookup goes by Id over all the characters, so it finds Bo while Ada is loaded, and
    // gives null for the unknown Id 3.
    EXPECT_EQ(manager->GetCharacterData(2), CharacterAssets::Character("Bo"));
    EXPECT_EQ(manager->GetCharacterData(3), nullptr);
}

} // namespace
