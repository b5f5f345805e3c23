/*
 * Follows one hold from press to release through the static press-hold events, which reach every
 * enabled object, so each handler first checks that the held object is its own. OnSelection
 * remembers the lift tile and empties it, OnUpdate tracks the tile underneath, and OnRelease
 * places, merges or sends back. _held marks an open hold: whatever ends it clears the flag first,
 * and later updates or releases are then ignored. A merge itself is left to KvMergeManager, which
 * reads the current tile from here.
 */
#include "toolkit/systems/merger_api/KvMergeableObject.h"

#include "toolkit/systems/merger_api/KvMergeManager.h"
#include "toolkit/systems/merger_api/KvTile.h"
#include "toolkit/systems/merger_api/KvTilesBase.h"
#include "toolkit/tools/camera_tools/click_and_hold/KvClickToHold.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"

using Korvane::Tools::Events::RegisterEvent;

void KvMergeableObject::OnEnable() {
    KvClickToHold::OnSelection.Add(this, &KvMergeableObject::OnSelection);
    KvClickToHold::OnUpdate.Add(this, &KvMergeableObject::OnUpdate);
    KvClickToHold::OnRelease.Add(this, &KvMergeableObject::OnRelease);
    RegisterEvent::KvEventStartListening<KvClickToHoldEvent>(this);
}

void KvMergeableObject::OnDisable() {
    KvClickToHold::OnSelection.Remove(this, &KvMergeableObject::OnSelection);
    KvClickToHold::OnUpdate.Remove(this, &KvMergeableObject::OnUpdate);
    KvClickToHold::OnRelease.Remove(this, &KvMergeableObject::OnRelease);
    RegisterEvent::KvEventStopListening<KvClickToHoldEvent>(this);
}

KvTile* KvMergeableObject::CurrentSearchableTile() const {
    return _currentSearchableTile.Get();
}

KvTile* KvMergeableObject::FirstSearchableTile() const {
    return _firstSearchableTile.Get();
}

void KvMergeableObject::OnSelection(Engine::GameObject* held, glm::vec3) {
    if (!IsOwn(held))
        return;
    _held = true;
    if (KvSelectableObject* selectable = selectableObject.Get())
        selectable->Select();
    // Recorded before the current tile is cleared, because it is the only way back if the hold
    // ends without a placement. It is null when the object stood on no tile.
    tileOnSelection = _currentSearchableTile;
    if (KvTile* tile = CurrentSearchableTile())
        tile->SetMergeableObject(nullptr);
    _currentSearchableTile = nullptr;
}

void KvMergeableObject::OnUpdate(Engine::GameObject* held, glm::vec3 worldPos) {
    if (!IsOwn(held) || !_held)
        return;
    // Moves without the glide flag that MoveTo passes, so this is the plain form of the move for
    // following the pointer.
    if (KvMovableObject* movable = movableObject.Get())
        movable->Move(worldPos);
    KvSearchableObject* searchable = searchableObject.Get();
    if (!searchable)
        return;
    // With no acceptable tile the last one found stays current and highlighted.
    Engine::GameObject* candidate = searchable->Search();
    if (!candidate)
        return;
    KvTile* tile = candidate->GetComponent<KvTile>();
    if (!tile)
        return;
    // The old highlight is removed only when a different tile is found, so at most one tile stays
    // highlighted by this drag.
    KvTile* current = CurrentSearchableTile();
    if (current && &current->GetGameObject() != candidate)
        current->Deselect();
    tile->Select();
    SetCurrentTile(tile);
    if (!_firstSearchableTile)
        _firstSearchableTile = _currentSearchableTile;
}

// Setting the same tile again does nothing, so onCurrentTileSelection runs once per change and not
// on every update of a drag.
void KvMergeableObject::SetCurrentTile(KvTile* tile) {
    if (tile == CurrentSearchableTile())
        return;
    _currentSearchableTile = tile;
    onCurrentTileSelection.Invoke();
}

