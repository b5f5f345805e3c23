// What the SDK back end sends for each analytics kind, and its start-up dependency check.
#include "toolkit/sdks_and_analytics/KvFirebaseAnalytics.h"

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/data/Prefs.h"
#include "services/analytics/StandardNames.h"
#include "toolkit/sdks_and_analytics/EconomyAnalyticsData.h"
#include "toolkit/sdks_and_analytics/LogEventAnalyticsData.h"
#include "toolkit/sdks_and_analytics/PowerUpAnalyticsData.h"
#include "toolkit/sdks_and_analytics/ShopEnteredAnalyticsData.h"
#include "toolkit/sdks_and_analytics/UIInteractionAnalyticsData.h"

#include <cstdint>
#include <vector>

using Services::Analytics::AnalyticsService;
using Services::Analytics::DependencyStatus;
using Services::Analytics::Parameter;
using Services::Analytics::StandardNames;

namespace {

// Turns analytics requests into named SDK events with parameter lists, all sent through one
// helper. The level handlers read the stored level, send, and then call the base handler. The
// handlers with data cast the shared base record to the concrete type this back end knows and send
// its fields; when the cast fails they write an error and send nothing. The start-up check runs
// beside this and only fills in the application handle.
void Send(std::string_view name, const std::vector<Parameter>& parameters) {
    AnalyticsService::Current().LogEvent(name, parameters);
}

// Makes the widening explicit, so that Parameter is built from a 64-bit integer and not from a
// plain int.
std::int64_t Int(int value) {
    return static_cast<std::int64_t>(value);
}

} // namespace

// Nothing is cached, so timing counts: if the game raises the stored number from 4 to 5 before a
// level event is handled, that event reports 5.
int KvFirebaseAnalytics::CurrentLevelNumber() {
    return Engine::Prefs::GetInt(CurrentLevelKey, 0);
}

void KvFirebaseAnalytics::Start() {
    KvAnalyticsBase::Start();
    // The check may end on a worker thread; its continuation runs on the main thread and only keeps
    // the handle or writes the error.
    AnalyticsService::Current().CheckAndFixDependenciesAsync().ContinueOnMainThread(
        Engine::Runtime::Current().MainThread(),
        [self = Engine::Ref<KvFirebaseAnalytics>(this)](const Engine::Task<DependencyStatus>& task) {
            // The lambda holds a Ref because this component may be gone when the check ends; the
            // result is then dropped.
            KvFirebaseAnalytics* analytics = self.Get();
            if (!analytics)
                return;
            // A task without a result counts as UnavailableOther, so it takes the error branch and
            // _app is left unset.
            const DependencyStatus status = task.Result().value_or(DependencyStatus::UnavailableOther);
            if (status == DependencyStatus::Available)
                analytics->_app = AnalyticsService::Current().DefaultApp();
            else
                Engine::Log::Error(Engine::Format("Could not resolve all Firebase dependencies: {0}", status),
                                   analytics);
        });
}

void KvFirebaseAnalytics::LevelStart() {
    Send(StandardNames::EventLevelStart,
         {Parameter(StandardNames::ParameterLevel, Int(CurrentLevelNumber()))});
    KvAnalyticsBase::LevelStart();
}

// A win goes out under the SDK's level-up name with success 1, while a loss uses the level-end
// name with success 0. A report on both outcomes has to read both event names.
void KvFirebaseAnalytics::LevelComplete() {
    Send(StandardNames::EventLevelUp, {Parameter(SuccessParameter, Int(1)),
                                       Parameter(StandardNames::ParameterLevel, Int(CurrentLevelNumber()))});
    KvAnalyticsBase::LevelComplete();
}

// Carries the same two parameters as a win, so the outcomes can be compared by the success value.
void KvFirebaseAnalytics::LevelFailed() {
    Send(StandardNames::EventLevelEnd, {Parameter(SuccessParameter, Int(0)),
                                        Parameter(StandardNames::ParameterLevel, Int(CurrentLevelNumber()))});
    KvAnalyticsBase::LevelFailed();
}

void KvFirebaseAnalytics::PowerUpUsed(std::shared_ptr<const PowerUpAnalyticsDataBase> data) {
    // A dynamic_cast of a null pointer gives null, so the one test below covers both an absent
    // record and a record of another concrete type.
    const auto* record = dynamic_cast<const PowerUpAnalyticsData*>(data.get());
    if (!record)
        return MissingRecord("PowerUpUsed");
    // The data parameter owns a share of the record until this handler returns, so the text views
    // stay valid throughout the call.
    Send("power_up_used", {Parameter("power_up_name", record->powerUpName.View()),
                           Parameter("number_of_time_used", Int(record->numberOfTimesUsed)),
                           Parameter("level_number", Int(record->levelNumber))});
}

void KvFirebaseAnalytics::EconomyEvent(std::shared_ptr<const EconomyAnalyticsDataBase> data) {
    const auto* record = dynamic_cast<const EconomyAnalyticsData*>(data.get());
    if (!record)
        return MissingRecord("EconomyEvent");
    // The additional data is a map, so it is turned into one JSON text and travels as a single
    // parameter, whatever number of entries it has.
    Send("economy_event",
         {Parameter("product_id", record->productId.View()),
          Parameter("purchase_name", record->purchaseName.View()),
          Parameter("virtual_currency_name", record->virtualCurrencyName.View()),
          Parameter("virtual_currency_amount", Int(record->virtualCurrencyAmount)),
          Parameter("virtual_currency_type", record->virtualCurrencyType.View()),
          Parameter("additional_data", KvAnalyticsDataMap::ToJsonText(record->additionalData))});
}

void KvFirebaseAnalytics::LogEvent(std::shared_ptr<const LogEventAnalyticsDataBase> data) {
    // Another record derived from the same base fails this cast and is reported, not sent in part.
    const auto* record = dynamic_cast<const LogEventAnalyticsData*>(data.get());
    if (!record)
        return MissingRecord("LogEvent");
    Send("log_event", {Parameter("log", record->log.View())});
}

void KvFirebaseAnalytics::UIInteraction(std::shared_ptr<const UIInteractionAnalyticsDataBase> data) {
    const auto* record = dynamic_cast<const UIInteractionAnalyticsData*>(data.get());
    if (!record)
        return MissingRecord("UIInteraction");
    // The screen's name goes first here, while the record's constructor takes the action first;
    // the fields are read by name, so the two orders need not agree.
    Send("ui_interaction",
         {Parameter("ui_name", record->uiName.View()), Parameter("ui_action", record->uiAction.View())});
}

void KvFirebaseAnalytics::ShopEntered(std::shared_ptr<const ShopEnteredAnalyticsDataBase> data) {
    const auto* record = dynamic_cast<const ShopEnteredAnalyticsData*>(data.get());
    if (!record)
        return MissingRecord("ShopEntered");
    // The event is sent as shop_opened although the request kind is ShopEntered, so reports must
    // look for the former.
    Send("shop_opened",
         {Parameter("Shop_Id", record->shopId.View()), Parameter("shop_name", record->shopName.View()),
          Parameter("shop_type", record->shopType.View()),
          Parameter("additional_data", KvAnalyticsDataMap::ToJsonText(record->AdditionalData))});
}

// Returns void, which lets the handlers report and leave in one return statement. The handler text
// is what tells the log lines of the different kinds apart.
void KvFirebaseAnalytics::MissingRecord(std::string_view handler) const {
    Engine::Log::Error(
        Engine::Format("{0} => {1} came without its data record; nothing was sent", ToString(), handler),
        this);
}
