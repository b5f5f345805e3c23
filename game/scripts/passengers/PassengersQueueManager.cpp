// The passenger queue: set-up from the level's records, the front passenger's turn and the emote pick.
#include "game/scripts/passengers/PassengersQueueManager.h"

#include "game/scripts/dressing/EmojiHandlerEvent.h"
#include "game/scripts/level_flow/LevelHandler.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/util/Format.h"
#include "engine/util/Random.h"

#include <algorithm>

using Korvane::Tools::Events::RegisterEvent;

// Keeps the line of passengers: it gathers the tiles once at start, fills them from the level's
// records on request, and then answers requests about the front or waiting passengers. Requests
// arrive as events while the component is enabled and are passed on to the matching method. The
// tiles hold the passengers, and the manager reads them afresh for each request. Moving the line
// up is left to the tiles, which use the nextTile links set here.
void PassengersQueueManager::OnEnable() {
    RegisterEvent::KvEventStartListening<PassengerQueueManagerEvent>(this);
    RegisterEvent::KvEventStartListening<GridPassengerEvent>(this);
}

void PassengersQueueManager::OnDisable() {
    RegisterEvent::KvEventStopListening<PassengerQueueManagerEvent>(this);
    RegisterEvent::KvEventStopListening<GridPassengerEvent>(this);
}

// A set-up request heard while the tile list is still empty places nobody and sets the level's
// total to 0.
void PassengersQueueManager::Start() {
    AssignTiles();
}

// The event is taken by value, so a request raised while this one is handled, which rewrites the
// shared event object, cannot change it.
void PassengersQueueManager::OnKvEvent(PassengerQueueManagerEvent kvEventData) {
    switch (kvEventData.Event) {
    case PassengerQueueManagerEvents::SetupQueue:
        SetupQueue(kvEventData.PassengersData);
        break;
    case PassengerQueueManagerEvents::GetFirstPassenger:
        // Calling an empty std::function throws, so a request without a callback is dropped.
        if (kvEventData.GridPassengerAction) {
            QueueTile* front = Tile(0);
            kvEventData.GridPassengerAction(front ? front->Passenger() : nullptr);
        }
        break;
    case PassengerQueueManagerEvents::PerformFirstPersonAction:
        FirstPersonAction();
        break;
    case PassengerQueueManagerEvents::ShowEmojiOnRandomPassenger:
        ShowEmojiOnRandomPassengerInQueue();
        break;
    }
}

void PassengersQueueManager::OnKvEvent(GridPassengerEvent) {}

void PassengersQueueManager::AssignTiles() {
    tiles.clear();
    for (QueueTile* tile : GetGameObject().GetComponentsInChildren<QueueTile>())
        tiles.emplace_back(tile);
    // Links each tile to the one before it in the list: tile 3 points to tile 2, and tile 0 points
    // to nothing, which is how a tile knows it is the front.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (QueueTile* tile = tiles[i].Get())
            tile->nextTile = i == 0 ? nullptr : tiles[i - 1].Get();
}

// Gives null both for an index past the end and for a reference that no longer holds a tile, so
// callers need a single check.
QueueTile* PassengersQueueManager::Tile(std::size_t index) const {
    return index < tiles.size() ? tiles[index].Get() : nullptr;
}

// Looking at the front is enough: set-up leaves no gaps and the line closes up after a departure,
// so an empty front means an empty line.
bool PassengersQueueManager::HasPassengers() const {
    const QueueTile* front = Tile(0);
    return front && front->HasPassenger();
}

