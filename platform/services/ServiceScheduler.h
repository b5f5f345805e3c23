// Delivery of stand-in SDK work: each service hands its completions and events here with a delay in
// real seconds, and they run on the main thread through the runtime's main-thread queue. Real time,
// because the services keep going while a full-screen ad has paused the game. Nothing scheduled runs
// before the next frame, so a completion never arrives inside the call that caused it.
#pragma once

#include "engine/core/Runtime.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Services {

class ServiceScheduler final : public Engine::RuntimeSystem {
public:
    explicit ServiceScheduler(Engine::Runtime& runtime);

    [[nodiscard]] static ServiceScheduler& Current();

    // Queues `work` once `delaySeconds` of real time have passed (negative counts as zero). Work that
    // falls due in the same frame runs in order of due time, then of scheduling.
    void After(double delaySeconds, std::function<void()> work);

    // Real seconds since the runtime started; the time base of every delay and expiry in the services.
    [[nodiscard]] double Now() const;
    [[nodiscard]] std::size_t PendingCount() const { return _items.size(); }

    // Calls a game callback the way the engine calls components: an exception is logged, not thrown on.
    template <class F> static void Deliver(const char* what, F&& callback) {
        Engine::Runtime::Guard(nullptr, what, std::forward<F>(callback));
    }

private:
    struct Item {
        double due = 0.0;
        std::uint64_t tick = 0;
        std::uint64_t sequence = 0;
        std::function<void()> work;
    };

    void Tick();

    Engine::Runtime& _runtime;
    std::vector<Item> _items;
    std::uint64_t _tick = 0;
    std::uint64_t _sequence = 0;
};

} // namespace Services
