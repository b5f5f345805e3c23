// The review manager against the store stand-in: one launch per preparation, the store page on a failed
// launch or a failed forced preparation, a start-time preparation that a request cuts short, and the
// automatic prompt at listed toolkit levels.
#include "toolkit/systems/in_app_review/KvInAppReviewManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "services/review/ReviewService.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/tests/LevelManagerStatics.h"
#include "toolkit/tests/ToolkitLevelObjects.h"

#include <string>
#include <vector>

namespace {

using Services::Review::ReviewErrorCode;
using Services::Review::ReviewService;

class KvInAppReviewManagerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The level manager's static state outlives a test, so it is cleared here and again in
        // TearDown, and no test depends on the one before it.
        ResetLevelManagerStatics();
        Engine::Application::ClearOpenedUrls();
        // The application identifier is shared by the whole process. It is kept so that TearDown
        // can put it back, and is replaced by a fixed one from which the expected store page is
        // built.
        identifier = Engine::Application::Identifier();
        Engine::Application::SetIdentifier("org.example.cabinora");
    }
    void TearDown() override {
        Engine::Application::SetIdentifier(identifier);
        Engine::Application::ClearOpenedUrls();
        ResetLevelManagerStatics();
        EngineFixture::TearDown();
    }

    // No frame is run here, so a caller can set the store's outcomes or the manager's fields
    // before the start-time preparation begins.
    KvInAppReviewManager* Manager() {
        return Engine::GameObject::Create("Review")->AddComponent<KvInAppReviewManager>();
    }
    static ReviewService& Store() { return ReviewService::Current(); }
    static std::vector<std::string> StorePages() { return Engine::Application::OpenedUrls(); }
    static std::string StorePage() { return ReviewService::StorePageUrl("org.example.cabinora"); }

    std::string identifier;
};

