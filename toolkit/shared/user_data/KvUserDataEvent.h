// KvUserDataEvent: requests to the profile form: save a given profile, or check whether the submit
// button may be used. Each raiser writes only its own fields; the others keep the previous raise's.
#pragma once

#include "toolkit/shared/user_data/KvUserDataStr.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

enum class KvUserDataEvents { SaveData = 0, CheckSubmitButtonInteraction = 1 };

constexpr auto EnumEntries(KvUserDataEvents) {
    return std::array{std::pair{KvUserDataEvents::SaveData, std::string_view{"SaveData"}},
                      std::pair{KvUserDataEvents::CheckSubmitButtonInteraction,
                                std::string_view{"CheckSubmitButtonInteraction"}}};
}

struct KvUserDataEvent {
    KvUserDataEvents Event = KvUserDataEvents::SaveData;
    KvUserDataStr UserData;

    static KvUserDataEvent _e;

    static void SaveData(KvUserDataStr userData) {
        _e.Event = KvUserDataEvents::SaveData;
        _e.UserData = std::move(userData);
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void CheckSubmitButtonInteraction() {
        _e.Event = KvUserDataEvents::CheckSubmitButtonInteraction;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline KvUserDataEvent KvUserDataEvent::_e{};
