// Character and addon assets: the defaults of each asset class, the file reader that picks the class a
// file names (and refuses a file that contradicts itself), references in both directions between a
// character and its addons, and the character's queries and updates over its addon list.
#include "toolkit/tests/CharacterAssets.h"

#include "toolkit/systems/character_selection_system/KvCharacterBackPackAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterEyeBrowsAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterGlassesAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterGlovesAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterHairAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterHatsAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterLegsAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterShoesAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterTorsoAddonSo.h"

#include "engine/data/Assets.h"
#include "engine/testing/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

using KvTest::AddonFile;
using KvTest::CharacterAssets;
using KvTest::CharacterFile;
using Kind = KvCharacterAddonsType;

namespace {

// The tests write small JSON assets through the fixture's helper, load them back by name and
// inspect the resulting objects; the defaults test instead builds its assets directly. Repeated
// lookups of one name give the same shared object, so a flag set through one pointer shows in a
// later lookup or through another character's list. Where a character is involved, its file and
// the files of its addons are written before it is loaded. Problems in a file surface in the
// captured log, and the failed addon reads as null.
class KvCharacterDataTest : public Engine::Testing::EngineFixture {
protected:
    CharacterAssets assets;
};

// The unique_ptr makes this struct move-only, so the vector below is filled with push_back; an
// initializer list would have to copy its elements.
struct KindDefaults {
    std::unique_ptr<KvCharacterAddonSo> asset;
    Kind kind;
};

TEST_F(KvCharacterDataTest, FreshAssetsStartFromTheirClassDefaults) {
    std::vector<KindDefaults> kinds;
    kinds.push_back({std::make_unique<KvCharacterTorsoAddonSo>(), Kind::Torso});
    kinds.push_back({std::make_unique<KvCharacterLegsAddonSo>(), Kind::Legs});
    kinds.push_back({std::make_unique<KvCharacterGlovesAddonSo>(), Kind::Gloves});
    kinds.push_back({std::make_unique<KvCharacterHatsAddonSo>(), Kind::Hat});
    kinds.push_back({std::make_unique<KvCharacterGlassesAddonSo>(), Kind::Glasses});
    kinds.push_back({std::make_unique<KvCharacterBackPackAddonSo>(), Kind::BackPack});
    kinds.push_back({std::make_unique<KvCharacterHairAddonSo>(), Kind::Hair});
    kinds.push_back({std::make_unique<KvCharacterShoesAddonSo>(), Kind::Shoes});
    kinds.push_back({std::make_unique<KvCharacterEyeBrowsAddonSo>(), Kind::EyeBrows});
    for (const KindDefaults& k : kinds) {
        // Adds the kind's number to a failure message, which otherwise would not say which of the
        // nine classes broke inside the loop.
        SCOPED_TRACE(static_cast<int>(k.kind));
        EXPECT_EQ(k.asset->AddonType(), k.kind);
        EXPECT_EQ(k.asset->Id(), 1);
        EXPECT_EQ(k.asset->Cost(), 20);
        EXPECT_EQ(k.asset->AdCountToUnlock(), 2);
        EXPECT_TRUE(k.asset->IsLocked());
        EXPECT_FALSE(k.asset->IsSelected());
        EXPECT_FALSE(k.asset->IsUniversal());
        EXPECT_EQ(k.asset->Character(), nullptr);
    }
    // The plain base differs from the nine classes above in two defaults: it is universal and
    // needs one ad, not two. Its kind is Hat as well, so a hats class that lost its own defaults
    // would still pass the kind check above and be caught by these two.
    const KvCharacterAddonSo base;
    EXPECT_EQ(base.AddonType(), Kind::Hat);
    EXPECT_TRUE(base.IsUniversal());
    EXPECT_EQ(base.AdCountToUnlock(), 1);
    EXPECT_EQ(base.Cost(), 20);
    EXPECT_TRUE(base.IsLocked());

    // Both lists start with Legs. The loading test depends on this to tell a list the file
    // replaced from one it left alone.
    const KvCharacterTorsoAddonSo torso;
    EXPECT_FALSE(torso.IsFullTorso);
    EXPECT_EQ(torso.AddonsToDisableOnFullTorso, std::vector<Kind>{Kind::Legs});
    EXPECT_EQ(torso.AddonsToEnableOnNoFullTorso, std::vector<Kind>{Kind::Legs});

    // A character needs one ad to unlock, like the base addon and unlike the specific addon
    // classes.
    const KvCharacterDataSo character;
    EXPECT_EQ(character.Id(), 1);
    EXPECT_EQ(character.Cost(), 20);
    EXPECT_EQ(character.AdCountToUnlock(), 1);
    EXPECT_TRUE(character.IsLocked());
    EXPECT_FALSE(character.IsSelected());
    EXPECT_TRUE(character.GetCharacterAddons().empty());
}

// Defaults come from the class the file names, and the file then overrides just the fields it
// mentions. Three files cover a subclass with lists, a subclass with a nested mesh, and the base
// class itself.
TEST_F(KvCharacterDataTest, AFileLoadsAsTheClassItNamesOverThatClassDefaults) {
    // Kinds are stored as numbers: 2 is Legs and 7 is Hair. The file leaves out the kind, the ad
    // count and the second list, so those three must come from the class.
    assets.folder.Write("CharactersData/Addons/Robe.json",
                        R"({"Class": "KvCharacterTorsoAddonSo", "CharacterAddon": {"Id": 7},
                            "IsFullTorso": true, "AddonsToDisableOnFullTorso": [2, 7]})");
    assets.folder.Write("CharactersData/Addons/Curls.json",
                        R"({"Class": "KvCharacterHairAddonSo", "CharacterAddon": {"Id": 3},
                            "FullHairMesh": {"Name": "Curls", "Parts": [{"Shape": "Sphere", "Scale": [1, 0.5, 1]}]}})");
    assets.folder.Write("CharactersData/Addons/Star.json",
                        R"({"Class": "KvCharacterAddonSo", "CharacterAddon": {"AddonType": 5}})");

    auto robe = CharacterAssets::AddonAs<KvCharacterTorsoAddonSo>("Robe");
    ASSERT_NE(robe, nullptr);
    EXPECT_EQ(robe->Id(), 7);
    EXPECT_EQ(robe->AddonType(), Kind::Torso) << "the class's kind stands where the file says none";
    // Two is the torso class's value; the base class's would be one.
    EXPECT_EQ(robe->AdCountToUnlock(), 2);
    EXPECT_TRUE(robe->IsFullTorso);
    // The file's list replaces the default. Appending [2, 7] to the default Legs would give three
    // entries, with Legs twice.
    EXPECT_EQ(robe->AddonsToDisableOnFullTorso, (std::vector<Kind>{Kind::Legs, Kind::Hair}));
    EXPECT_EQ(robe->AddonsToEnableOnNoFullTorso, std::vector<Kind>{Kind::Legs});

    auto curls = CharacterAssets::AddonAs<KvCharacterHairAddonSo>("Curls");
    ASSERT_NE(curls, nullptr);
    ASSERT_NE(curls->FullHairMesh, nullptr);
    EXPECT_EQ(curls->FullHairMesh->Name(), "Curls");
    // An assertion, not an expectation, because the next lines index element 0 and must not run on
    // an empty list.
    ASSERT_EQ(curls->FullHairMesh->Parts().size(), 1u);
    EXPECT_EQ(curls->FullHairMesh->Parts()[0].shape, Engine::PrimitiveType::Sphere);
    // The middle component is the one that differs from 1, so a scale read in the wrong order
    // would show.
    EXPECT_FLOAT_EQ(curls->FullHairMesh->Parts()[0].scale.y, 0.5f);
    // A mesh the file does not mention stays null.
    EXPECT_EQ(curls->HalfHairMesh, nullptr);

    auto star = CharacterAssets::Addon("Star");
    ASSERT_NE(star, nullptr);
    // Compares the exact run-time class, so an object of the glasses class would fail here even
    // though its kind is also Glasses.
    EXPECT_EQ(typeid(*star), typeid(KvCharacterAddonSo));
    EXPECT_EQ(star->AddonType(), Kind::Glasses);
    EXPECT_TRUE(star->IsUniversal());
    EXPECT_EQ(ErrorLines(), "");
}

