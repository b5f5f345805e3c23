// PointerDrag: plays a solver move in the running game through the input state, as a finger would:
// press over the block, slide one cell at a time along the move's path, let the block ease in, release.
// The pointer is aimed at world points over the cabin floor, one cell apart, so every cell of the path
// is visited: the block eases after the pointer and could otherwise cut a corner the drag does not allow.
#pragma once

#include "game/scripts/grid/GridManager.h"
#include "game/scripts/seats/GridObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/InputDriver.h"
#include "engine/world/Camera.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace LevelSolving {

class PointerDrag {
public:
    static constexpr int kStepsPerCell = 6;
    // The block covers 25 x the frame time of the way per pointer update; this many still updates
    // bring it within the drag's dead zone of the last cell.
    static constexpr int kSettleFrames = 12;
    static constexpr float kJiggle = 0.5f;

    // Where the block ended up, or nothing when no block stands at the path's first cell.
    static std::optional<glm::ivec3> Along(Engine::Runtime& runtime, const std::vector<glm::ivec3>& path) {
        GridManager* manager = GridManager::Instance();
        const Engine::Camera* camera = Engine::Camera::Main();
        GridObject* block = manager && !path.empty() ? manager->GetGridObjectAt(path.front()) : nullptr;
        if (!block || !camera)
            return std::nullopt;

        const glm::vec3 pressWorld = Middle(path.front());
        const glm::vec3 press = camera->WorldToScreenPoint(pressWorld);
        const glm::vec3 start = GridManager::CellToWorldPosition(path.front());
        // The screen point over the world point `offset` away from the press, at the press's height.
        const auto aim = [&](glm::vec3 offset) {
            return glm::vec2(camera->WorldToScreenPoint(pressWorld + offset));
        };

        Engine::Testing::InputDriver::PressAt(glm::vec2(press));
        runtime.Step();
        glm::vec3 last(0.0f);
        for (std::size_t i = 1; i < path.size(); ++i) {
            const glm::vec3 from = GridManager::CellToWorldPosition(path[i - 1]) - start;
            const glm::vec3 to = GridManager::CellToWorldPosition(path[i]) - start;
            for (int s = 1; s <= kStepsPerCell; ++s) {
                Engine::Testing::InputDriver::MoveTo(
                    aim(from + (to - from) * (static_cast<float>(s) / kStepsPerCell)));
                runtime.Step();
            }
            for (int s = 0; s < kSettleFrames; ++s) {
                Engine::Testing::InputDriver::MoveTo(aim(to) + glm::vec2(s % 2 ? kJiggle : -kJiggle, 0.0f));
                runtime.Step();
            }
            last = to;
        }
        Engine::Testing::InputDriver::ReleaseAt(aim(last));
        runtime.Step();
        return block->GridPosition();
    }

private:
    static glm::vec3 Middle(glm::vec3 corner) { return corner + glm::vec3(0.5f, 0.5f, 0.5f); }
    static glm::vec3 Middle(glm::ivec3 cell) { return Middle(GridManager::CellToWorldPosition(cell)); }
};

} // namespace LevelSolving
