// The gameplay scene's dressing as the builder wires it: which aeroplane and hint hand a level shows,
// the cursor under a held block, the passengers' hidden bubbles, and the win's lid, bridge, sign and
// confetti.
#include "game/interactive_components/scripts/LevelCompleteConfetti.h"
#include "game/scenes/GameplayScene.h"
#include "game/scripts/dressing/AirplaneHolder.h"
#include "game/scripts/dressing/BoardingBridgeHandler.h"
#include "game/scripts/dressing/CursorIndicator.h"
#include "game/scripts/dressing/DepartureSignHandler.h"
#include "game/scripts/dressing/EmojiesHandler.h"
#include "game/scripts/dressing/LevelCompleteConfettiEvent.h"
#include "game/scripts/dressing/LidHandler.h"
#include "game/scripts/dressing/TutorialHand.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/LevelHandler.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/level_flow/StatesHandlerEvent.h"
#include "game/tests/LaunchStates.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/InputDriver.h"

#include <gtest/gtest.h>

using Engine::Testing::InputDriver;

namespace {

// Loads the gameplay scene for a chosen stored level and checks which decorative objects are
// shown, hidden or moved as the level is played. LoadLevel stores the level number, loads the
// scene and then enters the gameplay states; the tests find components by type and use simulated
// pointer input on the blocks. One test plays the first level through to its win, the other
// presses blocks of two sizes in a party level.
class GameplaySceneDressingTest : public Engine::Testing::EngineFixture {
protected:
    // The scene must be registered before LoadLevel can load it by name. Holding blocks starts
    // switched off, so a test that drags or presses has to enable it first.
    void SetUp() override {
        EngineFixture::SetUp();
        ResetStatesToLaunch();
        KvClickToHold::SetIsEnabled(false);
        GameplayScene::Register();
    }

    // The level number is stored before the load because the scene dresses itself from it. The
    // states are raised two frames later, when the scene's own listeners are in place.
    void LoadLevel(int storedLevel) {
        Engine::Prefs::SetInt(CabinoraGameConstants::Prefs::CurrentLevelNumber, storedLevel);
        Engine::SceneManager::LoadScene(GameplayScene::Name);
        Frames(2);
        StatesHandlerEvent::SetSceneState(SceneStates::Gameplay);
        StatesHandlerEvent::SetUIState(UIStates::Gameplay);
    }

    // The search includes inactive objects, since much of the dressing is hidden at the moment a
    // test asks for it.
    template <class T> static T& The() {
        T* found = Engine::FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr) << "the scene has no " << Engine::TypeName<T>();
        return *found;
    }
    // Tested in the hierarchy, so a plane also counts as hidden when a parent is switched off.
    static bool PartyShown() { return The<AirplaneHolder>().partyPlane->ActiveInHierarchy(); }
    static bool NormalShown() { return The<AirplaneHolder>().normalPlane->ActiveInHierarchy(); }
    static bool HandShown() { return The<TutorialHand>().handTutorial->ActiveInHierarchy(); }
};

