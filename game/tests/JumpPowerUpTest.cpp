// The jump booster: arming with and without a passenger on the front tile, the glow on the blocks that
// can take the front passenger, the tap that throws the passenger into a block's first free seat and
// disarms, the input handed back to dragging, and the reset that starts every level disarmed.
//
// The queue is stood in for at the bus by a listener that answers the front-passenger question; the
// passengers are real, so a jump reserves its seat and sets the passenger jumping within the raise.
#include "game/tests/GameStatesTestObjects.h"
#include "game/tests/SeatBlockTestObjects.h"

#include "game/scripts/boosters/JumpPowerUp.h"
#include "game/scripts/boosters/JumpPowerUpEvent.h"
#include "game/scripts/boosters/JumpPowerUpHandler.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/GridPassengerEvent.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "toolkit/tools/camera_tools/click_to_select/KvClickToSelectEvent.h"

#include "engine/testing/InputDriver.h"

#include <gmock/gmock.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using Engine::GameObject;
using Korvane::Tools::Events::KvEventManager;

namespace {

// Answers GetFirstPassenger with whoever stands on the front tile (nobody by default).
class FrontTileStandIn : public Korvane::Tools::Events::IKvEventListener<PassengerQueueManagerEvent> {
public:
    // The bus is given this object's address, so the destructor must take it off again and copying
    // is deleted: a copy would never be registered, yet its destructor would still ask for a
    // removal.
    FrontTileStandIn() { KvEventManager::AddListener<PassengerQueueManagerEvent>(this); }
    ~FrontTileStandIn() override { KvEventManager::RemoveListener<PassengerQueueManagerEvent>(this); }
    FrontTileStandIn(const FrontTileStandIn&) = delete;
    FrontTileStandIn& operator=(const FrontTileStandIn&) = delete;
    void OnKvEvent(PassengerQueueManagerEvent e) override {
        // The answer is given inside the raise, so the asker has it when its call returns. Other
        // queue records, and a question without a callback, are passed over.
        if (e.Event == PassengerQueueManagerEvents::GetFirstPassenger && e.GridPassengerAction)
            e.GridPassengerAction(front.Get());
    }
    // Tests change this between arming and tapping to make the passenger leave the front tile.
    Engine::Ref<GridPassenger> front;
};

// Every passenger record raised while it lives.
class PassengerRecords : public CabinTest::RecordSpy<GridPassengerEvent> {
public:
    // The flag of each pause record in the order raised: true stops the seat searches, false
    // resumes them.
    [[nodiscard]] std::vector<bool> Pauses() const {
        std::vector<bool> out;
        for (const GridPassengerEvent& r : records)
            if (r.Event == GridPassengerEvents::PauseSearching)
                out.push_back(r.PauseSearch);
        return out;
    }
    // The pointers refer into `records`, so read them before the list is cleared or another record
    // is raised.
    [[nodiscard]] std::vector<const GridPassengerEvent*> Jumps() const {
        std::vector<const GridPassengerEvent*> out;
        for (const GridPassengerEvent& r : records)
            if (r.Event == GridPassengerEvents::JumpPassengerToSeat)
                out.push_back(&r);
        return out;
    }
};

// Plain pointers to objects in the scene; the struct owns none of them, and copying it copies only
// the handles.
struct JumpBlock {
    GridObject* block = nullptr;
    JumpPowerUpHandler* handler = nullptr;
    GameObject* glow = nullptr;
    GameObject* pick = nullptr;
    // World point over the block's tappable collider.
    glm::vec3 centre{0.0f};
};

// Drives the booster with real blocks and passengers and watches it from outside: the two static
// callbacks fill `lit` and `putOut`, the passenger spy collects pauses and jumps, and the input
// switches tell the pointer's mode.
class JumpPowerUpTest : public GameStatesTest::Fixture {
public:
    void Lit(Colors c) { lit.push_back(c); }
    void PutOut(Colors c) { putOut.push_back(c); }

protected:
    void SetUp() override {
        Fixture::SetUp();
        // A static flag, so it outlives a test; it is cleared here and in TearDown to keep an
        // armed booster from leaking into the next one.
        JumpPowerUp::jumpEnabled = false;
        // The camera ten units above the cabin looking straight down; the tap input picks the blocks'
        // pickable colliders.
        Engine::Camera* camera = Engine::Camera::Main();
        camera->GetTransform().SetPosition({0, 10, 0});
        camera->GetTransform().SetEulerAngles({90, 0, 0});
        // With parallel view rays a tap aimed at a block's world point drops straight onto it,
        // wherever the block stands along x.
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(8);
        tapInput = camera->GetGameObject().GetComponent<KvClickToSelect>();
        tapInput->tagToFilter = "Draggable";
        tapInput->offset = glm::vec3(0.0f);

        booster = GameObject::Create("JumpPowerUp")->AddComponent<JumpPowerUp>();
        // The delegates are static and keep this fixture's pointer, so TearDown has to remove both
        // or a later test would call into a destroyed object.
        JumpPowerUp::OnJumpPowerUpEnabled.Add(this, &JumpPowerUpTest::Lit);
        JumpPowerUp::OnJumpPowerUpDisabled.Add(this, &JumpPowerUpTest::PutOut);
        // Running gameplay is where the drag input is on, which is the starting point the tests
        // take for granted.
        Enter(SceneStates::Gameplay, LevelStates::Progress, UIStates::Gameplay);
    }
    void TearDown() override {
        JumpPowerUp::OnJumpPowerUpEnabled.Remove(this, &JumpPowerUpTest::Lit);
        JumpPowerUp::OnJumpPowerUpDisabled.Remove(this, &JumpPowerUpTest::PutOut);
        JumpPowerUp::jumpEnabled = false;
        Fixture::TearDown();
    }

