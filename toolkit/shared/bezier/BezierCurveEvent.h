// BezierCurveEvent: sets up or stops the flight of one object. Every flier hears it; only the one on the
// named object acts. A Stop keeps the points of the previous record.
#pragma once

#include "toolkit/shared/bezier/BezierCurveEventType.h"
#include "toolkit/tools/event_system/KvEventManager.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct BezierCurveEvent {
    using Points = std::vector<Engine::Ref<Engine::GameObject>>;

    BezierCurveEvent() = default;
    // The completion action and the flag are accepted for the designers' callers and not kept.
    BezierCurveEvent(Engine::GameObject* obj_, BezierCurveEventType eventType_,
                     Engine::GameObject* startingPoint_, Engine::GameObject* endingPoint_,
                     Points controlPoints_, std::function<void()> = {}, bool = false)
        : obj(obj_), eventType(eventType_), startingPoint(startingPoint_), endingPoint(endingPoint_),
          controlPoints(std::make_shared<const Points>(std::move(controlPoints_))) {}

    Engine::Ref<Engine::GameObject> obj;
    BezierCurveEventType eventType = BezierCurveEventType::Setup;
    // Objects whose transforms give the points.
    Engine::Ref<Engine::GameObject> startingPoint;
    Engine::Ref<Engine::GameObject> endingPoint;
    // Shared, so that each flier's copy of the record allocates nothing.
    std::shared_ptr<const Points> controlPoints;

    static BezierCurveEvent e;

    static void Setup(Engine::GameObject* go, Engine::GameObject* startingPoint,
                      Engine::GameObject* endingPoint, Points controlPoints) {
        e.obj = go;
        e.eventType = BezierCurveEventType::Setup;
        e.startingPoint = startingPoint;
        e.endingPoint = endingPoint;
        e.controlPoints = std::make_shared<const Points>(std::move(controlPoints));
        Korvane::Tools::Events::KvEventManager::TriggerEvent(e);
    }
    static void Stop(Engine::GameObject* go) {
        e.obj = go;
        e.eventType = BezierCurveEventType::Stop;
        Korvane::Tools::Events::KvEventManager::TriggerEvent(e);
    }
};

inline BezierCurveEvent BezierCurveEvent::e{};
