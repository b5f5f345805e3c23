// KvGameManager: the toolkit's persistent game state (points, level, level number, win count in the
// key-value store), its level-scene loader through the "Loading" scene with a smoothed progress, haptic
// presets, and the privacy-policy link.
#pragma once

#include "engine/core/SharedText.h"
#include "services/haptics/HapticsService.h"
#include "toolkit/shared/ui/KvUIButtonEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/singleton/KvPersistentSingleton.h"

#include <string>

class KvGameManager : public KvPersistentSingleton<KvGameManager>,
                      public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    int maxLevels = 1;
    int minLevelAfterMaxLevels = 4;
    std::string privacyPolicyURL;
    bool unlimitedPoints = false;
    Engine::SharedText publicLeaderboardKey;

    [[nodiscard]] bool HasLeaderboard() const { return _hasLeaderboard; }
    void SetHasLeaderboard(bool value) { _hasLeaderboard = value; }
    [[nodiscard]] static const Engine::SharedText& PublicLeaderboardKey() { return _publicLeaderboardKey; }
    static void SetPublicLeaderboardKey(Engine::SharedText key) { _publicLeaderboardKey = std::move(key); }

    [[nodiscard]] static int Points();
    static void SetPoints(int value);
    // Adds a reward; a sum past the 32-bit maximum stays at the maximum.
    static void AddPoints(int reward);
    [[nodiscard]] static int CurrentLevel();
    static void SetCurrentLevel(int value);
    [[nodiscard]] static int LevelNumber();
    static void SetLevelNumber(int value);
    [[nodiscard]] static int WinCount();
    static void SetWinCount(int value);

    [[nodiscard]] int MaxLevels() const { return maxLevels; }
    [[nodiscard]] std::string GetCurrentLevel() const;

    void LoadScene(std::string sceneToLoad, bool loadFromLoadingScene, bool asyncLoading, bool asyncScene);
    void LoadLevel();
    void RestartLevel();
    static void Restart();
    [[nodiscard]] bool SceneRoutineRunning() const { return _sceneRoutineRunning; }

    static void PlayHaptics(Services::Haptics::HapticPreset preset);

    void OnKvEvent(KvUIButtonEvent kvEventData) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine SceneRoutine(std::string sceneToLoad, bool loadFromLoadingScene, bool asyncLoading,
                                 bool asyncScene);

    bool _hasLeaderboard = false;
    bool _sceneRoutineRunning = false;
    static inline Engine::SharedText _publicLeaderboardKey;
};
