/*
 * Turns switch changes into playback. EnableMasterSound and EnableMusic store their flag and run
 * MusicCheck, which starts or stops the one music source, while effects read their flags only when
 * PlayFx is called. The inline setters in the header store a flag without touching the music.
 * Play, stop and clip changes fetch the source through Music, which gives null and warns once when
 * there is none.
 */
#include "toolkit/shared/sound/KvSoundManager.h"

#include "engine/core/Log.h"

void KvSoundManager::Start() {
    KvPersistentSingleton::Start();
    // A copy that is not the instance is on its way out; its source must stay silent.
    if (Instance() != this)
        return;
    // Reads bgMusic directly, not through Music, so a manager without a source starts without the
    // warning.
    if (Engine::AudioSource* music = bgMusic.Get(); music && music->Clip())
        MusicCheck();
}

Engine::AudioSource* KvSoundManager::Music() {
    Engine::AudioSource* music = bgMusic.Get();
    if (!music && !_reportedNoMusic) {
        _reportedNoMusic = true;
        Engine::Log::Warning("KvSoundManager: " + ToString() +
                                 " has no background-music source; music calls do nothing",
                             this);
    }
    return music;
}

void KvSoundManager::MusicCheck() {
    // Both flags must be on: turning master on while music is off still ends in a stop. An
    // unchanged value runs this too, so Play may be called on music already playing.
    if (CanPlayBgMusic())
        PlayBgMusic();
    else
        StopBgMusic();
}

void KvSoundManager::PlayFx(const std::shared_ptr<const Engine::AudioClip>& clip, glm::vec3 pos) {
    if (clip && CanPlaySoundFx())
        Engine::AudioSource::PlayClipAtPoint(clip, pos);
}

bool KvSoundManager::CanPlaySoundFx() const {
    return _masterSoundEnabled && _soundFxEnabled;
}

void KvSoundManager::PlayBgMusic() {
    if (!CanPlayBgMusic())
        return;
    if (Engine::AudioSource* music = Music())
        music->Play();
}

bool KvSoundManager::CanPlayBgMusic() const {
    return _masterSoundEnabled && _musicEnabled;
}

void KvSoundManager::StopBgMusic() {
    if (Engine::AudioSource* music = Music())
        music->Stop();
}

void KvSoundManager::ChangeBgMusic(const std::shared_ptr<const Engine::AudioClip>& clip) {
    // A null clip leaves the current music as it is.
    if (!clip)
        return;
    Engine::AudioSource* music = Music();
    if (!music)
        return;
    music->Stop();
    music->SetClip(clip);
    music->Play();
}

void KvSoundManager::EnableMasterSound(bool enable) {
    _masterSoundEnabled = enable;
    MusicCheck();
}

void KvSoundManager::EnableMusic(bool enable) {
    _musicEnabled = enable;
    MusicCheck();
}

void KvSoundManager::EnableSoundFx(bool enable) {
    _soundFxEnabled = enable;
}
