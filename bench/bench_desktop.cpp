// The desktop front end drawing an idle level: the real game booted on a fresh profile straight into a
// shipped level (as `cabinora --level 3`), waited for until the level is on screen, then frames stepped
// and drawn into an offscreen target. Each run counts the allocations of a whole frame (the engine's
// step and the draw) and of the draw alone, and how many frames allocated at all: the level shows an
// emote over a waiting passenger every few seconds, and a picture drawn for the first time is
// rasterised into the texture cache, so a few frames of a run are not steady ones. It opens a hidden window
// as `cabinora --screenshot` does
// (`LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a` gives it one anywhere); when no window can be had it reports
// an error and measures nothing.
#include "bench/AllocationCounter.h"

#include "app/GameReadiness.h"
#include "app/TestingLevel.h"
#include "desktop/Framebuffer.h"
#include "desktop/FrontEnd.h"
#include "desktop/SoundLibrary.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/MainMenuScene.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/world/Screen.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <optional>

namespace {

constexpr int kIdleLevel = 3;
constexpr glm::ivec2 kSize{540, 960};

void BM_DesktopIdleLevelFrame(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::SceneManager::Register("Empty", [] {});
    BootScene::Register();
    MainMenuScene::Register();
    GameplayScene::Register();
    Desktop::SoundLibrary::RegisterFolder(Desktop::SoundLibrary::DefaultFolder());
    Engine::Prefs::Install(Engine::KeyValueStore::OpenInMemory());
    {
        Engine::Runtime::Options options;
        options.virtualClock = true;
        Engine::Runtime runtime(options);
        std::optional<TestingLevel> level;
        level.emplace(kIdleLevel);
        Desktop::FrontEnd::Options fo;
        fo.size = kSize;
        fo.hidden = true;
        fo.audio = false;
        Engine::SceneManager::LoadScene(BootScene::Name);
        auto frontEnd = Desktop::FrontEnd::Create(runtime, fo);
        if (!frontEnd) {
            state.SkipWithError("no window could be opened (try xvfb-run)");
        } else {
            Engine::Screen::SetSize(kSize.x, kSize.y);
            Desktop::Framebuffer target(kSize);
            target.Bind();
            long waited = 0;
            while (!GameReadiness::LevelOnScreen() && waited++ < Desktop::FrontEnd::kMaxWaitFrames)
                runtime.Step();
            // Ten seconds of drawn frames fill the glyph atlases, textures and meshes first.
            for (int i = 0; i < 600; ++i) {
                runtime.Step();
                frontEnd->DrawFrame(kSize);
            }
            glFinish();
            std::uint64_t total = 0, draw = 0, allocating = 0;
            for (auto _ : state) {
                const std::uint64_t start = AllocationCounter::Count();
                runtime.Step();
                const std::uint64_t stepped = AllocationCounter::Count();
                frontEnd->DrawFrame(kSize);
                glFinish();
                const std::uint64_t end = AllocationCounter::Count();
                total += end - start;
                draw += end - stepped;
                allocating += end != start ? 1 : 0;
            }
            const double n = static_cast<double>(state.iterations());
            state.counters["allocs/frame"] = static_cast<double>(total) / n;
            state.counters["draw allocs/frame"] = static_cast<double>(draw) / n;
            state.counters["frames allocating"] = static_cast<double>(allocating);
            if (!GameReadiness::LevelOnScreen())
                state.SkipWithError("the level was not on screen");
            Desktop::Framebuffer::BindDefault();
        }
        frontEnd.reset();
        runtime.Shutdown();
    }
    Engine::Prefs::Uninstall();
}
BENCHMARK(BM_DesktopIdleLevelFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
