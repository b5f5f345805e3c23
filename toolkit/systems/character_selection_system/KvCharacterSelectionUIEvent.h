// KvCharacterSelectionUIEvent: asks the character-selection interface to open or close its panel.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

// Enable is also the value a new KvCharacterSelectionUIEvent starts with.
enum class KvCharacterSelectionUIEvents { Enable = 0, Disable = 1 };

// The argument serves only to choose the overload by type. A value added to the enum needs its own
// pair here.
constexpr auto EnumEntries(KvCharacterSelectionUIEvents) {
    return std::array{std::pair{KvCharacterSelectionUIEvents::Enable, std::string_view{"Enable"}},
                      std::pair{KvCharacterSelectionUIEvents::Disable, std::string_view{"Disable"}}};
}

struct KvCharacterSelectionUIEvent {
    KvCharacterSelectionUIEvents Event = KvCharacterSelectionUIEvents::Enable;

    // Shared by both raisers. Each writes Event, the only field, before triggering, so nothing of
    // the previous request is carried over.
    static KvCharacterSelectionUIEvent _e;

    static void EnableCharacterSelectionPanel() {
        _e.Event = KvCharacterSelectionUIEvents::Enable;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void DisableCharacterSelectionPanel() {
        _e.Event = KvCharacterSelectionUIEvents::Disable;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

// Defined after the struct, where its type is complete; inline allows the header in several source
// files.
inline KvCharacterSelectionUIEvent KvCharacterSelectionUIEvent::_e{};
