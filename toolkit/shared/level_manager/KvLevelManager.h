// KvLevelManager: the life of one level in a toolkit game scene. The level loads behind an opaque fade
// (Start, then Load after levelLoadDelay); it then either waits on the home screen for Play or starts at
// once, optionally behind a versus screen (Progress); the game reports complete, failed or draw (End),
// and after a delay the matching result panel opens. Each state goes out as KvLevelStateEvent.
//
// The statics belong to the run: they outlive every scene and every level manager. ForceHomeScreen,
// ForceOpenCharacterSelection and RestartTriggered are one-shot: each level load clears them at its end.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "toolkit/shared/level_manager/KvLevelState.h"
#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/singleton/KvSingleton.h"

#include <functional>

class KvGameplayUIManager;

class KvLevelManager : public KvSingleton<KvLevelManager>,
                       public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    // Scaled seconds between completion and the level-complete panel.
    float levelCompleteDelay = 2.0f;
    // Scaled seconds before the level-failed panel, and before the level-draw panel.
    float levelFailedDelay = 2.0f;
    // Scaled seconds between Start and Load at scene start.
    float levelLoadDelay = 2.0f;
    float versusScreenShowTime = 2.0f;
    // Show the home screen only once per run.
    bool nonRepeatableHomeScreen = false;
    // Never wait on the home screen.
    bool directGameplay = false;

    [[nodiscard]] bool ShowVersusScreen() const { return _showVersusScreen; }
    [[nodiscard]] bool TutorialLevel() const { return _tutorialLevel; }
    [[nodiscard]] int PointsOnLevelCompletion() const { return _pointsOnLevelCompletion; }
    void SetPointsOnLevelCompletion(int points) { _pointsOnLevelCompletion = points; }
    [[nodiscard]] KvLevelState LevelState() const { return _levelState; }

    // Run once each time a level completes, fails or ends in a draw.
    static inline Engine::Action onLevelComplete;
    static inline Engine::Action onLevelFailed;
    static inline Engine::Action onLevelDraw;

    // Set before a restart by a game's result panels; nothing reads it.
    [[nodiscard]] static bool RestartTriggered() { return _restartTriggered; }
    static void SetRestartTriggered(bool value) { _restartTriggered = value; }
    // 1 with every new level manager, plus 1 at each failure or draw, back to 1 on Next.
    [[nodiscard]] static int LevelAttempt() { return _levelAttempt; }
    // The next level load stops on the home screen.
    [[nodiscard]] static bool ForceHomeScreen() { return _forceHomeScreen; }
    static void SetForceHomeScreen(bool value) { _forceHomeScreen = value; }
    // The next level load stops on the home screen and opens the character selection.
    [[nodiscard]] static bool ForceOpenCharacterSelection() { return _forceOpenCharacterSelection; }
    static void SetForceOpenCharacterSelection(bool value) { _forceOpenCharacterSelection = value; }

    void LoadLevel(std::function<void()> callback = {});
    void SetLevelState(KvLevelState state);
    // The first of these three ends the level; later calls do nothing.
    void LevelComplete();
    void LevelFailed();
    void LevelDraw();

    void OnKvEvent(KvUIButtonEvent kvEvent) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual Engine::Routine LoadLevelRoutine(std::function<void()> callback);
    // False vetoes the automatic start of the coming load: it stops on the home screen.
    virtual bool ForceHomeScreenFilter() { return true; }
    Engine::Routine StartLevelRoutine();

    void SetShowVersusScreen(bool value) { _showVersusScreen = value; }
    void SetTutorialLevel(bool value) { _tutorialLevel = value; }

private:
    friend struct KvLevelManagerStatics;

    // Play, unless the level has already ended: a Play after the end would replay and pay again.
    void StartPlay();
    // The button reactions need the scene's KvUIManager; without one they say so and skip the fade.
    void FadeInForButton();
    // One level ends once: the first ending sets End, starts its routine and runs its callback.
    void EndLevel(Engine::Routine (KvLevelManager::*routine)(), const Engine::Action& callback);
    Engine::Routine LevelCompleteRoutine();
    Engine::Routine LevelFailedRoutine();
    Engine::Routine LevelDrawRoutine();
    // The end routines need the scene's KvGameplayUIManager; without one they say so and skip the panel.
    [[nodiscard]] KvGameplayUIManager* ResultPanels();

    bool _showVersusScreen = false;
    bool _tutorialLevel = false;
    int _pointsOnLevelCompletion = 10;
    KvLevelState _levelState = KvLevelState::Start;

    static inline bool _homeScreenShown = false;
    static inline bool _restartTriggered = false;
    static inline int _levelAttempt = 1;
    static inline bool _forceHomeScreen = false;
    static inline bool _forceOpenCharacterSelection = false;
};
