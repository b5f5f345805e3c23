// KvConstants: the toolkit's shared constants: tags, material keywords and shader ids, scene names,
// storage keys, sample user names and two small enumerations.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// Only a holder for nested groups of names; nothing here keeps state. The strings are compile-time
// views of literals, so they can be used at any time, while the shader ids and the name tables are
// defined in the source file.
class KvConstants {
public:
    struct Tags {
        static constexpr std::string_view Untagged = "Untagged";
        static constexpr std::string_view Enemy = "Enemy";
    };

    struct MaterialConstants {
        struct Keywords {
            // A material is asked for this by string through IsKeywordEnabled; property blocks use
            // the float property behind ShaderIds::EmissionEnabled instead.
            static constexpr std::string_view Emission = "_EmissionEnabled";
        };
        // The renderer's property ids, looked up once on first use.
        struct ShaderIds {
            // These are functions and not constants because the id is known only once the renderer
            // has been asked for it.
            static int BaseMap();
            static int BaseColor();
            static int EmissionMap();
            static int EmissionColor();
            static int EmissionIntensity();
            static int EmissionEnabled();
        };
    };

    struct Scenes {
        // Scenes are loaded by name, so this text must match the scene's own name exactly.
        static constexpr std::string_view Loading = "Loading";
        // A level scene is this prefix plus the level number: "Level 3".
        static constexpr std::string_view LevelPrefix = "Level ";
    };

    struct KvData {
        // Each key names one stored entry. Changing a text makes the toolkit look under a new
        // name, and what was saved under the old one is no longer found. LevelNumber and Level are
        // two separate keys, as are PlayerWinCount and Points.
        struct KvPrefs {
            static constexpr std::string_view AllCharactersData = "KvAllCharactersData";
            static constexpr std::string_view CurrentCharacterData = "KvCurrentCharacterData";
            static constexpr std::string_view UserData = "KvUserData";
            static constexpr std::string_view PlayerWinCount = "KvPlayerWinCount";
            static constexpr std::string_view PlayerBase = "KvPlayerBase";
            static constexpr std::string_view LevelNumber = "KvLevelNumber";
            static constexpr std::string_view Level = "KvLevel";
            static constexpr std::string_view Points = "KvPoints";
            static constexpr std::string_view LastActiveTime = "KvLastActiveTime";
            static constexpr std::string_view Quest = "KvQuest";
        };
    };

    // Sample first names for made-up users.
    struct FakeData {
        // The two tables differ in length, 49 and 48, so an index must be drawn from the size of
        // the table it is used on.
        static const std::array<std::string_view, 49> MaleNames;
        static const std::array<std::string_view, 48> FemaleNames;
    };

    struct Enums {
        enum class ActivationType { None = 0, Enable = 1, Disable = 2 };
        // LevelStart is zero and is also what a default-made KvGameSpecificEvents::GameEvents
        // record holds, so a record that was never set looks like a level start.
        enum class GameEvents { LevelStart = 0, Pause = 1, Unpause = 2, LevelComplete = 3, LevelFailed = 4 };

        // A friend defined inside the struct is found through its argument's type, so callers
        // write EnumEntries(value) without naming Enums. The list is kept by hand and must grow
        // with the enumeration.
        friend constexpr auto EnumEntries(ActivationType) {
            return std::array{std::pair{ActivationType::None, std::string_view{"None"}},
                              std::pair{ActivationType::Enable, std::string_view{"Enable"}},
                              std::pair{ActivationType::Disable, std::string_view{"Disable"}}};
        }
        friend constexpr auto EnumEntries(GameEvents) {
            return std::array{std::pair{GameEvents::LevelStart, std::string_view{"LevelStart"}},
                              std::pair{GameEvents::Pause, std::string_view{"Pause"}},
                              std::pair{GameEvents::Unpause, std::string_view{"Unpause"}},
                              std::pair{GameEvents::LevelComplete, std::string_view{"LevelComplete"}},
                              std::pair{GameEvents::LevelFailed, std::string_view{"LevelFailed"}}};
        }
    };
};
