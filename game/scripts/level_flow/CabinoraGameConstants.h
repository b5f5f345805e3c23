// CabinoraGameConstants: the names of every key the game keeps in the key-value store, and the few
// fixed values stored under them. Keys are never spelt out anywhere else.
#pragma once

#include <string_view>

struct CabinoraGameConstants {
    struct Prefs {
        // Written once, with the first-launch values; only its existence is tested.
        static constexpr std::string_view FirstLaunch = "FirstLaunch";
        static constexpr std::string_view FirstLaunchValue = "true";

        static constexpr std::string_view Coins = "Coins";
        static constexpr std::string_view Hearts = "Hearts";
        static constexpr std::string_view MaxHearts = "MaxHearts";
        // Switches, stored as "True" or "False".
        static constexpr std::string_view Sound = "Sound";
        static constexpr std::string_view Haptics = "Haptics";

        // The level the player plays next (0 when absent).
        static constexpr std::string_view CurrentLevelNumber = "CurrentLevel";
        // The id of the level record last chosen, which differs from the progress level once levels
        // are replayed at random.
        static constexpr std::string_view CurrentLevel = "ActualLevel";
        // Attempts at the current level (1 when absent).
        static constexpr std::string_view LevelAttempt = "LevelAttempt";

        // Free booster counts.
        static constexpr std::string_view FreezePower = "FreezePower";
        static constexpr std::string_view JumpPower = "JumpPower";
        static constexpr std::string_view ExpandPower = "ExpandPower";
        // "Done" once that booster has been used for the first time.
        static constexpr std::string_view FreezeTutorial = "FreezeTutorial";
        static constexpr std::string_view JumpTutorial = "JumpTutorial";
        static constexpr std::string_view TutorialDone = "Done";

        // End times as date text: ISO 8601 with the local UTC offset (LivesTimeText::WriteDate; the
        // current culture's general form still reads); absent while no timer runs.
        static constexpr std::string_view RefillTimer = "RefillTimer";
        static constexpr std::string_view InfinityTimer = "InfinityTimer";
    };
};
