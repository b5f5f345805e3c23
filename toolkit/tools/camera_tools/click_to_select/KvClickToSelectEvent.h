// KvClickToSelectEvent: switches the tap input on or off and changes its tag filter, and carries the
// tapped object on press and release to whoever waits for a tap.
#pragma once

#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

// Defines the tap input's bus record, its kinds and their names. Commands and reports share one
// static record: each raiser sets the kind, fills its own field and triggers the bus. A listener
// must therefore check EventType before reading anything else.
enum class ClickToSelectEventType { EnableDisable = 0, ChangeTag = 1, OnSelection = 2, OnRelease = 3 };

// The unnamed parameter only selects the overload by enum type; its value is not used.
constexpr auto EnumEntries(ClickToSelectEventType) {
    using P = std::pair<ClickToSelectEventType, std::string_view>;
    return std::array{P{ClickToSelectEventType::EnableDisable, "EnableDisable"},
                      P{ClickToSelectEventType::ChangeTag, "ChangeTag"},
                      P{ClickToSelectEventType::OnSelection, "OnSelection"},
                      P{ClickToSelectEventType::OnRelease, "OnRelease"}};
}

struct KvClickToSelectEvent {
    ClickToSelectEventType EventType = ClickToSelectEventType::EnableDisable;
    bool Enable = false;
    std::string Tag;
    Engine::Ref<Engine::GameObject> TargetObject;

    // Fields a raiser does not write keep their earlier values: EnableClickToSelect(false) after
    // OnRelease(obj) still has TargetObject set to obj.
    static KvClickToSelectEvent _e;

    static void EnableClickToSelect(bool state) {
        _e.EventType = ClickToSelectEventType::EnableDisable;
        _e.Enable = state;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void ChangeTag(std::string tag) {
        _e.EventType = ClickToSelectEventType::ChangeTag;
        _e.Tag = std::move(tag);
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void OnSelection(Engine::GameObject* obj) {
        _e.EventType = ClickToSelectEventType::OnSelection;
        _e.TargetObject = obj;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void OnRelease(Engine::GameObject* obj) {
        _e.EventType = ClickToSelectEventType::OnRelease;
        _e.TargetObject = obj;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

// Defined out here because the struct is still incomplete inside its own body; inline lets several
// source files include the header and share one record.
inline KvClickToSelectEvent KvClickToSelectEvent::_e{};
