// KvSoundManager: the toolkit's run-long sound switchboard: one background-music source and the master,
// music and effects switches that gate the music and one-shot effects. The switches live in memory and
// start on at every launch; whoever calls the setters stores them if they should last.
//
// A manager made on demand has no music source: its music calls then do nothing, while effects still
// play. A second copy in a loaded scene destroys itself at the end of its first frame and never runs the
// music check, so only the instance's music plays.
#pragma once

#include "toolkit/tools/singleton/KvPersistentSingleton.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <memory>

class KvSoundManager : public KvPersistentSingleton<KvSoundManager> {
public:
    // Editor-set.
    Engine::Ref<Engine::AudioSource> bgMusic;

    [[nodiscard]] bool MasterSoundEnabled() const { return _masterSoundEnabled; }
    void SetMasterSoundEnabled(bool value) { _masterSoundEnabled = value; }
    [[nodiscard]] bool SoundFxEnabled() const { return _soundFxEnabled; }
    void SetSoundFxEnabled(bool value) { _soundFxEnabled = value; }
    [[nodiscard]] bool MusicEnabled() const { return _musicEnabled; }
    void SetMusicEnabled(bool value) { _musicEnabled = value; }

    // Plays the clip once at a world point, when master and effects are on.
    void PlayFx(const std::shared_ptr<const Engine::AudioClip>& clip, glm::vec3 pos);
    [[nodiscard]] bool CanPlaySoundFx() const;
    void PlayBgMusic();
    [[nodiscard]] bool CanPlayBgMusic() const;
    void StopBgMusic();
    // Plays the new clip whatever the switches say; the next music check decides again.
    void ChangeBgMusic(const std::shared_ptr<const Engine::AudioClip>& clip);
    void EnableMasterSound(bool enable);
    void EnableMusic(bool enable);
    // Effects already playing go on.
    void EnableSoundFx(bool enable);

protected:
    void Start() override;

private:
    // Music on when master and music are both on, off otherwise.
    void MusicCheck();
    Engine::AudioSource* Music();

    bool _masterSoundEnabled = true;
    bool _soundFxEnabled = true;
    bool _musicEnabled = true;
    bool _reportedNoMusic = false;
};
