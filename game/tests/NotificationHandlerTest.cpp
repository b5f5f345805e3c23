// The notification front: the launch clears what an earlier run left, the hearts-filled notification
// with its fixed icons and a delay that never lies in the past, and the repeating reminder at shutdown,
// left by the kept instance only.
#include "game/interactive_components/scripts/NotificationHandler.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/util/ManualWallClock.h"
#include "services/notifications/NotificationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::DateTime;
using Engine::TimeSpan;
using Services::Notifications::Notification;
using Services::Notifications::NotificationService;

namespace {

// Runs a NotificationHandler against a wall clock fixed at this moment and reads the outcome from
// the pending list of the current NotificationService. Handlers are built without running a frame,
// so a test can act before or after the start, which happens in the first frame. The list is then
// checked after that start, after a direct request, or after the runtime has shut down. The fixed
// clock lets fire times be compared exactly instead of within a tolerance.
const DateTime Now = DateTime::FromParts(2026, 5, 2, 20, 15, 0);

class NotificationHandlerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // No test hands this clock to anything; keeping it alive is what makes fire times count
        // from Now.
        wall = std::make_unique<Engine::ManualWallClock>(Now);
    }
    void TearDown() override {
        // The reverse of SetUp: the clock outlives the base teardown, so code that runs there can
        // still read the fixed time.
        EngineFixture::TearDown();
        wall.reset();
    }

    // Returns before any frame has run, so the reminders are in place when the handler starts. The
    // game object owns the handler, and the reference holds only as long as that object lives.
    NotificationHandler& Handler(std::vector<std::string> reminders, const char* name = "Notifications") {
        auto* handler = Engine::GameObject::Create(name)->AddComponent<NotificationHandler>();
        handler->notificationStrings = std::move(reminders);
        return *handler;
    }

    static std::vector<Notification> Pending() { return NotificationService::Current().Pending(); }

    // Goes straight to the service, past any handler. Two hours ahead of a clock that stands
    // still, the entry cannot come due by itself, so only a cancel removes it.
    static void LeftFromAnEarlierRun() {
        Notification old;
        old.title = "old";
        NotificationService::Current().ScheduleIn(old, TimeSpan(2, 0, 0));
    }

    std::unique_ptr<Engine::ManualWallClock> wall;
};

TEST_F(NotificationHandlerTest, TheStartCancelsWhatAnEarlierRunLeftPending) {
    LeftFromAnEarlierRun();
    Handler({"a"});
    // Creating the handler must not cancel anything yet. Without this check, the empty list below
    // would not show that the start did it.
    ASSERT_EQ(Pending().size(), 1u);
    Frames(1);
    EXPECT_TRUE(NotificationService::Current().IsInitialized());
    EXPECT_TRUE(Pending().empty());
}

TEST_F(NotificationHandlerTest, ARequestBeforeTheStartIsNotCancelledWithTheLeftovers) {
    LeftFromAnEarlierRun();
    NotificationHandler& handler = Handler({});
    handler.ScheduleNotification("Flyova 3D", "filled", TimeSpan(0, 30, 0), "data");
    Frames(1);
    const auto pending = Pending();
    // A count of one could also mean that the leftover survived and the request was lost, so the
    // text tells which of the two was kept.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].text, "filled");
}

TEST_F(NotificationHandlerTest, ScheduledNotificationsCarryTheFixedIconsAndNeverADelayInThePast) {
    NotificationHandler& handler = Handler({});
    Frames(1);
    struct Case {
        const char* name;
        TimeSpan delay;
        DateTime fireTime;
    };
    // With Now at 20:15, the first row fires at 20:45. A zero delay and one that would give 20:10
    // both end at Now plus the smallest delay.
    const Case cases[] = {
        {"ahead", TimeSpan(0, 30, 0), Now + TimeSpan(0, 30, 0)},
        {"zero", TimeSpan::Zero(), Now + NotificationHandler::SmallestDelay},
        {"already past", -TimeSpan(0, 5, 0), Now + NotificationHandler::SmallestDelay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one handler and one service, so the previous row's notification has to go
        // before pending[0] can be this row's.
        NotificationService::Current().CancelAll();
        handler.ScheduleNotification("Flyova 3D", "Hearts filled!", c.delay, "Open From Notification");
        const auto pending = Pending();
        ASSERT_EQ(pending.size(), 1u);
        const Notification& n = pending[0];
        EXPECT_EQ(n.title, "Flyova 3D");
        EXPECT_EQ(n.text, "Hearts filled!");
        EXPECT_EQ(n.customData, "Open From Notification");
        EXPECT_EQ(n.smallIcon, "icon_0");
        EXPECT_EQ(n.largeIcon, "icon_1");
        EXPECT_EQ(n.fireTime, c.fireTime);
        EXPECT_FALSE(n.repeatInterval.has_value());
    }
}

TEST_F(NotificationHandlerTest, ShutdownLeavesOneRepeatingReminder) {
    Handler({"Your seat is waiting", "Boarding now"});
    Frames(1);
    // Called in the test body because the reminder is scheduled during shutdown and has to be read
    // before TearDown.
    runtime->Shutdown();
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 1u);
    const Notification& n = pending[0];
    EXPECT_EQ(n.title, "Flyova 3D");
    // Either string is accepted, since the choice between the reminders is not fixed.
    EXPECT_TRUE(n.text == "Your seat is waiting" || n.text == "Boarding now") << n.text;
    EXPECT_EQ(n.customData, "Open From Notification");
    EXPECT_EQ(n.smallIcon, "icon_0");
    EXPECT_EQ(n.largeIcon, "icon_1");
    // The first firing comes thirty seconds later than one interval: from 20:15:00 to 08:15:30 the
    // next day, then every twelve hours.
    EXPECT_EQ(n.fireTime, Now + TimeSpan(12, 0, 30));
    EXPECT_EQ(n.repeatInterval, TimeSpan(12, 0, 0));
}

TEST_F(NotificationHandlerTest, AnEmptyReminderListLeavesNothing) {
    Handler({});
    Frames(1);
    runtime->Shutdown();
    EXPECT_TRUE(Pending().empty());
}

TEST_F(NotificationHandlerTest, ACopyThatDestroysItselfLeavesNoReminder) {
    Handler({"kept"}, "Boot Notifications");
    // The first handler gets its start before the second exists, which makes it the kept instance.
    Frames(1);
    // The scene holding the handler is loaded a second time.
    Handler({"copy"}, "Second Notifications");
    // Gives the copy time to start and be destroyed. The list must still be empty afterwards,
    // because the copy's end is not a shutdown of the kept handler.
    Frames(2);
    EXPECT_TRUE(Pending().empty());
    runtime->Shutdown();
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].text, "kept");
}

} // namespace
