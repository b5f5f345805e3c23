// Unlock buttons: a press pays its cost from the points balance, or asks the subclass about its ads,
// and announces itself only on success; a negative cost is refused; the trace lines show only inside
// the editor.
#include "toolkit/shared/unlock/KvUnlockButton.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/text/KvCostText.h"
#include "toolkit/shared/unlock/KvAddon.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using Engine::GameObject;
using Engine::LogLevel;
using Korvane::Tools::Events::IKvEventListener;
using Korvane::Tools::Events::KvEventManager;

namespace {

// Counts one watched ad per press, as the character buy buttons do.
class AdsUnlockButton : public KvUnlockButton {
public:
    // Counts down before it compares, so a count of 2 gives 1 and false on the first press, then 0
    // and true on the second. A count that starts at 0 succeeds on the first press.
    bool UnlockWithAds() override {
        _adCount -= 1;
        return _adCount <= 0;
    }
};

struct PressSpy : IKvEventListener<KvUIButtonEvent> {
    int count = 0;
    PressSpy() { KvEventManager::AddListener<KvUIButtonEvent>(this); }
    ~PressSpy() override { KvEventManager::RemoveListener<KvUIButtonEvent>(this); }
    void OnKvEvent(KvUIButtonEvent) override { ++count; }
};

class KvUnlockButtonTest : public Engine::Testing::EngineFixture {
protected:
    // The inside-editor flag is static and would carry over into later tests, so it is put back
    // even when a test fails halfway.
    void TearDown() override {
        Engine::Log::SetInsideEditor(false);
        EngineFixture::TearDown();
    }

    // Also points engineButton at the new object, so Press acts on the button made last. A test
    // that makes two must finish pressing the first before it makes the second.
    AdsUnlockButton* MakeButton() {
        GameObject* object = GameObject::Create("buy");
        engineButton = object->AddComponent<Engine::Button>();
        return object->AddComponent<AdsUnlockButton>();
    }
    void Press(int times) {
        for (int i = 0; i < times; ++i)
            engineButton->onClick.Invoke();
    }

    Engine::Button* engineButton = nullptr;
};

TEST_F(KvUnlockButtonTest, APressPaysOrCountsAndAnnouncesOnlyOnSuccess) {
    struct Row {
        std::string name;
        int medium;
        int cost;
        int adCount;
        int balance;
        int presses;
        int announced;
        int balanceAfter;
    };
    // Worked examples: with 50 points and a cost of 30, the first press leaves 20 and the second
    // is refused, so one announcement and 20 points remain. A cost of -10 subtracted from 5 would
    // give 15, so the balance must stay at 5. The ad rows carry costs as well, but the points are
    // left alone: 500 with no balance still unlocks on the second press.
    const std::vector<Row> rows = {
        {"balance equal to the cost", 1, 50, 0, 50, 1, 1, 0},
        {"two presses, points for one", 1, 30, 0, 50, 2, 1, 20},
        {"free item with no points", 1, 0, 0, 0, 1, 1, 0},
        {"not enough points", 1, 51, 0, 50, 1, 0, 50},
        {"reserved medium 0", 0, 10, 0, 50, 1, 0, 50},
        {"negative cost", 1, -10, 0, 5, 1, 0, 5},
        {"two ads to watch", 2, 500, 2, 0, 2, 1, 0},
        {"ads still to watch", 2, 0, 3, 40, 2, 0, 40},
    };
    for (const Row& row : rows) {
        KvGameManager::SetPoints(row.balance);
        AdsUnlockButton* button = MakeButton();
        // The rows hold the medium as a plain number so that the reserved value 0 can be tried
        // too.
        button->SetUnlockMedium(static_cast<KvUnlockMedium>(row.medium));
        button->SetCost(row.cost);
        button->SetAdCount(row.adCount);
        // Made afresh for each row, so its count covers only that row's presses.
        PressSpy spy;
        Press(row.presses);
        EXPECT_EQ(spy.count, row.announced) << row.name;
        EXPECT_EQ(KvGameManager::Points(), row.balanceAfter) << row.name;
        EXPECT_EQ(Logged("negative cost"), row.cost < 0) << row.name;
        // Without this, the message from the negative-cost row would still be found in the rows
        // after it, which expect none.
        Engine::Log::ClearCaptured();
    }
}

TEST_F(KvUnlockButtonTest, TraceLinesAppearOnlyInsideTheEditor) {
    // Ten points at a cost of 10 give both outcomes in two presses: the first pays and leaves 0,
    // the second falls short. The medium is left unset on that button, so its default has to be
    // points. The ad button goes from 2 to 1 on its single press.
    const auto run = [&](bool insideEditor) {
        Engine::Log::SetInsideEditor(insideEditor);
        Engine::Log::ClearCaptured();
        KvGameManager::SetPoints(10);
        AdsUnlockButton* points = MakeButton();
        points->enableEditorLogs = true;
        points->SetCost(10);
        Press(2);
        AdsUnlockButton* ads = MakeButton();
        ads->enableEditorLogs = true;
        ads->SetUnlockMedium(KvUnlockMedium::WatchAds);
        ads->SetAdCount(2);
        Press(1);
    };
    run(false);
    EXPECT_TRUE(Engine::Log::Captured().empty());

    run(true);
    EXPECT_TRUE(Logged("Purchase Successful using Medium Points", LogLevel::Info));
    EXPECT_TRUE(Logged("Not Enough Coins To Purchase", LogLevel::Info));
    EXPECT_TRUE(Logged("Remaining Ad Count Is: 1", LogLevel::Info));
}

TEST_F(KvUnlockButtonTest, SettingTheAdCountRefreshesOnlyItsOwnLabel) {
    const auto label = [](const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Engine::Text>("-");
        return object->AddComponent<KvCostText>();
    };
    AdsUnlockButton* button = MakeButton();
    button->costText = label("cost");
    button->adCountText = label("ads");
    button->SetCost(20);
    // A planted text shows whether the label is written again: it must survive SetAdCount and be
    // replaced by the next SetCost.
    button->costText->text->SetText("kept");
    button->SetAdCount(3);
    EXPECT_EQ(button->adCountText->text->GetText(), "3");
    EXPECT_EQ(button->costText->text->GetText(), "kept");
    button->SetCost(2500);
    EXPECT_EQ(button->costText->text->GetText(), "2.5K");
}

TEST_F(KvUnlockButtonTest, AddonRecordReadsBackFromItsJson) {
    // The numbers all differ, and so do the two flags, so members swapped in writing or reading
    // would show up.
    const KvAddon addon(7, "Hat", 250, 2, true, false);
    const KvAddon back = Engine::Json::FromText<KvAddon>(Engine::Json::ToText(addon));
    EXPECT_EQ(back.Id(), 7);
    EXPECT_EQ(back.Icon(), "Hat");
    EXPECT_EQ(back.Cost(), 250);
    EXPECT_EQ(back.AdCountToUnlock(), 2);
    EXPECT_TRUE(back.IsLocked());
    EXPECT_FALSE(back.IsSelected());
}

} // namespace
