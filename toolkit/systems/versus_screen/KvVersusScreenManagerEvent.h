// KvVersusScreenManagerEvent: shows or hides the versus screen, or picks the player or opponent figure
// in it. Each raiser writes only its own fields; the others keep the previous raise's values.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>

// The character asset; only its identity matters here.
class KvCharacterDataSo;

enum class KvVersusScreenManagerEvents {
    Enable = 0,
    Disable = 1,
    EnablePlayerObject = 2,
    EnableOpponentObject = 3
};

constexpr auto EnumEntries(KvVersusScreenManagerEvents) {
    return std::array{
        std::pair{KvVersusScreenManagerEvents::Enable, std::string_view{"Enable"}},
        std::pair{KvVersusScreenManagerEvents::Disable, std::string_view{"Disable"}},
        std::pair{KvVersusScreenManagerEvents::EnablePlayerObject, std::string_view{"EnablePlayerObject"}},
        std::pair{KvVersusScreenManagerEvents::EnableOpponentObject,
                  std::string_view{"EnableOpponentObject"}}};
}

struct KvVersusScreenManagerEvent {
    KvVersusScreenManagerEvents Event = KvVersusScreenManagerEvents::Enable;
    std::shared_ptr<KvCharacterDataSo> CharacterData;
    int CharacterId = 0;

    static KvVersusScreenManagerEvent _e;

    static void EnableVsScreen() { Raise(KvVersusScreenManagerEvents::Enable); }
    static void DisableVsScreen() { Raise(KvVersusScreenManagerEvents::Disable); }
    static void EnablePlayerObject(std::shared_ptr<KvCharacterDataSo> characterData) {
        _e.CharacterData = std::move(characterData);
        Raise(KvVersusScreenManagerEvents::EnablePlayerObject);
    }
    static void EnableOpponentObject(int id) {
        _e.CharacterId = id;
        Raise(KvVersusScreenManagerEvents::EnableOpponentObject);
    }

private:
    static void Raise(KvVersusScreenManagerEvents kind) {
        _e.Event = kind;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline KvVersusScreenManagerEvent KvVersusScreenManagerEvent::_e{};
