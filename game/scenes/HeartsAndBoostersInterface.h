// HeartsAndBoostersInterface: the hearts' and the boosters' part of the shell's interface, built into the
// menu scene beside the menu and the gameplay interface:
// - the hearts controller on an object of its own (it must keep counting while either root is hidden),
//   the refill timer and the two controls that open the refill panel in the menu's top bar, and the
//   contents of the two refill panels (hearts, timer, coin refill, rewarded refill, close);
// - the give-up confirmation of the gameplay interface;
// - the booster bar (three buttons with lock, unlock level, cost, free-use box and the freeze gauge), the
//   four unlock pop-ups, the jump tutorial's hint and pointing hand, and the party-plane banner, handed
//   to the run-long booster controller.
//
// The run-long notification front and booster controller themselves belong to the boot scene:
// BuildHeartsAndBoostersServices makes them there.
#pragma once

#include "game/interactive_components/scripts/BoosterController.h"
#include "game/interactive_components/scripts/GameplayController.h"
#include "game/interactive_components/scripts/LivesController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Where the parts go: objects the menu and gameplay interface builders have made.
struct HeartsAndBoostersSlots {
    Engine::GameObject* menuTopBar = nullptr;          // the menu's bar with the heart count
    Engine::Text* menuHeartsLabel = nullptr;           // the menu's heart count (the launcher's heartsTxt)
    Engine::GameObject* menuRefillPanel = nullptr;     // empty refill modal of the menu
    Engine::GameObject* gameplayRefillPanel = nullptr; // empty refill modal of the gameplay interface
    Engine::GameObject* gameplayRoot = nullptr;        // the gameplay interface's root
    Engine::GameObject* boosterBar = nullptr;          // the gameplay interface's empty booster row
    Engine::GameObject* gameplayHud = nullptr;         // where the hint, the hand and the banner go
    InteractiveComponents::GameplayController* clock = nullptr; // gets the hearts controller
};

struct HeartsAndBoostersInterface {
    InteractiveComponents::LivesController* lives = nullptr;
    InteractiveComponents::BoosterController* boosters = nullptr;
    Engine::GameObject* giveUpLifePanel = nullptr;
    Engine::Button* giveUpButton = nullptr;
    Engine::Button* keepPlayingButton = nullptr;
    Engine::Button* freezeButton = nullptr;
    Engine::Button* jumpButton = nullptr;
    Engine::Button* expandButton = nullptr;
};

// For the boot scene: the notification front (with the reminder texts) and the booster controller,
// each on an object of its own.
void BuildHeartsAndBoostersServices();

// For the menu scene, after the menu and the gameplay interface: every slot must be set.
HeartsAndBoostersInterface BuildHeartsAndBoostersInterface(const HeartsAndBoostersSlots& slots);
