// PassengersQueueManager: the line of passengers at the cabin entrance. It creates the level's
// passengers on its tiles (front first), lets the front passenger act (search for a seat), hands the
// front passenger to whoever asks (the jump booster), and picks a waiting passenger for an emote.
//
// The tiles are its QueueTile descendants in hierarchy order, gathered when it starts; the scene must
// ask for the set-up after that. A level that lists more passengers than there are tiles gets an error
// line and only as many passengers as fit; the level's passenger total then counts only those placed,
// so the level can still be completed.
#pragma once

#include "game/scripts/passengers/GridPassengerEvent.h"
#include "game/scripts/passengers/PassengerQueueManagerEvent.h"
#include "game/scripts/passengers/QueueTile.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"

#include <vector>

class PassengersQueueManager : public Engine::Behaviour,
                               public Korvane::Tools::Events::IKvEventListener<PassengerQueueManagerEvent>,
                               public Korvane::Tools::Events::IKvEventListener<GridPassengerEvent> {
public:
    // The emote goes to a passenger on a tile below this index.
    static constexpr int EmoteTileBound = 9;

    // Front first. Filled when the component starts.
    std::vector<Engine::Ref<QueueTile>> tiles;
    // Editor-set: the parent of the passengers (its transform); it stands at the world origin,
    // unrotated and unscaled, because the walk moves passengers by local position to world points.
    Engine::Ref<Engine::GameObject> passengersHolder;

    void OnKvEvent(PassengerQueueManagerEvent kvEventData) override;
    // Heard only so the manager stays in step with the passengers' traffic; it acts on none of it.
    void OnKvEvent(GridPassengerEvent kvEventData) override;

    void AssignTiles();
    // Whether the front tile holds a passenger.
    [[nodiscard]] bool HasPassengers() const;
    void SetupQueue(const std::vector<Engine::AssetRef<GridPassengerDataSo>>& passengersData);
    // Tells the front passenger, if any, to search; reveals its colour and tells it whether it is the last.
    void FirstPersonAction();
    void ShowEmojiOnRandomPassengerInQueue();

    // Passengers created by the last SetupQueue.
    [[nodiscard]] int PassengersPlaced() const { return _passengersPlaced; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    [[nodiscard]] QueueTile* Tile(std::size_t index) const;
    // The passenger made from one record on one tile, or null (with an error line) when it cannot be.
    GridPassenger* CreatePassenger(const Engine::AssetRef<GridPassengerDataSo>& record, QueueTile& tile);

    int _passengersPlaced = 0;
};
