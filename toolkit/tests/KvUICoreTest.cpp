// Buttons announce their own clicks while active; panels run their one-shot action once; labels
// show prefix + value + suffix.
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "toolkit/shared/ui/KvUIButton.h"
#include "toolkit/shared/ui/KvUIPanel.h"
#include "toolkit/shared/ui/KvUITextBase.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

namespace {

using namespace Korvane::Tools::Events;

// Clicks, panel switches and label updates are run through small subclasses that add just enough
// to observe the base classes. MarkerButton keeps the inherited Execute, which raises an event
// carrying the button, while OverridingButton replaces it and so raises none. ButtonSpy records
// the events during its own lifetime, so it is created before the click it should hear.
class MarkerButton : public KvUIButton {};
class OverridingButton : public KvUIButton {
public:
    int overrides = 0;

protected:
    void Execute() override { ++overrides; }
};

struct ButtonSpy : IKvEventListener<KvUIButtonEvent> {
    std::vector<KvUIButton*> seen;
    ButtonSpy() { KvEventManager::AddListener<KvUIButtonEvent>(this); }
    ~ButtonSpy() override { KvEventManager::RemoveListener<KvUIButtonEvent>(this); }
    void OnKvEvent(KvUIButtonEvent e) override { seen.push_back(e.ButtonType.Get()); }
};

class KvUICoreTest : public Engine::Testing::EngineFixture {};

TEST_F(KvUICoreTest, AButtonFindsItsEngineButtonAndHoldsOneHandlerWhileActive) {
    ButtonSpy spy;
    auto* g = Engine::GameObject::Create("play");
    auto* engineButton = g->AddComponent<Engine::Button>();
    auto* button = g->AddComponent<MarkerButton>();
    // Each switch back on could add another click handler. After three rounds one click must still
    // give one event, which shows that switching off removes the handler.
    for (int i = 0; i < 3; ++i) {
        g->SetActive(false);
        g->SetActive(true);
    }
    engineButton->onClick.Invoke();
    ASSERT_EQ(spy.seen.size(), 1u);
    EXPECT_EQ(spy.seen[0], button);
    g->SetActive(false);
    engineButton->onClick.Invoke();
    EXPECT_EQ(spy.seen.size(), 1u);
}

TEST_F(KvUICoreTest, AnOverriddenExecuteRunsAloneAndRaisesNothing) {
    ButtonSpy spy;
    auto* g = Engine::GameObject::Create("custom");
    auto* engineButton = g->AddComponent<Engine::Button>();
    auto* button = g->AddComponent<OverridingButton>();
    engineButton->onClick.Invoke();
    EXPECT_EQ(button->overrides, 1);
    EXPECT_TRUE(spy.seen.empty());
    button->ActivateButton(false);
    EXPECT_FALSE(engineButton->Interactable());
}

class CountingPanel : public KvUIPanel {
public:
    int overrideCloses = 0;
    // Counts the call and then hands on to the base, so the panel still closes; the count shows
    // that Activate(false) comes through this override.
    void DisablePanel() override {
        ++overrideCloses;
        KvUIPanel::DisablePanel();
    }
};

TEST_F(KvUICoreTest, PanelOneShotActionRunsOnceBeforeTheDisableAction) {
    auto* panel = Engine::GameObject::Create("panel")->AddComponent<CountingPanel>();
    std::vector<std::string> order;
    panel->onPanelDisable.Add([&] { order.push_back("disabled"); });
    panel->onPanelEnable.Add([&] { order.push_back("enabled"); });
    // Set once, before the first close. That close gives "one-shot" and "disabled", and the
    // reopening gives "enabled". The second close gives only "disabled", because the action was
    // used up.
    panel->ActionJustBeforeDisabling = [&] { order.push_back("one-shot"); };
    panel->Activate(false);
    EXPECT_EQ(panel->overrideCloses, 1);
    panel->Activate(true);
    panel->DisablePanel();
    EXPECT_EQ(order, (std::vector<std::string>{"one-shot", "disabled", "enabled", "disabled"}));
}

class Label : public KvUITextBase {
public:
    // Gives the test a public way to UpdateText, which the label's subclasses otherwise call
    // themselves.
    void Show(std::string_view v) { UpdateText(v); }
};

TEST_F(KvUICoreTest, LabelShowsPrefixValueSuffix) {
    auto* g = Engine::GameObject::Create("label");
    auto* text = g->AddComponent<Engine::Text>();
    auto* label = g->AddComponent<Label>();
    label->prefix = "x";
    label->Show("12");
    EXPECT_EQ(text->GetText(), "x12");
}

} // namespace
