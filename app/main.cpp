// cabinora: wires the engine to the game's scenes and runs it, in a window or headless.
//   cabinora --headless --frames N   run N frames on the virtual clock and exit
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DataFolder.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "services/ads/AdsService.h"
#include "services/analytics/AnalyticsService.h"
#include "services/notifications/NotificationService.h"
#include "services/remoteconfig/RemoteConfigService.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Options {
    bool headless = false;
    long frames = -1; // -1: run until quit
    bool editor = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> adsScenario;
    std::optional<std::string> remoteConfig;
    std::optional<std::string> analyticsLog;
    std::optional<std::string> fromNotification;
};

void Usage() {
    std::fprintf(
        stderr, "usage: cabinora [--headless] [--frames N] [--editor] [--data-dir DIR] [--ads FILE]\n"
                "                [--remote-config FILE] [--analytics-log FILE] [--from-notification DATA]\n");
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "cabinora: %s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--editor") {
            o.editor = true;
        } else if (a == "--data-dir" || a == "--ads" || a == "--remote-config" || a == "--analytics-log" ||
                   a == "--from-notification") {
            const char* v = value(argv[i]);
            if (!v)
                return false;
            auto& slot = a == "--data-dir"        ? o.dataDir
                         : a == "--ads"           ? o.adsScenario
                         : a == "--remote-config" ? o.remoteConfig
                         : a == "--analytics-log" ? o.analyticsLog
                                                  : o.fromNotification;
            slot = v;
        } else if (a == "--frames") {
            const char* v = value("--frames");
            if (!v)
                return false;
            char* end = nullptr;
            o.frames = std::strtol(v, &end, 10);
            if (!end || *end || o.frames < 0) {
                std::fprintf(stderr, "cabinora: --frames takes a whole number\n");
                return false;
            }
        } else if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "cabinora: unknown option %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    Engine::Log::SetInsideEditor(options.editor);

    Engine::SceneManager::Register("Empty", [] {});

    const std::filesystem::path dataDir = Engine::DataFolder::Resolve(options.dataDir);
    Engine::Prefs::Install(Engine::KeyValueStore::Open(dataDir / Engine::KeyValueStore::DefaultFileName));

    Engine::Runtime::Options ro;
    ro.virtualClock = options.frames >= 0;
    Engine::Runtime runtime(ro);
    if (options.adsScenario)
        Services::Ads::AdsService::Current().LoadScenarioFile(*options.adsScenario);
    if (options.remoteConfig)
        Services::RemoteConfig::RemoteConfigService::Current().SetDocumentFile(*options.remoteConfig);
    if (options.analyticsLog)
        Services::Analytics::AnalyticsService::Current().SetLogFile(*options.analyticsLog);
    if (options.fromNotification)
        Services::Notifications::NotificationService::Current().SetLaunchIntent(
            {0, *options.fromNotification});
    Engine::SceneManager::LoadScene(Engine::SceneManager::RegisteredNames().front());

    if (options.frames >= 0) {
        runtime.StepFrames(static_cast<int>(options.frames));
    } else {
        while (!Engine::Application::QuitRequested())
            runtime.Step();
    }
    runtime.Shutdown();
    Engine::Prefs::Uninstall();
    return 0;
}