    // Only the colour is filled in, since that is what decides which blocks can take the
    // passenger. The passenger is not on the front tile until a test puts it in `frontTile.front`.
    static GridPassenger* Passenger(Colors color) {
        auto* passenger = GameObject::Create("Passenger")->AddComponent<GridPassenger>();
        auto data = std::make_shared<GridPassengerDataSo>();
        data->passengerInfo.color = color;
        passenger->SetGridPassengerData(std::move(data));
        return passenger;
    }

    // A block of one row with a seat per column, its handler on the pickable collider, at x along the
    // cabin. `taken` marks the seats already reserved, in seat order.
    static JumpBlock Block(Colors color, float x, std::vector<bool> taken = {false}) {
        GameObject* root = GameObject::Create("Block");
        // The size of `taken` sets the width: {true, false} gives a block of one row and two
        // columns with its first seat reserved.
        const int columns = static_cast<int>(taken.size());
        JumpBlock b;
        b.block = CabinTest::BuildDraggableBlock(*root, CabinTest::BlockAsset(1, color, {1, columns}));
        root->GetTransform().SetPosition({x, 0, 0});
        for (std::size_t i = 0; i < taken.size(); ++i)
            b.block->seats[i].Get()->isEmpty = !taken[i];
        b.pick = &CabinTest::TriggerOf(*b.block)->GetGameObject();
        // Created switched off, so a glow that is on can only have been lit by the booster.
        b.glow = GameObject::Create("CellGlow", false, &root->GetTransform());
        // The handler sits on the collider's object because that is the object the tap input
        // reports. Its block and glow are set before the booster is armed, when they are first
        // needed.
        b.handler = b.pick->AddComponent<JumpPowerUpHandler>();
        b.handler->gridObject = b.block;
        b.handler->cellGlowHolder = b.glow;
        // Taken from the collider and not from the block's root, so a pointer tap lands on what
        // can be picked.
        b.centre = b.pick->GetTransform().Position();
        return b;
    }

    // Raises both halves of a tap directly, press before release, without the camera or the
    // pointer. The handler acts on the release only if it saw the press.
    static void TapOn(const JumpBlock& b) {
        KvClickToSelectEvent::OnSelection(b.pick);
        KvClickToSelectEvent::OnRelease(b.pick);
    }

    // Both switches are checked because they can also both be off, as under a pop-up; that state
    // counts as neither mode.
    [[nodiscard]] bool PressHoldMode() const {
        return KvClickToHold::GetIsEnabled() && !KvClickToSelect::GetIsEnabled();
    }
    [[nodiscard]] bool TapMode() const {
        return KvClickToSelect::GetIsEnabled() && !KvClickToHold::GetIsEnabled();
    }

