// The settings' Haptics switch end to end: on the booted game a block picked up through the pointer input
// plays one haptic while the switch is on, and none once the player has switched it off in the settings.
#include "game/interactive_components/scripts/GameplayController.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/interface/SettingsButton.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "services/haptics/HapticsService.h"

#include "engine/core/Find.h"
#include "engine/data/Prefs.h"
#include "engine/testing/InputDriver.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Toggle.h"

#include "tests/BootedGame.h"

#include <gtest/gtest.h>

using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;
using Engine::Testing::InputDriver;
using Engine::Testing::UiDriver;
using Services::Haptics::HapticPreset;
using Services::Haptics::HapticsService;

namespace {

class HapticsEndToEndTest : public BootedGame {
protected:
    // Level 2's red block at (1, 1) is free to move.
    static glm::vec3 RedBlock() { return GridManager::CellToWorldPosition({1, 0, 1}) + glm::vec3(0.5f); }

    static Engine::Toggle* HapticsToggle(Engine::GameObject& panel) {
        for (Engine::Toggle* toggle : panel.GetComponentsInChildren<Engine::Toggle>(true))
            if (toggle->GetGameObject().Name() == "HapticsToggle")
                return toggle;
        return nullptr;
    }
};

TEST_F(HapticsEndToEndTest, APickUpPlaysOneHapticOnlyWhileHapticsIsOn) {
    Prefs::SetString(Keys::FirstLaunch, Keys::FirstLaunchValue);
    Prefs::SetInt(Keys::CurrentLevelNumber, 2);
    Prefs::SetInt(Keys::Hearts, 5);
    Prefs::SetInt(Keys::MaxHearts, 5);
    Prefs::SetString(Keys::Haptics, "True");
    Boot();
    ASSERT_TRUE(ClickPlay());
    Frames(1);
    HapticsService& haptics = HapticsService::Current();
    haptics.ClearRecord();

    InputDriver::PressAtWorld(RedBlock());
    Frames(2);
    EXPECT_EQ(haptics.Played(), (std::vector<HapticPreset>{HapticPreset::Selection}))
        << "one, at the pick-up";
    InputDriver::ReleaseAtWorld(RedBlock());
    Frames(2);
    haptics.ClearRecord();

    // Off through the settings panel of the level, then back to the level.
    Engine::Button* gear = nullptr;
    for (SettingsButton* marker : Engine::FindObjectsOfType<SettingsButton>())
        if (marker->GetGameObject().ActiveInHierarchy())
            gear = marker->GetGameObject().GetComponent<Engine::Button>();
    ASSERT_NE(gear, nullptr);
    ASSERT_TRUE(UiDriver::Click(*gear));
    Engine::GameObject* panel = clock->settingsPanel.Get();
    ASSERT_TRUE(panel && panel->ActiveSelf());
    Seconds(0.5);
    Engine::Toggle* toggle = HapticsToggle(*panel);
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(UiDriver::Click(*toggle));
    EXPECT_EQ(Prefs::GetString(Keys::Haptics), "False");
    Press(*panel, "CloseButton");
    Seconds(0.6);
    ASSERT_FALSE(panel->ActiveSelf());

    InputDriver::PressAtWorld(RedBlock());
    Frames(2);
    InputDriver::ReleaseAtWorld(RedBlock());
    Frames(2);
    EXPECT_TRUE(haptics.Played().empty());
    EXPECT_EQ(ErrorLines(), "");
}

} // namespace
