// The character selection demo, laid out in the canvas's reference units (1080 x 1920, the whole
// reference screen fitted into any window): a top bar with the points, the stage for the figure, and
// below it the home screen, the level's read-out or the selection panel.
#include "demos/character_selection/CharacterSelectionScene.h"

#include "demos/DemoStage.h"
#include "demos/character_selection/CharacterModels.h"
#include "demos/character_selection/DemoCellBadges.h"
#include "demos/character_selection/DemoCellGrid.h"
#include "demos/character_selection/DemoModelStage.h"
#include "demos/character_selection/DemoShowWhile.h"
#include "demos/toolkit_widgets/LiveLabel.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShellPalette.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/level_manager/KvLevelManager.h"
#include "toolkit/shared/misc/KvEnableCharacterSelectionWindowOnEnable.h"
#include "toolkit/shared/misc/KvSelectionObjects.h"
#include "toolkit/shared/selection/KvSelectableObject.h"
#include "toolkit/shared/text/KvCostText.h"
#include "toolkit/shared/text/KvPoints.h"
#include "toolkit/shared/ui_managers/KvFadePanel.h"
#include "toolkit/shared/ui_managers/KvMainMenu.h"
#include "toolkit/shared/ui_managers/KvPlayButton.h"
#include "toolkit/shared/ui_managers/KvUIManager.h"
#include "toolkit/systems/character_selection_system/KvAddonSelectionTab.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonBuyButton.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonSelectionTabElement.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonsManager.h"
#include "toolkit/systems/character_selection_system/KvCharacterBuyButton.h"
#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterManager.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionPanel.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionPanelButton.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionTab.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionTabElement.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionTabManager.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionUI.h"
#include "toolkit/systems/character_selection_system/KvLoadCharacterAddonButton.h"
#include "toolkit/systems/character_selection_system/KvLoadCharacterButton.h"
#include "toolkit/systems/character_selection_system/KvOpenCharacterSelectionTabButton.h"
#include "toolkit/systems/character_selection_system/KvOpenHairSelectionTabButton.h"
#include "toolkit/systems/character_selection_system/KvOpenHatSelectionTabButton.h"
#include "toolkit/systems/character_selection_system/KvOpenTorsoSelectionTabButton.h"
#include "toolkit/systems/character_selection_system/KvSelectCharacterAddonButton.h"
#include "toolkit/systems/character_selection_system/KvSelectCharacterButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/data/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteTable.h"
#include "engine/util/Format.h"

#include <array>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::GameObject;
using Names = CharacterSelectionScene::Names;

// Tuning values.
constexpr Color Backdrop{0.62f, 0.78f, 0.92f, 1.0f};
constexpr Color Floor{0.42f, 0.62f, 0.45f, 1.0f};
constexpr Color Spotlight{1.0f, 0.9f, 0.45f, 1.0f};
// The alpha of 0.22 keeps the beam mostly see-through, because its cylinder encloses the spot
// where the figure stands.
constexpr Color SpotlightBeam{1.0f, 0.95f, 0.6f, 0.22f};
constexpr Color FadeColour{0.05f, 0.06f, 0.1f, 1.0f};
constexpr Color CellColour{0.88f, 0.91f, 0.97f, 1.0f};
constexpr Color HighlightColour{1.0f, 0.72f, 0.12f, 1.0f};
constexpr Color TabColour{0.3f, 0.4f, 0.6f, 1.0f};
constexpr Color QuietText{0.35f, 0.4f, 0.5f, 1.0f};
// The figure stands at the origin; this view puts it between the top bar and the panel.
constexpr glm::vec3 LookAt{0.0f, -0.55f, 0.0f};
constexpr float ViewTilt = 6.0f;
constexpr float ViewSize = 5.3f;
constexpr float LevelLoadDelay = 0.6f;
// Positions are measured from the centre of the 1920-unit-high screen. The bar is 140 high, so
// centred at 890 it runs from 820 to 960 and its upper edge meets the top of the screen. A change
// of either number has to keep that sum.
constexpr float TopBarY = 890.0f;
constexpr glm::vec2 TopButton{300.0f, 96.0f};
constexpr glm::vec2 HomeButton{620.0f, 130.0f};
// Where the figure stands on the reference screen, above the home screen's buttons.
constexpr glm::vec2 StageAreaAt{0.0f, 370.0f};
// Centred at y 370, the area covers 20 to 720. That stays below the top bar, which begins at 820,
// and above the label with the chosen character, whose top is at -65.
constexpr glm::vec2 StageAreaSize{760.0f, 700.0f};
constexpr glm::vec2 DialogueSize{1040.0f, 1000.0f};
// With a height of 1000 the dialogue spans -930 to 70, which leaves the upper half of the screen
// to the figure and 30 units free at the bottom.
constexpr float DialogueY = -430.0f;
constexpr glm::vec2 TabSize{230.0f, 90.0f};
// Measured inside the dialogue: the tabs fill 285 to 375, and a page of 760 centred at -100 ends
// at 280. Only 5 units separate them, so taller tabs or pages need new positions as well.
constexpr float TabRowY = 330.0f;
constexpr glm::vec2 PageSize{1000.0f, 760.0f};
constexpr float PageY = -100.0f;
// Measured inside the page, whose lower edge is at -380. The button is 120 high and reaches down
// to -350.
constexpr float PageButtonY = -290.0f;
constexpr glm::vec2 PageButton{520.0f, 120.0f};
constexpr float CharacterCell = 300.0f;
constexpr float CharacterIcon = 220.0f;
constexpr float AddonCell = 200.0f;
constexpr float AddonIcon = 150.0f;
constexpr float BadgeSide = 64.0f;
// The key that ties the registered template to the addon pages, which ask for their cells by this
// name. Both sides use the constant so that they can't drift apart.
constexpr std::string_view CellTemplate = "CharacterSelection Addon Cell";

