// The toolkit widgets demo: a column of sections over a strip of 3D world, laid out in the canvas's
// reference units (1080 x 1920, matched on height, so a wide window shows the same column).
#include "demos/toolkit_widgets/ToolkitWidgetsScene.h"

#include "demos/DemoStage.h"

#include "demos/toolkit_widgets/BallRoller.h"
#include "demos/toolkit_widgets/DemoUnlockButton.h"
#include "demos/toolkit_widgets/LiveLabel.h"
#include "demos/toolkit_widgets/Spinner.h"
#include "demos/toolkit_widgets/UnlockReceiver.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShellPalette.h"
#include "toolkit/shared/activation/KvEnableDisableEventDispatcher.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/global_time/KvGlobalTimeManager.h"
#include "toolkit/shared/global_time/KvGlobalTimeManagerEvent.h"
#include "toolkit/shared/layout/KvSpacer.h"
#include "toolkit/shared/layout/KvUiToWorldPos.h"
#include "toolkit/shared/logging/KvLogHandler.h"
#include "toolkit/shared/misc/KvSelectionObjects.h"
#include "toolkit/shared/selection/KvSelectableObject.h"
#include "toolkit/shared/sound/KvSoundManager.h"
#include "toolkit/shared/tabs/KvOpenTabButton.h"
#include "toolkit/shared/tabs/KvTabManager.h"
#include "toolkit/shared/tabs/KvTabPanel.h"
#include "toolkit/shared/text/KvCostText.h"
#include "toolkit/shared/text/KvPoints.h"
#include "toolkit/shared/tutorial/KvNextTutorialOnTrigger.h"
#include "toolkit/shared/tutorial/KvTutorial.h"
#include "toolkit/shared/tutorial/KvTutorialButton.h"
#include "toolkit/shared/tutorial/KvTutorialEventDispatcher.h"
#include "toolkit/shared/tutorial/KvTutorialManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Format.h"
#include "engine/world/Camera.h"

#include <array>
#include <string>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveType;
using Names = ToolkitWidgetsScene::Names;

// The view: an orthographic camera whose height spans the canvas's reference height, so a world point
// and an interface position line up at 120 reference units per world unit.
constexpr float kCameraSize = 8.0f;
// The world point shown at the centre of the canvas, so ReferenceOf subtracts it and world (3,
// 0.83) becomes reference (0, 0). Moving it slides the 3D strip under sections that stay where
// they are.
constexpr glm::vec3 kLookAt{3.0f, 0.83f, 0.0f};
// The camera size is half the visible height, hence the 2: 1920 / (2 * 8) = 120. ReferenceOf
// depends on this ratio, so the canvas height and the camera size must change together.
constexpr float kUnitsPerWorld = 1920.0f / (2.0f * kCameraSize);
constexpr Color kBackground{0.13f, 0.17f, 0.26f, 1.0f};

// Sections: centre height and size in reference units.
constexpr float kSectionWidth = 1040.0f;
constexpr Color kSectionBack{1.0f, 1.0f, 1.0f, 0.08f};
constexpr Color kSectionTitle = ShellPalette::Gold;
constexpr Color kQuietText{0.8f, 0.85f, 0.95f, 1.0f};
constexpr int kTitleSize = 34;
constexpr int kTextSize = 36;
// Four of these fit side by side at x = -375, -125, 125 and 375: a step of 250 leaves 20 between
// neighbours, and the row ends at 490, inside the section's half width of 520.
constexpr glm::vec2 kButton{230.0f, 72.0f};

// The world strip between the tutorial and the time sections.
constexpr std::array<glm::vec3, 4> kCubesScattered{
    {{0.6f, -1.1f, 0.0f}, {5.6f, 0.5f, 0.0f}, {2.4f, -0.3f, 0.0f}, {5.0f, -1.2f, 0.0f}}};
constexpr std::array<Color, 4> kCubeColours{{{0.9f, 0.35f, 0.35f, 1.0f},
                                             {1.0f, 0.8f, 0.25f, 1.0f},
                                             {0.35f, 0.8f, 0.45f, 1.0f},
                                             {0.7f, 0.45f, 0.95f, 1.0f}}};
