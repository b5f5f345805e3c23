// WavFile: the RIFF/WAVE sound files of assets/Audio. Reads PCM (8, 16, 24 or 32 bit integers, 32-bit
// floats), mono or more channels, into interleaved floats in [-1, 1]; writes 16-bit PCM. A file that
// does not parse gives nothing and a reason, never a crash.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Desktop {

struct WavData {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples; // interleaved

    [[nodiscard]] std::size_t FrameCount() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    [[nodiscard]] float Length() const {
        return sampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

class WavFile {
public:
    [[nodiscard]] static std::optional<WavData> Parse(std::string_view bytes, std::string& error);
    [[nodiscard]] static std::optional<WavData> Read(const std::filesystem::path& file, std::string& error);
    [[nodiscard]] static std::string Encode(const WavData& data);
    static bool Write(const std::filesystem::path& file, const WavData& data);
};

} // namespace Desktop
