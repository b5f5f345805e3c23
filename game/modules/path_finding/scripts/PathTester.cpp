// The demo path finder's harness: a delayed search and the painting of its path.
#include "game/modules/path_finding/scripts/PathTester.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using Korvane::Pathfinding::KvPathNode;
using Korvane::Pathfinding::Node3D;

// Runs one search after a delay, copies the resulting nodes and hands the copies to a routine that
// paints them at intervals.
void PathTester::Start() {
    StartRoutine(SearchAfterDelay());
}

Engine::Routine PathTester::SearchAfterDelay() {
    // The manager builds its grid in its own Start; the wait keeps this search from running before
    // that grid exists.
    co_await Engine::WaitForSeconds(StartDelay);
    FindPath(GetTransform().Position(), target);
}

void PathTester::FindPath(glm::vec3 startPosition, glm::vec3 targetPosition) {
    Korvane::Pathfinding::KvPathFindingManager* manager = pathManager.Get();
    if (!manager) {
        Engine::Log::Error("PathTester: no path manager to search with", this);
        return;
    }
    const auto path = manager->FindPath(startPosition, targetPosition);
    if (!path)
        return;
    std::vector<KvPathNode> nodes;
    nodes.reserve(path->size());
    for (const KvPathNode* node : *path) {
        nodes.push_back(*node);
        // The copied parent points into the manager's grid, so it is cleared to keep the copies
        // independent of it.
        nodes.back().parent = nullptr;
    }
    StartRoutine(MoveAlongPath(std::move(nodes)));
}

Engine::Routine PathTester::MoveAlongPath(std::vector<KvPathNode> path) {
    for (const KvPathNode& node : path) {
        // The manager is looked up again for each node, since it may have gone during the wait.
        if (const auto* manager = pathManager.Get())
            if (Node3D* shown = manager->GetNode3D(node))
                shown->SetMaterial();
        co_await Engine::WaitForSeconds(PaintInterval);
    }
}
