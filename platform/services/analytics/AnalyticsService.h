// The analytics stand-in, one per runtime: the start-up dependency check, named events with text and
// 64-bit integer parameters, a recorder of every event and, when asked (--analytics-log FILE), one JSON
// line per event appended to a file: {"name":"level_up","parameters":{"success":1,"level":3}}.
//
// The real check may complete on a worker thread, so its result is a Task: continue it with
// Task::ContinueOnMainThread to get back to the main thread. By default the stand-in completes it from
// the main thread after a short latency; SetCheckOnWorkerThread(true) completes it from a thread of its
// own, as the real SDK may.
#pragma once

#include "engine/core/Runtime.h"
#include "engine/util/EnumNames.h"
#include "engine/util/Task.h"
#include "services/ServiceScheduler.h"
#include "services/analytics/Parameter.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Services::Analytics {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdating = 5,
    UnavailableUpdateRequired = 6,
    UnavailableOther = 7
};

constexpr auto EnumEntries(DependencyStatus) {
    return std::array{
        std::pair{DependencyStatus::Available, std::string_view{"Available"}},
        std::pair{DependencyStatus::UnavailableDisabled, std::string_view{"UnavailableDisabled"}},
        std::pair{DependencyStatus::UnavailableInvalid, std::string_view{"UnavailableInvalid"}},
        std::pair{DependencyStatus::UnavailableMissing, std::string_view{"UnavailableMissing"}},
        std::pair{DependencyStatus::UnavailablePermission, std::string_view{"UnavailablePermission"}},
        std::pair{DependencyStatus::UnavailableUpdating, std::string_view{"UnavailableUpdating"}},
        std::pair{DependencyStatus::UnavailableUpdateRequired, std::string_view{"UnavailableUpdateRequired"}},
        std::pair{DependencyStatus::UnavailableOther, std::string_view{"UnavailableOther"}}};
}

// The SDK's application handle, which the game keeps once the dependency check reports Available.
struct AnalyticsApp {
    std::string name = "[DEFAULT]";
};

class AnalyticsService final : public Engine::RuntimeSystem {
public:
    explicit AnalyticsService(Engine::Runtime& runtime);
    ~AnalyticsService() override;

    [[nodiscard]] static AnalyticsService& Current();

    [[nodiscard]] Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
    [[nodiscard]] std::shared_ptr<const AnalyticsApp> DefaultApp() const { return _app; }

    // Names that are not 1 to 40 letters, digits and underscores starting with a letter get a warning;
    // the event is still recorded so tests see what was sent.
    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);
    void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value);
    void LogEvent(std::string_view name, std::initializer_list<Parameter> parameters);
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);

    // Scripting -------------------------------------------------------------------------------------
    void SetDependencyStatus(DependencyStatus status) { _status = status; }
    void SetCheckLatency(double seconds) { _checkLatency = seconds; }
    void SetCheckOnWorkerThread(bool worker) { _onWorker = worker; }
    // Waits for the checks running on worker threads (tests call it before stepping a frame).
    void JoinWorkers();

    // Recorder --------------------------------------------------------------------------------------
    [[nodiscard]] const std::vector<LoggedEvent>& Events() const { return _events; }
    void ClearEvents() { _events.clear(); }
    [[nodiscard]] int DependencyCheckCount() const { return _checkCount; }
    // Appends every later event to this file as a JSON line; false (logged) when it can't be opened.
    bool SetLogFile(const std::filesystem::path& file);
    void CloseLogFile() { _logFile.reset(); }

private:
    void Record(LoggedEvent event);

    ServiceScheduler& _scheduler;
    std::shared_ptr<const AnalyticsApp> _app = std::make_shared<AnalyticsApp>();
    DependencyStatus _status = DependencyStatus::Available;
    double _checkLatency = 0.1;
    bool _onWorker = false;
    int _checkCount = 0;
    std::vector<std::thread> _workers;
    std::vector<LoggedEvent> _events;
    std::optional<std::filesystem::path> _logFile;
};

} // namespace Services::Analytics
