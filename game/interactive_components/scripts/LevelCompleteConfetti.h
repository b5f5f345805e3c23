// LevelCompleteConfetti: the confetti and sounds of a won level: the win sound and four confetti
// bursts at once, and the confetti's pop a moment later.
#pragma once

#include "game/scripts/dressing/LevelCompleteConfettiEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

#include <string_view>

namespace InteractiveComponents {

class LevelCompleteConfetti : public Engine::Behaviour,
                              public Korvane::Tools::Events::IKvEventListener<LevelCompleteConfettiEvent> {
public:
    // The pop follows the bursts by this much game time, when the bursts have opened up.
    static constexpr float ConfettiSoundDelay = 0.25f;
    static constexpr std::string_view ConfettiSoundCall = "PlayConfettiSound";

    // Editor-set.
    Engine::Ref<Engine::ParticleSystem> levelCompleteConfetti_1;
    Engine::Ref<Engine::ParticleSystem> levelCompleteConfetti_2;
    Engine::Ref<Engine::ParticleSystem> levelCompleteConfetti_3;
    Engine::Ref<Engine::ParticleSystem> levelCompleteConfetti_4;
    Engine::Ref<Engine::AudioSource> levelCompleteAudio;
    // Optional.
    Engine::Ref<Engine::AudioSource> confettiSoundFx;

    void OnKvEvent(LevelCompleteConfettiEvent kvEvent) override;
    void PlayConfetti();
    void PlayConfettiSound();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace InteractiveComponents