// Each name here is registered as a sprite with the addon icon's size. Keep the array's length
// equal to the number of names: a larger length compiles too, but fills the rest with empty
// strings, which would then be registered.
const std::array<std::string, 10> AddonIcons{"milo_cap",      "milo_top_hat", "milo_hair",    "milo_shirt",
                                             "milo_overalls", "juno_beret",   "juno_top_hat", "juno_hair",
                                             "juno_shirt",    "juno_dress"};

// The scene's names are string views, while the engine calls take std::string, and that conversion
// has to be explicit.
std::string Str(std::string_view s) {
    return std::string(s);
}

std::string NameOf(const std::shared_ptr<KvCharacterDataSo>& character) {
    // The prefab names the character ("CharacterSelection Juno"); the last word is the name.
    const std::string& prefab = character->CharacterPrefab();
    // For "CharacterSelection Juno" the last space is at index 18, so the copy starts at 19 and
    // gives "Juno". A name without a space is returned whole, because rfind then yields npos and
    // adding 1 wraps it to 0.
    return prefab.substr(prefab.rfind(' ') + 1);
}

Engine::Text* Label(const std::string& name, GameObject& parent, glm::vec2 at, glm::vec2 size,
                    std::string text, int fontSize, Color colour = ShellPalette::DarkText) {
    Engine::Text* label = SceneUi::Label(name, parent, at, size, std::move(text), fontSize);
    label->SetColor(colour);
    return label;
}

