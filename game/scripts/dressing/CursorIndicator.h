// CursorIndicator: the floor cursor that shows where a dragged seat block lands on release. It has a
// single-seat and a double-seat shape, follows the snap cell with a short tween, and paints its shapes
// with the blocker material while the held block has no free neighbouring row or column.
//
// The cursor is not hidden between drags by moving it away: it stays where it was and is moved at once
// to the new block's cell before its shape is shown again.
#pragma once

#include "game/scripts/dressing/CursorIndicatorEvent.h"
#include "game/scripts/level_data/SeatTypes.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

class CursorIndicator : public Engine::Behaviour,
                        public Korvane::Tools::Events::IKvEventListener<CursorIndicatorEvent> {
public:
    // The cursor's glide to a new snap cell; short, so a fast drag never leaves it far behind.
    static constexpr float MoveDuration = 0.05f;

    // Editor-set.
    Engine::Ref<Engine::GameObject> singleSeatCursor;
    Engine::Ref<Engine::GameObject> doubleSeatCursor;
    // The renderers that show the blocked state.
    std::vector<Engine::Ref<Engine::Renderer>> renders;
    std::shared_ptr<Engine::Material> blockerMaterial;
    std::shared_ptr<Engine::Material> noBlockerMaterial;

    void OnKvEvent(CursorIndicatorEvent kvEvent) override;

    // Shows the shape of that seat type (an unknown type changes nothing).
    void EnableCursor(SeatTypes seatType);
    // Hides both shapes, whatever the seat type.
    void DisableCursor(SeatTypes seatType);
    // gridPos is a layout cell; the cursor goes to its corner, at once or with the short tween.
    void UpdatePosition(glm::ivec3 gridPos, bool useTween);
    void SetBlockMaterial();
    void SetUnBlockMaterial();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCursor(SeatTypes seatType, bool enable);
    void PaintRenders(const std::shared_ptr<Engine::Material>& material);
    [[nodiscard]] Engine::Transform& CursorTransform() { return _t ? *_t : GetTransform(); }

    // The cursor's own transform, taken at start; it lives exactly as long as this component.
    Engine::Transform* _t = nullptr;
    Engine::Tween _moveTween;
};