constexpr float kCubeSize = 0.9f;
constexpr float kSpacing = 2.0f;
constexpr glm::vec3 kMarkerOffset{0.0f, 0.8f, 0.0f};
// The gap between the tutorial and time sections runs from reference y 55 down to -515, which is
// world y 1.29 to -3.46. Ball, trigger and spinner share this one height inside it, so the ball's
// path from x -0.6 to 3.4 is level and ends at the centre of the trigger.
constexpr float kBallRowY = -2.6f;
constexpr glm::vec3 kBallHome{-0.6f, kBallRowY, 0.0f};
constexpr glm::vec3 kTriggerAt{3.4f, kBallRowY, 0.0f};
constexpr glm::vec3 kSpinnerAt{6.1f, kBallRowY, 0.0f};
// Used twice in BuildTutorial, as the ball's tag and as the tag the trigger box looks for; the two
// must stay equal for the ball to count.
constexpr std::string_view kBallTag = "Ball";

// Sounds: the looping tune and the effect, with their lengths in seconds.
constexpr std::string_view kTune = "Tune";
constexpr float kTuneLength = 2.0f;
constexpr std::string_view kEffect = "Pop";
constexpr float kEffectLength = 0.12f;
constexpr float kMusicVolume = 0.35f;

// One tutorial step is built per entry, in this order. The numbering is part of the text, so
// adding or removing an entry means rewriting the "of 3" in the others.
const std::array<std::string, 3> kSteps{"Step 1 of 3: press Next", "Step 2 of 3: roll the ball into the box",
                                        "Step 3 of 3: press Next to finish"};
const std::string kTutorialIdle = "Tutorial idle: press Start";

// Turns a world point into an offset from the canvas centre. The z value is dropped because the
// view is orthographic and untilted. The trigger at (3.4, -2.6) gives ((3.4 - 3) * 120, (-2.6 -
// 0.83) * 120) = (48, -411.6).
glm::vec2 ReferenceOf(glm::vec3 world) {
    return glm::vec2(world.x - kLookAt.x, world.y - kLookAt.y) * kUnitsPerWorld;
}

// The conversion from string_view to std::string is explicit in C++, so the names declared as
// string_view pass through here wherever a std::string is needed.
std::string Str(std::string_view s) {
    return std::string(s);
}

// Adds an alignment to the shared label helper and hands the label back, so that callers can chain
// SetColor or attach a widget to its object. Positions are offsets from the parent's centre.
Engine::Text* Label(const std::string& name, GameObject& parent, glm::vec2 at, glm::vec2 size,
                    std::string text, int fontSize = kTextSize,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter) {
    Engine::Text* label = SceneUi::Label(name, parent, at, size, std::move(text), fontSize);
    label->SetAlignment(alignment);
    return label;
}

// A translucent box with its title in the top-left corner; an optional note fills the title line.
GameObject* Section(GameObject& canvas, const std::string& title, float centreY, float height) {
    // The returned box is the parent of the section's contents, so everything placed in it moves
    // along when centreY changes.
    Engine::Image* back = SceneUi::MakeImage(title + " Section", canvas, {0.0f, centreY},
                                             {kSectionWidth, height}, kSectionBack);
    GameObject& box = back->GetGameObject();
    // The title is half the section wide: centred at -250 with a width of 520, its left edge is at
    // -510, 10 inside the box. Its centre sits 30 below the top edge, so a section 140 high has
    // its title line at y 40, the height callers use for text on the right.
    Label("Title", box, {-kSectionWidth * 0.25f + 10.0f, height * 0.5f - 30.0f},
          {kSectionWidth * 0.5f, 44.0f}, title, kTitleSize, Engine::TextAnchor::MiddleLeft)
        ->SetColor(kSectionTitle);
    return &box;
}

Engine::Button* Button(std::string_view name, GameObject& parent, glm::vec2 at, std::string caption,
                       Color colour = ShellPalette::BlueButton, glm::vec2 size = kButton) {
    // Built without the shell's caption, so that every button has one at the demo's size, even one whose
    // text a widget writes later.
    Engine::Button* button = SceneUi::MakeButton(Str(name), parent, at, size, "", colour);
    // LiveCaption and the unlock button look this child up by the name "Caption", so renaming it
    // here would break both.
    Label("Caption", button->GetGameObject(), {0.0f, 0.0f}, size, std::move(caption));
    return button;
}

