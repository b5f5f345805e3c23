// The selection screen's tabs: the hat tab's cells built from the previewed character (padded with
// inert empty cells), the highlight of the previewed cell, a locked preview sent back to the selected
// character or covered by a notice, the tab buttons of kinds the character lacks hidden, and the buy
// and select buttons offered under what is previewed, with the ads medium's two presses.
#include "toolkit/tests/CharacterAssets.h"
#include "toolkit/tests/CharacterManagerObjects.h"
#include "toolkit/tests/CharacterScreenObjects.h"

#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/systems/character_selection_system/KvCharacterManager.h"

#include "engine/core/Log.h"
#include "engine/testing/EngineFixture.h"

#include <string>
#include <vector>

using KvTest::AddonFile;
using KvTest::CharacterAssets;
using KvTest::CharacterFile;
using KvTest::CharacterScreen;
using KvTest::Press;
using Event = KvCharacterManagerEvent;
using Kind = KvCharacterAddonsType;

namespace {

// Tests describe characters and hats as asset files, then create the manager and the screen on top
// of them. The manager's events are reset on both sides of each test, so listeners from one test
// can't answer another.
class KvCharacterSelectionTabsTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        KvTest::ResetCharacterManagerEvent();
    }
    void TearDown() override {
        KvTest::ResetCharacterManagerEvent();
        // Puts the editor flag back to false whatever a test left it at, before the base fixture
        // shuts down.
        Engine::Log::SetInsideEditor(false);
        EngineFixture::TearDown();
    }

    // A character with `hats` hats of its own, named "<name>Hat<i>", the first worn.
    void Character(const std::string& name, int id, bool locked, bool selected, int hats,
                   int cost = 50) const {
        std::vector<std::string> list;
        for (int i = 0; i < hats; ++i) {
            // The name ties the parts together: it is the hat's asset name, its entry in the
            // character's list and, in the checks below, its icon. Three hats for Ada give AdaHat0
            // to AdaHat2.
            const std::string hat = name + "Hat" + std::to_string(i);
            list.push_back(hat);
            // Only hat 0 is unlocked and selected; each later one is locked and costs 30. A test
            // that needs a hat for sale can therefore take any index above 0.
            assets.Add(AddonFile{
                .name = hat, .id = i, .locked = i > 0, .selected = i == 0, .owner = name, .cost = 30});
        }
        // The character's own price comes from the parameter, while its ad count is fixed at 2,
        // which the ads test counts down.
        assets.Add(CharacterFile{.name = name,
                                 .id = id,
                                 .locked = locked,
                                 .selected = selected,
                                 .cost = cost,
                                 .ads = 2,
                                 .addons = list});
    }
    static bool Shown(const KvUIButton* button) { return button->GetGameObject().ActiveSelf(); }

    CharacterAssets assets;
};

TEST_F(KvCharacterSelectionTabsTest, TheHatTabBuildsACellPerHatAndPadsToEightWithInertCells) {
    struct Row {
        int hats;
        std::size_t empty;
    };
    // Three hats need five empty cells to reach eight. Ten hats are already past eight, so no
    // padding is added and no hat is cut off.
    for (const Row row : {Row{3, 5}, Row{10, 0}}) {
        SCOPED_TRACE(row.hats);
        // Both rows use the name Ada with different hat counts, so the old managers and cached
        // assets must go before the new files are read.
        KvTest::DestroyCharacterManagers();
        Engine::Assets::ClearCache();
        Character("Ada", 1, false, true, row.hats);
        KvCharacterManager* manager = KvTest::MakeCharacterManager();
        CharacterScreen screen;
        // The preview is set before the tab is pressed, because the cells are built from the
        // character previewed at that moment.
        Event::LoadCharacter(CharacterAssets::Character("Ada"), false);
        Press(*screen.hatTabButton);

        const auto cells = screen.Cells();
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(row.hats) + row.empty);
        // The tab's own list holds only the hat cells, while Cells() also counts the padding: 3
        // against 8 in the first row.
        ASSERT_EQ(screen.hatTab->addons.size(), static_cast<std::size_t>(row.hats));
        for (int i = 0; i < row.hats; ++i) {
            // Cell order follows the character's list, and the cell's data, its try-on button and
            // its icon must all agree on the same hat.
            const auto hat = CharacterAssets::Addon("AdaHat" + std::to_string(i));
            EXPECT_EQ(cells[i]->Data(), hat);
            EXPECT_EQ(cells[i]
                          ->GetGameObject()
                          .GetComponent<KvLoadCharacterAddonButton>()
                          ->CharacterAddonDataToLoad,
                      hat);
            EXPECT_EQ(cells[i]->iconImg->Sprite(), "AdaHat" + std::to_string(i));
        }
        // Padding starts right after the last hat: indexes 3 to 7 in the first row, and no pass at
        // all in the second.
        for (std::size_t i = static_cast<std::size_t>(row.hats); i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->Data(), nullptr);
            EXPECT_FALSE(cells[i]->GetGameObject().GetComponent<Engine::Button>()->Interactable());
        }
        EXPECT_EQ(manager->LoadedCharacterAddon(), CharacterAssets::Addon("AdaHat0"))
            << "the worn hat is tried on";
        EXPECT_TRUE(KvTest::Highlighted(*cells[0]));
        EXPECT_FALSE(KvTest::Highlighted(*cells[1]));

        // A new opening builds afresh.
        Press(*screen.characterTabButton);
        Press(*screen.hatTabButton);
        // The count must stay the same after reopening, 8 and not 16, which shows that the old
        // cells are gone and not added to.
        EXPECT_EQ(screen.Cells().size(), cells.size());
        KvTest::DestroyCharacterManagers();
        Engine::DestroyImmediate(&screen.tabs->GetGameObject());
    }
}

