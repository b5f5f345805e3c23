// Event bus dispatch against a plain vector of std::function, with 1, 10 and 100 listeners; the
// bus walk must allocate nothing per dispatch, the first one after a type's list was emptied included.
#include "bench/AllocationCounter.h"

#include "toolkit/tools/event_system/KvEventManager.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct BenchRecord {
    int value = 0;
    static BenchRecord _e;
};
inline BenchRecord BenchRecord::_e{};

struct Sink : Korvane::Tools::Events::IKvEventListener<BenchRecord> {
    int sum = 0;
    void OnKvEvent(BenchRecord r) override { sum += r.value; }
};

void BM_BusDispatch(benchmark::State& state) {
    std::vector<std::unique_ptr<Sink>> sinks;
    for (int i = 0; i < state.range(0); ++i) {
        sinks.push_back(std::make_unique<Sink>());
        Korvane::Tools::Events::KvEventManager::AddListener<BenchRecord>(sinks.back().get());
    }
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        BenchRecord::_e.value = 1;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(BenchRecord::_e);
    }
    state.counters["allocs/iter"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations());
    for (auto& s : sinks) {
        benchmark::DoNotOptimize(s->sum);
        Korvane::Tools::Events::KvEventManager::RemoveListener<BenchRecord>(s.get());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BusDispatch)->Arg(1)->Arg(10)->Arg(100);

// A type's only listener leaves and comes back between dispatches, so every dispatch is the first one
// over a list that was emptied; only the dispatch's own allocations are counted.
void BM_BusFirstDispatchAfterEmptied(benchmark::State& state) {
    Sink sink;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        Korvane::Tools::Events::KvEventManager::AddListener<BenchRecord>(&sink);
        const std::uint64_t before = AllocationCounter::Count();
        Korvane::Tools::Events::KvEventManager::TriggerEvent(BenchRecord::_e);
        allocations += AllocationCounter::Count() - before;
        Korvane::Tools::Events::KvEventManager::RemoveListener<BenchRecord>(&sink);
    }
    benchmark::DoNotOptimize(sink.sum);
    state.counters["dispatch allocs/iter"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BusFirstDispatchAfterEmptied);

void BM_FunctionVector(benchmark::State& state) {
    std::vector<std::unique_ptr<Sink>> sinks;
    std::vector<std::function<void(BenchRecord)>> calls;
    for (int i = 0; i < state.range(0); ++i) {
        sinks.push_back(std::make_unique<Sink>());
        Sink* s = sinks.back().get();
        calls.emplace_back([s](BenchRecord r) { s->OnKvEvent(r); });
    }
    BenchRecord record;
    for (auto _ : state) {
        record.value = 1;
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            (*it)(record);
    }
    for (auto& s : sinks)
        benchmark::DoNotOptimize(s->sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FunctionVector)->Arg(1)->Arg(10)->Arg(100);

} // namespace
