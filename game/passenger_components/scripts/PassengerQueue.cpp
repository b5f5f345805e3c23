// The queue prototype: painting the line, moving it up one place, and sending off the front passenger.
#include "game/passenger_components/scripts/PassengerQueue.h"

#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/GridPassengerEvent.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/util/Format.h"

#include <algorithm>

using Korvane::Tools::Events::RegisterEvent;

namespace PassengerComponents {

// Pairs passenger records with passenger objects by index and moves the line forward on request.
// Start paints the passengers and gives them places; a MoveQueue event then starts one Move
// routine for each passenger still in line. Each finished move lowers that passenger's place by
// one and calls DoSomething, which detaches the remembered first passenger and sends it searching.
// The count of running moves ties these together: no new line move starts until it is back to
// zero.
void PassengerQueue::Awake() {
    instance = this;
}

void PassengerQueue::OnEnable() {
    RegisterEvent::KvEventStartListening<PassengerQueueEvent>(this);
}

void PassengerQueue::OnDisable() {
    RegisterEvent::KvEventStopListening<PassengerQueueEvent>(this);
    // Deactivation stops the running moves; they will not arrive.
    _runningMoves = 0;
    // The flag is static and would stay true after this queue is disabled. In the same way, a
    // count left above zero would make MovePassengers refuse all later requests.
    PassengerMove::isMoving = false;
}

int PassengerQueue::LineLength() const {
    const int records = passengerData ? static_cast<int>(passengerData->passenger.size()) : 0;
    // With 6 records and 4 passengers the line is 4. Without data it is 0, so MovePassengers then
    // starts nothing.
    return std::min(records, static_cast<int>(passenger.size()));
}

void PassengerQueue::Start() {
    if (!passengerData) {
        Engine::Log::Error("PassengerQueue: no passenger data; the line is left as it is", this);
        return;
    }
    const int records = static_cast<int>(passengerData->passenger.size());
    const int movers = static_cast<int>(passenger.size());
    if (records > movers)
        Engine::Log::Error(Engine::Format("PassengerQueue: the passenger data lists {0} records but the line "
                                          "has {1} passengers; the last {2} records are left out",
                                          records, movers, records - movers),
                           this);
    const int line = LineLength();
    const int tiles = static_cast<int>(passengerTile.size());
    if (line > tiles)
        Engine::Log::Error(
            Engine::Format("PassengerQueue: {0} passengers in the line but only {1} tiles; the "
                           "last {2} stay out of the line",
                           line, tiles, line - tiles),
            this);

    for (int i = 0; i < line; ++i) {
        PassengerMove* mover = passenger[i].Get();
        // A missing passenger leaves a gap; those behind it keep the places of their own indices
        // and do not close up.
        if (!mover) {
            Engine::Log::Error(Engine::Format("PassengerQueue: passenger {0} of the line is missing", i),
                               this);
            continue;
        }
        // A passenger at place k moves to tile k - 1 and then takes the facing of that tile, so a place
        // beyond the last tile has nowhere to go.
        if (i >= tiles) {
            // The place of -1 is what makes MovePassengers pass over this passenger.
            mover->passengerIndex = -1;
            mover->GetGameObject().SetActive(false);
            continue;
        }
        const Engine::AssetRef<GridPassengerDataSo>& recordRef = passengerData->passenger[i];
        const std::shared_ptr<GridPassengerDataSo> record = recordRef.Get();
        if (!record)
            Engine::Log::Error(
                Engine::Format("PassengerQueue: record {0} ('{1}') did not load; passenger {0} "
                               "takes the material of no colour",
                               i, recordRef.Path()),
                this);
        // A record that is missing or not visible still gives its passenger a place in the line,
        // painted with the material for no colour.
        const Colors color = record && record->IsVisible() ? record->Color() : Colors::NoColor;
        AssignMaterial(*mover, color);
        mover->passengerIndex = i;
        mover->GetGameObject().SetActive(true);
        if (i == 0)
            firstPassenger = mover;
    }
}

void PassengerQueue::OnKvEvent(PassengerQueueEvent kvEventData) {
    switch (kvEventData.Event) {
    case PassengerQueueEvents::MoveQueue:
        MovePassengers();
        break;
    case PassengerQueueEvents::GetFirstPassenger:
        if (kvEventData.passenger) {
            // The answer is given through the callback before this handler returns, and it is null
            // when there is no first passenger.
            PassengerMove* first = firstPassenger.Get();
            kvEventData.passenger(first ? &first->GetGameObject() : nullptr);
        }
        break;
    }
}

void PassengerQueue::AssignPassengers() {
    passenger.clear();
    // The order found here becomes the line order, because Start pairs records and tiles with this
    // list by index.
    for (PassengerMove* mover : GetGameObject().GetComponentsInChildren<PassengerMove>(true))
        passenger.emplace_back(mover);
}

int PassengerQueue::MaterialIndex(Colors color) {
    switch (color) {
    case Colors::Blue:
        return 1;
    case Colors::Green:
        return 2;
    case Colors::Red:
        return 3;
    case Colors::Yellow:
        return 4;
    default:
        // Slot 0 serves NoColor and any colour not listed above, so passengerMaterial needs five
        // entries in this order.
        return 0;
    }
}

void PassengerQueue::AssignMaterial(PassengerMove& mover, Colors color) {
    const auto* gridPassenger = mover.GetGameObject().GetComponent<GridPassenger>();
    ::MaterialAssigner* assigner = gridPassenger ? gridPassenger->MaterialAssigner() : nullptr;
    if (!assigner) {
        Engine::Log::Error(Engine::Format("PassengerQueue: '{0}' has no {1}; it keeps its material",
                                          mover.GetGameObject().Name(),
                                          gridPassenger ? "material assigner" : "GridPassenger"),
                           this);
        return;
    }
    const int index = MaterialIndex(color);
    if (index >= static_cast<int>(passengerMaterial.size()) || !passengerMaterial[index]) {
        Engine::Log::Error(Engine::Format("PassengerQueue: no passenger material {0} for '{1}'; it keeps its "
                                          "material",
                                          index, mover.GetGameObject().Name()),
                           this);
        return;
    }
    assigner->AssignMaterial(passengerMaterial[index]);
}

void PassengerQueue::MovePassengers() {
    // A request that arrives during a line move is dropped, not queued. Starting again would move
    // passengers whose places have not been lowered yet.
    if (_runningMoves > 0)
        return;
    const int line = LineLength();
    // The index is a position in the list, not a place in line. After one full move passenger 0
    // has place -1 and is skipped, while passenger 1 has place 0.
    for (int i = 0; i < line; ++i)
        if (const PassengerMove* mover = passenger[i].Get(); mover && mover->passengerIndex >= 0)
            StartRoutine(Move(i, mover->GetTransform().Forward()));
}

Engine::GameObject* PassengerQueue::SpotAhead(int place) const {
    // The front passenger has no tile ahead and goes to defaultTile; place 3 goes to tile 2.
    if (place < 1)
        return defaultTile.Get();
    const int tile = place - 1;
    return tile < static_cast<int>(passengerTile.size()) ? passengerTile[tile].Get() : nullptr;
}

Engine::Routine PassengerQueue::Move(int i, glm::vec3 /*direction*/) {
    // The reference is copied because the routine outlives this call, and the passenger list may
    // be rebuilt while it waits.
    const Engine::Ref<PassengerMove> mover = passenger[i];
    if (!mover)
        co_return;
    ++_runningMoves;
    PassengerMove::isMoving = true;
    GridPassengerEvent::ChangeState(nullptr, GridPassengerState::MoveStep);

    const int place = mover->passengerIndex;
    // The front passenger is remembered before its place drops to -1, so that DoSomething can
    // still find it on arrival.
    if (place < 1)
        firstPassenger = mover;
    Engine::Transform& moved = mover->GetTransform();
    // Without a spot ahead the end stays the current position: the passenger does not move, but
    // its place is still lowered.
    glm::vec3 end = moved.Position();
    if (const Engine::GameObject* spot = SpotAhead(place))
        end = spot->GetTransform().Position();
    else
        Engine::Log::Error(
            Engine::Format("PassengerQueue: no spot ahead of line place {0}; '{1}' stays where "
                           "it is",
                           place, mover->GetGameObject().Name()),
            this);

    float elapsed = 0.0f;
    // The passenger is tested again after each frame, before its transform is used, as it may have
    // been destroyed meanwhile.
    while (elapsed < moveDuration && mover) {
        elapsed += Engine::Time::DeltaTime() * MoveSpeedFactor;
        // The blend starts from the current position, not the starting one, so the move is quick
        // at first and then eases. With a duration of 1 and steps of 0.25, the distance left goes
        // 75%, 37.5%, about 9%, then 0.
        moved.SetPosition(glm::mix(moved.Position(), end, std::clamp(elapsed / moveDuration, 0.0f, 1.0f)));
        co_await Engine::NextFrame{};
    }
    if (PassengerMove* arrived = mover.Get()) {
        // Sets the exact end, which also covers a duration of 0 or less, where the loop never
        // runs.
        arrived->GetTransform().SetPosition(end);
        arrived->passengerIndex -= 1;
        const int newPlace = arrived->passengerIndex;
        // A passenger that has just left the line has place -1 and keeps its rotation.
        if (newPlace >= 0 && newPlace < static_cast<int>(passengerTile.size()))
            if (const Engine::GameObject* tile = passengerTile[newPlace].Get())
                arrived->GetTransform().SetRotation(tile->GetTransform().Rotation());
    }

    // This runs even if the passenger has gone; otherwise the count would never return to zero.
    --_runningMoves;
    PassengerMove::isMoving = false;
    GridPassengerEvent::ChangeState(nullptr, GridPassengerState::StandingIdle);
    DoSomething();
}

void PassengerQueue::DoSomething() {
    PassengerMove* first = firstPassenger.Get();
    if (!first)
        return;
    // Once detached, the passenger no longer follows its former parent's transform.
    first->GetTransform().SetParent(nullptr);
    auto* gridPassenger = first->GetGameObject().GetComponent<GridPassenger>();
    if (!gridPassenger) {
        Engine::Log::Error(Engine::Format("PassengerQueue: the first passenger '{0}' has no GridPassenger to "
                                          "send searching",
                                          first->GetGameObject().Name()),
                           this);
        return;
    }
    // This names the one passenger that is to search, unlike the state changes in Move, which pass
    // null.
    GridPassengerEvent::ChangeState(gridPassenger, GridPassengerState::SearchingPath);
}

} // namespace PassengerComponents