// A refused addon must not take its character down with it: Ada lists all six bad files and still
// loads, with those entries unset.
TEST_F(KvCharacterDataTest, ABadAddonFileIsSkippedNamingFileAndFieldAndItsEntryReadsUnset) {
    struct Row {
        std::string file;
        std::string text;
        // Text the log must contain. For a bad field it starts with the full path to it, down to
        // an array index as in FullHairMesh.Parts[0].Shape.
        std::string fault;
    };
    const std::vector<Row> rows = {
        {"NoClass", R"({"CharacterAddon": {"Id": 1}})", "Class: missing"},
        {"Unknown", R"({"Class": "KvCharacterCapeAddonSo"})",
         "unknown addon class \"KvCharacterCapeAddonSo\""},
        {"WrongKind", R"({"Class": "KvCharacterHatsAddonSo", "CharacterAddon": {"AddonType": 1}})",
         "CharacterAddon.AddonType: Torso (1) does not match the class KvCharacterHatsAddonSo"},
        {"NoKind", R"({"Class": "KvCharacterAddonSo", "CharacterAddon": {"AddonType": 0}})",
         "CharacterAddon.AddonType: 0 is not an addon kind"},
        {"Negative", R"({"Class": "KvCharacterLegsAddonSo", "CharacterAddon": {"Cost": -5}})",
         "CharacterAddon.Cost: a price cannot be negative"},
        {"BadMesh", R"({"Class": "KvCharacterHairAddonSo", "FullHairMesh": {"Parts": [{"Shape": "Cone"}]}})",
         "FullHairMesh.Parts[0].Shape: unknown primitive \"Cone\""},
    };
    std::vector<std::string> names;
    for (const Row& row : rows) {
        assets.folder.Write("CharactersData/Addons/" + row.file + ".json", row.text);
        names.push_back(row.file);
    }
    assets.Add(CharacterFile{.name = "Ada", .addons = names});
    const auto ada = CharacterAssets::Character("Ada");
    ASSERT_NE(ada, nullptr);
    // The log is not cleared between rows, so the checks search the messages of all six files.
    // This works because each row has its own file name and its own fault text.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        EXPECT_EQ(CharacterAssets::Addon(row.file), nullptr);
        EXPECT_TRUE(Logged("CharactersData/Addons/" + row.file + ".json")) << ErrorLines();
        EXPECT_TRUE(Logged(row.fault)) << ErrorLines();
    }
    // These are the kinds the refused files could have produced: Hat and Torso from the class and
    // the number that disagree, Legs from the negative price, Hair from the bad mesh. A half-read
    // addon left in the list would make one of them true.
    for (Kind kind : {Kind::Hat, Kind::Torso, Kind::Legs, Kind::Hair})
        EXPECT_FALSE(ada->Contains(kind));
}

