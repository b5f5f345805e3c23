// Outline: the selection outline switch. While enabled (and its object active), the front end draws an
// outline of the given colour and width around every renderer of the object and its children.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace Engine {

class Outline : public Behaviour {
public:
    Outline() = default;
    Outline(Engine::Color color, float width) : _color(color), _width(width) {}

    [[nodiscard]] Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    // In screen pixels.
    [[nodiscard]] float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }

private:
    Engine::Color _color = Engine::Color::White();
    float _width = 4.0f;
};

} // namespace Engine
