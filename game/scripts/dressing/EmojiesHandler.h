// EmojiesHandler: the emote bubbles over one waiting passenger. When the queue picks this passenger
// it shows one random emote for a while; it never shows one while the passenger searches for a path
// or jumps, and it drops the bubble at once when the passenger sets off for a seat, when the level
// stops running, or when the bubbles go inactive.
#pragma once

#include "game/scripts/dressing/EmojiHandlerEvent.h"
#include "game/scripts/dressing/Emojis.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/GridPassengerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class EmojiesHandler : public Engine::Behaviour,
                       public Korvane::Tools::Events::IKvEventListener<EmojiHandlerEvent>,
                       public Korvane::Tools::Events::IKvEventListener<GridPassengerEvent> {
public:
    // Editor-set.
    Engine::Ref<Engine::GameObject> angry;
    Engine::Ref<Engine::GameObject> sad;
    Engine::Ref<Engine::GameObject> astonished;
    // Seconds of game time an emote stays up.
    float duration = 2.0f;
    // Emotes are drawn from the first this many values of Emojis.
    int maxEmojiCount = 3;
    Engine::Ref<GridPassenger> passenger;

    // The emote shown last.
    Emojis CurrentEmoji = Emojis::Angry;

    void OnKvEvent(EmojiHandlerEvent kvEvent) override;
    void OnKvEvent(GridPassengerEvent kvEvent) override;

    // Draws an emote and shows it for `duration`, unless one is up already.
    void ShowRandomEmoji();
    // Hides the current emote and ends its timer.
    void Stop();
    // Ends the timer and clears the running flag but leaves the bubble as it is.
    void Reset();

    void ShowAngry(bool state);
    void ShowSad(bool state);
    void ShowAstonished(bool state);

    [[nodiscard]] bool IsEmojiRunning() const { return _emojiRoutineRunning; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStateChange();
    // Values outside the three emotes have no bubble and change nothing.
    void ShowEmoji(Emojis emoji, bool state);
    Engine::Routine EmojiRoutine(Emojis emoji);

    bool _emojiRoutineRunning = false;
    Engine::RoutineHandle emojiRoutine;
};
