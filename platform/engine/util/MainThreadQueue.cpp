// Posting and draining main-thread work.
#include "engine/util/MainThreadQueue.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace Engine {

// Passes tasks between threads through one vector guarded by a mutex. Post appends under the lock,
// while Drain and Clear swap the whole vector into a local one and release the lock before running
// or destroying tasks.
void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

int MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // With the lock released, a running task can call Post without deadlocking; its work lands
        // in the emptied vector.
        batch.swap(_pending);
    }
    int ran = 0;
    for (auto& work : batch) {
        if (!work) {
            Log::Error("MainThreadQueue: an empty task was posted; skipped");
            continue;
        }
        // Counted before the call, so a task that throws is included, while an empty one is not.
        ++ran;
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error(std::string("MainThreadQueue: a task threw: ") + error.what());
        } catch (...) {
            Log::Error("MainThreadQueue: a task threw an unknown exception");
        }
    }
    return ran;
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

void MainThreadQueue::Clear() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        dropped.swap(_pending);
    }
    // Destroyed outside the lock: a captured object's destructor might post again.
}

} // namespace Engine
