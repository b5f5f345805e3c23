// The local-notification stand-in: its own table in the store file, delivery by the wall clock,
// cancelling, and the launch intent.
#include "services/notifications/NotificationService.h"

#include "engine/data/Prefs.h"
#include "engine/util/ManualWallClock.h"

#include "services/tests/ServicesFixture.h"

using namespace Services::Notifications;
using Engine::DateTime;
using Engine::TimeSpan;

namespace {

// Schedules notifications against a wall clock set by hand and a store file in the test's own
// folder, then reads the pending list back. Moving the clock is enough to deliver: the next call
// to Pending leaves out one-shots that have come due and moves repeating ones to their next time.
// The store has to be installed before anything is scheduled, or the notifications are kept in
// memory only.
class NotificationServiceTest : public ServicesTest::ServicesFixture {
protected:
    // The base set-up runs first, then any store left installed is dropped, so that each test
    // starts on its own file.
    void SetUp() override {
        ServicesFixture::SetUp();
        (void)Engine::Prefs::Uninstall();
        Engine::Prefs::Install(Engine::KeyValueStore::Open(StoreFile()));
    }
    // The reverse of SetUp: the store is let go before the base fixture takes down its part.
    void TearDown() override {
        (void)Engine::Prefs::Uninstall();
        ServicesFixture::TearDown();
    }

    std::filesystem::path StoreFile() const { return folder / "prefs.sqlite"; }
    NotificationService& Notifications() { return NotificationService::Current(); }

    static Notification Reminder() {
        Notification n;
        n.title = "Flyova 3D";
        n.text = "Come back!";
        n.smallIcon = "icon_0";
        n.largeIcon = "icon_1";
        n.customData = "Open From Notification";
        n.repeatInterval = TimeSpan(12, 0, 0);
        return n;
    }

    // The expected fire times are counted from this moment, and only Advance moves it, so they can
    // be compared to the second.
    Engine::ManualWallClock wallClock{DateTime::FromParts(2026, 3, 1, 9, 0, 0)};
};

TEST_F(NotificationServiceTest, ARepeatingNotificationSurvivesARestartOfTheStore) {
    Engine::Prefs::SetInt("Coins", 40);
    const int id = Notifications().ScheduleIn(Reminder(), TimeSpan(12, 0, 30));

    // Restart: close the store file and the engine, then open both again.
    (void)Engine::Prefs::Uninstall();
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>();
    Engine::Prefs::Install(Engine::KeyValueStore::Open(StoreFile()));

    const std::vector<Notification> pending = NotificationService::Current().Pending();
    ASSERT_EQ(pending.size(), 1u);
    Notification expected = Reminder();
    expected.id = id;
    // 09:00:00 plus the delay of 12:00:30 is 21:00:30 on the same day. The new runtime must find
    // the same value in the store.
    expected.fireTime = DateTime::FromParts(2026, 3, 1, 21, 0, 30);
    EXPECT_EQ(pending[0], expected);
    EXPECT_EQ(Engine::Prefs::Current()->Keys(), (std::vector<std::string>{"Coins"}))
        << "kept apart from the keys";

    // A day later it is still pending, due at its next repeat.
    wallClock.Advance(TimeSpan(1, 0, 0, 0));
    const auto later = NotificationService::Current().Pending();
    ASSERT_EQ(later.size(), 1u);
    // The clock now stands at 09:00:00 on 2 March. The first delivery was due at 21:00:30 the
    // evening before, and twelve hours on gives 09:00:30, the first repeat still ahead.
    EXPECT_EQ(later[0].fireTime, DateTime::FromParts(2026, 3, 2, 9, 0, 30));

    // Passing true clears what is pending, including what came from the store.
    NotificationService::Current().Initialize(true);
    EXPECT_TRUE(NotificationService::Current().Pending().empty());
}

TEST_F(NotificationServiceTest, AOneShotLeavesThePendingListOnceDelivered) {
    Notification hearts = Reminder();
    // Without a repeat interval the notification fires once.
    hearts.repeatInterval.reset();
    Notifications().Initialize(false);
    const int first = Notifications().ScheduleIn(hearts, TimeSpan(0, 30, 0));
    const int second = Notifications().ScheduleIn(hearts, TimeSpan(0, 10, 0));
    EXPECT_NE(first, second);
    auto pending = Notifications().Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].id, second) << "listed by fire time";

    // Twenty minutes lies between the two delays, so the one due after 10 is delivered and the one
    // due after 30 remains.
    wallClock.Advance(TimeSpan(0, 20, 0));
    pending = Notifications().Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, first);
    Notifications().Cancel(first);
    EXPECT_TRUE(Notifications().Pending().empty());
}

TEST_F(NotificationServiceTest, WithoutAStoreNotificationsLiveInMemory) {
    (void)Engine::Prefs::Uninstall();
    // With no store the call still succeeds and the notification is listed, at the price of a
    // warning.
    Notifications().ScheduleIn(Reminder(), TimeSpan(1, 0, 0));
    EXPECT_EQ(Notifications().Pending().size(), 1u);
    EXPECT_TRUE(Logged("kept in memory only", Engine::LogLevel::Warning));
    Notifications().CancelAll();
    EXPECT_TRUE(Notifications().Pending().empty());
}

TEST_F(NotificationServiceTest, TheLaunchIntentTellsWhetherTheAppWasOpenedFromANotification) {
    EXPECT_FALSE(Notifications().GetLastIntent());
    Notifications().SetLaunchIntent({0, "Open From Notification"});
    ASSERT_TRUE(Notifications().GetLastIntent());
    EXPECT_EQ(Notifications().GetLastIntent()->customData, "Open From Notification");
}

} // namespace
