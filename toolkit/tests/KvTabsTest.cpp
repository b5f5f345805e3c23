// Tab groups and tab buttons: every press switches every active group's pages and moves the one
// highlight; the default tab is pressed through the bus a delay after activation, never after the group
// was closed; tab buttons switch themselves by their own record.
#include "toolkit/shared/tabs/KvOpenTabButton.h"
#include "toolkit/shared/tabs/KvOpenTabButtonEvent.h"
#include "toolkit/shared/tabs/KvTabManager.h"
#include "toolkit/shared/tabs/KvTabPanel.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"

#include <map>
#include <set>
#include <string>
#include <vector>

using Engine::GameObject;
using Korvane::Tools::Events::IKvEventListener;
using Korvane::Tools::Events::KvEventManager;

namespace {

// Records the buttons in the order their presses arrive on the bus. The tests only compare the
// pointers.
struct PressSpy : IKvEventListener<KvUIButtonEvent> {
    std::vector<KvUIButton*> pressed;
    PressSpy() { KvEventManager::AddListener<KvUIButtonEvent>(this); }
    ~PressSpy() override { KvEventManager::RemoveListener<KvUIButtonEvent>(this); }
    void OnKvEvent(KvUIButtonEvent e) override { pressed.push_back(e.ButtonType.Get()); }
};

// A button that is not a tab button, used to send a press that names no page.
class OtherButton : public KvUIButton {};

class KvTabsTest : public Engine::Testing::EngineFixture {
protected:
    // A group named G with pages G1, G2 and tab buttons g1, g2 opening them; each button's highlight is
    // an object that its selection shows. The group is built inactive so its fields are set first.
    KvTabManager* MakeGroup(const std::string& name, bool activate = true) {
        GameObject* root = GameObject::Create(name, false);
        auto* group = root->AddComponent<KvTabManager>();
        for (int i = 1; i <= 2; ++i) {
            const std::string pageName = name + std::to_string(i);
            auto* page =
                GameObject::Create(pageName, true, &root->GetTransform())->AddComponent<KvTabPanel>();
            group->tabPanels.emplace_back(page);
            pages[pageName] = &page->GetGameObject();

            std::string buttonName = pageName;
            // Turns the group's letter into lower case: 'B' - 'A' + 'a' is 'b', so page B1 gets
            // button b1. This relies on the group name starting with an ASCII capital.
            buttonName[0] = static_cast<char>(buttonName[0] - 'A' + 'a');
            GameObject* buttonObject = GameObject::Create(buttonName, true, &root->GetTransform());
            buttonObject->AddComponent<Engine::Button>();
            // The highlight starts hidden, so Highlighted() is empty until a selection shows one.
            GameObject* highlight =
                GameObject::Create(buttonName + " highlight", false, &buttonObject->GetTransform());
            auto* effect = buttonObject->AddComponent<KvSelectionObjects>();
            effect->selectionObjects.emplace_back(highlight);
            auto* selectable = buttonObject->AddComponent<KvSelectableObject>();
            selectable->selectionObjects = effect;
            auto* button = buttonObject->AddComponent<KvOpenTabButton>();
            button->selectableObject = selectable;
            button->SetTabPanelToActivate(page);
            group->tabButtons.emplace_back(button);
            buttons[buttonName] = button;
            highlights[buttonName] = highlight;
        }
        // With activate false the caller gets the group still inactive and can set or clear
        // fields, such as the default button, that are read on activation.
        if (activate)
            root->SetActive(true);
        return group;
    }

    // Fires the engine button's click and not a method of the group, so the press takes the
    // button's own way to every listening group.
    static void Press(KvUIButton& button) {
        button.GetGameObject().GetComponent<Engine::Button>()->onClick.Invoke();
    }

    [[nodiscard]] std::set<std::string> ShownPages() const {
        std::set<std::string> shown;
        // ActiveSelf is the page's own flag. A page in a closed group still counts as shown unless
        // the group hid the page itself.
        for (const auto& [name, page] : pages)
            if (page->ActiveSelf())
                shown.insert(name);
        return shown;
    }
    [[nodiscard]] std::set<std::string> Highlighted() const {
        std::set<std::string> lit;
        for (const auto& [name, highlight] : highlights)
            if (highlight->ActiveSelf())
                lit.insert(name);
        return lit;
    }

