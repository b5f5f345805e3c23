// Physics query costs over 50 and 500 colliders (a grid of boxes one unit apart with spheres and
// capsules among them, a few triggers, three layers), 1,000 casts per iteration from above toward
// random board points, as pointer rays come down on a board. Each cast kind runs beside a baseline in
// the same program: the same query answered by testing every collider in creation order, which is what
// the world did before it had a broadphase. "per_cast" is the time of one cast.
#include "bench/AllocationCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/util/Random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

using namespace Engine;

namespace {

constexpr int kCastsPerIteration = 1000;
constexpr float kSphereRadius = 0.15f;

int BoardColumns(int colliders) {
    return colliders >= 500 ? 25 : 10;
}

// Cells one unit apart on the floor, BoardColumns wide; every tenth a sphere, every tenth after that a
// capsule, every fiftieth a trigger.
std::unique_ptr<Runtime> BuildScene(int colliders) {
    Log::SetEcho(false);
    auto runtime = std::make_unique<Runtime>();
    Random::Seed(7u);
    const int columns = BoardColumns(colliders);
    for (int i = 0; i < colliders; ++i) {
        GameObject* g = GameObject::Create("Collider");
        g->GetTransform().SetPosition(
            glm::vec3(static_cast<float>(i % columns), 0.5f, static_cast<float>(i / columns)));
        Collider* c = nullptr;
        if (i % 10 == 3)
            c = g->AddComponent<SphereCollider>();
        else if (i % 10 == 7)
            c = g->AddComponent<CapsuleCollider>();
        else
            c = g->AddComponent<BoxCollider>();
        c->SetIsTrigger(i % 50 == 0);
        g->SetLayer(i % 3);
    }
    return runtime;
}

std::vector<Ray> MakeRays(int colliders) {
    const float columns = static_cast<float>(BoardColumns(colliders));
    const float rows = static_cast<float>(colliders) / columns;
    std::vector<Ray> rays;
    rays.reserve(kCastsPerIteration);
    for (int i = 0; i < kCastsPerIteration; ++i) {
        const glm::vec3 target(Random::Range(-1.0f, columns + 1.0f), 0.0f, Random::Range(-1.0f, rows + 1.0f));
        const glm::vec3 origin = target + glm::vec3(Random::Range(-3.0f, 3.0f), 20.0f, -10.0f);
        rays.emplace_back(origin, target - origin);
    }
    return rays;
}

// The default query filter: every layer but "Ignore Raycast", triggers hit.
bool Accepted(const Collider& c) {
    return (Physics::DefaultRaycastLayers >> c.Layer() & 1) != 0;
}

// Every collider tested, the nearest kept, ties to the earliest created.
bool BruteForceRaycast(const std::vector<Collider*>& colliders, const Ray& ray, RaycastHit& hit) {
    bool found = false;
    WorldShape::Hit best;
    for (Collider* c : colliders) {
        WorldShape::Hit h;
        if (Accepted(*c) && c->ComputeWorldShape().Raycast(ray.origin, ray.direction, Physics::Infinity, h) &&
            (!found || h.distance < best.distance)) {
            best = h;
            hit.collider = Ref<Collider>(c);
            found = true;
        }
    }
    hit.distance = best.distance;
    return found;
}

// Every collider tested, the hits sorted nearest first (stable: ties in creation order) into the buffer.
int BruteForceSphereCast(const std::vector<Collider*>& colliders, const Ray& ray,
                         std::vector<RaycastHit>& all, std::span<RaycastHit> out) {
    all.clear();
    for (Collider* c : colliders) {
        WorldShape::Hit h;
        if (!Accepted(*c) || !c->ComputeWorldShape().SphereCast(ray.origin, kSphereRadius, ray.direction,
                                                                Physics::Infinity, h))
            continue;
        RaycastHit& r = all.emplace_back();
        r.distance = h.distance;
        r.collider = Ref<Collider>(c);
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    const std::size_t n = std::min(all.size(), out.size());
    std::copy_n(all.begin(), n, out.begin());
    return static_cast<int>(n);
}

enum class Form { World, BruteForce };

void Report(benchmark::State& state, std::uint64_t allocationsBefore, int hits) {
    benchmark::DoNotOptimize(hits);
    state.counters["per_cast"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCastsPerIteration,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/iter"] = static_cast<double>(AllocationCounter::Count() - allocationsBefore) /
                                    static_cast<double>(state.iterations());
}

void Raycasts(benchmark::State& state, Form form) {
    const int colliders = static_cast<int>(state.range(0));
    auto runtime = BuildScene(colliders);
    const auto rays = MakeRays(colliders);
    const std::vector<Collider*>& all = runtime->Get<PhysicsWorld>().Colliders();
    int hits = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        for (const Ray& r : rays) {
            RaycastHit hit;
            hits += (form == Form::World ? Physics::Raycast(r, hit) : BruteForceRaycast(all, r, hit)) ? 1 : 0;
        }
    }
    Report(state, before, hits);
}

void SphereCasts(benchmark::State& state, Form form) {
    const int colliders = static_cast<int>(state.range(0));
    auto runtime = BuildScene(colliders);
    const auto rays = MakeRays(colliders);
    const std::vector<Collider*>& all = runtime->Get<PhysicsWorld>().Colliders();
    std::array<RaycastHit, 10> buffer;
    std::vector<RaycastHit> scratch;
    int hits = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state)
        for (const Ray& r : rays)
            hits += form == Form::World ? Physics::SphereCastNonAlloc(r, kSphereRadius, buffer)
                                        : BruteForceSphereCast(all, r, scratch, buffer);
    Report(state, before, hits);
}

void BM_Raycast(benchmark::State& state) {
    Raycasts(state, Form::World);
}
void BM_RaycastBruteForce(benchmark::State& state) {
    Raycasts(state, Form::BruteForce);
}
void BM_SphereCastNonAllocTen(benchmark::State& state) {
    SphereCasts(state, Form::World);
}
void BM_SphereCastBruteForce(benchmark::State& state) {
    SphereCasts(state, Form::BruteForce);
}
BENCHMARK(BM_Raycast)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaycastBruteForce)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SphereCastNonAllocTen)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SphereCastBruteForce)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_RaycastNonAllocTen(benchmark::State& state) {
    auto runtime = BuildScene(static_cast<int>(state.range(0)));
    const auto rays = MakeRays(static_cast<int>(state.range(0)));
    std::array<RaycastHit, 10> buffer;
    int hits = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state)
        for (const Ray& r : rays)
            hits += Physics::RaycastNonAlloc(r, buffer);
    Report(state, before, hits);
}
BENCHMARK(BM_RaycastNonAllocTen)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_OverlapSphereTen(benchmark::State& state) {
    auto runtime = BuildScene(static_cast<int>(state.range(0)));
    const auto rays = MakeRays(static_cast<int>(state.range(0)));
    std::array<Collider*, 10> buffer{};
    int found = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state)
        for (const Ray& r : rays)
            found += Physics::OverlapSphereNonAlloc(r.GetPoint(10.0f) * glm::vec3(1, 0, 1), 5.0f, buffer);
    Report(state, before, found);
}
BENCHMARK(BM_OverlapSphereTen)->Arg(500)->Unit(benchmark::kMillisecond);

// One fixed step with 20 falling bodies resting on the grid and the trigger pass over all colliders.
void BM_FixedStep(benchmark::State& state) {
    auto runtime = BuildScene(500);
    for (int i = 0; i < 20; ++i) {
        GameObject* g = GameObject::Create("Body");
        g->GetTransform().SetPosition(glm::vec3(static_cast<float>(i), 3.0f, 5.0f));
        g->AddComponent<SphereCollider>();
        g->AddComponent<Rigidbody>();
    }
    PhysicsWorld& world = runtime->Get<PhysicsWorld>();
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state)
        world.Step(0.02f);
    state.counters["allocs/iter"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
