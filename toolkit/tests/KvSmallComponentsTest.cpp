// The small components: blend keys set at once or tweened (a new value cuts the running tween), the
// keys a renderer does not have, identifiers, the destination holder and the animation manager base.
#include "toolkit/shared/blend_keys/KvKeyHandler.h"
#include "toolkit/shared/character/KvAnimationManagerBase.h"
#include "toolkit/shared/character/KvCharacterBase.h"
#include "toolkit/shared/identifiers/IKvIdentifier.h"
#include "toolkit/shared/identifiers/KvIntIdentifier.h"
#include "toolkit/shared/navigation/KvDestinationHolder.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <memory>

using Engine::GameObject;

namespace {

// The tests share one helper. Grow is key 0 and Lift is key 1, so the valid key indices are 0 and
// 1.
class KvSmallComponentsTest : public Engine::Testing::EngineFixture {
protected:
    // A skinned renderer with two blend shapes.
    Engine::SkinnedMeshRenderer* Skinned() {
        Engine::BlendShape grow{"Grow", {{0, glm::vec3(0.0f), glm::vec3(1.0f)}}};
        Engine::BlendShape lift{"Lift", {{0, glm::vec3(0, 1, 0), glm::vec3(0.0f)}}};
        auto mesh = Engine::Mesh::Composite("Blob", {{Engine::PrimitiveType::Cube}}, {grow, lift});
        return GameObject::Create("Blob")->AddComponent<Engine::SkinnedMeshRenderer>(mesh);
    }
};

// The tween lasts 0.2 s, which is 12 frames at the fixture's 60 per second. The test cuts a rise
// to 100 at the halfway point and follows the fall to 0 frame by frame.
TEST_F(KvSmallComponentsTest, ASecondKeyValueCutsTheFirstTweenAndTakesItsFullDuration) {
    Engine::SkinnedMeshRenderer* renderer = Skinned();
    auto* keys = renderer->GetGameObject().AddComponent<KvKeyHandler>();
    keys->keyHandler.skinnedRenderer = renderer;
    // Key 1 is used so that key 0 can show at the end that other keys stay untouched.
    keys->keyHandler.keyIndex = 1;

    keys->SetKeyValue(100.0f);
    Frames(6); // 0.1 s of the 0.2 s tween
    const float reached = renderer->GetBlendShapeWeight(1);
    EXPECT_NEAR(reached, 50.0f, 1.0f);

    // The target changes within the call, while the weight is still near 50 and moves only as
    // frames pass.
    keys->SetKeyValue(0.0f);
    EXPECT_FLOAT_EQ(keys->keyHandler.TargetValue(), 0.0f);
    // After one frame the weight must lie between 25 and 50. A jump to 0 would fall below that
    // range, and a restart from 100 would lie above it.
    Frames(1);
    EXPECT_LT(renderer->GetBlendShapeWeight(1), reached) << "the second tween starts from the weight reached";
    EXPECT_GT(renderer->GetBlendShapeWeight(1), reached * 0.5f);
    // With the frame before, 11 frames have passed since the second call, or 0.1833 s. The twelfth
    // completes 0.2 s, so the shorter way from 50 does not shorten the tween.
    Frames(10);
    EXPECT_GT(renderer->GetBlendShapeWeight(1), 0.0f) << "not there 0.1833 s after the second call";
    Frames(1);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(1), 0.0f) << "there 0.2 s after it";
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), 0.0f) << "only its own key";
}

TEST_F(KvSmallComponentsTest, KeysWithoutTweenOrWithoutARealKey) {
    Engine::SkinnedMeshRenderer* renderer = Skinned();
    // Used on its own, without a component or game object around it.
    KvKeyHandlerBase handler;
    handler.useTween = false;
    handler.SetKeyValue(40.0f);
    EXPECT_FLOAT_EQ(handler.KeyValue(), 0.0f) << "no renderer: reads 0, writes nothing";
    // A handler without a renderer stays quiet, unlike one with a wrong key index, which is
    // reported below.
    EXPECT_EQ(ErrorLines(), "");

    handler.skinnedRenderer = renderer;
    handler.SetKeyValue(40.0f);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), 40.0f) << "at once";

    // One past the last key, as the mesh has two. Nothing may be written, reading gives 0, and the
    // 40 already on key 0 must remain.
    handler.keyIndex = 2;
    handler.SetKeyValue(70.0f);
    EXPECT_FLOAT_EQ(handler.KeyValue(), 0.0f);
    EXPECT_EQ(renderer->BlendShapeWeights(), (std::vector<float>{40.0f, 0.0f}));
    EXPECT_TRUE(Logged("KvKeyHandlerBase: blend shape 2 is not one of the 2 of Blob"));
    // The tweened path has to refuse the key as well. Twenty frames are longer than the 12 of a
    // full tween, so even a late write would show.
    handler.useTween = true;
    handler.SetKeyValue(70.0f);
    Frames(20);
    EXPECT_EQ(renderer->BlendShapeWeights(), (std::vector<float>{40.0f, 0.0f}));
}

