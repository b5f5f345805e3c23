// The demo's training dummy.
#include "demos/toolkit_behaviours/ToolkitDemoSparring.h"

#include "toolkit/shared/hit_text/KvHitTextEvent.h"

#include "engine/core/Time.h"
#include "engine/util/Format.h"

// Wears the dummy down with timed and tapped hits, which both go through Hit, until the health's
// onZeroHealth event starts the healing pause. While _healing is set, Update stops counting and
// Hit returns early, so no damage lands before the heal.
void ToolkitDemoSparring::Start() {
    if (KvHealth* h = health.Get())
        h->onZeroHealth.Add(this, &ToolkitDemoSparring::OnZeroHealth);
}

void ToolkitDemoSparring::OnDestroy() {
    if (KvHealth* h = health.Get())
        h->onZeroHealth.Remove(this, &ToolkitDemoSparring::OnZeroHealth);
}

void ToolkitDemoSparring::Update() {
    if (hitInterval <= 0.0f || _healing)
        return;
    _sinceHit += Engine::Time::DeltaTime();
    if (_sinceHit >= hitInterval) {
        // Keeps the remainder instead of zeroing it, so the average rate holds: with an interval
        // of 0.75, a sum of 0.80 leaves 0.05 towards the next hit.
        _sinceHit -= hitInterval;
        Hit(regularDamage);
    }
}

void ToolkitDemoSparring::Hit(float damage) {
    KvHealth* h = health.Get();
    KvHittablePoint* aim = hittable.Get();
    if (!h || !aim || _healing)
        return;
    h->RemoveHealth(damage);
    KvHitTextEvent::Trigger(Engine::FormatInvariant("-{0}", damage), aim->GetHittablePoint());
    if (KvKeyHandler* key = flinch.Get()) {
        key->SetKeyValue(FlinchWeight);
        const Engine::Ref<KvKeyHandler> handle = key;
        // Captures the handle, not the raw pointer, so the handler is looked up again when the
        // flinch ends.
        Invoke("Unflinch", FlinchTime, [handle] {
            if (KvKeyHandler* k = handle.Get())
                k->SetKeyValue(0.0f);
        });
    }
}

void ToolkitDemoSparring::OnZeroHealth() {
    if (_healing)
        return;
    _healing = true;
    Invoke("Heal", healDelay, [this] {
        _healing = false;
        _sinceHit = 0.0f;
        if (KvHealth* h = health.Get()) {
            h->SetHealth(h->maxHealth);
            if (KvHittablePoint* aim = hittable.Get())
                KvHitTextEvent::Trigger("Healed", aim->GetHittablePoint());
        }
    });
}
