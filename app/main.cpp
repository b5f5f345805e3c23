// cabinora: wires the engine to the game's scenes and runs it, in a window or headless.
//   cabinora                           a window (540 x 960, resizable) on the real clock
//   cabinora --frames N                the same window for N frames on the virtual clock, then exit
//   cabinora --headless [--frames N]   no window, no SDL, no GL; N frames on the virtual clock or
//                                      the real clock until quit
//   cabinora --screenshot FILE [--frames N] [--size WxH]
//                                      N frames (default 30) on the virtual clock, the last one drawn
//                                      offscreen at WxH (default 540x960) and written as a PNG
//   cabinora --benchmark-frames N      N frames on the virtual clock, each drawn and shown, timed
//   --scene NAME picks the scene to start (default: the game's boot scene; "Demo" is the front end's own)
//   --level L builds level L whenever the gameplay scene loads, whatever the stored progress asks for
//   --dump-seats FILE writes where the level's seats are on screen after the last frame (see SeatDump)
//   --wait-for level|interface         --screenshot and --benchmark-frames count their N frames from the
//                                      first frame at which a built level is in view, or at which the
//                                      shell's interface takes input (the boot's length varies)
//   --real-clock                       --benchmark-frames on the real clock, as a player's run is
//   --assets DIR                       the asset folder to use in place of the build's own
//   --visit SCREEN                     --screenshot counts its N frames from the moment the game, played
//                                      as a player would, shows that screen (see ScreenVisit)
#include "app/GameReadiness.h"
#include "app/ScreenVisit.h"
#include "app/SeatDump.h"
#include "app/TestingLevel.h"
#include "demos/DemoScenes.h"
#include "desktop/DemoScene.h"
#include "desktop/FrontEnd.h"
#include "desktop/SoundLibrary.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Assets.h"
#include "engine/data/DataFolder.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/MainMenuScene.h"
#include "services/ads/AdsService.h"
#include "services/analytics/AnalyticsService.h"
#include "services/notifications/NotificationService.h"
#include "services/remoteconfig/RemoteConfigService.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

enum class Mode { Window, Headless, Screenshot, Benchmark };
enum class WaitFor { Nothing, Interface, Level };

struct Options {
    Mode mode = Mode::Window;
    long frames = -1; // -1: run until quit
    bool editor = false;
    std::string scene{BootScene::Name};
    std::optional<int> level;
    std::optional<std::string> dumpSeats;
    WaitFor waitFor = WaitFor::Nothing;
    std::optional<ScreenVisit::Screen> visit;
    bool realClock = false;
    int width = 540;
    int height = 960;
    std::optional<std::string> screenshot;
    std::optional<std::string> dataDir;
    std::optional<std::string> assets;
    std::optional<std::string> adsScenario;
    std::optional<std::string> remoteConfig;
    std::optional<std::string> analyticsLog;
    std::optional<std::string> fromNotification;
};

constexpr long kDefaultScreenshotFrames = 30;

void Usage() {
    std::fprintf(
        stderr,
        "usage: cabinora [--headless] [--frames N] [--screenshot FILE] [--size WxH] [--benchmark-frames N]\n"
        "                [--scene NAME] [--editor] [--data-dir DIR] [--ads FILE] [--remote-config FILE]\n"
        "                [--analytics-log FILE] [--from-notification DATA] [--level L] [--dump-seats "
        "FILE]\n"
        "                [--wait-for level|interface] [--visit SCREEN] [--real-clock] [--assets DIR]\n");
    std::string screens;
    for (std::string_view name : ScreenVisit::Names())
        screens += (screens.empty() ? "" : " ") + std::string(name);
    std::fprintf(stderr, "screens for --visit: %s\n", screens.c_str());
}

// Decimal digits only, within [low, high]; a value beyond the range is refused, never narrowed.
bool WholeNumber(std::string_view text, long low, long high, long& out) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || text.front() == '-' ||
        value < low || value > high)
        return false;
    out = value;
    return true;
}

// Frame counts reach the runtime as int.
constexpr long kMaxFrames = std::numeric_limits<int>::max();
constexpr long kMaxLevel = 1000000;
constexpr long kMaxSide = 8192;

