// RecordingAudioBackend: keeps every call of the audio system as an event, for tests to read.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Finer than the backend's calls: OnPlay is split into Play and OneShot, and OnStop into Stop (cut
// short) and End (ran out).
enum class AudioEventKind { Play = 0, OneShot = 1, Stop = 2, End = 3, Pause = 4, Resume = 5, Volume = 6 };

// The value passed in is ignored, only its type matters. Keep one pair for each enumerator.
constexpr auto EnumEntries(AudioEventKind) {
    return std::array{std::pair{AudioEventKind::Play, std::string_view{"Play"}},
                      std::pair{AudioEventKind::OneShot, std::string_view{"OneShot"}},
                      std::pair{AudioEventKind::Stop, std::string_view{"Stop"}},
                      std::pair{AudioEventKind::End, std::string_view{"End"}},
                      std::pair{AudioEventKind::Pause, std::string_view{"Pause"}},
                      std::pair{AudioEventKind::Resume, std::string_view{"Resume"}},
                      std::pair{AudioEventKind::Volume, std::string_view{"Volume"}}};
}

// A snapshot of the voice at the moment of the call. It keeps the clip's name rather than the
// clip, so it stays readable after the voice has ended and does not keep the clip alive. The field
// order matters, as Record fills it by position.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::uint64_t voice = 0;
    std::string clip;
    std::string source;
    glm::vec3 position{0.0f};
    float volume = 0.0f;
    float effectiveVolume = 0.0f;
    bool loop = false;
};

class RecordingAudioBackend : public AudioBackend {
public:
    void OnPlay(const AudioVoice& v) override {
        Record(v.oneShot ? AudioEventKind::OneShot : AudioEventKind::Play, v);
    }
    void OnStop(const AudioVoice& v, bool ended) override {
        Record(ended ? AudioEventKind::End : AudioEventKind::Stop, v);
    }
    void OnPause(const AudioVoice& v) override { Record(AudioEventKind::Pause, v); }
    void OnResume(const AudioVoice& v) override { Record(AudioEventKind::Resume, v); }
    void OnVolume(const AudioVoice& v) override { Record(AudioEventKind::Volume, v); }

    // Refers to the live list, which grows with later calls and is emptied by Clear; copy it to
    // compare before and after.
    [[nodiscard]] const std::vector<AudioEvent>& Events() const { return _events; }
    void Clear() { _events.clear(); }
    // Events of a kind, of one clip when a name is given.
    [[nodiscard]] std::vector<AudioEvent> OfKind(AudioEventKind kind, std::string_view clip = {}) const {
        // Returns copies in the order the calls came. An empty name matches every clip, so events
        // recorded without a clip cannot be asked for on their own.
        std::vector<AudioEvent> out;
        for (const AudioEvent& e : _events)
            if (e.kind == kind && (clip.empty() || e.clip == clip))
                out.push_back(e);
        return out;
    }
    [[nodiscard]] int Count(AudioEventKind kind, std::string_view clip = {}) const {
        // Shares OfKind's filter, so the count and the list always agree.
        return static_cast<int>(OfKind(kind, clip).size());
    }

private:
    void Record(AudioEventKind kind, const AudioVoice& v) {
        // A voice without a clip is recorded with an empty name. Pitch, spatial blend and time are
        // not kept.
        _events.push_back({kind, v.id, v.clip ? v.clip->Name() : std::string(), v.sourceName, v.position,
                           v.volume, v.effectiveVolume, v.loop});
    }

    std::vector<AudioEvent> _events;
};

} // namespace Engine
