// Tasks: completion once, continuations on the main thread and never inside the completing call.
#include "engine/util/Task.h"
#include "engine/util/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace Engine {
namespace {

// Completes tasks through their sources and checks what the task reports and when its
// continuations run. The source is the completing side, GetTask gives the reading side, and
// ContinueOnMainThread puts a callback on a queue that runs it during Drain. A test therefore
// looks at its locals before and after Drain, whose return value is the number of callbacks run.
// Those locals are captured by reference and must outlive that call.
TEST(TaskTest, ContinuationRunsAtNextDrainNotInline) {
    MainThreadQueue queue;
    TaskCompletionSource<int> source;
    const Task<int> task = source.GetTask();
    int seen = 0;
    task.ContinueOnMainThread(queue, [&](const Task<int>& done) { seen = done.Result().value_or(-1); });
    EXPECT_EQ(task.Status(), TaskStatus::Pending);

    EXPECT_TRUE(source.SetResult(7));
    EXPECT_EQ(seen, 0); // not run by SetResult
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 7);
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(seen, 7);
}

TEST(TaskTest, ContinuingACompletedTaskStillWaitsForDrain) {
    MainThreadQueue queue;
    const Task<std::string> task = Task<std::string>::FromResult("ready");
    std::string seen;
    task.ContinueOnMainThread(queue, [&](const Task<std::string>& done) { seen = *done.Result(); });
    // Even with the result at hand, the callback must not run before ContinueOnMainThread has
    // returned.
    EXPECT_TRUE(seen.empty());
    queue.Drain();
    EXPECT_EQ(seen, "ready");
}

// Each completing call returns whether it took effect. The later two return false and leave the
// first error in place, and a faulted task has no result.
TEST(TaskTest, FirstCompletionWins) {
    TaskCompletionSource<int> source;
    EXPECT_TRUE(source.SetError("no fill"));
    EXPECT_FALSE(source.SetResult(1));
    EXPECT_FALSE(source.SetError("again"));
    const Task<int> task = source.GetTask();
    EXPECT_EQ(task.Status(), TaskStatus::Faulted);
    EXPECT_EQ(task.Result(), std::nullopt);
    EXPECT_EQ(task.Error(), "no fill");
    EXPECT_EQ(EnumName(task.Status()), "Faulted");
}

// The exception's message becomes the error text, while the exception itself is kept and can be
// rethrown with its own type.
TEST(TaskTest, FaultFromException) {
    TaskCompletionSource<void> source;
    EXPECT_TRUE(source.SetException(std::make_exception_ptr(std::runtime_error("timeout"))));
    const Task<void> task = source.GetTask();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(task.Error(), "timeout");
    EXPECT_THROW(std::rethrow_exception(task.Exception()), std::runtime_error);
}

TEST(TaskTest, CompletedOnAnotherThreadContinuesOnMain) {
    MainThreadQueue queue;
    TaskCompletionSource<void> source;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    int runs = 0;
    source.GetTask().ContinueOnMainThread(queue, [&](const Task<void>& done) {
        ranOn = std::this_thread::get_id();
        // Adds 100 if the task is not done yet, so a total of 1 proves a single run on a finished
        // task.
        runs += done.IsDone() ? 1 : 100;
    });
    std::thread worker([&source] { (void)source.SetResult(); });
    // Joining first makes the completion certain, so the 0 below means waiting for Drain and not a
    // slow worker.
    worker.join();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, mainThread);
}

TEST(TaskTest, SeveralContinuationsRunInOrder) {
    MainThreadQueue queue;
    TaskCompletionSource<int> source;
    std::string order;
    source.GetTask().ContinueOnMainThread(queue, [&](const Task<int>&) { order += 'a'; });
    source.GetTask().ContinueOnMainThread(queue, [&](const Task<int>&) { order += 'b'; });
    (void)source.SetResult(1);
    queue.Drain();
    EXPECT_EQ(order, "ab");
}

} // namespace
} // namespace Engine
