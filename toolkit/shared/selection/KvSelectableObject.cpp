// Calling the selection effects in their fixed order.
#include "toolkit/shared/selection/KvSelectableObject.h"

namespace {

// Deduces the component type from the field, so one helper serves differently typed effects; an
// unset one is skipped and those after it still run.
template <class T> void SelectIfSet(const Engine::Ref<T>& effect) {
    if (T* e = effect.Get())
        e->Select();
}

template <class T> void DeselectIfSet(const Engine::Ref<T>& effect) {
    if (T* e = effect.Get())
        e->Deselect();
}

} // namespace

void KvSelectableObject::Select() {
    // The offset is called by its own method names because it implements ISelectionOffset, not the
    // select contract that SelectIfSet needs.
    if (SelectionOffset* offset = selectionOffset.Get())
        offset->ApplySelectionOffset();
    SelectIfSet(selectionMaterial);
    SelectIfSet(selectionOutliner);
    SelectIfSet(selectionParticles);
    SelectIfSet(selectionObjects);
    SelectIfSet(selectionScale);
    SelectIfSet(selectionPlaceholder);
    SelectIfSet(selectionHaptics);
    SelectIfSet(selectionSoundsFx);
    SelectIfSet(selectionCellBlocker);
}

// Runs in the same order as Select, not reversed. No selected state is kept here, so a Deselect
// without a Select before it still reaches the effects that are set.
void KvSelectableObject::Deselect() {
    if (SelectionOffset* offset = selectionOffset.Get())
        offset->RemoveSelectionOffset();
    DeselectIfSet(selectionMaterial);
    DeselectIfSet(selectionOutliner);
    DeselectIfSet(selectionParticles);
    DeselectIfSet(selectionObjects);
    DeselectIfSet(selectionScale);
    DeselectIfSet(selectionPlaceholder);
    DeselectIfSet(selectionHaptics);
    DeselectIfSet(selectionSoundsFx);
    DeselectIfSet(selectionCellBlocker);
}