    JumpPowerUp* booster = nullptr;
    KvClickToSelect* tapInput = nullptr;
    // These two listeners are members, so they are on the bus before SetUp runs and stay there
    // until after TearDown. The spy therefore also holds what arming raised, which is why some
    // tests clear it before the step they look at.
    FrontTileStandIn frontTile;
    PassengerRecords passengers;
    std::vector<Colors> lit;
    std::vector<Colors> putOut;
};

TEST_F(JumpPowerUpTest, ArmingSwitchesToTapsPausesSearchesAndLightsOnlyBlocksThatCanTakeThePassenger) {
    const JumpBlock free = Block(Colors::Red, 0);
    // Right colour but both seats reserved: this block and the blue one each fail one half of the
    // condition for glowing.
    const JumpBlock full = Block(Colors::Red, 3, {true, true});
    const JumpBlock other = Block(Colors::Blue, 6);
    frontTile.front = Passenger(Colors::Red);
    ASSERT_TRUE(PressHoldMode());

    JumpPowerUpEvent::EnablePowerUp();

    EXPECT_TRUE(JumpPowerUp::jumpEnabled);
    EXPECT_EQ(booster->targetColor, Colors::Red);
    EXPECT_THAT(lit, testing::ElementsAre(Colors::Red));
    EXPECT_TRUE(TapMode());
    // The controller remembers the wanted input separately from the switches, so that it can
    // restore it after both have been off.
    EXPECT_TRUE(controller->LastClickToSelectControlState());
    EXPECT_THAT(passengers.Pauses(), testing::ElementsAre(true));
    EXPECT_TRUE(free.glow->ActiveSelf());
    EXPECT_FALSE(full.glow->ActiveSelf());
    EXPECT_FALSE(other.glow->ActiveSelf());
}

TEST_F(JumpPowerUpTest, ArmingWithAnEmptyFrontTileChangesNothing) {
    const JumpBlock block = Block(Colors::Red, 0);

    JumpPowerUpEvent::EnablePowerUp();

    EXPECT_FALSE(JumpPowerUp::jumpEnabled);
    EXPECT_TRUE(lit.empty());
    EXPECT_TRUE(PressHoldMode()) << "the pointer must not be left in tap mode with nothing to tap for";
    EXPECT_TRUE(controller->LastClickToHoldControlState());
    EXPECT_FALSE(controller->LastClickToSelectControlState());
    // No pause went out either, so the seat searches carry on and nothing has to resume them.
    EXPECT_TRUE(passengers.records.empty());
    EXPECT_FALSE(block.glow->ActiveSelf());
    EXPECT_TRUE(Logged("no passenger on the front tile", Engine::LogLevel::Warning));
}

// The front passenger is red in each row; the block's colour, its reserved seats and whether the
// passenger is still there at the tap decide the result.
struct TapCase {
    const char* name;
    Colors blockColor;
    std::vector<bool> taken;
    bool frontPassengerAtTap;
    // Seat the passenger is sent to, or -1 when the tap is ignored and the booster stays armed.
    int expectedSeat;
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class JumpPowerUpTapTest : public JumpPowerUpTest, public testing::WithParamInterface<TapCase> {};

TEST_P(JumpPowerUpTapTest, TapOnABlock) {
    const TapCase& c = GetParam();
    const JumpBlock target = Block(c.blockColor, 0, c.taken);
    GridPassenger* front = Passenger(Colors::Red);
    frontTile.front = front;
    JumpPowerUpEvent::EnablePowerUp();
    ASSERT_TRUE(JumpPowerUp::jumpEnabled);
    // Emptied only after arming, because arming with nobody on the front tile would be refused.
    if (!c.frontPassengerAtTap)
        frontTile.front = nullptr;
    // Drops the pause raised by arming, leaving only the tap's own records for the last
    // expectation.
    passengers.records.clear();

    TapOn(target);

    const auto jumps = passengers.Jumps();
    // An ignored tap must leave everything armed: no jump, no colour put out, taps still on and
    // the block not locked, so the player can try another block.
    if (c.expectedSeat < 0) {
        EXPECT_TRUE(jumps.empty());
        EXPECT_TRUE(JumpPowerUp::jumpEnabled);
        EXPECT_TRUE(TapMode());
        EXPECT_TRUE(target.handler->IsSelected()) << "the tap stays started";
        EXPECT_TRUE(putOut.empty());
        EXPECT_FALSE(target.block->PauseInteraction());
        return;
    }
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0]->Passenger.Get(), front);
    EXPECT_EQ(jumps[0]->SeatTrigger.Get(),
              target.block->seats[static_cast<std::size_t>(c.expectedSeat)].Get());
    // The state and the target cell are already set when the tap returns; no frame has to pass.
    EXPECT_EQ(front->State(), GridPassengerState::JumpTowardsSeat);
    EXPECT_EQ(front->TargetGridCell(),
              target.block->seats[static_cast<std::size_t>(c.expectedSeat)].Get()->SeatPosition());
    EXPECT_TRUE(target.block->PauseInteraction()) << "locked until the passenger sits";
    EXPECT_FALSE(JumpPowerUp::jumpEnabled);
    EXPECT_THAT(putOut, testing::ElementsAre(Colors::Red));
    EXPECT_FALSE(target.glow->ActiveSelf());
    EXPECT_TRUE(PressHoldMode());
    EXPECT_TRUE(controller->LastClickToHoldControlState());
    EXPECT_FALSE(controller->LastClickToSelectControlState());
    EXPECT_FALSE(target.handler->IsSelected());
    // Disarming resumes the searches, and the tap says so once more after it.
    EXPECT_THAT(passengers.Pauses(), testing::ElementsAre(false, false));
}

