// RIFF chunks are walked in order; unknown chunks (lists, cue points) are skipped.
#include "desktop/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Desktop {

namespace {

// Puts the number together byte by byte, lowest first, so neither the host's byte order nor
// alignment matters: 44 AC 00 00 gives 44100. The unsigned char casts stop bytes from 0x80 up from
// spreading their sign. The caller must make sure that four bytes exist at `at`.
std::uint32_t U32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t U16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

// The reverse of U32, lowest byte first whatever the host's order.
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void Put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// Far more than any sound effect needs; guards against a size field that lies.
constexpr std::size_t kMaxBytes = 64u << 20;

} // namespace

// Remembers the format chunk and decodes the first data chunk it meets; anything after that is not
// read. `error` is written only on failure.
std::optional<WavData> WavFile::Parse(std::string_view b, std::string& error) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    // A chunk header takes 8 bytes, so a shorter tail at the end is ignored.
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const std::size_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        // Subtracting instead of adding size to body avoids overflow with a huge size; the loop
        // condition ensures that body is not past the end.
        if (size > b.size() - body) {
            error = "chunk '" + std::string(id) + "' runs past the end of the file";
            return std::nullopt;
        }
        if (id == "fmt ") {
            // The last field read below, the bit depth, ends at byte 16.
            if (size < 16) {
                error = "format chunk too short";
                return std::nullopt;
            }
            format = U16(b, body);
            channels = U16(b, body + 2);
            rate = U32(b, body + 4);
            bits = U16(b, body + 14);
            // The extensible form keeps its real format code at byte 24, hence the need for 26
            // bytes. A shorter chunk keeps 0xFFFE and is refused at the data chunk.
            if (format == kFormatExtensible && size >= 26)
                format = U16(b, body + 24);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return std::nullopt;
            }
            const bool intPcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool floatPcm = format == kFormatFloat && bits == 32;
            if (!intPcm && !floatPcm) {
                error = "unsupported sample format " + std::to_string(format) + " with " +
                        std::to_string(bits) + " bits";
                return std::nullopt;
            }
            // Zero channels would divide by zero in the count below.
            if (channels == 0 || channels > 8 || rate == 0 || rate > 384000) {
                error = "bad channel count or sample rate";
                return std::nullopt;
            }
            const std::size_t width = bits / 8u;
            WavData out;
            out.sampleRate = static_cast<int>(rate);
            out.channels = channels;
            // Integer division drops an incomplete last frame. For 16-bit stereo, 11 bytes give 5
            // samples, then 2 frames, so 4 samples are kept.
            const std::size_t count = size / width / channels * channels;
            out.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t p = body + i * width;
                float v = 0.0f;
                if (floatPcm) {
                    const std::uint32_t raw = U32(b, p);
                    std::memcpy(&v, &raw, sizeof v);
                    // Clamping does not remove NaN, so it is replaced here; infinities become
                    // silence too instead of full-scale peaks.
                    if (!std::isfinite(v))
                        v = 0.0f;
                } else if (bits == 8) {
                    // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 about
                    // 0.992.
                    v = (static_cast<float>(static_cast<unsigned char>(b[p])) - 128.0f) / 128.0f;
                } else if (bits == 16) {
                    v = static_cast<float>(static_cast<std::int16_t>(U16(b, p))) / 32768.0f;
                } else if (bits == 24) {
                    // The three bytes fill the top of the word, so the sample's sign bit becomes
                    // the word's and the 32-bit divisor fits. Bytes 00 00 40 make 0x40000000,
                    // which is 0.5.
                    const std::uint32_t raw =
                        static_cast<std::uint32_t>(static_cast<unsigned char>(b[p])) << 8 |
                        static_cast<std::uint32_t>(static_cast<unsigned char>(b[p + 1])) << 16 |
                        static_cast<std::uint32_t>(static_cast<unsigned char>(b[p + 2])) << 24;
                    v = static_cast<float>(static_cast<std::int32_t>(raw)) / 2147483648.0f;
                } else {
                    v = static_cast<float>(static_cast<std::int32_t>(U32(b, p))) / 2147483648.0f;
                }
                // Matters for float files, which may go beyond full scale; the integer forms are
                // already in range.
                out.samples[i] = std::clamp(v, -1.0f, 1.0f);
            }
            return out;
        }
        at = body + size + (size & 1u); // chunks are padded to even sizes
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

std::optional<WavData> WavFile::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // Checked before the contents are loaded, so an oversized file costs no memory. Exactly 64 MiB
    // still passes.
    if (ec || size > kMaxBytes) {
        error = ec ? "cannot read the file size" : "file too large for a sound effect";
        return std::nullopt;
    }
    // The extra parentheses keep this from being read as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(bytes, error);
}

// Writes a 44-byte header and then the samples as 16-bit integers. Channel count and rate are
// raised to at least 1, so Parse does not refuse the result for a zero. Two bytes per sample keep
// the data chunk even, so no padding is needed.
std::string WavFile::Encode(const WavData& data) {
    const auto channels = static_cast<std::uint16_t>(std::max(1, data.channels));
    const auto rate = static_cast<std::uint32_t>(std::max(1, data.sampleRate));
    const auto dataBytes = static_cast<std::uint32_t>(data.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8 bytes: 44 - 8 = 36, plus the data.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, channels);
    Put32(out, rate);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    Put32(out, rate * channels * 2);
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (const float s : data.samples) {
        const float c = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 keeps +1 within 16 bits, where 32768 would not fit. Parse divides by
        // 32768, so a full-scale sample comes back slightly below 1.
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

// Replaces an existing file. If it cannot be opened, the stream is already in a failed state,
// nothing is written and the result is false.
bool WavFile::Write(const std::filesystem::path& file, const WavData& data) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string bytes = Encode(data);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace Desktop
