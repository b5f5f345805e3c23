/*
 * Builds a whole merge level in code, from the row of Looks that the level number picks: pitch,
 * enemy line, tiles, merging objects, interface and managers. The helpers create their part and
 * return what others need, and Build hands those pointers on to the UI managers and the referee.
 * Because sport, title and enemy power all come from the one row, the home card, the readout and
 * the verdict agree. EnsureGameManager also runs alone from the splash scene; Build calls it
 * again, which changes nothing once the manager and a points balance exist.
 */
#include "demos/merge_game/MergeLevelScene.h"

#include "demos/DemoStage.h"
#include "demos/merge_game/MergeDemoLevelHooks.h"
#include "demos/merge_game/MergeDemoMergePop.h"
#include "demos/merge_game/MergeDemoReferee.h"
#include "demos/merge_game/MergeDemoTileChain.h"
#include "demos/merge_game/MergeTemplates.h"
#include "demos/toolkit_level/DemoCanvasFit.h"
#include "demos/toolkit_level/ToolkitDemoPanels.h"
#include "game/scenes/SceneUi.h"
#include "game/scenes/ShellPalette.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/text/KvPoints.h"
#include "toolkit/shared/tweens/KvDoScale.h"
#include "toolkit/shared/ui_managers/KvFadePanel.h"
#include "toolkit/shared/ui_managers/KvHomeButton.h"
#include "toolkit/shared/ui_managers/KvLevelInfo.h"
#include "toolkit/shared/ui_managers/KvLevelInfoPanel.h"
#include "toolkit/shared/ui_managers/KvMainMenu.h"
#include "toolkit/shared/ui_managers/KvNextButton.h"
#include "toolkit/shared/ui_managers/KvPlayButton.h"
#include "toolkit/shared/ui_managers/KvRestartButton.h"
#include "toolkit/shared/ui_managers/KvUIManager.h"
#include "toolkit/systems/merger_api/KvDefaultMergeDetector.h"
#include "toolkit/systems/merger_api/KvDefaultMerger.h"
#include "toolkit/systems/merger_api/KvFightButton.h"
#include "toolkit/systems/merger_api/KvMergeListener.h"
#include "toolkit/systems/merger_api/KvMergeManager.h"
#include "toolkit/systems/merger_api/KvMergerButtonsHandler.h"
#include "toolkit/systems/merger_api/KvMergerDataSo.h"
#include "toolkit/systems/merger_api/KvMergerGameplayUIManager.h"
#include "toolkit/systems/merger_api/KvMergerLevelCompletePanel.h"
#include "toolkit/systems/merger_api/KvMergerLevelFailedPanel.h"
#include "toolkit/systems/merger_api/KvMergerLevelManager.h"
#include "toolkit/systems/merger_api/KvMergerPlayerBase.h"
#include "toolkit/systems/merger_api/KvMergerSpawnPoints.h"
#include "toolkit/systems/merger_api/KvMoSpawnButton.h"
#include "toolkit/systems/merger_api/KvTile.h"
#include "toolkit/systems/merger_api/KvTileDataSavingSystem.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Assets.h"
#include "engine/data/Prefs.h"
#include "engine/physics/LayerMask.h"
#include "engine/util/Format.h"

#include <string>

