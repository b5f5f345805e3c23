// Frame cost of the engine core: idle behaviours, waiting routines, and the allocations a waiting
// routine makes per frame (none).
#include "bench/AllocationCounter.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Each benchmark fills a fresh Runtime with as many objects as its argument asks for, steps two
// frames outside the timed loop, then times one Step per iteration. The idle run reports
// throughput as objects stepped, while the routine run divides the growth of the allocation
// counter by the frames it counted itself.
class Idle : public Engine::Behaviour {
protected:
    void Update() override {}
};

class Waiter : public Engine::Behaviour {};

// The endless loop keeps the routine from finishing, so each waiter still holds one however many
// frames are measured.
Engine::Routine Forever() {
    for (;;)
        co_await Engine::WaitForSeconds(1000.0f);
}

void BM_FrameOfIdleBehaviours(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::Runtime runtime;
    for (int i = 0; i < state.range(0); ++i)
        Engine::GameObject::Create("idle")->AddComponent<Idle>();
    runtime.StepFrames(2);
    for (auto _ : state)
        runtime.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfIdleBehaviours)->Arg(1000);

void BM_FrameOfWaitingRoutines(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::Runtime runtime;
    for (int i = 0; i < state.range(0); ++i) {
        auto* w = Engine::GameObject::Create("waiter")->AddComponent<Waiter>();
        w->StartRoutine(Forever());
    }
    runtime.StepFrames(2);
    // Read after setup and the two untimed frames, so creating objects and starting routines stay
    // out of the figure.
    const std::uint64_t before = AllocationCounter::Count();
    long frames = 0;
    for (auto _ : state) {
        runtime.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_FrameOfWaitingRoutines)->Arg(1000);

} // namespace
