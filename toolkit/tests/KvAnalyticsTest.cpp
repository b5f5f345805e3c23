// The analytics back ends over the stand-in's recorder: each kind's event name and ordered, typed
// parameters, the stored level read at send time, the level callbacks, the dependency check, the
// empty second back end and the editor trace.
#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "services/analytics/AnalyticsService.h"
#include "toolkit/sdks_and_analytics/EconomyAnalyticsData.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsEvent.h"
#include "toolkit/sdks_and_analytics/KvAnalyticsLevelCallbacks.h"
#include "toolkit/sdks_and_analytics/KvFirebaseAnalytics.h"
#include "toolkit/sdks_and_analytics/KvPellamAnalytics.h"
#include "toolkit/sdks_and_analytics/LogEventAnalyticsData.h"
#include "toolkit/sdks_and_analytics/PowerUpAnalyticsData.h"
#include "toolkit/sdks_and_analytics/ShopEnteredAnalyticsData.h"
#include "toolkit/sdks_and_analytics/UIInteractionAnalyticsData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Services::Analytics::AnalyticsService;
using Services::Analytics::DependencyStatus;
using Services::Analytics::LoggedEvent;
using Services::Analytics::Parameter;

class KvAnalyticsTest : public Engine::Testing::EngineFixture {
protected:
    // The editor flag is switched back here and not at the end of the test that sets it, because a
    // failed ASSERT leaves a test early and the flag would stay on for the next one.
    void TearDown() override {
        Engine::Log::SetInsideEditor(false);
        EngineFixture::TearDown();
    }

    static AnalyticsService& Sdk() { return AnalyticsService::Current(); }

    // Returns only after one frame, so a back end has done its start step before a test raises
    // anything.
    template <class Backend> Backend& Make() {
        auto* backend = Engine::GameObject::Create("Analytics")->template AddComponent<Backend>();
        Frames(1); // its start step
        return *backend;
    }

    // Writes the same stored value that the back end reads for its level parameter.
    static void StoreLevel(int level) { Engine::Prefs::SetInt("CurrentLevel", level); }
};

// Gives the expected numbers the 64-bit integer type of the recorded ones, since parameters are
// compared with their types.
std::int64_t I(int v) {
    return v;
}

// The event is held as a function because the cases are built before any test runs, when there is
// no back end to receive it; the test body calls it once one exists. An empty expected list means
// that nothing may be sent.
struct SendCase {
    const char* name;
    std::function<void()> raise;
    std::vector<LoggedEvent> expected;
};

void PrintTo(const SendCase& c, std::ostream* out) {
    *out << c.name;
}

class KvAnalyticsSendTest : public KvAnalyticsTest, public ::testing::WithParamInterface<SendCase> {};

// The level is stored after the back end has started, so a value cached at the start would not be
// 7. Clearing the events removes whatever the start itself may have sent.
TEST_P(KvAnalyticsSendTest, SendsTheEventWithItsParametersInOrder) {
    const SendCase& c = GetParam();
    Make<KvFirebaseAnalytics>();
    StoreLevel(7);
    Sdk().ClearEvents();
    c.raise();
    // An ASSERT, because the loop below indexes the recorded events by the expected count.
    ASSERT_EQ(Sdk().Events().size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(Sdk().Events()[i].name, c.expected[i].name);
        EXPECT_EQ(Sdk().Events()[i].parameters, c.expected[i].parameters);
    }
}

// The record is the same for both economy cases and only the map differs. No product id text is
// given, and product_id is still sent, as empty text. The 0.0 and "General" do not appear among
// the expected parameters.
const auto Economy = [](KvAnalyticsDataMap::Map map) {
    return std::make_shared<EconomyAnalyticsData>(60, "Coins", "In Game Currency", nullptr, 0.0f,
                                                  "Extra Time", nullptr, nullptr, "General", std::move(map));
};