// The seat is the first free one in seat order: {false, false} gives seat 0 and {true, false}
// gives seat 1. The three rows with -1 fail for one reason each: wrong colour, no free seat, or
// nobody to send.
INSTANTIATE_TEST_SUITE_P(
    Rows, JumpPowerUpTapTest,
    testing::Values(TapCase{"SingleFree", Colors::Red, {false}, true, 0},
                    TapCase{"DoubleBothFreeTakesTheFirst", Colors::Red, {false, false}, true, 0},
                    TapCase{"DoubleOneFreeTakesThatOne", Colors::Red, {true, false}, true, 1},
                    TapCase{"OtherColour", Colors::Blue, {false}, true, -1},
                    TapCase{"AllSeatsTaken", Colors::Red, {true, true}, true, -1},
                    TapCase{"NobodyOnTheFrontTile", Colors::Red, {false}, false, -1}),
    [](const testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(JumpPowerUpTest, AReleaseOverAnotherObjectOrWithoutAnArmedBoosterSendsNobody) {
    const JumpBlock a = Block(Colors::Red, 0);
    const JumpBlock b = Block(Colors::Red, 3);
    frontTile.front = Passenger(Colors::Red);

    // Not armed: the tap is taken but sends nobody.
    TapOn(a);
    EXPECT_TRUE(passengers.Jumps().empty());
    EXPECT_FALSE(a.handler->IsSelected()) << "no started tap is left for the next arming";

    JumpPowerUpEvent::EnablePowerUp();
    // A press on b and a release reported for a: neither handler has both halves.
    KvClickToSelectEvent::OnSelection(b.pick);
    KvClickToSelectEvent::OnRelease(a.pick);
    // The press stays with b because the release named a different object; a never had a press, so
    // it does nothing although it could take the passenger.
    EXPECT_TRUE(b.handler->IsSelected());
    EXPECT_TRUE(passengers.Jumps().empty());
    EXPECT_TRUE(JumpPowerUp::jumpEnabled);
}

TEST_F(JumpPowerUpTest, PointerTapThroughAPauseSendsTheFrontPassengerAndDragsAgainAfter) {
    const JumpBlock blue = Block(Colors::Blue, -4);
    // Seat 0 is reserved, so the jump must go to seat 1.
    const JumpBlock red = Block(Colors::Red, 2, {true, false});
    GridPassenger* front = Passenger(Colors::Red);
    frontTile.front = front;

    JumpPowerUpEvent::EnablePowerUp();
    // A pop-up in the middle: both inputs off, and tap mode back when it closes.
    StatesHandlerEvent::SetUIState(UIStates::Settings);
    EXPECT_FALSE(KvClickToSelect::GetIsEnabled());
    StatesHandlerEvent::SetUIState(UIStates::Gameplay);
    EXPECT_TRUE(TapMode());

    // A real pointer tap this time, going through the camera and the collider pick. The blue block
    // takes it but cannot use it, so the booster stays armed for the next tap.
    Engine::Testing::InputDriver::TapAtWorld(blue.centre);
    // The input is read during a frame, so the tap has no effect until one has run.
    Frames(1);
    EXPECT_TRUE(passengers.Jumps().empty());
    EXPECT_TRUE(JumpPowerUp::jumpEnabled);

    Engine::Testing::InputDriver::TapAtWorld(red.centre);
    Frames(1);
    const auto jumps = passengers.Jumps();
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0]->Passenger.Get(), front);
    EXPECT_EQ(jumps[0]->SeatTrigger.Get(), red.block->seats[1].Get());
    EXPECT_FALSE(JumpPowerUp::jumpEnabled);
    EXPECT_TRUE(PressHoldMode());
    EXPECT_FALSE(red.glow->ActiveSelf());
}

