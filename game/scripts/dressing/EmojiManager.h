// EmojiManager: the timer that asks the queue, every few seconds of a running level, for an emote over
// a random waiting passenger. It counts only while the level is in progress with the gameplay screen
// up, so a panel that pauses the game pauses the timer too.
#pragma once

#include "engine/core/Behaviour.h"

class EmojiManager : public Engine::Behaviour {
public:
    // Editor-set: seconds of game time between two emote requests.
    float showEmojiAfter = 8.0f;

    [[nodiscard]] float TimePassed() const { return _timePassed; }

protected:
    void Update() override;

private:
    float _timePassed = 0.0f;
};