// The caption of a button follows a state it does not own.
void LiveCaption(Engine::Button& button, std::function<std::string()> source) {
    // The label is found by name among the button's children. A button without one is left as it
    // is, with no live text.
    Engine::Transform* caption = button.GetGameObject().GetTransform().Find("Caption");
    if (!caption)
        return;
    auto* live = caption->GetGameObject().AddComponent<LiveLabel>();
    live->text = caption->GetGameObject().GetComponent<Engine::Text>();
    live->source = std::move(source);
}

// The same attachment as LiveCaption for a label the caller already holds. The source runs at the
// start and again each frame, so it should stay cheap, and whatever it captures must outlive the
// label or be checked on each call.
void Live(Engine::Text& text, std::function<std::string()> source) {
    auto* live = text.GetGameObject().AddComponent<LiveLabel>();
    live->text = &text;
    live->source = std::move(source);
}

void BuildCamera() {
    // With no tilt the camera faces the strip squarely, which ReferenceOf needs: a tilted view
    // would no longer map world height to canvas height by one fixed factor.
    DemoStage::View view;
    view.lookAt = kLookAt;
    view.tilt = 0.0f;
    view.size = kCameraSize;
    DemoStage::MainCamera(view)->SetBackgroundColor(kBackground);
}

// The log switch first, so it decides before anything else writes.
void BuildManagers() {
    GameObject* logs = GameObject::Create("Log Handler");
    logs->AddComponent<KvLogHandler>()->enableLogs = true;

    GameObject* time = GameObject::Create("Global Time Manager");
    time->AddComponent<KvGlobalTimeManager>();

    GameObject* sound = GameObject::Create("Sound Manager");
    // The source is not to start by itself and is handed to KvSoundManager as its background
    // music, so the switches in BuildSound and the "music playing" label both concern this one
    // source.
    auto* music =
        sound->AddComponent<Engine::AudioSource>(Engine::AudioClip::Create(Str(kTune), kTuneLength));
    music->SetPlayOnAwake(false);
    music->SetLoop(true);
    music->SetVolume(kMusicVolume);
    sound->AddComponent<KvSoundManager>()->bgMusic = music;
}

// What one tab needs: button and page are object names, while caption and text are what the player
// reads. The colour is the page's background; the tab buttons themselves are all grey. The two
// names are views, so they must refer to text that outlives the build, as the constants in Names
// do.
struct TabSpec {
    std::string_view button;
    std::string caption;
    std::string_view page;
    std::string text;
    Color colour;
};

// A group's two tabs over the page they open; the first tab is the one opened by default.
void BuildTabGroup(GameObject& section, const std::string& name, float x, const std::array<TabSpec, 2>& tabs,
                   float defaultDelay) {
    GameObject* root = SceneUi::Element(name, section, {x, -25.0f}, {500.0f, 250.0f});
    auto* group = root->AddComponent<KvTabManager>();
    // The two groups pass different delays, 1.0 and 1.5. Since a tab of one group also affects the
    // pages of the other, giving both the same value would leave the order of the two default tabs
    // unclear.
    group->defaultActiveButtonTriggerDelay = defaultDelay;
    // Seen where a group's pages are all hidden, which any other group's tab does.
    Label("Empty", *root, {0.0f, -45.0f}, {480.0f, 130.0f}, "(no page of this group open)", 28)
        ->SetColor(kQuietText);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const TabSpec& tab = tabs[i];
        // Both pages of a group, and the "Empty" label, take up the same rectangle, so the layout
        // relies on no more than one page being active at a time.
        Engine::Image* pageBack =
            SceneUi::MakeImage(Str(tab.page), *root, {0.0f, -45.0f}, {480.0f, 130.0f}, tab.colour);
        Label("Text", pageBack->GetGameObject(), {0.0f, 0.0f}, {460.0f, 120.0f}, tab.text);
        // The page is made before its button, because the button is given the page as its target
        // below.
        auto* page = pageBack->GetGameObject().AddComponent<KvTabPanel>();
        group->tabPanels.emplace_back(page);

        Engine::Button* engineButton = Button(tab.button, *root, {i == 0 ? -125.0f : 125.0f, 75.0f},
                                              tab.caption, ShellPalette::GreyButton);
        GameObject& buttonObject = engineButton->GetGameObject();
        // The bar hangs just under its button: centred at -36 - 8 = -44 and 10 high, it covers -49
        // to -39 from the button's centre. In the group that is 26 to 36, between the button's
        // lower edge at 39 and the page's top at 20.
        Engine::Image* bar = SceneUi::MakeImage("Highlight", buttonObject, {0.0f, -kButton.y * 0.5f - 8.0f},
                                                {kButton.x, 10.0f}, ShellPalette::Gold);
        // Starts hidden so that neither tab looks chosen before one has been selected.
        bar->GetGameObject().SetActive(false);
        // The highlight is a chain: the tab button refers to the selectable object, that one to
        // the selection objects, and those to the bar. Leaving out a link would cut the bar off
        // from the tab.
        auto* effect = buttonObject.AddComponent<KvSelectionObjects>();
        effect->selectionObjects.emplace_back(&bar->GetGameObject());
        auto* highlight = buttonObject.AddComponent<KvSelectableObject>();
        highlight->selectionObjects = effect;
        auto* button = buttonObject.AddComponent<KvOpenTabButton>();
        button->selectableObject = highlight;
        button->SetTabPanelToActivate(page);
        group->tabButtons.emplace_back(button);
        if (i == 0)
            group->defaultActiveButton = button;
    }
}

