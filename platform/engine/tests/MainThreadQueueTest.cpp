// Main-thread queue: order, posting from other threads, work posted while draining, throwing tasks.
#include "engine/util/MainThreadQueue.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace Engine {
namespace {

// GoogleTest builds a new fixture object for each test, so every test starts with its own empty
// queue. The captured log is static and outlives a test, so it is cleared here; otherwise an old
// message could satisfy a later Log::Contains.
class MainThreadQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCaptured();
    }
    MainThreadQueue queue;
};

TEST_F(MainThreadQueueTest, PostedFromOtherThreadsRunsOnDrainingThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker) {
        workers.emplace_back([this, worker, &order, &ranOn] {
            for (int i = 0; i < 100; ++i) {
                // The inner lambda copies worker and i because it runs after the worker's loop has
                // ended. The two vectors can be captured by reference since they live in the test
                // body until the drain is over.
                queue.Post([worker, i, &order, &ranOn] {
                    // Packs thread and position into one number: post 37 of worker 2 becomes 2037.
                    // The vectors need no lock, as tasks run only inside Drain.
                    order.push_back(worker * 1000 + i);
                    ranOn.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    // Joining first guarantees that all 400 posts are queued before the count is checked.
    for (auto& worker : workers) {
        worker.join();
    }
    EXPECT_TRUE(order.empty()); // nothing runs until the main thread drains
    EXPECT_EQ(queue.Drain(), 400);
    ASSERT_EQ(order.size(), 400u);
    for (const auto id : ranOn) {
        ASSERT_EQ(id, mainThread);
    }
    // Each thread's posts keep their order.
    std::vector<int> last(4, -1);
    for (const int entry : order) {
        // Posts of different threads may interleave, so an entry is compared only with the last
        // one of its own worker. Starting at -1 lets position 0 pass.
        ASSERT_GT(entry % 1000, last[static_cast<size_t>(entry / 1000)]);
        last[static_cast<size_t>(entry / 1000)] = entry % 1000;
    }
}

TEST_F(MainThreadQueueTest, RunsInPostingOrderAndDefersWorkPostedDuringDrain) {
    std::vector<int> order;
    queue.Post([&] { order.push_back(1); });
    queue.Post([&] {
        order.push_back(2);
        // Posted while the first drain is running, so it waits for the next one: the first drain
        // returns 3 and leaves one pending.
        queue.Post([&] { order.push_back(4); });
    });
    queue.Post([&] { order.push_back(3); });
    EXPECT_EQ(queue.Drain(), 3);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.PendingCount(), 1u);
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(queue.Drain(), 0);
}

TEST_F(MainThreadQueueTest, ThrowingTaskIsLoggedAndOthersStillRun) {
    int ran = 0;
    queue.Post([] { throw std::runtime_error("store unavailable"); });
    queue.Post([&] { ++ran; });
    // An int has no what() to log, so it takes the "unknown exception" path instead of the one
    // that reports the message.
    queue.Post([] { throw 5; });
    queue.Post({});
    queue.Post([&] { ++ran; });
    // Five posts give 4: the two increments and the two throwing tasks, without the empty one.
    EXPECT_EQ(queue.Drain(), 4);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(Log::Contains("store unavailable", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("unknown exception", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("empty task", LogLevel::Error));
}

TEST_F(MainThreadQueueTest, ClearDropsPendingWork) {
    bool ran = false;
    queue.Post([&] { ran = true; });
    queue.Clear();
    EXPECT_EQ(queue.Drain(), 0);
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace Engine
