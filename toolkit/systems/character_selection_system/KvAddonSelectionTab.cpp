/*
 * Builds the cells for one addon kind and decides which of them show. Enabling rebuilds the cells
 * from the manager's loaded character, starts listening, applies the lock rules and then asks for
 * the kind's addon to be loaded. After that, a RefreshUI event only updates the offer of the buy
 * and select buttons. The loaded character is fetched from the manager again at each step, so the
 * list of cells is what the steps hand to one another.
 */
#include "toolkit/systems/character_selection_system/KvAddonSelectionTab.h"

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterManager.h"
#include "toolkit/systems/character_selection_system/KvLoadCharacterAddonButton.h"
#include "toolkit/tools/event_system/RegisterEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using Korvane::Tools::Events::RegisterEvent;

namespace {

// Null both when there is no manager and when the manager has no character loaded.
std::shared_ptr<KvCharacterDataSo> Loaded() {
    const KvCharacterManager* manager = KvCharacterManager::Instance();
    return manager ? manager->LoadedCharacterData() : nullptr;
}

} // namespace

void KvAddonSelectionTab::OnEnable() {
    // Must come before the lock checks, which show or hide the cells listed here. Listening starts
    // before the load request so that a RefreshUI raised while the tab opens reaches it.
    InitData();
    RegisterEvent::KvEventStartListening<KvCharacterManagerEvent>(this);
    KvTabPanel::OnEnable();
    PerformCharacterLockStatusChecks();
    KvCharacterManagerEvent::LoadAddonData(AddonType, false);
}

void KvAddonSelectionTab::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
    KvTabPanel::OnDisable();
}

void KvAddonSelectionTab::OnKvEvent(KvCharacterManagerEvent kvEvent) {
    if (kvEvent.Event == KvCharacterManagerEvents::RefreshUI)
        LoadCharacterAddonData();
}

void KvAddonSelectionTab::LoadCharacterAddonData() {
    const KvCharacterManager* manager = KvCharacterManager::Instance();
    const std::shared_ptr<KvCharacterAddonSo> loaded = manager ? manager->LoadedCharacterAddon() : nullptr;
    // With no addon loaded, both buttons keep the state they had.
    if (loaded)
        KvCharacterAddonBuyButton::Offer(characterAddonBuyButton.Get(), selectCharacterAddonButton.Get(),
                                         loaded->IsLocked());
}

KvCharacterAddonSelectionTabElement* KvAddonSelectionTab::MakeCell() {
    Engine::GameObject* parent = content.Get();
    Engine::GameObject* root =
        Engine::Instantiate(tabElementPrefab, parent ? &parent->GetTransform() : nullptr);
    if (!root)
        return nullptr;
    auto* cell = root->GetComponent<KvCharacterAddonSelectionTabElement>();
    if (!cell) {
        Engine::Log::Error("KvAddonSelectionTab: " + ToString() + "'s cell template '" + tabElementPrefab +
                               "' has no KvCharacterAddonSelectionTabElement",
                           this);
        // The copy is already parented under the content, so it is removed at once rather than
        // left there as a stray child; the caller then gets null.
        Engine::DestroyImmediate(root);
    }
    return cell;
}