namespace {

using Engine::PrimitiveType;
using Sports = KvMergerConstants::Enums::Sports;
using ToolkitDemoPanels::AddToolkitButton;
using ToolkitDemoPanels::ButtonY;

// One row per level, at index level - 1. enemyPower decides the fight and is printed on the home
// card, while enemies only sets how many figures stand in the line: level 1 shows three figures
// for a power of 6. If MergeLevels::Count grows without a new row in Looks, the array still
// compiles, with a last row whose title is null.
struct LevelLook {
    Sports sport;
    const char* title;
    Engine::Color ground;
    Engine::Color sky;
    Engine::Color enemy;
    int enemyPower;
    int enemies;
};

// Tuning values.
constexpr std::array<LevelLook, MergeLevels::Count> Looks{
    LevelLook{
        Sports::Football, "FOOTBALL", {0.33f, 0.64f, 0.32f}, {0.6f, 0.8f, 0.95f}, {0.55f, 0.2f, 0.55f}, 6, 3},
    LevelLook{
        Sports::Punching, "BOXING", {0.42f, 0.52f, 0.78f}, {0.3f, 0.2f, 0.36f}, {0.2f, 0.55f, 0.3f}, 12, 4},
    LevelLook{Sports::BasketBall,
              "BASKETBALL",
              {0.84f, 0.62f, 0.38f},
              {0.16f, 0.32f, 0.36f},
              {0.25f, 0.3f, 0.7f},
              20,
              5}};
// Given only when no points balance is stored yet.
constexpr int PointsAtFirstLaunch = 200;
constexpr int PointsPerWin = 100;
constexpr int Columns = 3;
constexpr int Rows = 2;
constexpr float TileStep = 2.3f;
// Row 0 lies at z -1.9 and row 1 one TileStep further on, at 0.4.
constexpr float FrontRowZ = -1.9f;
// Lies 1.2 beyond the default frontLine of MergeDemoFighter, 3.6, so marching figures stop short
// of the enemies instead of walking into them.
constexpr float EnemyLineZ = 4.8f;
const DemoStage::View Camera{{0.0f, 0.0f, 1.3f}, 66.0f, 0.0f, 7.6f};
constexpr Engine::Color Line{0.95f, 0.95f, 0.92f};
constexpr Engine::Color Post{0.85f, 0.2f, 0.2f};
constexpr Engine::Color Rope{0.95f, 0.95f, 0.95f};
constexpr Engine::Color Steel{0.55f, 0.58f, 0.62f};
constexpr Engine::Color Hoop{0.95f, 0.45f, 0.1f};
constexpr Engine::Color HomeDim{0.02f, 0.04f, 0.1f, 0.55f};
constexpr Engine::Color Strip{0.05f, 0.08f, 0.16f, 0.7f};
constexpr Engine::Color FadeColour{0.04f, 0.05f, 0.09f, 1.0f};
// Interface layout, in the portrait reference (1080 x 1920) from the centre.
constexpr glm::vec2 TopBar{1020.0f, 190.0f};
// The bar is 190 high, so its top edge is at 825 + 95 = 920, 40 units below the top of the 1920
// reference.
constexpr float TopBarY = 825.0f;
constexpr glm::vec2 BigButton{470.0f, 170.0f};
// Shared by both play buttons, which stand at x -255 and 255; being 470 wide, they leave a gap of
// 40 between them.
constexpr float ButtonsY = -780.0f;
constexpr float HintY = -620.0f;
// The merge cheer rests on the halfway line, between the enemy line and the tiles.
constexpr glm::vec2 PopSize{520.0f, 140.0f};
constexpr float PopY = 160.0f;
constexpr float PopClipLength = 0.12f;

// Only scenery: nothing is returned or kept, so the rest of the level does not depend on these
// shapes. Each sport has its own case, and a new sport without one would get the bare ground.
void DressPitch(Engine::GameObject& stage, const LevelLook& look) {
    DemoStage::Shape("Ground", stage, PrimitiveType::Plane, {0.0f, -0.12f, 0.0f}, {5.0f, 1.0f, 5.0f},
                     look.ground);
    switch (look.sport) {
    case Sports::Football:
        DemoStage::Shape("Halfway", stage, PrimitiveType::Cube, {0.0f, -0.1f, 2.7f}, {14.0f, 0.02f, 0.12f},
                         Line);
        DemoStage::Shape("Circle", stage, PrimitiveType::Cylinder, {0.0f, -0.11f, 2.7f}, {2.6f, 0.01f, 2.6f},
                         Line);
        // A disc in the ground's colour, set 0.005 higher than the full circle and a little
        // smaller, covers its middle so that only a rim shows. The halfway line reaches higher
        // than both and stays visible across them.
        DemoStage::Shape("CircleInner", stage, PrimitiveType::Cylinder, {0.0f, -0.105f, 2.7f},
                         {2.35f, 0.01f, 2.35f}, look.ground);
        for (const float x : {-1.8f, 1.8f})
            DemoStage::Shape("GoalPost", stage, PrimitiveType::Cylinder, {x, 0.7f, 6.6f},
                             {0.12f, 0.8f, 0.12f}, Line);
        // The posts stand 3.6 apart, and the extra 0.12 is one post's thickness, so the bar ends
        // flush with their outer sides.
        DemoStage::Shape("Crossbar", stage, PrimitiveType::Cube, {0.0f, 1.5f, 6.6f}, {3.72f, 0.12f, 0.12f},
                         Line);
        return;
    case Sports::Punching:
        // Blended 15 percent towards white to stand out from the ground, which has the same base
        // colour.
        DemoStage::Shape("Canvas", stage, PrimitiveType::Cube, {0.0f, -0.11f, 1.4f}, {9.6f, 0.02f, 9.6f},
                         Engine::Color::Lerp(look.ground, Engine::Color::White(), 0.15f));
        // The corners of the canvas: 9.6 wide around x 0 gives -4.8 and 4.8, and 9.6 deep around z
        // 1.4 gives -3.4 and 6.2. Move the posts along if the canvas changes.
        for (const float x : {-4.8f, 4.8f})
            for (const float z : {-3.4f, 6.2f})
                DemoStage::Shape("Corner", stage, PrimitiveType::Cylinder, {x, 0.6f, z},
                                 {0.22f, 0.75f, 0.22f}, Post);
        // Ropes run only between the two far posts, at z 6.2, behind the enemy line.
        for (const float y : {0.55f, 1.05f})
            DemoStage::Shape("Rope", stage, PrimitiveType::Cube, {0.0f, y, 6.2f}, {9.6f, 0.06f, 0.06f}, Rope);
        return;
    case Sports::BasketBall:
        DemoStage::Shape("Halfway", stage, PrimitiveType::Cube, {0.0f, -0.1f, 2.7f}, {14.0f, 0.02f, 0.1f},
                         Line);
        DemoStage::Shape("Circle", stage, PrimitiveType::Cylinder, {0.0f, -0.11f, 2.7f}, {2.2f, 0.01f, 2.2f},
                         Line);
        DemoStage::Shape("CircleInner", stage, PrimitiveType::Cylinder, {0.0f, -0.105f, 2.7f},
                         {1.98f, 0.01f, 1.98f}, look.ground);
        DemoStage::Shape("Pole", stage, PrimitiveType::Cylinder, {0.0f, 0.8f, 6.4f}, {0.15f, 0.9f, 0.15f},
                         Steel);
        // The board hangs in front of the pole and the ring in front of the board, at falling z,
        // so that each is seen from the players' side.
        DemoStage::Shape("Board", stage, PrimitiveType::Cube, {0.0f, 1.8f, 6.25f}, {1.8f, 1.0f, 0.08f}, Line);
        DemoStage::Shape("Ring", stage, PrimitiveType::Cylinder, {0.0f, 1.5f, 5.95f}, {0.7f, 0.03f, 0.7f},
                         Hoop);
        return;
    }
}

// The enemy figures stand in a line across the far side.
std::vector<Engine::Ref<Engine::GameObject>> EnemyLine(Engine::GameObject& stage, const LevelLook& look) {
    std::vector<Engine::Ref<Engine::GameObject>> enemies;
    for (int i = 0; i < look.enemies; ++i) {
        // Centres the line on x 0 for odd and even counts alike: three enemies stand at -1.4, 0
        // and 1.4, four at -2.1, -0.7, 0.7 and 2.1.
        const float x = (static_cast<float>(i) - static_cast<float>(look.enemies - 1) * 0.5f) * 1.4f;
        Engine::GameObject* enemy =
            Engine::GameObject::Create("Enemy " + std::to_string(i), true, &stage.GetTransform());
        // The root rests at y 0 with the body parts above it, so when the referee rotates the
        // root, the whole figure tips over about its feet.
        enemy->GetTransform().SetLocalPosition({x, 0.0f, EnemyLineZ});
        DemoStage::Shape("Body", *enemy, PrimitiveType::Capsule, {0.0f, 0.6f, 0.0f}, {0.55f, 0.45f, 0.55f},
                         look.enemy);
        DemoStage::Shape("Head", *enemy, PrimitiveType::Sphere, {0.0f, 1.25f, 0.0f}, glm::vec3(0.38f),
                         Engine::Color::Lerp(look.enemy, Engine::Color::Black(), 0.3f));
        enemies.emplace_back(enemy);
    }
    return enemies;
}

// Makes the tiles and everything that works on them. The base gets its sport's data first, then
// its tiles in order, and only then the components that refer to it. Build calls
// MergeTemplates::Register before this, ahead of the data path and the tile prefab being used
// here.
KvMergerPlayerBase* PlayerBase(const LevelLook& look) {
    Engine::GameObject* root = Engine::GameObject::Create("PlayerBase");
    auto* base = root->AddComponent<KvMergerPlayerBase>();
    base->data = Engine::Assets::Load<KvMergerDataSo>(MergeTemplates::DataPath(look.sport));
    // Front row first, left to right: the order in which purchases fill the tiles.
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            Engine::GameObject* tileObject = Engine::Instantiate("Merge_Tile", &root->GetTransform());
            // Subtracting 1 centres exactly three columns, at x -2.3, 0 and 2.3; a different
            // Columns needs a different offset.
            tileObject->GetTransform().SetPosition({(static_cast<float>(column) - 1.0f) * TileStep, 0.0f,
                                                    FrontRowZ + static_cast<float>(row) * TileStep});
            // The prefab has to carry a KvTile, as the result is used unchecked.
            auto* tile = tileObject->GetComponent<KvTile>();
            // Ids run from 0 to 5 and equal the tile's index in base->tiles, for example row 1,
            // column 2 gives 5. They must stay unique, because MergeDemoTileChain addresses its
            // link requests by id.
            tile->id.SetId(row * Columns + column);
            base->tiles.emplace_back(tile);
        }
    }
    // The button handler, the tile chain and the saving system all share this one base. They are
    // added after the loop because the chain walks base->tiles when it starts and would find
    // nothing to link in an empty list.
    root->AddComponent<KvMergerButtonsHandler>()->playerBase = base;
    root->AddComponent<MergeDemoTileChain>()->tilesBase = base;
    Engine::GameObject::Create("TileSaving")->AddComponent<KvTileDataSavingSystem>()->tilesBase = base;
    return base;
}

