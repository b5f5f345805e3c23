/*
 * Keeps points and level counters in the key-value store and runs scene changes as a coroutine.
 * The counters have no copy in memory: each getter reads the store, and a new points total is also
 * announced through KvPointsEvent. LoadLevel and RestartLevel choose a scene name and hand it to
 * LoadScene, which starts SceneRoutine unless one is already running. The routine holds
 * _sceneRoutineRunning from its start to its end, and that flag is what turns further requests
 * away.
 */
#include "toolkit/shared/game_manager/KvGameManager.h"

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/util/Numbers.h"
#include "engine/util/Random.h"
#include "toolkit/shared/loading/KvLoadingEvent.h"
#include "toolkit/shared/misc/KvConstants.h"
#include "toolkit/shared/misc/KvPointsEvent.h"
#include "toolkit/shared/misc/KvUtilities.h"
#include "toolkit/shared/ui/KvPrivacyPolicyButton.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include <algorithm>
#include <climits>

using Korvane::Tools::Events::RegisterEvent;
using Prefs = Engine::Prefs;

int KvGameManager::Points() {
    return Prefs::GetInt(KvConstants::KvData::KvPrefs::Points, 0);
}

void KvGameManager::SetPoints(int value) {
    Prefs::SetInt(KvConstants::KvData::KvPrefs::Points, value);
    // Announces the value as read back from the store, so listeners get what a later Points call
    // would return.
    KvPointsEvent::UpdatePoints(Prefs::GetInt(KvConstants::KvData::KvPrefs::Points, 0));
}

void KvGameManager::AddPoints(int reward) {
    // With the store at INT_MAX, as unlimitedPoints leaves it, a reward of 10 keeps the total
    // there and does not wrap to a negative number.
    SetPoints(Engine::Numbers::SaturatingAdd(Points(), reward));
}

int KvGameManager::CurrentLevel() {
    // Levels count from 1, so an empty store leads to the first level's scene.
    return Prefs::GetInt(KvConstants::KvData::KvPrefs::Level, 1);
}
void KvGameManager::SetCurrentLevel(int value) {
    Prefs::SetInt(KvConstants::KvData::KvPrefs::Level, value);
}
int KvGameManager::LevelNumber() {
    return Prefs::GetInt(KvConstants::KvData::KvPrefs::LevelNumber, 1);
}
void KvGameManager::SetLevelNumber(int value) {
    Prefs::SetInt(KvConstants::KvData::KvPrefs::LevelNumber, value);
}
int KvGameManager::WinCount() {
    return Prefs::GetInt(KvConstants::KvData::KvPrefs::PlayerWinCount, 0);
}
void KvGameManager::SetWinCount(int value) {
    Prefs::SetInt(KvConstants::KvData::KvPrefs::PlayerWinCount, value);
}

// Level 3 gives the prefix followed directly by 3, without padding; level scenes must be named to
// match.
std::string KvGameManager::GetCurrentLevel() const {
    return std::string(KvConstants::Scenes::LevelPrefix) + std::to_string(CurrentLevel());
}

void KvGameManager::Awake() {
    KvPersistentSingleton::Awake();
    if (_hasLeaderboard)
        _publicLeaderboardKey = publicLeaderboardKey;
    // Overwrites the stored total, so turning the option off later does not bring the earlier
    // points back.
    if (unlimitedPoints)
        SetPoints(INT_MAX);
    Engine::Application::SetSleepTimeout(static_cast<int>(Engine::SleepTimeout::NeverSleep));
}

void KvGameManager::Start() {
    Engine::Application::SetTargetFrameRate(300);
    KvPersistentSingleton::Start();
}

void KvGameManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}
void KvGameManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvGameManager::LoadScene(std::string sceneToLoad, bool loadFromLoadingScene, bool asyncLoading,
                              bool asyncScene) {
    // A request made during a running change is dropped, not queued.
    if (_sceneRoutineRunning)
        return;
    StartRoutine(SceneRoutine(std::move(sceneToLoad), loadFromLoadingScene, asyncLoading, asyncScene));
}

