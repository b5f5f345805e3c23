// Health: the callbacks and their order for each change, the maximum that cannot be divided by, the bar
// that follows the health only while it is active, and the aim point.
#include "toolkit/shared/health/KvHealth.h"
#include "toolkit/shared/health/KvHealthBar.h"
#include "toolkit/shared/health/KvHittablePoint.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/util/Format.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using Engine::GameObject;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

class KvHealthTest : public Engine::Testing::EngineFixture {
protected:
    // The object is active from the start, but the start step does not run until the frame below,
    // so the maximum set here is the one it checks.
    KvHealth* MakeHealth(float maxHealth = 100.0f) {
        GameObject* g = GameObject::Create("Fighter");
        auto* health = g->AddComponent<KvHealth>();
        health->maxHealth = maxHealth;
        Frames(1);
        return health;
    }
    // Every callback of the health as "name:value", in the order they fire.
    void Record(KvHealth& health) {
        // Invariant formatting keeps the point as the decimal sign, so 0.7 reads the same under
        // any locale.
        auto number = [](float v) { return Engine::FormatInvariant("{0}", v); };
        health.onSetHealth.Add([this, number](float v) { calls.push_back("set:" + number(v)); });
        health.onGetHealth.Add([this] { calls.push_back("get"); });
        health.onZeroHealth.Add([this] { calls.push_back("zero"); });
        health.onAddHealth.Add([this, number](float v) { calls.push_back("add:" + number(v)); });
        health.onRemoveHealth.Add([this, number](float v) { calls.push_back("remove:" + number(v)); });
        health.onHealthChange.Add([this, number](float v) { calls.push_back("change:" + number(v)); });
    }
    std::vector<std::string> calls;
};

// One action on a fresh health of 100, the health it must leave, and the exact sequence of
// callbacks.
struct OrderRow {
    const char* name;
    std::function<void(KvHealth&)> act;
    float health;
    std::vector<std::string> calls;
};

TEST_F(KvHealthTest, EachChangeFiresItsCallbacksInOrder) {
    // The set callback carries the health after clamping, while the change callback carries its
    // share of the maximum: setting 150 gives "set:100" and "change:1". Adding and removing first
    // go through those two, then report the amount as it was asked for, then the change once more.
    const OrderRow rows[] = {
        {"set, clamped to the maximum", [](KvHealth& h) { h.SetHealth(150); }, 100, {"set:100", "change:1"}},
        {"add on full health",
         [](KvHealth& h) { h.AddHealth(10); },
         100,
         {"set:100", "change:1", "add:10", "change:1"}},
        {"remove past zero, twice",
         [](KvHealth& h) {
             // 100 - 150 is held at 0, so "set:0" stands beside "remove:150". The zero callback
             // comes after the removal and before the last change.
             h.RemoveHealth(150);
             // The health is already 0, yet the whole sequence fires again, including zero. A
             // listener that must act once per death has to guard for that itself.
             h.RemoveHealth(5);
         },
         0,
         {"set:0", "change:0", "remove:150", "zero", "change:0", "set:0", "change:0", "remove:5", "zero",
          "change:0"}},
        {"set to zero is no zero health", [](KvHealth& h) { h.SetHealth(0); }, 0, {"set:0", "change:0"}},
        {"a negative add never reports zero",
         [](KvHealth& h) {
             // 100 - 30 leaves 70, reported as 0.7 of the maximum. The next call reaches 0 as
             // well, but only a removal reports zero, so that callback is absent from the expected
             // list.
             h.AddHealth(-30);
             h.AddHealth(-200);
         },
         0,
         {"set:70", "change:0.7", "add:-30", "change:0.7", "set:0", "change:0", "add:-200", "change:0"}},
        {"get", [](KvHealth& h) { (void)h.GetHealth(); }, 100, {"get"}},
    };
    for (const OrderRow& row : rows) {
        // Each row gets its own health, and the recording starts after the start step. Health
        // objects from earlier rows still exist but are no longer changed, so they add nothing to
        // the list.
        KvHealth* health = MakeHealth();
        calls.clear();
        Record(*health);
        row.act(*health);
        EXPECT_THAT(calls, ElementsAreArray(row.calls)) << row.name;
        EXPECT_FLOAT_EQ(health->CurrentHealth(), row.health) << row.name;
    }
}

