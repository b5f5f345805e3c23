// cabinora_make_sounds DIR: writes the game's short sound effects and a demo tune as WAV files
// (22,050 Hz, mono, 16 bit). They are synthesised here, so the sounds in assets/Audio are our own and can be
// remade:
//   build/<preset>/app/cabinora_make_sounds assets/Audio
#include "desktop/WavFile.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;

struct Note {
    float start;    // seconds
    float length;   // seconds
    float from, to; // frequency glide in Hz
    float level;
};

// Sine notes with a fast attack and an exponential decay, plus a little of the octave for body.
Desktop::WavData Render(float seconds, const std::vector<Note>& notes) {
    Desktop::WavData wav;
    wav.sampleRate = kRate;
    wav.channels = 1;
    wav.samples.assign(static_cast<std::size_t>(seconds * kRate), 0.0f);
    for (const Note& n : notes) {
        double phase = 0.0;
        const auto first = static_cast<std::size_t>(n.start * kRate);
        const auto count = static_cast<std::size_t>(n.length * kRate);
        for (std::size_t i = 0; i < count && first + i < wav.samples.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float u = t / n.length;
            const float f = n.from + (n.to - n.from) * u;
            phase += 2.0 * std::numbers::pi * f / kRate;
            const float envelope = std::min(1.0f, t / 0.004f) * std::exp(-4.0f * u);
            const float s = static_cast<float>(std::sin(phase) + 0.25 * std::sin(2.0 * phase));
            wav.samples[first + i] += n.level * envelope * s;
        }
    }
    return wav;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: cabinora_make_sounds DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const std::vector<std::pair<std::string, Desktop::WavData>> sounds = {
        {"Click", Render(0.05f, {{0.0f, 0.05f, 1800, 1400, 0.5f}})},
        {"Pop", Render(0.12f, {{0.0f, 0.12f, 420, 900, 0.6f}})},
        {"Sit", Render(0.15f, {{0.0f, 0.15f, 220, 140, 0.7f}})},
        {"Win", Render(0.6f, {{0.0f, 0.2f, 523, 523, 0.4f},
                              {0.12f, 0.2f, 659, 659, 0.4f},
                              {0.24f, 0.36f, 784, 784, 0.45f}})},
        {"Fail", Render(0.55f, {{0.0f, 0.25f, 392, 370, 0.45f}, {0.22f, 0.33f, 311, 262, 0.45f}})},
        // A soft two-second arpeggio that loops as background music (the toolkit widgets demo).
        {"Tune", Render(2.0f, {{0.0f, 0.25f, 392, 392, 0.22f},
                               {0.25f, 0.25f, 494, 494, 0.2f},
                               {0.5f, 0.25f, 587, 587, 0.2f},
                               {0.75f, 0.25f, 494, 494, 0.2f},
                               {1.0f, 0.25f, 440, 440, 0.22f},
                               {1.25f, 0.25f, 523, 523, 0.2f},
                               {1.5f, 0.25f, 659, 659, 0.2f},
                               {1.75f, 0.25f, 523, 523, 0.2f}})},
    };
    for (const auto& [name, wav] : sounds) {
        const std::filesystem::path file = dir / (name + ".wav");
        if (!Desktop::WavFile::Write(file, wav)) {
            std::fprintf(stderr, "cabinora_make_sounds: could not write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
