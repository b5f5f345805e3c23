// Pointer routing: presses on UI stay with the UI, presses elsewhere reach the game, and neither side
// sees the other's press.
#include "desktop/PointerRouter.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Input.h"

#include <gtest/gtest.h>

using Desktop::PointerRouter;
using namespace Engine;

namespace {

// The tests feed the router presses, moves, releases and cancels at screen points, then read the
// outcome from the router itself, from the controls' callbacks and from the polled Input state.
// The owner is settled by where the press lands and holds until the release or cancel, wherever
// the pointer goes in between. Frames(1) runs before Input is read, as its down and up flags
// belong to a single frame.
class PointerRouterTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        // Keeps a canvas unit equal to a pixel, so control sizes and positions can be written as
        // screen points.
        canvas->SetUiScaleMode(CanvasScaleMode::ConstantPixelSize);
        root = &canvas->GetGameObject();
        button = Control<Button>("Button", {200, 200});
        button->onClick.Add([this] { ++clicks; });
    }

    // A 100 x 100 control with its centre at a screen point.
    template <class T> T* Control(const std::string& name, glm::vec2 centre) {
        GameObject* go = GameObject::Create(name, true, &root->GetTransform());
        auto* rt = go->AddComponent<RectTransform>();
        // Both anchors sit in the parent's zero corner, which makes the anchored position an
        // offset from that corner.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta({100, 100});
        rt->SetAnchoredPosition(centre);
        go->AddComponent<Image>();
        return go->AddComponent<T>();
    }

    GameObject* root = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    PointerRouter router;
    const glm::vec2 onButton{200, 200};
    // Well clear of the button, which spans 150 to 250 on both axes.
    const glm::vec2 onGame{600, 900};
};

TEST_F(PointerRouterTest, APressOnAButtonClicksItAndTheGameSeesNoPress) {
    router.Down(onButton);
    EXPECT_EQ(router.PressOwner(), PointerRouter::Owner::Ui);
    EXPECT_EQ(router.PressedControl(), button);
    Frames(1);
    // A press that leaked to the game would show in this frame.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    router.Up(onButton);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(router.PressedControl(), nullptr);
}

TEST_F(PointerRouterTest, APressElsewhereReachesTheGameAndItsReleaseOverUiStaysWithTheGame) {
    router.Down(onGame);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(glm::vec2(Input::MousePosition()), onGame);
    // The move onto the button must not hand the press over to the UI.
    router.Move(onButton);
    router.Up(onButton);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(glm::vec2(Input::MousePosition()), onButton);
    EXPECT_EQ(clicks, 0) << "the press began on the game";
}

TEST_F(PointerRouterTest, APressThatLeavesTheButtonDoesNotClickItOrReachTheGame) {
    router.Down(onButton);
    router.Move(onGame);
    router.Up(onGame);
    Frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(PointerRouterTest, CancellingAGamePressReleasesTheButton) {
    router.Down(onGame);
    Frames(1);
    router.Cancel();
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(router.PressOwner(), PointerRouter::Owner::None);
}

TEST_F(PointerRouterTest, DraggingASliderSetsItsValueFromThePointer) {
    auto* slider = Control<Slider>("Slider", {500, 200}); // spans x 450..550
    // Outside the slider's range, so an untouched value can't pass for a report.
    float reported = -1.0f;
    slider->onValueChanged.Add([&](float v) { reported = v; });
    router.Down({475, 200});
    // (475 - 450) / 100 = 0.25.
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    // The drag goes on beyond the slider's right end, and the value stops at 1.
    router.Move({900, 230});
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(reported, 1.0f);
    router.Up({900, 230});
    router.Move({450, 200});
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << "no drag after the release";
}

TEST_F(PointerRouterTest, APressOnTheGameEndsATextEdit) {
    auto* field = Control<InputField>("Field", {200, 400});
    std::string ended;
    // The added mark shows that the callback ran, even if the text were empty.
    field->onEndEdit.Add([&](const std::string& text) { ended = text + "!"; });
    router.Down({200, 400});
    router.Up({200, 400});
    ASSERT_TRUE(field->IsFocused());
    Runtime::Current().Get<UiSystem>().TypeText("Ann");
    // The press alone ends the edit; no release or frame is needed.
    router.Down(onGame);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "Ann!");
}

} // namespace
