// The ground-plane easing step: how far one step goes, the chase over frames and what ends it, and the
// world-space step of a parented object.
#include "toolkit/shared/movement/KvMovableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

using Engine::GameObject;

namespace {

// Each test begins with a mover at height 2 that has started and has a frame time to work with.
// The tests call Move and read the object's position, either right after the call, where a single
// step shows, or some frames later, where a chase shows.
class KvMovableObjectTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = GameObject::Create("Mover");
        object->GetTransform().SetPosition({0, 2, 0});
        mover = object->AddComponent<KvMovableObject>();
        Frames(1); // start step, and a frame time to step with
    }
    [[nodiscard]] glm::vec3 Position() const { return object->GetTransform().Position(); }

    GameObject* object = nullptr;
    KvMovableObject* mover = nullptr;
};

TEST_F(KvMovableObjectTest, OneStepCoversItsShareOfTheRestAndKeepsTheHeight) {
    const float share = mover->lerpSpeed * Engine::Time::DeltaTime();
    // The x and z checks hold only for a partial step: a share of 0.1 would give 0.6 and -0.3,
    // while a share of one or more lands on the target.
    ASSERT_LT(share, 1.0f);
    mover->Move({6, 9, -3});
    EXPECT_NEAR(Position().x, 6.0f * share, 1e-5f);
    EXPECT_NEAR(Position().z, -3.0f * share, 1e-5f);
    EXPECT_FLOAT_EQ(Position().y, 2.0f);
}

TEST_F(KvMovableObjectTest, AShareOfOneOrMoreLandsOnTheTarget) {
    // At this speed the share exceeds one for every frame longer than a millisecond, so an
    // unlimited step would shoot far past x = 6.
    mover->lerpSpeed = 1000.0f;
    mover->Move({6, 0, -3});
    EXPECT_FLOAT_EQ(Position().x, 6.0f);
    EXPECT_FLOAT_EQ(Position().z, -3.0f);
    EXPECT_FLOAT_EQ(Position().y, 2.0f);
}

TEST_F(KvMovableObjectTest, MoveTillReachWithoutLerpIsOneStep) {
    mover->lerp = false;
    // The second argument asks for a chase, but with lerp off the call makes its one step at once
    // and sets no target.
    mover->Move({6, 0, 0}, true);
    const float afterCall = Position().x;
    EXPECT_GT(afterCall, 0.0f);
    EXPECT_FALSE(mover->TargetedMovement());
    Frames(5);
    EXPECT_FLOAT_EQ(Position().x, afterCall);
}

TEST_F(KvMovableObjectTest, TheChaseRunsEveryFrameUntilTheNextOneStepMove) {
    mover->Move({6, 0, 0}, true);
    EXPECT_FLOAT_EQ(Position().x, 0.0f) << "a chase makes no step in the call";
    Frames(30);
    const float chased = Position().x;
    // Each frame covers a share of what is left, so the gap shrinks without closing.
    EXPECT_GT(chased, 5.9f);
    EXPECT_LT(chased, 6.0f) << "the chase only approaches";
    EXPECT_TRUE(mover->TargetedMovement());

    // Reusing the reached x leaves only z to move, and the missing second argument ends the chase.
    mover->Move({chased, 0, 4});
    EXPECT_FALSE(mover->TargetedMovement());
    const glm::vec3 afterStep = Position();
    Frames(10);
    EXPECT_EQ(Position(), afterStep);
}

TEST_F(KvMovableObjectTest, AParentedObjectGoesToTheWorldPoint) {
    GameObject* parent = GameObject::Create("Board");
    parent->GetTransform().SetPosition({10, 1, 5});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    object->GetTransform().SetParent(&parent->GetTransform());
    // Read after the parenting, so the check holds whether or not SetParent keeps the world
    // position.
    const float worldY = Position().y;
    mover->lerpSpeed = 1000.0f;
    // The parent is shifted and turned a quarter, so local and world axes differ: taken as a local
    // position, this target would end at x 13 or 7, not -2.
    mover->Move({-2, 0, 3});
    EXPECT_NEAR(Position().x, -2.0f, 1e-4f);
    EXPECT_NEAR(Position().z, 3.0f, 1e-4f);
    EXPECT_NEAR(Position().y, worldY, 1e-4f);
}

} // namespace
