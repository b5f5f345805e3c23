// The event bus: a process-wide registry from a record type to its listeners, oldest first.
// Raising calls every current listener at once, newest first, on the calling thread; a type nobody
// listens to is dropped. The walk runs over the live list without a copy, so a dispatch allocates
// nothing; each list keeps the cursors of the walks running over it so that a removal below a cursor
// moves the cursor with it, and every listener receives a record at most once per dispatch.
#pragma once

#include "toolkit/tools/event_system/IKvEventListener.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Korvane::Tools::Events {

class KvEventManager {
public:
    template <class KvEvent> static void AddListener(IKvEventListener<KvEvent>* listener) {
        Add(Key<KvEvent>(), listener);
    }

    template <class KvEvent> static void RemoveListener(IKvEventListener<KvEvent>* listener) {
        Remove(Key<KvEvent>(), listener);
    }

    template <class KvEvent> static void TriggerEvent(KvEvent kvEvent) {
        std::shared_ptr<ListenerList> list = Find(Key<KvEvent>());
        if (!list)
            return;
        // The list stays alive through the walk even if its registry entry goes meanwhile.
        Walk walk(*list);
        while (walk.Next()) {
            auto* listener = static_cast<IKvEventListener<KvEvent>*>(walk.Current());
            listener->OnKvEvent(kvEvent);
        }
    }

    // Number of listeners of a type; 0 when the type has no entry.
    template <class KvEvent> [[nodiscard]] static std::size_t ListenerCount() {
        auto list = Find(Key<KvEvent>());
        return list ? list->items.size() : 0;
    }
    template <class KvEvent> [[nodiscard]] static bool HasEntry() { return Find(Key<KvEvent>()) != nullptr; }

private:
    struct ListenerList {
        std::vector<IKvEventListenerBase*> items;
        std::vector<std::ptrdiff_t*> cursors; // index of the entry each running walk called last
    };

    // One distinct address per record type; two instantiations of a generic record are two keys.
    template <class KvEvent> static const void* Key() {
        static const char key = 0;
        return &key;
    }

    class Walk {
    public:
        explicit Walk(ListenerList& list)
            : _list(list), _index(static_cast<std::ptrdiff_t>(list.items.size())) {
            _list.cursors.push_back(&_index);
        }
        ~Walk() {
            // Walks nest, so this one is the last cursor.
            _list.cursors.pop_back();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        bool Next() {
            while (--_index >= 0) {
                if (_index < static_cast<std::ptrdiff_t>(_list.items.size()))
                    return true;
            }
            return false;
        }
        [[nodiscard]] IKvEventListenerBase* Current() const {
            return _list.items[static_cast<std::size_t>(_index)];
        }

    private:
        ListenerList& _list;
        std::ptrdiff_t _index;
    };

    using Registry = std::unordered_map<const void*, std::shared_ptr<ListenerList>>;
    static Registry& Listeners();
    static std::shared_ptr<ListenerList> Find(const void* key);
    static bool SubscriptionExists(const void* key, const IKvEventListenerBase* receiver);
    static void Add(const void* key, IKvEventListenerBase* listener);
    static void Remove(const void* key, IKvEventListenerBase* listener);
};

} // namespace Korvane::Tools::Events
