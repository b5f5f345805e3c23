/*
 * Polls whichever cell reference is set after each frame's updates and switches the three badge
 * objects to match, so purchases and selections show without any event.
 */
#include "demos/character_selection/DemoCellBadges.h"

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"

namespace {

void Show(const Engine::Ref<Engine::GameObject>& object, bool state) {
    if (Engine::GameObject* o = object.Get(); o && o->ActiveSelf() != state)
        o->SetActive(state);
}

} // namespace

void DemoCellBadges::LateUpdate() {
    bool present = false;
    bool locked = false;
    bool chosen = false;
    // A cell without data leaves all three flags false, which hides the padlock, tick and icon
    // together.
    if (const KvCharacterSelectionTabElement* cell = characterCell.Get(); cell && cell->data) {
        present = true;
        locked = cell->data->IsLocked();
        chosen = cell->data->IsSelected();
    }
    if (const KvCharacterAddonSelectionTabElement* cell = addonCell.Get(); cell && cell->Data()) {
        present = true;
        locked = cell->Data()->IsLocked();
        chosen = cell->Data()->IsSelected();
    }
    Show(lock, locked);
    Show(worn, chosen);
    Show(icon, present);
}
