// Closing the lid.
#include "game/scripts/dressing/LidHandler.h"

#include "game/scripts/level_flow/LevelHandler.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

// On level complete, prepares the lid at zero width, makes it active and then tweens it to full
// size; a missing lid is logged and nothing else happens.
void LidHandler::OnEnable() {
    LevelHandler::OnLevelComplete.Add(this, &LidHandler::OnLevelComplete);
}

void LidHandler::OnDisable() {
    LevelHandler::OnLevelComplete.Remove(this, &LidHandler::OnLevelComplete);
}

void LidHandler::OnLevelComplete() {
    Engine::GameObject* lid = lidTransform.Get();
    if (!lid) {
        Engine::Log::Error("LidHandler has no lid to close", this);
        return;
    }
    Engine::Transform& t = lid->GetTransform();
    // Flattened before it is activated, so the lid never appears at full width for a moment. Only
    // x then grows, from 0 to 1.
    t.SetLocalScale({0.0f, 1.0f, 1.0f});
    lid->SetActive(true);
    _tweener.Kill();
    _tweener = Engine::Tweens::Scale(t, glm::vec3(1.0f), CloseDuration).SetEase(Engine::Ease::Linear);
}
