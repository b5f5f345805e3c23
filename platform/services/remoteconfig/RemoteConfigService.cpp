// Fetching the local remote document, activation and reads.
#include "services/remoteconfig/RemoteConfigService.h"

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "engine/data/Prefs.h"
#include "engine/util/TaskCompletionSource.h"
#include "engine/util/WallClock.h"
#include "services/scenario/ScenarioFile.h"

namespace Services::RemoteConfig {

// Reads a JSON object of parameters into a fetched map, and copies that over the active map, which
// is all that reads look at, when activation is asked for. Fetching and activation do their work
// in callbacks given to the scheduler and return a task that the callback completes. A caller
// therefore waits for the fetch, then for the activation, before reading new values. A failed
// fetch leaves both maps as they were.
RemoteConfigService::RemoteConfigService(Engine::Runtime& runtime)
    : _scheduler(runtime.Get<ServiceScheduler>()) {}

RemoteConfigService& RemoteConfigService::Current() {
    return Engine::Runtime::Current().Get<RemoteConfigService>();
}

std::filesystem::path RemoteConfigService::DocumentFile() const {
    if (_documentFile)
        return *_documentFile;
    if (_dataFolder)
        return *_dataFolder / DefaultDocumentName;
    // The data folder in use is where the installed store keeps its file (it honours --data-dir).
    if (const Engine::KeyValueStore* store = Engine::Prefs::Current(); store && store->Persistent())
        return store->File().parent_path() / DefaultDocumentName;
    return Engine::DataFolder::Resolve() / DefaultDocumentName;
}

std::optional<RemoteConfigService::Values> RemoteConfigService::ReadDocument(std::string& error) const {
    const std::filesystem::path file = DocumentFile();
    const auto text = Scenario::ScenarioFile::Read(file, error);
    if (!text) {
        // The reader's reason is already in error, so the new text is built around it before being
        // assigned back.
        error = "remote document '" + file.string() + "': " + error;
        return std::nullopt;
    }
    try {
        const Engine::OrderedJson document = Engine::Json::Parse(*text);
        if (!document.is_object()) {
            error = "remote document '" + file.string() + "' is not a JSON object of parameters";
            return std::nullopt;
        }
        Values values;
        // Strings are stored without their quotes and other values as JSON text, so 5 and "5" both
        // end up as the text 5 and read alike as numbers.
        for (const auto& [key, value] : document.items())
            values[key] = value.is_string() ? value.get<std::string>() : Engine::Json::Dump(value);
        return values;
    } catch (const Engine::JsonError& e) {
        error = "remote document '" + file.string() + "' does not parse: " + e.what();
        return std::nullopt;
    }
}

Engine::Task<void> RemoteConfigService::FetchAsync(Engine::TimeSpan cacheExpiration) {
    ++_fetchCount;
    Engine::TaskCompletionSource<void> source;
    // Decided at the call, not when the callback runs, so a second fetch started before the first
    // success still reads the file. With a success at 100 s and an expiration of 60 s, a call at
    // 130 s is cached and one at 160 s is not, since 60 < 60 is false. A zero or negative
    // expiration always reads the file.
    const bool cached = _lastSuccessAt && cacheExpiration > Engine::TimeSpan::Zero() &&
                        _scheduler.Now() - *_lastSuccessAt < cacheExpiration.TotalSeconds();
    _info.lastFetchStatus = LastFetchStatus::Pending;
    // A cached fetch goes through the scheduler too, with no delay, so callers get their
    // completion the same way in both cases. The captured source is a copy that completes the task
    // returned below.
    _scheduler.After(cached ? 0.0 : _fetchLatency, [this, source, cached]() mutable {
        // The success time and fetchTime stay untouched here, so cached fetches don't stretch the
        // expiration window.
        if (cached) {
            _info.lastFetchStatus = LastFetchStatus::Success;
            source.SetResult();
            return;
        }
        std::string error;
        auto values = ReadDocument(error);
        if (!values) {
            Engine::Log::Warning("Remote config: " + error + "; the fetch fails");
            _info.lastFetchStatus = LastFetchStatus::Failure;
            source.SetError(error);
            return;
        }
        // Replaces the whole fetched map, so parameters gone from the document don't linger.
        // Active values stay unchanged until activation.
        _fetched = std::move(*values);
        _fetchedUnactivated = true;
        _lastSuccessAt = _scheduler.Now();
        _info.lastFetchStatus = LastFetchStatus::Success;
        _info.fetchTime = Engine::WallClock::Now();
        // Completed last, so code that reacts to the task finds the values, flag and status
        // already updated.
        source.SetResult();
    });
    return source.GetTask();
}

Engine::Task<bool> RemoteConfigService::ActivateAsync() {
    Engine::TaskCompletionSource<bool> source;
    _scheduler.After(0.0, [this, source]() mutable {
        // Read before the flag is cleared below: after one fetch, a first activation gives true
        // and a second gives false. Since this runs in the callback, a fetch that ends before it
        // is included.
        const bool activated = _fetchedUnactivated;
        if (activated)
            _active = _fetched;
        _fetchedUnactivated = false;
        source.SetResult(activated);
    });
    return source.GetTask();
}

ConfigValue RemoteConfigService::GetValue(std::string_view key) const {
    const auto it = _active.find(key);
    if (it == _active.end())
        return ConfigValue{};
    return ConfigValue{it->second, ValueSource::RemoteValue};
}

std::vector<std::string> RemoteConfigService::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _active)
        keys.push_back(key);
    return keys;
}

} // namespace Services::RemoteConfig
