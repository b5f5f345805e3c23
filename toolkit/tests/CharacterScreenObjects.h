// A character selection screen for tests, built the way a scene holds one: a tab group with the
// character tab and a hat tab, each with its buy and select buttons and tab button, the hat tab's cells
// made from a registered cell template whose highlight is a child that the selection shows.
#pragma once

#include "toolkit/tests/ToolkitLevelObjects.h"

#include "toolkit/shared/misc/KvSelectionObjects.h"
#include "toolkit/shared/selection/KvSelectableObject.h"
#include "toolkit/systems/character_selection_system/KvAddonSelectionTab.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonBuyButton.h"
#include "toolkit/systems/character_selection_system/KvCharacterAddonSelectionTabElement.h"
#include "toolkit/systems/character_selection_system/KvCharacterBuyButton.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionTab.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionTabManager.h"
#include "toolkit/systems/character_selection_system/KvLoadCharacterAddonButton.h"
#include "toolkit/systems/character_selection_system/KvOpenCharacterSelectionTabButton.h"
#include "toolkit/systems/character_selection_system/KvOpenHatSelectionTabButton.h"
#include "toolkit/systems/character_selection_system/KvSelectCharacterAddonButton.h"
#include "toolkit/systems/character_selection_system/KvSelectCharacterButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace KvTest {

// RegisterTestCell and the hat tab's tabElementPrefab both use this name; the tab finds the cell
// template through it, so the two must stay equal.
constexpr const char* TestCellTemplate = "Test Addon Cell";

// A child "Highlight" shown while the owner is selected.
template <class Owner> void AddHighlight(Owner& owner) {
    // The owner needs a selectableObject field that accepts a KvSelectableObject pointer. The
    // links run from owner to selectable to effect to highlight, and all the components sit on the
    // owner's own object.
    Engine::GameObject& object = owner.GetGameObject();
    // Created inactive, so an owner starts out looking unselected. Highlighted looks the child up
    // by this exact name.
    Engine::GameObject* highlight = Engine::GameObject::Create("Highlight", false, &object.GetTransform());
    auto* effect = object.AddComponent<KvSelectionObjects>();
    effect->selectionObjects.emplace_back(highlight);
    auto* selectable = object.AddComponent<KvSelectableObject>();
    selectable->selectionObjects = effect;
    owner.selectableObject = selectable;
}

// Reads the child's own active flag, so the answer does not depend on whether the tab or the
// screen around the cell is active. A cell without a highlight counts as not highlighted.
inline bool Highlighted(const Engine::Component& cell) {
    Engine::Transform* highlight = cell.GetTransform().Find("Highlight");
    return highlight && highlight->GetGameObject().ActiveSelf();
}

// The builder captures nothing and works only on the root it is handed, so it can run for any
// number of cells and after the screen that registered it has gone.
inline void RegisterTestCell() {
    Engine::Templates::Register(TestCellTemplate, [](Engine::GameObject& root) {
        root.AddComponent<Engine::Button>();
        root.AddComponent<KvLoadCharacterAddonButton>();
        // The icon image and the highlight are wired here, in the template, so each cell built
        // from it has its own pair.
        auto* cell = root.AddComponent<KvCharacterAddonSelectionTabElement>();
        cell->iconImg = root.AddComponent<Engine::Image>();
        AddHighlight(*cell);
    });
}

