// Builders shared by the passenger and queue tests: a passenger made the way its template makes it (a
// tagged trigger body, the animator with its two parameters, the animator driver), seats with trigger
// volumes on their cells, and a bus spy that notes the game time of each record.
#pragma once

#include "game/tests/CabinTestObjects.h"

#include "game/scripts/grid/GridManager.h"
#include "game/scripts/level_data/GridPassengerDataSo.h"
#include "game/scripts/passengers/GridPassenger.h"
#include "game/scripts/passengers/GridPassengerAnimatorController.h"
#include "game/scripts/seats/GridObject.h"
#include "game/scripts/seats/SeatTrigger.h"
#include "toolkit/shared/collision/KvColliderHandler.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <glm/glm.hpp>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Cells print as (column, 0, row) in failure messages.
namespace glm {
inline void PrintTo(const ivec3& cell, std::ostream* out) {
    *out << "(" << cell.x << ", " << cell.y << ", " << cell.z << ")";
}
} // namespace glm

namespace PassengerTest {

inline std::shared_ptr<const Engine::AnimatorController> PassengerAnimatorController() {
    static const auto controller = [] {
        auto c = std::make_shared<Engine::AnimatorController>("Passenger");
        c->AddInteger("AnimationState");
        c->AddInteger("AnimationId");
        c->AddState("Idle");
        return c;
    }();
    return controller;
}

// Fills a template root (or any object) as a passenger.
inline GridPassenger* BuildPassenger(Engine::GameObject& root, Colors color = Colors::Blue) {
    root.SetTag("Passenger");
    root.AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
    // Walks are tweens; a kinematic body only lets the seats' triggers see the passenger.
    root.AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto* animator = root.AddComponent<Engine::Animator>(PassengerAnimatorController());
    auto* driver = root.AddComponent<GridPassengerAnimatorController>();
    driver->animator = animator;
    auto* passenger = root.AddComponent<GridPassenger>();
    passenger->animatorController = driver;
    auto data = std::make_shared<GridPassengerDataSo>();
    data->passengerInfo.color = color;
    passenger->SetGridPassengerData(std::move(data));
    return passenger;
}

inline GridPassenger* MakePassenger(Colors color = Colors::Blue, glm::vec3 at = {-4.5f, 0.0f, 5.5f}) {
    Engine::GameObject* root = Engine::GameObject::Create("Passenger");
    root->GetTransform().SetPosition(at);
    return BuildPassenger(*root, color);
}

// A block registered on its cell whose seats each carry a trigger volume over their own cell.
inline GridObject* SeatBlock(glm::ivec3 cell, glm::ivec2 size, Colors color = Colors::Blue) {
    GridObject* block = CabinTest::MakeBlock(CabinTest::BlockAsset(1, color, size));
    block->GetTransform().SetPosition(GridManager::CellToWorldPosition(cell));
    block->SetGridPosition(cell);
    for (const Engine::Ref<SeatTrigger>& seatRef : block->GetSeats()) {
        SeatTrigger* seat = seatRef.Get();
        Engine::GameObject& object = seat->GetGameObject();
        object.GetTransform().SetPosition(GridManager::CellToWorldPosition(seat->SeatPosition()) +
                                          glm::vec3(0.5f, 0.5f, 0.5f));
        auto* volume = object.AddComponent<Engine::BoxCollider>();
        volume->SetIsTrigger(true);
        volume->SetSize({0.8f, 2.0f, 0.8f});
        auto* handler = object.AddComponent<KvColliderHandler>();
        handler->collider = volume;
        seat->colliderHandler = handler;
    }
    return block;
}

inline SeatTrigger& SeatOf(const GridObject& block, int index) {
    return *block.GetSeats()[static_cast<std::size_t>(index)].Get();
}

// The middle of a game cell on the floor, where a walk step ends.
inline glm::vec3 CellCentre(glm::ivec3 cell) {
    return GridManager::CellToWorldPosition(cell) + glm::vec3(0.5f, 0.0f, 0.5f);
}

// Collects every record of one type raised while it lives, with the game time it came at.
template <class Record> class TimedSpy : public Korvane::Tools::Events::IKvEventListener<Record> {
public:
    TimedSpy() { Korvane::Tools::Events::KvEventManager::AddListener<Record>(this); }
    ~TimedSpy() override { Korvane::Tools::Events::KvEventManager::RemoveListener<Record>(this); }
    TimedSpy(const TimedSpy&) = delete;
    TimedSpy& operator=(const TimedSpy&) = delete;
    void OnKvEvent(Record record) override {
        records.push_back(record);
        times.push_back(Engine::Time::TimeSinceStart());
    }
    template <class Kind> [[nodiscard]] int Count(Kind kind) const {
        int n = 0;
        for (const Record& r : records)
            n += r.Event == kind ? 1 : 0;
        return n;
    }
    // Game time of the first record of a kind, or -1.
    template <class Kind> [[nodiscard]] double TimeOf(Kind kind) const {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i].Event == kind)
                return times[i];
        return -1.0;
    }
    std::vector<Record> records;
    std::vector<double> times;
};

} // namespace PassengerTest
