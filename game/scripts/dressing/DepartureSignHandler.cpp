// The departure sign's exit.
#include "game/scripts/dressing/DepartureSignHandler.h"

#include "game/scripts/level_flow/LevelHandler.h"

#include "engine/tween/Tweens.h"

// Sends the departure sign off along -x when the level is won, and stops the slide if the
// component is disabled on the way.
void DepartureSignHandler::OnEnable() {
    LevelHandler::OnLevelComplete.Add(this, &DepartureSignHandler::OnLevelComplete);
}

void DepartureSignHandler::OnDisable() {
    LevelHandler::OnLevelComplete.Remove(this, &DepartureSignHandler::OnLevelComplete);
    _moveTween.Kill();
}

void DepartureSignHandler::OnLevelComplete() {
    Engine::Transform& t = GetTransform();
    // Detached before the position is read, so a parent that moves afterwards does not carry the
    // sign along.
    t.SetParent(nullptr, true);
    _moveTween = Engine::Tweens::Move(t, t.Position() - glm::vec3(MoveDistance, 0.0f, 0.0f), MoveDuration)
                     .SetEase(Engine::Ease::Linear);
}
