/*
 * Links a tile with the object standing on it and the base above it. Changes of the object go
 * through SetMergeableObject, which hands a fresh record to a savable base; filling checks go to
 * the base through PerformHouseFullCheck. The base is found by Init, which methods that need it
 * call themselves, so they do not depend on Start having run.
 */
#include "toolkit/systems/merger_api/KvTile.h"

#include "toolkit/systems/merger_api/KvMergeableObject.h"
#include "toolkit/systems/merger_api/KvSavableDataBase.h"
#include "toolkit/systems/merger_api/KvTilesBase.h"

#include "engine/core/Runtime.h"

void KvTile::Init() {
    // A base once found is kept; as long as there is none, each call looks again.
    if (_tilesBase)
        return;
    _tilesBase = hasBase ? GetGameObject().GetComponentInParent<KvTilesBase>() : nullptr;
}

KvMergeableObject* KvTile::MergeableObject() const {
    return _mergeableObject.Get();
}

KvTilesBase* KvTile::TilesBase() const {
    return _tilesBase.Get();
}

void KvTile::SetMergeableObject(KvMergeableObject* mergeableObject) {
    _mergeableObject = mergeableObject;
    if (!hasBase)
        return;
    // The cast gives null both for a base not found yet and for a plain KvTilesBase; in either
    // case nothing is saved.
    if (auto* savable = dynamic_cast<KvSavableDataBase*>(_tilesBase.Get()))
        savable->SetData(GetSavableTileData());
}

KvTile::SavableTileData KvTile::GetSavableTileData() {
    Init();
    const KvTilesBase* base = _tilesBase.Get();
    KvMergeableObject* object = MergeableObject();
    return SavableTileData(id, hasBase && base ? base->id : KvMergerIds::BaseId{}, object == nullptr,
                           object ? object->GetId() : KvMergerIds::MergeableObjectId{});
}

void KvTile::Select() {
    if (KvSelectableObject* selectable = selectableObject.Get())
        selectable->Select();
}

void KvTile::Deselect() {
    if (KvSelectableObject* selectable = selectableObject.Get())
        selectable->Deselect();
}

glm::vec3 KvTile::GetPlacementPosition() const {
    const Engine::GameObject* at = placementPosition.Get();
    return at ? at->GetTransform().Position() : GetTransform().Position();
}

void KvTile::PerformHouseFullCheck() {
    if (!hasBase)
        return;
    Init();
    if (KvTilesBase* base = _tilesBase.Get())
        base->RecheckHouseState();
}

void KvTile::DestroyMergeableObject() {
    // The pointer is kept because the next call clears the tile's own. Emptying comes before
    // destroying, so the tile already counts as empty, and is saved so, whenever the object
    // actually goes away.
    KvMergeableObject* object = MergeableObject();
    SetMergeableObject(nullptr);
    if (object)
        Engine::Destroy(&object->GetGameObject());
}
