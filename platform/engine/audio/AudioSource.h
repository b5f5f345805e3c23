// AudioSource: plays clips from its object's position. One main clip (Play, Pause, Stop, loop, time)
// and any number of one-shots over it (PlayOneShot: they overlap, ignore loop, and only Stop or the
// source going away ends them early). IsPlaying and Time describe the main clip.
//
// Audio runs in real time, as the platform's audio does: a time scale of 0 (a paused level) does not
// hold sounds; the listener's pause does. A source plays its clip on activation when playOnAwake is
// set, and stops everything when deactivated, disabled or destroyed. Play on an inactive source warns
// and does nothing.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

namespace Engine {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<const AudioClip> clip) : _clip(std::move(clip)) {}

    [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // Kept in [0, 1].
    [[nodiscard]] float Volume() const { return _volume; }
    void SetVolume(float volume);
    [[nodiscard]] float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    [[nodiscard]] bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    [[nodiscard]] bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }
    [[nodiscard]] bool IgnoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool value) { _ignoreListenerPause = value; }
    [[nodiscard]] bool IgnoreListenerVolume() const { return _ignoreListenerVolume; }
    void SetIgnoreListenerVolume(bool value) { _ignoreListenerVolume = value; }
    // 0 = flat 2D sound, 1 = fully placed in the world.
    [[nodiscard]] float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }

    // Starts the clip from the beginning (or resumes it when paused).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    [[nodiscard]] bool IsPlaying() const;
    // Seconds into the main clip (0 when nothing plays).
    [[nodiscard]] float Time() const;
    void SetTime(float seconds);

    // Plays a clip once at a world point through a new object ("One shot audio") that is destroyed when
    // the clip has ended. Returns that source (null without a clip).
    static AudioSource* PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, glm::vec3 position,
                                        float volume = 1.0f);

    // The volume the listener hears for this source at the given one-shot scale.
    [[nodiscard]] float EffectiveVolume(float volumeScale = 1.0f) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    bool _ignoreListenerPause = false;
    bool _ignoreListenerVolume = false;
    float _spatialBlend = 0.0f;
    // The main clip's voice in the audio system (0: none) and whether it is paused.
    std::uint64_t _voice = 0;
    bool _paused = false;
    // Set for the temporary object of PlayClipAtPoint.
    bool _destroyWhenDone = false;
};

} // namespace Engine
