// Analytics stand-in: dependency check, name checks, recorder and the JSON-lines log.
#include "services/analytics/AnalyticsService.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/util/TaskCompletionSource.h"

#include <fstream>

namespace Services::Analytics {

namespace {

// Answers the dependency check with a task and records analytics events. Each LogEvent overload
// builds one LoggedEvent and passes it to Record, which checks the names with ValidName, writes a
// JSON line if a log file is set, and then keeps the event in memory. A bad name or an unusable
// log file doesn't stop the event from being recorded. Threads started by the check stay in
// _workers until JoinWorkers.
bool ValidName(std::string_view name) {
    if (name.empty() || name.size() > 40)
        return false;
    // Plain ASCII ranges, so the result doesn't depend on the locale and accented letters are
    // refused.
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(name.front()))
        return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_')
            return false;
    return true;
}

} // namespace

AnalyticsService::AnalyticsService(Engine::Runtime& runtime) : _scheduler(runtime.Get<ServiceScheduler>()) {}

// Destroying a std::thread that is still joinable ends the process, so the workers are joined
// before _workers goes.
AnalyticsService::~AnalyticsService() {
    JoinWorkers();
}

AnalyticsService& AnalyticsService::Current() {
    return Engine::Runtime::Current().Get<AnalyticsService>();
}

Engine::Task<DependencyStatus> AnalyticsService::CheckAndFixDependenciesAsync() {
    ++_checkCount;
    Engine::TaskCompletionSource<DependencyStatus> source;
    // Copied now, so a later SetDependencyStatus doesn't change a check already under way and the
    // worker doesn't read the service's fields. _checkLatency applies only to the scheduler path.
    const DependencyStatus status = _status;
    if (_onWorker)
        _workers.emplace_back([source, status]() mutable { source.SetResult(status); });
    else
        _scheduler.After(_checkLatency, [source, status]() mutable { source.SetResult(status); });
    return source.GetTask();
}

void AnalyticsService::JoinWorkers() {
    for (std::thread& worker : _workers)
        if (worker.joinable())
            worker.join();
    _workers.clear();
}

void AnalyticsService::LogEvent(std::string_view name) {
    Record(LoggedEvent{std::string(name), {}});
}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                std::string_view value) {
    Record(LoggedEvent{std::string(name), {Parameter(parameterName, value)}});
}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) {
    Record(LoggedEvent{std::string(name), {Parameter(parameterName, value)}});
}

void AnalyticsService::LogEvent(std::string_view name, std::initializer_list<Parameter> parameters) {
    Record(LoggedEvent{std::string(name), std::vector<Parameter>(parameters)});
}

void AnalyticsService::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    Record(LoggedEvent{std::string(name), parameters});
}

bool AnalyticsService::SetLogFile(const std::filesystem::path& file) {
    std::ofstream probe(file, std::ios::app);
    if (!probe) {
        Engine::Log::Error("Analytics: cannot open the event log '" + file.string() +
                           "'; events are only recorded");
        // A failed call also ends logging to a file set earlier.
        _logFile.reset();
        return false;
    }
    _logFile = file;
    return true;
}

void AnalyticsService::Record(LoggedEvent event) {
    if (!ValidName(event.name))
        Engine::Log::Warning("Analytics: event name '" + event.name + "' is not a valid event name");
    for (const Parameter& p : event.parameters)
        if (!ValidName(p.Name()))
            Engine::Log::Warning("Analytics: parameter name '" + p.Name() + "' of event '" + event.name +
                                 "' is not a valid parameter name");
    if (_logFile) {
        Engine::OrderedJson line;
        line["name"] = event.name;
        // Set even when there are no parameters, so such an event still writes an empty object
        // instead of leaving the key out.
        line["parameters"] = Engine::OrderedJson::object();
        for (const Parameter& p : event.parameters) {
            if (p.IsInteger())
                line["parameters"][p.Name()] = p.Integer();
            else
                line["parameters"][p.Name()] = p.Text();
        }
        // Opened for each event and closed at the end of this block, so no file handle is held
        // between events.
        std::ofstream out(*_logFile, std::ios::app);
        out << Engine::Json::Dump(line) << '\n';
        if (!out) {
            Engine::Log::Error("Analytics: writing the event log '" + _logFile->string() +
                               "' failed; stopping it");
            // Without a path, later events skip this block, so the error isn't repeated for each
            // of them.
            _logFile.reset();
        }
    }
    // Must come last: the move gives the event away, and the code above still reads it.
    _events.push_back(std::move(event));
}

} // namespace Services::Analytics
