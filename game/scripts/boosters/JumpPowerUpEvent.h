// JumpPowerUpEvent: arms and disarms the jump booster. The booster bar arms it once the jump is paid for;
// a seat block's handler disarms it after throwing the front passenger into one of its seats.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <array>
#include <string_view>
#include <utility>

enum class JumpPowerUpEvents { EnablePowerUp = 0, DisablePowerUp = 1 };

constexpr auto EnumEntries(JumpPowerUpEvents) {
    using P = std::pair<JumpPowerUpEvents, std::string_view>;
    return std::array{P{JumpPowerUpEvents::EnablePowerUp, "EnablePowerUp"},
                      P{JumpPowerUpEvents::DisablePowerUp, "DisablePowerUp"}};
}

struct JumpPowerUpEvent {
    JumpPowerUpEvents Event = JumpPowerUpEvents::EnablePowerUp;

    static JumpPowerUpEvent _e;

    static void EnablePowerUp() {
        _e.Event = JumpPowerUpEvents::EnablePowerUp;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void DisablePowerUp() {
        _e.Event = JumpPowerUpEvents::DisablePowerUp;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline JumpPowerUpEvent JumpPowerUpEvent::_e{};
