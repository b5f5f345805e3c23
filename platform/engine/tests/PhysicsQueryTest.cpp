// Ray casts, sphere casts and sphere overlaps: which colliders they report and in what order.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineFixture.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Builds a named object with one collider, by default a solid box on layer 0. It returns the
// collider rather than the object, so callers can chain SetEnabled, SetDirection or GetTransform.
template <class C = BoxCollider>
C* Make(const std::string& name, glm::vec3 position, int layer = 0, bool trigger = false) {
    GameObject* g = GameObject::Create(name);
    g->GetTransform().SetPosition(position);
    g->SetLayer(layer);
    C* c = g->AddComponent<C>();
    c->SetIsTrigger(trigger);
    return c;
}

std::vector<std::string> Names(std::span<const RaycastHit> hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits)
        out.push_back(h.GetCollider() ? h.GetCollider()->Name() : "<none>");
    return out;
}

// BuildLine is called by the tests that want it and not from SetUp, so the others start without
// the line and place their own shapes.
class PhysicsQueryTest : public Testing::EngineFixture {
protected:
    // Unit boxes on the line x = 0 along +Z: "near" and "far" overlap; one trigger, one on layer 8,
    // one switched off, then a sphere. Off the line, at x = -5, "aside" leaves a 0.1 gap to the line.
    void BuildLine() {
        // "far" is created before "near" on purpose of order: sorted by distance they swap, so a
        // cast that reported creation order would fail. "near" spans z 4.5 to 5.5 and "far" 5 to
        // 6.
        Make("far", {0, 0, 5.5f});
        Make("near", {0, 0, 5});
        Make("trigger", {0, 0, 8}, 0, true);
        Make("hidden", {0, 0, 10}, 8);
        Make("off", {0, 0, 12})->SetEnabled(false);
        Make<SphereCollider>("sphere", {0, 0, 14});
        // The centre is at x = -4.4 and the half width 0.5, which puts the left face at -4.9, 0.1
        // from a ray along x = -5.
        Make("aside", {-5 + 0.6f, 0, 3});
    }
};

// One row of the cast table. buffer is the number of result slots and so the most hits a cast can
// report; expected lists names nearest first.
struct CastCase {
    const char* name;
    glm::vec3 origin;
    float radius; // 0: ray cast
    std::size_t buffer;
    float maxDistance;
    int mask;
    QueryTriggerInteraction triggers;
    std::vector<std::string> expected;
};

TEST_F(PhysicsQueryTest, CastsReportTheRightCollidersNearestFirst) {
    BuildLine();
    using Q = QueryTriggerInteraction;
    const int all = LayerMask::Everything;
    const int onlyDefault = LayerMask::GetMask("Default");
    // Boxes are entered 0.5 before their centre. A limit of 9 therefore admits "trigger" at 7.5
    // but not "hidden" at 9.5, and a limit of 6 keeps only the hits at 4.5 and 5. A start at z =
    // 4.8 lies inside "near", which is skipped, leaving "far". Beside the line, radius 0.15
    // bridges the 0.1 gap to "aside" and 0.05 does not. "off" is disabled and appears in no row.
    const std::vector<CastCase> cases = {
        {"AllHitsNearestFirst",
         {0, 0, 0},
         0,
         10,
         kInf,
         all,
         Q::Collide,
         {"near", "far", "trigger", "hidden", "sphere"}},
        {"CappedAtBufferSize", {0, 0, 0}, 0, 2, kInf, all, Q::Collide, {"near", "far"}},
        {"ExcludedLayerNeverHit",
         {0, 0, 0},
         0,
         10,
         kInf,
         onlyDefault,
         Q::UseGlobal,
         {"near", "far", "trigger", "sphere"}},
        {"TriggersIgnoredByFlag",
         {0, 0, 0},
         0,
         10,
         kInf,
         all,
         Q::Ignore,
         {"near", "far", "hidden", "sphere"}},
        {"DefaultHitsTriggers", {0, 0, 0}, 0, 10, 9, all, Q::UseGlobal, {"near", "far", "trigger"}},
        {"MaxDistanceCuts", {0, 0, 0}, 0, 10, 6, all, Q::Collide, {"near", "far"}},
        {"StartInsideSkipsThatBox", {0, 0, 4.8f}, 0, 1, kInf, all, Q::Collide, {"far"}},
        {"RayMissesByAHair", {-5, 0, 0}, 0, 10, kInf, all, Q::Collide, {}},
        {"SphereCastPicksTheNearMiss", {-5, 0, 0}, 0.15f, 10, kInf, all, Q::Collide, {"aside"}},
        {"ThinSphereStillMisses", {-5, 0, 0}, 0.05f, 10, kInf, all, Q::Collide, {}},
        {"SphereCastSortsLikeRays",
         {0, 0, 0},
         0.15f,
         3,
         kInf,
         onlyDefault,
         Q::Ignore,
         {"near", "far", "sphere"}},
    };
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RaycastHit> buffer(c.buffer);
        // A radius of 0 selects the ray cast; both kinds run along +Z with the same limit, mask
        // and trigger setting.
        const int n = c.radius > 0 ? Physics::SphereCastNonAlloc(c.origin, c.radius, {0, 0, 1}, buffer,
                                                                 c.maxDistance, c.mask, c.triggers)
                                   : Physics::RaycastNonAlloc(Ray(c.origin, {0, 0, 1}), buffer, c.maxDistance,
                                                              c.mask, c.triggers);
        // Only the first n slots hold results, so the rest of the buffer is cut off before
        // comparing.
        EXPECT_EQ(Names(std::span(buffer).first(static_cast<std::size_t>(n))), c.expected);
    }
}

