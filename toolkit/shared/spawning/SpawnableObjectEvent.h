// SpawnableObjectEvent<T>: a record for passing data to or from spawned objects. The toolkit raises and
// hears none; games pick T.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <utility>

template <class T> struct SpawnableObjectEvent {
    SpawnableObjectEvent() = default;
    explicit SpawnableObjectEvent(T dataToTransfer) : DataToTransfer(std::move(dataToTransfer)) {}

    T DataToTransfer{};

    static SpawnableObjectEvent e;

    static void Trigger(T dataToTransfer) {
        e.DataToTransfer = std::move(dataToTransfer);
        Korvane::Tools::Events::KvEventManager::TriggerEvent(e);
    }
};

template <class T> inline SpawnableObjectEvent<T> SpawnableObjectEvent<T>::e{};
