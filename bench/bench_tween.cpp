// Tween costs per frame: 1,000 running transform tweens, 1,000 getter/setter tweens, 100 five-step
// sequences, and the churn of starting and finishing short tweens.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace {

std::unique_ptr<Runtime> MakeRuntime() {
    Log::SetEcho(false);
    Runtime::Options options;
    options.virtualClock = true;
    options.frameTime = 1.0 / 60.0;
    return std::make_unique<Runtime>(options);
}

std::vector<Transform*> MakeObjects(int n) {
    std::vector<Transform*> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        out.push_back(&GameObject::Create("t")->GetTransform());
    return out;
}

// A frame of the engine with nothing but the objects, so the tween share can be read off.
void BM_EmptyFrame1000Objects(benchmark::State& state) {
    auto runtime = MakeRuntime();
    MakeObjects(1000);
    for (auto _ : state)
        runtime->Step();
}
BENCHMARK(BM_EmptyFrame1000Objects);

void BM_Frame1000MoveTweens(benchmark::State& state) {
    auto runtime = MakeRuntime();
    int i = 0;
    for (Transform* t : MakeObjects(1000))
        Tweens::Move(*t, {static_cast<float>(i++ % 10), 1.0f, 2.0f}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    for (auto _ : state)
        runtime->Step();
    state.counters["playing"] = Tweens::PlayingCount();
}
BENCHMARK(BM_Frame1000MoveTweens);

void BM_Frame1000FloatTweens(benchmark::State& state) {
    auto runtime = MakeRuntime();
    std::vector<float> values(1000, 0.0f);
    for (float& v : values)
        Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f).SetLoops(-1, LoopType::Restart);
    for (auto _ : state)
        runtime->Step();
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Frame1000FloatTweens);

void BM_Frame100Sequences(benchmark::State& state) {
    auto runtime = MakeRuntime();
    for (Transform* t : MakeObjects(100)) {
        Sequence s = Tweens::NewSequence();
        for (int step = 0; step < 5; ++step)
            s.Append(Tweens::LookAt(*t, {1.0f * step, 0, 1}, 0.1f))
                .Join(Tweens::LocalMove(*t, {1.0f * step, 0, 1}, 0.2f));
        s.SetLoops(-1, LoopType::Restart);
    }
    for (auto _ : state)
        runtime->Step();
}
BENCHMARK(BM_Frame100Sequences);

// Start 1,000 tweens of a few frames each and run them out: allocation and slot reuse.
void BM_StartAndFinish1000ShortTweens(benchmark::State& state) {
    auto runtime = MakeRuntime();
    std::vector<Transform*> objects = MakeObjects(1000);
    for (auto _ : state) {
        for (Transform* t : objects)
            Tweens::MoveX(*t, 1.0f, 0.05f);
        for (int f = 0; f < 4; ++f)
            runtime->Step();
    }
}
BENCHMARK(BM_StartAndFinish1000ShortTweens);

} // namespace