GridPassenger* PassengersQueueManager::CreatePassenger(const Engine::AssetRef<GridPassengerDataSo>& record,
                                                       QueueTile& tile) {
    std::shared_ptr<GridPassengerDataSo> data = record.Get();
    if (!data) {
        Engine::Log::Error(
            Engine::Format("PassengersQueueManager: passenger record '{0}' could not be read", record.Path()),
            this);
        return nullptr;
    }
    // The name can be absent or present but empty; both are refused before it is dereferenced
    // below.
    if (!data->PassengerPrefab() || data->PassengerPrefab()->empty()) {
        Engine::Log::Error(
            Engine::Format("PassengersQueueManager: passenger record '{0}' names no template", record.Path()),
            this);
        return nullptr;
    }
    // The passenger is created where its tile stands, so it needs no step to reach its first
    // place.
    const Engine::Transform& at = tile.GetTransform();
    Engine::GameObject* holder = passengersHolder.Get();
    Engine::GameObject* object = Engine::Instantiate(*data->PassengerPrefab(), at.Position(), at.Rotation(),
                                                     holder ? &holder->GetTransform() : nullptr);
    if (!object)
        return nullptr;
    auto* passenger = object->GetComponentInChildren<GridPassenger>(true);
    if (!passenger) {
        Engine::Log::Error(Engine::Format("PassengersQueueManager: template '{0}' holds no passenger",
                                          *data->PassengerPrefab()),
                           this);
        // Without this the object just created would stay in the scene with no tile holding it.
        Engine::Destroy(object);
        return nullptr;
    }
    // Read before the move below, which leaves data empty.
    const bool visible = data->IsVisible();
    passenger->SetGridPassengerData(std::move(data));
    // The new passenger became active while it was made, so it hears this already.
    if (!visible)
        GridPassengerEvent::UnRevealIdentity(passenger);
    return passenger;
}

void PassengersQueueManager::SetupQueue(
    const std::vector<Engine::AssetRef<GridPassengerDataSo>>& passengersData) {
    _passengersPlaced = 0;
    std::size_t next = 0;
    for (; next < passengersData.size(); ++next) {
        // The tile index counts passengers placed, not records read. With records A, B and C where
        // B fails, A takes tile 0 and C takes tile 1.
        QueueTile* tile = Tile(static_cast<std::size_t>(_passengersPlaced));
        if (!tile)
            break;
        // A record that cannot become a passenger leaves its tile to the next record, so the line
        // has no gap the chain could not close.
        if (GridPassenger* passenger = CreatePassenger(passengersData[next], *tile)) {
            tile->passenger = passenger;
            ++_passengersPlaced;
        }
    }
    // The loop stops early only when the tiles run out. With 12 good records and 10 tiles it stops
    // at next = 10, and the last 2 are reported.
    if (next < passengersData.size())
        Engine::Log::Error(
            Engine::Format("PassengersQueueManager: the level lists {0} passengers but the queue "
                           "has {1} tiles; the last {2} are left out",
                           passengersData.size(), tiles.size(), passengersData.size() - next),
            this);
    // Only passengers in the line can be seated, so only they count toward completing the level.
    LevelHandler::SetTotalPassengers(_passengersPlaced);
}

void PassengersQueueManager::FirstPersonAction() {
    QueueTile* front = Tile(0);
    // Kept in a local so that all the calls below reach the same passenger, whatever the events do
    // to the front tile.
    GridPassenger* passenger = front ? front->Passenger() : nullptr;
    if (!passenger)
        return;
    GridPassengerEvent::ChangeState(passenger, GridPassengerState::SearchingPath);
    GridPassengerEvent::RevealIdentity(passenger);
    // A queue of one tile has nobody behind the front.
    const QueueTile* second = Tile(1);
    passenger->SetLastPassenger(!second || !second->HasPassenger());
}

void PassengersQueueManager::ShowEmojiOnRandomPassengerInQueue() {
    const int bound =
        std::clamp(LevelHandler::TotalPassengers() - LevelHandler::PassengersOnSeat(), 0, EmoteTileBound);
    // Below 2 the draw range [1, bound) is empty: nobody waits behind the front passenger.
    if (bound <= 1)
        return;
    // With 20 passengers in total and 14 seated the bound is 6, so tiles 1 to 5 can be drawn; with
    // 3 seated, 17 is cut to 9 and the draw covers 1 to 8.
    const int index = Engine::Random::Range(1, bound);
    // The bound comes from the level's counts, not from the tiles, so the drawn tile may be
    // missing or empty; then no emote is shown.
    QueueTile* tile = Tile(static_cast<std::size_t>(index));
    if (tile && tile->HasPassenger())
        EmojiHandlerEvent::ShowEmoji(Engine::Ref<GridPassenger>(tile->Passenger()));
}
