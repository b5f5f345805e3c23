// Resolving and creating the user's data folder.
#include "engine/data/DataFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// A variable set to an empty string counts as unset, so the search in Choose moves on to the next
// source.
std::optional<fs::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return fs::path(value);
}

fs::path Choose(const std::optional<fs::path>& override) {
    if (override && !override->empty())
        return *override;
    // getenv needs a terminated string, which a string_view does not promise; the temporary
    // std::string lives until the call has returned.
    if (auto dir = FromEnvironment(std::string(DataFolder::EnvironmentVariable).c_str()))
        return *dir;
    // The base directory rules only accept absolute values; a relative one is ignored.
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); xdg && xdg->is_absolute())
        return *xdg / DataFolder::FolderName;
    if (auto home = FromEnvironment("HOME"))
        return *home / ".local" / "share" / DataFolder::FolderName;
    std::error_code ec;
    fs::path fallback = fs::temp_directory_path(ec) / DataFolder::FolderName;
    Log::Warning("Data folder: HOME is not set; using '" + fallback.string() + "'");
    return fallback;
}

} // namespace

fs::path DataFolder::Resolve(const std::optional<fs::path>& override) {
    fs::path folder = Choose(override);
    std::error_code ec;
    // A folder that already exists is not an error, so this can run at every start.
    fs::create_directories(folder, ec);
    if (ec)
        Log::Error("Data folder '" + folder.string() + "' could not be created (" + ec.message() + ")");
    return folder;
}

// The first match wins, and the scan starts at 1 because argv[0] is the program name.
std::optional<fs::path> DataFolder::FromArguments(int argc, const char* const* argv) {
    const std::string prefix = std::string(Argument) + "=";
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // As the last argument, a bare "--data-dir" has no value; it fails this test and the
        // prefix test, and is ignored.
        if (arg == Argument && i + 1 < argc)
            return fs::path(argv[i + 1]);
        // "--data-dir=/tmp/a" gives "/tmp/a". "--data-dir=" gives an empty path, which Choose
        // treats as no override.
        if (arg.starts_with(prefix))
            return fs::path(std::string(arg.substr(prefix.size())));
    }
    return std::nullopt;
}

} // namespace Engine
