// SoundLibrary: registers the WAV files of a folder (assets/Audio) as audio clips by file stem, with
// their lengths, so the audio model knows how long each one plays, headless or not. A file that does
// not parse is skipped with a logged error naming it.
#pragma once

#include <filesystem>

namespace Desktop {

class SoundLibrary {
public:
    // The number of clips registered. A missing folder registers none, silently.
    static int RegisterFolder(const std::filesystem::path& folder);
    [[nodiscard]] static std::filesystem::path DefaultFolder();
};

} // namespace Desktop
