// PathTester: the demo path finder's harness. One second after it starts it asks its manager for a
// path from its own position to the target and, when there is one, paints the path's nodes one by one,
// 0.1 s apart. A blocked target gives no path and paints nothing.
#pragma once

#include "game/modules/path_finding/scripts/KvPathFindingManager.h"
#include "game/modules/path_finding/scripts/KvPathNode.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <glm/glm.hpp>

#include <vector>

class PathTester : public Engine::Behaviour {
public:
    static constexpr float StartDelay = 1.0f;
    static constexpr float PaintInterval = 0.1f;

    // Editor-set.
    Engine::Ref<Korvane::Pathfinding::KvPathFindingManager> pathManager;
    glm::vec3 target{5.0f, 0.0f, 5.0f};

    // Searches from startPosition to targetPosition and starts painting what it finds.
    void FindPath(glm::vec3 startPosition, glm::vec3 targetPosition);
    // Copies of the path's nodes, so that painting never reads a grid that has gone.
    Engine::Routine MoveAlongPath(std::vector<Korvane::Pathfinding::KvPathNode> path);

protected:
    void Start() override;

private:
    Engine::Routine SearchAfterDelay();
};
