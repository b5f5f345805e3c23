// PassengerQueue: the early queue prototype. It paints its line of passengers from a PassengerData
// record, and on MoveQueue moves every passenger still in the line up one place: the front one to the
// default tile, where it leaves the line and is told to search, each other one to the tile ahead of it.
//
// A move approaches its end point by an easing fraction each frame, with time running 1.25 times as
// fast as the frame clock, and snaps there once moveDuration of that time has passed; passengers then
// turn to their new tile's facing. Line moves do not overlap: a MoveQueue while one runs is ignored,
// since a second move of the same passengers would skip a place.
//
// The state changes it sends name no passenger, so they reach every passenger in the scene.
#pragma once

#include "game/passenger_components/scripts/PassengerData.h"
#include "game/passenger_components/scripts/PassengerMove.h"
#include "game/passenger_components/scripts/PassengerQueueEvent.h"
#include "game/scripts/level_data/Colors.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace PassengerComponents {

class PassengerQueue : public Engine::Behaviour,
                       public Korvane::Tools::Events::IKvEventListener<PassengerQueueEvent> {
public:
    // Time runs this much faster during a line move than the frame clock.
    static constexpr float MoveSpeedFactor = 1.25f;

    // The last queue made.
    static inline Engine::Ref<PassengerQueue> instance;
    // The passenger at the front, or the one that just left it.
    static inline Engine::Ref<PassengerMove> firstPassenger;

    // Editor-set. Colour materials: [1] Blue, [2] Green, [3] Red, [4] Yellow, [0] any other colour.
    std::vector<std::shared_ptr<Engine::Material>> passengerMaterial;
    // passengerTile[k] is the spot of line place k.
    std::vector<Engine::Ref<Engine::GameObject>> passengerTile;
    // Front first; set in the editor (or by AssignPassengers).
    std::vector<Engine::Ref<PassengerMove>> passenger;
    std::shared_ptr<PassengerData> passengerData;
    // Where the front passenger goes when it leaves the line.
    Engine::Ref<Engine::GameObject> defaultTile;
    // One line move, before the speed factor.
    float moveDuration = 0.0f;

    void OnKvEvent(PassengerQueueEvent kvEventData) override;

    // Takes every PassengerMove below the queue, in hierarchy order, as the line.
    void AssignPassengers();
    void AssignMaterial(PassengerMove& mover, Colors color);
    void MovePassengers();
    // Moves passenger[i] one place up; `direction` is its facing, which the move does not use.
    Engine::Routine Move(int i, glm::vec3 direction);
    // Sends the first passenger off on its own: out of the queue's hierarchy and searching for a path.
    void DoSomething();

    // The material index of a colour in passengerMaterial.
    [[nodiscard]] static int MaterialIndex(Colors color);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // Records and passengers pair up front to front; a record or passenger without a partner is left out.
    [[nodiscard]] int LineLength() const;
    // Where line place `place` moves to: the default tile ahead of the front, else the tile ahead.
    [[nodiscard]] Engine::GameObject* SpotAhead(int place) const;

    // Line moves that have not arrived yet. The first to arrive clears isMoving, so that flag cannot
    // tell whether the line has finished moving.
    int _runningMoves = 0;
};

} // namespace PassengerComponents
