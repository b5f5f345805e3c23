// Offline earnings against a wall clock the test moves: the time away read from the stored text, the
// panel from one hour on, the claim paying once and storing the time, and the stored text written in the
// invariant form at a pause and at quit, never at a resume.
#include "toolkit/tests/ToolkitLevelObjects.h"

#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/text/KvCostText.h"
#include "toolkit/systems/offline_earnings/KvOfflineEarningClaimButton.h"
#include "toolkit/systems/offline_earnings/KvOfflineEarningManager.h"
#include "toolkit/systems/offline_earnings/OfflineEarningPanel.h"

#include "engine/core/GameObject.h"
#include "engine/data/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"
#include "engine/util/ManualWallClock.h"

#include <optional>
#include <string>
#include <vector>

using Engine::GameObject;

namespace {

// A Sunday afternoon, so the stored form has two-digit month, day and hour to show.
const Engine::DateTime Now = Engine::DateTime::FromParts(2026, 3, 8, 14, 5, 9);
// Spelled out instead of asked from the manager, so a changed key, which would lose the stored
// time of existing players, fails these tests.
constexpr const char* Key = "KvLastActiveTime";

// The tests place a stored time relative to a clock they control, build the panel and the manager,
// then press the claim button or pause the runtime. StoreAway has to come before Start, because
// the manager measures the time away once, as it wakes. Results are read from the panel, the
// points and the stored text.
class KvOfflineEarningManagerTest : public Engine::Testing::EngineFixture {
protected:
    struct Options {
        bool testing = false;
        float hoursPassed = 0.0f;
        bool withLabel = true;
    };

    // The panel (hidden, with its amount label and claim button) and the manager, which measures as
    // soon as it wakes.
    KvOfflineEarningManager* Start(Options options) {
        panel = GameObject::Create("Offline Panel", false)->AddComponent<OfflineEarningPanel>();
        GameObject* amount = GameObject::Create("Amount", true, &panel->GetTransform());
        amount->AddComponent<Engine::Text>();
        if (options.withLabel)
            panel->earningText = amount->AddComponent<KvCostText>();
        claim = KvTest::MakeButton<KvOfflineEarningClaimButton>("Claim", &panel->GetGameObject());
        // The holder is created inactive so that the panel and the test settings are in place
        // before SetActive wakes the manager; set any later, they would miss the measurement.
        GameObject* holder = GameObject::Create("Offline Earnings", false);
        auto* manager = holder->AddComponent<KvOfflineEarningManager>();
        manager->offlineEarningPanel = panel;
        manager->testing = options.testing;
        manager->hoursPassed = options.hoursPassed;
        holder->SetActive(true);
        return manager;
    }
    static void StoreAway(Engine::TimeSpan away) {
        // Counts back from Now, not from the clock, so it fits only while the clock has not been
        // moved. A negative span stores a time in the future: -5 hours gives 19:05:09.
        Engine::Prefs::SetString(Key, KvOfflineEarningManager::FormatTime(Now - away));
    }
    [[nodiscard]] std::optional<std::string> Shown() const {
        if (!panel->GetGameObject().ActiveSelf())
            return std::nullopt;
        // The amount is created as the panel's first child, ahead of the claim button. Putting
        // another child before it in Start would break this lookup.
        return panel->GetTransform().GetChild(0)->GetGameObject().GetComponent<Engine::Text>()->GetText();
    }