// Winning is sent as level_up with success 1. The lost callback and the LevelFailed kind give the
// same level_end with success 0, and LevelRestart sends nothing. PowerUpUsed takes its level from
// its own record, so it expects 12 and not the stored 7.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KvAnalyticsSendTest,
    ::testing::Values(
        SendCase{"LevelStart", [] { KvAnalyticsEvent::LevelStart(); }, {{"level_start", {{"level", I(7)}}}}},
        SendCase{"LevelWonCallback",
                 [] { KvAnalyticsLevelCallbacks::OnLevelComplete.Invoke(); },
                 {{"level_up", {{"success", I(1)}, {"level", I(7)}}}}},
        SendCase{"LevelLostCallback",
                 [] { KvAnalyticsLevelCallbacks::OnLevelFailed.Invoke(); },
                 {{"level_end", {{"success", I(0)}, {"level", I(7)}}}}},
        SendCase{"LevelFailedKind",
                 [] { KvAnalyticsEvent::LevelFailed(); },
                 {{"level_end", {{"success", I(0)}, {"level", I(7)}}}}},
        SendCase{"LevelRestart", [] { KvAnalyticsEvent::LevelRestart(); }, {}},
        SendCase{
            "PowerUpUsed",
            [] { KvAnalyticsEvent::PowerUpUsed(std::make_shared<PowerUpAnalyticsData>("Freeze", 12, 3)); },
            {{"power_up_used",
              {{"power_up_name", "Freeze"}, {"number_of_time_used", I(3)}, {"level_number", I(12)}}}}},
        SendCase{"EconomyWithMap",
                 [] {
                     // A filled map travels as one JSON text with an items list of Key and Value
                     // pairs, while the empty map of the next case gives empty text and not an
                     // empty list.
                     KvAnalyticsEvent::EconomyEvent(Economy({{"Purchase Method", "Rewarded Video Ad"}}));
                 },
                 {{"economy_event",
                   {{"product_id", ""},
                    {"purchase_name", "Extra Time"},
                    {"virtual_currency_name", "Coins"},
                    {"virtual_currency_amount", I(60)},
                    {"virtual_currency_type", "In Game Currency"},
                    {"additional_data",
                     R"({"items":[{"Key":"Purchase Method","Value":"Rewarded Video Ad"}]})"}}}}},
        SendCase{"EconomyWithoutMap",
                 [] { KvAnalyticsEvent::EconomyEvent(Economy({})); },
                 {{"economy_event",
                   {{"product_id", ""},
                    {"purchase_name", "Extra Time"},
                    {"virtual_currency_name", "Coins"},
                    {"virtual_currency_amount", I(60)},
                    {"virtual_currency_type", "In Game Currency"},
                    {"additional_data", ""}}}}},
        SendCase{"UIInteraction",
                 [] {
                     // The record takes the action first and the name second; the event sends them
                     // the other way round.
                     KvAnalyticsEvent::UIInteraction(
                         std::make_shared<UIInteractionAnalyticsData>("Open", "Settings"));
                 },
                 {{"ui_interaction", {{"ui_name", "Settings"}, {"ui_action", "Open"}}}}},
        SendCase{"LogEvent",
                 [] { KvAnalyticsEvent::LogEvent(std::make_shared<LogEventAnalyticsData>("hello")); },
                 {{"log_event", {{"log", "hello"}}}}},
        SendCase{"ShopEntered",
                 [] {
                     // The record takes name, id and type, while the event sends the id first. The
                     // capitals in Shop_Id are part of the expected key.
                     KvAnalyticsEvent::ShopEntered(
                         std::make_shared<ShopEnteredAnalyticsData>("Main", "shop-1", "Coins"));
                 },
                 {{"shop_opened",
                   {{"Shop_Id", "shop-1"},
                    {"shop_name", "Main"},
                    {"shop_type", "Coins"},
                    {"additional_data", ""}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same back end sends twice with a store in between, so the 0 and the 3 can differ only if the
// level is read anew for each event.
TEST_F(KvAnalyticsTest, TheLevelIsReadWhenTheEventIsSent) {
    Make<KvFirebaseAnalytics>();
    Sdk().ClearEvents();
    KvAnalyticsEvent::LevelStart();
    StoreLevel(3);
    KvAnalyticsEvent::LevelStart();
    ASSERT_EQ(Sdk().Events().size(), 2u);
    EXPECT_EQ(Sdk().Events()[0].Find("level")->Integer(), 0) << "no stored level reads 0";
    EXPECT_EQ(Sdk().Events()[1].Find("level")->Integer(), 3);
}

// Covers both ways in, the event and the level callback; each has to be cut off when the object
// goes inactive.
TEST_F(KvAnalyticsTest, AnInactiveBackEndHearsNothing) {
    auto& backend = Make<KvFirebaseAnalytics>();
    backend.GetGameObject().SetActive(false);
    Sdk().ClearEvents();
    KvAnalyticsEvent::LevelStart();
    KvAnalyticsLevelCallbacks::OnLevelComplete.Invoke();
    EXPECT_TRUE(Sdk().Events().empty());
}

// The check finishes some time after the start step, so the handle is still empty after the first
// frame and set within half a second. The count shows that the check ran once.
TEST_F(KvAnalyticsTest, TheDependencyCheckKeepsTheAppHandleOrLogsTheStatus) {
    auto& available = Make<KvFirebaseAnalytics>();
    EXPECT_FALSE(available.App());
    Seconds(0.5);
    EXPECT_TRUE(available.App());
    EXPECT_EQ(Sdk().DependencyCheckCount(), 1);
}

// The order matters: joining makes sure the worker has delivered its result, and the frames after
// it give the main thread the chance to log it. The last part shows that sending does not depend
// on the app handle.
TEST_F(KvAnalyticsTest, AFailedDependencyCheckFromAWorkerIsLoggedAndEventsStillGo) {
    Sdk().SetDependencyStatus(DependencyStatus::UnavailableMissing);
    Sdk().SetCheckOnWorkerThread(true);
    auto& backend = Make<KvFirebaseAnalytics>();
    Sdk().JoinWorkers();
    Frames(2);
    EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(backend.App());
    Sdk().ClearEvents();
    KvAnalyticsEvent::LevelStart();
    EXPECT_EQ(Sdk().Events().size(), 1u);
}

// LevelRestart leaves a trace but no event, so two raises give one event and two trace lines. Both
// back ends have their logs on, so the zero count for the second one is not due to its switch.
TEST_F(KvAnalyticsTest, WithBothBackEndsOnlyTheSdkOneSendsOrTraces) {
    Engine::Log::SetInsideEditor(true);
    auto& sdk = Make<KvFirebaseAnalytics>();
    auto& empty = Make<KvPellamAnalytics>();
    sdk.enableLogs = true;
    empty.enableLogs = true;
    Sdk().ClearEvents();
    Engine::Log::ClearCaptured();
    KvAnalyticsEvent::LevelRestart();
    KvAnalyticsEvent::LevelStart();
    EXPECT_EQ(Sdk().Events().size(), 1u);
    EXPECT_EQ(Engine::Log::Count("=> Level Restart"), 1);
    EXPECT_EQ(Engine::Log::Count("=> Level Start"), 1);
    EXPECT_EQ(Engine::Log::Count("KvPellamAnalytics"), 0);
}

// A null record must end in a log line and no event, not in an event with empty parameters.
TEST_F(KvAnalyticsTest, ADataKindWithoutItsRecordSendsNothing) {
    Make<KvFirebaseAnalytics>();
    Sdk().ClearEvents();
    KvAnalyticsEvent::PowerUpUsed(nullptr);
    EXPECT_TRUE(Sdk().Events().empty());
    EXPECT_TRUE(Logged("PowerUpUsed came without its data record"));
}

} // namespace