TEST_F(KvHealthTest, StartTakesTheInitialValueAsItStands) {
    GameObject* g = GameObject::Create("Fighter");
    auto* health = g->AddComponent<KvHealth>();
    health->initialHealth = 250.0f;
    // Recording begins before the first frame, so a callback fired by the start step would be
    // caught. A bar that listens to changes gets no first value from the start.
    Record(*health);
    Frames(1);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 250.0f) << "no clamp at start";
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(KvHealthTest, AMaximumOfZeroIsReportedAndNothingChanges) {
    // Every change is reported as a share of the maximum, and a maximum of 0 would make that a
    // division by zero. Set, add and remove all leave the health at its starting 100 and stay
    // silent.
    KvHealth* health = MakeHealth(0.0f);
    EXPECT_TRUE(Logged("KvHealth: maxHealth 0 of Fighter (KvHealth) is not above 0"));
    Record(*health);
    health->SetHealth(50);
    health->AddHealth(10);
    health->RemoveHealth(500);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100.0f);
}

TEST_F(KvHealthTest, TheBarFollowsTheHealthOnlyWhileActive) {
    KvHealth* health = MakeHealth();
    GameObject* barObject = GameObject::Create("Bar");
    auto* image = barObject->AddComponent<Engine::Image>();
    // The object is switched off before the bar is added, so that the bar's enable step runs once
    // both its references are set.
    barObject->SetActive(false);
    auto* bar = barObject->AddComponent<KvHealthBar>();
    bar->health = health;
    bar->filler = image;
    barObject->SetActive(true);

    health->RemoveHealth(25);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);
    barObject->SetActive(false);
    // This takes the health from 75 to 50 while the bar is not listening, and switching the bar on
    // does not read the health again.
    health->RemoveHealth(25);
    barObject->SetActive(true);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f) << "switched on after a change, it shows the old fill";
    health->RemoveHealth(25);
    // The next change carries the full share, 25 / 100, and not a difference. The bar catches up
    // at once and drops from 0.75 to 0.25.
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_EQ(health->onHealthChange.Count(), 1u) << "one subscription after switching twice";
}

TEST_F(KvHealthTest, ABarWithoutItsImageIsReported) {
    KvHealth* health = MakeHealth();
    GameObject* barObject = GameObject::Create("Bar", false);
    auto* bar = barObject->AddComponent<KvHealthBar>();
    // The image is left unset on purpose. The bar then does not subscribe at all, so the removal
    // below goes through and switching the bar off leaves no listener behind.
    bar->health = health;
    barObject->SetActive(true);
    EXPECT_TRUE(Logged("KvHealthBar: Bar (KvHealthBar) needs both a health and a filler image"));
    health->RemoveHealth(10);
    barObject->SetActive(false);
    EXPECT_EQ(health->onHealthChange.Count(), 0u);
}

TEST_F(KvHealthTest, TheAimPointIsTheChosenPointOrTheObjectItself) {
    GameObject* target = GameObject::Create("Target");
    target->GetTransform().SetPosition({1, 0, 1});
    auto* hittable = target->AddComponent<KvHittablePoint>();
    EXPECT_EQ(hittable->GetHittablePoint(), glm::vec3(1, 0, 1));
    // With no point chosen the object itself is the aim point, so setting it moves the whole
    // target.
    hittable->SetHittablePoint({2, 0, 2});
    EXPECT_EQ(target->GetTransform().Position(), glm::vec3(2, 0, 2));

    GameObject* chest = GameObject::Create("Chest", true, &target->GetTransform());
    // The chest is a child of the target, so its world position is (2, 0, 2) + (0, 1.5, 0) = (2,
    // 1.5, 2).
    chest->GetTransform().SetLocalPosition({0, 1.5f, 0});
    hittable->hittablePoint = chest;
    EXPECT_EQ(hittable->GetHittablePoint(), glm::vec3(2, 1.5f, 2));
    // Once a point is chosen, it alone moves. The value is a world position, so the chest lands at
    // height 3 whatever its parent's position, and the target stays.
    hittable->SetHittablePoint({0, 3, 0});
    EXPECT_EQ(chest->GetTransform().Position(), glm::vec3(0, 3, 0));
    EXPECT_EQ(target->GetTransform().Position(), glm::vec3(2, 0, 2));
}

} // namespace
