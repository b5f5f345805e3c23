#include "toolkit/tools/event_system/KvEventManager.h"

#include <algorithm>

namespace Korvane::Tools::Events {

KvEventManager::Registry& KvEventManager::Listeners() {
    static Registry registry;
    return registry;
}

std::shared_ptr<KvEventManager::ListenerList> KvEventManager::Find(const void* key) {
    auto& r = Listeners();
    auto it = r.find(key);
    return it == r.end() ? nullptr : it->second;
}

bool KvEventManager::SubscriptionExists(const void* key, const IKvEventListenerBase* receiver) {
    auto list = Find(key);
    return list && std::find(list->items.begin(), list->items.end(), receiver) != list->items.end();
}

void KvEventManager::Add(const void* key, IKvEventListenerBase* listener) {
    if (!listener)
        return;
    auto& slot = Listeners()[key];
    if (!slot)
        slot = std::make_shared<ListenerList>();
    if (SubscriptionExists(key, listener))
        return;
    slot->items.push_back(listener);
}

void KvEventManager::Remove(const void* key, IKvEventListenerBase* listener) {
    auto& r = Listeners();
    auto it = r.find(key);
    if (it == r.end())
        return;
    std::shared_ptr<ListenerList> list = it->second;
    auto& items = list->items;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(items.size()) - 1; i >= 0; --i) {
        if (items[static_cast<std::size_t>(i)] != listener)
            continue;
        items.erase(items.begin() + i);
        // A walk whose last call lies above the removed entry sees that entry shift down by one.
        for (std::ptrdiff_t* cursor : list->cursors)
            if (*cursor > i)
                --*cursor;
        if (items.empty())
            r.erase(it);
        return;
    }
}

} // namespace Korvane::Tools::Events
