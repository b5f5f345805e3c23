#include "toolkit/tools/event_system/KvEventManager.h"

#include <algorithm>

namespace Korvane::Tools::Events {

void KvEventManager::Add(ListenerList& list, IKvEventListenerBase* listener) {
    if (!listener || std::find(list.items.begin(), list.items.end(), listener) != list.items.end())
        return;
    list.items.push_back(listener);
}

void KvEventManager::Remove(ListenerList& list, IKvEventListenerBase* listener) {
    auto& items = list.items;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(items.size()) - 1; i >= 0; --i) {
        if (items[static_cast<std::size_t>(i)] != listener)
            continue;
        items.erase(items.begin() + i);
        // A walk whose last call lies above the removed entry sees that entry shift down by one.
        for (Walk* walk = list.walks; walk; walk = walk->_outer)
            if (walk->_index > i)
                --walk->_index;
        return;
    }
}

} // namespace Korvane::Tools::Events
