/*
 * Shows one addon's icon and keeps its highlight in step with the addon the manager has loaded.
 * SetData stores the addon and draws the icon; each RefreshUI event then compares the two addons
 * and selects or deselects the cell.
 */
#include "toolkit/systems/character_selection_system/KvCharacterAddonSelectionTabElement.h"

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterManager.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include <utility>

using Korvane::Tools::Events::RegisterEvent;

void KvCharacterAddonSelectionTabElement::OnEnable() {
    KvUIPanel::OnEnable();
    RegisterEvent::KvEventStartListening<KvCharacterManagerEvent>(this);
    // Raised after listening starts, so this cell is among the listeners and can set its own
    // highlight.
    KvCharacterManagerEvent::RefreshUI();
}

void KvCharacterAddonSelectionTabElement::OnDisable() {
    KvUIPanel::OnDisable();
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
}

void KvCharacterAddonSelectionTabElement::SetData(std::shared_ptr<KvCharacterAddonSo> addon) {
    _data = std::move(addon);
    AssignIcon();
}

void KvCharacterAddonSelectionTabElement::AssignIcon() {
    Engine::Image* image = iconImg.Get();
    if (!_data || _data->Icon().empty() || !image)
        return;
    image->SetSprite(_data->Icon());
    // Follows SetSprite because the native size is taken from the current sprite.
    image->SetNativeSize();
}

void KvCharacterAddonSelectionTabElement::Select() {
    if (KvSelectableObject* highlight = selectableObject.Get())
        highlight->Select();
}

void KvCharacterAddonSelectionTabElement::Deselect() {
    if (KvSelectableObject* highlight = selectableObject.Get())
        highlight->Deselect();
}

void KvCharacterAddonSelectionTabElement::OnKvEvent(KvCharacterManagerEvent kvEvent) {
    if (kvEvent.Event != KvCharacterManagerEvents::RefreshUI)
        return;
    const KvCharacterManager* manager = KvCharacterManager::Instance();
    // Compares the objects themselves, so a different object with the same Id does not match.
    if (manager && manager->LoadedCharacterAddon() == _data)
        Select();
    else
        Deselect();
}
