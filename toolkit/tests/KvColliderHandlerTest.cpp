// The collider switch over the bus: only the addressed object's switch acts, kinds map to the direct
// operations, an unknown kind is an error that reaches the raiser, and a list switches off together.
#include "toolkit/shared/collision/KvColliderHandler.h"
#include "toolkit/shared/collision/KvDisableColliders.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/EngineFixture.h"

#include <stdexcept>

using Engine::GameObject;

namespace {

class KvColliderHandlerTest : public Engine::Testing::EngineFixture {
protected:
    // Builds an active object and wires the collider by hand, since the switch works on whatever
    // its collider field points to.
    static KvColliderHandler* Handler(const char* name) {
        GameObject* g = GameObject::Create(name);
        auto* handler = g->AddComponent<KvColliderHandler>();
        handler->collider = g->AddComponent<Engine::BoxCollider>();
        return handler;
    }
};

// The two flags give the full state expected after the record, not the change it makes.
struct KindCase {
    const char* name;
    ColliderHandlerEventType kind;
    bool enabled;
    bool trigger;
};

TEST_F(KvColliderHandlerTest, ARecordActsOnTheAddressedObjectOnly) {
    // The rows share one target and build on each other, so their order matters. From off and
    // solid, "disable" changes nothing, "enable" turns it on, "make trigger" keeps it on, and
    // "make solid" undoes only the trigger.
    const KindCase cases[] = {
        {"disable", ColliderHandlerEventType::DisableCollider, false, false},
        {"enable", ColliderHandlerEventType::EnableCollider, true, false},
        {"make trigger", ColliderHandlerEventType::EnableTrigger, true, true},
        {"make solid", ColliderHandlerEventType::DisableTrigger, true, false},
    };
    KvColliderHandler* target = Handler("target");
    KvColliderHandler* other = Handler("other");
    target->collider->SetEnabled(false);
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        ColliderHandlerEvent::Trigger(&target->GetGameObject(), c.kind);
        EXPECT_EQ(target->collider->Enabled(), c.enabled);
        EXPECT_EQ(target->collider->IsTrigger(), c.trigger);
        // The second object stays on and solid throughout, which shows that the address in the
        // record is honoured.
        EXPECT_TRUE(other->collider->Enabled());
        EXPECT_FALSE(other->collider->IsTrigger());
    }

    // Enabled and trigger are independent: switching the collider off must not reset the trigger
    // flag.
    ColliderHandlerEvent::Trigger(&target->GetGameObject(), ColliderHandlerEventType::EnableTrigger);
    ColliderHandlerEvent::Trigger(&target->GetGameObject(), ColliderHandlerEventType::DisableCollider);
    EXPECT_FALSE(target->collider->Enabled());
    EXPECT_TRUE(target->collider->IsTrigger()) << "a disabled trigger";

    // The error passes through the bus to the caller of Trigger instead of being swallowed on the
    // way.
    EXPECT_THROW(
        ColliderHandlerEvent::Trigger(&target->GetGameObject(), static_cast<ColliderHandlerEventType>(9)),
        std::out_of_range);
    // A later record must still go through, so the throw may not leave the bus stuck in a
    // dispatch.
    EXPECT_NO_THROW(
        ColliderHandlerEvent::Trigger(&other->GetGameObject(), ColliderHandlerEventType::EnableCollider));
}

TEST_F(KvColliderHandlerTest, AnInactiveSwitchIgnoresRecordsAndAListSwitchesOffInOrder) {
    KvColliderHandler* asleep = Handler("asleep");
    asleep->GetGameObject().SetActive(false);
    // Being inactive cuts the switch off from the bus, so this leaves its collider on for the
    // direct call below to turn off.
    ColliderHandlerEvent::Trigger(&asleep->GetGameObject(), ColliderHandlerEventType::DisableCollider);
    EXPECT_TRUE(asleep->collider->Enabled());

    auto* list = GameObject::Create("list")->AddComponent<KvDisableColliders>();
    // The null entry sits in the middle on purpose: it has to be skipped, not end the loop, or the
    // entry after it would stay on.
    list->colliderHandlers = {Handler("a"), nullptr, asleep};
    list->DisableColliders();
    EXPECT_FALSE(list->colliderHandlers[0]->collider->Enabled());
    EXPECT_FALSE(asleep->collider->Enabled()) << "direct calls work on an inactive switch";
}

} // namespace
