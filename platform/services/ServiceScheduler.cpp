// Stand-in SDK work queued by real time and handed to the main-thread queue.
#include "services/ServiceScheduler.h"

#include "engine/core/Time.h"
#include "engine/util/MainThreadQueue.h"

#include <algorithm>
#include <utility>

namespace Services {

ServiceScheduler::ServiceScheduler(Engine::Runtime& runtime) : _runtime(runtime) {
    // Game frames and paused frames both tick, so latencies and ad durations run on during an ad.
    _runtime.AddPhaseHook(Engine::FramePhase::Input, [this] { Tick(); });
    _runtime.AddPhaseHook(Engine::FramePhase::WhilePaused, [this] { Tick(); });
}

ServiceScheduler& ServiceScheduler::Current() {
    return Engine::Runtime::Current().Get<ServiceScheduler>();
}

double ServiceScheduler::Now() const {
    return Engine::Time::UnscaledTime();
}

void ServiceScheduler::After(double delaySeconds, std::function<void()> work) {
    Item item;
    item.due = Now() + std::max(0.0, delaySeconds);
    item.tick = _tick;
    item.sequence = ++_sequence;
    item.work = std::move(work);
    _items.push_back(std::move(item));
}

void ServiceScheduler::Tick() {
    ++_tick;
    const double now = Now();
    std::vector<Item> due;
    auto ready = [&](const Item& item) { return item.tick < _tick && item.due <= now; };
    for (auto& item : _items)
        if (ready(item))
            due.push_back(std::move(item));
    std::erase_if(_items, ready);
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (auto& item : due)
        _runtime.MainThread().Post(std::move(item.work));
}

} // namespace Services
