// DemoCellBadges: the marks on a selection cell: a padlock while its character or addon is still locked,
// a tick while it is the one worn (or the selected character), and its icon only when it has something
// to show, so an empty cell stays a plain tile.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonSelectionTabElement.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionTabElement.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DemoCellBadges : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> lock;
    Engine::Ref<Engine::GameObject> worn;
    Engine::Ref<Engine::GameObject> icon;
    // One of the two is set.
    Engine::Ref<KvCharacterSelectionTabElement> characterCell;
    Engine::Ref<KvCharacterAddonSelectionTabElement> addonCell;

protected:
    void LateUpdate() override;
};
