// The toolkit's panels: result panels close on their buttons (at once, or at the end of their
// scale-out) and ignore presses once closing; the draw panel answers like the failed one; fades restart
// from the opposite end and never leave a stale completion behind; the level read-out shows once.
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/ui_managers/KvLevelInfo.h"
#include "toolkit/tests/LevelManagerStatics.h"
#include "toolkit/tests/ToolkitLevelObjects.h"

#include <glm/glm.hpp>

namespace {

using KvTest::Press;

// A game's panel in the way the merge toolkit writes one: the handler does its own step, sets the
// one-shot action and then closes as the base does.
class CountingCompletePanel : public KvLevelCompletePanel {
public:
    // Counts entries into the handler, while loads counts runs of the one-shot action. Kept apart,
    // they show whether a press was refused before the handler or only before the close.
    int nexts = 0;
    int loads = 0;

protected:
    // The action has to be set before the base is called, since a panel without a scale tween
    // closes inside that call and runs the action there. It captures this panel, so it must not
    // outlive it.
    void NextButtonPressed() override {
        ++nexts;
        ActionJustBeforeDisabling = [this] { ++loads; };
        KvLevelCompletePanel::NextButtonPressed();
    }
};

// The buttons sit under an object of their own and not inside a panel. They can therefore be
// pressed while a panel is closed, which several tests need.
class KvResultPanelsTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Static state survives from one test to the next, so it is reset both before and after
        // each one.
        ResetLevelManagerStatics();
        row = Engine::GameObject::Create("Buttons");
        next = KvTest::MakeButton<KvNextButton>("Next", row);
        restart = KvTest::MakeButton<KvRestartButton>("Restart", row);
        home = KvTest::MakeButton<KvHomeButton>("Home", row);
    }
    void TearDown() override {
        ResetLevelManagerStatics();
        EngineFixture::TearDown();
    }
    // Reads the object's own switch only and does not look at its parents.
    static bool Shown(const Engine::Component& c) { return c.GetGameObject().ActiveSelf(); }

    Engine::GameObject* row = nullptr;
    KvNextButton* next = nullptr;
    KvRestartButton* restart = nullptr;
    KvHomeButton* home = nullptr;
};

TEST_F(KvResultPanelsTest, APanelClosesAtOnceOrAtTheEndOfItsScaleOutAndRunsItsActionThen) {
    for (const bool withScale : {false, true}) {
        SCOPED_TRACE(withScale ? "with a scale tween" : "without one");
        auto* panel = KvTest::MakeResultPanel<KvLevelCompletePanel>("Complete", withScale);
        int actions = 0;
        panel->Activate(true);
        // Lets the opening scale finish, so the press meets a panel at rest.
        Seconds(0.6);
        // Set after opening and before the press, since the panel runs it on its way out.
        panel->ActionJustBeforeDisabling = [&] { ++actions; };
        Press(*next);
        if (withScale) {
            EXPECT_TRUE(Shown(*panel));
            EXPECT_EQ(actions, 0);
            // The scale-out ends between 0.45 and 0.55 seconds after the press. The panel is still
            // shown at the first reading and gone at the second, and the action waits for that
            // end.
            Seconds(0.45);
            EXPECT_TRUE(Shown(*panel));
            Seconds(0.1);
        }
        EXPECT_FALSE(Shown(*panel));
        EXPECT_EQ(actions, 1);
        // A further second shows that the action is used up by its one run.
        Seconds(1.0);
        EXPECT_EQ(actions, 1);
    }
}

TEST_F(KvResultPanelsTest, ASecondNextDuringTheScaleOutDoesNothing) {
    auto* panel = KvTest::MakeResultPanel<CountingCompletePanel>("Complete", true);
    panel->Activate(true);
    Seconds(0.6);
    Press(*next);
    // 0.2 seconds is well inside the scale-out, so both presses below reach a panel that is shown
    // but already closing.
    Seconds(0.2);
    Press(*next);
    Press(*restart);
    // By now 0.7 seconds have passed since the first press, so the one close has finished.
    Seconds(0.5);
    EXPECT_FALSE(Shown(*panel));
    // The handler itself ran once, so the later presses were turned away before reaching it.
    EXPECT_EQ(panel->nexts, 1);
    EXPECT_EQ(panel->loads, 1);

    // Shown again, it answers again.
    panel->Activate(true);
    // Activating must have lifted the closing state, or this Next would be ignored as the earlier
    // ones were.
    Seconds(0.6);
    Press(*next);
    Seconds(0.6);
    EXPECT_EQ(panel->nexts, 2);
    EXPECT_EQ(panel->loads, 2);
}

