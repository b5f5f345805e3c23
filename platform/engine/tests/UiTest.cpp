// The UI model: pointer clicks blocked exactly where a finger would be, raycast order, anchored layout
// under a scaled canvas, and the value-change rules of toggles, sliders and text inputs.
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteTable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Screen.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace Engine;
using Engine::Testing::UiDriver;

namespace Engine {
// Test failures print a rectangle through this function. It sits in the namespace of UiRect
// because it is found by argument-dependent lookup.
static void PrintTo(const UiRect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
} // namespace Engine

namespace {

// The helpers build on each other: a canvas, an element with a rectangle under it, an image on
// that element, then a control on the image. None of them lays anything out explicitly.
class UiTest : public Testing::EngineFixture {
protected:
    static Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0,
                              RenderMode mode = RenderMode::ScreenSpaceOverlay) {
        auto* canvas = GameObject::Create(name)->AddComponent<Canvas>();
        canvas->SetRenderMode(mode);
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A fixed-size element anchored at its parent's centre.
    static GameObject* MakeElement(const std::string& name, GameObject& parent, glm::vec2 position = {0, 0},
                                   glm::vec2 size = {200, 100}) {
        // The parent is passed at creation, so an element goes behind its earlier siblings in the
        // list and therefore in front of them on screen.
        GameObject* go = GameObject::Create(name, true, &parent.GetTransform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return go;
    }

    static GameObject* MakeImage(const std::string& name, GameObject& parent, glm::vec2 position = {0, 0},
                                 glm::vec2 size = {200, 100}) {
        GameObject* go = MakeElement(name, parent, position, size);
        go->AddComponent<Image>();
        return go;
    }

    template <class Control>
    static Control* MakeControl(const std::string& name, GameObject& parent, glm::vec2 position = {0, 0}) {
        // The control shares its object with an Image because pointer hits are found through
        // graphics. With that image's raycast target off, the control can't be clicked.
        return MakeImage(name, parent, position)->AddComponent<Control>();
    }

    // Dereferences without a check, so the object must have a RectTransform. MakeElement adds one;
    // MakeCanvas does not do so itself.
    static RectTransform& Rect(GameObject& go) { return *go.GetComponent<RectTransform>(); }
    static UiSystem& Ui() { return Runtime::Current().Get<UiSystem>(); }
};

// What a case may alter. These are references into one row's scene and are valid only until that
// row destroys its canvas.
struct Stage {
    Canvas& canvas;
    GameObject& panel;
    Button& button;
};

// One row of the click table: a change made to the finished scene, and whether a click should then
// reach the button.
struct ClickCase {
    const char* name;
    std::function<void(Stage&)> arrange;
    bool lands;
};

// Each row starts from the same clickable scene and makes one change, so a failure points to a
// single rule. Rows that block in one way are paired with rows that lift the block.
TEST_F(UiTest, ClickReachesAButtonOnlyWhenNothingBlocksIt) {
    const std::vector<ClickCase> cases = {
        {"plain button", [](Stage&) {}, true},
        {"button object inactive", [](Stage& s) { s.button.GetGameObject().SetActive(false); }, false},
        {"parent inactive", [](Stage& s) { s.panel.SetActive(false); }, false},
        {"not interactable", [](Stage& s) { s.button.SetInteractable(false); }, false},
        {"button component disabled", [](Stage& s) { s.button.SetEnabled(false); }, false},
        {"canvas disabled", [](Stage& s) { s.canvas.SetEnabled(false); }, false},
        {"image no raycast target",
         [](Stage& s) { s.button.GetGameObject().GetComponent<Image>()->SetRaycastTarget(false); }, false},
        {"group not interactable",
         [](Stage& s) { s.panel.AddComponent<CanvasGroup>()->SetInteractable(false); }, false},
        {"group blocks no raycasts",
         [](Stage& s) { s.panel.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, false},
        {"disabled group has no effect",
         [](Stage& s) {
             // The group would block the click as in the row above, but once disabled it has to be
             // ignored.
             auto* g = s.panel.AddComponent<CanvasGroup>();
             g->SetInteractable(false);
             g->SetEnabled(false);
         },
         true},
        {"inner group ignores outer",
         [](Stage& s) {
             // The outer group alone would block the button. The inner one, on the button itself,
             // stops the search for groups there.
             s.panel.AddComponent<CanvasGroup>()->SetInteractable(false);
             s.button.GetGameObject().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         true},
        {"covered by a later sibling",
         [](Stage& s) {
             // Added to the same panel after the button and larger than it, so it is the first
             // thing the pointer meets.
             MakeImage("cover", s.panel, {0, 0}, {400, 400});
         },
         false},
        {"cover lets raycasts through",
         [](Stage& s) {
             MakeImage("cover", s.panel, {0, 0}, {400, 400})
                 ->AddComponent<CanvasGroup>()
                 ->SetBlocksRaycasts(false);
         },
         true},
        {"label child takes the hit for it",
         [](Stage& s) {
             // The label is drawn over the button's centre and is what the ray hits, yet it
             // handles no clicks. The click passes up to its parent, the button.
             MakeImage("label", s.button.GetGameObject(), {0, 0}, {50, 20});
         },
         true},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas();
        GameObject* panel = MakeElement("panel", canvas->GetGameObject(), {0, 0}, {800, 800});
        Button* button = MakeControl<Button>("button", *panel);
        int clicks = 0;
        button->onClick.Add([&] { ++clicks; });
        Stage stage{*canvas, *panel, *button};
        c.arrange(stage);

        // The driver's answer and the handler's count are checked separately, so a click reported
        // as landed must also have run onClick exactly once.
        EXPECT_EQ(UiDriver::Click(*button), c.lands);
        EXPECT_EQ(clicks, c.lands ? 1 : 0);
        // Removes the whole scene before the next row. A leftover canvas would have the same
        // sorting order and overlap the new button.
        DestroyImmediate(&canvas->GetGameObject());
    }
}

TEST_F(UiTest, ANonInteractableButtonSwallowsTheClickInsteadOfPassingItDown) {
    Canvas* canvas = MakeCanvas();
    Button* below = MakeControl<Button>("below", canvas->GetGameObject());
    // Same size and place as the first button but created later, so it covers it completely.
    Button* above = MakeControl<Button>("above", canvas->GetGameObject());
    int belowClicks = 0;
    below->onClick.Add([&] { ++belowClicks; });
    above->SetInteractable(false);

    // Null because no button took the click. The one on top is hit but can't act, and the one
    // below must not get a second chance.
    EXPECT_EQ(UiDriver::Click(UiDriver::CenterOf(*below)), nullptr);
    EXPECT_EQ(belowClicks, 0);
}

TEST_F(UiTest, RaycastTakesOverlayThenSortingOrderThenHierarchyOrder) {
    Canvas* low = MakeCanvas("low", 0);
    Canvas* high = MakeCanvas("high", 5);
    // A sorting order of 99 would win if order came first. It comes last in the list below, which
    // shows that the render mode is compared before the order.
    Canvas* camera = MakeCanvas("camera", 99, RenderMode::ScreenSpaceCamera);
    GameObject* inHigh = MakeImage("inHigh", high->GetGameObject());
    MakeImage("inLow", low->GetGameObject());
    MakeImage("inCamera", camera->GetGameObject());
    // Every image here is centred on its canvas, so this one point hits them all.
    const glm::vec2 centre = UiDriver::CenterOf(*inHigh->GetComponent<Image>());

    EXPECT_EQ(Ui().Raycast(centre)->Name(), "inHigh");
    GameObject* later = MakeImage("laterSibling", high->GetGameObject());
    EXPECT_EQ(Ui().Raycast(centre)->Name(), "laterSibling");
    // Moves it to the front of the sibling list, which puts it behind inHigh without any change to
    // the canvases.
    later->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(Ui().Raycast(centre)->Name(), "inHigh");

    std::vector<std::string> order;
    for (Graphic* g : Ui().RaycastAll(centre))
        order.push_back(g->Name());
    // Both images of the canvas with order 5 come first, then order 0, then the camera canvas.
    EXPECT_EQ(order, (std::vector<std::string>{"inHigh", "laterSibling", "inLow", "inCamera"}));
}

TEST_F(UiTest, PointerOverUiFollowsThePointerPosition) {
    Canvas* canvas = MakeCanvas();
    GameObject* image = MakeImage("image", canvas->GetGameObject());
    Ui().SetPointerPosition(UiDriver::CenterOf(*image->GetComponent<Image>()));
    EXPECT_TRUE(UiSystem::IsPointerOverGameObject());
    // Close to the screen corner, far outside the centred 200 x 100 image.
    Ui().SetPointerPosition({5, 5});
    EXPECT_FALSE(UiSystem::IsPointerOverGameObject());
}

TEST_F(UiTest, LayoutScalesWithTheScreenAndFollowsAResizedParent) {
    Screen::SetSize(540, 960); // half the 1080 x 1920 reference resolution
    Canvas* canvas = MakeCanvas();
    canvas->GetGameObject().AddComponent<RectTransform>(); // driven by the screen, like a bare canvas
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    GameObject* dialogue = MakeElement("dialogue", canvas->GetGameObject(), {0, 0}, {800, 850});
    // A close button pinned 50 units inside the dialogue's top-right corner.
    GameObject* close = MakeElement("close", *dialogue, {0, 0}, {100, 100});
    // Both anchors sit on the parent's top-right corner, and the pivot below is the element's own
    // top-right corner. The offset of -50 is therefore the gap between the two corners.
    Rect(*close).SetAnchors({1, 1}, {1, 1});
    Rect(*close).SetPivot({1, 1});
    Rect(*close).SetAnchoredPosition({-50, -50});

    // Dialogue: 800 x 850 units at the screen centre = 400 x 425 px around (270, 480); the button's
    // top-right corner sits 25 px inside the dialogue's.
    EXPECT_EQ(Rect(*dialogue).ScreenRect(), (UiRect{70.0f, 267.5f, 400.0f, 425.0f}));
    // The dialogue's corner is at (470, 692.5). Going in 25 px gives (445, 667.5), and taking off
    // the 50 px size gives the lower-left corner (395, 617.5).
    EXPECT_EQ(Rect(*close).ScreenRect(), (UiRect{395.0f, 617.5f, 50.0f, 50.0f}));

    Rect(*dialogue).SetSizeDelta({800, 1000});
    // 1000 units are 500 px, so the top edge rises from 692.5 to 730 and the button goes up by the
    // same 37.5 px.
    EXPECT_EQ(Rect(*close).ScreenRect(), (UiRect{395.0f, 655.0f, 50.0f, 50.0f}));
    // The stored position is relative to the anchor, so resizing the parent must leave it as it
    // was.
    EXPECT_EQ(Rect(*close).AnchoredPosition(), glm::vec2(-50, -50));

    // Moving the transform itself (as a tween does) wins over the stored anchored position.
    close->GetTransform().SetPosition({100, 100, 0});
    // The position set is that of the pivot, here the top-right corner, so the rectangle extends
    // 50 px left and down from (100, 100).
    EXPECT_EQ(Rect(*close).ScreenRect(), (UiRect{50.0f, 50.0f, 50.0f, 50.0f}));
}

TEST_F(UiTest, ExpandFitsTheReferenceRectangleOnEveryScreenAndFollowsAResize) {
    Canvas* canvas = MakeCanvas();
    canvas->GetGameObject().AddComponent<RectTransform>();
    canvas->SetScreenMatchMode(ScreenMatchMode::Expand);
    // Half its height of 200 below the anchor, so its upper side lies exactly on the top edge of
    // the screen.
    GameObject* top = MakeElement("top", canvas->GetGameObject(), {0, -100}, {1080, 200});
    Rect(*top).SetAnchors({0.5f, 1}, {0.5f, 1});
    // A screen size, the scale it should give and the bar's rectangle in pixels.
    struct Case {
        glm::ivec2 screen;
        float scale;
        UiRect topBar; // pinned to the top edge, whatever the shape
    };
    // Expand takes the smaller of the width and height ratios to 1080 x 1920. For 1280 x 720 these
    // are 1.185 and 0.375, so the bar is 405 x 75 px, centred at x = 640 and starting at y = 645.
    for (const Case& c :
         {Case{{540, 960}, 0.5f, {0, 860, 540, 100}}, Case{{1080, 2340}, 1.0f, {0, 2140, 1080, 200}},
          Case{{1280, 720}, 0.375f, {437.5f, 645, 405, 75}}}) {
        // The same canvas is used throughout, so each step also checks that the layout follows a
        // change of size.
        Screen::SetSize(c.screen.x, c.screen.y);
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(Rect(*top).ScreenRect(), c.topBar) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(UiTest, ARootCanvasIsPlacedBeforeAnythingUnderItIsLaidOut) {
    Screen::SetSize(540, 960);
    Canvas* canvas = MakeCanvas();
    canvas->GetGameObject().AddComponent<RectTransform>();
    // A label put at a screen point under a canvas that nothing has laid out yet lands on that point.
    GameObject* label = GameObject::Create("label", true, &canvas->GetGameObject().GetTransform());
    label->GetTransform().SetPosition({100, 200, 0});
    // Asking for the probe's rectangle forces a layout under the canvas. The label was placed
    // before that and must not be carried along by it.
    EXPECT_EQ(Rect(*MakeElement("probe", canvas->GetGameObject())).ScreenRect().Center(),
              glm::vec2(270, 480));
    EXPECT_EQ(glm::vec2(label->GetTransform().Position()), glm::vec2(100, 200));

    // The screen changes size between frames: the canvas follows before the next frame's game code.
    Screen::SetSize(1080, 1920);
    // One frame lets the canvas take up the new size. Placing the label before that would use the
    // old centre and scale.
    Frames(1);
    label->GetTransform().SetPosition({300, 400, 0});
    EXPECT_EQ(canvas->GetTransform().Position(), glm::vec3(540, 960, 0));
    // At the full reference size the scale is 1 and the canvas sits at the screen centre, half of
    // 1080 x 1920.
    EXPECT_EQ(canvas->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(glm::vec2(label->GetTransform().Position()), glm::vec2(300, 400));
}

TEST_F(UiTest, ToggleFiresOncePerRealChangeFromClicksAndCode) {
    Canvas* canvas = MakeCanvas();
    Toggle* toggle = MakeControl<Toggle>("sound", canvas->GetGameObject());
    std::vector<bool> changes;
    toggle->onValueChanged.Add([&](bool on) { changes.push_back(on); });

    // A new toggle is on, so this must not be reported.
    toggle->SetIsOn(true); // already on
    EXPECT_TRUE(UiDriver::Click(*toggle));
    toggle->SetIsOn(false); // already off after the click
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetInteractable(false);
    EXPECT_FALSE(UiDriver::Click(*toggle));

    // The click gives false and SetIsOn(true) gives true. The two repeats are not reported, nor is
    // the silent change, and the last click can't flip a toggle that is not interactable.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(UiTest, SliderKeepsItsValueInRangeAndReportsRealChanges) {
    Canvas* canvas = MakeCanvas();
    Slider* slider = MakeControl<Slider>("volume", canvas->GetGameObject());
    std::vector<float> changes;
    slider->onValueChanged.Add([&](float v) { changes.push_back(v); });
    // The range and the rounding are set before any value, since both act on what SetValue stores.
    // Neither call may report a change itself.
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);

    slider->SetValue(3.4f);  // rounds to 3
    slider->SetValue(2.9f);  // rounds to 3 again: no change
    slider->SetValue(42.0f); // clamps to 10
    // Narrowing the range moves the value from 10 to 5, which counts as a real change and is
    // reported.
    slider->SetMaxValue(5);  // pulls the value in
    slider->SetValueWithoutNotify(1);

    EXPECT_EQ(changes, (std::vector<float>{3, 10, 5}));
    // The silent set did take effect: 1 in a range of 0 to 5 is 0.2.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.2f);
}

TEST_F(UiTest, InputFieldLimitsCharactersAndEndsItsEditWhenThePointerGoesElsewhere) {
    Canvas* canvas = MakeCanvas();
    // The field and the other image lie 600 units apart on either side of the centre, so a click
    // on one can't touch the other.
    InputField* name = MakeControl<InputField>("name", canvas->GetGameObject(), {0, 300});
    MakeImage("elsewhere", canvas->GetGameObject(), {0, -300});
    name->SetCharacterLimit(4);
    std::vector<std::string> changes, ends;
    name->onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    name->onEndEdit.Add([&](const std::string& t) { ends.push_back(t); });

    // Typed text goes to the focused field, so the click has to come first.
    EXPECT_TRUE(UiDriver::Click(*name));
    Ui().TypeText("Zo\xC3\xAB"); // three characters, four bytes
    // Only y fits as the fourth character and z is dropped. A limit counted in bytes would already
    // have been used up.
    Ui().TypeText("yz");
    Ui().Backspace();
    EXPECT_EQ(name->Text(), "Zo\xC3\xAB");
    UiDriver::Click(glm::vec2(540, 660)); // onto the other image
    // The click elsewhere took the focus away, so this text reaches no field and adds no change.
    Ui().TypeText("ignored");

    // One entry for each call that altered the text, not one per character, and Backspace counts
    // as a call too.
    EXPECT_EQ(changes, (std::vector<std::string>{"Zo\xC3\xAB", "Zo\xC3\xABy", "Zo\xC3\xAB"}));
    // The edit ends once, with the text as it stood when the pointer went elsewhere.
    EXPECT_EQ(ends, (std::vector<std::string>{"Zo\xC3\xAB"}));
    EXPECT_FALSE(name->IsFocused());
}

TEST_F(UiTest, ImageFillIsClampedAndNativeSizeComesFromTheSpriteTable) {
    // The table supplies the native size by sprite name, so the entry must exist before
    // SetNativeSize asks for it.
    SpriteTable::Register("ui-test/clock", {64, 80});
    Canvas* canvas = MakeCanvas();
    GameObject* go = MakeElement("gauge", canvas->GetGameObject());
    auto* image = go->AddComponent<Image>("ui-test/clock");
    // Stretched over the parent, where the size delta is only a difference from the parent's size.
    // This sets up the anchor check further down.
    Rect(*go).SetAnchors({0, 0}, {1, 1});

    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    image->SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);

    image->SetNativeSize();
    EXPECT_EQ(Rect(*go).SizeDelta(), glm::vec2(64, 80));
    // The upper anchor is pulled onto the lower one. With the anchors together the size delta is
    // the full size, so 64 x 80 means just that.
    EXPECT_EQ(Rect(*go).AnchorMax(), glm::vec2(0, 0));

    image->SetSprite("ui-test/missing");
    image->SetNativeSize();
    EXPECT_TRUE(Logged("unknown sprite", LogLevel::Warning));
    // A sprite that isn't in the table logs a warning and leaves the previous size alone rather
    // than shrinking the element to nothing.
    EXPECT_EQ(Rect(*go).SizeDelta(), glm::vec2(64, 80));
}

} // namespace
