// Spawning: the spawn chain through a spawner that was itself spawned, the ready-made spawner's fixed
// template and spawner, the indices and templates it cannot spawn from, the record's own edges, and
// the generic data record.
#include "toolkit/shared/spawning/KvSpawnManagerBase.h"
#include "toolkit/shared/spawning/KvSpawnableObject.h"
#include "toolkit/shared/spawning/KvSpawnedObject.h"
#include "toolkit/shared/spawning/SpawnableObjectEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using Engine::GameObject;
using Korvane::Tools::Events::KvEventManager;

namespace {

// A spawn manager as games write one: only the hooks are theirs.
class TestSpawnManager : public KvSpawnManagerBase {
protected:
    // The hooks are left empty because the tests call Spawn directly and need nothing to be set up
    // when the manager is switched on or off.
    void OnEnable() override {}
    void OnDisable() override {}
};

// Turns the record's references into plain pointers, in the same order, so that a test can compare
// them with the objects it holds.
std::vector<GameObject*> Chain(const KvSpawnedObject& record) {
    std::vector<GameObject*> out;
    for (const auto& parent : record.Parents())
        out.push_back(parent.Get());
    return out;
}

class KvSpawningTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Has no spawn record of its own, so the spawning code must add one. StampedCrate below
        // brings one along, which covers the other case.
        Engine::Templates::Register("Crate", [](GameObject&) {});
        Engine::Templates::Register("StampedCrate",
                                    [](GameObject& root) { root.AddComponent<KvSpawnedObject>(); });
        // A spawner that spawns crates right where it stands.
        Engine::Templates::Register("CrateSpawner", [](GameObject& root) {
            auto* spawner = root.AddComponent<KvSpawnableObject>();
            spawner->templatesToSpawn = {"Crate"};
            // The root here is the copy being built, so each spawned spawner points at itself and
            // not at a shared spawn point.
            spawner->spawnAt = &root;
        });
    }
    // The spawn point is a moved and turned child of Root, so the tests can tell its place from
    // Root's own and notice a copy that was wrongly attached to it. The second template serves to
    // detect a wrong index.
    KvSpawnableObject* RootSpawner(const std::string& templateName) {
        GameObject* root = GameObject::Create("Root");
        GameObject* point = GameObject::Create("Point", true, &root->GetTransform());
        point->GetTransform().SetPosition({4, 0, 2});
        point->GetTransform().SetEulerAngles({0, 90, 0});
        auto* spawner = root->AddComponent<KvSpawnableObject>();
        spawner->templatesToSpawn = {templateName, "Crate"};
        spawner->spawnAt = point;
        return spawner;
    }
};

// Root spawns a spawner, which spawns a crate. The spawner's record holds Root; the crate takes
// over that chain and adds the spawner, giving Root, then spawner.
TEST_F(KvSpawningTest, ASpawnedSpawnerPassesItsChainOn) {
    KvSpawnableObject* root = RootSpawner("CrateSpawner");
    GameObject* spawnerObject = root->Spawn();
    ASSERT_NE(spawnerObject, nullptr);
    EXPECT_EQ(spawnerObject->GetTransform().Parent(), nullptr) << "spawned at the top of the scene";
    EXPECT_NEAR(spawnerObject->GetTransform().Position().x, 4.0f, 1e-5f);
    EXPECT_NEAR(spawnerObject->GetTransform().EulerAngles().y, 90.0f, 1e-3f);

    GameObject* crate = spawnerObject->GetComponent<KvSpawnableObject>()->Spawn();
    ASSERT_NE(crate, nullptr);
    const KvSpawnedObject* record = crate->GetComponent<KvSpawnedObject>();
    ASSERT_NE(record, nullptr);
    // The direct spawner is the last link of the chain, while the root parent checked below is the
    // first.
    EXPECT_EQ(record->SpawnedBy(), spawnerObject);
    EXPECT_THAT(Chain(*record), ::testing::ElementsAre(&root->GetGameObject(), spawnerObject));

    // Emptied so that the line naming Root can only come from the GetRootParent call that follows.
    Engine::Log::ClearCaptured();
    EXPECT_EQ(record->GetRootParent(), &root->GetGameObject());
    EXPECT_TRUE(Logged("Root", Engine::LogLevel::Info));
}

