// The boarding bridge's departure.
#include "game/scripts/dressing/BoardingBridgeHandler.h"

#include "game/scripts/level_flow/LevelHandler.h"

#include "engine/tween/Tweens.h"

// Waits for the level-complete signal while enabled, then slides the bridge along -x by a tween
// that disabling cuts short.
void BoardingBridgeHandler::OnEnable() {
    LevelHandler::OnLevelComplete.Add(this, &BoardingBridgeHandler::OnLevelComplete);
}

void BoardingBridgeHandler::OnDisable() {
    LevelHandler::OnLevelComplete.Remove(this, &BoardingBridgeHandler::OnLevelComplete);
    _moveTween.Kill();
}

void BoardingBridgeHandler::OnLevelComplete() {
    Engine::Transform& t = GetTransform();
    t.SetParent(nullptr, true);
    // The target is read after the detach, in the space the move runs in: from x = 2 the bridge
    // ends at x = -3.
    _moveTween = Engine::Tweens::Move(t, t.Position() - glm::vec3(MoveDistance, 0.0f, 0.0f), MoveDuration)
                     .SetEase(Engine::Ease::Linear);
}