void KvMergeableObject::OnRelease(Engine::GameObject* held, glm::vec3) {
    if (!IsOwn(held) || !_held)
        return;
    _held = false;
    if (KvSelectableObject* selectable = selectableObject.Get())
        selectable->Deselect();
    // Copied to locals first, since the steps below clear or replace these members.
    KvTile* current = CurrentSearchableTile();
    KvTile* lift = tileOnSelection.Get();
    KvTile* first = FirstSearchableTile();
    _firstSearchableTile = nullptr;
    // A tap, or a release before any tile was accepted.
    if (!current) {
        ReturnToLiftTile();
        return;
    }
    current->Deselect();
    MoveTo(current->GetPlacementPosition());
    // The first tile found is normally the lift tile, already empty; any other tile keeps its record.
    if (first && first != current && first == lift && first->IsEmpty())
        first->SetMergeableObject(nullptr);

    // Stays null both for a missing lift tile and for a lift tile without a base, which is why the
    // checks below test lift itself before using it.
    const KvTilesBase* liftBase = lift ? lift->TilesBase() : nullptr;
    KvMergeableObject* standing = current->MergeableObject();
    // Another object on the tile means a merge or a return; this object is never put beside it.
    if (standing && standing != this) {
        KvMergeManager* manager = KvMergeManager::Instance();
        if (!manager)
            Engine::Log::Error("KvMergeableObject: " + ToString() +
                                   " found no KvMergeManager in the scene to merge with " +
                                   standing->ToString(),
                               this);
        if (!manager || !manager->Merge(&GetGameObject(), &standing->GetGameObject())) {
            // The current tile is cleared only after Merge has refused, as Merge needs it.
            // Clearing it also makes the return count as a tile change, so the action runs.
            _currentSearchableTile = nullptr;
            ReturnToLiftTile();
            return;
        }
        // The merged pair left the lift tile empty; a lift from another base changes that base too.
        if (lift && liftBase != current->TilesBase())
            lift->PerformHouseFullCheck();
        return;
    }

    current->SetMergeableObject(this);
    // Dropping back on the lift tile changes no occupancy, so no check is needed. A move from base
    // A to base B checks both, while a move within A checks it once through the new tile.
    if (current != lift && current->hasBase) {
        current->PerformHouseFullCheck();
        if (lift && liftBase != current->TilesBase())
            lift->PerformHouseFullCheck();
    }
    tileOnSelection = nullptr;
}

void KvMergeableObject::OnKvEvent(KvClickToHoldEvent kvEvent) {
    // The press-hold input lets go of its object on every on/off record, without a release.
    if (kvEvent.Event == ClickToHoldEvents::EnableDisable)
        AbandonHold();
}

void KvMergeableObject::OnApplicationPause(bool paused) {
    if (paused)
        AbandonHold();
}

void KvMergeableObject::OnApplicationQuit() {
    AbandonHold();
}

// Does nothing without an open hold, so a pause followed by a quit sends the object back only
// once.
void KvMergeableObject::AbandonHold() {
    if (!_held)
        return;
    _held = false;
    if (KvSelectableObject* selectable = selectableObject.Get())
        selectable->Deselect();
    if (KvTile* current = CurrentSearchableTile())
        current->Deselect();
    _firstSearchableTile = nullptr;
    // Cleared so that the object does not settle on the tile it was hovering over, and so that
    // SetCurrentTile sees a change on the return.
    _currentSearchableTile = nullptr;
    ReturnToLiftTile();
}

void KvMergeableObject::ReturnToLiftTile() {
    KvTile* tile = tileOnSelection.Get();
    // A lift tile now occupied by another object must not be overwritten, so an empty tile of its
    // base is asked for. If there is none, or the tile has no base, the error below is logged.
    if (tile && !tile->IsEmpty() && tile->MergeableObject() != this) {
        const KvTilesBase* base = tile->TilesBase();
        tile = base ? base->GetEmptyTile() : nullptr;
    }
    if (!tile) {
        Engine::Log::Error(
            "KvMergeableObject: " + ToString() + " has no tile to go back to; it stays where it is", this);
        return;
    }
    SetCurrentTile(tile);
    MoveTo(tile->GetPlacementPosition());
    // Recorded on the tile before the check, so that the base is judged with this object back in
    // place.
    tile->SetMergeableObject(this);
    tile->PerformHouseFullCheck();
    tileOnSelection = nullptr;
}

void KvMergeableObject::MoveTo(glm::vec3 point) {
    if (KvMovableObject* movable = movableObject.Get())
        movable->Move(point, true);
}
