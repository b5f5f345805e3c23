// GameplayInterface: the in-level interface: the clock with its warning glow, tick and freeze overlay,
// the coin counter, and the time-out (second chance), level-failed and results panels, wired to the
// level clock. It belongs to the menu scene, next to the clock and the menu controller, because those
// reload the gameplay scene and must keep their labels and panels across the reloads.
//
// The settings panel stands on a canvas of its own above both the menu and this interface, so the menu's
// settings button opens the same panel; its GameSettings sits on that canvas, which is active from the
// start, so the stored sound and haptics switches apply at launch. The heart-refill panel is made here
// as an empty, closed panel for its own builder to fill; the booster bar gets an empty row, which steps
// up out of a bottom banner's way while the economy is ads-driven.
#pragma once

#include "game/interactive_components/scripts/GameSettings.h"
#include "game/interactive_components/scripts/GameplayController.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>

#include <string>

class GameplayInterface {
public:
    Engine::GameObject* root = nullptr; // the canvas object; the menu controller's gamePlay
    Engine::Text* coinsLabel = nullptr;
    Engine::Text* clockLabel = nullptr;
    Engine::GameObject* boosterBar = nullptr;
    // Where screen-space texts and hints go: above the bars, below every panel.
    Engine::GameObject* hud = nullptr;
    Engine::Button* settingsButton = nullptr; // in the top bar
    // The settings panel (closed) and its controller, shared with the menu.
    Engine::GameObject* settingsPanel = nullptr;
    InteractiveComponents::GameSettings* settings = nullptr;
    Engine::GameObject* refillHeartPanel = nullptr;
    // Time-out panel.
    Engine::GameObject* timeOutPanel = nullptr;
    Engine::Button* buyTimeButton = nullptr;
    Engine::Button* adTimeButton = nullptr;
    Engine::Button* declineTimeButton = nullptr;
    // Level-failed panel.
    Engine::GameObject* levelFailPanel = nullptr;
    Engine::Button* retryButton = nullptr;
    Engine::Button* leaveButton = nullptr;
    // Results panel.
    Engine::GameObject* levelCompletePanel = nullptr;
    Engine::Button* continueButton = nullptr;
    Engine::Button* claimButton = nullptr;
    Engine::ParticleSystem* coinParticles = nullptr;

    // Builds the interface on a canvas of its own (closed, as the menu shows first) and hands the clock
    // its labels, panels and sounds; the panel buttons call the clock's controls. The settings canvas
    // takes the next sorting order.
    static GameplayInterface Build(InteractiveComponents::GameplayController& controller, int sortingOrder);

    // Where ads pay, a banner takes the bottom edge: a bar at that edge steps up out of its way while the
    // economy is ads-driven, and back down while it is not.
    static void LiftAboveBanner(Engine::GameObject& bar);

    // A settings button (marked SettingsButton) that opens the shared settings panel and reports from
    // where it was opened.
    static Engine::Button* MakeSettingsButton(Engine::GameObject& parent, glm::vec2 position,
                                              InteractiveComponents::GameSettings* settings,
                                              const std::string& openedFrom);
};
