/*
 * Recomputes the layout every frame, so added or removed children fall into place unasked.
 */
#include "demos/character_selection/DemoCellGrid.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <vector>

void DemoCellGrid::LateUpdate() {
    std::vector<Engine::RectTransform*> cells;
    for (Engine::Transform* child : GetGameObject().GetTransform().Children())
        if (auto* rect = child->GetGameObject().GetComponent<Engine::RectTransform>())
            cells.push_back(rect);
    const int count = static_cast<int>(cells.size());
    // Rounds up, so five cells in four columns make two rows; columns must not be zero.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        // Centred on the parent: with four columns, column 0 sits at -1.5 * 230 = -345, and row 0
        // of two at +115.
        const glm::vec2 at{(static_cast<float>(column) - (static_cast<float>(columns) - 1.0f) * 0.5f) *
                               step.x,
                           ((static_cast<float>(rows) - 1.0f) * 0.5f - static_cast<float>(row)) * step.y};
        if (cells[static_cast<std::size_t>(i)]->AnchoredPosition() != at)
            cells[static_cast<std::size_t>(i)]->SetAnchoredPosition(at);
    }
}