// The groups sit at -262 and 262 and are 500 wide, so each stays 12 clear of the middle and 8
// clear of the section's side. They share no objects here; each has its own KvTabManager, panels
// and buttons.
void BuildTabs(GameObject& canvas) {
    GameObject* section = Section(canvas, "Tabs", 700.0f, 330.0f);
    Label("Note", *section, {250.0f, 135.0f}, {520.0f, 44.0f}, "every group follows every tab", 28,
          Engine::TextAnchor::MiddleRight)
        ->SetColor(kQuietText);
    BuildTabGroup(*section, "Shop Tabs", -262.0f,
                  {{{Names::TabHats, "Hats", Names::PageHats, "Shop: hats", {0.2f, 0.55f, 0.6f, 1.0f}},
                    {Names::TabShoes, "Shoes", Names::PageShoes, "Shop: shoes", {0.5f, 0.35f, 0.7f, 1.0f}}}},
                  1.0f);
    BuildTabGroup(
        *section, "Garage Tabs", 262.0f,
        {{{Names::TabCars, "Cars", Names::PageCars, "Garage: cars", {0.75f, 0.45f, 0.2f, 1.0f}},
          {Names::TabBikes, "Bikes", Names::PageBikes, "Garage: bikes", {0.25f, 0.45f, 0.75f, 1.0f}}}},
        1.5f);
}

void BuildPoints(GameObject& canvas) {
    GameObject* section = Section(canvas, "Points and unlock", 420.0f, 200.0f);
    // Created empty because the KvPoints added to the same object supplies the text, starting with
    // the prefix.
    Engine::Text* pointsText =
        Label(Str(Names::PointsLabel), *section, {-262.0f, 10.0f}, {480.0f, 60.0f}, "", 40);
    auto* points = pointsText->GetGameObject().AddComponent<KvPoints>();
    points->prefix = "Points: ";

    Engine::Button* add = Button(Names::AddPoints, *section, {262.0f, 10.0f},
                                 Engine::Format("+{0} points", ToolkitWidgetsScene::PointsPerPress),
                                 ShellPalette::GreenButton, {320.0f, kButton.y});
    // The handler only reports the points to KvGameManager and never touches the label, so other
    // code that adds points needs no knowledge of this screen.
    add->onClick.Add([] { KvGameManager::AddPoints(ToolkitWidgetsScene::PointsPerPress); });

    Engine::Button* unlockButton = Button(Names::UnlockHat, *section, {-262.0f, -62.0f}, "",
                                          ShellPalette::BlueButton, {440.0f, kButton.y});
    GameObject& unlockObject = unlockButton->GetGameObject();
    // The price goes on the caption's own object, where the Text is, and not on the button. The
    // lookup is used without a check because Button has just created that child.
    auto* cost = unlockObject.GetTransform().Find("Caption")->GetGameObject().AddComponent<KvCostText>();
    cost->prefix = "Unlock hat for ";
    // The unlock component sits beside the Button on the same object. It gets its cost text first,
    // then the way of paying and the price.
    auto* unlock = unlockObject.AddComponent<DemoUnlockButton>();
    unlock->costText = cost;
    unlock->enableEditorLogs = true;
    unlock->SetUnlockMedium(KvUnlockMedium::Points);
    unlock->SetCost(ToolkitWidgetsScene::HatPrice);

    Engine::Text* status =
        Label(Str(Names::HatStatus), *section, {262.0f, -62.0f}, {480.0f, 60.0f}, "Hat: locked");
    // The result is shown by a separate receiver on the status label, which refers to the unlock
    // button, so the button itself knows nothing of this label.
    auto* receiver = status->GetGameObject().AddComponent<UnlockReceiver>();
    receiver->button = unlock;
    receiver->status = status;
    receiver->unlockedText = "Hat: unlocked!";
}

