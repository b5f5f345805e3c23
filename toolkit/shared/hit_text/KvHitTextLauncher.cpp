// Launching hit texts from the bus.
#include "toolkit/shared/hit_text/KvHitTextLauncher.h"

#include "toolkit/shared/hit_text/HitText.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using Korvane::Tools::Events::KvEventManager;

void KvHitTextLauncher::OnEnable() {
    KvEventManager::AddListener<KvHitTextEvent>(this);
}

void KvHitTextLauncher::OnDisable() {
    KvEventManager::RemoveListener<KvHitTextEvent>(this);
}

void KvHitTextLauncher::Start() {
    // Looked up once: an event handled before this has run finds no camera and is reported, and a
    // later change of main camera is not picked up.
    _mainCamera = Engine::Camera::Main();
}

void KvHitTextLauncher::OnKvEvent(KvHitTextEvent kvEvent) {
    const Engine::Camera* camera = _mainCamera.Get();
    if (!camera) {
        Engine::Log::Error("KvHitTextLauncher: " + ToString() + " has no main camera; no hit text for \"" +
                               kvEvent.Text + "\"",
                           this);
        return;
    }
    if (hitTextTemplate.empty()) {
        Engine::Log::Error("KvHitTextLauncher: " + ToString() + " has no hit-text template", this);
        return;
    }
    // Only x and y are kept and the depth becomes 0, so a screen point of (640, 360, 12) places
    // the copy at (640, 360, 0).
    const glm::vec3 screen = camera->WorldToScreenPoint(kvEvent.Pos);
    Engine::GameObject* under = parent.Get();
    // glm::quat takes w first, so these values mean no rotation.
    Engine::GameObject* copy =
        Engine::Instantiate(hitTextTemplate, glm::vec3(screen.x, screen.y, 0.0f),
                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f), under ? &under->GetTransform() : nullptr);
    if (!copy)
        return; // the engine has written why
    // The effect is what removes a finished label, so a copy without a HitText would stay on
    // screen; it is destroyed below instead.
    HitText* hitText = copy->GetComponent<HitText>();
    if (!hitText) {
        Engine::Log::Error(
            "KvHitTextLauncher: template " + hitTextTemplate + " of " + ToString() + " has no HitText", this);
        Engine::Destroy(copy);
        return;
    }
    hitText->SetText(kvEvent.Text);
    // From here the copy ends its own life: the effect destroys it on completion.
    hitText->PlayEffect();
}
