// The broadphase: the tree finds every box a query touches and stays balanced, and the physics world
// answers every query and trigger pass exactly as testing every collider in creation order would, while
// colliders move, change shape, switch off, change parents and tie in distance.
#include "engine/core/GameObject.h"
#include "engine/physics/AabbTree.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineFixture.h"
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

using namespace Engine;

namespace {

// ---- The tree alone ---------------------------------------------------------------------------------

struct Box {
    glm::vec3 min;
    glm::vec3 max;
};

// The bounds are inclusive, so boxes that share just a face, edge or corner touch: on one axis, 0
// to 1 and 1 to 2 pass because 1 <= 1. All three axes must pass.
bool Touches(const Box& b, glm::vec3 min, glm::vec3 max) {
    return glm::all(glm::lessThanEqual(b.min, max)) && glm::all(glm::lessThanEqual(min, b.max));
}

TEST(AabbTreeTest, FindsWhatTestingEveryBoxFindsThroughInsertsMovesAndRemovals) {
    // This test has no fixture to seed the generator, so it does so itself; a failure then repeats
    // with the same boxes.
    Random::Seed(11u);
    // The items are only identities to the tree: addresses of the boxes' slots stand in for colliders.
    std::vector<Box> boxes(300);
    // Runs parallel to boxes: the tree's handle for box i, or None while that box is not in the
    // tree.
    std::vector<int> leaves(boxes.size(), AabbTree::None);
    // The address is the identity, so boxes must not be resized while the tree holds items. The
    // pointer is never followed as a Collider.
    auto item = [&](std::size_t i) { return reinterpret_cast<Collider*>(&boxes[i]); };
    auto randomBox = [] {
        const glm::vec3 c(Random::Range(-20.0f, 20.0f), Random::Range(-5.0f, 5.0f),
                          Random::Range(-20.0f, 20.0f));
        // Half sizes start at 0, so flat and nearly point-like boxes can come up too.
        const glm::vec3 h(Random::Range(0.0f, 2.0f), Random::Range(0.0f, 2.0f), Random::Range(0.0f, 2.0f));
        return Box{c - h, c + h};
    };
    AabbTree tree;
    for (int round = 0; round < 6; ++round) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // One roll decides what happens to a slot. Outside the tree it is inserted below 0.7.
            // Inside it is removed below 0.15, nudged up to 0.3, moved further up to 0.5, and
            // otherwise left alone.
            const float roll = Random::Range(0.0f, 1.0f);
            if (leaves[i] == AabbTree::None) {
                if (roll < 0.7f) {
                    boxes[i] = randomBox();
                    leaves[i] = tree.Insert(boxes[i].min, boxes[i].max, item(i));
                }
            } else if (roll < 0.15f) {
                tree.Remove(leaves[i]);
                // The handle is dead after Remove; clearing it keeps it from being updated and
                // lets a later round insert the slot again.
                leaves[i] = AabbTree::None;
            } else if (roll < 0.5f) {
                // A small step stays in the leaf's margin, a jump does not.
                const glm::vec3 step = roll < 0.3f ? glm::vec3(0.05f) : glm::vec3(Random::Range(-8.0f, 8.0f));
                // Both corners get the same step, so the box keeps its size.
                boxes[i].min += step;
                boxes[i].max += step;
                // The handle stays in use afterwards, whether or not the new box still fits the
                // leaf.
                tree.Update(leaves[i], boxes[i].min, boxes[i].max);
            }
        }
        std::size_t live = 0;
        for (int leaf : leaves)
            live += leaf != AabbTree::None;
        // Catches leaves lost or left over by the changes of this round before any query runs.
        ASSERT_EQ(tree.LeafCount(), live);
        for (int q = 0; q < 40; ++q) {
            const Box query = randomBox();
            std::set<Collider*> found, expected;
            // A set refuses a second insert, so this also fails when the tree reports one item
            // twice.
            tree.Overlapping(query.min, query.max, [&](Collider* c) { EXPECT_TRUE(found.insert(c).second); });
            for (std::size_t i = 0; i < boxes.size(); ++i)
                if (leaves[i] != AabbTree::None && Touches(boxes[i], query.min, query.max))
                    expected.insert(item(i));
            // The tree keeps grown boxes, so it may hand out a box the query only comes near; it must
            // never miss one the query touches.
            for (Collider* c : expected)
                EXPECT_TRUE(found.count(c)) << "round " << round << " query " << q;
        }
    }
}

