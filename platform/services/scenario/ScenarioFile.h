// Reading the small local files that script the stand-ins (the ads scenario, the remote document).
// A missing or unreadable file is an ordinary outcome here, reported as text for the caller's log line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Services::Scenario {

class ScenarioFile {
public:
    // The whole file, or nothing with `error` saying why ("no file", "cannot be read", "too large").
    [[nodiscard]] static std::optional<std::string> Read(const std::filesystem::path& file,
                                                         std::string& error);
};

} // namespace Services::Scenario
