// GameplayInterface: the in-level interface: the clock with its warning glow, tick and freeze overlay,
// the coin counter, and the time-out (second chance), level-failed and results panels, wired to the
// level clock. It belongs to the menu scene, next to the clock and the menu controller, because those
// reload the gameplay scene and must keep their labels and panels across the reloads.
//
// The settings and heart-refill panels are made here as empty, closed panels for their own builders to
// fill; the booster bar gets an empty row.
#pragma once

#include "Interactive Components/Scripts/GameplayController.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class GameplayInterface {
public:
    Engine::GameObject* root = nullptr; // the canvas object; the menu controller's gamePlay
    Engine::Text* coinsLabel = nullptr;
    Engine::Text* clockLabel = nullptr;
    Engine::GameObject* boosterBar = nullptr;
    Engine::GameObject* settingsPanel = nullptr;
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
    // its labels, panels and sounds; the panel buttons call the clock's controls.
    static GameplayInterface Build(InteractiveComponents::GameplayController& controller, int sortingOrder);
};