std::string Upper(std::string text) {
    // The cast to unsigned char is required, since std::toupper is undefined for the negative
    // values a plain char can hold. The text was taken by value, so the caller's string keeps its
    // case.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Expects a button from MakeButton, which gives its object a child named "Caption" holding the
// text. Renaming that child there means changing the lookup here.
Engine::Text* CaptionOf(const Engine::Component& button) {
    return button.GetTransform().Find("Caption")->GetGameObject().GetComponent<Engine::Text>();
}

// The source is kept and called after the builder has returned, so it must not capture locals by
// reference. The sources in this scene capture nothing: they fetch the manager on every call and
// fall back to a fixed or empty text when there is none.
void Live(Engine::Text& text, std::function<std::string()> source) {
    auto* live = text.GetGameObject().AddComponent<LiveLabel>();
    live->text = &text;
    live->source = std::move(source);
}

// Puts the behaviour B on the same object as an Engine::Button and returns B, so the caller can
// set its fields. The caption is a separate white child label instead of the button's own text,
// which lets CaptionOf find it and Live or a cost text rewrite it. B is added last, when the
// button and the caption are already there.
template <class B>
B* MakeButton(std::string_view name, GameObject& parent, glm::vec2 at, glm::vec2 size, std::string caption,
              Color colour, int fontSize = 44) {
    Engine::Button* button = SceneUi::MakeButton(Str(name), parent, at, size, "", colour);
    Label("Caption", button->GetGameObject(), {0.0f, 0.0f}, size, std::move(caption), fontSize,
          Color::White());
    return button->GetGameObject().AddComponent<B>();
}

// A frame around `owner`'s object (four bars just inside its edges), shown while it is selected.
template <class Owner> void AddHighlight(Owner& owner, glm::vec2 size) {
    constexpr float Bar = 10.0f;
    GameObject& object = owner.GetGameObject();
    GameObject* frame = SceneUi::Element("Highlight", object, {0.0f, 0.0f}, size, false);
    // The offsets are for the centres of the bars, so half a bar is taken off to keep the outer
    // edge flush with the object. For a tab of 230 x 90, x is 115 - 5 = 110 and y is 45 - 5 = 40.
    const float x = size.x * 0.5f - Bar * 0.5f;
    const float y = size.y * 0.5f - Bar * 0.5f;
    // The order is top, bottom, left, right. All bars run the full length of their side and
    // overlap at the corners, which leaves no gaps. They ignore raycasts, so a press on the frame
    // still reaches the button under it.
    for (const auto& [at, extent] : {std::pair{glm::vec2{0.0f, y}, glm::vec2{size.x, Bar}},
                                     std::pair{glm::vec2{0.0f, -y}, glm::vec2{size.x, Bar}},
                                     std::pair{glm::vec2{-x, 0.0f}, glm::vec2{Bar, size.y}},
                                     std::pair{glm::vec2{x, 0.0f}, glm::vec2{Bar, size.y}}})
        SceneUi::MakeImage("Bar", *frame, at, extent, HighlightColour)->SetRaycastTarget(false);
    // The links run from the owner to its selectable object, from there to the selection effect,
    // and from that to the frame. Owner can be any component with a selectableObject field; here
    // these are the tab buttons and both kinds of cell.
    auto* effect = object.AddComponent<KvSelectionObjects>();
    effect->selectionObjects.emplace_back(frame);
    auto* selectable = object.AddComponent<KvSelectableObject>();
    selectable->selectionObjects = effect;
    owner.selectableObject = selectable;
}

// The sizes match the ones the cells use for their icons: 220 units for a character and 150 for an
// addon. A new character needs a line of its own here, and a new addon an entry in AddonIcons.
void RegisterSprites() {
    Engine::SpriteTable::Register("character_milo", glm::vec2(CharacterIcon));
    Engine::SpriteTable::Register("character_juno", glm::vec2(CharacterIcon));
    for (const std::string& icon : AddonIcons)
        Engine::SpriteTable::Register(icon, glm::vec2(AddonIcon));
}

// A tile with the addon's picture, a padlock while it is locked and a tick while it is worn; pressing it
// tries the addon on (and wears it when it is unlocked).
void RegisterCellTemplate() {
    // The builder captures nothing and works only on the root it is given, so the pointers it
    // stores always refer to parts of that same cell and never to those of another.
    Engine::Templates::Register(Str(CellTemplate), [](GameObject& root) {
        auto* rect = root.AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(glm::vec2(AddonCell));
        auto* tile = root.AddComponent<Engine::Image>(Str(SceneUi::RoundedSprite));
        tile->SetType(Engine::ImageType::Sliced);
        tile->SetColor(CellColour);
        root.AddComponent<Engine::Button>();
        root.AddComponent<KvLoadCharacterAddonButton>();
        auto* cell = root.AddComponent<KvCharacterAddonSelectionTabElement>();
        AddHighlight(*cell, glm::vec2(AddonCell));
        Engine::Image* icon = SceneUi::Icon("Icon", root, {0.0f, 0.0f}, AddonIcon, "");
        cell->iconImg = icon;
        auto* badges = root.AddComponent<DemoCellBadges>();
        badges->addonCell = cell;
        badges->icon = &icon->GetGameObject();
        // The badges sit in the two upper corners, lock on the right and tick on the left, so both
        // can be told apart at a glance. At 70 with a half side of 32 they reach 102, just past
        // the cell's edge at 100.
        badges->lock = &SceneUi::Icon("Lock", root, {70.0f, 70.0f}, BadgeSide, "lock")->GetGameObject();
        badges->worn = &SceneUi::Icon("Worn", root, {-70.0f, 70.0f}, BadgeSide, "tick")->GetGameObject();
    });
}

// The stage: a floor disc, and each character's two figures (the selected-mode one and the preview).
DemoModelStage* BuildStage(const std::vector<std::shared_ptr<KvCharacterDataSo>>& characters) {
    DemoStage::View view;
    view.lookAt = LookAt;
    view.tilt = ViewTilt;
    view.size = ViewSize;
    DemoStage::MainCamera(view)->SetBackgroundColor(Backdrop);
    GameObject* stage = GameObject::Create(Str(Names::Stage));
    // The centre lies as far below zero as the vertical scale, so a primitive cylinder two units
    // tall gets its top at y = 0, the height the figures stand on. Change the two 0.05 values
    // together.
    DemoStage::Shape("Floor", *stage, Engine::PrimitiveType::Cylinder, {0.0f, -0.05f, 0.0f},
                     {2.6f, 0.05f, 2.0f}, Floor);
    // The dressing light: whatever switches it on asks for the selection panel; it stays on exactly
    // while the panel is open.
    GameObject* light = GameObject::Create(Str(Names::Spotlight), false, &stage->GetTransform());
    // Glow and beam use the same rule upwards: centre and vertical scale are equal, so both rest
    // on y = 0. The glow is 0.012 thick, which lifts its top clear of the floor's surface and
    // keeps the two from flickering into each other.
    DemoStage::Shape("Glow", *light, Engine::PrimitiveType::Cylinder, {0.0f, 0.006f, 0.0f},
                     {1.7f, 0.006f, 1.3f}, Spotlight);
    DemoStage::Shape("Beam", *light, Engine::PrimitiveType::Cylinder, {0.0f, 1.45f, 0.0f},
                     {1.5f, 1.45f, 1.1f}, SpotlightBeam);
    // The light was created switched off, so adding this component during the build doesn't
    // request the panel. The request comes with the later change from off to on.
    light->AddComponent<KvEnableCharacterSelectionWindowOnEnable>();
    auto* figures = stage->AddComponent<DemoModelStage>();
    // Both figures come from the same template and differ only in name and flags: for Juno they
    // are called "Juno" and "Juno Preview".
    for (const std::shared_ptr<KvCharacterDataSo>& character : characters) {
        DemoModelStage::Figure figure;
        figure.character = character;
        GameObject* selected = Engine::Instantiate(character->CharacterPrefab(), &stage->GetTransform());
        GameObject* preview = Engine::Instantiate(character->CharacterPrefab(), &stage->GetTransform());
        // A character whose template can't be instantiated is left off the stage, and the others
        // are still built. It keeps its cell in the panel, because the character page goes through
        // the full list.
        if (!selected || !preview)
            continue;
        selected->SetName(NameOf(character));
        preview->SetName(NameOf(character) + " Preview");
        // Only the preview is told to listen to the character manager's events; the selected
        // figure keeps the component's default. The template must therefore carry a
        // KvCharacterAddonsManager on its root.
        preview->GetComponent<KvCharacterAddonsManager>()->listenCharacterManagerEvents = true;
        // Both figures start hidden. They stand in the same place, so they would overlap if they
        // were shown together.
        selected->SetActive(false);
        preview->SetActive(false);
        figure.selected = selected;
        figure.preview = preview;
        figures->figures.push_back(figure);
    }
    return figures;
}

void BuildTopBar(GameObject& canvas) {
    Engine::Image* bar = SceneUi::MakeImage("Top Bar", canvas, {0.0f, TopBarY},
                                            {SceneUi::ReferenceSize.x, 140.0f}, ShellPalette::Bar);
    SceneUi::PinToEdge(bar->GetGameObject(), SceneUi::Edge::Top, true);
    // The label covers -510 to 50 and the button 190 to 490, both within the bar's half width of
    // 540. The text is aligned left so that it grows towards the button as the points gain digits.
    Engine::Text* points = Label(Str(Names::PointsLabel), bar->GetGameObject(), {-230.0f, 0.0f},
                                 {560.0f, 100.0f}, "", 50, Color::White());
    points->SetAlignment(Engine::TextAnchor::MiddleLeft);
    auto* label = points->GetGameObject().AddComponent<KvPoints>();
    label->prefix = "Points: ";
    Engine::Button* add = SceneUi::MakeButton(Str(Names::AddPoints), bar->GetGameObject(), {340.0f, 0.0f},
                                              TopButton, "", ShellPalette::GreenButton);
    Label("Caption", add->GetGameObject(), {0.0f, 0.0f}, TopButton,
          Engine::Format("+{0} POINTS", CharacterSelectionScene::PointsPerPress), 40, Color::White());
    // The caption and the award read the same constant, so the button can't promise a different
    // number of points from what it gives.
    add->onClick.Add([] { KvGameManager::AddPoints(CharacterSelectionScene::PointsPerPress); });
}

KvMainMenu* BuildHome(GameObject& canvas, GameObject& spotlight) {
    GameObject* home = SceneUi::Stretched("Home", canvas);
    auto* menu = home->AddComponent<KvMainMenu>();
    // A tap on the figure switches the dressing light on, which opens the panel.
    Engine::Image* area = SceneUi::MakeImage(Str(Names::StageArea), *home, StageAreaAt, StageAreaSize,
                                             Color{1.0f, 1.0f, 1.0f, 0.0f});
    // The handler holds a Ref instead of a raw pointer and tests it on each press, so a press does
    // nothing once the light is gone.
    Engine::Ref<GameObject> light(&spotlight);
    // The fully transparent image gives this button its area to press. Switching on a light that
    // is already on triggers nothing, so the tap relies on the light going out when the panel
    // closes; the condition set in Build takes care of that.
    area->GetGameObject().AddComponent<Engine::Button>()->onClick.Add([light] {
        if (GameObject* on = light.Get())
            on->SetActive(true);
    });
    Engine::Text* chosen = Label("Chosen", *home, {0.0f, -110.0f}, {1000.0f, 90.0f}, "", 56);
    // This follows the selected character, the one to be played, and not the one being looked at
    // in the panel. It stays empty until there is a selection, as NameOf needs a character.
    Live(*chosen, [] {
        const KvCharacterManager* manager = KvCharacterManager::Instance();
        return manager && manager->SelectedPlayerData()
                   ? "Your character: " + NameOf(manager->SelectedPlayerData())
                   : std::string();
    });
    auto* open = MakeButton<KvCharacterSelectionPanelButton>(
        Names::OpenPanel, *home, {0.0f, -300.0f}, HomeButton, "CHARACTERS", ShellPalette::BlueButton);
    // The same component serves the CHARACTERS and CLOSE buttons, and this flag decides which way
    // it works.
    open->OpenPanel = true;
    MakeButton<KvPlayButton>(Names::Play, *home, {0.0f, -470.0f}, HomeButton, "PLAY",
                             ShellPalette::GreenButton);
    Label("Hint", *home, {0.0f, -680.0f}, {1000.0f, 150.0f},
          "Earn points, buy a character and dress it up\n(tap the figure or CHARACTERS), then play as it.\n"
          "Choices are kept.",
          40, QuietText);
    return menu;
}

// The level's read-out while it runs, with a way back to the home screen.
void BuildLevel(GameObject& canvas) {
    GameObject* level = SceneUi::Stretched(Str(Names::Playing), canvas, false);
    Engine::Text* playing = Label("Playing Label", *level, {0.0f, -200.0f}, {1000.0f, 110.0f}, "", 70);
    Live(*playing, [] {
        const KvCharacterManager* manager = KvCharacterManager::Instance();
        return manager && manager->SelectedPlayerData()
                   ? "Playing as " + NameOf(manager->SelectedPlayerData())
                   : "";
    });
    Label("Level Hint", *level, {0.0f, -310.0f}, {1000.0f, 80.0f}, "The level is running", 44, QuietText);
    Engine::Button* menu = SceneUi::MakeButton(Str(Names::Menu), *level, {0.0f, -480.0f}, HomeButton, "",
                                               ShellPalette::GreyButton);
    Label("Caption", menu->GetGameObject(), {0.0f, 0.0f}, HomeButton, "MENU", 44, Color::White());
    // Going back reloads this scene by name instead of hiding the read-out, so Build and all its
    // registrations run again and must bear repetition.
    menu->onClick.Add([] { Engine::SceneManager::LoadScene(Str(CharacterSelectionScene::Name)); });
    // The component sits on the canvas and not on the read-out it controls: an inactive object
    // gets no updates, so placed there it could never switch itself back on.
    auto* show = canvas.AddComponent<DemoShowWhile>();
    show->target = level;
    // Without a level manager the read-out counts as hidden. The manager is the last thing Build
    // creates, so the test is needed.
    show->condition = [] {
        const KvLevelManager* manager = KvLevelManager::Instance();
        return manager && manager->LevelState() == KvLevelState::Progress;
    };
}

template <class TabButton>
TabButton* AddTabButton(std::string_view name, GameObject& dialogue, float x, const std::string& caption) {
    // The button doesn't know its page yet; BuildPanel links the two once both exist.
    auto* button = MakeButton<TabButton>(name, dialogue, {x, TabRowY}, TabSize, caption, TabColour, 30);
    AddHighlight(*button, TabSize);
    return button;
}

// The buy button with its price on it, and the button that selects or wears, in one place: the page shows
// one of the two.
template <class Buy, class Select>
std::pair<Buy*, Select*> AddBuyAndSelect(GameObject& page, std::string_view buyName,
                                         std::string_view selectName, const std::string& selectCaption) {
    auto* buy =
        MakeButton<Buy>(buyName, page, {0.0f, PageButtonY}, PageButton, "", ShellPalette::GreenButton);
    Engine::Text* price = CaptionOf(*buy);
    // The cost text writes into the caption, so price and button are one label. Prefix and suffix
    // bring their own spaces: a cost of 200 reads "BUY FOR 200 POINTS".
    auto* cost = price->GetGameObject().template AddComponent<KvCostText>();
    cost->text = price;
    cost->prefix = "BUY FOR ";
    cost->suffix = " POINTS";
    buy->costText = cost;
    // Buy and select share one position and size, so at most one of them may be active. Both start
    // hidden, and the page's tab component receives both to switch between them.
    buy->GetGameObject().SetActive(false);
    auto* select = MakeButton<Select>(selectName, page, {0.0f, PageButtonY}, PageButton, selectCaption,
                                      ShellPalette::BlueButton);
    select->GetGameObject().SetActive(false);
    return {buy, select};
}

KvCharacterSelectionTab*
BuildCharacterPage(GameObject& dialogue, const std::vector<std::shared_ptr<KvCharacterDataSo>>& characters) {
    GameObject* page = SceneUi::Element("Character Page", dialogue, {0.0f, PageY}, PageSize);
    auto* tab = page->AddComponent<KvCharacterSelectionTab>();
    const float span = CharacterCell + 80.0f;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::shared_ptr<KvCharacterDataSo>& character = characters[i];
        // Centres the row on the page. With a span of 380, two characters land at -190 and 190,
        // and a single one at 0. The casts come before the subtraction because the unsigned
        // difference would wrap for the first cells. Three characters would take 1060 units, more
        // than the page's 1000.
        const float x =
            (static_cast<float>(i) - (static_cast<float>(characters.size()) - 1.0f) * 0.5f) * span;
        // The character's id becomes part of the cell's name, so ids have to be unique for a cell
        // to be found by name.
        Engine::Image* tile = SceneUi::MakeImage(
            Str(Names::CharacterCellPrefix) + std::to_string(character->Id()), *page, {x, 150.0f},
            glm::vec2(CharacterCell), CellColour, Str(SceneUi::RoundedSprite));
        tile->SetType(Engine::ImageType::Sliced);
        GameObject& object = tile->GetGameObject();
        object.AddComponent<Engine::Button>();
        // The load button and the cell below must be given the same character, or a press would
        // show someone other than the one pictured.
        object.AddComponent<KvLoadCharacterButton>()->SetCharacterDataToLoad(character);
        auto* cell = object.AddComponent<KvCharacterSelectionTabElement>();
        cell->data = character;
        AddHighlight(*cell, glm::vec2(CharacterCell));
        Engine::Image* icon = SceneUi::Icon("Icon", object, {0.0f, 0.0f}, CharacterIcon, "");
        cell->iconImg = icon;
        auto* badges = object.AddComponent<DemoCellBadges>();
        badges->characterCell = cell;
        badges->icon = &icon->GetGameObject();
        // A character cell is larger, so its badges sit at 110 and reach 142, inside the edge at
        // 150.
        badges->lock = &SceneUi::Icon("Lock", object, {110.0f, 110.0f}, BadgeSide, "lock")->GetGameObject();
        badges->worn = &SceneUi::Icon("Worn", object, {-110.0f, 110.0f}, BadgeSide, "tick")->GetGameObject();
        // The name belongs to the page and not to the tile, so it repeats the tile's x. The tile
        // ends at y 0 and the label begins at -5, outside the selection frame.
        Label("Name", *page, {x, -40.0f}, {CharacterCell + 60.0f, 70.0f}, NameOf(character), 46);
    }
    Engine::Text* status = Label("Status", *page, {0.0f, -140.0f}, {960.0f, 70.0f}, "", 40, QuietText);
    // This follows the loaded character, the one being looked at, which may differ from the
    // selected one on the home screen.
    Live(*status, [] {
        const KvCharacterManager* manager = KvCharacterManager::Instance();
        const auto shown = manager ? manager->LoadedCharacterData() : nullptr;
        if (!shown)
            return std::string();
        // The lock is tested first, so the two later texts are used only for a character that is
        // already unlocked.
        if (shown->IsLocked())
            return NameOf(shown) + Engine::Format(" is locked: {0} points", shown->Cost());
        return NameOf(shown) +
               (shown->IsSelected() ? " is your character" : " is yours: select to play as it");
    });
    auto [buy, select] = AddBuyAndSelect<KvCharacterBuyButton, KvSelectCharacterButton>(
        *page, Names::BuyCharacter, Names::SelectCharacter, "PLAY");
    // Selecting closes the panel and starts the level, so the button says so.
    Live(*CaptionOf(*select), [] {
        // The caption names the character being looked at, for example "PLAY AS JUNO", and falls
        // back to "PLAY" while none is loaded.
        const KvCharacterManager* manager = KvCharacterManager::Instance();
        const auto shown = manager ? manager->LoadedCharacterData() : nullptr;
        return shown ? "PLAY AS " + Upper(NameOf(shown)) : std::string("PLAY");
    });
    tab->characterBuyButton = buy;
    tab->selectCharacterButton = select;
    return tab;
}