void BuildTutorial(GameObject& canvas, GameObject& world) {
    GameObject* section = Section(canvas, "Tutorial", 180.0f, 250.0f);
    Engine::Text* hint =
        Label(Str(Names::TutorialHint), *section, {0.0f, 30.0f}, {1000.0f, 60.0f}, kTutorialIdle, 38);
    // The step handlers keep a Ref and not a bare pointer, and check it on each call, so a step
    // that fires after the label has gone does nothing.
    const Engine::Ref<Engine::Text> hintRef = hint;

    GameObject* holder = GameObject::Create("Tutorial", true, &section->GetTransform());
    // The manager's list is filled in the order of kSteps, and that list, not the hierarchy, is
    // what it is given as its sequence.
    auto* manager = holder->AddComponent<KvTutorialManager>();
    for (const std::string& text : kSteps) {
        auto* step = GameObject::Create("Step", true, &holder->GetTransform())->AddComponent<KvTutorial>();
        // The text is captured by value although the loop variable is a reference, so each handler
        // owns its own line.
        step->onExecute.Add([hintRef, text] {
            if (Engine::Text* t = hintRef.Get())
                t->SetText(text);
        });
        // Every step puts the idle text back when it ends. Between two steps the hint is right
        // only if the old step's onEnd comes before the new step's onExecute; the other way round,
        // the idle text would cover the new step's line.
        step->onEnd.Add([hintRef] {
            if (Engine::Text* t = hintRef.Get())
                t->SetText(kTutorialIdle);
        });
        manager->tutorials.emplace_back(step);
    }

    Engine::Button* start =
        Button(Names::TutorialStart, *section, {-375.0f, -55.0f}, "Start", ShellPalette::GreenButton);
    // Start goes through a dispatcher component bound to the click, so this button needs no
    // pointer to the manager created above.
    auto* dispatcher = start->GetGameObject().AddComponent<KvTutorialEventDispatcher>();
    start->onClick.Add(dispatcher, &KvTutorialEventDispatcher::StartTutorial);
    // Previous and Next get no click handler here: the KvTutorialButton on the same object carries
    // the action, and only its direction is set.
    Button(Names::TutorialPrevious, *section, {-125.0f, -55.0f}, "Previous")
        ->GetGameObject()
        .AddComponent<KvTutorialButton>()
        ->buttonAction = KvTutorialButton::ButtonAction::Previous;
    Button(Names::TutorialNext, *section, {125.0f, -55.0f}, "Next")
        ->GetGameObject()
        .AddComponent<KvTutorialButton>()
        ->buttonAction = KvTutorialButton::ButtonAction::Next;
    Engine::Button* roll =
        Button(Names::RollBall, *section, {375.0f, -55.0f}, "Roll ball", ShellPalette::GreyButton);

    GameObject* ball = DemoStage::Shape("Ball", world, PrimitiveType::Sphere, kBallHome, glm::vec3(0.7f),
                                        {0.95f, 0.95f, 0.95f, 1.0f});
    ball->SetTag(Str(kBallTag));
    ball->AddComponent<Engine::SphereCollider>();
    // Kinematic because BallRoller's tween sets the position; a dynamic body would also be moved
    // by gravity and contacts and would drift off the path.
    ball->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto* roller = ball->AddComponent<BallRoller>();
    // The same point the ball was created at. Roll puts the ball at home before it moves, so a
    // different value would make it jump on the first press.
    roller->home = kBallHome;
    roller->target = kTriggerAt;
    roll->onClick.Add(roller, &BallRoller::Roll);

    // Half transparent, so the ball can still be seen once it is inside.
    GameObject* box = DemoStage::Shape("Trigger Box", world, PrimitiveType::Cube, kTriggerAt, glm::vec3(1.3f),
                                       {0.4f, 1.0f, 0.55f, 0.5f});
    // A trigger reports the overlap without blocking, which lets the ball travel to the centre of
    // the box.
    box->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    box->AddComponent<KvNextTutorialOnTrigger>()->tagToTrigger = Str(kBallTag);
}

