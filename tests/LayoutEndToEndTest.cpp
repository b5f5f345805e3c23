// How the booted game fits its window: every cell of every shipped level (and of its cabin widened by the
// expand booster) shows on screen clear of everything of the interface that takes a touch and of the
// banner, at the phone sizes; and every control and label of the menu, the level interface and each of
// their panels lies inside the window, and inside its dialogue, from a tall phone to a wide window, with
// each panel drawn over everything else of its screen. The window changes size in the middle of a run,
// as a resized window does.
#include "game/interactive_components/scripts/BoosterController.h"
#include "game/scripts/grid/GridManager.h"
#include "game/scripts/level_flow/CabinoraGameConstants.h"
#include "game/scripts/level_flow/CabinoraGameController.h"
#include "game/scripts/level_flow/StatesHandler.h"
#include "services/ads/BannerView.h"

#include "engine/core/Find.h"
#include "engine/data/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"

#include "tests/BootedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using InteractiveComponents::BoosterController;
using Keys = CabinoraGameConstants::Prefs;
using Engine::Prefs;

namespace {

constexpr int ShippedLevels = 50;
// The phones: 9:16 at two densities, and a tall 9:19.5 one.
const std::vector<glm::ivec2> Phones{{540, 960}, {1080, 1920}, {1080, 2340}};
// Every window the interface must fit: the phones, and wide and square-ish windows.
const std::vector<glm::ivec2> Windows{{540, 960}, {1080, 1920}, {1080, 2340}, {1280, 720}, {720, 1280}};
// A stand-in banner is 50 dp tall at the bottom edge.
constexpr float BannerHeightDp = 50.0f;

std::string SizeText(glm::ivec2 size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
        path = t->GetGameObject().Name() + "/" + path;
    return path;
}

bool Inside(const Engine::UiRect& inner, const Engine::UiRect& outer) {
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

class LayoutEndToEndTest : public BootedGame {
protected:
    // The ads-driven economy (the default) shows a banner along the bottom edge.
    static float BannerTop() {
        return BannerHeightDp *
               Services::Ads::BannerView::PixelsPerDp(Engine::Screen::Width(), Engine::Screen::Height());
    }

    void BootAtLevel(int level) {
        Prefs::SetString(Keys::FirstLaunch, Keys::FirstLaunchValue);
        Prefs::SetInt(Keys::CurrentLevelNumber, level);
        Prefs::SetInt(Keys::Hearts, 5);
        Prefs::SetInt(Keys::MaxHearts, 5);
        Prefs::SetString(Keys::FreezeTutorial, Keys::TutorialDone);
        Prefs::SetString(Keys::JumpTutorial, Keys::TutorialDone);
        Boot();
        // No booster pop-up over the cabins: this test looks at the screen a level is played on.
        BoosterController* boosters = BoosterController::Instance();
        boosters->expandBoosterLevel = 0;
        boosters->greyLevel = 0;
    }

    // Back to the menu over a gameplay scene reloaded with this level, then Play.
    void PlayLevel(int level) {
        Prefs::SetInt(Keys::CurrentLevelNumber, level);
        clock->GoToMenu();
        for (int frame = 0; frame < 120 && !(CabinoraGameController::CurrentLevel() == level &&
                                             StatesHandler::LevelState() == LevelStates::Start);
             ++frame)
            Frames(1);
        ASSERT_EQ(CabinoraGameController::CurrentLevel(), level);
        ASSERT_TRUE(ClickPlay()) << "level " << level;
        ASSERT_EQ(StatesHandler::UiState(), UIStates::Gameplay) << "level " << level;
        Frames(2);
    }

    // Cells whose footprint (at the floor and at the seats' height, a little inside the cell's edges)
    // falls outside the window, under the banner, or under any interface graphic that takes a touch.
    static void CheckCells(const std::string& where, std::vector<std::string>& faults) {
        const Engine::Camera* camera = Engine::Camera::Main();
        const GridManager* grid = GridManager::Instance();
        ASSERT_TRUE(camera && grid);
        const auto& ui = Engine::Runtime::Current().Get<Engine::UiSystem>();
        const glm::vec2 screen(static_cast<float>(Engine::Screen::Width()),
                               static_cast<float>(Engine::Screen::Height()));
        const float bannerTop = BannerTop();
        for (int row = 0; row < grid->Rows(); ++row)
            for (int column = 0; column < grid->Columns(); ++column) {
                const glm::vec3 corner = GridManager::CellToWorldPosition({column, 0, row});
                for (float height : {0.0f, 0.9f})
                    for (glm::vec2 at : {glm::vec2(0.1f, 0.1f), glm::vec2(0.9f, 0.1f), glm::vec2(0.1f, 0.9f),
                                         glm::vec2(0.9f, 0.9f), glm::vec2(0.5f, 0.5f)}) {
                        const glm::vec2 pixel(
                            camera->WorldToScreenPoint(corner + glm::vec3(at.x, height, at.y)));
                        std::string fault;
                        if (pixel.x < 0.0f || pixel.y < 0.0f || pixel.x > screen.x || pixel.y > screen.y)
                            fault = "off screen";
                        else if (pixel.y < bannerTop)
                            fault = "under the banner";
                        else if (const Engine::Graphic* over = ui.Raycast(pixel))
                            fault = "under " + PathOf(over->GetGameObject());
                        if (!fault.empty()) {
                            faults.push_back(where + ": cell (" + std::to_string(column) + ", " +
                                             std::to_string(row) + ") at pixel (" +
                                             std::to_string(static_cast<int>(pixel.x)) + ", " +
                                             std::to_string(static_cast<int>(pixel.y)) + ") " + fault);
                            return; // one line per cabin is enough to find it
                        }
                    }
            }
    }

    // Controls and labels that are live under `root`: each inside the window, and inside the dialogue it
    // belongs to.
    static void CheckControls(Engine::GameObject& root, const std::string& where,
                              std::vector<std::string>& faults) {
        const Engine::UiRect window{0.0f, 0.0f, static_cast<float>(Engine::Screen::Width()),
                                    static_cast<float>(Engine::Screen::Height())};
        for (Engine::Graphic* graphic : root.GetComponentsInChildren<Engine::Graphic>()) {
            const Engine::GameObject& object = graphic->GetGameObject();
            const bool control = object.GetComponent<Engine::Selectable>() != nullptr;
            if (!object.ActiveInHierarchy() || (!control && !dynamic_cast<Engine::Text*>(graphic)))
                continue;
            const Engine::UiRect rect = graphic->GetRectTransform()->ScreenRect();
            if (!Inside(rect, window))
                faults.push_back(where + ": " + PathOf(object) + " is not inside the window");
            else if (control && rect.y < BannerTop() - 0.5f)
                faults.push_back(where + ": " + PathOf(object) + " is under the banner");
            for (const Engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
                if (t->GetGameObject().Name() == "Dialogue") {
                    if (!Inside(rect, t->GetGameObject().GetComponent<Engine::RectTransform>()->ScreenRect()))
                        faults.push_back(where + ": " + PathOf(object) + " is not inside its dialogue");
                    break;
                }
        }
    }

    // A panel's dimmer draws after every live graphic of its screen that is not the panel's own.
    static void CheckOnTop(Engine::GameObject& screen, Engine::GameObject& panel, const std::string& where,
                           std::vector<std::string>& faults) {
        const auto order = Engine::Runtime::Current().Get<Engine::UiSystem>().DrawOrder();
        const auto at = [&order](const Engine::Graphic* g) {
            return std::find(order.begin(), order.end(), g);
        };
        const auto dimmer = at(panel.GetComponent<Engine::Graphic>());
        for (Engine::Graphic* graphic : screen.GetComponentsInChildren<Engine::Graphic>()) {
            const Engine::GameObject& object = graphic->GetGameObject();
            const auto drawn = at(graphic);
            if (object.GetTransform().IsChildOf(panel.GetTransform()) || drawn == order.end())
                continue; // the panel's own, or not drawn at all
            if (drawn > dimmer)
                faults.push_back(where + ": " + PathOf(object) + " draws over the panel");
        }
    }

    // Each panel of the interface under `root` in turn, opened once its dialogue has popped in.
    void CheckPanels(Engine::GameObject& root, const std::string& where, std::vector<std::string>& faults) {
        std::vector<Engine::GameObject*> panels;
        for (Engine::RectTransform* rect : root.GetComponentsInChildren<Engine::RectTransform>(true))
            if (rect->GetGameObject().Name() == "Dialogue")
                panels.push_back(&rect->GetTransform().Parent()->GetGameObject());
        ASSERT_FALSE(panels.empty());
        for (Engine::GameObject* panel : panels) {
            const bool wasActive = panel->ActiveSelf();
            panel->SetActive(true);
            Seconds(0.4);
            CheckControls(*panel, where + " with " + panel->Name() + " open", faults);
            CheckOnTop(root, *panel, where + " with " + panel->Name() + " open", faults);
            panel->SetActive(wasActive);
        }
    }

    static std::string Listed(const std::vector<std::string>& faults) {
        std::string text;
        for (std::size_t i = 0; i < faults.size() && i < 20; ++i)
            text += "\n  " + faults[i];
        return text;
    }
};

TEST_F(LayoutEndToEndTest, EveryCellOfEveryLevelShowsClearOfTheInterfaceOnEveryPhone) {
    BootAtLevel(2);
    std::vector<std::string> faults;
    for (int level = 1; level <= ShippedLevels; ++level) {
        ASSERT_NO_FATAL_FAILURE(PlayLevel(level));
        for (bool widened : {false, true}) {
            if (widened) {
                GridManager::Instance()->AddColumn();
                Seconds(0.5);
            }
            for (glm::ivec2 phone : Phones) {
                Engine::Screen::SetSize(phone.x, phone.y);
                Frames(1);
                CheckCells("level " + std::to_string(level) + (widened ? " widened" : "") + " at " +
                               SizeText(phone),
                           faults);
            }
        }
        Engine::Screen::SetSize(Phones.front().x, Phones.front().y);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " cabins do not fit:" << Listed(faults);
}

TEST_F(LayoutEndToEndTest, EveryControlOfTheMenuTheLevelAndTheirPanelsLiesInsideTheWindow) {
    BootAtLevel(20);
    std::vector<std::string> faults;
    for (glm::ivec2 window : Windows) {
        const std::string size = SizeText(window);
        Engine::Screen::SetSize(window.x, window.y);
        Frames(1);
        Engine::GameObject* menu = ui->mainMenu.Get();
        ASSERT_TRUE(menu && menu->ActiveInHierarchy());
        CheckControls(*menu, "menu at " + size, faults);
        CheckPanels(*menu, "menu at " + size, faults);

        ASSERT_TRUE(ClickPlay());
        Frames(2);
        // The screen-space texts a level can show, all at once.
        BoosterController* boosters = BoosterController::Instance();
        boosters->hintTutorialPnl.Get()->SetActive(true);
        boosters->partyAnimation.Get()->SetActive(true);
        Engine::GameObject* level = ui->gamePlay.Get();
        ASSERT_TRUE(level && level->ActiveInHierarchy());
        CheckControls(*level, "level at " + size, faults);
        CheckPanels(*level, "level at " + size, faults);
        Engine::GameObject* settings = clock->settingsPanel.Get();
        ASSERT_NE(settings, nullptr);
        CheckPanels(settings->GetTransform().Parent()->GetGameObject(), "level at " + size, faults);
        clock->GoToMenu(); // back to the menu, over the level reloaded, for the next window
        Frames(10);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " controls do not fit:" << Listed(faults);
}

} // namespace