TEST_F(JumpPowerUpTest, ResetDuringARunningLevelDisarmsAndHandsThePointerBackToDragging) {
    const JumpBlock block = Block(Colors::Red, 0);
    frontTile.front = Passenger(Colors::Red);
    JumpPowerUpEvent::EnablePowerUp();
    ASSERT_TRUE(block.glow->ActiveSelf());
    // Clears the pause from arming, so the single false below comes from the reset alone.
    passengers.records.clear();

    JumpPowerUp::ResetJumpPowerUp();

    EXPECT_FALSE(JumpPowerUp::jumpEnabled);
    // The reset passes on the colour the booster was armed for, so the blocks lit for it are the
    // ones put out.
    EXPECT_THAT(putOut, testing::ElementsAre(Colors::Red));
    EXPECT_FALSE(block.glow->ActiveSelf());
    EXPECT_THAT(passengers.Pauses(), testing::ElementsAre(false));
    EXPECT_TRUE(PressHoldMode());
    EXPECT_TRUE(controller->LastClickToHoldControlState());
    EXPECT_FALSE(controller->LastClickToSelectControlState());
}

TEST_F(JumpPowerUpTest, ALevelThatEndedArmedDoesNotLockTheNextOneOnceReset) {
    Block(Colors::Red, 0);
    frontTile.front = Passenger(Colors::Red);
    JumpPowerUpEvent::EnablePowerUp();
    // The clock runs out with the booster armed; the level fails behind the time-out panel.
    StatesHandlerEvent::SetUIState(UIStates::TimeOut);
    StatesHandlerEvent::SetLevelState(LevelStates::End);
    // This remembered choice survives the end of the level. Without a reset the next level would
    // open with taps on and dragging off.
    ASSERT_TRUE(controller->LastClickToSelectControlState());

    // The next level's set-up, behind the menu.
    StatesHandlerEvent::SetLevelState(LevelStates::Load);
    // While the level is still loading, the reset may only change which input is remembered.
    // Switching dragging on here would let the player move blocks behind the menu.
    JumpPowerUp::ResetJumpPowerUp();
    EXPECT_FALSE(JumpPowerUp::jumpEnabled);
    EXPECT_FALSE(KvClickToHold::GetIsEnabled()) << "inputs held off by the controls rule stay off";
    EXPECT_FALSE(KvClickToSelect::GetIsEnabled());
    EXPECT_FALSE(controller->LastClickToSelectControlState());

    // Entering gameplay applies the remembered input, which is dragging again.
    Enter(SceneStates::Gameplay, LevelStates::Progress, UIStates::Gameplay);
    EXPECT_TRUE(PressHoldMode());
}

// Disarming is skipped when nothing is armed: no colour is put out and no resume is raised, so
// calling the reset at each level start costs nothing.
TEST_F(JumpPowerUpTest, ResetWithNothingArmedPutsNothingOutAndKeepsDragging) {
    const JumpBlock block = Block(Colors::Red, 0);
    JumpPowerUp::ResetJumpPowerUp();
    EXPECT_TRUE(putOut.empty());
    EXPECT_TRUE(passengers.records.empty());
    EXPECT_TRUE(PressHoldMode());
    EXPECT_FALSE(block.glow->ActiveSelf());
}

} // namespace
