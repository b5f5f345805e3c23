// The jump booster end to end, on the booted game at the jump's unlock level: paid by the tutorial's free
// use, from the stock or with coins, it arms; the blocks of the front passenger's colour with a free
// seat glow; a tap through the pointer input sends the front passenger into the tapped block's first free
// seat; and then the pointer is back to dragging, which a drag proves. The tutorial's hint shows while the
// jump waits and is gone once it has happened.
#include "game/interactive_components/scripts/BoosterController.h"
#include "game/scripts/boosters/JumpPowerUp.h"
#include "game/scripts/boosters/JumpPowerUpButton.h"
#include "game/scripts/boosters/JumpPowerUpHandler.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "game/scripts/seats/GridObject.h"
#include "game/scripts/seats/SeatTrigger.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"
#include "toolkit/tools/camera_tools/click_to_select/KvClickToSelect.h"

#include "engine/core/Find.h"
#include "engine/data/Prefs.h"
#include "engine/testing/InputDriver.h"
#include "engine/testing/UiDriver.h"

#include "tests/BootedGame.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using InteractiveComponents::BoosterController;
using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;
using Engine::Testing::InputDriver;
using Engine::Testing::UiDriver;

namespace {

// Level 6 is where the jump unlocks. Its blue passenger goes at once to the blue block on the entrance
// cell; the green one behind it is next on the front tile, and is told to act a quarter of a second
// later, so the jump armed at the start is armed for green: the green block lights, the red ones not.
// The green block stands on the cell the tutorial's hand points at.
constexpr int JumpLevel = 6;
constexpr glm::ivec3 BlueBlock{0, 0, 0};
constexpr glm::ivec3 RedBlock{1, 0, 0};
constexpr glm::ivec3 OtherRedBlock{2, 0, 0};
constexpr glm::ivec3 GreenBlock{2, 0, 5};

enum class Payment { TutorialFreeUse, Stock, Coins };

struct JumpCase {
    const char* name;
    Payment payment;
    int stockBefore;
    int coinsBefore;
    int stockAfter;
    int coinsAfter;
};

void PrintTo(const JumpCase& c, std::ostream* os) {
    *os << c.name;
}

class JumpBoosterEndToEndTest : public BootedGame, public testing::WithParamInterface<JumpCase> {
protected:
    static GridObject* BlockAt(glm::ivec3 cell) { return GridManager::Instance()->GetGridObjectAt(cell); }

    static bool Glows(glm::ivec3 cell) {
        GridObject* block = BlockAt(cell);
        const auto* handler =
            block ? block->GetGameObject().GetComponentInChildren<JumpPowerUpHandler>() : nullptr;
        const Engine::GameObject* glow = handler ? handler->cellGlowHolder.Get() : nullptr;
        EXPECT_NE(glow, nullptr) << "every seat block carries the jump's glow";
        return glow && glow->ActiveInHierarchy();
    }

    static GridPassenger* FrontPassenger() {
        GridPassenger* front = nullptr;
        PassengerQueueManagerEvent::GetFirstPassenger([&front](GridPassenger* p) { front = p; });
        return front;
    }

    static glm::vec3 BlockMiddle(glm::ivec3 cell) {
        return GridManager::CellToWorldPosition(cell) + glm::vec3(0.5f, 0.5f, 0.5f);
    }

