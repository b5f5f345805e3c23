// Graphic: the base of everything a canvas draws (images, text labels). A graphic is drawn and hit by
// raycasts while it is live (its object active and the graphic enabled); raycastTarget says whether the
// pointer can hit it at all. Its rectangle is the object's RectTransform.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

#include <glm/glm.hpp>

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    [[nodiscard]] Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // The alpha of the graphic's draw call apart from its colour, as toggles fade their check mark.
    [[nodiscard]] float RendererAlpha() const { return _rendererAlpha; }
    void SetRendererAlpha(float alpha) { _rendererAlpha = alpha; }

    // The nearest canvas above (or on) this object, or null outside any canvas.
    [[nodiscard]] Engine::Canvas* Canvas() const;
    // Null when the object has no RectTransform.
    [[nodiscard]] RectTransform* GetRectTransform() const;

    // What the front end multiplies into the colour: canvas groups and the renderer alpha.
    [[nodiscard]] float EffectiveAlpha() const;

    // Whether the pointer at this screen point hits the graphic, ignoring what lies above it.
    [[nodiscard]] virtual bool HitTest(glm::vec2 screenPoint) const;

private:
    Engine::Color _color = Engine::Color::White();
    bool _raycastTarget = true;
    float _rendererAlpha = 1.0f;
};

} // namespace Engine