// The references form a loop: Ada lists Cap, and Cap names Ada as its owner. Loading has to close
// that loop on the existing object, not on a second copy.
TEST_F(KvCharacterDataTest, CharacterAndAddonsReachEachOtherAsTheSameObjects) {
    assets.Add(CharacterFile{.name = "Ada", .id = 1, .addons = {"Cap", "Shades"}});
    assets.Add(CharacterFile{.name = "Bo", .id = 2, .addons = {"Shades"}});
    assets.Add(AddonFile{.name = "Cap", .owner = "Ada"});
    assets.Add(AddonFile{.name = "Shades",
                         .cls = "KvCharacterGlassesAddonSo",
                         .kind = Kind::Glasses,
                         .universal = true,
                         .owner = "Ada"});

    // The checks below index the result, so they rely on Ada coming before Bo.
    const auto all = Engine::Assets::LoadAll<KvCharacterDataSo>("CharactersData/");
    ASSERT_EQ(all.size(), 2u) << "the addons' folder is not read as characters";
    const auto cap = CharacterAssets::Addon("Cap");
    EXPECT_EQ(cap->Character(), all[0]);
    EXPECT_EQ(all[0]->GetCharacterAddons(Kind::Glasses).at(0),
              all[1]->GetCharacterAddons(Kind::Glasses).at(0))
        << "one file, one shared addon";
    // The change goes in through Bo's list and is read through Ada's, which works because both
    // hold one object.
    all[1]->GetCharacterAddons(Kind::Glasses)[0]->SetIsLocked(false);
    EXPECT_FALSE(all[0]->IsLockedAddon(CharacterAssets::Addon("Shades").get()));
}

