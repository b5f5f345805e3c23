// Trigger enter and exit: which pairs raise them, exactly once per change, and what callbacks that
// remove bodies or colliders leave behind.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineFixture.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Moves colliders in and out of a trigger zone and compares the enter and exit lines that probes
// leave in this list. MakeZone and MakeMover build the scene, Settle lets the physics steps run,
// and Take returns the lines since the last Take and empties the list. The order of the lines
// counts too: the zone is expected before the mover. Since the list is shared by all tests here,
// SetUp clears it before each one.
std::vector<std::string> g_events;

// Writes "receiver:enter:other" lines; an optional hook runs inside the enter callback.
class TriggerProbe : public Behaviour {
public:
    // Runs after the enter line has been written, so the line is there even if the hook throws or
    // destroys an object.
    std::function<void(Collider&)> onEnter;

protected:
    void OnTriggerEnter(Collider& other) override {
        g_events.push_back(Name() + ":enter:" + other.Name());
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { g_events.push_back(Name() + ":exit:" + other.Name()); }
};

// The helpers are public because the lambdas in WhichPairsRaiseEvents reach them through a
// TriggerTest reference. C++ lets a derived test class use protected members only through its own
// type.
class TriggerTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture sets up the runtime that the helpers use, so it goes first.
        EngineFixture::SetUp();
        g_events.clear();
    }

public:
    // A unit trigger box at the origin.
    BoxCollider* MakeZone() {
        GameObject* g = GameObject::Create("zone");
        auto* box = g->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        // Points at the probe of the newest zone. After ClearScene it is stale until MakeZone runs
        // again.
        zoneProbe = g->AddComponent<TriggerProbe>();
        return box;
    }
    // A small solid box three units away, with a kinematic body unless asked otherwise.
    GameObject* MakeMover(bool withBody) {
        GameObject* g = GameObject::Create("mover");
        // At x = 3 the mover reaches from 2.75 to 3.25, well clear of the zone's edge at 0.5, so
        // it starts outside.
        g->GetTransform().SetPosition({3, 0, 0});
        g->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.5f));
        g->AddComponent<TriggerProbe>();
        if (withBody)
            g->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return g;
    }
    void ClearScene() {
        // The roots are gathered first, because destroying objects while walking the runtime's own
        // list would change it under the loop. Children go with their parents.
        std::vector<Ref<GameObject>> roots;
        for (const auto& o : runtime->Objects())
            if (o && !o->GetTransform().Parent())
                roots.emplace_back(o.get());
        for (auto& r : roots)
            DestroyImmediate(r.Get());
        // Drops whatever lines the teardown itself may have caused, so the next case starts with
        // an empty list.
        g_events.clear();
    }
    std::vector<std::string> Take() {
        auto out = g_events;
        g_events.clear();
        return out;
    }
    // Enough frames for at least two fixed steps.
    void Settle() { Frames(4); }

    TriggerProbe* zoneProbe = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(TriggerTest, KinematicBodyEntersOnceAndExitsWhenItLeaves) {
    MakeZone();
    GameObject* mover = MakeMover(true);
    Settle();
    EXPECT_EQ(Take(), Events{});
    // The mover now reaches from -0.05 to 0.45, inside the zone. Both sides of the pair are told,
    // once each.
    mover->GetComponent<Rigidbody>()->MovePosition({0.2f, 0, 0});
    Settle();
    EXPECT_EQ(Take(), (Events{"zone:enter:mover", "mover:enter:zone"}));
    // Reaches from 0.15 to 0.65, across the zone's edge: a partial overlap still counts as the
    // same contact and raises nothing new.
    mover->GetComponent<Rigidbody>()->MovePosition({0.4f, 0, 0}); // still inside
    Settle();
    EXPECT_EQ(Take(), Events{});
    mover->GetComponent<Rigidbody>()->MovePosition({3, 0, 0});
    Settle();
    EXPECT_EQ(Take(), (Events{"zone:exit:mover", "mover:exit:zone"}));
}

