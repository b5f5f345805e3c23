// Switching the selection objects, in list order.
#include "toolkit/shared/misc/KvSelectionObjects.h"

#include "engine/core/Log.h"

namespace {

// Shared by Select and Deselect, which differ only in the flag they pass. The owner is used only
// for the error line.
void SetAllActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active,
                  const Engine::Object* owner) {
    for (const Engine::Ref<Engine::GameObject>& objectRef : objects) {
        Engine::GameObject* object = objectRef.Get();
        if (!object) {
            Engine::Log::Error("KvSelectionObjects has an empty object slot", owner);
            // Goes on to the next slot, so one empty entry does not keep the remaining objects
            // from being switched.
            continue;
        }
        object->SetActive(active);
    }
}

} // namespace

void KvSelectionObjects::Select() {
    SetAllActive(selectionObjects, true, this);
}

void KvSelectionObjects::Deselect() {
    SetAllActive(selectionObjects, false, this);
}