TEST(AabbTreeTest, StaysBalancedWhateverTheInsertionOrder) {
    // A row of boxes inserted left to right is the order that makes an unbalanced tree a list.
    std::vector<int> storage(1024);
    AabbTree tree;
    for (int i = 0; i < 1024; ++i) {
        const glm::vec3 at(static_cast<float>(i), 0.0f, 0.0f);
        tree.Insert(at, at + glm::vec3(0.5f),
                    reinterpret_cast<Collider*>(&storage[static_cast<std::size_t>(i)]));
    }
    // A tree that had become a list would be about 1,000 levels high, far above this limit.
    EXPECT_LE(tree.Height(), 20); // twice the height of a perfect tree of 1,024 leaves
}

// ---- The world against testing every collider --------------------------------------------------------

// The answers of testing every live collider in creation order, as the world gave them before it had a
// broadphase.
struct EveryCollider {
    // A reference to the world's own list, so it follows colliders that come and go, and the world
    // must outlive it. Its order is the creation order that settles ties. Nothing here asks
    // whether a collider is enabled: the list is taken to hold live ones.
    const std::vector<Collider*>& colliders;
    int mask;

    // The shift binds before the &, so this reads the bit of the collider's layer: with bit 2
    // cleared in the mask, layer 2 gives 0.
    [[nodiscard]] bool Accepts(const Collider& c) const { return (mask >> c.Layer() & 1) != 0; }

    // Keeps the nearest hit. The comparison is strict, so of two colliders at the same distance
    // the older one stays. When nothing is hit, the caller's hit is left as it was.
    [[nodiscard]] bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
        bool found = false;
        for (Collider* c : colliders) {
            WorldShape::Hit h;
            if (Accepts(*c) && c->ComputeWorldShape().Raycast(ray.origin, ray.direction, maxDistance, h) &&
                (!found || h.distance < hit.distance)) {
                hit.distance = h.distance;
                hit.point = h.point;
                hit.collider = Ref<Collider>(c);
                found = true;
            }
        }
        return found;
    }
    // One hit for each collider, nearest first. A radius of 0 takes the ray test in place of the
    // sphere test, and expects the world to answer as for a ray.
    [[nodiscard]] std::vector<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance) const {
        std::vector<RaycastHit> hits;
        for (Collider* c : colliders) {
            WorldShape::Hit h;
            const WorldShape shape = c->ComputeWorldShape();
            if (!Accepts(*c) ||
                !(radius > 0.0f ? shape.SphereCast(ray.origin, radius, ray.direction, maxDistance, h)
                                : shape.Raycast(ray.origin, ray.direction, maxDistance, h)))
                continue;
            RaycastHit& r = hits.emplace_back();
            r.distance = h.distance;
            r.point = h.point;
            r.collider = Ref<Collider>(c);
        }
        // A plain sort could swap hits at equal distance; the stable one leaves them in creation
        // order.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
        return hits;
    }
    // No distance is involved, so the result stays in creation order.
    [[nodiscard]] std::vector<Collider*> Overlap(glm::vec3 center, float radius) const {
        std::vector<Collider*> out;
        for (Collider* c : colliders)
            if (Accepts(*c) && c->ComputeWorldShape().OverlapsSphere(center, radius))
                out.push_back(c);
        return out;
    }
    // The trigger rule: one side a trigger, at least one body, not the same body, shapes overlapping
    // (tested from the trigger, or from the older of two triggers).
    [[nodiscard]] bool Touching(Collider& a, Collider& b) const {
        if (!a.IsTrigger() && !b.IsTrigger())
            return false;
        Rigidbody* ba = a.AttachedRigidbody();
        Rigidbody* bb = b.AttachedRigidbody();
        // The second half needs ba to be set: two missing bodies also compare equal, and the first
        // half already covers them.
        if ((!ba && !bb) || (ba && ba == bb))
            return false;
        // Makes the result independent of the argument order: for two triggers with ids 7 and 9,
        // the one with 7 tests the other either way round.
        Collider& first = a.IsTrigger() && (!b.IsTrigger() || a.InstanceId() < b.InstanceId()) ? a : b;
        Collider& second = &first == &a ? b : a;
        const WorldShape s1 = first.ComputeWorldShape();
        const WorldShape s2 = second.ComputeWorldShape();
        // Both have to hold, so a pair whose bounds are apart is not touching whatever the shape
        // test would say.
        return s1.GetBounds().Intersects(s2.GetBounds()) && s1.Overlaps(s2);
    }
};

