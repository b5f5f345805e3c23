// Whole-file reads with a size cap, so a wrong path to a huge file can't stall the start.
#include "services/scenario/ScenarioFile.h"

#include "engine/data/Json.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace Services::Scenario {

// Checks the kind and size of a file before opening it, then reads it whole in binary, so line
// endings stay as they are on disk. A failure returns nothing and puts the reason in `error`;
// success leaves `error` untouched.
std::optional<std::string> ScenarioFile::Read(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = std::filesystem::exists(file, ec) ? "is not a file" : "no file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, ec);
    // Tested before the size, because file_size returns the largest uintmax_t on failure, which
    // would pass for a file that is too large.
    if (ec) {
        error = "cannot be read (" + ec.message() + ")";
        return std::nullopt;
    }
    if (size > Engine::Json::MaxTextBytes) {
        error = "is too large (" + std::to_string(size) + " bytes)";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return text;
}

} // namespace Services::Scenario