// The world strip: the spacer's row, the marker over one of its cubes, and the spinner of the time
// section, with captions under them.
GameObject* BuildWorld(GameObject& canvas, GameObject& world) {
    // At the world origin, like its parent, so the positions its children are given read the same.
    GameObject* row = GameObject::Create(Str(Names::SpacerRow), true, &world.GetTransform());
    auto* spacer = row->AddComponent<KvSpacer>();
    spacer->space = kSpacing;
    // The order of creation matters: BuildTools picks the marked cube by its child index. Names
    // count from 1, so child 0 is "Cube 1", and the marker's text adds 1 in the same way.
    for (std::size_t i = 0; i < kCubesScattered.size(); ++i) {
        GameObject* cube = DemoStage::Shape("Cube " + std::to_string(i + 1), *row, PrimitiveType::Cube,
                                            kCubesScattered[i], glm::vec3(kCubeSize), kCubeColours[i]);
        // Turned on two axes because the camera looks straight on; unturned, a cube would show one
        // face and look like a flat square.
        cube->GetTransform().SetEulerAngles({15.0f, 30.0f, 0.0f});
    }

    GameObject* spinner = DemoStage::Shape("Spinner", world, PrimitiveType::Cube, kSpinnerAt, glm::vec3(1.0f),
                                           {0.95f, 0.6f, 0.3f, 1.0f});
    spinner->GetTransform().SetEulerAngles({20.0f, 0.0f, 0.0f});
    // 120 degrees per second makes a full turn every 3 seconds at time scale 1, and every 6 at a
    // scale of 0.5.
    spinner->AddComponent<Spinner>()->degreesPerSecond = {0.0f, 120.0f, 0.0f};

    // 90 below the centre of the ball's row: -411.6 - 90 = -501.6. These captions are children of
    // the canvas and not of a section, because ReferenceOf gives offsets from the canvas centre.
    const float captionY = ReferenceOf({0.0f, kBallRowY, 0.0f}).y - 90.0f;
    Label("Ball Caption", canvas, {ReferenceOf(kBallHome).x, captionY}, {260.0f, 44.0f}, "ball", 28)
        ->SetColor(kQuietText);
    Label("Trigger Caption", canvas, {ReferenceOf(kTriggerAt).x, captionY}, {260.0f, 44.0f}, "trigger volume",
          28)
        ->SetColor(kQuietText);
    Label("Spinner Caption", canvas, {ReferenceOf(kSpinnerAt).x, captionY}, {300.0f, 44.0f},
          "spins in scaled time", 28)
        ->SetColor(kQuietText);
    Label("Row Caption", canvas,
          {ReferenceOf({0.0f, 1.1f, 0.0f}).x + 70.0f, ReferenceOf({0.0f, 1.1f, 0.0f}).y}, {420.0f, 44.0f},
          "spacer row: press Line up", 28, Engine::TextAnchor::MiddleLeft)
        ->SetColor(kQuietText);
    return row;
}

