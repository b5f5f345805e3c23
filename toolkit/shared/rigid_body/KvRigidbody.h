// KvRigidbody<T>: a KvRigidbodyBase that the bus drives on channel T while it is active.
#pragma once

#include "toolkit/shared/rigid_body/KvRigidBodyEvent.h"
#include "toolkit/shared/rigid_body/KvRigidbodyBase.h"
#include "toolkit/tools/event_system/IKvEventListener.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include <stdexcept>
#include <string>

// Each T gives a distinct event type, so a body hears only the channel it was instantiated for.
// The calls made from OnKvEvent are virtual, so a subclass that overrides AddForce or another
// command also changes what the bus does.
template <class T>
class KvRigidbody : public KvRigidbodyBase,
                    public Korvane::Tools::Events::IKvEventListener<KvRigidBodyEvent<T>> {
public:
    // Throws std::out_of_range for a kind it does not know.
    void OnKvEvent(KvRigidBodyEvent<T> kvEvent) override {
        // There is no default case: the four known kinds return, and any other value drops through
        // to the throw.
        switch (kvEvent.Event) {
        case KvRigidBodyEvents::AddForce:
            AddForce(kvEvent.Force, kvEvent.ForceMode);
            return;
        case KvRigidBodyEvents::ResetVelocity:
            ResetVelocity();
            return;
        case KvRigidBodyEvents::LaunchProjectile: {
            const Engine::GameObject* target = kvEvent.TargetTransform.Get();
            // A target that is unset or gone is passed on as null, and LaunchProjectile in the
            // base reports it.
            LaunchProjectile(target ? &target->GetTransform() : nullptr, kvEvent.ReachTime);
            return;
        }
        case KvRigidBodyEvents::SetKinematic:
            SetKinematic(kvEvent.IsKinematic);
            return;
        }
        throw std::out_of_range("KvRigidbody: unknown event kind " +
                                std::to_string(static_cast<int>(kvEvent.Event)));
    }

protected:
    // Registration follows the enabled state, so a disabled body misses records sent meanwhile;
    // they are not replayed here.
    void OnEnable() override {
        Korvane::Tools::Events::RegisterEvent::KvEventStartListening<KvRigidBodyEvent<T>>(this);
    }
    void OnDisable() override {
        Korvane::Tools::Events::RegisterEvent::KvEventStopListening<KvRigidBodyEvent<T>>(this);
    }
};