bool Parse(int argc, char** argv, Options& o) {
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string_view name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "cabinora: %s needs a value\n", std::string(name).c_str());
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            headless = true;
        } else if (a == "--editor") {
            o.editor = true;
        } else if (a == "--real-clock") {
            o.realClock = true;
        } else if (a == "--wait-for") {
            const char* v = value(a);
            if (!v)
                return false;
            const std::string_view what = v;
            if (what != "level" && what != "interface") {
                std::fprintf(stderr, "cabinora: --wait-for takes level or interface\n");
                return false;
            }
            o.waitFor = what == "level" ? WaitFor::Level : WaitFor::Interface;
        } else if (a == "--visit") {
            const char* v = value(a);
            if (!v)
                return false;
            o.visit = ScreenVisit::Parse(v);
            if (!o.visit) {
                std::fprintf(stderr, "cabinora: no screen named %s for --visit\n", v);
                return false;
            }
        } else if (a == "--data-dir" || a == "--ads" || a == "--remote-config" || a == "--analytics-log" ||
                   a == "--from-notification" || a == "--screenshot" || a == "--scene" ||
                   a == "--dump-seats" || a == "--assets") {
            const char* v = value(a);
            if (!v)
                return false;
            if (a == "--scene") {
                o.scene = v;
                continue;
            }
            auto& slot = a == "--data-dir"        ? o.dataDir
                         : a == "--assets"        ? o.assets
                         : a == "--dump-seats"    ? o.dumpSeats
                         : a == "--ads"           ? o.adsScenario
                         : a == "--remote-config" ? o.remoteConfig
                         : a == "--analytics-log" ? o.analyticsLog
                         : a == "--screenshot"    ? o.screenshot
                                                  : o.fromNotification;
            slot = v;
        } else if (a == "--frames" || a == "--benchmark-frames") {
            const char* v = value(a);
            if (!v)
                return false;
            if (!WholeNumber(v, 0, kMaxFrames, o.frames)) {
                std::fprintf(stderr, "cabinora: %s takes a whole number from 0 to %ld\n",
                             std::string(a).c_str(), kMaxFrames);
                return false;
            }
            if (a == "--benchmark-frames")
                o.mode = Mode::Benchmark;
        } else if (a == "--level") {
            const char* v = value(a);
            if (!v)
                return false;
            long level = 0;
            if (!WholeNumber(v, 1, kMaxLevel, level)) {
                std::fprintf(stderr, "cabinora: --level takes a level number from 1 to %ld\n", kMaxLevel);
                return false;
            }
            o.level = static_cast<int>(level);
        } else if (a == "--size") {
            const char* v = value(a);
            if (!v)
                return false;
            const std::string_view size = v;
            const auto x = size.find('x');
            long width = 0;
            long height = 0;
            if (x == std::string_view::npos || !WholeNumber(size.substr(0, x), 1, kMaxSide, width) ||
                !WholeNumber(size.substr(x + 1), 1, kMaxSide, height)) {
                std::fprintf(stderr,
                             "cabinora: --size takes WIDTHxHEIGHT, each from 1 to %ld, e.g. 540x960\n",
                             kMaxSide);
                return false;
            }
            o.width = static_cast<int>(width);
            o.height = static_cast<int>(height);
        } else if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "cabinora: unknown option %s\n", argv[i]);
            return false;
        }
    }
    if (headless && (o.screenshot || o.mode == Mode::Benchmark)) {
        std::fprintf(
            stderr,
            "cabinora: --headless draws nothing, so it takes no --screenshot or --benchmark-frames\n");
        return false;
    }
    if (o.waitFor != WaitFor::Nothing && !o.screenshot && o.mode != Mode::Benchmark) {
        std::fprintf(stderr, "cabinora: --wait-for goes with --screenshot or --benchmark-frames\n");
        return false;
    }
    if (o.visit && (!o.screenshot || o.waitFor != WaitFor::Nothing)) {
        std::fprintf(stderr, "cabinora: --visit goes with --screenshot, in place of --wait-for\n");
        return false;
    }
    if (o.realClock && o.mode != Mode::Benchmark) {
        std::fprintf(stderr, "cabinora: --real-clock goes with --benchmark-frames\n");
        return false;
    }
    if (headless)
        o.mode = Mode::Headless;
    else if (o.screenshot)
        o.mode = Mode::Screenshot;
    if (o.mode == Mode::Screenshot && o.frames < 0)
        o.frames = kDefaultScreenshotFrames;
    return true;
}

