// Physics query costs at the size of a busy level: 500 colliders (a grid of boxes with spheres and
// capsules among them, a few triggers) and 1,000 casts per frame, as the pointer inputs, sensors and
// searches issue them.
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

#include <array>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

constexpr int kColliders = 500;
constexpr int kCastsPerFrame = 1000;

// 25 x 20 cells one unit apart on the floor; every tenth is a sphere, every tenth after that a capsule,
// every fiftieth a trigger.
std::unique_ptr<Runtime> BuildScene() {
    Log::SetEcho(false);
    auto runtime = std::make_unique<Runtime>();
    Random::Seed(7u);
    for (int i = 0; i < kColliders; ++i) {
        GameObject* g = GameObject::Create("Collider");
        g->GetTransform().SetPosition(
            glm::vec3(static_cast<float>(i % 25), 0.5f, static_cast<float>(i / 25)));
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

// Rays from above toward random floor points, as a camera's pointer rays come down on the board.
std::vector<Ray> MakeRays() {
    std::vector<Ray> rays;
    rays.reserve(kCastsPerFrame);
    for (int i = 0; i < kCastsPerFrame; ++i) {
        const glm::vec3 target(Random::Range(-1.0f, 26.0f), 0.0f, Random::Range(-1.0f, 21.0f));
        const glm::vec3 origin = target + glm::vec3(Random::Range(-3.0f, 3.0f), 20.0f, -10.0f);
        rays.emplace_back(origin, target - origin);
    }
    return rays;
}

void BM_RaycastFirstHit(benchmark::State& state) {
    auto runtime = BuildScene();
    const auto rays = MakeRays();
    int hits = 0;
    for (auto _ : state) {
        for (const Ray& r : rays) {
            RaycastHit hit;
            hits += Physics::Raycast(r, hit) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kCastsPerFrame);
}
BENCHMARK(BM_RaycastFirstHit)->Unit(benchmark::kMillisecond);

void BM_RaycastNonAllocTen(benchmark::State& state) {
    auto runtime = BuildScene();
    const auto rays = MakeRays();
    std::array<RaycastHit, 10> buffer;
    int hits = 0;
    for (auto _ : state)
        for (const Ray& r : rays)
            hits += Physics::RaycastNonAlloc(r, buffer);
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kCastsPerFrame);
}
BENCHMARK(BM_RaycastNonAllocTen)->Unit(benchmark::kMillisecond);

void BM_SphereCastNonAllocTen(benchmark::State& state) {
    auto runtime = BuildScene();
    const auto rays = MakeRays();
    std::array<RaycastHit, 10> buffer;
    int hits = 0;
    for (auto _ : state)
        for (const Ray& r : rays)
            hits += Physics::SphereCastNonAlloc(r, 0.15f, buffer);
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kCastsPerFrame);
}
BENCHMARK(BM_SphereCastNonAllocTen)->Unit(benchmark::kMillisecond);

void BM_OverlapSphereTen(benchmark::State& state) {
    auto runtime = BuildScene();
    const auto rays = MakeRays();
    std::array<Collider*, 10> buffer{};
    int found = 0;
    for (auto _ : state)
        for (const Ray& r : rays)
            found += Physics::OverlapSphereNonAlloc(r.GetPoint(10.0f) * glm::vec3(1, 0, 1), 5.0f, buffer);
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kCastsPerFrame);
}
BENCHMARK(BM_OverlapSphereTen)->Unit(benchmark::kMillisecond);

// One fixed step with 20 falling bodies resting on the grid and the trigger pass over all colliders.
void BM_FixedStep(benchmark::State& state) {
    auto runtime = BuildScene();
    for (int i = 0; i < 20; ++i) {
        GameObject* g = GameObject::Create("Body");
        g->GetTransform().SetPosition(glm::vec3(static_cast<float>(i), 3.0f, 5.0f));
        g->AddComponent<SphereCollider>();
        g->AddComponent<Rigidbody>();
    }
    PhysicsWorld& world = runtime->Get<PhysicsWorld>();
    for (auto _ : state)
        world.Step(0.02f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
