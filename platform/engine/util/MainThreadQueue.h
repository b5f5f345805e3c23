// Work handed to the main thread: SDK callbacks and other threads post here, and the frame loop drains
// it once per frame. Posting is safe from any thread; draining belongs to the main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);

    // Runs what was posted before the call, in posting order; work posted meanwhile waits for the next
    // drain, so a task that re-posts itself can't stall a frame. A task that throws is logged and the
    // rest still run. Returns how many ran.
    int Drain();

    [[nodiscard]] std::size_t PendingCount() const;
    // Drops pending work without running it (shutdown, test reset).
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

} // namespace Engine