// Builds one page per addon kind, and the kind is all that tells their behaviour apart. The buy
// and wear buttons have the same names on all three pages, so a search by name has to start from
// the page in question.
KvAddonSelectionTab* BuildAddonPage(GameObject& dialogue, const std::string& name,
                                    KvCharacterAddonsType kind) {
    GameObject* page = SceneUi::Element(name + " Page", dialogue, {0.0f, PageY}, PageSize, false);
    auto* tab = page->AddComponent<KvAddonSelectionTab>();
    tab->AddonType = kind;
    // The page holds the template's name and not an object, so the template has to be registered
    // before the first cell is made.
    tab->tabElementPrefab = Str(CellTemplate);
    // The content area spans -140 to 320 in the page, which leaves 90 units above the buttons. The
    // notice is centred on the same point, so it appears where the cells would be.
    GameObject* content = SceneUi::Element("Content", *page, {0.0f, 90.0f}, {PageSize.x, 460.0f});
    content->AddComponent<DemoCellGrid>();
    tab->content = content;
    Engine::Text* notice = Label("Notice", *page, {0.0f, 90.0f}, {900.0f, 120.0f},
                                 "Buy this character\nto dress it up", 48, QuietText);
    tab->unlockingCharacterNotification = notice;
    tab->reverseToSelectedCharacterIfLocked = false;
    auto [buy, select] = AddBuyAndSelect<KvCharacterAddonBuyButton, KvSelectCharacterAddonButton>(
        *page, Names::BuyAddon, Names::WearAddon, "WEAR");
    // The button stays the same for a worn addon and only its caption changes. With no addon tried
    // on it reads "WEAR".
    Live(*CaptionOf(*select), [] {
        const KvCharacterManager* manager = KvCharacterManager::Instance();
        const auto tried = manager ? manager->LoadedCharacterAddon() : nullptr;
        return tried && tried->IsSelected() ? std::string("WORN") : std::string("WEAR");
    });
    tab->characterAddonBuyButton = buy;
    tab->selectCharacterAddonButton = select;
    return tab;
}

