/*
 * Runs the store's review flow as two coroutines that share _playReviewInfo. InitReview fills it,
 * once from Start and again whenever a launch finds it empty, and LaunchReview spends it. Requests
 * to launch come from the event, from RateAndReview or from CheckReview on level completion. A
 * failure of the preparation at start stays silent, while one during a requested launch opens the
 * store page.
 */
#include "toolkit/systems/in_app_review/KvInAppReviewManager.h"

#include "services/review/ReviewService.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/level_manager/KvLevelManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include <algorithm>

using Korvane::Tools::Events::RegisterEvent;
using Services::Review::ReviewErrorCode;

void KvInAppReviewManager::Start() {
    KvPersistentSingleton::Start();
    // A second copy is on its way out; only the kept one asks the store.
    if (Instance() != this)
        return;
    // The handle is kept so that LaunchReview can stop this preparation if a request arrives
    // before it has finished.
    _initReviewRoutine = StartRoutine(InitReview(false));
}

void KvInAppReviewManager::OnEnable() {
    KvLevelManager::onLevelComplete.Add(this, &KvInAppReviewManager::CheckReview);
    RegisterEvent::KvEventStartListening<KvInAppReviewManagerEvent>(this);
}

void KvInAppReviewManager::OnDisable() {
    KvLevelManager::onLevelComplete.Remove(this, &KvInAppReviewManager::CheckReview);
    RegisterEvent::KvEventStopListening<KvInAppReviewManagerEvent>(this);
}

void KvInAppReviewManager::OnKvEvent(KvInAppReviewManagerEvent kvEvent) {
    if (kvEvent.Event == KvInAppReviewManagerEvents::RateAndReview)
        StartRoutine(LaunchReview());
}

void KvInAppReviewManager::RateAndReview() {
    StartRoutine(LaunchReview());
}

void KvInAppReviewManager::CheckReview() {
    if (!autoPrompt)
        return;
    // With the default list {5}, completing level 5 launches the flow and completing level 4 or 6
    // does nothing.
    const int level = KvGameManager::LevelNumber();
    if (std::find(reviewPromptAtLevel.begin(), reviewPromptAtLevel.end(), level) != reviewPromptAtLevel.end())
        StartRoutine(LaunchReview());
}

// With force false a failure only leaves _playReviewInfo empty, which makes the next launch
// prepare again; with force true somebody is waiting for a result, so the store page opens
// instead.
Engine::Routine KvInAppReviewManager::InitReview(bool force) {
    if (!_reviewManager)
        _reviewManager.emplace();
    auto request = _reviewManager->RequestReviewFlow();
    co_await *request;
    if (request->Error() == ReviewErrorCode::NoError && request->GetResult())
        _playReviewInfo = *request->GetResult();
    else if (force)
        DirectlyOpen();
}

Engine::Routine KvInAppReviewManager::LaunchReview() {
    if (!_playReviewInfo) {
        // The preparation begun in Start may still be waiting; it is stopped so that two requests
        // do not both write _playReviewInfo.
        if (_initReviewRoutine)
            StopRoutine(_initReviewRoutine);
        co_await InitReview(true);
        // The forced preparation has opened the store page already.
        if (!_playReviewInfo)
            co_return;
    }
    // A filled _playReviewInfo implies a constructed _reviewManager, because InitReview is what
    // fills it and it creates the manager first.
    auto launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    co_await *launch;
    // Cleared before the error is looked at, so a failed launch also makes the next one prepare
    // afresh.
    _playReviewInfo.reset();
    if (launch->Error() != ReviewErrorCode::NoError)
        DirectlyOpen();
}

void KvInAppReviewManager::DirectlyOpen() {
    Services::Review::ReviewService::OpenStorePage();
}