void BuildTime(GameObject& canvas) {
    GameObject* section = Section(canvas, "Global time", -580.0f, 130.0f);
    Engine::Text* scale = Label("Time Scale", *section, {250.0f, 35.0f}, {520.0f, 44.0f}, "", 30,
                                Engine::TextAnchor::MiddleRight);
    // Reads the engine's time scale itself and not the button last pressed, so the label also
    // follows a change that comes from elsewhere, such as the end of the fast motion.
    Live(*scale, [] { return Engine::Format("time scale {0:0.00}", Engine::Time::TimeScale()); });
    // Lower than the default button because this section is only 130 high. At y -22 a height of 64
    // reaches up to 10, below the title line's lower edge at 13; the default 72 would reach 14.
    const glm::vec2 size{300.0f, 64.0f};
    Button(Names::SlowMotion, *section, {-330.0f, -22.0f}, "Slow motion", ShellPalette::BlueButton, size)
        ->onClick.Add([] { KvGlobalTimeManagerEvent::DoSlowMotion(0.0f, 0.0f); });
    Button(Names::FastMotion, *section, {0.0f, -22.0f},
           Engine::Format("Fast for {0} s", ToolkitWidgetsScene::FastReturnSeconds), ShellPalette::BlueButton,
           size)
        ->onClick.Add([] { KvGlobalTimeManagerEvent::DoFastMotion(ToolkitWidgetsScene::FastReturnSeconds); });
    Button(Names::RealTime, *section, {330.0f, -22.0f}, "Real time", ShellPalette::GreenButton, size)
        ->onClick.Add([] { KvGlobalTimeManagerEvent::DoRealTime(); });
}

std::string OnOff(const char* what, bool on) {
    return std::string(what) + (on ? " on" : " off");
}

void BuildSound(GameObject& canvas) {
    GameObject* section = Section(canvas, "Sound", -730.0f, 140.0f);
    Engine::Text* state = Label("Music State", *section, {250.0f, 40.0f}, {520.0f, 44.0f}, "", 30,
                                Engine::TextAnchor::MiddleRight);
    Live(*state, [] {
        // A missing manager or a missing tune reads as "music stopped", so the label can be
        // refreshed even when there is no sound object.
        const KvSoundManager* sound = KvSoundManager::HasInstance() ? KvSoundManager::Instance() : nullptr;
        const bool playing = sound && sound->bgMusic && sound->bgMusic->IsPlaying();
        return std::string(playing ? "music playing" : "music stopped");
    });
    // Looks the manager up on each use and keeps no pointer. The switches and their captions use
    // the result directly, so they count on the sound object made in BuildManagers being there as
    // long as they are.
    const auto manager = [] { return KvSoundManager::Instance(); };
    Engine::Button* master =
        Button(Names::MasterSwitch, *section, {-375.0f, -22.0f}, "", ShellPalette::GreyButton);
    // Each of the three switches asks the manager for its present state and sets the opposite. The
    // caption reads that same state every frame, so there is no second copy of it to fall out of
    // step.
    master->onClick.Add([manager] { manager()->EnableMasterSound(!manager()->MasterSoundEnabled()); });
    LiveCaption(*master, [manager] { return OnOff("Master", manager()->MasterSoundEnabled()); });
    Engine::Button* music =
        Button(Names::MusicSwitch, *section, {-125.0f, -22.0f}, "", ShellPalette::GreyButton);
    music->onClick.Add([manager] { manager()->EnableMusic(!manager()->MusicEnabled()); });
    LiveCaption(*music, [manager] { return OnOff("Music", manager()->MusicEnabled()); });
    Engine::Button* effects =
        Button(Names::EffectsSwitch, *section, {125.0f, -22.0f}, "", ShellPalette::GreyButton);
    effects->onClick.Add([manager] { manager()->EnableSoundFx(!manager()->SoundFxEnabled()); });
    LiveCaption(*effects, [manager] { return OnOff("Effects", manager()->SoundFxEnabled()); });
    // The clip is made once and captured by the handler, so presses do not create new ones. It is
    // played at the trigger box's place in the world.
    const auto pop = Engine::AudioClip::Create(Str(kEffect), kEffectLength);
    Button(Names::PlayEffect, *section, {375.0f, -22.0f}, "Play effect", ShellPalette::BlueButton)
        ->onClick.Add([manager, pop] { manager()->PlayFx(pop, kTriggerAt); });
}

