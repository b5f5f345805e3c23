// A booster button shows one state at a time, in the booted game: locked (the lock and its level, no
// badge), or unlocked with exactly one badge: the free uses while stock is left, else the price (or the
// ad badge where coins fall short).
#include "game/interactive_components/scripts/BoosterController.h"
#include "game/scenes/BoosterBadges.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"

#include "engine/core/Find.h"
#include "engine/data/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include "tests/BootedGame.h"

#include <gtest/gtest.h>

#include <string>

using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;

namespace {

class BoosterBadgesEndToEndTest : public BootedGame {
protected:
    // What a player sees of a button: "lock", "free", "offer" or "" (nothing on it), and whether more shows.
    static std::string Shown(Engine::Button* button) {
        const BoosterBadges& b = *button->GetGameObject().GetComponent<BoosterBadges>();
        std::string shown;
        const auto add = [&](bool on, const char* what) {
            if (on)
                shown += (shown.empty() ? "" : "+") + std::string(what);
        };
        add(b.lock.Get()->ActiveInHierarchy(), "lock");
        add(b.freeBox.Get()->ActiveInHierarchy() && b.freeGroup.Get()->Alpha() > 0.0f, "free");
        add(b.offerGroup.Get()->Alpha() > 0.0f, "offer");
        return shown;
    }
};

TEST_F(BoosterBadgesEndToEndTest, EachBoosterShowsOneStateAtATime) {
    // Level 6: freeze is open (unlocked at 4), jump waits for its tutorial, expand for level 8. Every
    // booster has one free use in stock, and the coins fall short of every price.
    Prefs::SetString(Keys::FirstLaunch, Keys::FirstLaunchValue);
    Prefs::SetInt(Keys::CurrentLevelNumber, 6);
    Prefs::SetInt(Keys::Coins, 100);
    Prefs::SetInt(Keys::Hearts, 5);
    Prefs::SetInt(Keys::MaxHearts, 5);
    Prefs::SetInt(Keys::FreezePower, 1);
    Prefs::SetInt(Keys::JumpPower, 1);
    Prefs::SetInt(Keys::ExpandPower, 0);
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(ClickPlay());
    Frames(2);

    auto* boosters = Engine::FindObjectOfType<InteractiveComponents::BoosterController>();
    ASSERT_NE(boosters, nullptr);
    Engine::Button* freeze = nullptr;
    Engine::Button* jump = nullptr;
    Engine::Button* expand = nullptr;
    for (BoosterBadges* badges : Engine::FindObjectsOfType<BoosterBadges>(true)) {
        auto* button = badges->GetGameObject().GetComponent<Engine::Button>();
        const std::string& name = badges->GetGameObject().Name();
        (name == "FreezeButton" ? freeze : name == "JumpButton" ? jump : expand) = button;
    }
    ASSERT_TRUE(freeze && jump && expand);
    EXPECT_EQ(Shown(freeze), "free");
    EXPECT_EQ(Shown(jump), "lock");
    EXPECT_EQ(Shown(expand), "lock");
    EXPECT_EQ(boosters->jumpBoosterLevelTxt.Get()->GetText(), "Lv.6");

    // The stock spent: the price box (or the ad badge) takes the free box's place.
    Prefs::SetInt(Keys::FreezePower, 0);
    boosters->SetBoosters();
    Frames(1);
    EXPECT_EQ(Shown(freeze), "offer");
}

} // namespace
