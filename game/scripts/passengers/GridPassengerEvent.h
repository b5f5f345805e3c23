// GridPassengerEvent: drives passengers: change state (one passenger, or all when none is named), pause
// or resume every seat search, show or hide a passenger's colour, or jump one into a seat. Each raiser
// writes only its own fields; the others keep the previous raise's values.
//
// The press-hold input lives in the toolkit and cannot name passengers, so the binding below turns its
// hold notifications into PauseSearching: searches pause while a piece is held and resume whenever the
// hold ends, also when it ends without a release (controls switched off, held object destroyed).
#pragma once

#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/GridPassengerState.h"
#include "game/scripts/seats/SeatTrigger.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/Ref.h"

#include <array>
#include <string_view>
#include <utility>

enum class GridPassengerEvents {
    ChangeState = 0,
    PauseSearching = 1,
    RevealIdentity = 2,
    UnRevealIdentity = 3,
    JumpPassengerToSeat = 4
};

constexpr auto EnumEntries(GridPassengerEvents) {
    using P = std::pair<GridPassengerEvents, std::string_view>;
    return std::array{P{GridPassengerEvents::ChangeState, "ChangeState"},
                      P{GridPassengerEvents::PauseSearching, "PauseSearching"},
                      P{GridPassengerEvents::RevealIdentity, "RevealIdentity"},
                      P{GridPassengerEvents::UnRevealIdentity, "UnRevealIdentity"},
                      P{GridPassengerEvents::JumpPassengerToSeat, "JumpPassengerToSeat"}};
}

struct GridPassengerEvent {
    GridPassengerEvents Event = GridPassengerEvents::ChangeState;
    GridPassengerState State = GridPassengerState::StandingIdle;
    // None: every passenger (ChangeState only).
    Engine::Ref<GridPassenger> Passenger;
    Engine::Ref<::SeatTrigger> SeatTrigger;
    bool PauseSearch = false;

    static GridPassengerEvent _e;

    static void ChangeState(GridPassenger* passenger, GridPassengerState stateToSet) {
        _e.Event = GridPassengerEvents::ChangeState;
        _e.Passenger = passenger;
        _e.State = stateToSet;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void PauseSearching(bool state) {
        _e.Event = GridPassengerEvents::PauseSearching;
        _e.PauseSearch = state;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void RevealIdentity(GridPassenger* passenger) {
        _e.Event = GridPassengerEvents::RevealIdentity;
        _e.Passenger = passenger;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void UnRevealIdentity(GridPassenger* passenger) {
        _e.Event = GridPassengerEvents::UnRevealIdentity;
        _e.Passenger = passenger;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
    static void JumpPassengerToSeat(GridPassenger* passenger, ::SeatTrigger* seatTrigger) {
        _e.Event = GridPassengerEvents::JumpPassengerToSeat;
        _e.Passenger = passenger;
        _e.SeatTrigger = seatTrigger;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }
};

inline GridPassengerEvent GridPassengerEvent::_e{};

// Made once per program, in whichever translation unit of the game initialises first; the callback
// list it joins is constant-initialised, so the order of initialisation does not matter.
inline const Engine::Event<bool>::Token GridPassengerEventPointerBinding =
    KvClickToHold::OnHoldStateChanged.Add([](bool holding) { GridPassengerEvent::PauseSearching(holding); });