TEST_F(PhysicsQueryTest, HitsCarryDistancePointAndNormal) {
    BuildLine();
    std::array<RaycastHit, 2> hits;
    // The direction has length 2, yet the distances below are 4.5 and 5, in world units and not in
    // multiples of the direction.
    ASSERT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 2}), hits), 2);
    EXPECT_FLOAT_EQ(hits[0].distance, 4.5f);
    EXPECT_FLOAT_EQ(hits[1].distance, 5.0f);
    RaycastHit first;
    // Starting 0.2 up shows that the hit point keeps the ray's offset, while the normal of the
    // front face points back along -Z.
    ASSERT_TRUE(Physics::Raycast({0, 0.2f, 0}, {0, 0, 1}, first));
    EXPECT_EQ(first.GetCollider()->Name(), "near");
    EXPECT_NEAR(glm::distance(first.point, glm::vec3(0, 0.2f, 4.5f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(first.normal, glm::vec3(0, 0, -1)), 0.0f, 1e-5f);
    // The sphere touches the near edge of "aside": its centre is then 0.15 from the edge at (-4.9, 2.5).
    RaycastHit edge;
    ASSERT_TRUE(Physics::SphereCast({-5, 0, 0}, 0.15f, {0, 0, 1}, edge));
    // The distance is how far the centre travelled, not how far away the contact point is. The
    // centre stops sqrt(0.0225 - 0.01), about 0.112, before the edge, so at about 2.388.
    EXPECT_NEAR(edge.distance, 2.5f - std::sqrt(0.15f * 0.15f - 0.1f * 0.1f), 1e-4f);
    EXPECT_NEAR(glm::distance(edge.point, glm::vec3(-4.9f, 0, 2.5f)), 0.0f, 1e-4f);
}

TEST_F(PhysicsQueryTest, GlobalTriggerSwitchAppliesToUseGlobalOnly) {
    Make("trigger", {0, 0, 5}, 0, true);
    Physics::SetQueriesHitTriggers(false);
    // Without an explicit setting the query follows the global switch, so the trigger is missed;
    // the next call asks for Collide and finds it regardless.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, kInf, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Collide));
}

TEST_F(PhysicsQueryTest, CollidersLeaveQueriesWhenSwitchedOffDeactivatedOrDestroyed) {
    BoxCollider* box = Make("box", {0, 0, 5});
    // Each change below must show in the very next query, with no frame or physics step in
    // between.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    box->SetEnabled(true);
    box->GetGameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // Activating the object is enough to bring the collider back, since deactivating it left the
    // collider's own enabled flag alone.
    box->GetGameObject().SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // box dangles from here on, so only the query result is checked.
    DestroyImmediate(&box->GetGameObject());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsQueryTest, ShapesFollowTheirTransform) {
    struct ShapeCase {
        const char* name;
        // Building is deferred to the loop, so that each shape stands alone in the scene when its
        // ray is cast.
        std::function<void()> build;
        float x; // the ray runs along +Z at this x
        float expected;
    };
    const std::vector<ShapeCase> cases = {
        {"Sphere",
         [] {
             Make<SphereCollider>("s", {0, 0, 5});
         },
         0, 4.5f},
        {"ScaledSphereUsesLargestAxis",
         [] {
             // The radius of 0.5 grows by the largest axis, 4, to 2, so the hit is at 3. Using the
             // Z scale of 2 would give 4.
             Make<SphereCollider>("s", {0, 0, 5})->GetTransform().SetLocalScale({1, 4, 2});
         },
         0, 3.0f},
        {"CapsuleSideways",
         [] {
             // Direction 0 lays the capsule along X. At x = 0.3 the ray meets its straight side at
             // 4.5; an upright capsule would curve away there and be hit at 4.6.
             Make<CapsuleCollider>("c", {0, 0, 5})->SetDirection(0);
         },
         0.3f, 4.5f},
        {"CapsuleRoundEnd",
         [] {
             // Direction 2 points the capsule along the ray, so the round end is met half its
             // height of 2 before the centre, at 4.
             Make<CapsuleCollider>("c", {0, 0, 5})->SetDirection(2);
         },
         0, 4.0f},
        {"RotatedBoxMeetsAnEdge",
         [] {
             // Turned by 45 degrees, the box points an edge at the ray, half a diagonal or about
             // 0.707 before the centre.
             Make("b", {0, 0, 5})->GetTransform().SetEulerAngles({0, 45, 0});
         },
         0, 5 - std::sqrt(0.5f)},
        {"ScaledBox",
         [] {
             Make("b", {0, 0, 5})->GetTransform().SetLocalScale({1, 1, 4});
         },
         0, 3.0f},
        {"ChildOfAMovedParent",
         [] {
             GameObject* parent = GameObject::Create("parent");
             parent->GetTransform().SetPosition({0, 0, 3});
             // Parenting keeps the world position, so the box is 2 ahead of its parent. When the
             // parent moves to z = 1 the box follows to 3, and its front face is at 2.5.
             Make("b", {0, 0, 5})->GetTransform().SetParent(&parent->GetTransform());
             parent->GetTransform().SetPosition({0, 0, 1});
         },
         0, 2.5f},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        RaycastHit hit;
        // On a miss hit holds nothing worth comparing, so the test ends here.
        ASSERT_TRUE(Physics::Raycast({c.x, 0, 0}, {0, 0, 1}, hit));
        EXPECT_NEAR(hit.distance, c.expected, 1e-4f);
        // Clears the scene for the next case. Destroying the root also removes the parent object
        // of the last case, which has no collider and would not be found by the overlap.
        for (Collider* col : Physics::OverlapSphere({0, 0, 0}, 100.0f))
            DestroyImmediate(&col->GetTransform().Root()->GetGameObject());
    }
}

TEST_F(PhysicsQueryTest, OverlapSphereListsInCreationOrderUpToTheBuffer) {
    // Sorted by distance the order would be c, b, e, a, so the expected a, b, c, e can only come
    // from creation order. "outside" begins at z = 8.5, beyond the radius of 2, and "d" is
    // disabled.
    Make("a", {0, 0, 2});
    Make<SphereCollider>("b", {1, 0, 0});
    Make("outside", {0, 0, 9});
    Make("c", {0, 0.5f, 0}, 8, true);
    Make("d", {-1, 0, 0})->SetEnabled(false);
    Make<CapsuleCollider>("e", {0, 0, -2.2f})->SetDirection(2);

    std::array<Collider*, 8> buffer{};
    // Reads the buffer shared by all three calls. The query runs first as the argument, and n
    // keeps entries left by an earlier call out of the list.
    auto names = [&](int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i)
            out.push_back(buffer[static_cast<std::size_t>(i)]->Name());
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphereNonAlloc({0, 0, 0}, 2.0f, buffer)),
              (std::vector<std::string>{"a", "b", "c", "e"}));
    // A short buffer keeps the earliest created, not the nearest: "c" touches the query centre and
    // is still dropped.
    EXPECT_EQ(names(Physics::OverlapSphereNonAlloc({0, 0, 0}, 2.0f, std::span(buffer).first(2))),
              (std::vector<std::string>{"a", "b"}));
    // "c" is ruled out twice, by its layer 8 and by being a trigger.
    EXPECT_EQ(names(Physics::OverlapSphereNonAlloc({0, 0, 0}, 2.0f, buffer, LayerMask::GetMask("Default"),
                                                   QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"a", "b", "e"}));
}