KvCharacterSelectionPanel* BuildPanel(GameObject& canvas,
                                      const std::vector<std::shared_ptr<KvCharacterDataSo>>& characters) {
    GameObject* object = SceneUi::Element(Str(Names::Panel), canvas, {0.0f, DialogueY}, DialogueSize, false);
    auto* panel = object->AddComponent<KvCharacterSelectionPanel>();
    Engine::Image* box = object->AddComponent<Engine::Image>(Str(SceneUi::RoundedSprite));
    box->SetType(Engine::ImageType::Sliced);
    box->SetColor(ShellPalette::Dialogue);
    Engine::Text* title = Label("Title", *object, {-230.0f, 440.0f}, {520.0f, 90.0f}, "CHARACTERS", 56);
    title->SetAlignment(Engine::TextAnchor::MiddleLeft);
    auto* close = MakeButton<KvCharacterSelectionPanelButton>(
        Names::ClosePanel, *object, {380.0f, 440.0f}, {220.0f, 80.0f}, "CLOSE", ShellPalette::GreyButton, 38);
    close->OpenPanel = false;

    auto* tabs = object->AddComponent<KvCharacterSelectionTabManager>();
    // Pages come before tab buttons because each button is handed its page further down. They take
    // up the same area, and only the character page is created visible.
    KvCharacterSelectionTab* characterPage = BuildCharacterPage(*object, characters);
    KvAddonSelectionTab* hatPage = BuildAddonPage(*object, "Hat", KvCharacterAddonsType::Hat);
    KvAddonSelectionTab* hairPage = BuildAddonPage(*object, "Hair", KvCharacterAddonsType::Hair);
    KvAddonSelectionTab* torsoPage = BuildAddonPage(*object, "Torso", KvCharacterAddonsType::Torso);
    // The tabs are 260 apart and 230 wide, which leaves gaps of 30. The outer ones reach 505,
    // within the dialogue's half width of 520, so a fifth tab needs narrower ones.
    auto* characterTab =
        AddTabButton<KvOpenCharacterSelectionTabButton>(Names::CharacterTab, *object, -390.0f, "CHARACTER");
    auto* hatTab = AddTabButton<KvOpenHatSelectionTabButton>(Names::HatTab, *object, -130.0f, "HAT");
    auto* hairTab = AddTabButton<KvOpenHairSelectionTabButton>(Names::HairTab, *object, 130.0f, "HAIR");
    auto* torsoTab = AddTabButton<KvOpenTorsoSelectionTabButton>(Names::TorsoTab, *object, 390.0f, "TORSO");
    characterTab->SetTabPanelToActive(characterPage);
    hatTab->SetTabPanelToActive(hatPage);
    hairTab->SetTabPanelToActive(hairPage);
    torsoTab->SetTabPanelToActive(torsoPage);
    // Panels and buttons are listed in the same order, so the entries at one index belong
    // together. A new tab goes into both lists at the same place.
    tabs->tabPanels = {characterPage, hatPage, hairPage, torsoPage};
    tabs->tabButtons = {characterTab, hatTab, hairTab, torsoTab};
    // Every opening starts on the character tab.
    tabs->defaultActiveButton = characterTab;
    tabs->defaultActiveButtonTriggerDelay = 0.0f;
    return panel;
}

