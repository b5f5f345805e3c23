// The emote timer.
#include "game/scripts/dressing/EmojiManager.h"

#include "game/scripts/level_flow/StatesHandler.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"

#include "engine/core/Time.h"

// Adds up frame time while the level runs under the gameplay screen; the frame after the limit is
// reached sends the request and starts again from zero.
void EmojiManager::Update() {
    if (StatesHandler::LevelState() != LevelStates::Progress ||
        StatesHandler::UiState() != UIStates::Gameplay)
        return;
    if (_timePassed < showEmojiAfter) {
        _timePassed += Engine::Time::DeltaTime();
        return;
    }
    _timePassed = 0.0f;
    PassengerQueueManagerEvent::ShowEmojiOnRandomPassenger();
}