// Position and rotation are taken from the call, but the given spawner and index are not used.
// Index 1 would have produced a plain Crate, and the record would have named Stranger.
TEST_F(KvSpawningTest, TheReadyMadeSpawnerUsesTemplateZeroAndItselfWhateverItIsHanded) {
    KvSpawnableObject* root = RootSpawner("StampedCrate");
    GameObject* stranger = GameObject::Create("Stranger");
    GameObject* copy = root->Spawn({1, 2, 3}, glm::quat(1, 0, 0, 0), stranger, 1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "StampedCrate(Clone)");
    EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(1, 2, 3));
    // A second record next to the template's own would make it unclear which one holds the chain.
    EXPECT_EQ(copy->GetComponents<KvSpawnedObject>().size(), 1u) << "the template's own record is used";
    EXPECT_EQ(copy->GetComponent<KvSpawnedObject>()->SpawnedBy(), &root->GetGameObject());
}

// The plain manager does use the index it is given. Its list has one good template, one without a
// name and one that is not registered, so each index fails or succeeds for a different reason.
TEST_F(KvSpawningTest, WhatCannotBeSpawnedAnswersNone) {
    GameObject* holder = GameObject::Create("Factory");
    auto* manager = holder->AddComponent<TestSpawnManager>();
    manager->templatesToSpawn = {"Crate", "", "NoSuchTemplate"};
    const glm::quat still(1, 0, 0, 0);
    // Shows that the manager can spawn at all, so the null answers below are due to the index or
    // the template.
    EXPECT_NE(manager->Spawn({}, still, holder, 0), nullptr);
    // The valid indices are 0 to 2, so -1 and 3 are the nearest values outside on either side.
    for (int index : {-1, 3}) {
        EXPECT_EQ(manager->Spawn({}, still, holder, index), nullptr) << index;
        EXPECT_TRUE(Logged("TestSpawnManager) has no template " + std::to_string(index) + " (3 templates)"))
            << ErrorLines();
    }
    EXPECT_EQ(manager->Spawn({}, still, holder, 1), nullptr);
    EXPECT_TRUE(Logged("KvSpawnManagerBase: template 1 of Factory ("));
    EXPECT_EQ(manager->Spawn({}, still, holder, 2), nullptr);
    EXPECT_TRUE(Logged("no template named 'NoSuchTemplate'"));

    // The template is valid here, so the missing spawn point is the sole cause of the null answer.
    GameObject* pointless = GameObject::Create("Pointless");
    auto* spawner = pointless->AddComponent<KvSpawnableObject>();
    spawner->templatesToSpawn = {"Crate"};
    EXPECT_EQ(spawner->Spawn(), nullptr);
    EXPECT_TRUE(Logged("KvSpawnableObject: Pointless (KvSpawnableObject) has no spawn point"));
}

// Uses a record that was added by hand, so its chain starts empty and changes only through the
// calls made here.
TEST_F(KvSpawningTest, TheRecordAppendsOnEveryCallAndAnswersNoneWhileEmpty) {
    GameObject* spawner = GameObject::Create("Spawner");
    auto* record = GameObject::Create("Loose")->AddComponent<KvSpawnedObject>();
    EXPECT_EQ(record->GetRootParent(), nullptr);
    EXPECT_TRUE(Engine::Log::Captured().empty()) << "an empty chain logs nothing";

    record->SetSpawnedBy(spawner);
    // The same spawner is entered twice on purpose: the chain does not drop repeats.
    record->SetSpawnedBy(spawner);
    EXPECT_THAT(Chain(*record), ::testing::ElementsAre(spawner, spawner));
    // Null clears the direct spawner but adds no link, so the chain keeps its two entries and the
    // two no longer agree.
    record->SetSpawnedBy(nullptr);
    EXPECT_EQ(record->SpawnedBy(), nullptr);
    EXPECT_EQ(record->Parents().size(), 2u);
}

// Stores the payload of each event it receives, so both the number of events and their values can
// be checked.
class IntDataSpy : public Korvane::Tools::Events::IKvEventListener<SpawnableObjectEvent<int>> {
public:
    void OnKvEvent(SpawnableObjectEvent<int> e) override { seen.push_back(e.DataToTransfer); }
    std::vector<int> seen;
};

TEST_F(KvSpawningTest, TheDataRecordCarriesItsPayload) {
    IntDataSpy spy;
    // The event manager is given the address of a local object, so the listener has to be removed
    // before the test ends.
    KvEventManager::AddListener<SpawnableObjectEvent<int>>(&spy);
    SpawnableObjectEvent<int>::Trigger(7);
    KvEventManager::RemoveListener<SpawnableObjectEvent<int>>(&spy);
    EXPECT_THAT(spy.seen, ::testing::ElementsAre(7));
    // The shared event instance keeps the last payload after it has been sent. Building a separate
    // event with 3 works without sending anything.
    EXPECT_EQ(SpawnableObjectEvent<int>::e.DataToTransfer, 7);
    EXPECT_EQ(SpawnableObjectEvent<int>(3).DataToTransfer, 3);
}

} // namespace
