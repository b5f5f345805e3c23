// A float stereo mixer with linear interpolation for pitch and rate conversion.
#include "desktop/SdlAudioBackend.h"

#include "desktop/WavFile.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Desktop {

// Plays the engine's voices through an SDL audio device. OnPlay fetches a clip through Load, which
// converts it once and caches it by name, and adds a voice; the other On methods find that voice
// by id and change it. SDL calls Callback on its own thread, and Mix there adds the voices
// together and moves them along. The voice list is shared with that thread, so changes to it go
// through Locked, while the clip cache is used outside the lock and must stay off the audio
// thread. When _device is 0, these calls do nothing.
SdlAudioBackend::SdlAudioBackend(std::filesystem::path folder) : _folder(std::move(folder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Engine::Log::Warning(std::string("No audio: ") + SDL_GetError());
        return;
    }
    _subsystem = true;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the rate may differ from what was asked for; SDL converts format and channel count
    // itself, so Mix can count on stereo floats.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (_device == 0) {
        Engine::Log::Warning(std::string("No audio device: ") + SDL_GetError());
        return;
    }
    // Load and OnPlay use the device's real rate. The device opens paused, so this is set before
    // the first callback.
    _rate = have.freq;
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing the device ends the callbacks, which must happen before the voices they read are
    // destroyed.
    if (_device)
        SDL_CloseAudioDevice(_device);
    if (_subsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// While the lock is held SDL does not run the callback, so f should be short or the sound will
// stutter.
template <class F> void SdlAudioBackend::Locked(F&& f) {
    if (!_device)
        return;
    SDL_LockAudioDevice(_device);
    f();
    SDL_UnlockAudioDevice(_device);
}

SdlAudioBackend::Samples SdlAudioBackend::Load(const std::string& clip) {
    if (auto it = _clips.find(clip); it != _clips.end())
        return it->second;
    std::string error;
    const std::filesystem::path file = _folder / (clip + ".wav");
    const auto wav = WavFile::Read(file, error);
    if (!wav) {
        Engine::Log::Warning("Audio clip " + clip + " has no playable file (" + error + "); it stays silent");
        // The failure is cached as null, so a missing file is tried and reported once.
        _clips.emplace(clip, nullptr);
        return nullptr;
    }
    // To stereo at the device rate, once, so the mixer only scales and adds.
    const std::size_t inFrames = wav->FrameCount();
    // Source frames per output frame: a 24000 Hz file on a 48000 Hz device gives 0.5, so 100
    // frames become 200.
    const double ratio = static_cast<double>(wav->sampleRate) / _rate;
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(inFrames) / ratio);
    auto out = std::make_shared<std::vector<float>>(outFrames * 2);
    const auto channels = static_cast<std::size_t>(wav->channels);
    // Reading past the end repeats the last frame, and a mono file supplies its one channel to
    // both sides. An empty file makes outFrames 0, so inFrames - 1 is never evaluated.
    const auto sample = [&](std::size_t frame, std::size_t ch) {
        return wav->samples[std::min(frame, inFrames - 1) * channels + std::min(ch, channels - 1)];
    };
    for (std::size_t i = 0; i < outFrames; ++i) {
        // At a ratio of 0.5, output frame 3 lies at source position 1.5, halfway between frames 1
        // and 2.
        const double src = static_cast<double>(i) * ratio;
        const auto f = static_cast<std::size_t>(src);
        const auto t = static_cast<float>(src - static_cast<double>(f));
        for (std::size_t ch = 0; ch < 2; ++ch)
            (*out)[i * 2 + ch] = sample(f, ch) * (1.0f - t) + sample(f + 1, ch) * t;
    }
    Samples samples = std::move(out);
    _clips.emplace(clip, samples);
    return samples;
}

void SdlAudioBackend::OnPlay(const Engine::AudioVoice& v) {
    if (!_device || !v.clip)
        return;
    // Done before taking the lock, so reading a file does not hold up the mixer.
    Samples samples = Load(v.clip->Name());
    if (!samples)
        return;
    // The start time becomes a frame position, so 1.5 seconds at 48000 Hz is frame 72000.
    Voice voice{v.id,    std::move(samples), static_cast<double>(v.time) * _rate,
                v.pitch, v.effectiveVolume,  v.loop,
                false};
    Locked([&] { _voices.push_back(std::move(voice)); });
}

void SdlAudioBackend::OnStop(const Engine::AudioVoice& v, bool) {
    // This is also what removes a voice that has played out, since Mix leaves it in the list.
    Locked([&] { std::erase_if(_voices, [&](const Voice& x) { return x.id == v.id; }); });
}

void SdlAudioBackend::OnPause(const Engine::AudioVoice& v) {
    Locked([&] {
        // Mix skips a paused voice without moving its position, so it resumes where it stopped.
        for (Voice& x : _voices)
            if (x.id == v.id)
                x.paused = true;
    });
}

void SdlAudioBackend::OnResume(const Engine::AudioVoice& v) {
    Locked([&] {
        for (Voice& x : _voices)
            if (x.id == v.id)
                x.paused = false;
    });
}

void SdlAudioBackend::OnVolume(const Engine::AudioVoice& v) {
    Locked([&] {
        // Pitch is refreshed along with the volume and takes effect from the next mixed buffer.
        for (Voice& x : _voices)
            if (x.id == v.id)
                x.volume = v.effectiveVolume, x.pitch = v.pitch;
    });
}

void SdlAudioBackend::Callback(void* self, Uint8* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    // Mix adds to the buffer, so it has to start as silence.
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    static_cast<SdlAudioBackend*>(self)->Mix(out, frames);
}

void SdlAudioBackend::Mix(float* out, int frames) {
    for (Voice& v : _voices) {
        if (v.paused || !v.samples || v.samples->empty())
            continue;
        const auto& s = *v.samples;
        const double length = static_cast<double>(s.size() / 2);
        // The clip is already at the device rate, so pitch is simply frames per output frame. The
        // floor of 0.01 keeps a zero or negative pitch moving forward.
        const double step = std::max(0.01f, v.pitch);
        for (int i = 0; i < frames; ++i) {
            if (v.frame >= length) {
                if (!v.loop)
                    break; // the audio system ends the voice on its own clock
                // Keeps the overshoot, so the loop stays in time: position 101.5 in a clip of 100
                // frames continues at 1.5.
                v.frame = std::fmod(v.frame, length);
            }
            const auto f = static_cast<std::size_t>(v.frame);
            const auto t = static_cast<float>(v.frame - static_cast<double>(f));
            // The last frame blends into the first when looping, which avoids a click at the join;
            // otherwise it blends with itself.
            const std::size_t next = f + 1 < s.size() / 2 ? f + 1 : (v.loop ? 0 : f);
            for (std::size_t ch = 0; ch < 2; ++ch) {
                const float a = s[f * 2 + ch], b = s[next * 2 + ch];
                out[static_cast<std::size_t>(i) * 2 + ch] += (a + (b - a) * t) * v.volume;
            }
            v.frame += step;
        }
    }
    // Clamped once after all voices are summed, so that one voice can still cancel part of
    // another's peak.
    for (int i = 0; i < frames * 2; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace Desktop
