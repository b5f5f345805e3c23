// WAV files: what we write reads back, and damaged files give a reason instead of a crash. The sound
// library registers a folder's clips with their lengths and skips the ones that do not parse.
#include "desktop/WavFile.h"
#include "desktop/SoundLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tests/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using Desktop::WavData;
using Desktop::WavFile;

namespace {

// Fills interleaved samples that climb evenly from -1 and stop one step short of +1. With 4 mono
// frames the step is 2/4, giving -1, -0.5, 0 and 0.5, so swapped, lost or shifted samples show up
// in a comparison.
WavData Ramp(int rate, int channels, int frames) {
    WavData w;
    w.sampleRate = rate;
    w.channels = channels;
    for (int i = 0; i < frames * channels; ++i)
        w.samples.push_back(-1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(frames * channels));
    return w;
}

TEST(WavFileTest, WhatIsWrittenReadsBack) {
    // 441 stereo frames make 882 samples, but the length counts frames: 441 / 22050 = 0.02
    // seconds.
    const WavData in = Ramp(22050, 2, 441);
    std::string error;
    const auto out = WavFile::Parse(WavFile::Encode(in), error);
    ASSERT_TRUE(out) << error;
    EXPECT_EQ(out->sampleRate, 22050);
    EXPECT_EQ(out->channels, 2);
    EXPECT_FLOAT_EQ(out->Length(), 0.02f);
    ASSERT_EQ(out->samples.size(), in.samples.size());
    // Encoding rounds the floats, so each sample may differ by up to 0.0000625 instead of having
    // to match exactly.
    for (std::size_t i = 0; i < in.samples.size(); ++i)
        EXPECT_NEAR(out->samples[i], in.samples[i], 1.0f / 16000.0f);
}

TEST(WavFileTest, SkipsUnknownChunksAndReadsEightBitSamples) {
    std::string bytes = WavFile::Encode(Ramp(8000, 1, 4));
    // Rewrite as 8-bit: 4 samples at 128 (silence) and a LIST chunk before the data.
    std::string fmt = bytes.substr(12, 24);
    // The copied 24 bytes are an 8-byte chunk header and a 16-byte body, and the bit depth sits at
    // offset 14 of that body.
    fmt[8 + 14] = 8; // bits per sample
    // The chunk holds 3 bytes, an odd size, so a pad byte follows that the size does not count. A
    // parser that ignored the padding would look for the next chunk one byte early. The explicit
    // length 4 keeps the zero bytes, which would otherwise end the string.
    std::string list = std::string("LIST") + std::string("\x03\0\0\0", 4) + "abc" + std::string(1, '\0');
    std::string data = std::string("data") + std::string("\x04\0\0\0", 4) + std::string(4, '\x80');
    std::string body = "WAVE" + fmt + list + data;
    // The RIFF size stays zero, so parsing has to succeed without relying on it.
    std::string file = "RIFF" + std::string(4, '\0') + body;
    std::string error;
    const auto w = WavFile::Parse(file, error);
    ASSERT_TRUE(w) << error;
    EXPECT_EQ(w->samples, (std::vector<float>{0, 0, 0, 0}));
}

// The name becomes part of the test's name, so it must be unique and alphanumeric. The reason need
// only be a part of the error text.
struct BadCase {
    const char* name;
    std::function<std::string(std::string)> damage;
    const char* reason;
};

class WavFileDamageTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(WavFileDamageTest, GivesAReason) {
    const std::string good = WavFile::Encode(Ramp(11025, 1, 100));
    std::string error;
    EXPECT_FALSE(WavFile::Parse(GetParam().damage(good), error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// The offsets follow the WAV layout: 8 is the form type, 20 the low byte of the format code, 22
// the low byte of the channel count, and 36 the start of the data chunk. Cutting 10 bytes off the
// end leaves the data header promising more than is there.
INSTANTIATE_TEST_SUITE_P(
    Files, WavFileDamageTest,
    ::testing::Values(
        BadCase{"Empty", [](std::string) { return std::string(); }, "not a RIFF"},
        BadCase{"NotWave", [](std::string s) { return s.replace(8, 4, "AVI "); }, "not a RIFF"},
        BadCase{"TruncatedData", [](std::string s) { return s.substr(0, s.size() - 10); }, "runs past"},
        BadCase{"Compressed", [](std::string s) { return s.replace(20, 1, "\x02"); }, "unsupported"},
        BadCase{"NoChannels", [](std::string s) { return s.replace(22, 1, std::string(1, '\0')); },
                "channel"},
        BadCase{"NoData", [](std::string s) { return s.substr(0, 36); }, "no data"}),
    [](const auto& info) { return std::string(info.param.name); });

class SoundLibraryTest : public Engine::Testing::EngineFixture {
protected:
    void TearDown() override {
        // Clips sit in a library shared beyond one test, so they are cleared here or the next test
        // could find them.
        Engine::AudioClip::ClearLibrary();
        EngineFixture::TearDown();
    }
    EngineTest::ScratchFolder folder;
};

TEST_F(SoundLibraryTest, RegistersEachParsableFileByStemWithItsLength) {
    ASSERT_TRUE(WavFile::Write(folder.Path() / "Click.wav", Ramp(20000, 1, 1000)));
    ASSERT_TRUE(WavFile::Write(folder.Path() / "Win.wav", Ramp(10000, 2, 5000)));
    std::ofstream(folder.Path() / "Broken.wav") << "not a sound";
    std::ofstream(folder.Path() / "notes.txt") << "ignored";

    // Only the two valid files count; the broken one must also be named in the log.
    EXPECT_EQ(Desktop::SoundLibrary::RegisterFolder(folder.Path()), 2);
    const auto click = Engine::AudioClip::Load("Click");
    const auto win = Engine::AudioClip::Load("Win");
    ASSERT_TRUE(click && win);
    EXPECT_FLOAT_EQ(click->Length(), 0.05f);
    EXPECT_FLOAT_EQ(win->Length(), 0.5f);
    EXPECT_TRUE(Logged("Broken.wav"));
}

TEST_F(SoundLibraryTest, AMissingFolderRegistersNothingQuietly) {
    EXPECT_EQ(Desktop::SoundLibrary::RegisterFolder(folder.Path() / "absent"), 0);
    EXPECT_FALSE(Logged(""));
}

// Runs against the real sound folder, so adding a file there that does not parse fails this test.
TEST_F(SoundLibraryTest, TheShippedSoundsAllParse) {
    EXPECT_GE(Desktop::SoundLibrary::RegisterFolder(Desktop::SoundLibrary::DefaultFolder()), 1);
    EXPECT_FALSE(Logged("skipped"));
    EXPECT_TRUE(Engine::AudioClip::Load("Click"));
}

} // namespace