class BroadphaseWorldTest : public Testing::EngineFixture {
protected:
    // A wide, low space of 12 by 2 by 12, crowded enough for frequent overlaps and for rays that
    // meet several colliders.
    glm::vec3 Somewhere() {
        return {Random::Range(-6.0f, 6.0f), Random::Range(-1.0f, 1.0f), Random::Range(-6.0f, 6.0f)};
    }

    // Colliders of every shape, scaled, turned and on three layers, some triggers; some on carriers
    // (parents that move), some of the carriers and loose colliders with kinematic bodies; coincident
    // pairs so that distances tie.
    void Build() {
        for (int i = 0; i < 6; ++i) {
            GameObject* carrier = GameObject::Create("carrier");
            carrier->GetTransform().SetPosition(Somewhere());
            if (i % 2 == 0)
                carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
            carriers.push_back(carrier);
        }
        for (int i = 0; i < 120; ++i) {
            // Every fourth collider gets a carrier. For i = 0, 4, 8, 12 the index i % 6 gives 0,
            // 4, 2, 0, so at first children sit on the even carriers, the ones with bodies; Stir
            // can move them to the others.
            Transform* parent = i % 4 == 0
                                    ? &carriers[static_cast<std::size_t>(i) % carriers.size()]->GetTransform()
                                    : nullptr;
            GameObject* g = GameObject::Create("collider", true, parent);
            g->GetTransform().SetLocalPosition(Somewhere());
            // Turned on two axes, so the boxes are not aligned with the world and their bounds are
            // larger than the shapes.
            g->GetTransform().SetLocalEulerAngles(
                {Random::Range(0.0f, 90.0f), Random::Range(0.0f, 90.0f), 0.0f});
            g->GetTransform().SetLocalScale(glm::vec3(Random::Range(0.3f, 1.5f)));
            // Layer and shape both follow i % 3. A mask without layer 2 therefore leaves out the
            // capsules made here, while the trigger pairs still cover them.
            g->SetLayer(i % 3);
            Collider* c = nullptr;
            switch (i % 3) {
            case 0:
                c = g->AddComponent<BoxCollider>();
                break;
            case 1:
                c = g->AddComponent<SphereCollider>();
                break;
            default:
                c = g->AddComponent<CapsuleCollider>();
                break;
            }
            c->SetIsTrigger(i % 5 == 0);
            // Loose colliders 3, 10 and 17 get a body of their own; 24 would be next but has a
            // carrier and is passed over.
            if (i % 7 == 3 && !parent)
                g->AddComponent<Rigidbody>()->SetIsKinematic(true);
            colliders.push_back(c);
            if (i % 10 == 9) {
                // A twin in the same place: the same distance, told apart by creation order.
                GameObject* twin = GameObject::Create("twin", true, parent);
                twin->GetTransform().SetLocalPosition(g->GetTransform().LocalPosition());
                twin->GetTransform().SetLocalRotation(g->GetTransform().LocalRotation());
                twin->GetTransform().SetLocalScale(g->GetTransform().LocalScale());
                // A box whatever the first shape is. At i = 9, 39, 69 and 99 the first is a box as
                // well, so the two shapes are identical.
                colliders.push_back(twin->AddComponent<BoxCollider>());
            }
        }
    }

