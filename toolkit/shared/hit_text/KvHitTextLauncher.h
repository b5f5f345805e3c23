// KvHitTextLauncher: makes a hit text for every KvHitTextEvent, at the screen point of the record's world
// point under the main camera, inside its parent (a screen-space canvas, so that screen points are its
// units).
#pragma once

#include "toolkit/shared/hit_text/KvHitTextEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/world/Camera.h"

#include <string>

class KvHitTextLauncher : public Engine::Behaviour,
                          public Korvane::Tools::Events::IKvEventListener<KvHitTextEvent> {
public:
    // Editor-set: the template's name (its root carries a HitText), and where the copies go.
    std::string hitTextTemplate;
    Engine::Ref<Engine::GameObject> parent;

    // Skipped, with an error line, without a main camera or a template.
    void OnKvEvent(KvHitTextEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::Ref<Engine::Camera> _mainCamera;
};