void BuildTools(GameObject& canvas, GameObject& row) {
    GameObject* section = Section(canvas, "Layout tools", -880.0f, 140.0f);
    Engine::Text* markerStatus = Label(Str(Names::MarkerStatus), *section, {120.0f, 40.0f}, {300.0f, 44.0f},
                                       "", 30, Engine::TextAnchor::MiddleRight);
    Engine::Text* logState = Label("Log State", *section, {400.0f, 40.0f}, {200.0f, 44.0f}, "", 30,
                                   Engine::TextAnchor::MiddleRight);
    Live(*logState, [] { return std::string(Engine::Log::Enabled() ? "log on" : "log off"); });

    // The marker: a tag over one cube of the row, placed each time it is shown; its relay reports it.
    Engine::Image* marker =
        SceneUi::MakeImage(Str(Names::Marker), canvas, {0.0f, 0.0f}, {170.0f, 50.0f}, ShellPalette::Gold);
    // The marker belongs to the canvas and not to this section, since it has to appear over the 3D
    // strip.
    GameObject& markerObject = marker->GetGameObject();
    Label("Text", markerObject, {0.0f, 0.0f}, {170.0f, 50.0f},
          "Cube " + std::to_string(ToolkitWidgetsScene::MarkedCube + 1), 30)
        ->SetColor(ShellPalette::DarkText);
    auto* placer = markerObject.AddComponent<KvUiToWorldPos>();
    // Needs the row with its cubes already in place, so BuildWorld has to run before this.
    placer->SetPlacementTransform(row.GetTransform().GetChild(ToolkitWidgetsScene::MarkedCube));
    placer->offset = kMarkerOffset;
    auto* relay = markerObject.AddComponent<KvEnableDisableEventDispatcher>();
    const Engine::Ref<Engine::Text> statusRef = markerStatus;
    // The status text hangs on the marker being enabled and disabled, not on the button, so it
    // stays right whoever shows or hides the marker.
    relay->onEnable.Add([statusRef] {
        if (Engine::Text* t = statusRef.Get())
            t->SetText("marker shown");
    });
    relay->onDisable.Add([statusRef] {
        if (Engine::Text* t = statusRef.Get())
            t->SetText("marker hidden");
    });

    const glm::vec2 size{420.0f, 64.0f};
    // The spacer is the one BuildWorld put on the row. The cubes keep their scattered places until
    // the button calls Execute.
    auto* spacer = row.GetComponent<KvSpacer>();
    Button(Names::LineUp, *section, {-260.0f, -22.0f}, "Line up the row", ShellPalette::BlueButton, size)
        ->onClick.Add(spacer, &KvSpacer::Execute);
    const Engine::Ref<GameObject> markerRef = &markerObject;
    Engine::Button* toggle =
        Button(Names::MarkerSwitch, *section, {260.0f, -22.0f}, "", ShellPalette::BlueButton, size);
    // Flips the marker's own active flag. The handler and the live caption belong to the button,
    // which stays active, so they go on working while the marker is hidden.
    toggle->onClick.Add([markerRef] {
        if (GameObject* m = markerRef.Get())
            m->SetActive(!m->ActiveSelf());
    });
    LiveCaption(*toggle, [markerRef] {
        const GameObject* m = markerRef.Get();
        return std::string(m && m->ActiveSelf() ? "Hide the marker" : "Show the marker");
    });
}

} // namespace

// The order of the calls carries dependencies: the managers come before the sections that use
// them, the world object before the tutorial puts its ball and box there, and the row before the
// layout tools that take its spacer and one of its cubes.
void ToolkitWidgetsScene::Build() {
    BuildCamera();
    BuildManagers();
    Engine::Canvas* canvas = SceneUi::MakeCanvas("Widgets Canvas", 0);
    // Matching on height keeps the canvas 1920 units tall in a window of any shape. The factor of
    // 120 units per world unit rests on this; matched on width, the captions would slide away from
    // the 3D objects.
    canvas->SetMatchWidthOrHeight(1.0f);
    GameObject& root = canvas->GetGameObject();
    // Placed now, so that the marker, shown as the scene starts, measures the screen as it is.
    (void)root.GetComponent<Engine::RectTransform>()->Rect();

    Label("Heading", root, {0.0f, 905.0f}, {1040.0f, 70.0f}, "Toolkit widgets", 52);
    BuildTabs(root);
    BuildPoints(root);
    // The 3D objects, at the origin.
    GameObject* world = GameObject::Create("World");
    BuildTutorial(root, *world);
    GameObject* row = BuildWorld(root, *world);
    BuildTime(root);
    BuildSound(root);
    BuildTools(root, *row);
}
