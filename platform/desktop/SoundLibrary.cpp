// Folder scan in file-name order, as the other asset folders load.
#include "desktop/SoundLibrary.h"

#include "desktop/WavFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace Desktop {

// Walks one folder, parses its .wav files and registers the stem and length of the readable ones
// as audio clips, leaving the samples themselves unused.
std::filesystem::path SoundLibrary::DefaultFolder() {
    return std::filesystem::path(CABINORA_ASSETS_DIR) / "Audio";
}

int SoundLibrary::RegisterFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return 0;
    std::vector<std::filesystem::path> files;
    // The suffix test is case-sensitive and subfolders are not entered; a folder that fails to
    // open leaves the loop with nothing to visit.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".wav")
            files.push_back(entry.path());
    // Directory iteration order is unspecified, so sorting keeps the order of registration and of
    // logged errors stable between runs.
    std::sort(files.begin(), files.end());
    int count = 0;
    for (const auto& file : files) {
        std::string error;
        const auto wav = WavFile::Read(file, error);
        if (!wav) {
            Engine::Log::Error("Audio clip " + file.filename().string() + " skipped: " + error);
            continue;
        }
        Engine::AudioClip::Register(file.stem().string(), wav->Length());
        ++count;
    }
    return count;
}

} // namespace Desktop
