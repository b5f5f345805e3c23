// KvInAppReviewManager: asks the store's in-app review flow for its rating dialog. It prepares the flow
// once when it starts, launches it on KvInAppReviewManagerEvent (or by itself when a toolkit level
// completes at a listed level number, if autoPrompt is on), and opens this application's store page
// instead when the flow reports an error. Each preparation serves one launch. It writes no log lines.
#pragma once

#include "engine/core/Routine.h"
#include "services/review/ReviewManager.h"
#include "services/review/ReviewOperation.h"
#include "toolkit/systems/in_app_review/KvInAppReviewManagerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/singleton/KvPersistentSingleton.h"

#include <optional>
#include <vector>

class KvInAppReviewManager : public KvPersistentSingleton<KvInAppReviewManager>,
                             public Korvane::Tools::Events::IKvEventListener<KvInAppReviewManagerEvent> {
public:
    // Launch when a toolkit level completes at one of reviewPromptAtLevel.
    bool autoPrompt = false;
    std::vector<int> reviewPromptAtLevel{5};

    void OnKvEvent(KvInAppReviewManagerEvent kvEvent) override;
    // For a control to bind to.
    void RateAndReview();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckReview();
    Engine::Routine InitReview(bool force);
    Engine::Routine LaunchReview();
    static void DirectlyOpen();

    std::optional<Services::Review::ReviewManager> _reviewManager;
    std::optional<Services::Review::ReviewInfo> _playReviewInfo;
    Engine::RoutineHandle _initReviewRoutine;
};
