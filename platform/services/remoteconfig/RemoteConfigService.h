// The remote-configuration stand-in, one per runtime (the game's "default instance"). The document is a
// local JSON file of parameter names to string values: --remote-config FILE, else remote_config.json in
// the data folder. A member whose value is not a string is kept as its compact JSON text, so a sample
// file may write a record inline. No file, or one that does not parse as such an object, fails the fetch.
//
// Fetched and active values are separate: a fetch reads the file into the fetched set after the
// scriptable latency; ActivateAsync makes the fetched set active; GetValue reads the active set. A fetch
// within cacheExpiration of the last successful one completes without reading the file. Tasks complete
// on the main thread on a later frame; continue them with Task::ContinueOnMainThread.
#pragma once

#include "engine/core/Runtime.h"
#include "engine/util/DateTime.h"
#include "engine/util/EnumNames.h"
#include "engine/util/Task.h"
#include "engine/util/TimeSpan.h"
#include "services/ServiceScheduler.h"
#include "services/remoteconfig/ConfigValue.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Services::RemoteConfig {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };

constexpr auto EnumEntries(LastFetchStatus) {
    return std::array{std::pair{LastFetchStatus::Success, std::string_view{"Success"}},
                      std::pair{LastFetchStatus::Failure, std::string_view{"Failure"}},
                      std::pair{LastFetchStatus::Pending, std::string_view{"Pending"}}};
}

struct ConfigInfo {
    // Pending until the first fetch has ended, and while a fetch runs.
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    // Wall-clock time of the last successful fetch; MinValue before one.
    Engine::DateTime fetchTime;
};

class RemoteConfigService final : public Engine::RuntimeSystem {
public:
    static constexpr std::string_view DefaultDocumentName = "remote_config.json";

    explicit RemoteConfigService(Engine::Runtime& runtime);

    [[nodiscard]] static RemoteConfigService& Current();
    [[nodiscard]] static RemoteConfigService& DefaultInstance() { return Current(); }

    // Faults (with the reason) when the document is missing or unreadable.
    [[nodiscard]] Engine::Task<void> FetchAsync(Engine::TimeSpan cacheExpiration);
    // True when fetched values were made active; false when there was nothing new to activate.
    [[nodiscard]] Engine::Task<bool> ActivateAsync();
    [[nodiscard]] ConfigValue GetValue(std::string_view key) const;
    // Active parameter names, sorted.
    [[nodiscard]] std::vector<std::string> Keys() const;
    [[nodiscard]] const ConfigInfo& Info() const { return _info; }

    // Scripting -------------------------------------------------------------------------------------
    // The app's --remote-config FILE. Without one, remote_config.json in the data folder: the one the app
    // set (its --data-dir, even when the store could not open its file there), else the folder of the
    // installed store's file, else DataFolder::Resolve().
    void SetDocumentFile(std::filesystem::path file) { _documentFile = std::move(file); }
    void SetDataFolder(std::filesystem::path folder) { _dataFolder = std::move(folder); }
    [[nodiscard]] std::filesystem::path DocumentFile() const;
    // Real seconds from FetchAsync to its completion (default 0.25).
    void SetFetchLatency(double seconds) { _fetchLatency = seconds; }
    [[nodiscard]] int FetchCount() const { return _fetchCount; }

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    // The document's parameters, or nothing with `error` saying why.
    [[nodiscard]] std::optional<Values> ReadDocument(std::string& error) const;

    ServiceScheduler& _scheduler;
    std::optional<std::filesystem::path> _documentFile;
    std::optional<std::filesystem::path> _dataFolder;
    double _fetchLatency = 0.25;
    int _fetchCount = 0;
    ConfigInfo _info;
    Values _fetched;
    Values _active;
    bool _fetchedUnactivated = false;
    std::optional<double> _lastSuccessAt; // real seconds
};

} // namespace Services::RemoteConfig