TEST_F(KvInAppReviewManagerTest, OneRowPerOutcome) {
    // Launches count the attempts and dialogs count those that were shown. A failed launch is
    // therefore one launch, no dialog and one store page.
    struct Row {
        const char* name;
        ReviewErrorCode atStart; // the preparation when the manager starts
        ReviewErrorCode later;   // every request after that
        ReviewErrorCode launch;
        bool askDuringStart; // the request comes while the start-time preparation runs
        int requests;
        int launches;
        int dialogs;
        int pages;
    };
    const ReviewErrorCode ok = ReviewErrorCode::NoError;
    // The request count includes the preparation at start. If that one fails, the player's request
    // forces a second: when it succeeds the launch follows, giving 2 requests and 1 launch, and
    // when it fails too the store page opens without any launch, giving 2 and 0.
    const Row rows[] = {
        {"request and launch succeed", ok, ok, ok, false, 1, 1, 1, 0},
        {"the launch fails", ok, ok, ReviewErrorCode::ErrorLaunchingFlow, false, 1, 1, 0, 1},
        {"the request at start fails", ReviewErrorCode::ErrorRequestingFlow, ok, ok, false, 2, 1, 1, 0},
        {"the forced preparation fails", ReviewErrorCode::PlayStoreNotFound,
         ReviewErrorCode::ErrorRequestingFlow, ok, false, 2, 0, 0, 1},
        // Had the start-time preparation gone on, its success would have let the launch through.
        {"a request during the start-time preparation stops it", ok, ReviewErrorCode::ErrorRequestingFlow, ok,
         true, 2, 0, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row needs fresh counters and a fresh scene. This call closes the fixture's own
        // SetUp or that of the previous row, and the last SetUp is closed by the framework after
        // the test.
        TearDown();
        SetUp();
        // The outcomes must be set before the first frame, in which the manager starts its
        // preparation.
        Store().SetRequestOutcome(r.atStart);
        Store().SetLaunchOutcome(r.launch);
        Manager();
        // One frame starts the preparation without finishing it. The row that asks during the
        // start relies on this, while the others wait another second for it to end.
        Frames(1);
        if (!r.askDuringStart) {
            Seconds(1.0);
            EXPECT_TRUE(StorePages().empty()) << "a failed preparation at start opens nothing";
        }
        // The later outcome is set after the start-time phase, so the two preparations can end
        // differently within one row.
        Store().SetRequestOutcome(r.later);
        KvInAppReviewManagerEvent::RateAndReview();
        // Two seconds leave room for a forced preparation and the launch after it.
        Seconds(2.0);
        EXPECT_EQ(Store().RequestCount(), r.requests);
        EXPECT_EQ(Store().LaunchCount(), r.launches);
        EXPECT_EQ(Store().DialogCount(), r.dialogs);
        // The count is asserted so that reading the first page below stays within the list.
        ASSERT_EQ(static_cast<int>(StorePages().size()), r.pages);
        if (r.pages > 0) {
            EXPECT_EQ(StorePages()[0], StorePage());
        }
        // Failures at the store are an expected outcome, handled by opening the page, and leave no
        // error in the log.
        EXPECT_EQ(ErrorLines(), "");
    }
}

TEST_F(KvInAppReviewManagerTest, EachLaunchUsesItsOwnPreparationExceptOneAlreadyRunning) {
    KvInAppReviewManager* review = Manager();
    // The preparation made at start finishes here, so the first request below can launch without a
    // new one.
    Seconds(1.0);
    KvInAppReviewManagerEvent::RateAndReview();
    // No frame lies between the two requests, so the first launch has not yet used up its
    // information. One preparation thus serves two launches and two dialogs.
    review->RateAndReview(); // while the first launch runs: the same information
    Seconds(1.0);
    EXPECT_EQ(Store().RequestCount(), 1);
    EXPECT_EQ(Store().LaunchCount(), 2);
    EXPECT_EQ(Store().DialogCount(), 2);

    // Both launches have ended and the information is spent, so this request needs a preparation
    // of its own: the requests go from 1 to 2 and the launches from 2 to 3.
    KvInAppReviewManagerEvent::RateAndReview(); // afterwards: a forced preparation first
    Seconds(1.0);
    EXPECT_EQ(Store().RequestCount(), 2);
    EXPECT_EQ(Store().LaunchCount(), 3);
    EXPECT_TRUE(StorePages().empty());
    EXPECT_TRUE(Engine::Log::Captured().empty()) << "the manager writes nothing";
}

TEST_F(KvInAppReviewManagerTest, LevelCompletionLaunchesOnlyWithAutoPromptAtAListedLevel) {
    // The rows test both conditions apart. Level 5 is on the manager's default list and its
    // neighbours 4 and 6 are not, and being on the list is not enough while the automatic prompt
    // is off.
    struct Row {
        const char* name;
        bool autoPrompt;
        int levelNumber;
        int launches;
    };
    const Row rows[] = {
        {"off at 5", false, 5, 0},
        {"on at 4", true, 4, 0},
        {"on at 5", true, 5, 1},
        {"on at 6", true, 6, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        KvInAppReviewManager* review = Manager();
        review->autoPrompt = r.autoPrompt;
        // The toolkit's stored level number decides the prompt, so it has to be set before the
        // level is completed.
        KvGameManager::SetLevelNumber(r.levelNumber);
        auto* level = Engine::GameObject::Create("Level")->AddComponent<KvTest::TestLevelManager>();
        // The second lets the manager finish its preparation and the level object start before the
        // completion is raised.
        Seconds(1.0);
        level->LevelComplete();
        Seconds(1.0);
        EXPECT_EQ(Store().LaunchCount(), r.launches);
    }
}

TEST_F(KvInAppReviewManagerTest, ASecondCopyGoesWithoutAskingTheStore) {
    Manager();
    // The reference turns empty when its object is destroyed, so it can be tested afterwards,
    // which a plain pointer to the removed copy could not.
    Engine::Ref<KvInAppReviewManager> copy(Manager());
    Frames(2);
    EXPECT_FALSE(copy);
    Seconds(1.0);
    // One request in all means that the copy was removed before it could begin a preparation of
    // its own.
    EXPECT_EQ(Store().RequestCount(), 1);
    KvInAppReviewManagerEvent::RateAndReview();
    Seconds(1.0);
    // A single launch for a single event shows that the copy is no longer listening beside the
    // first manager.
    EXPECT_EQ(Store().LaunchCount(), 1);
}

} // namespace
