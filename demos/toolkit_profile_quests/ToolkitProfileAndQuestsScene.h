// ToolkitProfileAndQuestsScene: the toolkit's user profile, offline earnings, versus screen and quests on
// one screen, working as a player would meet them: the profile form on the first run (closed by itself
// once a profile is stored), the offline-earnings panel after a time away, the versus screen between two
// of the shipped characters, and the quest panel with a quest that the star button moves on and a bonus
// quest to be given. Run it twice with the same --data-dir to
// see the profile and the quests' progress kept.
#pragma once

#include <string>
#include <string_view>

class ToolkitProfileAndQuestsScene {
public:
    static constexpr std::string_view Name = "ToolkitProfileAndQuests";

    // The objects a player presses or reads, which the end-to-end test finds too.
    struct Names {
        static constexpr std::string_view ProfileForm = "Profile Form";
        static constexpr std::string_view NameField = "Name Field";
        static constexpr std::string_view NameInfo = "Name Info";
        static constexpr std::string_view Male = "Male";
        static constexpr std::string_view Female = "Female";
        static constexpr std::string_view SaveProfile = "Save Profile";
        static constexpr std::string_view ProfileLine = "Profile Line";
        static constexpr std::string_view PointsLine = "Points Line";
        static constexpr std::string_view GemsLine = "Gems Line";
        static constexpr std::string_view OfflinePanel = "Offline Panel";
        static constexpr std::string_view OfflineAmount = "Offline Amount";
        static constexpr std::string_view ClaimOffline = "Claim Offline";
        static constexpr std::string_view OpenQuests = "Open Quests";
        static constexpr std::string_view QuestMarker = "Quest Marker";
        static constexpr std::string_view CollectStar = "Collect Star";
        static constexpr std::string_view GiveBonus = "Give Bonus";
        static constexpr std::string_view QuestPanel = "Quest Panel";
        static constexpr std::string_view QuestRows = "Quest Rows";
        static constexpr std::string_view CloseQuests = "Close Quests";
        static constexpr std::string_view LeaveForHours = "Leave For Hours";
        static constexpr std::string_view VersusScreen = "Versus Screen";
        static constexpr std::string_view CloseVersus = "Close Versus";
        // Inside each quest row.
        static constexpr std::string_view RowTitle = "Title";
        static constexpr std::string_view RowGo = "Go";
        static constexpr std::string_view RowClaim = "Claim";
    };

    // The versus figures and match buttons are named after the characters: "Player Juno",
    // "Opponent Juno", "Match Juno".
    static constexpr std::string_view VersusPlayerPrefix = "Player ";
    static constexpr std::string_view VersusOpponentPrefix = "Opponent ";
    static constexpr std::string_view VersusButtonPrefix = "Match ";

    // The tuning a test checks the scene against.
    static constexpr float EarningPerHour = 1.0f;
    static constexpr float EarningCap = 100.0f;
    static constexpr int HoursAwayButton = 3;

    // A character's name: its file's name without the order number in front ("CharactersData/02_Juno.json"
    // is Juno).
    [[nodiscard]] static std::string CharacterName(std::string_view path);

    static void Build();
};