// A hidden button whose engine button is set now: the Load step checks it before it is first shown.
template <class B>
B* HudButton(const std::string& name, Engine::GameObject& parent, float x, Engine::Color color,
             const std::string& caption) {
    Engine::Button* engineButton =
        SceneUi::MakeButton(name, parent, {x, ButtonsY}, BigButton, caption, color);
    auto* button = engineButton->GetGameObject().AddComponent<B>();
    // Any B used here needs a button member that accepts an engine button.
    button->button = engineButton;
    button->GetGameObject().SetActive(false);
    return button;
}

// Carries the widgets from PlayInterface to Build, which passes them to the gameplay UI manager
// and the referee. The pointers do not own anything; the scene's objects do.
struct Hud {
    KvLevelInfoPanel* info = nullptr;
    Engine::Text* readout = nullptr;
    KvMoSpawnButton* spawn = nullptr;
    KvFightButton* fight = nullptr;
};

// Builds the top bar and the two play buttons. All three are left switched off, and Build gives
// them to KvMergerGameplayUIManager, while the home screen is what shows at first.
Hud PlayInterface(Engine::GameObject& root, const LevelLook& look, int level) {
    Hud hud;
    Engine::Image* bar = SceneUi::MakeImage("LevelInfoPanel", root, {0.0f, TopBarY}, TopBar,
                                            ShellPalette::Navy, std::string(SceneUi::RoundedSprite));
    bar->SetType(Engine::ImageType::Sliced);
    bar->SetRaycastTarget(false);
    Engine::GameObject& panel = bar->GetGameObject();
    hud.info = panel.AddComponent<KvLevelInfoPanel>();
    SceneUi::Label("Title", panel, {-110.0f, 42.0f}, {760.0f, 80.0f},
                   Engine::Format("LEVEL {0} · {1}", level, look.title), 54);
    // Left empty here because the referee rewrites it every frame with both powers.
    hud.readout = SceneUi::Label("Power", panel, {-110.0f, -45.0f}, {760.0f, 70.0f}, "", 44);
    hud.readout->SetColor(ShellPalette::Gold);
    SceneUi::Icon("Coin", panel, {330.0f, 0.0f}, 76.0f, "coin");
    Engine::Text* points = SceneUi::Label("Points", panel, {430.0f, 0.0f}, {150.0f, 80.0f}, "0", 52);
    // The "0" is a placeholder in a label that KvPoints sits on.
    points->GetGameObject().AddComponent<KvPoints>();
    panel.SetActive(false);

    hud.spawn = HudButton<KvMoSpawnButton>("SpawnButton", root, -255.0f, ShellPalette::GreenButton, "");
    Engine::Text* price =
        SceneUi::Label("Price", hud.spawn->GetGameObject(), {-40.0f, 0.0f}, {340.0f, 120.0f}, "", 56);
    auto* priceLabel = price->GetGameObject().AddComponent<KvMergerSpawnPoints>();
    priceLabel->prefix = "BUY  ";
    SceneUi::Icon("Coin", hud.spawn->GetGameObject(), {165.0f, 0.0f}, 70.0f, "coin");
    // The hint rides on the spawn button, so it shows and goes with the controls.
    Engine::Image* strip =
        SceneUi::MakeImage("HintStrip", hud.spawn->GetGameObject(), {255.0f, HintY - ButtonsY},
                           {940.0f, 86.0f}, Strip, std::string(SceneUi::RoundedSprite));
    strip->SetType(Engine::ImageType::Sliced);
    // Neither the strip nor the bar above takes raycasts, so they do not catch presses meant for
    // the pieces behind them.
    strip->SetRaycastTarget(false);
    SceneUi::Label("Hint", strip->GetGameObject(), {0.0f, 0.0f}, {920.0f, 80.0f},
                   "Drag a piece onto an equal one to merge", 40);
    hud.fight = HudButton<KvFightButton>("FightButton", root, 255.0f, ShellPalette::RedButton, "FIGHT!");
    // HudButton has already switched the button off, hence the true argument, which takes in
    // inactive objects.
    for (Engine::Text* caption : hud.fight->GetGameObject().GetComponentsInChildren<Engine::Text>(true))
        caption->SetFontSize(60);
    // The listener holds a Ref and looks it up at each press, so it does nothing if the button has
    // been destroyed, where a captured raw pointer would dangle.
    Engine::Ref<KvFightButton> fight(hud.fight);
    hud.fight->AddListener([fight] {
        if (KvFightButton* f = fight.Get())
            f->Fight();
    });
    return hud;
}

