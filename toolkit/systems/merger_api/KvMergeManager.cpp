/*
 * Carries out a merge in two stages: first every condition is checked, then the pair is removed
 * and its successor spawned. The tile comes from the dragged object's current tile, so the caller
 * must leave that set until Merge returns. Detector and merger are looked up once on the manager's
 * own object and kept as components, then cast back to their interfaces on use.
 */
#include "toolkit/systems/merger_api/KvMergeManager.h"

#include "toolkit/systems/merger_api/KvMergeableObject.h"
#include "toolkit/systems/merger_api/KvMergerDataSo.h"
#include "toolkit/systems/merger_api/KvTile.h"
#include "toolkit/systems/merger_api/KvTilesBase.h"

#include "engine/core/Log.h"
#include "engine/util/Format.h"

namespace {

// Returns the component rather than the interface, since that is what the Ref members hold; the
// first match wins when several components implement it.
template <class Interface> Engine::Component* FirstWith(const Engine::GameObject& object) {
    for (Engine::Component* component : object.GetComponents<Engine::Component>())
        if (dynamic_cast<Interface*>(component))
            return component;
    return nullptr;
}

} // namespace

void KvMergeManager::Start() {
    KvSingleton::Start();
    Init();
}

// Called from both Start and Merge, so a merge that comes before Start still finds its helpers.
// The lookup happens once even if it finds nothing, so a component added afterwards is not picked
// up.
void KvMergeManager::Init() {
    if (_initialised)
        return;
    _initialised = true;
    _mergeDetector = FirstWith<IKvMergeDetector>(GetGameObject());
    _merger = FirstWith<IKvMerger>(GetGameObject());
}

IKvMergeDetector* KvMergeManager::MergeDetector() const {
    return dynamic_cast<IKvMergeDetector*>(_mergeDetector.Get());
}

IKvMerger* KvMergeManager::Merger() const {
    return dynamic_cast<IKvMerger*>(_merger.Get());
}

bool KvMergeManager::Merge(Engine::GameObject* draggedObject, Engine::GameObject* targetObject) {
    Init();
    // Without a detector nothing is vetoed here and the later checks decide. A detector's no is an
    // ordinary outcome and is not logged, unlike the refusals below.
    if (IKvMergeDetector* detector = MergeDetector();
        detector && !detector->CanMerge(draggedObject, targetObject))
        return false;
    auto refuse = [this](const std::string& why) {
        Engine::Log::Error("KvMergeManager: merge refused: " + why, this);
        return false;
    };
    KvMergeableObject* dragged = draggedObject ? draggedObject->GetComponent<KvMergeableObject>() : nullptr;
    if (!dragged)
        return refuse("the dragged object is not a mergeable object");
    KvTile* tile = dragged->CurrentSearchableTile();
    if (!tile)
        return refuse(dragged->ToString() + " is over no tile");
    KvTilesBase* base = tile->GetGameObject().GetComponentInParent<KvTilesBase>();
    if (!base)
        return refuse(tile->ToString() + " belongs to no base");
    IKvMerger* merger = Merger();
    if (!merger)
        return refuse(ToString() + " has no merger on its object");
    // For a dragged object of level 3, the data must allow a merge from 3, and the object spawned
    // below is of level 4.
    const int level = dragged->GetId().id;
    if (!base->data || !base->data->CanMerge(level))
        return refuse(Engine::Format("the data of {0} has no level after {1}", base->ToString(), level));

    base->CheckHouseFull();
    merger->Merge(draggedObject, targetObject);
    // Listeners run before the next level's object is spawned, so they cannot count on finding it
    // on the tile.
    onMerge.Invoke();
    // The new object's sport is that of the base's template for the next level.
    base->SpawnBaseObject(level + 1, *tile);
    return true;
}
