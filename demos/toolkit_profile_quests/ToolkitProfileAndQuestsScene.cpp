// The profile, offline earnings and quests demo: one screen of sections in the canvas's reference units
// (1080 x 1920, fitted whole to any window), with the quest panel, the offline-earnings panel and the
// profile form as pop-ups above it, the form on top.
#include "demos/toolkit_profile_quests/ToolkitProfileAndQuestsScene.h"

#include "demos/toolkit_level/DemoCanvasFit.h"
#include "demos/toolkit_profile_quests/DemoGemCounter.h"
#include "demos/toolkit_profile_quests/DemoRowColumn.h"
#include "demos/toolkit_profile_quests/DemoStarTracker.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShellPalette.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/text/KvCostText.h"
#include "toolkit/shared/text/KvPoints.h"
#include "toolkit/shared/tweens/KvDoScale.h"
#include "toolkit/shared/user_data/KvGenderSelection.h"
#include "toolkit/shared/user_data/KvGenderSelectionButton.h"
#include "toolkit/shared/user_data/KvUserData.h"
#include "toolkit/shared/user_data/KvUserDataSubmitButton.h"
#include "toolkit/shared/user_data/KvUsernameSelection.h"
#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"
#include "toolkit/systems/offline_earnings/KvOfflineEarningClaimButton.h"
#include "toolkit/systems/offline_earnings/KvOfflineEarningManager.h"
#include "toolkit/systems/offline_earnings/OfflineEarningPanel.h"
#include "toolkit/systems/quest_system/KvGemsReward.h"
#include "toolkit/systems/quest_system/KvQuestGiver.h"
#include "toolkit/systems/quest_system/KvQuestManager.h"
#include "toolkit/systems/quest_system/KvQuestPanel.h"
#include "toolkit/systems/quest_system/KvQuestPanelButton.h"
#include "toolkit/systems/quest_system/KvQuestUI.h"
#include "toolkit/systems/quest_system/KvQuestUIManager.h"
#include "toolkit/systems/versus_screen/KvVersusScreenManager.h"
#include "toolkit/systems/versus_screen/KvVersusScreenManagerEvent.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/Assets.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/EnumNames.h"
#include "engine/util/Format.h"
#include "engine/util/WallClock.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::GameObject;
using Names = ToolkitProfileAndQuestsScene::Names;
using Scene = ToolkitProfileAndQuestsScene;
namespace Quest = Korvane::Systems::Quest;

// Tuning values.
constexpr Color Backdrop{0.13f, 0.17f, 0.26f, 1.0f};
constexpr Color SectionBack{1.0f, 1.0f, 1.0f, 0.08f};
constexpr Color QuietText{0.8f, 0.85f, 0.95f, 1.0f};
constexpr Color WarningText{0.85f, 0.2f, 0.2f, 1.0f};
constexpr Color RowBack{0.9f, 0.93f, 0.98f, 1.0f};
constexpr Color BarBack{0.78f, 0.82f, 0.9f, 1.0f};
constexpr Color BarFill{0.3f, 0.75f, 0.4f, 1.0f};
constexpr float SectionWidth = 1040.0f;
constexpr glm::vec2 SectionButton{320.0f, 110.0f};
constexpr int TitleSize = 38;
constexpr int TextSize = 36;
constexpr std::string_view QuestFolder = "Quests/";
// The template is registered under this name in Build and the quest panel asks for its rows by it,
// so both must use this constant.
constexpr std::string_view RowTemplate = "DemoQuestRow";
constexpr glm::vec2 RowSize{920.0f, 470.0f};
// The row has space for two lines. They lie 62 apart starting 185 below the row's top, so a third
// would be centred at 309, on top of the overall bar at 320.
constexpr int ObjectiveRows = 2;
constexpr int BonusQuestId = 2;
constexpr std::string_view CharacterFolder = "CharactersData/";
constexpr Color VersusBackdrop{0.18f, 0.1f, 0.28f, 1.0f};
constexpr Color PlayerColour{0.25f, 0.5f, 0.9f, 1.0f};
constexpr Color OpponentColour{0.9f, 0.3f, 0.3f, 1.0f};
// Each value gets a template of its own, such as StarTracker_3. An objective in the quest files
// that names another target needs its number added here, or there is no template by that name.
constexpr int StarTargets[] = {2, 3, 5};
// Canvas sorting: the quest panel, then the offline panel, then the profile form on top.
constexpr int VersusLayer = 10;
constexpr int QuestLayer = 20;
constexpr int OfflineLayer = 30;
constexpr int ProfileLayer = 40;

// Makes an owned string from a view, as std::string_view does not convert to std::string by itself
// and the toolkit calls here take strings.
std::string Str(std::string_view s) {
    return std::string(s);
}

// Wraps SceneUi::Label with a colour and an alignment. Unqualified calls in this namespace reach
// this one, so text is white and centred unless the caller says otherwise.
Engine::Text* Label(const std::string& name, GameObject& parent, glm::vec2 at, glm::vec2 size,
                    std::string text, int fontSize, Color colour = Color::White(),
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter) {
    Engine::Text* label = SceneUi::Label(name, parent, at, size, std::move(text), fontSize);
    label->SetColor(colour);
    label->SetAlignment(alignment);
    return label;
}