// While the level is played, every merge pops a "MERGE!" badge on the halfway line with the pop sound.
void MergeCheer(Engine::GameObject& root) {
    Engine::Image* badge = SceneUi::MakeImage("MergePop", root, {0.0f, PopY}, PopSize, ShellPalette::Gold,
                                              std::string(SceneUi::RoundedSprite));
    badge->SetType(Engine::ImageType::Sliced);
    badge->SetRaycastTarget(false);
    SceneUi::Label("Caption", badge->GetGameObject(), {0.0f, 0.0f}, PopSize, "MERGE!", 84)
        ->SetColor(ShellPalette::DarkText);
    // KvDoScale sits on the badge itself because MergeDemoMergePop switches that object on to play
    // the pop and off to end it.
    auto* grow = badge->GetGameObject().AddComponent<KvDoScale>();
    grow->easeIn = Engine::Ease::OutBack;
    grow->scaleInDuration = 0.3f;
    // Must start switched off: Show takes an active badge for one already popped, and an active
    // one would also be visible before the first merge.
    badge->GetGameObject().SetActive(false);

    // The timer lives on an object of its own, since on the badge its Update would stop whenever
    // the badge is hidden.
    Engine::GameObject* object = Engine::GameObject::Create("KvMergeListener");
    auto* pop = object->AddComponent<MergeDemoMergePop>();
    pop->badge = grow;
    pop->sound = SceneUi::QuietSound("MergeSound", *object, "Pop", PopClipLength);
    auto* listener = object->AddComponent<KvMergeListener>();
    listener->onMerge.Add(pop, &MergeDemoMergePop::Show);
    auto* hooks = object->AddComponent<MergeDemoLevelHooks>();
    // Listening is tied to the level's start and end, so merges outside play raise no cheer. The
    // hooks also fire the end when they are disabled, which stops the listener if the scene goes
    // away in the middle of a level.
    hooks->onLevelStart.Add(listener, &KvMergeListener::StartListening);
    hooks->onLevelEnd.Add(listener, &KvMergeListener::StopListening);
}

