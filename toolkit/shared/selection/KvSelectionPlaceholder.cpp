// Placeholder showing and hiding.
#include "toolkit/shared/selection/KvSelectionPlaceholder.h"

#include "engine/core/Runtime.h"

void KvSelectionPlaceholder::Select() {
    if (placeholderPrefab.empty())
        return;
    Engine::Transform& self = GetTransform();
    // A reused copy takes only the new position; its rotation and parent stay as they were when it
    // was made.
    if (Engine::GameObject* instance = _instantiatedObject.Get()) {
        instance->GetTransform().SetPosition(self.Position());
        instance->SetActive(true);
        return;
    }
    // The copy gets this object's parent, which makes it a sibling and not a child, so it does not
    // follow this object's later moves.
    _instantiatedObject =
        Engine::Instantiate(placeholderPrefab, self.Position(), self.Rotation(), self.Parent());
}

void KvSelectionPlaceholder::Deselect() {
    if (placeholderPrefab.empty())
        return;
    if (Engine::GameObject* instance = _instantiatedObject.Get())
        instance->SetActive(false);
}
