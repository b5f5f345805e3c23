// Delivery rules every stand-in relies on: later frame, real time, and running while paused.
#include "services/ServiceScheduler.h"

#include "services/tests/ServicesFixture.h"

#include <vector>

using Services::ServiceScheduler;

namespace {

// Each test queues callbacks with After on the current scheduler, steps the fixture's frames, and
// checks what ran through locals the callbacks capture by reference.
class ServiceSchedulerTest : public ServicesTest::ServicesFixture {};

TEST_F(ServiceSchedulerTest, ZeroDelayWorkRunsOnTheNextFrameNeverInsideTheCall) {
    auto& scheduler = ServiceScheduler::Current();
    bool ran = false;
    scheduler.After(0.0, [&] { ran = true; });
    EXPECT_FALSE(ran);
    Frames(1);
    EXPECT_TRUE(ran);
}

TEST_F(ServiceSchedulerTest, WorkScheduledByWorkWaitsForAnotherFrame) {
    auto& scheduler = ServiceScheduler::Current();
    int depth = 0;
    scheduler.After(0.0, [&] {
        depth = 1;
        // Queued while the first callback is still running; if new zero-delay work were drained in
        // the same frame, depth would already be 2 at the first check.
        scheduler.After(0.0, [&] { depth = 2; });
    });
    Frames(1);
    EXPECT_EQ(depth, 1);
    Frames(1);
    EXPECT_EQ(depth, 2);
}

TEST_F(ServiceSchedulerTest, DueWorkRunsInDueOrderThenSchedulingOrder) {
    auto& scheduler = ServiceScheduler::Current();
    std::vector<int> order;
    scheduler.After(0.5, [&] { order.push_back(1); });
    scheduler.After(0.2, [&] { order.push_back(2); });
    scheduler.After(0.2, [&] { order.push_back(3); });
    // 0.3 s passes both 0.2 s entries but not the 0.5 s one queued first; the second step reaches
    // 0.6 s and releases it.
    Seconds(0.3);
    EXPECT_EQ(order, (std::vector<int>{2, 3}));
    Seconds(0.3);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
}

TEST_F(ServiceSchedulerTest, RealTimeRunsOnWhileTheGameIsPaused) {
    auto& scheduler = ServiceScheduler::Current();
    auto& probe = Probe();
    bool ran = false;
    scheduler.After(1.0, [&] { ran = true; });
    // No frame runs between creating the probe and this pause, since one earlier Update would
    // spoil the zero count.
    runtime->SetPaused(true);
    Seconds(1.1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(probe.updates, 0);
}

} // namespace