KvMainMenu* HomeScreen(Engine::GameObject& root, const LevelLook& look) {
    Engine::GameObject* object = SceneUi::Stretched("MainMenu", root);
    // Half transparent, so the pitch and the enemies show dimly behind the card.
    object->AddComponent<Engine::Image>()->SetColor(HomeDim);
    // Unlike the play controls and the badge, this object is left active, which makes it the first
    // thing the player sees.
    auto* menu = object->AddComponent<KvMainMenu>();
    Engine::Image* card = SceneUi::MakeImage("Card", *object, {0.0f, 60.0f}, {900.0f, 1060.0f},
                                             ShellPalette::Dialogue, std::string(SceneUi::RoundedSprite));
    card->SetType(Engine::ImageType::Sliced);
    Engine::GameObject& box = card->GetGameObject();
    SceneUi::Label("GameTitle", box, {0.0f, 400.0f}, {860.0f, 130.0f}, "MERGE & FIGHT", 92)
        ->SetColor(ShellPalette::DarkText);
    Engine::Image* badge =
        SceneUi::MakeImage("SportBadge", box, {0.0f, 230.0f}, {620.0f, 110.0f},
                           MergeTemplates::SportColor(look.sport), std::string(SceneUi::RoundedSprite));
    badge->SetType(Engine::ImageType::Sliced);
    badge->SetRaycastTarget(false);
    SceneUi::Label("Sport", badge->GetGameObject(), {0.0f, 0.0f}, {600.0f, 100.0f}, look.title, 60);
    auto* info = box.AddComponent<KvLevelInfo>();
    info->prefix = "LEVEL ";
    // Created empty for KvLevelInfo, which holds both the label and the prefix. The top bar's
    // title, in contrast, is fixed text formatted from the level that Build was given.
    info->levelTxt = SceneUi::Label("LevelText", box, {0.0f, 70.0f}, {860.0f, 130.0f}, "", 100);
    info->levelTxt->SetColor(ShellPalette::DarkText);
    // Reads the same field that Build copies into the referee, so the goal promised here is the
    // one the fight is judged by.
    SceneUi::Label("Goal", box, {0.0f, -70.0f}, {860.0f, 80.0f},
                   Engine::Format("Beat an enemy of power {0}", look.enemyPower), 46)
        ->SetColor(ShellPalette::DarkText);
    SceneUi::Label("HowTo", box, {0.0f, -150.0f}, {860.0f, 70.0f}, "Buy pieces, merge them, then fight", 38)
        ->SetColor(ShellPalette::DarkText.WithAlpha(0.75f));
    AddToolkitButton<KvPlayButton>("PlayButton", box, {0.0f, -360.0f}, "PLAY", ShellPalette::GreenButton);
    return menu;
}

} // namespace