// Runs the chosen front end over a started runtime; the process's exit status.
int Run(const Options& options, Engine::Runtime& runtime, std::chrono::steady_clock::time_point launch,
        ScreenVisit* visit) {
    if (options.mode == Mode::Headless) {
        if (options.frames >= 0)
            runtime.StepFrames(static_cast<int>(options.frames));
        else
            while (!Engine::Application::QuitRequested())
                runtime.Step();
        return 0;
    }
    Desktop::FrontEnd::Options fo;
    fo.size = {options.width, options.height};
    fo.hidden = options.mode == Mode::Screenshot;
    fo.audio = options.mode == Mode::Window;
    if (options.assets)
        fo.assets = *options.assets;
    auto frontEnd = Desktop::FrontEnd::Create(runtime, fo);
    if (!frontEnd) {
        std::fprintf(stderr, "cabinora: no window could be opened; --headless runs without one\n");
        return 1;
    }
    Desktop::FrontEnd::ReadyTest ready;
    if (options.waitFor == WaitFor::Level)
        ready = &GameReadiness::LevelOnScreen;
    else if (options.waitFor == WaitFor::Interface)
        ready = &GameReadiness::InterfaceReady;
    else if (visit)
        ready = [visit] { return visit->Reached(); };
    switch (options.mode) {
    case Mode::Screenshot:
        return frontEnd->Screenshot(options.frames, *options.screenshot, ready) ? 0 : 1;
    case Mode::Benchmark: {
        const auto r = frontEnd->Benchmark(options.frames, launch, ready);
        std::printf("benchmark: %zu frames at %dx%d on %s\n", r.frames.Count(), r.size.x, r.size.y,
                    r.renderer.c_str());
        std::printf("  %.1f frames per second, frame time median %.2f ms, 99th percentile %.2f ms\n",
                    r.frames.FramesPerSecond(), r.frames.Median() * 1e3, r.frames.Percentile(0.99) * 1e3);
        std::printf("  launch to first frame %.0f ms\n", r.firstFrameSeconds * 1e3);
        if (ready && r.readySeconds < 0.0) {
            std::printf("  what the run waited for did not happen\n");
            return 1;
        }
        if (ready)
            std::printf("  launch to the first frame %s %.0f ms (clock: %s)\n",
                        options.waitFor == WaitFor::Level ? "with the level in view"
                                                          : "with the interface taking input",
                        r.readySeconds * 1e3, options.realClock ? "real" : "virtual");
        return 0;
    }
    default:
        frontEnd->RunWindow(options.frames);
        return 0;
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto launch = std::chrono::steady_clock::now();
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    Engine::Log::SetInsideEditor(options.editor);

    Engine::SceneManager::Register("Empty", [] {});
    // The boot scene first: it is the first scene of the build.
    BootScene::Register();
    MainMenuScene::Register();
    GameplayScene::Register();
    Desktop::DemoScene::Register();
    DemoScenes::RegisterAll();
    if (!Engine::SceneManager::IsRegistered(options.scene)) {
        std::fprintf(stderr, "cabinora: no scene named %s\n", options.scene.c_str());
        return 2;
    }
    if (options.assets)
        Engine::Assets::SetRoot(*options.assets);
    Desktop::SoundLibrary::RegisterFolder(options.assets ? std::filesystem::path(*options.assets) / "Audio"
                                                         : Desktop::SoundLibrary::DefaultFolder());

    const std::filesystem::path dataDir = Engine::DataFolder::Resolve(options.dataDir);
    Engine::Prefs::Install(Engine::KeyValueStore::Open(dataDir / Engine::KeyValueStore::DefaultFileName));

    Engine::Runtime::Options ro;
    ro.virtualClock = options.frames >= 0 && !options.realClock;
    int status = 0;
    {
        Engine::Runtime runtime(ro);
        if (options.adsScenario)
            Services::Ads::AdsService::Current().LoadScenarioFile(*options.adsScenario);
        // The folder chosen, not the store's: a store that fell back to memory has no folder to tell.
        Services::RemoteConfig::RemoteConfigService::Current().SetDataFolder(dataDir);
        if (options.remoteConfig)
            Services::RemoteConfig::RemoteConfigService::Current().SetDocumentFile(*options.remoteConfig);
        if (options.analyticsLog)
            Services::Analytics::AnalyticsService::Current().SetLogFile(*options.analyticsLog);
        if (options.fromNotification)
            Services::Notifications::NotificationService::Current().SetLaunchIntent(
                {0, *options.fromNotification});
        std::optional<TestingLevel> testingLevel;
        if (options.level)
            testingLevel.emplace(*options.level);
        std::optional<ScreenVisit> visit;
        if (options.visit)
            visit.emplace(runtime, *options.visit, options.level);
        Engine::SceneManager::LoadScene(options.scene);
        status = Run(options, runtime, launch, visit ? &*visit : nullptr);
        // Nothing has stepped since the last frame was drawn, so the camera is where the picture saw it.
        if (status == 0 && options.dumpSeats && !SeatDump::Write(*options.dumpSeats))
            status = 1;
        runtime.Shutdown();
    }
    Engine::Prefs::Uninstall();
    return status;
}