void KvAddonSelectionTab::InitData() {
    if (!autoFetchData)
        return;
    addons.clear();
    if (Engine::GameObject* parent = content.Get()) {
        // The children are gathered first because destroying one while walking the parent's own
        // list would change that list mid-walk.
        std::vector<Engine::GameObject*> children;
        for (Engine::Transform* child : parent->GetTransform().Children())
            children.push_back(&child->GetGameObject());
        for (Engine::GameObject* child : children)
            Engine::DestroyImmediate(child);
    }
    // With nothing previewed there is nothing to build the cells from.
    const std::shared_ptr<KvCharacterDataSo> loaded = Loaded();
    if (!loaded)
        return;
    for (const std::shared_ptr<KvCharacterAddonSo>& addon : loaded->GetCharacterAddons(AddonType)) {
        KvCharacterAddonSelectionTabElement* cell = MakeCell();
        // One failure ends the whole build, padding included, since every cell comes from the same
        // template and the error would otherwise repeat for each.
        if (!cell)
            return;
        cell->SetData(addon);
        if (auto* load = cell->GetGameObject().GetComponent<KvLoadCharacterAddonButton>())
            load->SetCharacterDataToLoad(addon);
        addons.emplace_back(cell);
    }
    if (fillMinSlots) {
        // Counts on from the real cells: with 3 addons and a minimum of 8, i runs from 3 to 7 and
        // adds 5 cells; with 8 or more addons it adds none. These cells are not put in the addons
        // list, so the lock checks leave them showing.
        for (int i = static_cast<int>(addons.size()); i < minSlotsToFill; ++i) {
            KvCharacterAddonSelectionTabElement* cell = MakeCell();
            if (!cell)
                return;
            if (auto* load = cell->GetGameObject().GetComponent<KvLoadCharacterAddonButton>())
                load->ActivateButton(false);
        }
    }
    if (Engine::Log::InsideEditor())
        Engine::Log::Info(AddonDataLoadedLine, this);
}

void KvAddonSelectionTab::PerformCharacterLockStatusChecks() {
    // Cleared before anything else, so a notice from an earlier opening goes away on every path,
    // even when no character is loaded.
    EnableUnlockingCharacterNotification(false);
    const std::shared_ptr<KvCharacterDataSo> loaded = Loaded();
    if (!loaded)
        return;
    if (!loaded->IsLocked()) {
        LoadCharacterAddons();
    } else if (reverseToSelectedCharacterIfLocked) {
        // Needs no null check: Loaded() gave a character, which it can only get from an existing
        // manager.
        const KvCharacterManager* manager = KvCharacterManager::Instance();
        KvCharacterManagerEvent::LoadCharacter(manager->SelectedPlayerData(), false);
        LoadCharacterAddons();
    } else {
        EnableUnlockingCharacterNotification(true);
        for (const Engine::Ref<KvCharacterAddonSelectionTabElement>& cell : addons)
            if (KvCharacterAddonSelectionTabElement* c = cell.Get())
                c->Activate(false);
    }
}

void KvAddonSelectionTab::LoadCharacterAddons() {
    // Fetched again rather than passed in, because the caller may just have requested a different
    // character.
    const std::shared_ptr<KvCharacterDataSo> loaded = Loaded();
    for (const Engine::Ref<KvCharacterAddonSelectionTabElement>& entry : addons) {
        KvCharacterAddonSelectionTabElement* cell = entry.Get();
        if (!cell)
            continue;
        const std::shared_ptr<KvCharacterAddonSo>& addon = cell->Data();
        // An addon without an owner has no character to belong to: its cell is hidden.
        const std::shared_ptr<KvCharacterDataSo> owner = addon ? addon->Character() : nullptr;
        // Being listed is not enough, as the owner's Id must match too: an addon listed by
        // character 2 but owned by character 1 stays hidden while 2 is loaded.
        const bool show =
            loaded && addon && loaded->Contains(addon.get()) && owner && owner->Id() == loaded->Id();
        cell->Activate(show);
    }
}

void KvAddonSelectionTab::AssignAddons() {
    // Gathers every cell found under the tab's object, so unlike InitData it can also list cells
    // without an addon; LoadCharacterAddons then hides those.
    addons.clear();
    for (KvCharacterAddonSelectionTabElement* cell :
         GetGameObject().GetComponentsInChildren<KvCharacterAddonSelectionTabElement>())
        addons.emplace_back(cell);
}

void KvAddonSelectionTab::EnableUnlockingCharacterNotification(bool state) {
    if (Engine::Text* notice = unlockingCharacterNotification.Get())
        notice->GetGameObject().SetActive(state);
}