void MergeLevels::EnsureGameManager() {
    // Asked before Instance(), which supplies the manager when there is none; in the other order
    // fresh would always be false and the limits would never be set.
    const bool fresh = !KvGameManager::HasInstance();
    KvGameManager* game = KvGameManager::Instance();
    if (fresh) {
        game->maxLevels = Count;
        // Past the last level, a replay of an earlier one.
        game->minLevelAfterMaxLevels = 1;
    }
    // Tests for the stored key, not for the amount, so a player who has spent everything and has 0
    // stored gets no second gift.
    if (!Engine::Prefs::HasKey(KvConstants::KvData::KvPrefs::Points))
        KvGameManager::SetPoints(PointsAtFirstLaunch);
}

void MergeLevels::Build(int level) {
    // level counts from 1 and must not exceed MergeLevels::Count: level 1 reads Looks[0], and the
    // index is not checked.
    const LevelLook& look = Looks[static_cast<std::size_t>(level - 1)];
    MergeTemplates::Register();
    EnsureGameManager();

    Engine::Camera* camera = DemoStage::MainCamera(Camera);
    camera->SetBackgroundColor(look.sky);
    auto* input = camera->GetGameObject().AddComponent<KvClickToHold>();
    // Limits picking to the layer of the pieces, so the pitch and the enemy figures never catch a
    // press.
    input->layersToHit = Engine::LayerMask::Bit(MergeTemplates::PieceLayer);

    Engine::GameObject* stage = Engine::GameObject::Create("Stage");
    DressPitch(*stage, look);
    std::vector<Engine::Ref<Engine::GameObject>> enemies = EnemyLine(*stage, look);
    PlayerBase(look);

    Engine::GameObject* merging = Engine::GameObject::Create("KvMergeManager");
    // Detector and merger go on first, so both are already on the object when KvMergeManager is
    // added.
    merging->AddComponent<KvDefaultMergeDetector>();
    merging->AddComponent<KvDefaultMerger>();
    merging->AddComponent<KvMergeManager>();

    // The interface: play controls, the home screen over them, the result panels over both.
    Engine::GameObject& root = SceneUi::MakeCanvas("MergeCanvas", 0)->GetGameObject();
    root.AddComponent<DemoCanvasFit>();
    Hud hud = PlayInterface(root, look, level);
    // Made between the play controls and the home screen, so the badge draws over the former and
    // under the latter.
    MergeCheer(root);
    KvMainMenu* menu = HomeScreen(root, look);
    Engine::GameObject* dialogue = nullptr;
    // dialogue is an output: each MakeResultPanel call points it at the new panel's box, so a
    // panel's buttons have to be added before the next call. The 3 is the number of buttons and
    // must match the first argument of ButtonY below.
    auto* complete = ToolkitDemoPanels::MakeResultPanel<KvMergerLevelCompletePanel>(
        "LevelCompletePanel", root, "YOU WIN!", 3, dialogue);
    AddToolkitButton<KvNextButton>("NextButton", *dialogue, {0.0f, ButtonY(3, 0)}, "NEXT",
                                   ShellPalette::GreenButton);
    AddToolkitButton<KvRestartButton>("RestartButton", *dialogue, {0.0f, ButtonY(3, 1)}, "RESTART",
                                      ShellPalette::BlueButton);
    AddToolkitButton<KvHomeButton>("HomeButton", *dialogue, {0.0f, ButtonY(3, 2)}, "HOME",
                                   ShellPalette::GreyButton);
    // From here dialogue means the failed panel, which has two buttons: a lost level offers no
    // NEXT.
    auto* failed = ToolkitDemoPanels::MakeResultPanel<KvMergerLevelFailedPanel>("LevelFailedPanel", root,
                                                                                "DEFEATED", 2, dialogue);
    AddToolkitButton<KvRestartButton>("RestartButton", *dialogue, {0.0f, ButtonY(2, 0)}, "RESTART",
                                      ShellPalette::BlueButton);
    AddToolkitButton<KvHomeButton>("HomeButton", *dialogue, {0.0f, ButtonY(2, 1)}, "HOME",
                                   ShellPalette::GreyButton);

    KvFadePanel* fade = ToolkitDemoPanels::MakeFade(FadeColour);

    auto* ui = Engine::GameObject::Create("KvUIManager")->AddComponent<KvUIManager>();
    ui->mainMenu = menu;
    ui->fadePanel = fade;
    auto* gameplay =
        Engine::GameObject::Create("KvMergerGameplayUIManager")->AddComponent<KvMergerGameplayUIManager>();
    // The gameplay manager gets only the controls and result panels; the home screen and the fade
    // belong to KvUIManager above.
    gameplay->spawnButton = hud.spawn;
    gameplay->fightButton = hud.fight;
    gameplay->levelInfoPanel = hud.info;
    gameplay->levelCompletePanel = complete;
    gameplay->levelFailedPanel = failed;

    auto* referee = Engine::GameObject::Create("Referee")->AddComponent<MergeDemoReferee>();
    referee->enemyPower = look.enemyPower;
    referee->readout = hud.readout;
    // Moved because the list is not needed here again; the referee keeps the references to tip the
    // figures over on a win.
    referee->enemies = std::move(enemies);

    // Last, so everything it reaches for is in place when it starts.
    auto* manager = Engine::GameObject::Create("KvMergerLevelManager")->AddComponent<KvMergerLevelManager>();
    // Has to be the sport whose data PlayerBase loaded; both read it from the same row.
    manager->sport = look.sport;
    manager->SetPointsOnLevelCompletion(PointsPerWin);
}
