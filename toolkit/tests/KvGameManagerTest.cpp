// The toolkit game manager: stored counters, level loading through the "Loading" scene with the
// smoothed progress, haptics behind the global switch, and the privacy link.
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "toolkit/shared/loading/KvLoadingEvent.h"
#include "toolkit/shared/misc/KvPointsEvent.h"
#include "toolkit/shared/ui/KvPrivacyPolicyButton.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include <climits>

namespace {

using namespace Korvane::Tools::Events;

// Listens to two event types at once. Each registration names its event, which picks the listener
// base that this converts to, and the overloads of OnKvEvent sort the events into their lists.
struct Spy : IKvEventListener<KvPointsEvent>, IKvEventListener<KvLoadingEvent> {
    std::vector<int> points;
    std::vector<float> progress;
    Spy() {
        KvEventManager::AddListener<KvPointsEvent>(this);
        KvEventManager::AddListener<KvLoadingEvent>(this);
    }
    // Both registrations have to be undone, since the event manager would otherwise hold a pointer
    // to a destroyed spy.
    ~Spy() override {
        KvEventManager::RemoveListener<KvPointsEvent>(this);
        KvEventManager::RemoveListener<KvLoadingEvent>(this);
    }
    void OnKvEvent(KvPointsEvent e) override { points.push_back(e.Points); }
    void OnKvEvent(KvLoadingEvent e) override { progress.push_back(e.Progress); }
};

class KvGameManagerTest : public Engine::Testing::EngineFixture {
protected:
    // Scenes are loaded by name, so the names registered here must match those the manager builds:
    // "Loading" and "Level " plus the number, for levels 1 to 3. The base fixture is set up first
    // because registering needs the engine.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::SceneManager::Register("Loading", [] { Engine::GameObject::Create("loading screen"); });
        for (int i = 1; i <= 3; ++i)
            Engine::SceneManager::Register("Level " + std::to_string(i),
                                           [] { Engine::GameObject::Create("level"); });
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene()->Name(); }
};

TEST_F(KvGameManagerTest, StoredCountersDefaultAndPointsRaiseOnce) {
    EXPECT_EQ(KvGameManager::Points(), 0);
    EXPECT_EQ(KvGameManager::CurrentLevel(), 1);
    EXPECT_EQ(KvGameManager::LevelNumber(), 1);
    EXPECT_EQ(KvGameManager::WinCount(), 0);
    Spy spy;
    KvGameManager::SetPoints(40);
    // One entry means that a single change of the points raises a single event.
    EXPECT_EQ(spy.points, (std::vector<int>{40}));
    KvGameManager::SetPoints(INT_MAX);
    // Adding 100 to INT_MAX would overflow a signed int, which is undefined in C++. The sum has to
    // stop at the largest value.
    KvGameManager::AddPoints(100);
    EXPECT_EQ(KvGameManager::Points(), INT_MAX);
}

TEST_F(KvGameManagerTest, LoadLevelGoesThroughLoadingWithSmoothedProgressAndIgnoresASecondRequest) {
    KvGameManager* gm = KvGameManager::Instance();
    gm->maxLevels = 3;
    KvGameManager::SetCurrentLevel(2);
    Spy spy;
    gm->LoadLevel();
    // Changing the level after the first request shows that the target was fixed when loading
    // began: the scene that arrives later is "Level 2", not "Level 3".
    KvGameManager::SetCurrentLevel(3);
    gm->LoadLevel(); // ignored: a load is running
    // The switch to the loading scene takes effect with the next frame and not inside LoadLevel.
    Frames(1);
    EXPECT_EQ(Active(), "Loading");
    Seconds(1.0);
    EXPECT_EQ(Active(), "Loading"); // the bar takes about 2.7 s to fill
    // The waits come to 4 s in all, comfortably past the time the bar needs.
    Seconds(3.0);
    EXPECT_EQ(Active(), "Level 2");
    EXPECT_FALSE(gm->SceneRoutineRunning());
    // The spy must have heard something, because an empty list counts as sorted and has no last
    // element to read.
    ASSERT_FALSE(spy.progress.empty());
    // The reported progress may stand still but must not fall, so a bar driven by it does not jump
    // back.
    EXPECT_TRUE(std::is_sorted(spy.progress.begin(), spy.progress.end()));
    EXPECT_GE(spy.progress.back(), 0.99f);
}