TEST_F(KvResultPanelsTest, EachResultPanelAnswersItsOwnButtonsWhileOpen) {
    // Without scale tweens a close takes effect inside the press, so the table needs no waiting.
    auto* complete = KvTest::MakeResultPanel<KvLevelCompletePanel>("Complete", false);
    auto* failed = KvTest::MakeResultPanel<KvLevelFailedPanel>("Failed", false);
    // The draw panel is of the failed panel's type; only the slot it is put in makes it the draw
    // panel.
    auto* draw = KvTest::MakeResultPanel<KvLevelFailedPanel>("Draw", false);
    auto* panels = Engine::GameObject::Create("Panels")->AddComponent<KvGameplayUIManager>();
    panels->levelCompletePanel = complete;
    panels->levelFailedPanel = failed;
    panels->levelDrawPanel = draw;

    // A Next with the complete panel closed leaves it alone: no close, no one-shot action.
    int actions = 0;
    // Left in place after this press, so it is still waiting when the first table row closes the
    // complete panel.
    complete->ActionJustBeforeDisabling = [&] { ++actions; };
    Press(*next);
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(Shown(*complete));

    // The member pointer selects which manager call opens and later closes the panel, and closes
    // tells whether the button should shut it. The one false case is Next on the failed panel.
    struct Row {
        const char* name;
        void (KvGameplayUIManager::*open)(bool);
        KvUIPanel* panel;
        KvUIButton* button;
        bool closes;
    };
    const Row rows[] = {
        {"complete, Next", &KvGameplayUIManager::EnableLevelComplete, complete, next, true},
        {"complete, Home", &KvGameplayUIManager::EnableLevelComplete, complete, home, true},
        {"failed, Restart", &KvGameplayUIManager::EnableLevelFailed, failed, restart, true},
        {"failed, Next", &KvGameplayUIManager::EnableLevelFailed, failed, next, false},
        {"draw, Restart", &KvGameplayUIManager::EnableLevelDraw, draw, restart, true},
        {"draw, Home", &KvGameplayUIManager::EnableLevelDraw, draw, home, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        (panels->*r.open)(true);
        EXPECT_TRUE(Shown(*r.panel));
        Press(*r.button);
        EXPECT_EQ(Shown(*r.panel), !r.closes);
        (panels->*r.open)(false);
        // For the failed panel with Next this call does the closing. For the other rows it is
        // repeated on a panel that is already closed, which must stay closed.
        EXPECT_FALSE(Shown(*r.panel));
    }
    EXPECT_EQ(actions, 1) << "the complete panel's first close ran the action once";
}

TEST_F(KvResultPanelsTest, APanelFindsItsScaleTweenOnItselfOrItsChildren) {
    auto* onItself = Engine::GameObject::Create("Panel", false)->AddComponent<KvLevelFailedPanel>();
    // Added while the object is inactive and not assigned to the panel, so the panel has to find
    // it on its own when activated.
    auto* scale = onItself->GetGameObject().AddComponent<KvDoScale>();
    onItself->Activate(true);
    Seconds(0.6);
    EXPECT_EQ(onItself->_doScale.Get(), scale);
    Press(*home);
    // Still shown right after the press, which means that the found tween is really used for
    // closing.
    EXPECT_TRUE(Shown(*onItself));
    Seconds(0.6);
    EXPECT_FALSE(Shown(*onItself));
    // The scale-out runs down to exactly zero and is left there once the panel is hidden.
    EXPECT_EQ(onItself->GetTransform().LocalScale(), glm::vec3(0.0f));
}

// Fades ---------------------------------------------------------------------------------------------

class KvFadePanelTest : public Engine::Testing::EngineFixture {
protected:
    // The fade's object starts inactive, so a fade that leaves it shown must have activated it.
    void SetUp() override {
        EngineFixture::SetUp();
        fade = Engine::GameObject::Create("Fade", false)->AddComponent<KvFadePanel>();
        image = fade->GetGameObject().AddComponent<Engine::Image>();
        fade->image = image;
    }
    // Reads the image through the fixture's own pointer, not through the fade's field.
    [[nodiscard]] float Alpha() const { return image->Color().a; }
    [[nodiscard]] bool Shown() const { return fade->GetGameObject().ActiveSelf(); }

    KvFadePanel* fade = nullptr;
    Engine::Image* image = nullptr;
};

TEST_F(KvFadePanelTest, FadeOutAtOnceStaysShownClearAndTweenedHidesItself) {
    // The starting alpha is neither 0 nor 1, and the colours are all different, so a fade that
    // wrote the whole colour would be noticed.
    image->SetColor({0.2f, 0.3f, 0.4f, 0.5f});
    fade->FadeOut(true);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->Color().r, 0.2f) << "only the alpha changes";
    // Waits past the length of a tweened fade, to show that the immediate one schedules no hiding.
    Seconds(1.0);
    EXPECT_TRUE(Shown());

    fade->FadeOut(false);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "every fade restarts from the opposite end";
    // The tween ends between 0.45 and 0.55 seconds, and the object is hidden only at that end.
    Seconds(0.45);
    EXPECT_TRUE(Shown());
    Seconds(0.1);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(KvFadePanelTest, FadeInOnAnOpaquePanelDropsToClearFirst) {
    fade->FadeIn(true);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // The alpha is 1 already. Without the drop to 0 first, this fade would have no distance to
    // cover.
    fade->FadeIn(false);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // Halfway through, the alpha must lie strictly between the ends, which rules out a jump.
    Seconds(0.25);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(KvFadePanelTest, AFadeInDuringAFadeOutEndsOpaqueAndShown) {
    fade->FadeOut(false);
    Seconds(0.2);
    fade->FadeIn(false);
    // Long enough for both fades to have ended. The first must have been stopped together with its
    // completion, which would otherwise hide the object.
    Seconds(1.0);
    EXPECT_TRUE(Shown()) << "the earlier fade-out's end must not hide the panel";
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(KvFadePanelTest, TimeScaleZeroHoldsAFade) {
    // The fade runs on scaled time, so two seconds at scale 0 move it nowhere, and it begins to
    // run once the scale is 1 again.
    Engine::Time::SetTimeScale(0.0f);
    fade->FadeOut(false);
    Seconds(2.0);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Engine::Time::SetTimeScale(1.0f);
    Seconds(0.6);
    EXPECT_FALSE(Shown());
}

TEST_F(KvFadePanelTest, WithoutAnImageAFadeSaysSoAndEndsWhereItWouldHave) {
    // With no image there is no alpha to move, so even the tweened fades take their final shown or
    // hidden state within the call.
    fade->image = nullptr;
    fade->FadeIn(false);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Logged("KvFadePanel has no image"));
    fade->FadeOut(false);
    EXPECT_FALSE(Shown());
    // The immediate fade-out leaves the object shown, just as it does when there is an image.
    fade->FadeOut(true);
    EXPECT_TRUE(Shown());
}

// The level read-out --------------------------------------------------------------------------------

TEST_F(KvResultPanelsTest, LevelInfoShowsThePrefixedLevelNumberOnceAtStart) {
    KvGameManager::SetLevelNumber(3);
    Engine::GameObject* g = Engine::GameObject::Create("LevelInfo");
    auto* text = g->AddComponent<Engine::Text>();
    auto* info = g->AddComponent<KvLevelInfo>();
    // Linked before the first frame, because the read-out is written at the component's start.
    info->levelTxt = text;
    EXPECT_EQ(text->GetText(), "") << "not before its start";
    Frames(1);
    EXPECT_EQ(text->GetText(), "Level-3");
    // A later change of level is not followed: the text was written once and nothing refreshes it.
    KvGameManager::SetLevelNumber(4);
    Frames(1);
    EXPECT_EQ(text->GetText(), "Level-3");

    // With no label linked, the component reports it at its start, hence the frame before the
    // check.
    Engine::GameObject::Create("Unlabelled")->AddComponent<KvLevelInfo>();
    Frames(1);
    EXPECT_TRUE(Logged("KvLevelInfo has no levelTxt"));
}

} // namespace
