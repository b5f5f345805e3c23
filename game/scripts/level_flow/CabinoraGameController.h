// CabinoraGameController: the game's long-lived controller. It loads the level records once, sets the
// frame rate and keeps the screen awake, answers whether a level flies the party plane, pauses through
// the time scale, keeps the economy mode the remote document selects, counts booster uses per level,
// wraps the stored level progress and opens the privacy-policy link.
//
// It also owns the controls rule: after every state change the pointer inputs are on only while a level
// is running with the gameplay interface in front. Switching them off saves which of the two was on, so
// that the jump booster's tap mode survives a pause; with neither saved, press-hold comes back.
#pragma once

#include "game/scripts/ads/CabinoraGameData.h"
#include "game/scripts/level_data/CabinoraLevelDataSo.h"
#include "game/scripts/level_flow/CabinoraGameControllerEvent.h"
#include "game/scripts/level_flow/GameEconomy.h"
#include "toolkit/firebase_remote_config/KvFirebaseRemoteEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/singleton/KvPersistentSingleton.h"

#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

class CabinoraGameController
    : public KvPersistentSingleton<CabinoraGameController>,
      public Korvane::Tools::Events::IKvEventListener<CabinoraGameControllerEvent>,
      public Korvane::Tools::Events::IKvEventListener<KvFirebaseRemoteEvent<CabinoraGameData>> {
public:
    static constexpr int TargetFrameRate = 300;

    // Editor-set.
    std::string levelsDataPath = "Levels/";
    int minLevels = 30;
    int maxLevels = 50;
    std::string privacyPolicy;

    // Every level record, in the asset loader's order.
    [[nodiscard]] const std::vector<std::shared_ptr<CabinoraLevelDataSo>>& LevelsData() const {
        return levelsData;
    }
    [[nodiscard]] int MinLevel() const { return minLevels; }
    [[nodiscard]] int MaxLevel() const { return maxLevels; }

    [[nodiscard]] ::GameEconomy GameEconomy() const { return _gameEconomy; }
    // Stores the mode and announces it, even when it did not change.
    void SetGameEconomy(::GameEconomy ge);

    // Fired on every pause change, before the time scale is set.
    static inline Engine::Event<bool> OnGamePause;
    static inline Engine::Event<::GameEconomy> OnGameEconomySet;

    // Booster uses in the current level.
    [[nodiscard]] static int FreezePowerUpUsedCount() { return _freezePowerUpUsedCount; }
    static void SetFreezePowerUpUsedCount(int value) { _freezePowerUpUsedCount = value; }
    [[nodiscard]] static int JumpPowerUpUsedCount() { return _jumpPowerUpUsedCount; }
    static void SetJumpPowerUpUsedCount(int value) { _jumpPowerUpUsedCount = value; }
    [[nodiscard]] static int ExpandPowerUpUsedCount() { return _expandPowerUpUsedCount; }
    static void SetExpandPowerUpUsedCount(int value) { _expandPowerUpUsedCount = value; }
    static void AddFreezePowerUpCount() { ++_freezePowerUpUsedCount; }
    static void AddJumpPowerUpCount() { ++_jumpPowerUpUsedCount; }
    static void AddExpandPowerUpCount() { ++_expandPowerUpUsedCount; }
    static void ResetFreezePowerUpUsed() { _freezePowerUpUsedCount = 0; }
    static void ResetJumpPowerUpUsed() { _jumpPowerUpUsedCount = 0; }
    static void ResetExpandPowerUpUsed() { _expandPowerUpUsedCount = 0; }
    static void ResetAllPowerUpsCount();

    // The stored level progress. Setters write without an explicit save.
    // The level the player plays next (stored "CurrentLevel", 0 when absent).
    [[nodiscard]] static int CurrentLevelNumber();
    static void SetCurrentLevelNumber(int value);
    // The id of the level record last built (stored "ActualLevel", 0 when absent).
    [[nodiscard]] static int CurrentLevel();
    static void SetCurrentLevel(int value);
    // Attempts at the current level (1 when absent).
    [[nodiscard]] static int LevelAttempt();
    static void SetLevelAttempt(int value);
    static void ResetLevelAttempts();
    static void AddLevelAttempt();

    // Past the designed levels no level counts as a party level.
    [[nodiscard]] bool IsPartyPlaneLevel(int levelNumber) const;
    // Asks through the bus; false when no controller answers.
    [[nodiscard]] static bool IsPartyLevel(int levelNumber);

    static void GamePause(bool state);

    // The state-change subscriber of the controls rule.
    void CheckControls();
    void DisableControls();
    void RestoreControls();
    void SaveControlsStates();
    // The jump booster's input switches; ignored unless a level is in progress.
    void EnableClickToHoldControls();
    void EnableClickToSelectControls();

    void OpenPrivacyPolicy();

    void OnKvEvent(CabinoraGameControllerEvent kvEvent) override;
    // Throws std::out_of_range for a kind it does not know.
    void OnKvEvent(KvFirebaseRemoteEvent<CabinoraGameData> kvEvent) override;

    [[nodiscard]] bool ControlsDisabled() const { return controlsDisabled; }
    [[nodiscard]] bool LastClickToHoldControlState() const { return _lastClickToHoldControlState; }
    [[nodiscard]] bool LastClickToSelectControlState() const { return _lastClickToSelectControlState; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<CabinoraLevelDataSo>> levelsData;
    ::GameEconomy _gameEconomy = ::GameEconomy::AdsDriven;
    bool _lastClickToHoldControlState = false;
    bool _lastClickToSelectControlState = false;
    bool controlsDisabled = false;

    static inline int _freezePowerUpUsedCount = 0;
    static inline int _jumpPowerUpUsedCount = 0;
    static inline int _expandPowerUpUsedCount = 0;
};