// The button is made with an empty caption and gets a label of its own, so that the font size can
// be chosen. The label's name matters: BuildQuestSection looks it up as "Caption" to move it.
Engine::Button* Button(std::string_view name, GameObject& parent, glm::vec2 at, glm::vec2 size,
                       std::string caption, Color colour, int fontSize = 40) {
    Engine::Button* button = SceneUi::MakeButton(Str(name), parent, at, size, "", colour);
    Label("Caption", button->GetGameObject(), {0.0f, 0.0f}, size, std::move(caption), fontSize);
    return button;
}

// A translucent box with its title at the top left.
GameObject* Section(GameObject& canvas, const std::string& title, float centreY, float height) {
    Engine::Image* back =
        SceneUi::MakeImage(title + " Section", canvas, {0.0f, centreY}, {SectionWidth, height}, SectionBack);
    GameObject& box = back->GetGameObject();
    // The title's box takes the left half of the section: 520 wide and centred at -250, it runs
    // from -510 to 10, which starts the text 10 units inside the section's left edge at -520.
    Label("Title", box, {-SectionWidth * 0.25f + 10.0f, height * 0.5f - 34.0f}, {SectionWidth * 0.5f, 50.0f},
          title, TitleSize, ShellPalette::Gold, Engine::TextAnchor::MiddleLeft);
    return &box;
}

// A canvas of its own for a pop-up, fitted like the main one.
GameObject& PopupCanvas(const std::string& name, int layer) {
    // The canvas itself stays active. What callers hide and show is the stretched panel they put
    // under it, so the fitting goes on while the pop-up is closed.
    GameObject& root = SceneUi::MakeCanvas(name, layer)->GetGameObject();
    root.AddComponent<DemoCanvasFit>();
    return root;
}

