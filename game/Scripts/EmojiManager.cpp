// The emote timer.
#include "Scripts/EmojiManager.h"

#include "Scripts/PassengerQueueManagerEvent.h"
#include "Scripts/StatesHandler.h"

#include "engine/core/Time.h"

// Accumulates frame time only during play with the gameplay UI up; elsewhere the count is kept,
// not reset. Once showEmojiAfter is reached, the next frame requests an emote and restarts from
// zero.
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