TEST_F(PhysicsQueryTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // Layer 0 gives bit 1 and layer 5 gives bit 32; the unknown name adds nothing to the mask.
    EXPECT_EQ(LayerMask::GetMask("Default", "UI", "Nope"), 1 | 32);
    LayerMask::SetLayerName(9, "Seats");
    EXPECT_EQ(LayerMask::NameToLayer("Seats"), 9);
    EXPECT_EQ(LayerMask::LayerToName(9), "Seats");
    // A mask has 32 bits, so layer 40 cannot exist; the attempt is logged.
    LayerMask::SetLayerName(40, "Bad");
    EXPECT_TRUE(Logged("outside 0-31"));
    // Layer names are static and shared by all tests, so the added name is removed again, and the
    // next line checks that it is gone.
    LayerMask::ResetLayerNames();
    EXPECT_EQ(LayerMask::NameToLayer("Seats"), -1);
    // Bit 31 is the sign bit of an int mask, so this covers the one layer that makes the mask
    // negative.
    const LayerMask mask = LayerMask::GetMask("Water") | LayerMask::Bit(31);
    EXPECT_TRUE(mask.Contains(4));
    EXPECT_TRUE(mask.Contains(31));
    EXPECT_FALSE(mask.Contains(0));
    // A cast that passes no mask of its own skips this layer.
    EXPECT_FALSE(LayerMask(Physics::DefaultRaycastLayers).Contains(Physics::IgnoreRaycastLayer));
}

} // namespace