TEST_F(KvCharacterSelectionTabsTest, PressingACellTriesItOnAndWithNothingTriedOnTheEmptyCellsLightUp) {
    Character("Ada", 1, false, true, 3);
    KvCharacterManager* manager = KvTest::MakeCharacterManager();
    CharacterScreen screen;
    Event::LoadCharacter(CharacterAssets::Character("Ada"), false);
    Press(*screen.hatTabButton);
    // These cell pointers hold only until the hat tab is opened again, since an opening builds new
    // cells; this test doesn't reopen it.
    const auto cells = screen.Cells();

    // Cell 2 holds AdaHat2, which is locked at 30, so trying it on also switches the offer from
    // select to buy.
    Press(*cells[2]->GetGameObject().GetComponent<KvLoadCharacterAddonButton>());
    EXPECT_EQ(manager->LoadedCharacterAddon(), CharacterAssets::Addon("AdaHat2"));
    EXPECT_TRUE(KvTest::Highlighted(*cells[2]));
    EXPECT_FALSE(KvTest::Highlighted(*cells[0]));
    EXPECT_TRUE(Shown(screen.buyHat)) << "a locked hat is offered for sale";
    EXPECT_FALSE(Shown(screen.selectHat));
    EXPECT_EQ(screen.buyHat->Cost(), 30);

    // Confirming the character (a button beside the tabs) ends the try-on.
    Press(*KvTest::MakeButton<KvSelectCharacterButton>("Confirm", nullptr));
    EXPECT_EQ(manager->LoadedCharacterAddon(), nullptr);
    EXPECT_FALSE(KvTest::Highlighted(*cells[2]));
    // The manager's tried-on hat is now null, and so is the data of the padding cells. With three
    // hats the padding runs from 3 to 7, and its first and last cells are checked.
    EXPECT_TRUE(KvTest::Highlighted(*cells[3]));
    EXPECT_TRUE(KvTest::Highlighted(*cells[7]));
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(KvCharacterSelectionTabsTest, TheHatTabButtonShowsOnlyForACharacterWithHats) {
    Character("Ada", 1, false, true, 2);
    Character("Bo", 2, false, false, 0);
    KvTest::MakeCharacterManager();
    CharacterScreen screen;
    Event::LoadCharacter(CharacterAssets::Character("Bo"), false);
    EXPECT_FALSE(screen.hatTabButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen.characterTabButton->GetGameObject().ActiveSelf());
    // Going back to Ada checks that hiding is not final: the button has to reappear although its
    // own object was inactive when the preview changed.
    Event::LoadCharacter(CharacterAssets::Character("Ada"), false);
    EXPECT_TRUE(screen.hatTabButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(ErrorLines(), "");
}

TEST_F(KvCharacterSelectionTabsTest, ALockedPreviewGoesBackToTheSelectedCharacterOrShowsTheNotice) {
    // Ada is selected and lists Bo's first hat as well as her own; Bo is locked.
    Character("Bo", 2, true, false, 2);
    Character("Ada", 1, false, true, 1);
    // Ada is described again under the same name, now also listing BoHat0. The hats themselves
    // come from the helper calls above, so BoHat0 still names Bo as its owner.
    assets.Add(CharacterFile{
        .name = "Ada", .id = 1, .locked = false, .selected = true, .addons = {"AdaHat0", "BoHat0"}});
    assets.Add(AddonFile{.name = "Stray", .id = 5});
    // Bo's new list has three entries, which is where the three cells expected below come from.
    // BoHat1 is in his list but not in Ada's.
    assets.Add(CharacterFile{.name = "Bo", .id = 2, .locked = true, .addons = {"BoHat0", "BoHat1", "Stray"}});
    KvCharacterManager* manager = KvTest::MakeCharacterManager();

    // One manager serves both passes. The first leaves Ada previewed, so each pass loads Bo again
    // before it opens the tab.
    for (const bool reverse : {true, false}) {
        SCOPED_TRACE(reverse);
        // The screen is built switched off so that the flag on the next line is in place before
        // the tabs become active.
        CharacterScreen screen(false);
        screen.hatTab->reverseToSelectedCharacterIfLocked = reverse;
        screen.tabs->GetGameObject().SetActive(true);
        Event::LoadCharacter(CharacterAssets::Character("Bo"), false);
        Press(*screen.hatTabButton);

        const auto& cells = screen.hatTab->addons;
        ASSERT_EQ(cells.size(), 3u) << "built for the locked character";
        if (reverse) {
            // The preview has moved to Ada, but the cells were built for Bo and stay in the list.
            // They are judged against Ada instead, and none of the three passes.
            EXPECT_EQ(manager->LoadedCharacterData(), CharacterAssets::Character("Ada"));
            EXPECT_FALSE(screen.notice->GetGameObject().ActiveSelf());
            // Each shows only if Ada lists it and owns it: BoHat0 is listed but Bo's; the stray hat has no
            // owner.
            for (const auto& cell : cells)
                EXPECT_FALSE(cell->GetGameObject().ActiveSelf()) << cell->Data()->Icon();
        } else {
            EXPECT_EQ(manager->LoadedCharacterData(), CharacterAssets::Character("Bo"));
            EXPECT_TRUE(screen.notice->GetGameObject().ActiveSelf());
            for (const auto& cell : cells)
                EXPECT_FALSE(cell->GetGameObject().ActiveSelf());
        }
        Engine::DestroyImmediate(&screen.tabs->GetGameObject());
    }
}

TEST_F(KvCharacterSelectionTabsTest, WithNothingPreviewedTheHatTabBuildsNoCellsAndHidesTheNotice) {
    // The manager is given a folder for which the test adds no characters, so nothing is previewed
    // when the tab opens.
    KvTest::MakeCharacterManager("Nowhere/");
    CharacterScreen screen;
    Press(*screen.hatTabButton);
    // Not even padding is built here, unlike for a character with few hats. The notice stays
    // hidden too, so having no preview does not count as a locked one.
    EXPECT_TRUE(screen.Cells().empty());
    EXPECT_FALSE(screen.notice->GetGameObject().ActiveSelf());
}

TEST_F(KvCharacterSelectionTabsTest, TheCharacterTabOffersBuyOrSelectAndTheAdsMediumTakesTwoPresses) {
    Character("Ada", 1, false, true, 0);
    // Bo and Cy have different prices, so the cost on the button tells which of them it refers to.
    Character("Bo", 2, true, false, 0, 50);
    Character("Cy", 3, true, false, 0, 70);
    KvCharacterManager* manager = KvTest::MakeCharacterManager();
    CharacterScreen screen;
    Press(*screen.characterTabButton);
    EXPECT_EQ(manager->LoadedCharacterData(), CharacterAssets::Character("Ada"))
        << "the tab previews the selected";
    EXPECT_TRUE(Shown(screen.selectCharacter));
    EXPECT_FALSE(Shown(screen.buyCharacter));

    Event::LoadCharacter(CharacterAssets::Character("Bo"), false);
    EXPECT_TRUE(Shown(screen.buyCharacter));
    EXPECT_FALSE(Shown(screen.selectCharacter));
    EXPECT_EQ(screen.buyCharacter->Cost(), 50);

    // Watched ads, two of them.
    screen.buyCharacter->SetUnlockMedium(KvUnlockMedium::WatchAds);
    // The button picks up its ad count on a refresh, so one is sent after the medium has changed.
    Event::RefreshUI();
    EXPECT_EQ(screen.buyCharacter->AdCount(), 2);
    Press(*screen.buyCharacter);
    // The remaining count lives in the character's data and the button shows it. It goes from 2 to
    // 1 with Bo still locked, and the second press uses the last ad and unlocks him.
    EXPECT_EQ(CharacterAssets::Character("Bo")->AdCountToUnlock(), 1);
    EXPECT_TRUE(CharacterAssets::Character("Bo")->IsLocked());
    EXPECT_EQ(screen.buyCharacter->AdCount(), 1);
    Press(*screen.buyCharacter);
    EXPECT_FALSE(CharacterAssets::Character("Bo")->IsLocked());
    // The offer changes from buy to select as a result of the press itself, with no refresh sent
    // by the test.
    EXPECT_FALSE(Shown(screen.buyCharacter));
    EXPECT_TRUE(Shown(screen.selectCharacter));

    // A button with its own target shows that target's price.
    screen.buyCharacter->SetUnlockMedium(KvUnlockMedium::Points);
    // The target is set before the preview changes, so the button already has it when it works out
    // the price, 70 instead of Bo's 50.
    screen.buyCharacter->CharacterToBuy = CharacterAssets::Character("Cy");
    Event::LoadCharacter(CharacterAssets::Character("Cy"), false);
    EXPECT_EQ(screen.buyCharacter->Cost(), 70);

    // An ads press with nothing to buy counts nothing.
    screen.buyCharacter->CharacterToBuy = nullptr;
    screen.buyCharacter->SetUnlockMedium(KvUnlockMedium::WatchAds);
    Event::LoadCharacter(CharacterAssets::Character("Ada"), false);
    // The count is set after the preview event so that a refresh can't overwrite it. A refused
    // press then has to return false and leave it at 2, not 1.
    screen.buyCharacter->SetAdCount(2);
    EXPECT_FALSE(screen.buyCharacter->UnlockWithAds());
    EXPECT_EQ(screen.buyCharacter->AdCount(), 2);
}

} // namespace