// A bar: its back and a horizontal fill over it.
Engine::Image* Bar(const std::string& name, GameObject& parent, glm::vec2 at, glm::vec2 size) {
    Engine::Image* back = SceneUi::MakeImage(name, parent, at, size, BarBack, Str(SceneUi::RoundedSprite));
    back->SetType(Engine::ImageType::Sliced);
    back->SetRaycastTarget(false);
    // The fill has the full size of the bar and is cut by its fill amount, not resized: at 0.5 a
    // bar 330 wide shows 165 units of it.
    Engine::Image* fill = SceneUi::MakeImage("Fill", back->GetGameObject(), {0.0f, 0.0f}, size, BarFill);
    fill->SetType(Engine::ImageType::Filled);
    fill->SetFillMethod(Engine::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    fill->SetRaycastTarget(false);
    // Callers get the fill and not the back, because the fill amount is what shows progress.
    return fill;
}

// Reads the store on each call, so the same function gives the line its first text and its later
// updates. Without a stored profile it returns a fixed line before the optional is read.
std::string ProfileText() {
    const std::optional<KvUserDataStr> profile = KvUserData::GetUserData();
    if (!profile)
        return "Profile: none saved yet";
    const Engine::DateTime created{profile->TimeCreated};
    return Engine::Format("Profile: {0}, {1}, since {2}", profile->Name, Engine::EnumName(profile->Gender),
                          created.ToString("d"));
}

// --- the main screen ------------------------------------------------------------------------------------

void BuildStatus(GameObject& root, KvUserData& form) {
    Engine::Text* profile =
        Label(Str(Names::ProfileLine), root, {0.0f, 760.0f}, {1040.0f, 60.0f}, ProfileText(), TextSize);
    // The line reads the store when the form closes, which is when a profile may have been saved.
    const Engine::Ref<Engine::Text> profileRef = profile;
    // The handler is kept by the form, while the label belongs to another canvas, so it holds a
    // Ref and does nothing once the label is gone.
    form.onPanelDisable.Add([profileRef] {
        if (Engine::Text* t = profileRef.Get())
            t->SetText(ProfileText());
    });

    Engine::Text* points =
        Label(Str(Names::PointsLine), root, {-260.0f, 680.0f}, {500.0f, 60.0f}, "", TextSize);
    points->GetGameObject().AddComponent<KvPoints>()->prefix = "Points: ";
    // The toolkit keeps no gem balance; the demo counts what this run was paid.
    Engine::Text* gems = Label(Str(Names::GemsLine), root, {260.0f, 680.0f}, {500.0f, 60.0f}, "", TextSize);
    gems->GetGameObject().AddComponent<DemoGemCounter>()->label = gems;
}

// Builds the three quest buttons, 320 wide and centred at -340, 0 and 340, so 20 units lie between
// them. The bonus quest may be null when no loaded quest has the bonus id; it is handed to the
// giver as it is.
void BuildQuestSection(GameObject& root, const std::shared_ptr<Quest::KvQuestSo>& bonus) {
    GameObject* section = Section(root, "Quests", 430.0f, 390.0f);
    Label("Hint", *section, {0.0f, 100.0f}, {1000.0f, 50.0f},
          "Stars move the quests on; a finished quest is claimed in the panel.", 30, QuietText);

    Engine::Button* open = Button(Names::OpenQuests, *section, {-340.0f, -20.0f}, SectionButton, "Quests",
                                  ShellPalette::BlueButton);
    auto* panelButton = open->GetGameObject().AddComponent<KvQuestPanelButton>();
    // The marker: a gold badge at the button's corner while a quest waits to be claimed.
    Engine::Image* marker = SceneUi::MakeImage(Str(Names::QuestMarker), open->GetGameObject(),
                                               {150.0f, 45.0f}, {64.0f, 64.0f}, ShellPalette::Gold, "Circle");
    // The badge overlaps the button's corner, so it must let touches through, or a press on it
    // would miss the button below.
    marker->SetRaycastTarget(false);
    Label("Text", marker->GetGameObject(), {0.0f, 0.0f}, {64.0f, 64.0f}, "!", 44, ShellPalette::DarkText);
    // Hidden from the start; the panel button is given the object so that it can show it when a
    // claim is waiting.
    marker->GetGameObject().SetActive(false);
    panelButton->claimNotification = &marker->GetGameObject();

    Engine::Button* star = Button(Names::CollectStar, *section, {0.0f, -20.0f}, SectionButton, "Collect star",
                                  ShellPalette::GreenButton);
    SceneUi::Icon("Star", star->GetGameObject(), {-125.0f, 0.0f}, 60.0f, "star");
    // Moves the caption 30 units right to make room for the star, which covers -155 to -95. The
    // chain does not check for null: it relies on Button having added a child named "Caption" with
    // a RectTransform, so renaming that label would break it here.
    star->GetGameObject()
        .GetTransform()
        .Find("Caption")
        ->GetGameObject()
        .GetComponent<Engine::RectTransform>()
        ->SetAnchoredPosition({30.0f, 0.0f});
    // The button knows no tracker. The event is static and reaches each tracker subscribed at that
    // moment, so one press can advance several quests, and with no star objective running it
    // changes nothing.
    star->onClick.Add([] { DemoStarTracker::OnStarCollected.Invoke(); });

    Engine::Button* give = Button(Names::GiveBonus, *section, {340.0f, -20.0f}, SectionButton, "Bonus quest",
                                  ShellPalette::GreyButton);
    auto* giver = give->GetGameObject().AddComponent<Quest::KvQuestGiver>();
    giver->quest = bonus;
    // The giver sits on the button's own object, so the two share one lifetime, and its quest is
    // assigned before the button can be pressed.
    give->onClick.Add(giver, &Quest::KvQuestGiver::GiveQuest);

    Label("Footnote", *section, {0.0f, -130.0f}, {1000.0f, 50.0f},
          "Progress is saved at once: run again with the same --data-dir.", 30, QuietText);
}

void BuildTimeAwaySection(GameObject& root) {
    GameObject* section = Section(root, "Offline earnings", -450.0f, 390.0f);
    Label("Hint", *section, {0.0f, 85.0f}, {1000.0f, 110.0f},
          Engine::Format("Closing stores the time. Come back an hour or more later with the same "
                         "--data-dir to earn {0} point an hour, up to {1}.",
                         ToolkitProfileAndQuestsScene::EarningPerHour,
                         ToolkitProfileAndQuestsScene::EarningCap),
          30, QuietText);
    // Held in a local so that the caption and the handler use the same number; the handler copies
    // it, as it runs long after this function has returned.
    const int hours = ToolkitProfileAndQuestsScene::HoursAwayButton;
    Engine::Button* leave =
        Button(Names::LeaveForHours, *section, {0.0f, -40.0f}, {700.0f, 110.0f},
               Engine::Format("Close as if {0} hours ago", hours), ShellPalette::BlueButton);
    // The demo's shortcut through the hours: the clock is set back before closing, so the time the
    // manager stores on quit lies that far behind the next run.
    leave->onClick.Add([hours] {
        const Engine::TimeSpan back = Engine::TimeSpan::FromHours(hours);
        // The source reads the system clock at each call instead of fixing one moment, so the
        // shifted clock keeps running. It gives local time, UTC plus the local offset, less the
        // hours: with 3 hours, 15:00 reads as 12:00. It uses the System functions because they
        // give the real time, whatever source is set.
        Engine::WallClock::SetSource([back] {
            return Engine::WallClock::SystemUtcNow() + Engine::WallClock::SystemLocalOffset() - back;
        });
        // Quitting must come after the clock has been shifted, or the time stored on quit would be
        // the real one and the next run would find no hours to pay.
        Engine::Application::Quit();
    });
    Label("Footnote", *section, {0.0f, -145.0f}, {1000.0f, 50.0f}, "(then run the demo again)", 30,
          QuietText);
}

// --- the versus screen -------------------------------------------------------------------------------------

struct DemoCharacter {
    // Taken from the file name through CharacterName, not from the data. It labels the figure and
    // is also part of the names of the figures and the match button, so two files that give the
    // same name would give objects with equal names.
    std::string name;
    // Not null in any entry LoadCharacters makes, which is why the versus builders use it without
    // a check.
    std::shared_ptr<KvCharacterDataSo> data;
};

// The characters of the character folder, in file order.
std::vector<DemoCharacter> LoadCharacters() {
    std::vector<DemoCharacter> characters;
    // A file that does not load as character data is left out, so the list can be shorter than the
    // folder, or empty.
    for (const std::string& path : Engine::Assets::List(CharacterFolder))
        if (auto data = Engine::Assets::Load<KvCharacterDataSo>(path))
            characters.push_back({Scene::CharacterName(path), std::move(data)});
    return characters;
}

// One figure: the character's picture over its name, on the player's or the opponent's side.
GameObject* VersusFigure(const std::string& name, GameObject& parent, float x, const DemoCharacter& character,
                         const std::string& role, Color colour) {
    // Figures stand at x = -300 and 300. The circle is 380 wide, so its inner edge is 110 from the
    // centre, which leaves the "VS" label, reaching 100 to each side, uncovered.
    GameObject* figure = SceneUi::Element(name, parent, {x, 0.0f}, {440.0f, 640.0f});
    Engine::Image* back =
        SceneUi::MakeImage("Back", *figure, {0.0f, 40.0f}, {380.0f, 380.0f}, colour, "Circle");
    back->SetRaycastTarget(false);
    SceneUi::Icon("Picture", *figure, {0.0f, 40.0f}, 330.0f, character.data->CharacterData().Icon);
    Label("Role", *figure, {0.0f, 300.0f}, {440.0f, 70.0f}, role, 44, QuietText);
    Label("Name", *figure, {0.0f, -240.0f}, {440.0f, 90.0f}, character.name, 72);
    return figure;
}

void BuildVersusScreen(const std::vector<DemoCharacter>& characters) {
    GameObject& canvas = PopupCanvas("Versus Canvas", VersusLayer);
    GameObject* screen = SceneUi::Stretched(Str(Names::VersusScreen), canvas, false);
    screen->AddComponent<Engine::Image>()->SetColor(VersusBackdrop);
    Label("Heading", *screen, {0.0f, 700.0f}, {1000.0f, 100.0f}, "Get ready!", 72, ShellPalette::Gold);
    Label("VS", *screen, {0.0f, 40.0f}, {200.0f, 160.0f}, "VS", 120, ShellPalette::Gold);

    // The manager gets an object of its own because the screen starts hidden and has to be shown
    // from outside.
    auto* versus = GameObject::Create("Versus Screen Manager")->AddComponent<KvVersusScreenManager>();
    versus->versusScreenHolder = screen;
    // Each character gets two figures, one for each side, built in advance. The figures of one
    // side all lie on the same spot, so a match has to show just one of them per side; the choice
    // is made through the manager's events.
    for (const DemoCharacter& c : characters) {
        // Player figures are listed by the data object and opponent figures by the id. The match
        // buttons send exactly these two kinds of key, so the entries here and the calls in
        // BuildVersusSection must change together.
        versus->playersData.push_back({c.data, VersusFigure(Str(Scene::VersusPlayerPrefix) + c.name, *screen,
                                                            -300.0f, c, "You", PlayerColour)});
        versus->opponentData.push_back(
            {c.data->Id(), VersusFigure(Str(Scene::VersusOpponentPrefix) + c.name, *screen, 300.0f, c,
                                        "Rival", OpponentColour)});
    }
    // Closing goes through the static event, as opening does, so the button needs no reference to
    // the manager.
    Button(Names::CloseVersus, *screen, {0.0f, -640.0f}, {460.0f, 130.0f}, "FIGHT!",
           ShellPalette::GreenButton, 52)
        ->onClick.Add([] { KvVersusScreenManagerEvent::DisableVsScreen(); });
}

// One match button per character, against the next one of the folder.
void BuildVersusSection(GameObject& root, const std::vector<DemoCharacter>& characters) {
    GameObject* section = Section(root, "Versus", 10.0f, 300.0f);
    // A match needs two different characters. With a single one, the step to the next character
    // below would wrap round and pair it with itself, so the section shows a hint instead of
    // buttons.
    if (characters.size() < 2) {
        Label("Hint", *section, {0.0f, -10.0f}, {1000.0f, 60.0f},
              "The versus screen needs two characters in " + std::string(CharacterFolder), 32, QuietText);
        return;
    }
    Label("Hint", *section, {0.0f, 70.0f}, {1000.0f, 50.0f}, "Pick your side; the other one is your rival.",
          30, QuietText);
    // Two buttons 440 wide, at -250 and 250, fill the section, so the first two characters get one
    // each. With two characters the pairs are first against second and second against first; with
    // three they are first against second and second against third.
    const std::size_t shown = std::min<std::size_t>(characters.size(), 2);
    for (std::size_t i = 0; i < shown; ++i) {
        const DemoCharacter& you = characters[i];
        const DemoCharacter& rival = characters[(i + 1) % characters.size()];
        const float x = shown == 1 ? 0.0f : (i == 0 ? -250.0f : 250.0f);
        Engine::Button* button =
            Button(Str(Scene::VersusButtonPrefix) + you.name, *section, {x, -50.0f}, {440.0f, 110.0f},
                   you.name + " vs " + rival.name, ShellPalette::BlueButton);
        // The handler copies the player's shared pointer and the rival's id. The names you and
        // rival refer into a vector that is local to Build and is gone by the time the button is
        // pressed.
        button->onClick.Add([player = you.data, opponent = rival.data->Id()] {
            // Both figures are chosen before the screen is shown, so it does not open with the
            // figures of an earlier match.
            KvVersusScreenManagerEvent::EnablePlayerObject(player);
            KvVersusScreenManagerEvent::EnableOpponentObject(opponent);
            KvVersusScreenManagerEvent::EnableVsScreen();
        });
    }
}

// --- the quest panel --------------------------------------------------------------------------------------

// One quest row, the template the panel makes its rows from.
void BuildQuestRow(GameObject& row) {
    // Runs for each row made from the template, on a bare object, so it adds the RectTransform
    // first and gives it the size that DemoRowColumn's spacing is based on.
    row.AddComponent<Engine::RectTransform>()->SetSizeDelta(RowSize);
    Engine::Image* back = row.AddComponent<Engine::Image>(Str(SceneUi::RoundedSprite));
    back->SetType(Engine::ImageType::Sliced);
    back->SetColor(RowBack);
    auto* ui = row.AddComponent<Quest::KvQuestUI>();
    // Children are placed from the row's centre, so these turn distances from the top left corner
    // into positions: left is -460 and top is 235, and the icon, 80 in from both edges, lands at
    // (-380, 155).
    const float left = -RowSize.x * 0.5f;
    const float top = RowSize.y * 0.5f;

    ui->icon = SceneUi::Icon("Icon", row, {left + 80.0f, top - 80.0f}, 110.0f, "quest");
    // A label is placed by its centre, so half its width is added to where it should start: 160 +
    // 330 puts the centre at x = 30, and the 660 wide text begins 160 from the row's left edge.
    ui->title = Label(Str(Names::RowTitle), row, {left + 160.0f + 330.0f, top - 50.0f}, {660.0f, 60.0f}, "",
                      44, ShellPalette::DarkText, Engine::TextAnchor::MiddleLeft);
    ui->description = Label("Description", row, {left + 160.0f + 330.0f, top - 105.0f}, {660.0f, 50.0f}, "",
                            30, ShellPalette::DarkText, Engine::TextAnchor::MiddleLeft);
    for (int i = 0; i < ObjectiveRows; ++i) {
        // With top at 235 the lines are centred at y = 50 and y = -12; each is 56 high, which
        // leaves 6 units between them.
        const float y = top - 185.0f - 62.0f * static_cast<float>(i);
        GameObject* line =
            SceneUi::Element("Objective " + std::to_string(i + 1), row, {0.0f, y}, {RowSize.x, 56.0f});
        Quest::KvQuestUIObjective objective;
        objective.icon = SceneUi::Icon("Icon", *line, {left + 60.0f, 0.0f}, 46.0f, "objective_open");
        objective.completedSprite = "objective_done";
        objective.inCompletedSprite = "objective_open";
        objective.text = Label("Text", *line, {left + 100.0f + 210.0f, 0.0f}, {420.0f, 50.0f}, "", 30,
                               ShellPalette::DarkText, Engine::TextAnchor::MiddleLeft);
        objective.progress = Bar("Progress", *line, {RowSize.x * 0.5f - 200.0f, 0.0f}, {330.0f, 30.0f});
        // The entry is copied into the list, so its fields must be filled before this line; later
        // changes to the local would not reach the row.
        ui->objectives.push_back(objective);
        // Rows the quest has no objective for stay out of sight.
        line->SetActive(false);
    }
    Label("Overall", row, {left + 130.0f, top - 320.0f}, {200.0f, 44.0f}, "Overall", 30,
          ShellPalette::DarkText, Engine::TextAnchor::MiddleLeft);
    // The field takes the bar's fill image, so overall progress is shown through the fill amount,
    // as on the objective lines.
    ui->progressSlider = Bar("Progress", row, {70.0f, top - 320.0f}, {700.0f, 34.0f});

    // The coin and its amount share one parent, so a quest without this reward can have both
    // hidden by one object. The gems below are grouped in the same way.
    GameObject* points =
        SceneUi::Element("Points Reward", row, {left + 150.0f, -top + 65.0f}, {260.0f, 70.0f});
    SceneUi::Icon("Coin", *points, {-95.0f, 0.0f}, 56.0f, "coin");
    ui->pointsRewardHolder = points;
    // The chain ends in AddComponent, so the field holds the KvCostText on the label's object, not
    // the label itself.
    ui->pointsRewardText = Label("Amount", *points, {35.0f, 0.0f}, {190.0f, 60.0f}, "", 40,
                                 ShellPalette::DarkText, Engine::TextAnchor::MiddleLeft)
                               ->GetGameObject()
                               .AddComponent<KvCostText>();
    GameObject* gems = SceneUi::Element("Gems Reward", row, {left + 400.0f, -top + 65.0f}, {220.0f, 70.0f});
    SceneUi::Icon("Gem", *gems, {-75.0f, 0.0f}, 56.0f, "gem");
    ui->gemsRewardHolder = gems;
    ui->gemsRewardText = Label("Amount", *gems, {45.0f, 0.0f}, {150.0f, 60.0f}, "", 40,
                               ShellPalette::DarkText, Engine::TextAnchor::MiddleLeft)
                             ->GetGameObject()
                             .AddComponent<KvCostText>();

    const glm::vec2 buttonSize{260.0f, 100.0f};
    const glm::vec2 buttonAt{RowSize.x * 0.5f - 160.0f, -top + 65.0f};
    // GO and CLAIM lie on the same spot, (300, -170), so one of them at a time should be visible;
    // both are handed to the row's KvQuestUI, which knows the quest.
    ui->goButton = Button(Names::RowGo, row, buttonAt, buttonSize, "GO", ShellPalette::BlueButton)
                       ->GetGameObject()
                       .AddComponent<Quest::KvQuestGoButton>();
    ui->claimButton = Button(Names::RowClaim, row, buttonAt, buttonSize, "CLAIM", ShellPalette::GreenButton)
                          ->GetGameObject()
                          .AddComponent<Quest::KvQuestClaimButton>();
}

// Shows only as many objective lines as the quest has, once the row has been filled.
class DemoObjectiveLines : public Engine::Behaviour {
protected:
    // This waits for Start because the template is built before the row has a quest. If there is
    // still none, the lines stay hidden as BuildQuestRow left them.
    void Start() override {
        auto* ui = GetGameObject().GetComponent<Quest::KvQuestUI>();
        if (!ui || !ui->quest)
            return;
        const std::size_t count = ui->quest->objectives.size();
        for (std::size_t i = 0; i < ui->objectives.size(); ++i)
            if (Engine::Text* text = ui->objectives[i].text.Get())
                text->GetTransform().Parent()->GetGameObject().SetActive(i < count);
    }
};

// Builds the panel hidden and gives it to a manager on a separate, active object, through which it
// can be opened. The rows are not made here: the panel gets a content object and the name of the
// row template.
void BuildQuestPanel() {
    GameObject& canvas = PopupCanvas("Quest Canvas", QuestLayer);
    GameObject* object = SceneUi::Stretched(Str(Names::QuestPanel), canvas, false);
    object->AddComponent<Engine::Image>()->SetColor(ShellPalette::Dimmer);
    auto* panel = object->AddComponent<Quest::KvQuestPanel>();
    const glm::vec2 size{980.0f, 1420.0f};
    Engine::Image* box = SceneUi::MakeImage("Dialogue", *object, {0.0f, 0.0f}, size, ShellPalette::Dialogue,
                                            Str(SceneUi::RoundedSprite));
    box->SetType(Engine::ImageType::Sliced);
    GameObject& dialogue = box->GetGameObject();
    Label("Title", dialogue, {0.0f, size.y * 0.5f - 80.0f}, {size.x, 100.0f}, "Quests", 64,
          ShellPalette::DarkText);
    GameObject* rows = SceneUi::Element(Str(Names::QuestRows), dialogue, {0.0f, 40.0f}, {RowSize.x, 1000.0f});
    // The spacing is the row's height plus a gap of 20, so 490. In a column 1000 high, the first
    // two rows are centred at y = 255 and y = -235 and take up 980.
    rows->AddComponent<DemoRowColumn>()->rowHeight = RowSize.y + 20.0f;
    panel->content = rows;
    panel->questUIPrefab = Str(RowTemplate);
    // The same component serves both ways: the button on the main screen keeps its default action,
    // while this one must be told to close.
    Button(Names::CloseQuests, dialogue, {0.0f, -size.y * 0.5f + 100.0f}, {400.0f, 110.0f}, "CLOSE",
           ShellPalette::GreyButton)
        ->GetGameObject()
        .AddComponent<KvQuestPanelButton>()
        ->SetAction(KvQuestPanelButton::ButtonAction::ClosePanel);

    auto* ui = GameObject::Create("Quest UI Manager")->AddComponent<Quest::KvQuestUIManager>();
    ui->questPanel = panel;
}

// --- the pop-ups of the first start ----------------------------------------------------------------------

void BuildOfflinePanel(KvOfflineEarningManager& manager) {
    // Builds the panel hidden and connects it to the manager. Build calls this while the manager's
    // object is still inactive, so the panel is in place before the manager wakes and works out
    // the earnings.
    GameObject& canvas = PopupCanvas("Offline Canvas", OfflineLayer);
    GameObject* object = SceneUi::Stretched(Str(Names::OfflinePanel), canvas, false);
    object->AddComponent<Engine::Image>()->SetColor(ShellPalette::Dimmer);
    auto* panel = object->AddComponent<OfflineEarningPanel>();
    const glm::vec2 size{860.0f, 720.0f};
    Engine::Image* box = SceneUi::MakeImage("Dialogue", *object, {0.0f, 0.0f}, size, ShellPalette::Dialogue,
                                            Str(SceneUi::RoundedSprite));
    box->SetType(Engine::ImageType::Sliced);
    GameObject& dialogue = box->GetGameObject();
    Label("Title", dialogue, {0.0f, 250.0f}, {size.x, 100.0f}, "Welcome back!", 64, ShellPalette::DarkText);
    Label("Text", dialogue, {0.0f, 140.0f}, {size.x - 60.0f, 60.0f}, "While you were away you earned", 38,
          ShellPalette::DarkText);
    SceneUi::Icon("Coin", dialogue, {-170.0f, 20.0f}, 110.0f, "coin");
    auto* amount = Label(Str(Names::OfflineAmount), dialogue, {70.0f, 20.0f}, {360.0f, 110.0f}, "", 80,
                         ShellPalette::DarkText, Engine::TextAnchor::MiddleLeft)
                       ->GetGameObject()
                       .AddComponent<KvCostText>();
    // Set once here; the amount that follows it is filled in through the panel's earningText.
    amount->prefix = "+";
    panel->earningText = amount;
    Button(Names::ClaimOffline, dialogue, {0.0f, -220.0f}, {460.0f, 130.0f}, "CLAIM",
           ShellPalette::GreenButton, 48)
        ->GetGameObject()
        .AddComponent<KvOfflineEarningClaimButton>();
    manager.offlineEarningPanel = panel;
}

// Builds the form hidden and returns it, so that BuildStatus can listen for its closing and Build
// can activate it when the rest of the scene is ready.
KvUserData* BuildProfileForm() {
    GameObject& canvas = PopupCanvas("Profile Canvas", ProfileLayer);
    GameObject* object = SceneUi::Stretched(Str(Names::ProfileForm), canvas, false);
    object->AddComponent<Engine::Image>()->SetColor(ShellPalette::Dimmer);
    auto* form = object->AddComponent<KvUserData>();
    const glm::vec2 size{900.0f, 1000.0f};
    Engine::Image* box = SceneUi::MakeImage("Dialogue", *object, {0.0f, 0.0f}, size, ShellPalette::Dialogue,
                                            Str(SceneUi::RoundedSprite));
    box->SetType(Engine::ImageType::Sliced);
    GameObject& dialogue = box->GetGameObject();
    // The scaling is put on the dialogue box and not on the form's object, so the box pops in and
    // out while the dimmer behind it keeps covering the screen.
    form->kvDoScale = dialogue.AddComponent<KvDoScale>();
    Label("Title", dialogue, {0.0f, 400.0f}, {size.x, 100.0f}, "Your profile", 64, ShellPalette::DarkText);

    Label("Name Hint", dialogue, {0.0f, 290.0f}, {760.0f, 50.0f}, "Your name (letters only, then Enter)", 34,
          ShellPalette::DarkText);
    GameObject* fieldObject =
        SceneUi::Element(Str(Names::NameField), dialogue, {0.0f, 200.0f}, {760.0f, 110.0f});
    Engine::Image* fieldBack = fieldObject->AddComponent<Engine::Image>(Str(SceneUi::RoundedSprite));
    fieldBack->SetType(Engine::ImageType::Sliced);
    fieldBack->SetColor(Color::White());
    auto* field = fieldObject->AddComponent<Engine::InputField>();
    field->SetCharacterLimit(16);
    auto* names = fieldObject->AddComponent<KvUsernameSelection>();
    Engine::Text* info =
        Label(Str(Names::NameInfo), dialogue, {0.0f, 110.0f}, {800.0f, 50.0f}, "", 32, WarningText);
    // Hidden and empty until the name check has a message to show.
    info->GetGameObject().SetActive(false);
    names->infoText = info;
    // The name is checked when editing ends: Enter, or a press anywhere else.
    field->onEndEdit.Add(names, &KvUsernameSelection::SetUsername);

    Label("Gender Hint", dialogue, {0.0f, 20.0f}, {760.0f, 50.0f}, "Gender", 34, ShellPalette::DarkText);
    auto* genders = dialogue.AddComponent<KvGenderSelection>();
    // Makes one gender button and returns its hidden gold mark, since the selection needs the
    // marks and not the buttons. The mark is centred at -70 and the button ends at -55, so the 14
    // high strip lies 8 units under it. Capturing by reference is fine here, as the lambda is used
    // only inside this function.
    const auto genderButton = [&](std::string_view name, float x, Gender gender) {
        Engine::Button* button =
            Button(name, dialogue, {x, -80.0f}, {320.0f, 110.0f}, Str(name), ShellPalette::BlueButton);
        button->GetGameObject().AddComponent<KvGenderSelectionButton>()->SelectGender = gender;
        Engine::Image* mark = SceneUi::MakeImage("Chosen", button->GetGameObject(), {0.0f, -70.0f},
                                                 {320.0f, 14.0f}, ShellPalette::Gold);
        mark->SetRaycastTarget(false);
        mark->GetGameObject().SetActive(false);
        return &mark->GetGameObject();
    };
    genders->maleSelection = genderButton(Names::Male, -180.0f, Gender::Male);
    genders->femaleSelection = genderButton(Names::Female, 180.0f, Gender::Female);

    Engine::Button* save = Button(Names::SaveProfile, dialogue, {0.0f, -330.0f}, {560.0f, 130.0f},
                                  "SAVE PROFILE", ShellPalette::GreenButton, 48);
    // Usable once a name and a gender are given.
    save->SetInteractable(false);
    // The form gets the submit component from the same object as the disabled button, which gives
    // it a way to reach the button once the entries are complete.
    form->submitButton = save->GetGameObject().AddComponent<KvUserDataSubmitButton>();
    return form;
}

} // namespace

