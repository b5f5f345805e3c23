// The bar's subscription to its health.
#include "toolkit/shared/health/KvHealthBar.h"

#include "engine/core/Log.h"

void KvHealthBar::OnEnable() {
    if (!health || !filler) {
        Engine::Log::Error("KvHealthBar: " + ToString() +
                               " needs both a health and a filler image; it shows "
                               "nothing",
                           this);
        return;
    }
    _listening = health;
    _listening->onHealthChange.Add(this, &KvHealthBar::OnHealthChange);
}

void KvHealthBar::OnDisable() {
    // Empty when OnEnable refused to subscribe or the health is gone; either way there is no
    // subscription left to remove.
    if (KvHealth* listened = _listening.Get())
        listened->onHealthChange.Remove(this, &KvHealthBar::OnHealthChange);
    _listening = nullptr;
}

void KvHealthBar::OnHealthChange(float fraction) {
    // OnEnable checked the filler, but it can be cleared or destroyed afterwards, so it is
    // resolved again for each report.
    if (Engine::Image* image = filler.Get())
        image->SetFillAmount(fraction);
}
