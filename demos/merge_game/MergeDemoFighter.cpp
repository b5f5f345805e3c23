/*
 * Marches by moving its own position a little each frame until it reaches frontLine.
 */
#include "demos/merge_game/MergeDemoFighter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

void MergeDemoFighter::Update() {
    Engine::Transform& t = GetTransform();
    glm::vec3 p = t.Position();
    if (p.z >= frontLine)
        return;
    // The min prevents overshooting: from z -1.9, 5.5 units at speed 2.5 take 2.2 seconds.
    p.z = std::min(frontLine, p.z + speed * Engine::Time::DeltaTime());
    t.SetPosition(p);
}

void MergeDemoFighter::Fall() {
    Engine::Tweens::Rotate(GetTransform(), {-90.0f, 0.0f, 0.0f}, 0.4f);
}
