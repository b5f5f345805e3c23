// Frame cost of the engine core: idle behaviours, waiting routines, and the allocations a waiting
// routine makes per frame (none).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> g_allocations{0};

} // namespace

// Counting replacements of the global allocator; GCC cannot see that new and delete below pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

class Idle : public Engine::Behaviour {
protected:
    void Update() override {}
};

class Waiter : public Engine::Behaviour {};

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
    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        runtime.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_FrameOfWaitingRoutines)->Arg(1000);

} // namespace