    Engine::ManualWallClock clock{Now};
    OfflineEarningPanel* panel = nullptr;
    KvOfflineEarningClaimButton* claim = nullptr;
};

TEST_F(KvOfflineEarningManagerTest, TheTimeAwayEarnsFromOneHourOnUpToTheCap) {
    struct Row {
        const char* label;
        std::optional<Engine::TimeSpan> away;
        bool testing;
        std::optional<std::string> shown;
        int paid;
    };
    // Halves round to the even number, so 2.5 pays 2 and 3.5 pays 4. The 59 minute row shows that
    // the one-hour limit applies before rounding, since 0.98 hours would otherwise round up to 1.
    // Test mode takes the 5 hours passed to Start and ignores the stored 40.
    const std::vector<Row> rows = {
        {"nothing stored", std::nullopt, false, std::nullopt, 0},
        {"half an hour", Engine::TimeSpan::FromMinutes(30), false, std::nullopt, 0},
        {"59 minutes", Engine::TimeSpan::FromMinutes(59), false, std::nullopt, 0},
        {"one hour", Engine::TimeSpan::FromHours(1), false, "1", 1},
        {"2.5 hours, to even", Engine::TimeSpan::FromHours(2.5), false, "2", 2},
        {"3 hours", Engine::TimeSpan::FromHours(3), false, "3", 3},
        {"3.5 hours, to even", Engine::TimeSpan::FromHours(3.5), false, "4", 4},
        {"300 hours, capped", Engine::TimeSpan::FromHours(300), false, "100", 100},
        {"clock moved back", Engine::TimeSpan::FromHours(-5), false, std::nullopt, 0},
        {"test mode, nothing stored", std::nullopt, true, "5", 5},
        {"test mode over a stored time", Engine::TimeSpan::FromHours(40), true, "5", 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Clears what the previous row stored, including the time its claim may have written;
        // otherwise the rows with nothing stored would find a value.
        Engine::Prefs::DeleteAll();
        if (row.away)
            StoreAway(*row.away);
        KvOfflineEarningManager* manager = Start({row.testing, 5.0f});
        EXPECT_EQ(Shown(), row.shown);
        // The button is pressed even where the panel stayed hidden, to show that a claim without
        // an earning pays nothing.
        KvTest::Press(*claim);
        // The expected points are those of the row alone, not a running sum.
        EXPECT_EQ(KvGameManager::Points(), row.paid);
        // Destroyed at once, so that the next row does not start beside this row's manager and
        // panel.
        Engine::DestroyImmediate(&manager->GetGameObject());
        Engine::DestroyImmediate(&panel->GetGameObject());
    }
}

TEST_F(KvOfflineEarningManagerTest, AClaimPaysOnceClosesThePanelAndStoresTheTime) {
    StoreAway(Engine::TimeSpan::FromHours(6.4));
    KvOfflineEarningManager* manager = Start({});
    // The property keeps the fraction; rounding shows only in the payment, where 6.4 becomes 6.
    EXPECT_FLOAT_EQ(manager->OfflineEarning(), 6.4f);
    // Moves the clock from 14:05:09 to 14:07:09, so the stored text reveals whether the time of
    // the claim or that of the measurement was written.
    clock.Advance(Engine::TimeSpan::FromMinutes(2));

    KvTest::Press(*claim);
    EXPECT_EQ(KvGameManager::Points(), 6);
    EXPECT_EQ(manager->OfflineEarning(), 0.0f);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(Engine::Prefs::GetString(Key), "03/08/2026 14:07:09")
        << "a run that now ends without a pause or quit cannot pay these hours again";
    KvTest::Press(*claim);
    EXPECT_EQ(KvGameManager::Points(), 6);
}

TEST_F(KvOfflineEarningManagerTest, TheTimeIsStoredInTheInvariantFormAtAPauseAndAtQuitButNotAtAResume) {
    // Ten minutes is too short to earn, which keeps the panel closed for the later check.
    StoreAway(Engine::TimeSpan::FromMinutes(10));
    KvOfflineEarningManager* manager = Start({});
    EXPECT_EQ(Engine::Prefs::GetString(Key), "03/08/2026 13:55:09") << "creation leaves it alone";

    // Day 23 cannot be read as a month, which settles the order of the two, and the hour and
    // minute below ten show the leading zeros.
    clock.Set(Engine::DateTime::FromParts(2026, 11, 23, 9, 4, 0));
    runtime->SetPaused(true);
    EXPECT_EQ(Engine::Prefs::GetString(Key), "11/23/2026 09:04:00");
    // Three hours would be enough to earn, so a second measurement at the resume would open the
    // panel.
    clock.Advance(Engine::TimeSpan::FromHours(3));
    runtime->SetPaused(false);
    EXPECT_EQ(Engine::Prefs::GetString(Key), "11/23/2026 09:04:00");
    EXPECT_EQ(Shown(), std::nullopt) << "the earning is measured once per run";
    EXPECT_EQ(manager->OfflineEarning(), 0.0f);

    clock.Advance(Engine::TimeSpan::FromMinutes(1));
    runtime->Shutdown();
    // 09:04 plus the three paused hours and one more minute gives 12:05, so quitting writes the
    // current time over the one from the pause.
    EXPECT_EQ(Engine::Prefs::GetString(Key), "11/23/2026 12:05:00");
}

TEST_F(KvOfflineEarningManagerTest, AnUnreadableStoredTimeEarnsNothingUntilTheNextIsStored) {
    Engine::Prefs::SetString(Key, "yesterday at noon");
    KvOfflineEarningManager* manager = Start({});
    EXPECT_TRUE(Logged("the stored last active time \"yesterday at noon\" cannot be read"));
    EXPECT_EQ(Shown(), std::nullopt);
    EXPECT_EQ(manager->OfflineEarning(), 0.0f);
    // The pause replaces the unreadable text with the clock's time, which a later run can measure
    // from.
    runtime->SetPaused(true);
    EXPECT_EQ(Engine::Prefs::GetString(Key), "03/08/2026 14:05:09");
}

TEST_F(KvOfflineEarningManagerTest, TracesOnlyWithLogsOnInsideTheEditorAndSaysSoWithoutALabel) {
    // Wakes a manager with an empty store and returns whether it traced that. The captured log is
    // cleared first so that a line from an earlier run does not count, and the editor flag is
    // raised only around the waking, so it does not leak into later code. No panel is needed,
    // because nothing stored means nothing earned.
    const auto run = [this](bool editor, bool logs) {
        Engine::Log::ClearCaptured();
        Engine::Prefs::DeleteAll();
        Engine::Log::SetInsideEditor(editor);
        GameObject* holder = GameObject::Create("Offline Earnings", false);
        holder->AddComponent<KvOfflineEarningManager>()->enableLogs = logs;
        holder->SetActive(true);
        Engine::Log::SetInsideEditor(false);
        const bool traced = Logged("No stored last active time found.", Engine::LogLevel::Info);
        Engine::DestroyImmediate(holder);
        return traced;
    };
    EXPECT_FALSE(run(false, true));
    EXPECT_FALSE(run(true, false));
    EXPECT_TRUE(run(true, true));

    StoreAway(Engine::TimeSpan::FromHours(2));
    // Two hours earn enough to open the panel, which is the point where the absent label matters.
    Start({.withLabel = false});
    EXPECT_TRUE(Logged("has no earning text"));
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf())
        << "the panel still opens, so the earning can be claimed";
}

} // namespace
