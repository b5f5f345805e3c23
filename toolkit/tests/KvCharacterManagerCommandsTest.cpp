// The character manager's commands, by record and by button press: previews and selections, unlocks
// of owned and universal addons, the first addon of a kind worn free, and the ways the selection
// screen could hand out a locked character or addon, or take points for nothing, which it must not.
#include "toolkit/tests/CharacterAssets.h"
#include "toolkit/tests/CharacterManagerObjects.h"
#include "toolkit/tests/RecordSpy.h"
#include "toolkit/tests/ToolkitLevelObjects.h"

#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonBuyButton.h"
#include "toolkit/systems/character_selection_system/KvCharacterBuyButton.h"
#include "toolkit/systems/character_selection_system/KvLoadCharacterAddonButton.h"
#include "toolkit/systems/character_selection_system/KvLoadCharacterButton.h"
#include "toolkit/systems/character_selection_system/KvSelectCharacterAddonButton.h"
#include "toolkit/systems/character_selection_system/KvSelectCharacterButton.h"

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"

#include <string>

using KvTest::AddonFile;
using KvTest::CharacterAssets;
using KvTest::CharacterFile;
using Events = KvCharacterManagerEvents;
using Kind = KvCharacterAddonsType;
using Event = KvCharacterManagerEvent;

namespace {

class KvCharacterManagerCommandsTest : public Engine::Testing::EngineFixture {
protected:
    // Ada (selected) wears Cap (hat 0) and may buy TopHat (hat 1, 30 points); her Shades are unlocked
    // but not worn. Bo (locked, 50 points) has a locked hat, and a universal torso only he lists. Both
    // list the universal, locked Star glasses.
    void SetUp() override {
        EngineFixture::SetUp();
        KvTest::ResetCharacterManagerEvent();
        assets.Add(CharacterFile{.name = "Ada",
                                 .id = 1,
                                 .locked = false,
                                 .selected = true,
                                 .addons = {"Cap", "TopHat", "Shades", "Star"}});
        assets.Add(CharacterFile{
            .name = "Bo", .id = 2, .locked = true, .cost = 50, .addons = {"BoCap", "Star", "Cape"}});
        assets.Add(AddonFile{.name = "Cap", .id = 0, .locked = false, .selected = true, .owner = "Ada"});
        assets.Add(AddonFile{.name = "TopHat", .id = 1, .owner = "Ada", .cost = 30});
        assets.Add(AddonFile{.name = "Shades",
                             .cls = "KvCharacterGlassesAddonSo",
                             .id = 1,
                             .kind = Kind::Glasses,
                             .locked = false,
                             .owner = "Ada"});
        assets.Add(AddonFile{.name = "Star",
                             .cls = "KvCharacterGlassesAddonSo",
                             .id = 2,
                             .kind = Kind::Glasses,
                             .universal = true,
                             .owner = "Ada"});
        assets.Add(AddonFile{.name = "BoCap", .id = 0, .owner = "Bo"});
        assets.Add(AddonFile{.name = "Cape",
                             .cls = "KvCharacterTorsoAddonSo",
                             .id = 1,
                             .kind = Kind::Torso,
                             .universal = true,
                             .owner = "Bo"});
        manager = KvTest::MakeCharacterManager();
        ada = CharacterAssets::Character("Ada");
        bo = CharacterAssets::Character("Bo");
    }
    void TearDown() override {
        KvTest::ResetCharacterManagerEvent();
        Engine::Log::SetInsideEditor(false);
        EngineFixture::TearDown();
    }

    static std::shared_ptr<KvCharacterAddonSo> Addon(const std::string& name) {
        return CharacterAssets::Addon(name);
    }
    static std::string Stored() { return KvCharacterManager::CharactersData().value_or("<absent>"); }
    // The saved flags of one addon element of one character record.
    static KvSavableCharacterAddon SavedAddon(int character, std::size_t element) {
        const std::vector<KvCharacterSavableData> records = KvTest::SavedRecords().value();
        for (const KvCharacterSavableData& record : records)
            if (record.Id == character)
                return record.addons->at(element);
        ADD_FAILURE() << "no record " << character;
        return {};
    }
    template <class B> B* Button(const std::string& name) { return KvTest::MakeButton<B>(name, nullptr); }

