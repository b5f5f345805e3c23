// Ray sensors report the nearest collider on their ray when pulsed, passing over ignored objects.
#include "engine/physics/RaySensor.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/EngineFixture.h"

using namespace Engine;

namespace {

// Places a wide block at the origin with a ray sensor as its child, pointing along the block's
// local -X with a reach of 3. Tests add neighbour boxes along the X axis, call Pulse, then read
// the stored result. Results change with a pulse, not with a move, so each change of pose or
// length is followed by a new one; destroying the collider that was hit is the exception.
class RaySensorTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        block = GameObject::Create("block");
        block->AddComponent<BoxCollider>()->SetSize({2, 1, 1});
        GameObject* s = GameObject::Create("left sensor", true, &block->GetTransform());
        sensor = s->AddComponent<RaySensor>();
        sensor->direction = {-1, 0, 0};
        sensor->length = 3;
        // The sensor sits inside the block's own box, which must be ignored so that it isn't
        // reported as the obstruction.
        sensor->ignoreList.emplace_back(block);
    }
    BoxCollider* Neighbour(const char* name, float x) {
        GameObject* g = GameObject::Create(name);
        g->GetTransform().SetPosition({x, 0, 0});
        return g->AddComponent<BoxCollider>();
    }
    GameObject* block = nullptr;
    RaySensor* sensor = nullptr;
};

TEST_F(RaySensorTest, PulseFindsTheNearestObstructionOnItsSide) {
    Neighbour("far", -3.2f);
    Neighbour("near", -2.0f);
    Neighbour("right", 2.0f);
    EXPECT_EQ(sensor->GetNearestObstruction(), nullptr) << "nothing before the first pulse";
    sensor->Pulse();
    ASSERT_TRUE(sensor->ObstructionHit());
    EXPECT_EQ(sensor->GetNearestObstruction()->Name(), "near");
    // The near box is centred at -2 and its face is at -1.5, so distance is measured to the
    // surface.
    EXPECT_NEAR(sensor->ObstructionHit()->distance, 1.5f, 1e-5f);
    EXPECT_EQ(sensor->DetectedColliders().size(), 2u) << "the block itself is ignored; 'right' is behind";
}

TEST_F(RaySensorTest, FollowsItsObjectAndForgetsDestroyedColliders) {
    BoxCollider* near = Neighbour("near", -2.0f);
    block->GetTransform().SetEulerAngles({0, 180, 0}); // now looks along +X
    sensor->Pulse();
    EXPECT_EQ(sensor->GetNearestObstruction(), nullptr);
    block->GetTransform().SetEulerAngles({0, 0, 0});
    sensor->Pulse();
    EXPECT_EQ(sensor->GetNearestObstruction(), near);
    // No pulse follows, so the stored hit itself has to notice that its collider is gone.
    DestroyImmediate(&near->GetGameObject());
    EXPECT_FALSE(sensor->ObstructionHit());
    // A reach of 0.4 ends well before the box face at -1.5.
    sensor->length = 0.4f;
    Neighbour("beyond", -2.0f);
    sensor->Pulse();
    EXPECT_FALSE(sensor->IsObstructed()) << "out of reach";
}

} // namespace
