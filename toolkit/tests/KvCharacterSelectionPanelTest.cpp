// The character selection panel: its interface opens and closes it on request, its panel buttons open,
// close or toggle it (the toggle acting before or after the interface by who subscribed last), a close
// of a closed panel still runs its one-shot action, and the component that asks for the panel on
// activation is heard only while an interface is active.
#include "toolkit/tests/ToolkitLevelObjects.h"

#include "toolkit/shared/misc/KvEnableCharacterSelectionWindowOnEnable.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionPanel.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionPanelButton.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionUI.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <string>
#include <vector>

using Engine::GameObject;
using KvTest::Press;

namespace {

// The tests reach the panel through raw pointers that each MakeUi call overwrites, so a test that
// builds the pair twice must destroy the earlier objects itself.
class KvCharacterSelectionPanelTest : public Engine::Testing::EngineFixture {
protected:
    // Leaves the panel closed, because its object is created inactive and only the interface's
    // object is switched on. The panel is assigned before that activation, so the interface is
    // complete when it starts listening.
    void MakeUi() {
        panel = GameObject::Create("Selection Panel", false)->AddComponent<KvCharacterSelectionPanel>();
        GameObject* object = GameObject::Create("Selection UI", false);
        ui = object->AddComponent<KvCharacterSelectionUI>();
        ui->characterSelectionPanel = panel;
        object->SetActive(true);
    }
    // Built inactive and switched on, so it subscribes then.
    static KvCharacterSelectionPanelButton* MakePanelButton(bool open, bool toggle) {
        GameObject* object = GameObject::Create("Panel Button", false);
        object->AddComponent<Engine::Button>();
        auto* button = object->AddComponent<KvCharacterSelectionPanelButton>();
        // Both flags are set while the object is still inactive, so its first activation already
        // sees the values of the row under test.
        button->OpenPanel = open;
        button->ToggleButton = toggle;
        object->SetActive(true);
        return button;
    }
    [[nodiscard]] bool Open() const { return panel->GetGameObject().ActiveSelf(); }

    KvCharacterSelectionPanel* panel = nullptr;
    KvCharacterSelectionUI* ui = nullptr;
};

TEST_F(KvCharacterSelectionPanelTest, APanelButtonOpensClosesOrTogglesByWhoSubscribedLast) {
    struct Row {
        std::string name;
        bool open;
        bool toggle;
        bool buttonFirst;
        // Holds the expected state after each press; its length also sets how many times the
        // button is pressed.
        std::vector<bool> openAfterPress;
    };
    // The later subscriber acts first, and a toggle starts from false. Subscribed last, it flips
    // to true before the interface reads it, so the presses give open, closed, open. Subscribed
    // first, it flips after the interface has read false, so the same presses lag by one: closed,
    // open, closed.
    const std::vector<Row> rows = {
        {"opens every press", true, false, false, {true, true, true}},
        {"closes every press", false, false, false, {false, false, false}},
        {"toggle subscribed after the interface flips first", false, true, false, {true, false, true}},
        {"toggle subscribed before it acts on the old value", false, true, true, {false, true, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KvCharacterSelectionPanelButton* button = nullptr;
        if (row.buttonFirst)
            button = MakePanelButton(row.open, row.toggle);
        MakeUi();
        if (!row.buttonFirst)
            button = MakePanelButton(row.open, row.toggle);
        // The closing row needs an open panel, or its first press would have nothing to close. The
        // other rows start from the closed panel that MakeUi leaves.
        if (row.open == false && !row.toggle)
            panel->EnablePanel();
        for (std::size_t i = 0; i < row.openAfterPress.size(); ++i) {
            Press(*button);
            EXPECT_EQ(Open(), row.openAfterPress[i]) << "press " << i + 1;
        }
        // All three objects go before the next row, so no interface or button of this row is left
        // to answer the next row's presses.
        Engine::DestroyImmediate(&ui->GetGameObject());
        Engine::DestroyImmediate(&panel->GetGameObject());
        Engine::DestroyImmediate(&button->GetGameObject());
    }
}

TEST_F(KvCharacterSelectionPanelTest, RequestsOpenAndCloseAndAClosedPanelStillRunsItsOneShotAction) {
    MakeUi();
    KvCharacterSelectionUIEvent::EnableCharacterSelectionPanel();
    EXPECT_TRUE(Open());
    KvCharacterSelectionUIEvent::DisableCharacterSelectionPanel();
    EXPECT_FALSE(Open());

    int ran = 0;
    // The panel is already closed here, so the count can reach 1 only if a close request runs the
    // action without a change of state.
    panel->ActionJustBeforeDisabling = [&ran] { ++ran; };
    KvCharacterSelectionUIEvent::DisableCharacterSelectionPanel();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(Open());

    // Still listening while the panel is closed; not once it is itself inactive.
    ui->GetGameObject().SetActive(false);
    // The panel was closed before this request, so an interface that still heard it would turn
    // Open() true.
    KvCharacterSelectionUIEvent::EnableCharacterSelectionPanel();
    EXPECT_FALSE(Open());
}

TEST_F(KvCharacterSelectionPanelTest, AskingOnActivationIsHeardOnlyWhileAnInterfaceIsActive) {
    GameObject* asker = GameObject::Create("Asker", false);
    asker->AddComponent<KvEnableCharacterSelectionWindowOnEnable>();
    // This activation must come before MakeUi: the request is then sent with nobody listening, and
    // it is not kept for an interface that appears later.
    asker->SetActive(true);
    MakeUi();
    EXPECT_FALSE(Open()) << "dropped: no interface was there to hear it";

    // The asker is already active, so it has to be switched off first to get a fresh activation.
    asker->SetActive(false);
    asker->SetActive(true);
    EXPECT_TRUE(Open());
    // Closing the panel in between makes the last check depend on the second request rather than
    // on the panel still being open.
    KvCharacterSelectionUIEvent::DisableCharacterSelectionPanel();
    asker->SetActive(false);
    asker->SetActive(true);
    EXPECT_TRUE(Open()) << "each activation asks again";
}

TEST_F(KvCharacterSelectionPanelTest, AnInterfaceWithoutItsPanelSaysSo) {
    // No panel is ever assigned to this interface, so the request reaches it with nothing to open,
    // and the outcome is a logged message.
    GameObject::Create("Selection UI")->AddComponent<KvCharacterSelectionUI>();
    KvCharacterSelectionUIEvent::EnableCharacterSelectionPanel();
    EXPECT_TRUE(Logged("has no character selection panel to open or close"));
}

} // namespace