TEST_F(KvCharacterDataTest, QueriesFilterByKindSkipUnsetEntriesAndMatchAssetsByIdentity) {
    // Two hats with Id 1 (the second a different asset), a selected hat 2 after them, an unset entry, a
    // missing file, and glasses.
    assets.Add(CharacterFile{.name = "Ada", .addons = {"HatA", "", "HatB", "Missing", "Hat2", "Glasses"}});
    assets.Add(AddonFile{.name = "HatA", .id = 1, .selected = false});
    assets.Add(AddonFile{.name = "HatB", .id = 1, .selected = true});
    assets.Add(AddonFile{.name = "Hat2", .id = 2, .selected = true});
    assets.Add(AddonFile{.name = "Glasses", .cls = "KvCharacterGlassesAddonSo", .kind = Kind::Glasses});
    assets.Add(AddonFile{.name = "Stranger", .id = 1});
    const auto ada = CharacterAssets::Character("Ada");
    const auto hatA = CharacterAssets::Addon("HatA");
    const auto hatB = CharacterAssets::Addon("HatB");
    const auto hat2 = CharacterAssets::Addon("Hat2");
    const auto stranger = CharacterAssets::Addon("Stranger");

    // Three hats, one pair of glasses and two unset entries make six; the queries by kind leave
    // the last two out.
    EXPECT_EQ(ada->GetCharacterAddons().size(), 6u) << "the list itself keeps its unset entries";
    // The filtered list keeps the order of the character's own list.
    EXPECT_EQ(ada->GetCharacterAddons(Kind::Hat), (std::vector{hatA, hatB, hat2}));
    EXPECT_TRUE(ada->GetCharacterAddons(Kind::Torso).empty());
    EXPECT_TRUE(ada->Contains(Kind::Glasses));
    EXPECT_FALSE(ada->Contains(Kind::Torso));
    EXPECT_TRUE(ada->Contains(hatA.get()));
    EXPECT_FALSE(ada->Contains(stranger.get())) << "an equal Id is not the same asset";
    // Two entries of the list are unset, and a null argument must not count as a match for them.
    EXPECT_FALSE(ada->Contains(nullptr));

    EXPECT_EQ(ada->GetSelectedAddon(Kind::Hat), hatB) << "the earlier of two selected entries";
    EXPECT_EQ(ada->GetSelectedAddon(Kind::Glasses), nullptr) << "entries, none selected";
    EXPECT_EQ(ada->GetSelectedAddon(Kind::Torso), nullptr) << "no entries";

    EXPECT_TRUE(ada->IsLockedAddon(stranger.get()));
    // With its own flag now set, the stranger would read as selected if the query looked at the
    // addon alone; it must also be in the list.
    stranger->SetIsSelected(true);
    EXPECT_FALSE(ada->IsSelectedAddon(stranger.get()));
    EXPECT_TRUE(ada->IsSelectedAddon(hat2.get()));
    // HatA comes first and has the same Id, so a lookup by Id would return HatA here.
    EXPECT_EQ(ada->CharacterData().GetCharacterAddonData(hatB.get()), hatB);
    EXPECT_EQ(ada->CharacterData().GetCharacterAddonData(stranger.get()), nullptr);
}

// Selecting and unlocking match differently: selection clears flags by kind and Id, while
// unlocking looks for the very object in the list.
TEST_F(KvCharacterDataTest, SelectAddonClearsOtherIdsOfItsKindAndUnlockTouchesOnlyListedAssets) {
    assets.Add(CharacterFile{.name = "Ada", .addons = {"HatA", "HatB", "Hat2", "Glasses"}});
    assets.Add(AddonFile{.name = "HatA", .id = 1});
    assets.Add(AddonFile{.name = "HatB", .id = 1, .selected = true});
    assets.Add(AddonFile{.name = "Hat2", .id = 2, .selected = true});
    assets.Add(AddonFile{
        .name = "Glasses", .cls = "KvCharacterGlassesAddonSo", .kind = Kind::Glasses, .selected = true});
    assets.Add(AddonFile{.name = "Stranger", .id = 9});
    const auto ada = CharacterAssets::Character("Ada");
    const auto hatA = CharacterAssets::Addon("HatA");

    // Id 1 is being selected, so Hat2 with Id 2 is cleared while HatB with Id 1 is not. Two hats
    // can therefore be selected at once when they share an Id.
    ada->SelectAddon(hatA.get());
    EXPECT_TRUE(hatA->IsSelected());
    EXPECT_TRUE(CharacterAssets::Addon("HatB")->IsSelected()) << "same Id: keeps its flag";
    EXPECT_FALSE(CharacterAssets::Addon("Hat2")->IsSelected());
    EXPECT_TRUE(CharacterAssets::Addon("Glasses")->IsSelected()) << "another kind is left alone";

    const auto stranger = CharacterAssets::Addon("Stranger");
    // The stranger's Id is 9, which differs from HatA's Id 1, so HatA loses its flag although the
    // newly selected hat is not in Ada's list.
    ada->SelectAddon(stranger.get());
    EXPECT_TRUE(stranger->IsSelected()) << "the addon is selected even when the character does not list it";
    EXPECT_FALSE(hatA->IsSelected());

    ada->UnlockAddon(stranger.get());
    EXPECT_TRUE(stranger->IsLocked()) << "an addon the character does not list stays locked";
    ada->UnlockAddon(hatA.get());
    EXPECT_FALSE(hatA->IsLocked());
    // HatB shares HatA's Id and still stays locked, since unlocking goes by object.
    EXPECT_TRUE(CharacterAssets::Addon("HatB")->IsLocked());
}

} // namespace