    CharacterAssets assets;
    KvCharacterManager* manager = nullptr;
    std::shared_ptr<KvCharacterDataSo> ada;
    std::shared_ptr<KvCharacterDataSo> bo;
};

TEST_F(KvCharacterManagerCommandsTest, LoadingPreviewsAndSelectsOnlyWhatIsUnlocked) {
    KvTest::RecordSpy<Event> spy;
    const std::string before = Stored();
    Event::LoadCharacter(bo, true);
    EXPECT_EQ(manager->LoadedCharacterData(), bo);
    EXPECT_EQ(manager->SelectedPlayerData(), ada) << "a locked character is only previewed";
    EXPECT_EQ(spy.Count(Events::RefreshUI), 1);
    EXPECT_EQ(Stored(), before);

    Event::LoadCharacter(ada, false);
    Event::LoadAddon(Addon("TopHat"), true);
    EXPECT_EQ(manager->LoadedCharacterAddon(), Addon("TopHat"));
    EXPECT_TRUE(Addon("Cap")->IsSelected()) << "a locked addon is only tried on";
    Event::LoadAddon(Addon("Shades"), true);
    EXPECT_TRUE(Addon("Shades")->IsSelected());
    EXPECT_TRUE(SavedAddon(1, 2).IsSelected) << "wearing it saves";
}

TEST_F(KvCharacterManagerCommandsTest, SelectingAKindTheCharacterLacksChangesAndSavesNothing) {
    Event::LoadCharacter(ada, false);
    KvTest::RecordSpy<Event> spy;
    const std::string before = Stored();
    Addon("Cape")->SetIsLocked(false);
    Event::SelectAddon(Addon("Cape"));
    EXPECT_FALSE(Addon("Cape")->IsSelected());
    EXPECT_TRUE(spy.records.size() == 1 && spy.records[0].Event == Events::SelectAddon) << "no redraw either";
    EXPECT_EQ(Stored(), before);
}

TEST_F(KvCharacterManagerCommandsTest, AnAddonTabWearsTheFirstOfAKindWithNoneWornAndSavesAtOnce) {
    // Locked: bought free of charge.
    Event::LoadCharacter(bo, false);
    Event::LoadAddonData(Kind::Hat, false);
    EXPECT_FALSE(Addon("BoCap")->IsLocked());
    EXPECT_TRUE(Addon("BoCap")->IsSelected());
    EXPECT_EQ(manager->LoadedCharacterAddon(), Addon("BoCap"));
    EXPECT_FALSE(SavedAddon(2, 0).IsLocked);
    EXPECT_TRUE(SavedAddon(2, 0).IsSelected);

    // Unlocked but not worn: worn, and saved without waiting for another change.
    Event::LoadCharacter(ada, false);
    Event::LoadAddonData(Kind::Glasses, false);
    EXPECT_TRUE(Addon("Shades")->IsSelected());
    EXPECT_TRUE(SavedAddon(1, 2).IsSelected);

    // A kind with one worn only loads it.
    Event::LoadAddonData(Kind::Hat, false);
    EXPECT_EQ(manager->LoadedCharacterAddon(), Addon("Cap"));
    EXPECT_TRUE(Addon("TopHat")->IsLocked());
}

TEST_F(KvCharacterManagerCommandsTest, UnlocksReachEveryListingCharacterAndAreSavedEvenWhenNothingIsWorn) {
    Event::LoadCharacter(ada, false);
    Event::UnlockAddon(Addon("Star"), false);
    EXPECT_FALSE(ada->IsLockedAddon(Addon("Star").get()));
    EXPECT_FALSE(bo->IsLockedAddon(Addon("Star").get()));
    EXPECT_FALSE(SavedAddon(1, 3).IsLocked);
    EXPECT_FALSE(SavedAddon(2, 1).IsLocked);

    // The loaded character has no torso, so wearing the cape does nothing; the purchase is saved anyway.
    Event::UnlockAddon(Addon("Cape"), true);
    EXPECT_FALSE(Addon("Cape")->IsSelected());
    EXPECT_FALSE(SavedAddon(2, 2).IsLocked);

    // With nothing loaded at all, the same.
    KvTest::DestroyCharacterManagers();
    manager = KvTest::MakeCharacterManager();
    Addon("Cape")->SetIsLocked(true);
    Event::UnlockAddon(Addon("Cape"), true);
    EXPECT_FALSE(SavedAddon(2, 2).IsLocked);
}

TEST_F(KvCharacterManagerCommandsTest, AnOwnedAddonWhoseOwnerDoesNotListItStaysLocked) {
    assets.Add(AddonFile{.name = "Stray", .id = 5, .owner = "Bo"});
    assets.Add(AddonFile{.name = "Orphan", .id = 6});
    Engine::Log::SetInsideEditor(true);
    for (const char* name : {"Stray", "Orphan"}) {
        SCOPED_TRACE(name);
        Event::UnlockAddon(Addon(name), false);
        EXPECT_TRUE(Addon(name)->IsLocked());
    }
    EXPECT_TRUE(Logged("Addon 5 Of Type Hat Is Not Universal And Its Owner Does Not List It"));
    EXPECT_TRUE(Logged("Addon 6 Of Type Hat Is Not Universal"));
}

TEST_F(KvCharacterManagerCommandsTest, AStaleTargetNeverLetsALockedHatBeWornFree) {
    // The player taps the locked top hat's cell, then opens the glasses tab, which loads the first
    // glasses by itself; the select button shows, since those glasses are unlocked, and is pressed.
    Event::LoadCharacter(ada, false);
    auto* cell = Button<KvLoadCharacterAddonButton>("TopHat cell");
    cell->SetCharacterDataToLoad(Addon("TopHat"));
    KvTest::Press(*cell);
    Event::LoadAddonData(Kind::Glasses, false);
    ASSERT_EQ(manager->LoadedCharacterAddon(), Addon("Shades"));
    KvTest::Press(*Button<KvSelectCharacterAddonButton>("Select addon"));

    EXPECT_TRUE(Addon("TopHat")->IsLocked());
    EXPECT_FALSE(Addon("TopHat")->IsSelected());
    EXPECT_TRUE(Addon("Cap")->IsSelected());
    EXPECT_TRUE(Addon("Shades")->IsSelected());
    EXPECT_FALSE(SavedAddon(1, 1).IsSelected);
}

TEST_F(KvCharacterManagerCommandsTest, SelectCommandsOnLockedTargetsChangeNothing) {
    const std::string before = Stored();
    Event::SelectCharacter(bo);
    Event::LoadCharacter(ada, false);
    Event::SelectAddon(Addon("TopHat"));
    Event::LoadAddon(Addon("TopHat"), false);
    Event::SelectAddon();

    // The locked character's cell was pressed; its select button has no target.
    auto* cell = Button<KvLoadCharacterButton>("Bo cell");
    cell->SetCharacterDataToLoad(bo);
    KvTest::Press(*cell);
    KvTest::Press(*Button<KvSelectCharacterButton>("Select"));

    EXPECT_TRUE(bo->IsLocked());
    EXPECT_FALSE(bo->IsSelected());
    EXPECT_EQ(manager->SelectedPlayerData(), ada);
    EXPECT_TRUE(Addon("TopHat")->IsLocked());
    EXPECT_FALSE(Addon("TopHat")->IsSelected());
    EXPECT_EQ(Stored(), before);
}

TEST_F(KvCharacterManagerCommandsTest, ConfirmingACharacterEndsTheAddonPreviewAndRedrawsTwice) {
    Event::UnlockCharacter(bo, false);
    Event::LoadCharacter(ada, false);
    Event::LoadAddon(Addon("TopHat"), false);
    KvTest::RecordSpy<Event> spy;
    auto* select = Button<KvSelectCharacterButton>("Select");
    select->SetCharacterDataToSelect(bo);
    KvTest::Press(*select);
    EXPECT_EQ(manager->LoadedCharacterAddon(), nullptr);
    EXPECT_EQ(manager->LoadedCharacterData(), bo);
    EXPECT_EQ(manager->SelectedPlayerData(), bo);
    EXPECT_TRUE(KvTest::SavedRecords()->at(1).IsSelected);
    EXPECT_EQ(spy.Count(Events::RefreshUI), 2);
}

TEST_F(KvCharacterManagerCommandsTest, BuyButtonsTakePointsOnlyForALockedTarget) {
    KvGameManager::SetPoints(100);
    auto* buyCharacter = Button<KvCharacterBuyButton>("Buy character");
    auto* buyAddon = Button<KvCharacterAddonBuyButton>("Buy addon");
    buyCharacter->SetCost(50);
    buyAddon->SetCost(30);
    KvTest::RecordSpy<KvUIButtonEvent> presses;

    // Nothing loaded: nothing to buy.
    KvTest::Press(*buyCharacter);
    KvTest::Press(*buyAddon);
    // A target of its own that is already unlocked, while a locked character is loaded.
    Event::LoadCharacter(bo, false);
    buyCharacter->CharacterToBuy = ada;
    KvTest::Press(*buyCharacter);
    EXPECT_EQ(KvGameManager::Points(), 100);
    EXPECT_TRUE(presses.records.empty());
    EXPECT_TRUE(bo->IsLocked());

    // The loaded locked character, bought and kept.
    buyCharacter->CharacterToBuy = nullptr;
    KvTest::Press(*buyCharacter);
    EXPECT_EQ(KvGameManager::Points(), 50);
    EXPECT_FALSE(bo->IsLocked());
    EXPECT_FALSE(KvTest::SavedRecords()->at(1).IsLocked);
    KvTest::Press(*buyCharacter);
    EXPECT_EQ(KvGameManager::Points(), 50) << "bought once";

    // The tried-on hat, worn at once.
    Event::LoadCharacter(ada, false);
    Event::LoadAddon(Addon("TopHat"), false);
    KvTest::Press(*buyAddon);
    EXPECT_EQ(KvGameManager::Points(), 20);
    EXPECT_TRUE(Addon("TopHat")->IsSelected());
    EXPECT_FALSE(Addon("Cap")->IsSelected());
    EXPECT_EQ(presses.records.size(), 2u);
}

TEST_F(KvCharacterManagerCommandsTest, ASecondManagerLoadsAndSavesOnceThenIgnoresCommands) {
    Engine::Prefs::DeleteKey("KvAllCharactersData");
    KvCharacterManager* second = KvTest::MakeCharacterManager();
    EXPECT_TRUE(KvCharacterManager::CharactersData()) << "it saved while it loaded";
    Event::LoadCharacter(bo, false);
    EXPECT_EQ(manager->LoadedCharacterData(), bo);
    EXPECT_EQ(second->LoadedCharacterData(), nullptr);
    Frames(1);
    EXPECT_EQ(Engine::FindObjectsOfType<KvCharacterManager>().size(), 1u) << "it goes when it starts";
}

} // namespace
