/*
 * Draws one character's cell. The icon is set once, at Start; the highlight is worked out anew on
 * each RefreshUI by asking the manager whether this cell's character is the loaded one.
 */
#include "toolkit/systems/character_selection_system/KvCharacterSelectionTabElement.h"

#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvCharacterSelectionTabElement::Start() {
    AssignIcon();
}

void KvCharacterSelectionTabElement::OnEnable() {
    RegisterEvent::KvEventStartListening<KvCharacterManagerEvent>(this);
    KvUIPanel::OnEnable();
}

void KvCharacterSelectionTabElement::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
    KvUIPanel::OnDisable();
}

// With no data, an empty icon or no image, whatever the image already shows is kept.
void KvCharacterSelectionTabElement::AssignIcon() {
    Engine::Image* image = iconImg.Get();
    if (!data || data->Icon().empty() || !image)
        return;
    image->SetSprite(data->Icon());
    // Follows SetSprite because the native size is taken from the sprite in place.
    image->SetNativeSize();
}

void KvCharacterSelectionTabElement::Select() {
    if (KvSelectableObject* highlight = selectableObject.Get())
        highlight->Select();
}

void KvCharacterSelectionTabElement::Deselect() {
    if (KvSelectableObject* highlight = selectableObject.Get())
        highlight->Deselect();
}

// Each cell decides for itself, so the cell of the previous character clears its own highlight on
// the same redraw. Without a manager the cell is deselected.
void KvCharacterSelectionTabElement::OnKvEvent(KvCharacterManagerEvent kvEvent) {
    if (kvEvent.Event != KvCharacterManagerEvents::RefreshUI)
        return;
    const KvCharacterManager* manager = KvCharacterManager::Instance();
    if (manager && manager->IsLoaded(data.get()))
        Select();
    else
        Deselect();
}
