// KvHitTextEvent: asks for a floating label with this text over a world point.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>

struct KvHitTextEvent {
    KvHitTextEvent() = default;
    KvHitTextEvent(std::string text, glm::vec3 pos) : Pos(pos), Text(std::move(text)) {}

    glm::vec3 Pos{0.0f};
    std::string Text;

    static KvHitTextEvent _e;

    static void Trigger(std::string text, glm::vec3 pos) {
        _e.Text = std::move(text);
        _e.Pos = pos;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline KvHitTextEvent KvHitTextEvent::_e{};
