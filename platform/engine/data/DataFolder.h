// Where the user's data lives: the --data-dir value when given, else $CABINORA_DATA_DIR, else
// $XDG_DATA_HOME/cabinora, else ~/.local/share/cabinora. Several profiles run side by side by giving
// each its own folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

class DataFolder {
public:
    static constexpr std::string_view Argument = "--data-dir";
    static constexpr std::string_view EnvironmentVariable = "CABINORA_DATA_DIR";
    static constexpr std::string_view FolderName = "cabinora";

    // The folder to use, created when missing (a failure to create it is logged; the store then falls
    // back to memory when it cannot open its file there).
    [[nodiscard]] static std::filesystem::path
    Resolve(const std::optional<std::filesystem::path>& override = {});

    // The value of "--data-dir DIR" or "--data-dir=DIR" among the program arguments, if present.
    [[nodiscard]] static std::optional<std::filesystem::path> FromArguments(int argc,
                                                                            const char* const* argv);
};

} // namespace Engine
