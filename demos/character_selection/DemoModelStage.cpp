/*
 * Works out each frame which one model belongs on the stage, from the character manager's data and
 * whether the panel is open, and touches the objects only when that model is not already up.
 */
#include "demos/character_selection/DemoModelStage.h"

#include "toolkit/systems/character_selection_system/KvCharacterManager.h"
#include "toolkit/systems/character_selection_system/KvCharacterManagerEvent.h"

Engine::GameObject* DemoModelStage::Shown() const {
    for (const Figure& figure : figures)
        for (Engine::GameObject* model : {figure.preview.Get(), figure.selected.Get()})
            if (model && model->ActiveSelf())
                return model;
    return nullptr;
}

void DemoModelStage::Refresh() {
    const KvCharacterManager* manager = KvCharacterManager::Instance();
    if (!manager)
        return;
    const KvCharacterSelectionPanel* open = panel.Get();
    const bool previewing = open && open->GetGameObject().ActiveInHierarchy();
    std::shared_ptr<KvCharacterDataSo> onStage = manager->SelectedPlayerData();
    // Without a loaded character, an open panel falls back to the selected one.
    if (previewing && manager->LoadedCharacterData())
        onStage = manager->LoadedCharacterData();
    Engine::GameObject* wanted = nullptr;
    for (const Figure& figure : figures)
        if (figure.character == onStage)
            wanted = previewing ? figure.preview.Get() : figure.selected.Get();
    // Leaving here also keeps RefreshUI below from being sent every frame.
    if (wanted && wanted->ActiveSelf())
        return;
    for (const Figure& figure : figures)
        for (Engine::GameObject* model : {figure.preview.Get(), figure.selected.Get()})
            if (model && model != wanted)
                model->SetActive(false);
    // No figure for the character leaves the stage empty, as the loop above has switched every
    // model off.
    if (!wanted)
        return;
    wanted->SetActive(true);
    // A preview model switched on shows the previewed character's worn addons; the redraw adds the one
    // being tried on.
    if (previewing)
        KvCharacterManagerEvent::RefreshUI();
}
