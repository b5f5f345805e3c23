// The store-review stand-in: scripted error codes of both steps, awaited from a routine, and the
// store page link.
#include "services/review/ReviewService.h"
#include "services/review/ReviewManager.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include "services/tests/ServicesFixture.h"

#include <optional>

using namespace Services::Review;

namespace {

// Runs the in-app review flow as a routine on an empty behaviour and compares the codes it leaves
// behind with the scripted ones. The routine writes to an Outcome owned by the test, which stays
// alive while the frames run. Each step completes some frames after its call, so the codes are
// read only after time has passed.
class Host : public Engine::Behaviour {};

// An empty member means that the step never finished or was never started, which differs from
// NoError.
struct Outcome {
    std::optional<ReviewErrorCode> request;
    std::optional<ReviewErrorCode> launch;
};

// The game's shape: request, wait, launch with the information, wait.
Engine::Routine RequestThenLaunch(Outcome* outcome) {
    ReviewManager manager;
    auto request = manager.RequestReviewFlow();
    // The operation is held in a local of the routine, so it survives the wait and its code can be
    // read afterwards.
    co_await *request;
    outcome->request = request->Error();
    if (request->Error() != ReviewErrorCode::NoError)
        co_return;
    // GetResult is dereferenced only here, after the early return has ruled out a failed request.
    auto launch = manager.LaunchReviewFlow(*request->GetResult());
    co_await *launch;
    outcome->launch = launch->Error();
}

// `launchOutcome` is what the service is told to answer, and `launchSeen` what the routine gets.
// They differ when the request fails, since the launch is then never reached.
struct ReviewCase {
    const char* name;
    ReviewErrorCode requestOutcome;
    ReviewErrorCode launchOutcome;
    std::optional<ReviewErrorCode> launchSeen;
    int dialogs;
};

void PrintTo(const ReviewCase& c, std::ostream* out) {
    *out << c.name;
}

class ReviewFlowTest : public ServicesTest::ServicesFixture,
                       public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewFlowTest, EndsWithTheScriptedErrorCode) {
    const ReviewCase& c = GetParam();
    auto& service = ReviewService::Current();
    service.SetRequestOutcome(c.requestOutcome);
    service.SetLaunchOutcome(c.launchOutcome);
    Outcome outcome;
    // The routine gets a pointer to `outcome`, so both codes are visible here without any
    // callback.
    Engine::GameObject::Create("review")->AddComponent<Host>()->StartRoutine(RequestThenLaunch(&outcome));
    Frames(2);
    EXPECT_FALSE(outcome.request) << "the request is asynchronous";
    Seconds(1.0);
    EXPECT_EQ(outcome.request, c.requestOutcome);
    EXPECT_EQ(outcome.launch, c.launchSeen);
    EXPECT_EQ(service.DialogCount(), c.dialogs);
}

// Only Success counts a dialog; a launch that fails leaves the count at zero.
INSTANTIATE_TEST_SUITE_P(Codes, ReviewFlowTest,
                         ::testing::Values(ReviewCase{"Success", ReviewErrorCode::NoError,
                                                      ReviewErrorCode::NoError, ReviewErrorCode::NoError, 1},
                                           ReviewCase{"RequestFails", ReviewErrorCode::ErrorRequestingFlow,
                                                      ReviewErrorCode::NoError, std::nullopt, 0},
                                           ReviewCase{"NoStore", ReviewErrorCode::PlayStoreNotFound,
                                                      ReviewErrorCode::NoError, std::nullopt, 0},
                                           ReviewCase{"LaunchFails", ReviewErrorCode::NoError,
                                                      ReviewErrorCode::ErrorLaunchingFlow,
                                                      ReviewErrorCode::ErrorLaunchingFlow, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class ReviewServiceTest : public ServicesTest::ServicesFixture {};

TEST_F(ReviewServiceTest, LaunchingWithInformationNoRequestGaveFails) {
    // No launch outcome is scripted here, so the error comes from the information itself, which
    // was built by hand. The manager is a temporary that is gone after this statement, yet the
    // operation still completes.
    auto launch = ReviewManager{}.LaunchReviewFlow(ReviewInfo{});
    Seconds(1.0);
    ASSERT_TRUE(launch->IsDone());
    EXPECT_EQ(launch->Error(), ReviewErrorCode::ErrorLaunchingFlow);
}

TEST_F(ReviewServiceTest, TheStorePageOpensThroughTheEngineLinks) {
    // The list of opened links is shared by the whole process, so it is cleared before the count
    // is checked and again afterwards.
    Engine::Application::ClearOpenedUrls();
    Engine::Application::SetIdentifier("com.example.cabinora");
    ReviewService::OpenStorePage();
    ASSERT_EQ(Engine::Application::OpenedUrls().size(), 1u);
    // The id in the link is the identifier set above.
    EXPECT_EQ(Engine::Application::OpenedUrls()[0],
              std::string(ReviewService::StoreWebHost) + "/store/apps/details?id=com.example.cabinora");
    Engine::Application::ClearOpenedUrls();
}

} // namespace