TEST_F(KvGameManagerTest, PastTheLastLevelDrawsAndAnEmptyRangeGivesTheLast) {
    KvGameManager* gm = KvGameManager::Instance();
    gm->maxLevels = 3;
    // Level 5 is past the maximum of 3, so a level between this minimum and the maximum would be
    // drawn. From 4 to 3 there is nothing to draw, and the maximum is taken. The chosen level is
    // stored before LoadLevel returns, so no frame is needed.
    gm->minLevelAfterMaxLevels = 4;
    KvGameManager::SetCurrentLevel(5);
    gm->LoadLevel();
    EXPECT_EQ(KvGameManager::CurrentLevel(), 3);
}

TEST_F(KvGameManagerTest, TimeScaleZeroHoldsTheLoad) {
    KvGameManager* gm = KvGameManager::Instance();
    // The scale is set to 0 before the request, so no part of the load can advance. Five seconds
    // would otherwise be more than enough to finish it.
    Engine::Time::SetTimeScale(0.0f);
    gm->LoadScene("Level 1", true, false, true);
    Seconds(5.0);
    EXPECT_NE(Active(), "Level 1");
    // The same request picks up once time runs again, without a second call.
    Engine::Time::SetTimeScale(1.0f);
    Seconds(4.0);
    EXPECT_EQ(Active(), "Level 1");
}

TEST_F(KvGameManagerTest, HapticsOnlyWhileTheSwitchIsOn) {
    auto& haptics = Services::Haptics::HapticsService::Current();
    haptics.SetHapticsActive(false);
    KvGameManager::PlayHaptics(Services::Haptics::HapticPreset::Selection);
    // With the switch off the call returns before it even initializes the service, so a player who
    // has turned haptics off does not pay for starting it.
    EXPECT_FALSE(haptics.IsInitialized());
    haptics.SetHapticsActive(true);
    KvGameManager::PlayHaptics(Services::Haptics::HapticPreset::Selection);
    EXPECT_EQ(haptics.Played().size(), 1u);
}

// These two differ in nothing but their base class, so what the clicks show depends on inheriting
// from the privacy button, directly or through a subclass, and not on the exact type.
class FancyPrivacyButton : public KvPrivacyPolicyButton {};
class OtherButton : public KvUIButton {};

TEST_F(KvGameManagerTest, PrivacyButtonsOpenTheLink) {
    KvGameManager::Instance()->privacyPolicyURL = "https://example.org/privacy";
    Engine::Application::ClearOpenedUrls();
    // The null pointer carries a type into the generic lambda and is not dereferenced. No frame
    // passes between adding the component and the click, so the component has to be hooked to the
    // engine button by the time AddComponent returns.
    auto click = [](auto* typeTag) {
        using B = std::remove_pointer_t<decltype(typeTag)>;
        auto* g = Engine::GameObject::Create("b");
        auto* engineButton = g->AddComponent<Engine::Button>();
        g->AddComponent<B>();
        engineButton->onClick.Invoke();
    };
    click(static_cast<OtherButton*>(nullptr));
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
    click(static_cast<FancyPrivacyButton*>(nullptr));
    // The size is asserted first because the next check reads element 0.
    ASSERT_EQ(Engine::Application::OpenedUrls().size(), 1u);
    EXPECT_EQ(Engine::Application::OpenedUrls()[0], "https://example.org/privacy");
}

} // namespace