    std::map<std::string, GameObject*> pages;
    std::map<std::string, KvOpenTabButton*> buttons;
    std::map<std::string, GameObject*> highlights;
};

TEST_F(KvTabsTest, EveryPressSwitchesEveryOpenGroupAndMovesTheOneHighlight) {
    MakeGroup("A");
    MakeGroup("B");
    GameObject* plainObject = GameObject::Create("plain");
    plainObject->AddComponent<Engine::Button>();
    auto* plain = plainObject->AddComponent<OtherButton>();

    struct Row {
        std::string press;
        std::set<std::string> shown;
        std::set<std::string> lit;
    };
    // B hides all of its own pages but the pressed one, even for a press in A; A hides only its own.
    const std::vector<Row> rows = {
        {"a2", {"A2"}, {"a2"}},    {"a1", {"A1"}, {"a1"}}, {"b2", {"B2"}, {"b2"}},
        {"plain", {"B2"}, {"b2"}}, {"b1", {"B1"}, {"b1"}},
    };
    for (const Row& row : rows) {
        // The cast gives both branches the common base type, since neither button class converts
        // to the other.
        Press(row.press == "plain" ? static_cast<KvUIButton&>(*plain) : *buttons.at(row.press));
        EXPECT_EQ(ShownPages(), row.shown) << "after " << row.press;
        EXPECT_EQ(Highlighted(), row.lit) << "after " << row.press;
    }
}

TEST_F(KvTabsTest, TheDefaultTabIsPressedThroughTheBusOneScaledSecondAfterActivation) {
    // The group is still inactive here, so the default button is in place before activation starts
    // the delay.
    KvTabManager* group = MakeGroup("A", false);
    group->defaultActiveButton = buttons.at("a2");
    PressSpy spy;
    // At half speed one scaled second takes two seconds of Seconds(). After 1.9 only 0.95 has
    // passed and nothing is pressed; after 2.1 it is 1.05 and the press has come.
    Engine::Time::SetTimeScale(0.5f);
    group->GetGameObject().SetActive(true);

    Seconds(1.9);
    EXPECT_TRUE(spy.pressed.empty());
    // Until the default tab is pressed both pages stay as they were created, which is shown.
    EXPECT_EQ(ShownPages(), (std::set<std::string>{"A1", "A2"}));
    Seconds(0.2);
    ASSERT_EQ(spy.pressed, (std::vector<KvUIButton*>{buttons.at("a2")}));
    EXPECT_EQ(ShownPages(), (std::set<std::string>{"A2"}));
    EXPECT_EQ(Highlighted(), (std::set<std::string>{"a2"}));
}

TEST_F(KvTabsTest, AGroupClosedBeforeItsDelayNeverPressesItsDefaultTab) {
    KvTabManager* group = MakeGroup("A", false);
    group->defaultActiveButton = buttons.at("a2");
    // The second group serves as a witness: a press in A would hide both pages of B, so finding
    // them shown means that no press got through.
    MakeGroup("B");
    PressSpy spy;
    group->GetGameObject().SetActive(true);
    Seconds(0.5);
    group->GetGameObject().SetActive(false);
    // 2.0 seconds is well past the one-second delay, so a wait that survived the closing would
    // have ended by now.
    Seconds(2.0);
    EXPECT_TRUE(spy.pressed.empty());
    EXPECT_EQ(ShownPages(), (std::set<std::string>{"A1", "A2", "B1", "B2"}));

    // Opened again, it waits its whole delay once more.
    group->GetGameObject().SetActive(true);
    // If the 0.5 seconds from the first opening still counted, the press would come half a second
    // after reopening, before this check. It comes between 0.9 and 1.1.
    Seconds(0.9);
    EXPECT_TRUE(spy.pressed.empty());
    Seconds(0.2);
    EXPECT_EQ(spy.pressed.size(), 1u);
}

TEST_F(KvTabsTest, ADisabledTabButtonDoesNotHearALaterEnable) {
    MakeGroup("A");
    KvOpenTabButton* a1 = buttons.at("a1");
    // Both buttons hear this record. a1 has to compare the named button with itself and stay as it
    // is.
    KvOpenTabButtonEvent::Disable(buttons.at("a2"));
    EXPECT_TRUE(a1->GetGameObject().ActiveSelf()) << "only the named button acts";
    KvOpenTabButtonEvent::Disable(a1);
    EXPECT_FALSE(a1->GetGameObject().ActiveSelf());
    // Disabling made the button's object inactive, and an inactive button no longer listens, so
    // the record that should bring it back does not reach it.
    KvOpenTabButtonEvent::Enable(a1);
    EXPECT_FALSE(a1->GetGameObject().ActiveSelf());
    // Activating the object directly makes the button listen again, which the next Disable
    // confirms.
    a1->GetGameObject().SetActive(true);
    KvOpenTabButtonEvent::Disable(a1);
    EXPECT_FALSE(a1->GetGameObject().ActiveSelf());
}

TEST_F(KvTabsTest, OpeningAPageOfAnotherGroupHidesEveryPageOfThisOne) {
    KvTabManager* a = MakeGroup("A");
    MakeGroup("B");
    // OpenTab is called on A alone and no press goes over the bus, so B keeps both pages. A hides
    // both of its own because neither is the page asked for.
    a->OpenTab(pages.at("B1")->GetComponent<KvTabPanel>());
    EXPECT_EQ(ShownPages(), (std::set<std::string>{"B1", "B2"}));
    // A null page is answered with a log line.
    a->OpenTab(nullptr);
    EXPECT_TRUE(Logged("asked to open no page"));
}

TEST_F(KvTabsTest, ATabWithoutItsHighlightStillOpensItsPageAndSaysSoOnce) {
    KvTabManager* group = MakeGroup("A", false);
    // The reference is cleared before activation, because the button reports the lack of it when
    // it is activated and not at the press.
    buttons.at("a2")->selectableObject = nullptr;
    group->GetGameObject().SetActive(true);
    EXPECT_EQ(Engine::Log::Count("has no selectable object"), 1);
    Press(*buttons.at("a2"));
    EXPECT_EQ(ShownPages(), (std::set<std::string>{"A2"}));
    EXPECT_TRUE(Highlighted().empty());
}

TEST_F(KvTabsTest, AssigningFindsTheActivePagesAndButtonsInHierarchyOrder) {
    KvTabManager* group = MakeGroup("A");
    // A hidden page is not collected, but its button hangs under the group and not under the page,
    // so a2 is still found.
    pages.at("A2")->SetActive(false);
    group->AssignTabPanels();
    group->AssignTabButtons();
    // The group already listed two pages and two buttons. Ending with one page and two buttons
    // shows that assigning replaces the lists and does not append to them.
    ASSERT_EQ(group->tabPanels.size(), 1u);
    EXPECT_EQ(&group->tabPanels[0]->GetGameObject(), pages.at("A1"));
    ASSERT_EQ(group->tabButtons.size(), 2u);
    EXPECT_EQ(group->tabButtons[0].Get(), buttons.at("a1"));
    EXPECT_EQ(group->tabButtons[1].Get(), buttons.at("a2"));
}

} // namespace
