// GridRenderer: tiles the cabin floor's texture once per cell, through a property block so the shared
// floor material stays untouched. The x tiling is negative because the floor plane is mirrored along x.
// Size steps blend the tiling over a short time in scaled time; level set-up jumps straight to it.
#pragma once

#include "game/scripts/grid/GridSizeHandlerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <glm/glm.hpp>

#include <optional>

class GridRenderer : public Engine::Behaviour,
                     public Korvane::Tools::Events::IKvEventListener<GridSizeHandlerEvent> {
public:
    // The floor texture's tiling and offset vector (scale.xy, offset.xy).
    static inline const int Tiling = Engine::Shader::PropertyToID("_BaseMap_ST");

    // Editor-set.
    // Tiling per cell.
    float multiplyFactor = 0.5f;
    // The floor renderer.
    Engine::Ref<Engine::Renderer> render;
    float duration = 0.2f;

    void OnKvEvent(GridSizeHandlerEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    // Takes the material's tiling into the block the first time only, so later fits blend from the
    // value last applied.
    void Init();
    void Apply(glm::vec4 value);

    std::optional<Engine::MaterialPropertyBlock> _propertyBlock;
    bool _startLerping = false;
    glm::vec4 _initialTiling{0.0f};
    glm::vec4 _targetTiling{0.0f};
    float _time = 0.0f;
};
