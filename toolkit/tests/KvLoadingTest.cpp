// The loading bar completes once and starts over when shown again; the splash waits in scaled time,
// fades when it has a fade panel and loads the current level through "Loading"; the switcher loads a
// scene as the only one.
#include "toolkit/shared/loading/KvLoading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "toolkit/shared/loading/KvSceneSwitcher.h"
#include "toolkit/shared/loading/KvSplash.h"

#include <string>

namespace {

class KvLoadingTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::SceneManager::Register("Loading", [] { Engine::GameObject::Create("loading screen"); });
        Engine::SceneManager::Register("Level 1", [] { Engine::GameObject::Create("level"); });
    }
    // Gives an empty name when no scene is active, so the checks that a scene is not yet loaded
    // hold without a null test at each call.
    static std::string Active() {
        Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
        return scene ? scene->Name() : std::string();
    }

    // Built inactive so that the slider and the callback are connected before activation, which
    // already sends a first update of 0. The callback keeps a reference to completions, so the
    // caller's counter must outlive the bar's use of it.
    KvLoading* MakeBar(int& completions) {
        Engine::GameObject* g = Engine::GameObject::Create("Bar", false);
        slider = g->AddComponent<Engine::Slider>();
        auto* bar = g->AddComponent<KvLoading>();
        bar->slider = slider;
        bar->onProgressComplete.Add([&completions] { ++completions; });
        g->SetActive(true);
        return bar;
    }

    Engine::Slider* slider = nullptr;
};

TEST_F(KvLoadingTest, TheBarCompletesOnceAndIgnoresLateProgress) {
    int completions = 0;
    KvLoading* bar = MakeBar(completions);
    EXPECT_EQ(bar->State(), KvLoading::LoadingState::Progress) << "its own first update, the 0 on activation";
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    // 0.98 is still shown as it is. At 0.99 the bar counts as complete and jumps to the full 1.0,
    // and the 0.3 after it changes nothing.
    for (const float p : {0.5f, 0.98f}) {
        KvLoadingEvent::UpdateProgress(p);
        EXPECT_FLOAT_EQ(slider->Value(), p);
        EXPECT_EQ(bar->State(), KvLoading::LoadingState::Progress);
    }
    KvLoadingEvent::UpdateProgress(0.99f);
    KvLoadingEvent::UpdateProgress(0.3f);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(bar->State(), KvLoading::LoadingState::Complete);
    EXPECT_EQ(completions, 1);

    // Shown again, it starts over and can complete again.
    bar->GetGameObject().SetActive(false);
    // Sent while the bar is inactive and therefore not heard; on activation the slider shows 0,
    // not 0.4.
    KvLoadingEvent::UpdateProgress(0.4f);
    bar->GetGameObject().SetActive(true);
    EXPECT_EQ(bar->State(), KvLoading::LoadingState::Progress);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    KvLoadingEvent::UpdateProgress(1.0f);
    EXPECT_EQ(bar->State(), KvLoading::LoadingState::Complete);
    EXPECT_EQ(completions, 2);
}

TEST_F(KvLoadingTest, WithoutASliderTheBarSaysSoOnceAndStillCompletes) {
    int completions = 0;
    KvLoading* bar = MakeBar(completions);
    // Removed after activation, so the first update of 0 still had a slider. The three updates
    // below all lack one, yet the error is logged once, and 0.995 is past the completion
    // threshold.
    bar->slider = nullptr;
    for (const float p : {0.2f, 0.6f, 0.995f})
        KvLoadingEvent::UpdateProgress(p);
    EXPECT_EQ(Engine::Log::Count("KvLoading has no slider"), 1);
    EXPECT_EQ(bar->State(), KvLoading::LoadingState::Complete);
    EXPECT_EQ(completions, 1);
}

TEST_F(KvLoadingTest, ASplashWithoutAFadeLoadsTheLevelAfterItsTwoWaits) {
    Engine::GameObject::Create("Splash")->AddComponent<KvSplash>();
    Frames(1);
    // The two waits together end between roughly 4.1 and 4.25 seconds, which the checks on both
    // sides of the switch pin down. The further 5 seconds leave the loading scene time to bring in
    // the level.
    Seconds(4.1);
    EXPECT_NE(Active(), "Loading");
    Seconds(0.15);
    EXPECT_EQ(Active(), "Loading");
    Seconds(5.0);
    EXPECT_EQ(Active(), "Level 1");
}

TEST_F(KvLoadingTest, ASplashFadesInBeforeTheSwitchAndHoldsAtTimeScaleZero) {
    // Starts inactive, so its becoming active is the sign that the splash has begun the fade.
    Engine::GameObject* fadeObject = Engine::GameObject::Create("Fade", false);
    auto* fade = fadeObject->AddComponent<KvFadePanel>();
    fade->image = fadeObject->AddComponent<Engine::Image>();
    auto* splash = Engine::GameObject::Create("Splash")->AddComponent<KvSplash>();
    splash->fadePanel = fade;
    // Stopped before the first frame, so even the first wait makes no progress during the 10
    // seconds, more than twice what the splash normally takes.
    Engine::Time::SetTimeScale(0.0f);
    Frames(1);
    Seconds(10.0);
    EXPECT_FALSE(fadeObject->ActiveSelf());
    Engine::Time::SetTimeScale(1.0f);
    // The fade comes first and the switch after it: at 4.05 seconds the panel is showing but the
    // scene is unchanged, and by 4.25 the loading scene is active.
    Seconds(4.05);
    EXPECT_TRUE(fadeObject->ActiveSelf()) << "the fade-in has begun";
    EXPECT_NE(Active(), "Loading");
    Seconds(0.2);
    EXPECT_EQ(Active(), "Loading");
}

TEST_F(KvLoadingTest, TheSwitcherLoadsTheSceneAloneAtTheEndOfTheFrame) {
    auto* switcher = Engine::GameObject::Create("Switcher")->AddComponent<KvSceneSwitcher>();
    switcher->SwitchScene("Level 1");
    // SwitchScene only requests the change, so code that runs later in the same frame still sees
    // the old scene.
    EXPECT_NE(Active(), "Level 1");
    Frames(1);
    EXPECT_EQ(Active(), "Level 1");
}

} // namespace
