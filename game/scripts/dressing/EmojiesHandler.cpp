// A passenger's emote bubbles.
#include "game/scripts/dressing/EmojiesHandler.h"

#include "game/scripts/level_flow/StatesHandler.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/util/Random.h"

using Korvane::Tools::Events::RegisterEvent;

// Shows one emote at a time over a single passenger, by way of a routine that raises the bubble,
// waits and lowers it. Requests reach every handler, so each compares the record's passenger with
// its own. Passenger and level state changes, as well as disabling, all cut the emote short
// through the same Stop.
void EmojiesHandler::OnEnable() {
    RegisterEvent::KvEventStartListening<EmojiHandlerEvent>(this);
    RegisterEvent::KvEventStartListening<GridPassengerEvent>(this);
    StatesHandler::OnStateChange.Add(this, &EmojiesHandler::OnStateChange);
}

void EmojiesHandler::OnDisable() {
    RegisterEvent::KvEventStopListening<EmojiHandlerEvent>(this);
    RegisterEvent::KvEventStopListening<GridPassengerEvent>(this);
    StatesHandler::OnStateChange.Remove(this, &EmojiesHandler::OnStateChange);
    Stop();
}

void EmojiesHandler::OnKvEvent(EmojiHandlerEvent kvEvent) {
    switch (kvEvent.Event) {
    case EmojiHandlerEvents::ShowEmoji: {
        if (StatesHandler::LevelState() != LevelStates::Progress)
            return;
        const GridPassenger* picked = kvEvent.Passenger.Get();
        // The null test matters when this handler has no passenger either: two nulls would match,
        // and the state read below would go through a null pointer.
        if (!picked || picked != passenger.Get())
            return;
        // A passenger on its way to a seat is about to leave the queue; an emote would only flash.
        const GridPassengerState state = picked->State();
        if (state == GridPassengerState::SearchingPath || state == GridPassengerState::JumpTowardsSeat)
            return;
        ShowRandomEmoji();
        break;
    }
    }
}

void EmojiesHandler::OnKvEvent(GridPassengerEvent kvEvent) {
    if (kvEvent.Event != GridPassengerEvents::ChangeState)
        return;
    // SearchingPath is not in this list: it blocks a new emote in the handler above but leaves one
    // already up in place.
    if (kvEvent.State != GridPassengerState::MovingTowardsPath &&
        kvEvent.State != GridPassengerState::JumpTowardsSeat)
        return;
    // A record that names no passenger is meant for all of them, this one included.
    if (kvEvent.Passenger && kvEvent.Passenger.Get() != passenger.Get())
        return;
    Stop();
}

void EmojiesHandler::OnStateChange() {
    if (StatesHandler::LevelState() != LevelStates::Progress)
        Stop();
}

void EmojiesHandler::ShowRandomEmoji() {
    // A request during a running emote is dropped, not queued, and does not lengthen the one on
    // show.
    if (_emojiRoutineRunning)
        return;
    _emojiRoutineRunning = true;
    // With the default count of 3 the draw covers 0 to 2, the values of the three emotes; a larger
    // count could draw a value with no bubble.
    const auto emoji = static_cast<Emojis>(Engine::Random::Range(0, maxEmojiCount));
    emojiRoutine = StartRoutine(EmojiRoutine(emoji));
}

Engine::Routine EmojiesHandler::EmojiRoutine(Emojis emoji) {
    // Kept in a field, not just in the routine, so that Stop knows which bubble to hide.
    CurrentEmoji = emoji;
    ShowEmoji(CurrentEmoji, true);
    co_await Engine::WaitForSeconds(duration);
    ShowEmoji(CurrentEmoji, false);
    // Lowered after the wait, which lets the next request through.
    _emojiRoutineRunning = false;
}

void EmojiesHandler::Stop() {
    // Has to hide the bubble itself, because a routine stopped during its wait never gets to its
    // own hiding step.
    ShowEmoji(CurrentEmoji, false);
    Reset();
}

void EmojiesHandler::Reset() {
    if (emojiRoutine)
        StopRoutine(emojiRoutine);
    // The handle is emptied so that a second Stop finds no routine to end.
    emojiRoutine = {};
    _emojiRoutineRunning = false;
}

void EmojiesHandler::ShowAngry(bool state) {
    if (Engine::GameObject* bubble = angry.Get())
        bubble->SetActive(state);
}

void EmojiesHandler::ShowSad(bool state) {
    if (Engine::GameObject* bubble = sad.Get())
        bubble->SetActive(state);
}

void EmojiesHandler::ShowAstonished(bool state) {
    if (Engine::GameObject* bubble = astonished.Get())
        bubble->SetActive(state);
}

void EmojiesHandler::ShowEmoji(Emojis emoji, bool state) {
    switch (emoji) {
    case Emojis::Angry:
        ShowAngry(state);
        break;
    case Emojis::Sad:
        ShowSad(state);
        break;
    case Emojis::Astonished:
        ShowAstonished(state);
        break;
    }
}