TEST_F(GameplaySceneDressingTest, TheFirstLevelShowsTheHandOnTheNormalPlaneAndItsWinClosesTheCabin) {
    LoadLevel(1);
    EXPECT_TRUE(NormalShown());
    EXPECT_FALSE(PartyShown());
    EXPECT_TRUE(HandShown());
    const CursorIndicator& cursor = The<CursorIndicator>();
    EXPECT_FALSE(cursor.singleSeatCursor->ActiveSelf());
    EXPECT_FALSE(cursor.doubleSeatCursor->ActiveSelf());
    for (const EmojiesHandler* emotes : Engine::FindObjectsOfType<EmojiesHandler>()) {
        ASSERT_TRUE(emotes->passenger);
        EXPECT_EQ(&emotes->passenger->GetGameObject(), &emotes->GetGameObject());
        // The loop takes the addresses of the three fields, so it checks the handler's own
        // references and not copies of them.
        for (const auto* bubble : {&emotes->angry, &emotes->sad, &emotes->astonished}) {
            ASSERT_TRUE(*bubble);
            EXPECT_FALSE((*bubble)->ActiveSelf());
        }
    }

    Engine::GameObject& bridge = The<BoardingBridgeHandler>().GetGameObject();
    Engine::GameObject& sign = The<DepartureSignHandler>().GetGameObject();
    // Both positions are taken before the drag, because the win moves the bridge and the sign and
    // the later checks measure the shift from here.
    const float bridgeX = bridge.GetTransform().Position().x;
    const float signX = sign.GetTransform().Position().x;
    // Level 1 teaches one drag: its red block leaves the entrance, and both passengers find seats.
    KvClickToHold::SetIsEnabled(true);
    // CellToWorldPosition gives a cell's corner; half a unit on each axis moves the pointer to the
    // middle of the block.
    const glm::vec3 middle(0.5f, 0.5f, 0.5f);
    InputDriver::DragWorld(*runtime, GridManager::CellToWorldPosition({0, 0, 0}) + middle,
                           GridManager::CellToWorldPosition({1, 0, 0}) + middle, 30);
    EXPECT_FALSE(HandShown()) << "the drag put the hint hand away";
    // Stops at the frame the level ends and gives up after 1200, so a passenger who finds no seat
    // fails the assertion below and does not hang the test.
    for (int frame = 0; frame < 1200 && StatesHandler::LevelState() != LevelStates::End; ++frame)
        Frames(1);
    ASSERT_EQ(StatesHandler::LevelState(), LevelStates::End);
    Seconds(0.3);
    Engine::GameObject* lid = nullptr;
    // The search also returns handlers on hidden objects, so the one active in the hierarchy gives
    // the lid of the plane on show.
    for (const LidHandler* handler : Engine::FindObjectsOfType<LidHandler>(true))
        if (handler->GetGameObject().ActiveInHierarchy())
            lid = handler->lidTransform.Get();
    ASSERT_NE(lid, nullptr);
    EXPECT_TRUE(lid->ActiveSelf());
    EXPECT_EQ(lid->GetTransform().LocalScale(), glm::vec3(1.0f));
    // The bridge has left its parent by now, so the shift of 5 units is compared in world space,
    // where a change of parent does not disturb it.
    EXPECT_EQ(bridge.GetTransform().Parent(), nullptr);
    EXPECT_NEAR(bridge.GetTransform().Position().x, bridgeX - 5.0f, 1e-4f);
    EXPECT_NEAR(sign.GetTransform().Position().x, signX - 5.0f, 1e-4f);

    // The interface raises the confetti; the cabin's four bursts answer it.
    LevelCompleteConfettiEvent::PlayConfetti();
    const auto& confetti = The<InteractiveComponents::LevelCompleteConfetti>();
    for (const auto* system : {&confetti.levelCompleteConfetti_1, &confetti.levelCompleteConfetti_2,
                               &confetti.levelCompleteConfetti_3, &confetti.levelCompleteConfetti_4}) {
        ASSERT_TRUE(*system);
        EXPECT_TRUE((*system)->IsPlaying());
    }
    // This checks that both sound references are wired, not that a sound has played.
    EXPECT_TRUE(confetti.levelCompleteAudio && confetti.confettiSoundFx);
}

TEST_F(GameplaySceneDressingTest, APartyLevelShowsThePartyPlaneAndAHeldBlockItsCursorShape) {
    LoadLevel(3);
    EXPECT_TRUE(PartyShown());
    EXPECT_FALSE(NormalShown());
    EXPECT_FALSE(HandShown());
    KvClickToHold::SetIsEnabled(true);

    struct Case {
        const char* name;
        glm::ivec3 cell;
        bool isDouble;
    };
    // The double first: any release lets the front passenger (red) act, and it may lock a red block.
    const Case cases[] = {{"double red", {0, 0, 2}, true}, {"single blue", {0, 0, 0}, false}};
    const CursorIndicator& cursor = The<CursorIndicator>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cursor is expected exactly on the cell's corner, while the press goes to the middle
        // of the cell, so the two points differ by half a unit on each axis.
        const glm::vec3 corner = GridManager::CellToWorldPosition(c.cell);
        InputDriver::PressAtWorld(corner + glm::vec3(0.5f, 0.5f, 0.5f));
        Frames(2);
        EXPECT_EQ(cursor.singleSeatCursor->ActiveSelf(), !c.isDouble);
        EXPECT_EQ(cursor.doubleSeatCursor->ActiveSelf(), c.isDouble);
        EXPECT_EQ(cursor.GetTransform().Position(), corner);
        // Released where it was pressed, the block is asked for no move, and both cursor shapes
        // must be hidden again before the next case.
        InputDriver::ReleaseAtWorld(corner + glm::vec3(0.5f, 0.5f, 0.5f));
        Frames(2);
        EXPECT_FALSE(cursor.singleSeatCursor->ActiveSelf());
        EXPECT_FALSE(cursor.doubleSeatCursor->ActiveSelf());
    }
}

} // namespace