// Holds plain pointers to engine objects and destroys none of them; they are valid only as long as
// the engine keeps those objects.
struct CharacterScreen {
    // Everything is built under an inactive root, so the components find their fields already
    // wired when they wake. Pass false to change fields or add objects first; the test then has to
    // activate the object that holds tabs itself.
    explicit CharacterScreen(bool activate = true) {
        RegisterTestCell();
        Engine::GameObject* root = Engine::GameObject::Create("Tabs", false);
        tabs = root->AddComponent<KvCharacterSelectionTabManager>();
        // Far off: the tests press the tabs themselves.
        tabs->defaultActiveButtonTriggerDelay = 1000.0f;

        // Both panels are also inactive in their own right, so activating the root does not by
        // itself show either of them.
        characterTab = Engine::GameObject::Create("Character Tab", false, &root->GetTransform())
                           ->AddComponent<KvCharacterSelectionTab>();
        // The buy and select buttons are children of their tab, so they are shown and hidden
        // together with it.
        buyCharacter = MakeButton<KvCharacterBuyButton>("Buy Character", &characterTab->GetGameObject());
        selectCharacter =
            MakeButton<KvSelectCharacterButton>("Select Character", &characterTab->GetGameObject());
        characterTab->characterBuyButton = buyCharacter;
        characterTab->selectCharacterButton = selectCharacter;

        hatTab = Engine::GameObject::Create("Hat Tab", false, &root->GetTransform())
                     ->AddComponent<KvAddonSelectionTab>();
        // Hat is also the default kind of an AddonFile, so addons written with the defaults belong
        // to this tab's kind.
        hatTab->AddonType = KvCharacterAddonsType::Hat;
        hatTab->tabElementPrefab = TestCellTemplate;
        // Active in itself, so the cells under it depend only on the hat tab being open. Cells()
        // searches below this object.
        content = Engine::GameObject::Create("Content", true, &hatTab->GetTransform());
        hatTab->content = content;
        notice =
            Engine::GameObject::Create("Notice", true, &hatTab->GetTransform())->AddComponent<Engine::Text>();
        hatTab->unlockingCharacterNotification = notice;
        buyHat = MakeButton<KvCharacterAddonBuyButton>("Buy Hat", &hatTab->GetGameObject());
        selectHat = MakeButton<KvSelectCharacterAddonButton>("Select Hat", &hatTab->GetGameObject());
        hatTab->characterAddonBuyButton = buyHat;
        hatTab->selectCharacterAddonButton = selectHat;

        // The tab buttons hang from the root and not from a panel, so they stay usable while the
        // panels are switched. Each one is given its panel here and gets a highlight of its own.
        characterTabButton = MakeButton<KvOpenCharacterSelectionTabButton>("Character Tab Button", root);
        characterTabButton->SetTabPanelToActive(characterTab);
        AddHighlight(*characterTabButton);
        hatTabButton = MakeButton<KvOpenHatSelectionTabButton>("Hat Tab Button", root);
        hatTabButton->SetTabPanelToActive(hatTab);
        AddHighlight(*hatTabButton);
        // Both lists are in the same order, the character tab at 0 and the hat tab at 1; keep them
        // in step when adding a tab.
        tabs->tabPanels = {characterTab, hatTab};
        tabs->tabButtons = {characterTabButton, hatTabButton};
        // Has to come last, since activating the root wakes the components on it and they would
        // otherwise meet half-filled fields.
        if (activate)
            root->SetActive(true);
    }

    // The cells under the content in hierarchy order, those with an addon first as the tab built them.
    [[nodiscard]] std::vector<KvCharacterAddonSelectionTabElement*> Cells() const {
        // The true argument includes inactive cells, so the list is complete even while the hat
        // tab is closed.
        return content->GetComponentsInChildren<KvCharacterAddonSelectionTabElement>(true);
    }

    // The pointers start as null and are all filled by the constructor, whether or not it
    // activates the screen.
    KvCharacterSelectionTabManager* tabs = nullptr;
    KvCharacterSelectionTab* characterTab = nullptr;
    KvAddonSelectionTab* hatTab = nullptr;
    Engine::GameObject* content = nullptr;
    Engine::Text* notice = nullptr;
    KvCharacterBuyButton* buyCharacter = nullptr;
    KvSelectCharacterButton* selectCharacter = nullptr;
    KvCharacterAddonBuyButton* buyHat = nullptr;
    KvSelectCharacterAddonButton* selectHat = nullptr;
    KvOpenCharacterSelectionTabButton* characterTabButton = nullptr;
    KvOpenHatSelectionTabButton* hatTabButton = nullptr;
};

} // namespace KvTest