    // Gives each collider one roll, so it changes in at most one way: 15% are nudged, 10% jump, 5%
    // are rescaled, 5% resized, 5% switched on or off, 3% get a new parent, and 57% stay. It walks
    // the fixture's own list, which keeps disabled colliders, so they can be switched on again.
    void Stir() {
        for (Collider* c : colliders) {
            Transform& t = c->GetTransform();
            const float roll = Random::Range(0.0f, 1.0f);
            if (roll < 0.15f) {
                t.SetLocalPosition(t.LocalPosition() + glm::vec3(Random::Range(-0.05f, 0.05f)));
            } else if (roll < 0.25f) {
                t.SetPosition(Somewhere());
            } else if (roll < 0.3f) {
                t.SetLocalScale(glm::vec3(Random::Range(0.3f, 1.5f)));
            } else if (roll < 0.35f) {
                // Changes the collider and not its transform, so the world has to notice a new
                // shape on an object that did not move.
                if (auto* box = dynamic_cast<BoxCollider*>(c))
                    box->SetSize(glm::vec3(Random::Range(0.5f, 2.0f)));
                else if (auto* sphere = dynamic_cast<SphereCollider*>(c))
                    sphere->SetRadius(Random::Range(0.2f, 1.0f));
                else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c))
                    capsule->SetHeight(Random::Range(0.5f, 3.0f));
            } else if (roll < 0.4f) {
                c->SetEnabled(!c->Enabled());
            } else if (roll < 0.43f) {
                // The upper bound is exclusive for integers: half the time there is no parent,
                // otherwise one of carriers 0 to 5.
                t.SetParent(Random::Range(0, 2) == 0
                                ? nullptr
                                : &carriers[static_cast<std::size_t>(Random::Range(0, 6))]->GetTransform());
            }
        }
        // Moves the children's colliders too, though nobody touched their own local positions.
        for (GameObject* carrier : carriers)
            if (Random::Range(0.0f, 1.0f) < 0.5f)
                carrier->GetTransform().SetPosition(Somewhere());
    }

    // Asks the world and the plain loop the same random questions and expects the same colliders
    // in the same order. It may be called straight after a change, with no frame in between.
    void ExpectQueriesAgree() {
        PhysicsWorld& world = runtime->Get<PhysicsWorld>();
        const int mask = ~LayerMask::Bit(2);
        const EveryCollider every{world.Colliders(), mask};
        for (int q = 0; q < 60; ++q) {
            // Raised by up to 8 units, so some rays start among the colliders and others come in
            // from above.
            const glm::vec3 origin = Somewhere() + glm::vec3(0.0f, 8.0f, 0.0f) * Random::Range(0.0f, 1.0f);
            const Ray ray(origin, Somewhere() - origin);
            // Every third query has no limit; the rest reach 1 to 12 units, so some hits are cut
            // off by distance.
            const float reach = q % 3 == 0 ? Physics::Infinity : Random::Range(1.0f, 12.0f);
            SCOPED_TRACE(testing::Message() << "query " << q);

            RaycastHit got, expected;
            const bool hit = world.Raycast(ray, reach, mask, QueryTriggerInteraction::Collide, got);
            // Stops here on a mismatch, since the details below mean nothing if just one side has
            // a hit.
            ASSERT_EQ(hit, every.Raycast(ray, reach, expected));
            if (hit) {
                EXPECT_EQ(got.GetCollider(), expected.GetCollider());
                // Compared exactly and not within a tolerance: for the same collider the world
                // must give the very distance the shape test gives.
                EXPECT_EQ(got.distance, expected.distance);
            }

            // Odd queries use radius 0 and so check the ray form of the cast.
            const float radius = q % 2 ? 0.0f : Random::Range(0.05f, 0.8f);
            // Small on purpose: with, say, 11 hits the world must return 8, and they must be the
            // first 8 of the full sorted list.
            std::array<RaycastHit, 8> buffer;
            const int n =
                world.SphereCastAll(ray, radius, reach, mask, QueryTriggerInteraction::Collide, buffer);
            const std::vector<RaycastHit> all = every.Cast(ray, radius, reach);
            ASSERT_EQ(static_cast<std::size_t>(n), std::min(all.size(), buffer.size()));
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(buffer[static_cast<std::size_t>(i)].GetCollider(),
                          all[static_cast<std::size_t>(i)].GetCollider());
                EXPECT_EQ(buffer[static_cast<std::size_t>(i)].distance,
                          all[static_cast<std::size_t>(i)].distance);
            }

            const glm::vec3 center = Somewhere();
            const float r = Random::Range(0.0f, 3.0f);
            std::array<Collider*, 6> overlaps{};
            const int m = world.OverlapSphere(center, r, mask, QueryTriggerInteraction::Collide, overlaps);
            std::vector<Collider*> expectedOverlaps = every.Overlap(center, r);
            // Overlaps have no distance to rank by, so a full buffer must hold the 6 oldest
            // colliders.
            expectedOverlaps.resize(std::min(expectedOverlaps.size(), overlaps.size()));
            EXPECT_EQ(std::vector<Collider*>(overlaps.begin(), overlaps.begin() + m), expectedOverlaps);
        }
    }

    // Compares each unordered pair once. The world's answer dates from its last fixed step, so
    // frames must have run since the last change or the two sides describe different scenes.
    void ExpectTriggerPairsAgree() {
        PhysicsWorld& world = runtime->Get<PhysicsWorld>();
        const std::vector<Collider*>& live = world.Colliders();
        // The mask has no effect here, as Touching does not look at layers.
        const EveryCollider every{live, LayerMask::Everything};
        for (std::size_t i = 0; i < live.size(); ++i)
            for (std::size_t j = i + 1; j < live.size(); ++j)
                ASSERT_EQ(world.AreTouching(*live[i], *live[j]), every.Touching(*live[i], *live[j]))
                    << "pair " << i << ", " << j;
    }

    std::vector<GameObject*> carriers;
    std::vector<Collider*> colliders;
};