    static bool PressHoldMode() { return KvClickToHold::GetIsEnabled() && !KvClickToSelect::GetIsEnabled(); }
    static bool TapMode() { return KvClickToSelect::GetIsEnabled() && !KvClickToHold::GetIsEnabled(); }
};

TEST_P(JumpBoosterEndToEndTest, PaidArmedTappedAndBackToDragging) {
    const JumpCase& c = GetParam();
    Prefs::SetString(Keys::FirstLaunch, Keys::FirstLaunchValue);
    Prefs::SetInt(Keys::CurrentLevelNumber, JumpLevel);
    Prefs::SetInt(Keys::Hearts, 5);
    Prefs::SetInt(Keys::MaxHearts, 5);
    Prefs::SetInt(Keys::Coins, c.coinsBefore);
    Prefs::SetInt(Keys::JumpPower, c.stockBefore);
    if (c.payment != Payment::TutorialFreeUse)
        Prefs::SetString(Keys::JumpTutorial, Keys::TutorialDone);
    Boot();
    ASSERT_TRUE(ClickPlay());
    Frames(2);
    BoosterController* boosters = BoosterController::Instance();
    GridPassenger* passenger = FrontPassenger();
    ASSERT_NE(passenger, nullptr);
    ASSERT_EQ(passenger->PassengerColor(), Colors::Green);

    if (c.payment == Payment::TutorialFreeUse) {
        ASSERT_TRUE(boosters->jumpPopUp.Get()->ActiveSelf());
        EXPECT_EQ(StatesHandler::UiState(), UIStates::JumpTutorial);
        EXPECT_FALSE(KvClickToHold::GetIsEnabled() || KvClickToSelect::GetIsEnabled()) << "behind a pop-up";
        Press(*boosters->jumpPopUp.Get(), "UseButton");
    } else {
        EXPECT_FALSE(boosters->jumpPopUp.Get()->ActiveSelf());
        ASSERT_TRUE(PressHoldMode());
        const auto* marker = Engine::FindObjectOfType<JumpPowerUpButton>();
        ASSERT_NE(marker, nullptr);
        ASSERT_TRUE(UiDriver::Click(*marker->GetGameObject().GetComponent<Engine::Button>()));
    }

    // Armed: taps in place of drags, searches held, the green block lit, the others not.
    EXPECT_TRUE(JumpPowerUp::jumpEnabled);
    EXPECT_TRUE(TapMode());
    EXPECT_TRUE(Glows(GreenBlock));
    EXPECT_FALSE(Glows(BlueBlock));
    EXPECT_FALSE(Glows(RedBlock));
    EXPECT_FALSE(Glows(OtherRedBlock));
    EXPECT_EQ(Prefs::GetString(Keys::JumpTutorial), Keys::TutorialDone);
    EXPECT_EQ(Prefs::GetInt(Keys::JumpPower), c.stockAfter);
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), c.coinsAfter);
    if (c.payment == Payment::TutorialFreeUse) {
        // The tutorial's hand points at the block to tap.
        const Engine::GameObject* hand = boosters->tapOnSeat.Get();
        ASSERT_TRUE(hand->ActiveInHierarchy());
        const glm::vec2 block = InputDriver::ScreenOf(BlockMiddle(GreenBlock));
        EXPECT_LT(glm::distance(glm::vec2(hand->GetTransform().Position()), block), 100.0f);
    }
    Seconds(0.6); // the pop-up has closed, and the hint's delay has run out
    EXPECT_EQ(StatesHandler::UiState(), UIStates::Gameplay);
    EXPECT_EQ(boosters->hintTutorialPnl.Get()->ActiveSelf(), c.payment == Payment::TutorialFreeUse);
    EXPECT_EQ(FrontPassenger(), passenger) << "nobody walks while the jump waits";

    // A tap on a block of another colour is ignored; one on the green block sends the passenger in.
    InputDriver::TapAtWorld(BlockMiddle(RedBlock));
    Frames(1);
    EXPECT_TRUE(JumpPowerUp::jumpEnabled);
    InputDriver::TapAtWorld(BlockMiddle(GreenBlock));
    Frames(1);
    EXPECT_FALSE(JumpPowerUp::jumpEnabled);
    EXPECT_EQ(passenger->State(), GridPassengerState::JumpTowardsSeat);
    const SeatTrigger* seat = BlockAt(GreenBlock)->GetSeats().front().Get();
    EXPECT_FALSE(seat->IsEmpty()) << "the passenger reserved the block's first free seat";
    EXPECT_TRUE(PressHoldMode());
    EXPECT_FALSE(Glows(GreenBlock));

    // Dragging works again, before the red passenger's turn comes: the red block steps down a row.
    GridObject* red = BlockAt(RedBlock);
    InputDriver::DragWorld(*runtime, BlockMiddle(RedBlock), BlockMiddle(RedBlock + glm::ivec3(0, 0, 1)), 10);
    EXPECT_EQ(red->GridPosition(), RedBlock + glm::ivec3(0, 0, 1));
    EXPECT_FALSE(boosters->hintTutorialPnl.Get()->ActiveSelf());
    EXPECT_FALSE(boosters->tapOnSeat.Get()->ActiveSelf());

    Seconds(1.0);
    EXPECT_EQ(passenger->State(), GridPassengerState::SittingOnSeat);
    EXPECT_EQ(Prefs::GetInt(Keys::JumpPower), c.stockAfter) << "paid once";
    EXPECT_EQ(Prefs::GetInt(Keys::Coins), c.coinsAfter) << "paid once";
    EXPECT_FALSE(boosters->hintTutorialPnl.Get()->ActiveSelf());
    EXPECT_EQ(ErrorLines(), "");
}

INSTANTIATE_TEST_SUITE_P(Payments, JumpBoosterEndToEndTest,
                         testing::Values(JumpCase{"TutorialFreeUse", Payment::TutorialFreeUse, 0, 0, 0, 0},
                                         JumpCase{"Stock", Payment::Stock, 2, 0, 1, 0},
                                         JumpCase{"Coins", Payment::Coins, 0, 1000, 0, 600}),
                         [](const testing::TestParamInfo<JumpCase>& info) { return info.param.name; });

} // namespace
