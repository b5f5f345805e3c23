// Voices, their clocks and the backend calls.
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioSystem::AudioSystem(Runtime& runtime) : _runtime(runtime), _backend(std::make_shared<AudioBackend>()) {
    _hook = runtime.AddPhaseHook(FramePhase::Audio, [this] { Advance(Time::UnscaledDeltaTime()); });
}

AudioSystem::~AudioSystem() {
    _runtime.RemovePhaseHook(FramePhase::Audio, _hook);
}

void AudioSystem::SetBackend(std::shared_ptr<AudioBackend> backend) {
    // Null brings back the silent base backend, so _backend is never null and the calls to it need
    // no check.
    _backend = backend ? std::move(backend) : std::make_shared<AudioBackend>();
}

void AudioSystem::SetMasterVolume(float volume) {
    _masterVolume = std::clamp(volume, 0.0f, 1.0f);
    for (Voice& v : _voices)
        Refresh(v);
}

void AudioSystem::SetListenerPaused(bool paused) {
    if (_listenerPaused == paused)
        return;
    _listenerPaused = paused;
    for (Voice& v : _voices) {
        // A voice can be held by the listener, by its source or by both, and the backend is told
        // only when the combined state changes. If the source paused first, pausing the listener
        // sends no second OnPause, and lifting that pause sends no OnResume because the source
        // still holds the voice.
        const bool held = paused && !v.source->IgnoreListenerPause();
        if (held == v.heldByListener)
            continue;
        v.heldByListener = held;
        if (v.pausedBySource)
            continue;
        if (held)
            _backend->OnPause(v.info);
        else
            _backend->OnResume(v.info);
    }
}

std::vector<AudioVoice> AudioSystem::Voices() const {
    std::vector<AudioVoice> out;
    out.reserve(_voices.size());
    for (const Voice& v : _voices)
        out.push_back(v.info);
    return out;
}

AudioSystem::Voice* AudioSystem::Find(std::uint64_t id) {
    for (Voice& v : _voices)
        if (v.info.id == id)
            return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::Find(std::uint64_t id) const {
    for (const Voice& v : _voices)
        if (v.info.id == id)
            return &v;
    return nullptr;
}

std::uint64_t AudioSystem::Start(AudioSource& source, std::shared_ptr<const AudioClip> clip,
                                 float volumeScale, bool oneShot) {
    Voice v;
    v.source = &source;
    v.volumeScale = volumeScale;
    // Ids count up from 1 because 0 means "no voice" in AudioSource.
    v.info.id = _nextVoice++;
    v.info.clip = std::move(clip);
    v.info.sourceName = source.GetGameObject().Name();
    v.info.oneShot = oneShot;
    v.info.position = source.GetTransform().Position();
    v.info.volume = source.Volume() * volumeScale;
    v.info.effectiveVolume = source.EffectiveVolume(volumeScale);
    v.info.pitch = source.Pitch();
    v.info.spatialBlend = source.SpatialBlend();
    v.info.loop = !oneShot && source.Loop();
    v.heldByListener = _listenerPaused && !source.IgnoreListenerPause();
    _voices.push_back(v);
    _backend->OnPlay(v.info);
    // A voice born under the listener's pause is reported as played and then paused, so the
    // OnResume sent later has a matching OnPause.
    if (v.heldByListener)
        _backend->OnPause(v.info);
    return v.info.id;
}

void AudioSystem::Finish(std::size_t index, bool ended) {
    // Copied because the erase destroys the element, and the backend and the checks below still
    // need its data. Erasing first also means that OnStop sees a voice list without this voice.
    const Voice v = _voices[index];
    _voices.erase(_voices.begin() + static_cast<std::ptrdiff_t>(index));
    _backend->OnStop(v.info, ended);
    AudioSource& source = *v.source;
    // Only the main clip's current voice resets the source; a one-shot ending leaves _voice and
    // _paused alone.
    if (!v.info.oneShot && source._voice == v.info.id) {
        source._voice = 0;
        source._paused = false;
    }
    if (ended && source._destroyWhenDone &&
        std::none_of(_voices.begin(), _voices.end(), [&](const Voice& o) { return o.source == &source; }))
        Engine::Destroy(&source.GetGameObject());
}

void AudioSystem::StopVoice(std::uint64_t id) {
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        if (_voices[i].info.id == id) {
            Finish(i, false);
            return;
        }
    }
}

void AudioSystem::StopAll(AudioSource& source) {
    // The index stays put after Finish, since the erase moves the next voice into the same slot.
    for (std::size_t i = 0; i < _voices.size();) {
        if (_voices[i].source == &source)
            Finish(i, false);
        else
            ++i;
    }
}

void AudioSystem::SetPaused(std::uint64_t id, bool paused) {
    Voice* v = Find(id);
    if (!v || v->pausedBySource == paused)
        return;
    v->pausedBySource = paused;
    // While the listener holds the voice the backend already has it paused, so only the flag
    // changes; SetListenerPaused reads that flag when the hold is lifted.
    if (v->heldByListener)
        return;
    if (paused)
        _backend->OnPause(v->info);
    else
        _backend->OnResume(v->info);
}

bool AudioSystem::IsActive(std::uint64_t id) const {
    return Find(id) != nullptr;
}

float AudioSystem::TimeOf(std::uint64_t id) const {
    const Voice* v = Find(id);
    return v ? v->info.time : 0.0f;
}

void AudioSystem::SetTimeOf(std::uint64_t id, float seconds) {
    if (Voice* v = Find(id)) {
        const float length = v->info.clip ? v->info.clip->Length() : 0.0f;
        // A time equal to the length is allowed: the next pass that advances the voice then ends
        // it, or wraps it if it loops.
        v->info.time = std::clamp(seconds, 0.0f, length);
    }
}

// Copies the source's current settings into the voice. Only a change in heard volume is announced:
// a muted source whose volume goes from 0.5 to 0.8 stays at 0 and sends nothing.
void AudioSystem::Refresh(Voice& v) {
    const AudioSource& s = *v.source;
    v.info.position = s.GetTransform().Position();
    v.info.pitch = s.Pitch();
    v.info.loop = !v.info.oneShot && s.Loop();
    v.info.volume = s.Volume() * v.volumeScale;
    const float heard = s.EffectiveVolume(v.volumeScale);
    if (heard != v.info.effectiveVolume) {
        v.info.effectiveVolume = heard;
        _backend->OnVolume(v.info);
    }
}

void AudioSystem::Advance(float realSeconds) {
    for (std::size_t i = 0; i < _voices.size();) {
        Voice& v = _voices[i];
        // Held voices are refreshed too, so volume changes reach the backend during a pause.
        Refresh(v);
        if (v.pausedBySource || v.heldByListener) {
            ++i;
            continue;
        }
        // A negative pitch counts as 0: the clip stands still rather than running backwards.
        v.info.time += realSeconds * std::max(0.0f, v.info.pitch);
        const float length = v.info.clip ? v.info.clip->Length() : 0.0f;
        if (v.info.time < length) {
            ++i;
        } else if (v.info.loop && length > 0.0f) {
            // A 2 s loop at 1.9 s that advances by 0.5 s reaches 2.4 and wraps to 0.4; fmod also
            // copes with a step longer than several rounds. The length test above keeps it from
            // dividing by zero, so a looping clip of no length ends instead.
            v.info.time = std::fmod(v.info.time, length);
            ++i;
        } else {
            // Finish erases slot i, so v dangles from here on and i already names the next voice.
            Finish(i, true);
        }
    }
}

} // namespace Engine
