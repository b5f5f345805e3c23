/*
 * Looks up the mergeable component on each object and compares their ids; a null object or one
 * without the component gives false. An object compared with itself would pass, so the caller has
 * to exclude that case.
 */
#include "toolkit/systems/merger_api/KvDefaultMergeDetector.h"

#include "toolkit/systems/merger_api/KvMergeableObject.h"

#include "engine/core/GameObject.h"

bool KvDefaultMergeDetector::CanMerge(Engine::GameObject* obj1, Engine::GameObject* obj2) {
    KvMergeableObject* first = obj1 ? obj1->GetComponent<KvMergeableObject>() : nullptr;
    KvMergeableObject* second = obj2 ? obj2->GetComponent<KvMergeableObject>() : nullptr;
    return first && second && first->GetId() == second->GetId();
}
