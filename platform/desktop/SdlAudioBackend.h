// SdlAudioBackend: plays the audio model's voices through an SDL2 audio device. The audio system
// decides what plays; this backend only mixes: each voice reads its clip (assets/Audio/<clip>.wav,
// decoded once and converted to the device's rate in stereo) at its pitch and heard volume, looping or
// not, until the audio system stops it. Voices of clips without a file stay silent, with one warning.
// The mixer runs on SDL's audio thread; every change from the main thread holds the device lock.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <SDL_audio.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Desktop {

class SdlAudioBackend final : public Engine::AudioBackend {
public:
    explicit SdlAudioBackend(std::filesystem::path folder);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // False when no device opened (no sound card, a CI machine); the backend then stays silent.
    [[nodiscard]] bool Valid() const { return _device != 0; }

    void OnPlay(const Engine::AudioVoice& voice) override;
    void OnStop(const Engine::AudioVoice& voice, bool ended) override;
    void OnPause(const Engine::AudioVoice& voice) override;
    void OnResume(const Engine::AudioVoice& voice) override;
    void OnVolume(const Engine::AudioVoice& voice) override;

private:
    using Samples = std::shared_ptr<const std::vector<float>>; // stereo, interleaved, at the device rate

    struct Voice {
        std::uint64_t id = 0;
        Samples samples;
        double frame = 0.0;
        float pitch = 1.0f;
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
    };

    static void Callback(void* self, Uint8* stream, int bytes);
    void Mix(float* out, int frames);
    Samples Load(const std::string& clip);
    template <class F> void Locked(F&& f);

    std::filesystem::path _folder;
    SDL_AudioDeviceID _device = 0;
    int _rate = 48000;
    bool _subsystem = false;
    std::unordered_map<std::string, Samples> _clips;
    std::vector<Voice> _voices;
};

} // namespace Desktop
