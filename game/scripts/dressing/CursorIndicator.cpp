// The placement cursor's reactions to the seat blocks' drag.
#include "game/scripts/dressing/CursorIndicator.h"

#include "game/scripts/grid/GridManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

using Korvane::Tools::Events::RegisterEvent;

// Turns cursor events into three independent changes: which shape is active, where the transform
// stands and which material the renderers wear. None of them resets the others, so a newly shown
// shape keeps the last position and paint until further events change them. Position changes share
// one tween handle, which is killed before each new move and on disable.
void CursorIndicator::Start() {
    _t = &GetTransform();
}

void CursorIndicator::OnEnable() {
    RegisterEvent::KvEventStartListening<CursorIndicatorEvent>(this);
}

void CursorIndicator::OnDisable() {
    RegisterEvent::KvEventStopListening<CursorIndicatorEvent>(this);
    _moveTween.Kill();
}

// Each case reads just the fields its raiser writes; the rest of the record may still hold values
// from an earlier event.
void CursorIndicator::OnKvEvent(CursorIndicatorEvent kvEvent) {
    switch (kvEvent.Event) {
    case CursorIndicatorEvents::EnableCursor:
        EnableCursor(kvEvent.SeatType);
        break;
    case CursorIndicatorEvents::DisableCursor:
        DisableCursor(kvEvent.SeatType);
        break;
    case CursorIndicatorEvents::UpdatePosition:
        UpdatePosition(kvEvent.GridPos, kvEvent.UseTween);
        break;
    case CursorIndicatorEvents::SetBlockerMaterial:
        SetBlockMaterial();
        break;
    case CursorIndicatorEvents::SetUnblockerMaterial:
        SetUnBlockMaterial();
        break;
    }
}

void CursorIndicator::EnableCursor(SeatTypes seatType) {
    ShowCursor(seatType, true);
}

void CursorIndicator::DisableCursor(SeatTypes seatType) {
    ShowCursor(seatType, false);
}

void CursorIndicator::ShowCursor(SeatTypes seatType, bool enable) {
    Engine::GameObject* single = singleSeatCursor.Get();
    Engine::GameObject* twin = doubleSeatCursor.Get();
    // Hiding comes before the type check, so even a seat type with no shape can clear the cursor.
    if (!enable) {
        if (single)
            single->SetActive(false);
        if (twin)
            twin->SetActive(false);
        return;
    }
    // Seat types from stored data may hold a value no shape belongs to; those leave the cursor as it is.
    if (seatType != SeatTypes::SingleSeat && seatType != SeatTypes::DoubleSeat)
        return;
    // From here the type is one of the two known ones, so a single flag can drive both shapes and
    // exactly one is asked to show.
    const bool isDouble = seatType == SeatTypes::DoubleSeat;
    if (single)
        single->SetActive(!isDouble);
    if (twin)
        twin->SetActive(isDouble);
}

void CursorIndicator::UpdatePosition(glm::ivec3 gridPos, bool useTween) {
    const GridManager* manager = GridManager::Instance();
    if (!manager) {
        Engine::Log::Error("CursorIndicator: no GridManager in the scene to place the cursor with", this);
        return;
    }
    const glm::vec3 world = manager->GridToWorldSpace(gridPos);
    // The accessor falls back to GetTransform() when an event arrives before Start has stored the
    // pointer.
    Engine::Transform& t = CursorTransform();
    if (!useTween) {
        // A jump cancels a glide still on its way, or that glide would pull the cursor back.
        _moveTween.Kill();
        t.SetPosition(world);
        return;
    }
    // A glide to an older cell is dropped so two tweens never pull at once; the new one sets out
    // from wherever the cursor has got to.
    _moveTween.Kill();
    _moveTween = Engine::Tweens::Move(t, world, MoveDuration).SetEase(Engine::Ease::Flash);
}

void CursorIndicator::SetBlockMaterial() {
    PaintRenders(blockerMaterial);
}

void CursorIndicator::SetUnBlockMaterial() {
    PaintRenders(noBlockerMaterial);
}

// Unset or vanished renderers are skipped, and the rest are all handed the same shared material.
void CursorIndicator::PaintRenders(const std::shared_ptr<Engine::Material>& material) {
    for (const Engine::Ref<Engine::Renderer>& renderRef : renders)
        if (Engine::Renderer* renderer = renderRef.Get())
            renderer->SetMaterial(material);
}
