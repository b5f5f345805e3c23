/*
 * Destroys each object independently, so a null one does not keep the other alive.
 */
#include "toolkit/systems/merger_api/KvDefaultMerger.h"

#include "engine/core/Runtime.h"

void KvDefaultMerger::Merge(Engine::GameObject* obj1, Engine::GameObject* obj2) {
    if (obj1)
        Engine::Destroy(obj1);
    if (obj2)
        Engine::Destroy(obj2);
}