TEST_F(KvSmallComponentsTest, AnIntIdentifierStoresItsId) {
    auto* id = GameObject::Create("Tile")->AddComponent<KvIntIdentifier>();
    // The id is written through the setter interface and read back from the component, so both
    // have to reach the same value.
    IKvSetId<int>& setter = *id;
    setter.SetId(12);
    EXPECT_EQ(id->Id(), 12);
}

// Without a destination the position falls back to the zero vector and the problem is logged. Once
// a door is set, position and rotation are read from its transform.
TEST_F(KvSmallComponentsTest, TheDestinationHolderReadsItsDestinationOrReports) {
    auto* holder = GameObject::Create("Walker")->AddComponent<KvDestinationHolder>();
    EXPECT_EQ(holder->GetDestinationPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(Logged("KvDestinationHolder: Walker (KvDestinationHolder) has no destination"));
    GameObject* door = GameObject::Create("Door");
    door->GetTransform().SetPosition({2, 0, 5});
    // A turned door keeps the rotation check from passing on a default rotation.
    door->GetTransform().SetEulerAngles({0, 90, 0});
    holder->SetDestination(door);
    EXPECT_EQ(holder->GetDestination(), door);
    EXPECT_EQ(holder->GetDestinationPosition(), glm::vec3(2, 0, 5));
    EXPECT_EQ(holder->GetDestinationRotation(), door->GetTransform().Rotation());
}

// Run is 3 and not 1, so the test can tell the enumerator's value from its place in the list.
enum class Moves { Idle = 0, Run = 3 };

class MovesManager : public KvAnimationManagerBase<Moves> {
public:
    // The two setters do separate jobs: the first stores the enumerator for CurrentAnimation, the
    // second writes the number to the animator. A Play that leaves one out would let the two
    // disagree.
    void Play(Moves animationToPlay) override {
        SetCurrentAnimation(animationToPlay);
        SetAnimationId(static_cast<int>(animationToPlay));
    }
};

// An empty character type, looked up through its base at the end of the last test.
class Hero : public KvCharacterBase {};

TEST_F(KvSmallComponentsTest, TheAnimationManagerDrivesTheAnimationIdParameter) {
    // Compares the hash at compile time, so a changed parameter name stops the build instead of
    // leaving the animator without its value.
    static_assert(MovesManager::AnimationId == Engine::Animator::StringToHash("AnimationId"));
    auto controller = std::make_shared<Engine::AnimatorController>("Hero");
    // The manager writes to this integer parameter, so the controller has to declare it under the
    // same name.
    controller->AddInteger("AnimationId");
    controller->AddState("Idle");
    GameObject* hero = GameObject::Create("Hero");
    hero->AddComponent<Hero>();
    auto* animator = hero->AddComponent<Engine::Animator>(controller);
    auto* manager = hero->AddComponent<MovesManager>();
    int updates = 0;
    manager->onUpdate = [&updates] { ++updates; };

    // The object already has an Animator, yet the manager does not pick it up here. Until the
    // field is set, reading gives 0 and an error.
    EXPECT_EQ(manager->GetAnimationId(), 0);
    EXPECT_TRUE(Logged("KvAnimationManagerBase.GetAnimationId: no animator set on Hero"));
    manager->animator = animator;
    manager->Play(Moves::Run);
    EXPECT_EQ(manager->CurrentAnimation(), Moves::Run);
    EXPECT_EQ(animator->GetInteger("AnimationId"), 3);
    EXPECT_EQ(manager->GetAnimationId(), 3);
    manager->SetRootMotion(true);
    EXPECT_TRUE(animator->ApplyRootMotion());
    // The callback runs once for each frame, and no frame was run before this, so three frames
    // give exactly 3.
    Frames(3);
    EXPECT_EQ(updates, 3);
    EXPECT_NE(hero->GetComponent<KvCharacterBase>(), nullptr);
}

} // namespace
