// The event bus: a process-wide registry from a record type to its listeners, oldest first.
// Raising calls every current listener at once, newest first, on the calling thread; a type nobody
// listens to is dropped. Each record type has its own list, made when the program starts and kept to
// its end, so a raise finds its listeners without a lookup, and a list that empties and fills again
// keeps its storage. The walk runs over the live list without a copy and allocates nothing: the walks
// running over a list are chained through the walks themselves, so that a removal below a walk's
// position moves the walk with it, and every listener receives a record at most once per dispatch.
#pragma once

#include "toolkit/tools/event_system/IKvEventListener.h"

#include <cstddef>
#include <vector>

namespace Korvane::Tools::Events {

class KvEventManager {
public:
    template <class KvEvent> static void AddListener(IKvEventListener<KvEvent>* listener) {
        Add(s_lists<KvEvent>, listener);
    }

    template <class KvEvent> static void RemoveListener(IKvEventListener<KvEvent>* listener) {
        Remove(s_lists<KvEvent>, listener);
    }

    template <class KvEvent> static void TriggerEvent(KvEvent kvEvent) {
        ListenerList& list = s_lists<KvEvent>;
        if (list.items.empty())
            return;
        Walk walk(list);
        while (walk.Next()) {
            auto* listener = static_cast<IKvEventListener<KvEvent>*>(walk.Current());
            listener->OnKvEvent(kvEvent);
        }
    }

    // Number of listeners of a type.
    template <class KvEvent> [[nodiscard]] static std::size_t ListenerCount() {
        return s_lists<KvEvent>.items.size();
    }
    // Whether anyone listens to the type.
    template <class KvEvent> [[nodiscard]] static bool HasEntry() { return !s_lists<KvEvent>.items.empty(); }

private:
    class Walk;

    struct ListenerList {
        std::vector<IKvEventListenerBase*> items;
        Walk* walks =
            nullptr; // the innermost walk running over the list; each links to the one it interrupted
    };

    class Walk {
    public:
        explicit Walk(ListenerList& list)
            : _list(list), _index(static_cast<std::ptrdiff_t>(list.items.size())), _outer(list.walks) {
            _list.walks = this;
        }
        ~Walk() {
            // Walks nest, so this one is the innermost.
            _list.walks = _outer;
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
        friend class KvEventManager;

        ListenerList& _list;
        std::ptrdiff_t _index; // the entry this walk called last
        Walk* _outer;
    };

    // One list per record type; two instantiations of a generic record are two types and two lists.
    template <class KvEvent> static ListenerList s_lists;

    static void Add(ListenerList& list, IKvEventListenerBase* listener);
    static void Remove(ListenerList& list, IKvEventListenerBase* listener);
};

// Constant-initialised, so it exists before any listener can register and outlives them all. Defined
// outside the class because the list's member initialisers are only usable once the class is complete.
template <class KvEvent> constinit KvEventManager::ListenerList KvEventManager::s_lists{};

} // namespace Korvane::Tools::Events
