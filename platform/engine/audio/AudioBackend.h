// AudioBackend: where the audio model's decisions go to be heard. The audio system tells it when a
// voice (one sound of one source) starts, stops, ends, pauses, resumes or changes its heard volume.
// The base class is silent; the recording backend keeps every call for tests, and the desktop front
// end's backend mixes the voices. "Effective volume" is what the listener hears: source volume times
// the one-shot scale, times the master volume (unless the source ignores it), zero while muted.
#pragma once

#include "engine/audio/AudioClip.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

struct AudioVoice {
    std::uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    std::string sourceName;
    glm::vec3 position{0.0f};
    float volume = 1.0f; // the source's volume times the one-shot scale
    float effectiveVolume = 1.0f;
    float pitch = 1.0f;
    float spatialBlend = 0.0f;
    bool loop = false;
    bool oneShot = false;
    float time = 0.0f; // seconds into the clip
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void OnPlay(const AudioVoice&) {}
    // ended: the clip ran out rather than being stopped.
    virtual void OnStop(const AudioVoice&, bool /*ended*/) {}
    virtual void OnPause(const AudioVoice&) {}
    virtual void OnResume(const AudioVoice&) {}
    virtual void OnVolume(const AudioVoice&) {}
};

} // namespace Engine
