// Source playback requests, forwarded to the runtime's audio system.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {

namespace {
AudioSystem& Audio() {
    return Runtime::Current().Get<AudioSystem>();
}
} // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip)
        return;
    // Ends only the main clip's voice, one-shots play on. AudioSystem::Finish then resets _voice
    // and _paused, so the new clip waits for its own Play.
    if (_voice != 0)
        Audio().StopVoice(_voice);
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

// With volume 0.5, scale 0.5 and master volume 0.8 this gives 0.5 * 0.5 * 0.8 = 0.2. The scale is
// not clamped, so a scale above 1 can lift the result above 1.
float AudioSource::EffectiveVolume(float volumeScale) const {
    if (_mute)
        return 0.0f;
    float v = _volume * volumeScale;
    if (!_ignoreListenerVolume)
        v *= Audio().MasterVolume();
    return v;
}

void AudioSource::Play() {
    if (!IsLive()) {
        Log::Warning("Can not play a disabled audio source", this);
        return;
    }
    AudioSystem& audio = Audio();
    // A paused main clip goes on from where it was; one that is already playing is stopped below
    // and starts again from 0.
    if (_voice != 0 && _paused) {
        UnPause();
        return;
    }
    if (!_clip)
        return;
    if (_voice != 0)
        audio.StopVoice(_voice);
    _paused = false;
    _voice = audio.Start(*this, _clip, 1.0f, false);
}

void AudioSource::Stop() {
    // OnDisable also ends up here, so a runtime without an audio system must be tolerated: Find's
    // result is tested, and the two fields below are reset either way.
    if (auto* audio = Runtime::Current().Find<AudioSystem>())
        audio->StopAll(*this);
    _voice = 0;
    _paused = false;
}

void AudioSource::Pause() {
    if (_voice == 0 || _paused)
        return;
    _paused = true;
    Audio().SetPaused(_voice, true);
}

void AudioSource::UnPause() {
    if (_voice == 0 || !_paused)
        return;
    _paused = false;
    Audio().SetPaused(_voice, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot was called with no clip", this);
        return;
    }
    if (!IsLive()) {
        Log::Warning("Can not play a disabled audio source", this);
        return;
    }
    Audio().Start(*this, std::move(clip), volumeScale, true);
}

bool AudioSource::IsPlaying() const {
    // Looks only at the source's own pause, so a clip held by the listener's pause still counts as
    // playing.
    return _voice != 0 && !_paused;
}

float AudioSource::Time() const {
    if (_voice == 0)
        return 0.0f;
    return Audio().TimeOf(_voice);
}

void AudioSource::SetTime(float seconds) {
    if (_voice != 0)
        Audio().SetTimeOf(_voice, seconds);
}

AudioSource* AudioSource::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, glm::vec3 position,
                                          float volume) {
    if (!clip) {
        Log::Error("PlayClipAtPoint was called with no clip");
        return nullptr;
    }
    GameObject* go = GameObject::Create("One shot audio");
    go->GetTransform().SetPosition(position);
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->SetSpatialBlend(1.0f);
    source->SetVolume(volume);
    // Everything is set before Play because Start copies the source's values into the voice and
    // announces them at once. The flag makes Finish destroy the object when a clip runs out and
    // the source has no other voice.
    source->_destroyWhenDone = true;
    source->Play();
    return source;
}

void AudioSource::OnEnable() {
    // A source added without a clip starts nothing here, which lets PlayClipAtPoint configure its
    // source first.
    if (_playOnAwake && _clip)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace Engine
