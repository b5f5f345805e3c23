// Playing the won level's confetti and sounds.
#include "game/interactive_components/scripts/LevelCompleteConfetti.h"

#include "toolkit/tools/event_system/RegisterEvent.h"

#include <string>

namespace InteractiveComponents {

using Korvane::Tools::Events::RegisterEvent;

// Listens for the confetti event while enabled and answers it with the win sound, four particle
// systems and a second, delayed sound.
void LevelCompleteConfetti::OnEnable() {
    RegisterEvent::KvEventStartListening<LevelCompleteConfettiEvent>(this);
}

void LevelCompleteConfetti::OnDisable() {
    RegisterEvent::KvEventStopListening<LevelCompleteConfettiEvent>(this);
}

void LevelCompleteConfetti::OnKvEvent(LevelCompleteConfettiEvent kvEvent) {
    switch (kvEvent.Event) {
    case LevelCompleteConfettiEvents::PlayConfetti:
        PlayConfetti();
        break;
    }
}

void LevelCompleteConfetti::PlayConfetti() {
    if (Engine::AudioSource* audio = levelCompleteAudio.Get())
        audio->Play();
    // Each system is checked separately, so an unassigned one does not keep the others from
    // playing.
    for (const Engine::Ref<Engine::ParticleSystem>* system :
         {&levelCompleteConfetti_1, &levelCompleteConfetti_2, &levelCompleteConfetti_3,
          &levelCompleteConfetti_4})
        if (Engine::ParticleSystem* particles = system->Get())
            particles->Play();
    // The delayed call is scheduled only when there is a sound to play.
    if (confettiSoundFx)
        Invoke(std::string(ConfettiSoundCall), ConfettiSoundDelay, [this] { PlayConfettiSound(); });
}

// Resolves the reference again, since the audio source may have been destroyed during the delay.
void LevelCompleteConfetti::PlayConfettiSound() {
    if (Engine::AudioSource* sound = confettiSoundFx.Get())
        sound->Play();
}

} // namespace InteractiveComponents