void KvGameManager::LoadLevel() {
    // Tested here as well as in LoadScene, because the code below may store a new level; a dropped
    // request must not change it.
    if (_sceneRoutineRunning)
        return;
    // With the default limits of 1 and 4, a stored level of 2 is past the end and, as 4 is not
    // below 1, becomes level 1. The choice is written back, so CurrentLevel then names the level
    // really loaded, while LevelNumber is left alone.
    if (CurrentLevel() > maxLevels) {
        // With a lower bound at or above the designed count there is nothing to draw from.
        const int level = minLevelAfterMaxLevels >= maxLevels
                              ? maxLevels
                              : Engine::Random::Range(minLevelAfterMaxLevels, maxLevels);
        SetCurrentLevel(level);
    }
    LoadScene(GetCurrentLevel(), true, false, true);
}

void KvGameManager::RestartLevel() {
    Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    // The name is taken now, because the loading scene replaces the active one before the target
    // is loaded.
    LoadScene(active ? active->Name() : std::string(), true, false, true);
}

void KvGameManager::Restart() {
    Instance()->RestartLevel();
}

// The name is taken by value so that it lives in the coroutine frame; a reference could dangle
// after the first suspension.
Engine::Routine KvGameManager::SceneRoutine(std::string sceneToLoad, bool loadFromLoadingScene,
                                            bool asyncLoading, bool asyncScene) {
    _sceneRoutineRunning = true;
    if (loadFromLoadingScene) {
        if (!asyncLoading) {
            Engine::SceneManager::LoadScene(KvConstants::Scenes::Loading, Engine::LoadSceneMode::Single);
            co_await KvUtilities::GetWaitForSeconds(0.5f);
        } else {
            Engine::AsyncOperationPtr loading =
                Engine::SceneManager::LoadSceneAsync(KvConstants::Scenes::Loading);
            while (!loading->IsDone())
                co_await Engine::NextFrame();
        }
    }
    if (!asyncScene) {
        Engine::SceneManager::LoadScene(sceneToLoad, Engine::LoadSceneMode::Single);
        // The running flag stays set for this half second too, so requests made right after the
        // load are still dropped.
        co_await Engine::WaitForSeconds(0.5f);
        _sceneRoutineRunning = false;
        co_return;
    }
    Engine::AsyncOperationPtr op =
        Engine::SceneManager::LoadSceneAsync(sceneToLoad, Engine::LoadSceneMode::Single);
    // Holds the new scene back so that it does not replace the loading scene before the shown
    // progress has caught up.
    op->SetAllowSceneActivation(false);
    if (loadFromLoadingScene) {
        float smoothed = 0.0f;
        for (;;) {
            if (op->IsDone())
                break;
            // Scales progress so that 0.9 counts as complete: 0.45 gives 0.5, and anything from
            // 0.9 up gives 1.
            const float raw = std::clamp(op->Progress() / 0.9f, 0.0f, 1.0f);
            // Moves a share of the remaining gap each frame. At 0.1 s a frame the share is 0.17,
            // so with raw at 1 the value goes 0.17, then about 0.31. The clamp stops a long frame
            // from overshooting.
            smoothed += (raw - smoothed) * std::clamp(Engine::Time::DeltaTime() * 1.7f, 0.0f, 1.0f);
            KvLoadingEvent::UpdateProgress(smoothed);
            // The gap shrinks without quite closing while the share is below 1, so 0.99 is taken
            // as arrived.
            if (smoothed >= 0.99f)
                break;
            co_await Engine::NextFrame();
        }
    }
    // Without the loading scene the loop is skipped and the hold is released at once.
    op->SetAllowSceneActivation(true);
    _sceneRoutineRunning = false;
}

void KvGameManager::PlayHaptics(Services::Haptics::HapticPreset preset) {
    auto& haptics = Services::Haptics::HapticsService::Current();
    // Tested before Initialize, so the service is not initialised from here while haptics are
    // inactive.
    if (!haptics.HapticsActive())
        return;
    haptics.Initialize();
    haptics.PlayPreset(preset);
}

void KvGameManager::OnKvEvent(KvUIButtonEvent kvEventData) {
    KvUIButton* button = kvEventData.ButtonType.Get();
    // Events of other buttons arrive here too; the cast picks out the privacy button by its type,
    // and a null button is ignored.
    if (!button || !dynamic_cast<KvPrivacyPolicyButton*>(button))
        return;
    Engine::Application::OpenURL(privacyPolicyURL);
}