// Turns a data file's path into a display name by dropping the folder, the extension, any leading
// digits and one separator after them: a file 01_Rex.json gives "Rex", and 2Rex.json also gives
// "Rex". A separator with no digits before it stays, so _Rex.json gives "_Rex".
std::string ToolkitProfileAndQuestsScene::CharacterName(std::string_view path) {
    const std::string stem = std::filesystem::path(path).stem().string();
    std::size_t start = 0;
    // The cast is needed because std::isdigit is undefined for negative values, which a plain char
    // can hold for letters outside ASCII.
    while (start < stem.size() && std::isdigit(static_cast<unsigned char>(stem[start])))
        ++start;
    if (start > 0 && start < stem.size() && (stem[start] == '_' || stem[start] == '-' || stem[start] == ' '))
        ++start;
    // A name made up of nothing but digits, or digits and a separator, would end up empty, so the
    // whole stem is returned instead: "07" stays "07".
    return start < stem.size() ? stem.substr(start) : stem;
}

// Puts the scene together in the order its parts depend on each other: templates first, then the
// panels and sections, with the quest manager, the offline manager and the profile form kept
// inactive until the end.
void ToolkitProfileAndQuestsScene::Build() {
    (void)KvGameManager::Instance();
    // The tracker and row templates are registered before the quest manager wakes, so their names
    // can be found as soon as quests start or the panel opens.
    for (int target : StarTargets)
        DemoStarTracker::RegisterTemplate(target);
    Engine::Templates::Register(Str(RowTemplate), [](GameObject& row) {
        BuildQuestRow(row);
        row.AddComponent<DemoObjectiveLines>();
    });

    GameObject& root = SceneUi::MakeCanvas("Demo Canvas", 0)->GetGameObject();
    root.AddComponent<DemoCanvasFit>();
    SceneUi::Stretched("Backdrop", root)->AddComponent<Engine::Image>()->SetColor(Backdrop);
    Label("Heading", root, {0.0f, 870.0f}, {1040.0f, 80.0f}, "Profile, quests, versus and offline earnings",
          48);

    BuildQuestPanel();
    // The form comes before the status lines because the profile line hooks into its closing.
    KvUserData* form = BuildProfileForm();
    BuildStatus(root, *form);

    // The quests, loaded from their folder; the bonus quest is the one the giver hands out.
    GameObject* questObject = GameObject::Create("Quest Manager", false);
    // The object was created inactive, so the manager does not wake before its loading flag and
    // folder are set.
    auto* quests = questObject->AddComponent<Quest::KvQuestManager>();
    quests->autoLoadQuests = true;
    quests->questPath = Str(QuestFolder);
    // The quests are loaded here as well, just to find the bonus quest for the giver. It stays
    // null when no file has the id, and if several do, the last one loaded is taken, as the loop
    // does not stop at a match.
    std::shared_ptr<Quest::KvQuestSo> bonus;
    for (const auto& quest : Engine::Assets::LoadAll<Quest::KvQuestSo>(QuestFolder))
        if (quest->id == BonusQuestId)
            bonus = quest;
    BuildQuestSection(root, bonus);
    // This list lives only until Build returns; both versus builders copy the names, ids and
    // shared pointers they keep.
    const std::vector<DemoCharacter> characters = LoadCharacters();
    BuildVersusSection(root, characters);
    BuildVersusScreen(characters);
    BuildTimeAwaySection(root);

    // The offline earnings measure as their manager wakes, with the panel in place.
    GameObject* offlineObject = GameObject::Create("Offline Earning Manager", false);
    auto* offline = offlineObject->AddComponent<KvOfflineEarningManager>();
    // The rate and the cap are set while the object is inactive, because the manager measures the
    // earnings on waking and would otherwise use its defaults.
    offline->baseEarningRate = EarningPerHour;
    offline->maxEarnings = EarningCap;
    BuildOfflinePanel(*offline);

    // The managers wake once the buttons, panels and templates they work with exist. The profile
    // form is activated last, after its closing handler has been added, so the status line cannot
    // miss a profile saved in it.
    questObject->SetActive(true);
    offlineObject->SetActive(true);
    form->GetGameObject().SetActive(true);
}
