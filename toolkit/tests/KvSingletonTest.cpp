// Persistent and per-scene singletons: finding, auto-creation, survival across loads, and duplicates.
#include "toolkit/tools/singleton/KvSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "toolkit/tools/singleton/KvPersistentSingleton.h"

namespace Korvane::Testing {
// Declared in a named namespace because the name of the auto-created object contains the type's
// full name, and one test compares that name. The state value tells whether an instance is the
// same one as before.
class Keeper : public KvPersistentSingleton<Keeper> {
public:
    int state = 0;
};
} // namespace Korvane::Testing

namespace {

using Korvane::Testing::Keeper;

// Adds nothing to the base, so the tests see the plain per-scene behaviour.
class PerScene : public KvSingleton<PerScene> {};

class KvSingletonTest : public Engine::Testing::EngineFixture {};

// The first Instance call finds no Keeper and makes one on a new object. The second call must
// return that one, and the count of 1 shows that no other was made along the way.
TEST_F(KvSingletonTest, PersistentInstanceIsCreatedOnceWithItsFullName) {
    Keeper* k = Keeper::Instance();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetGameObject().Name(), "AutoCreated_Korvane.Testing.Keeper");
    EXPECT_EQ(Keeper::Instance(), k);
    EXPECT_EQ(Engine::FindObjectsOfType<Keeper>().size(), 1u);
}

// Scene A holds a Keeper on a child object and scene B is empty, so a Keeper present after the
// second load can only be the one from A.
TEST_F(KvSingletonTest, PersistentChildIsDetachedAndSurvivesLoads) {
    Engine::SceneManager::Register("SingletonA", [] {
        auto* parent = Engine::GameObject::Create("parent");
        auto* child = Engine::GameObject::Create("child", true, &parent->GetTransform());
        child->AddComponent<Keeper>()->state = 7;
    });
    Engine::SceneManager::Register("SingletonB", [] {});
    Engine::SceneManager::LoadScene("SingletonA");
    Frames(1);
    Keeper* k = Keeper::Instance();
    // A child would go away together with its parent when the scene is replaced, so the object has
    // to be moved to the top level to survive.
    EXPECT_EQ(k->GetTransform().Parent(), nullptr);
    Engine::SceneManager::LoadScene("SingletonB");
    Frames(2);
    EXPECT_EQ(Keeper::Instance(), k);
    // The 7 was set while scene A was built. A newly created Keeper would have 0.
    EXPECT_EQ(k->state, 7);
}

TEST_F(KvSingletonTest, ASecondPersistentCopyDestroysItsWholeObjectWhenItStarts) {
    Keeper* first = Keeper::Instance();
    first->state = 3;
    auto* dupObject = Engine::GameObject::Create("dup");
    auto* extra = Engine::GameObject::Create("child of dup", true, &dupObject->GetTransform());
    dupObject->AddComponent<Keeper>();
    // These references turn false once their object is destroyed, so they can still be tested
    // after the frame, when the raw pointers no longer may be used.
    Engine::Ref<Engine::GameObject> dup(dupObject), dupChild(extra);
    EXPECT_TRUE(dup); // it runs its creation steps first
    // The duplicate removes itself in its start step, which this frame runs. Its child, which has
    // no Keeper, goes with it.
    Frames(1);
    EXPECT_FALSE(dup);
    EXPECT_FALSE(dupChild);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(first->state, 3);
}

TEST_F(KvSingletonTest, ACopyStartingAfterTheStoredOneIsGoneStillDestroysItself) {
    Keeper* first = Keeper::Instance();
    auto* dupObject = Engine::GameObject::Create("dup");
    dupObject->AddComponent<Keeper>();
    Engine::Ref<Engine::GameObject> dup(dupObject);
    // Takes effect at once, so the stored instance is already gone when the copy starts in the
    // next frame. The copy does not take its place.
    Engine::DestroyImmediate(&first->GetGameObject());
    Frames(1);
    EXPECT_FALSE(dup);
}

// Unlike the persistent kind, asking for a missing instance gives null and creates nothing, and a
// second copy replaces the stored one without either being destroyed.
TEST_F(KvSingletonTest, PerSceneSingletonIsNeverCreatedAndTheLastCopyWins) {
    EXPECT_EQ(PerScene::Instance(), nullptr);
    EXPECT_TRUE(Engine::FindObjectsOfType<PerScene>().empty());
    PerScene* a = Engine::GameObject::Create("a")->AddComponent<PerScene>();
    PerScene* b = Engine::GameObject::Create("b")->AddComponent<PerScene>();
    EXPECT_EQ(PerScene::Instance(), b);
    Frames(1); // start steps run in creation order: b starts last
    EXPECT_EQ(PerScene::Instance(), b);
    EXPECT_EQ(Engine::FindObjectsOfType<PerScene>().size(), 2u);
    Engine::DestroyImmediate(&b->GetGameObject());
    EXPECT_EQ(PerScene::Instance(), a); // absent, so searched again
}

} // namespace