TEST_F(TriggerTest, WhichPairsRaiseEvents) {
    struct Case {
        const char* name;
        std::function<void(TriggerTest&)> build; // leaves something overlapping the zone
        Events expected;
    };
    const std::vector<Case> cases = {
        {"NoBodyOnEitherSide",
         [](TriggerTest& t) {
             // An overlap alone is not enough; with no body on either collider the pair is never
             // formed.
             t.MakeMover(false)->GetTransform().SetPosition({0, 0, 0});
         },
         {}},
        {"BodyOnTheTriggerSideIsEnough",
         [](TriggerTest& t) {
             // It does not matter which side owns the body: with one on the zone, both objects get
             // the same two lines as with one on the mover.
             t.zoneProbe->GetGameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
             t.MakeMover(false)->GetTransform().SetPosition({0, 0, 0});
         },
         {"zone:enter:mover", "mover:enter:zone"}},
        {"BodyOnAParentCountsAndHearsToo",
         [](TriggerTest& t) {
             GameObject* root = GameObject::Create("carrier");
             root->AddComponent<Rigidbody>()->SetIsKinematic(true);
             // The carrier has no collider, but hears the event as the owner of the mover's body.
             // The zone is told of the mover only, which is why there is a single line more.
             root->AddComponent<TriggerProbe>();
             // SetParent keeps the world position, so the mover is now 3 units from the carrier at
             // the origin. Moving the carrier to -3 then brings the mover to 0.
             t.MakeMover(false)->GetTransform().SetParent(&root->GetTransform());
             root->GetTransform().SetPosition({-3, 0, 0});
         },
         {"zone:enter:mover", "mover:enter:zone", "carrier:enter:zone"}},
        {"TwoSolidCollidersNeverTrigger",
         [](TriggerTest& t) {
             t.zoneProbe->GetGameObject().GetComponent<BoxCollider>()->SetIsTrigger(false);
             t.MakeMover(true)->GetTransform().SetPosition({0, 0, 0});
         },
         {}},
        {"SwitchedOffColliderIsNotThere",
         [](TriggerTest& t) {
             GameObject* m = t.MakeMover(true);
             // Switched off before it is moved, so it is never on while inside the zone.
             m->GetComponent<BoxCollider>()->SetEnabled(false);
             m->GetTransform().SetPosition({0, 0, 0});
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new zone, as the fixture is not set up again within one test. The case
        // then changes the scene before any physics step has seen it.
        MakeZone();
        c.build(*this);
        Settle();
        EXPECT_EQ(Take(), c.expected);
        ClearScene();
    }
}

TEST_F(TriggerTest, CallbackThatRemovesTheBodyAndSwitchesTheColliderOffLeavesTheWorldConsistent) {
    MakeZone();
    GameObject* mover = MakeMover(true);
    // The hook takes away the mover's body and its collider while the pair is still being
    // announced, so the world must not go on using either of them.
    zoneProbe->onEnter = [](Collider& other) {
        Destroy(other.AttachedRigidbody());
        other.SetEnabled(false);
    };
    mover->GetComponent<Rigidbody>()->MovePosition({0, 0, 0});
    Settle();
    // The zone heard the enter; the mover's collider was off before its own turn came.
    EXPECT_EQ(Take(), Events{"zone:enter:mover"});
    PhysicsWorld& world = runtime->Get<PhysicsWorld>();
    // The pair must be dropped along with the collider, which leaves only the zone's collider in
    // the world.
    EXPECT_EQ(world.TouchingPairCount(), 0u);
    EXPECT_EQ(world.BodyCount(), 0u);
    EXPECT_EQ(world.Colliders().size(), 1u);
    EXPECT_EQ(mover->GetComponent<Rigidbody>(), nullptr);
    // Back on, but without a body nothing pairs any more.
    mover->GetComponent<BoxCollider>()->SetEnabled(true);
    // The mover still overlaps the zone here, so the silence comes from the missing body and not
    // from distance.
    Settle();
    EXPECT_EQ(Take(), Events{});
    EXPECT_FALSE(Logged("Exception"));
}

TEST_F(TriggerTest, DestroyingTheOtherObjectInsideEnterEndsThatEvent) {
    MakeZone();
    GameObject* mover = MakeMover(true);
    // Unlike a plain Destroy, this removes the object at once, while the event about it is still
    // being delivered. The mover must get no call after that, and no pair with its collider may
    // stay behind.
    zoneProbe->onEnter = [](Collider& other) { DestroyImmediate(&other.GetGameObject()); };
    mover->GetComponent<Rigidbody>()->MovePosition({0, 0, 0});
    Settle();
    EXPECT_EQ(Take(), Events{"zone:enter:mover"});
    EXPECT_EQ(runtime->Get<PhysicsWorld>().TouchingPairCount(), 0u);
}

// Switching off drops the pair silently, and switching on again counts as a new contact. A
// receiver that counts enters and exits can therefore see more enters than exits.
TEST_F(TriggerTest, SwitchingAColliderOffSendsNoExitAndBackOnEntersAgain) {
    BoxCollider* zone = MakeZone();
    MakeMover(true)->GetComponent<Rigidbody>()->MovePosition({0, 0, 0});
    Settle();
    // Discards the lines of the first enter, so that the checks below see only what the switching
    // causes.
    Take();
    zone->SetEnabled(false);
    Settle();
    EXPECT_EQ(Take(), Events{});
    zone->SetEnabled(true);
    Settle();
    EXPECT_EQ(Take(), (Events{"zone:enter:mover", "mover:enter:zone"}));
}

// Here both colliders remain in the world and only the body is gone, so the pair ends with an exit
// on both sides, in contrast to a collider that is switched off.
TEST_F(TriggerTest, RemovingTheBodyWhileInsideEndsThePairWithAnExit) {
    MakeZone();
    GameObject* mover = MakeMover(true);
    mover->GetComponent<Rigidbody>()->MovePosition({0, 0, 0});
    Settle();
    Take();
    DestroyImmediate(mover->GetComponent<Rigidbody>());
    Settle();
    EXPECT_EQ(Take(), (Events{"zone:exit:mover", "mover:exit:zone"}));
}

TEST_F(TriggerTest, AnExceptionInOneReceiverDoesNotStopTheOthers) {
    MakeZone();
    GameObject* mover = MakeMover(true);
    zoneProbe->onEnter = [](Collider&) { throw std::runtime_error("boom"); };
    mover->GetComponent<Rigidbody>()->MovePosition({0, 0, 0});
    Settle();
    // The zone's line is present because the probe writes it before the hook throws. The mover's
    // line shows that delivery went on, and the exception ends up in the log.
    EXPECT_EQ(Take(), (Events{"zone:enter:mover", "mover:enter:zone"}));
    EXPECT_TRUE(Logged("boom"));
}

TEST_F(TriggerTest, TheAttachedBodyFollowsBodiesAndParentsAsTheyChange) {
    // The mover (no body of its own) overlaps the zone throughout; only where its body comes from changes.
    struct Step {
        const char* what;
        std::function<void(GameObject& mover, GameObject& carrier, GameObject& outer)> change;
        const char* body; // name of the object whose body the mover's collider reports, or ""
        Events events;
    };
    // The steps build on each other: each starts from the scene the one before has left, so their
    // order cannot be changed.
    const std::vector<Step> steps = {
        {"a body joins the carrier, but the mover is not under it",
         [](GameObject&, GameObject& carrier, GameObject&) {
             carrier.AddComponent<Rigidbody>()->SetIsKinematic(true);
         },
         "",
         {}},
        {"the mover moves under the carrier",
         [](GameObject& mover, GameObject& carrier, GameObject&) {
             // Keeps the mover's place in the world, so it still overlaps the zone and gains
             // nothing but a body, which is what forms the pair.
             mover.GetTransform().SetParent(&carrier.GetTransform());
         },
         "carrier",
         {"zone:enter:mover", "mover:enter:zone", "carrier:enter:zone"}},
        {"the carrier moves under an outer object that has a body too: the nearer body still counts",
         [](GameObject&, GameObject& carrier, GameObject& outer) {
             outer.AddComponent<Rigidbody>()->SetIsKinematic(true);
             // The carrier's own body is nearer to the mover than the outer one, so the pair goes
             // on without an exit or a second enter.
             carrier.GetTransform().SetParent(&outer.GetTransform());
         },
         "carrier",
         {}},
        {"the carrier's body is destroyed: the outer one takes over and the pair goes on",
         [](GameObject&, GameObject& carrier, GameObject&) { Destroy(carrier.GetComponent<Rigidbody>()); },
         "outer",
         {}},
        {"the outer body is destroyed at once: the pair ends with an exit",
         [](GameObject&, GameObject&, GameObject& outer) {
             // No body is left above the mover. The carrier heard the enter but not this exit,
             // because its body was no longer the one in use.
             DestroyImmediate(outer.GetComponent<Rigidbody>());
         },
         "",
         {"zone:exit:mover", "mover:exit:zone"}},
        {"a body joins the mover itself",
         [](GameObject& mover, GameObject&, GameObject&) {
             mover.AddComponent<Rigidbody>()->SetIsKinematic(true);
         },
         "mover",
         {"zone:enter:mover", "mover:enter:zone"}},
    };
    MakeZone();
    GameObject* mover = MakeMover(false);
    mover->GetTransform().SetPosition({0, 0, 0});
    GameObject* carrier = GameObject::Create("carrier");
    // The outer object gets no probe, so its taking over shows in the reported body and not in the
    // events.
    carrier->AddComponent<TriggerProbe>();
    GameObject* outer = GameObject::Create("outer");
    Settle();
    // A starting point without a body must be silent, or the first step's events could not be told
    // apart.
    ASSERT_EQ(Take(), Events{});
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(*mover, *carrier, *outer);
        Settle();
        // Read after the frames have run, so that a body removed with Destroy is gone by then.
        Rigidbody* body = mover->GetComponent<BoxCollider>()->AttachedRigidbody();
        EXPECT_EQ(body ? body->Name() : std::string(), step.body);
        // An empty list matters as much as a full one: it proves that a change of body did not end
        // the pair and start it again.
        EXPECT_EQ(Take(), step.events);
    }
}

// No frames run in this test, so each check shows the lookup following a change at once. It climbs
// from the collider's object and takes the nearest body on an active object.
TEST_F(TriggerTest, AnInactiveCollidersBodyIsLookedUpAmongActiveAncestors) {
    GameObject* outer = GameObject::Create("outer");
    outer->AddComponent<Rigidbody>();
    GameObject* inner = GameObject::Create("inner", true, &outer->GetTransform());
    inner->AddComponent<Rigidbody>();
    GameObject* leaf = GameObject::Create("leaf", true, &inner->GetTransform());
    auto* box = leaf->AddComponent<BoxCollider>();
    Rigidbody* innerBody = inner->GetComponent<Rigidbody>();
    Rigidbody* outerBody = outer->GetComponent<Rigidbody>();
    EXPECT_EQ(box->AttachedRigidbody(), innerBody);
    inner->SetActive(false); // inactive objects are passed over on the way up
    EXPECT_EQ(box->AttachedRigidbody(), outerBody);
    inner->SetActive(true);
    // The collider's own object being inactive does not end the search; the body of its active
    // parent is still found.
    leaf->SetActive(false);
    EXPECT_EQ(box->AttachedRigidbody(), innerBody);
    leaf->SetActive(true);
    EXPECT_EQ(box->AttachedRigidbody(), innerBody);
    // The leaf is no longer below inner, so that body drops out although it is active again.
    leaf->GetTransform().SetParent(&outer->GetTransform());
    EXPECT_EQ(box->AttachedRigidbody(), outerBody);
}

} // namespace