TEST_F(BroadphaseWorldTest, QueriesAndTriggerPairsAgreeWithTestingEveryCollider) {
    // Replaces the fixture's seed, so the scene depends on this number alone.
    Random::Seed(5u);
    Build();
    // Lets the world record its trigger pairs before the first comparison.
    Frames(2);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        ExpectQueriesAgree();
        ExpectTriggerPairsAgree();
        Stir();
        // The queries see the stirred scene at once; the trigger pairs after the next fixed step.
        ExpectQueriesAgree();
        // The next round starts with a check of the trigger pairs, which need these frames to
        // catch up with the stirring.
        Frames(2);
    }
}

// An infinite scale gives a box that can't be placed in the tree by its bounds. The world must
// still answer as the plain loop does, and take the collider into the tree once its box is finite.
TEST_F(BroadphaseWorldTest, ACollidersBoxThatIsNotFiniteIsStillTested) {
    GameObject* huge = GameObject::Create("huge");
    huge->AddComponent<BoxCollider>();
    huge->GetTransform().SetLocalScale(glm::vec3(std::numeric_limits<float>::infinity()));
    GameObject* plain = GameObject::Create("plain");
    plain->GetTransform().SetPosition({0, 0, 5});
    plain->AddComponent<BoxCollider>();
    PhysicsWorld& world = runtime->Get<PhysicsWorld>();
    const EveryCollider every{world.Colliders(), LayerMask::Everything};
    const Ray ray({0, 0, -10}, {0, 0, 1});
    RaycastHit got, expected;
    ASSERT_EQ(
        world.Raycast(ray, Physics::Infinity, LayerMask::Everything, QueryTriggerInteraction::Collide, got),
        every.Raycast(ray, Physics::Infinity, expected));
    // Compared with the plain loop and not with a named collider, because what an infinite box
    // answers is up to the shape test.
    EXPECT_EQ(got.GetCollider(), expected.GetCollider());
    huge->GetTransform().SetLocalScale(glm::vec3(1.0f)); // back to a finite box, and into the tree
    // Cleared so that the hit from the first cast can't satisfy the check below.
    got = RaycastHit{};
    ASSERT_TRUE(
        world.Raycast(ray, Physics::Infinity, LayerMask::Everything, QueryTriggerInteraction::Collide, got));
    // The ray starts at z = -10, so the box at the origin comes before the one at z = 5.
    EXPECT_EQ(got.GetCollider(), huge->GetComponent<BoxCollider>());
    // Both colliders are in the tree now, each with a single leaf.
    EXPECT_EQ(world.Broadphase().LeafCount(), 2u);
}

} // namespace
