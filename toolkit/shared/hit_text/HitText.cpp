// The label's jump, growth and fade.
#include "toolkit/shared/hit_text/HitText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"

void HitText::SetText(std::string txtToSet) {
    if (Engine::Text* label = text.Get())
        label->SetText(std::move(txtToSet));
    else
        Engine::Log::Error("HitText: " + ToString() + " has no label to show its text", this);
}

// The targets are computed from the position and scale found at the call, so the object must be
// placed and scaled before this runs.
void HitText::PlayEffect() {
    Engine::Transform& t = GetTransform();
    Engine::Text* label = text.Get();
    const glm::vec3 scale = t.LocalScale();
    const float growth = Engine::Random::Range(MinGrowth, MaxGrowth);
    const float sideways = Engine::Random::Range(-MaxSideways, MaxSideways);
    const glm::vec3 p = t.Position();

    _effect = Engine::Tweens::NewSequence();
    _effect.Append(Engine::Tweens::Jump(t, {p.x + sideways, p.y + Rise, p.z}, JumpHeight, 1, duration));
    // The factor multiplies the scale the label already has: a scale of 2 ends between 2.0 and
    // 2.4.
    _effect.Join(Engine::Tweens::Scale(t, scale * growth, duration));
    if (label) {
        const Engine::Ref<Engine::Text> handle = label;
        // With the default duration of 0.5 the fade starts at 0.25 and lasts 0.5 / 2.5 = 0.2, so
        // it ends at 0.45, just before the jump does.
        _effect.Insert(duration * 0.5f, Engine::Tweens::FadeTo([handle] { return handle->Color(); },
                                                               [handle](Engine::Color c) {
                                                                   if (Engine::Text* l = handle.Get())
                                                                       l->SetColor(c);
                                                               },
                                                               0.0f, duration / 2.5f));
    }
    // The completion callback keeps a reference and looks it up again, so an object destroyed
    // earlier is not destroyed a second time.
    Engine::Ref<Engine::GameObject> self = &GetGameObject();
    _effect.OnComplete([self] {
        if (Engine::GameObject* g = self.Get())
            Engine::Destroy(g);
    });
    _effect.SetTarget(&GetGameObject());
}
