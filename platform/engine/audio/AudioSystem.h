// AudioSystem: the runtime's audio state. It owns the voices (one per playing main clip or one-shot),
// advances them in FramePhase::Audio by the real frame time times their source's pitch, ends them when
// their clip runs out (looping ones wrap), and tells the backend about every start, stop, end, pause and
// change of heard volume. Master volume and listener pause live here. The default backend is silent.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Runtime.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AudioSource;

class AudioSystem : public RuntimeSystem {
public:
    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem() override;

    [[nodiscard]] float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);
    [[nodiscard]] bool ListenerPaused() const { return _listenerPaused; }
    void SetListenerPaused(bool paused);

    void SetBackend(std::shared_ptr<AudioBackend> backend);
    [[nodiscard]] AudioBackend& Backend() { return *_backend; }
    // Makes a backend of type B the current one and returns it.
    template <class B, class... A> B& Install(A&&... args) {
        auto backend = std::make_shared<B>(std::forward<A>(args)...);
        B& ref = *backend;
        SetBackend(std::move(backend));
        return ref;
    }

    [[nodiscard]] int VoiceCount() const { return static_cast<int>(_voices.size()); }
    // The voices as the backend last heard them.
    [[nodiscard]] std::vector<AudioVoice> Voices() const;

    // One audio pass over this much real time; the frame calls it.
    void Advance(float realSeconds);

private:
    friend class AudioSource;

    struct Voice {
        AudioVoice info;
        AudioSource* source = nullptr;
        float volumeScale = 1.0f;
        bool pausedBySource = false;
        bool heldByListener = false;
    };

    std::uint64_t Start(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                        bool oneShot);
    void StopVoice(std::uint64_t id);
    void StopAll(AudioSource& source);
    void SetPaused(std::uint64_t id, bool paused);
    [[nodiscard]] bool IsActive(std::uint64_t id) const;
    [[nodiscard]] float TimeOf(std::uint64_t id) const;
    void SetTimeOf(std::uint64_t id, float seconds);
    [[nodiscard]] Voice* Find(std::uint64_t id);
    [[nodiscard]] const Voice* Find(std::uint64_t id) const;
    void Refresh(Voice& v);
    void Finish(std::size_t index, bool ended);

    Runtime& _runtime;
    std::size_t _hook = 0;
    std::shared_ptr<AudioBackend> _backend;
    std::vector<Voice> _voices;
    std::uint64_t _nextVoice = 1;
    float _masterVolume = 1.0f;
    bool _listenerPaused = false;
};

} // namespace Engine
