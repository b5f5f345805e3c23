// The booster bar's pop-ups on the booted game: Play at each unlock level opens that level's pop-up (the
// grey-seat one too), a level between them opens none, and the unlock levels agree with the shipped
// levels: the grey-seat pop-up comes at the first level with fixed blocks, and every pop-up's level is
// one the pop-up rule can reach.
#include "game/interactive_components/scripts/BoosterController.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/level_flow/StatesHandler.h"

#include "engine/data/Prefs.h"

#include "tests/BootedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>

using InteractiveComponents::BoosterController;
using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;

namespace {

enum class PopUp { None, Freeze, Jump, Expand, GreySeat };

struct UnlockCase {
    const char* name;
    int level;
    PopUp popUp;
    UIStates state;
};

void PrintTo(const UnlockCase& c, std::ostream* os) {
    *os << c.name;
}

Engine::GameObject* PanelOf(const BoosterController& b, PopUp popUp) {
    switch (popUp) {
    case PopUp::Freeze:
        return b.freezePopUp.Get();
    case PopUp::Jump:
        return b.jumpPopUp.Get();
    case PopUp::Expand:
        return b.expandPopUp.Get();
    case PopUp::GreySeat:
        return b.greySeatPopUp.Get();
    case PopUp::None:
        break;
    }
    return nullptr;
}

class UnlockFixture : public BootedGame {
protected:
    void BootAt(int level) {
        Prefs::SetString(Keys::FirstLaunch, Keys::FirstLaunchValue);
        Prefs::SetInt(Keys::CurrentLevelNumber, level);
        Prefs::SetInt(Keys::Hearts, 5);
        Prefs::SetInt(Keys::MaxHearts, 5);
        Boot();
    }
};

class UnlockPopUpsEndToEndTest : public UnlockFixture, public testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockPopUpsEndToEndTest, PlayOpensTheLevelsPopUp) {
    const UnlockCase& c = GetParam();
    BootAt(c.level);
    ASSERT_TRUE(ClickPlay());
    const BoosterController& boosters = *BoosterController::Instance();
    EXPECT_EQ(StatesHandler::UiState(), c.state);
    for (PopUp popUp : {PopUp::Freeze, PopUp::Jump, PopUp::Expand, PopUp::GreySeat})
        EXPECT_EQ(PanelOf(boosters, popUp)->ActiveSelf(), popUp == c.popUp) << static_cast<int>(popUp);
    if (c.popUp != PopUp::GreySeat)
        return;
    // Its one control gives the level back.
    Press(*boosters.greySeatPopUp.Get(), "UseButton");
    Seconds(0.6);
    EXPECT_FALSE(boosters.greySeatPopUp.Get()->ActiveSelf());
    EXPECT_EQ(StatesHandler::UiState(), UIStates::Gameplay);
    EXPECT_EQ(ErrorLines(), "");
}

INSTANTIATE_TEST_SUITE_P(Levels, UnlockPopUpsEndToEndTest,
                         testing::Values(UnlockCase{"Freeze", 4, PopUp::Freeze, UIStates::FreezeTutorial},
                                         UnlockCase{"Jump", 6, PopUp::Jump, UIStates::JumpTutorial},
                                         UnlockCase{"GreySeats", 10, PopUp::GreySeat,
                                                    UIStates::GraySeatPopup},
                                         UnlockCase{"BetweenThem", 11, PopUp::None, UIStates::Gameplay},
                                         UnlockCase{"Expand", 12, PopUp::Expand, UIStates::ExpandTutorial}),
                         [](const testing::TestParamInfo<UnlockCase>& info) { return info.param.name; });

using UnlockLevelsTest = UnlockFixture;

TEST_F(UnlockLevelsTest, TheGreySeatPopUpComesAtTheFirstLevelWithFixedBlocks) {
    BootAt(2);
    int firstFixed = INT_MAX;
    for (const auto& record : CabinoraGameController::Instance()->LevelsData())
        for (const GridCellData& cell : record->GridData().CellsData)
            if (cell.IsSeatObject() && !cell.Interactable)
                firstFixed = std::min(firstFixed, record->Id());
    const BoosterController& b = *BoosterController::Instance();
    EXPECT_EQ(b.greyLevel, firstFixed);
    // The pop-up rule shows nothing above the expand level, and an earlier match wins: each pop-up needs
    // a level of its own, and the grey one a level below the expand one.
    EXPECT_LT(b.freezeBoosterLevel, b.jumpBoosterLevel);
    EXPECT_LT(b.jumpBoosterLevel, b.greyLevel);
    EXPECT_LT(b.greyLevel, b.expandBoosterLevel);
}

} // namespace