KvFadePanel* BuildFade() {
    // The fade has a canvas of its own with order 10, above the interface at 0, so it covers the
    // top bar and the panel as well. It starts hidden and leaves the screen clear until it is
    // used.
    GameObject& root = SceneUi::MakeCanvas("Fade Canvas", 10)->GetGameObject();
    GameObject* object = SceneUi::Stretched("Fade", root, false);
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor(FadeColour);
    auto* fade = object->AddComponent<KvFadePanel>();
    fade->image = image;
    return fade;
}

} // namespace

// The order of the steps matters. Templates and sprites are registered before anything refers to
// them by name, the stage comes before the home screen that needs its light, and the panel comes
// before the objects that are given a pointer to it.
void CharacterSelectionScene::Build() {
    (void)KvGameManager::Instance();
    (void)KvCharacterManager::Instance();
    CharacterModels::Register();
    RegisterSprites();
    RegisterCellTemplate();
    // The manager loads when the scene's objects wake; the scene is laid out from the same assets.
    const std::vector<std::shared_ptr<KvCharacterDataSo>> characters =
        Engine::Assets::LoadAll<KvCharacterDataSo>("CharactersData/");

    DemoModelStage* stage = BuildStage(characters);
    GameObject& canvas = SceneUi::MakeCanvas("Interface", 0)->GetGameObject();
    BuildTopBar(canvas);
    // The lookup relies on BuildStage having made the light a direct child of the stage under this
    // name, even though it is inactive.
    GameObject& spotlight = stage->GetTransform().Find(Str(Names::Spotlight))->GetGameObject();
    KvMainMenu* menu = BuildHome(canvas, spotlight);
    BuildLevel(canvas);
    KvCharacterSelectionPanel* panel = BuildPanel(canvas, characters);
    // Filled in afterwards, because the stage is built before the panel exists.
    stage->panel = panel;
    // Placed on the stage for the same reason as the read-out's switch: on the light itself it
    // would stop working once the light is off.
    auto* lit = stage->GetGameObject().AddComponent<DemoShowWhile>();
    lit->target = &spotlight;
    const Engine::Ref<KvCharacterSelectionPanel> open(panel);
    // The light also comes on when the panel was opened with the CHARACTERS button; it then asks
    // for a panel that is already open. If the panel is gone or one of its parents is hidden, the
    // light goes out.
    lit->condition = [open] {
        const KvCharacterSelectionPanel* p = open.Get();
        return p && p->GetGameObject().ActiveInHierarchy();
    };
    auto* selection = GameObject::Create("Selection UI")->AddComponent<KvCharacterSelectionUI>();
    selection->characterSelectionPanel = panel;

    // The UI manager is handed the home menu and the fade directly, so both have to be built by
    // the time it starts.
    auto* ui = GameObject::Create("KvUIManager")->AddComponent<KvUIManager>();
    ui->mainMenu = menu;
    ui->fadePanel = BuildFade();
    // Last, so everything it reaches for is in place when it starts.
    auto* level = GameObject::Create("KvLevelManager")->AddComponent<KvLevelManager>();
    level->levelLoadDelay = LevelLoadDelay;
}
