// KvCharacterSelectionTabElement: the cell of one character on the character tab, highlighted while
// that character is previewed.
#pragma once

#include "toolkit/shared/selection/KvSelectableObject.h"
#include "toolkit/shared/ui/KvUIPanel.h"
#include "toolkit/systems/character_selection_system/KvCharacterManagerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <memory>

class KvCharacterSelectionTabElement final
    : public KvUIPanel,
      public Korvane::Tools::Events::IKvEventListener<KvCharacterManagerEvent> {
public:
    // Editor-set.
    std::shared_ptr<KvCharacterDataSo> data;
    Engine::Ref<KvSelectableObject> selectableObject;
    Engine::Ref<Engine::Image> iconImg;

    // The character's icon at its own size, when both are there.
    void AssignIcon();
    void Select();
    void Deselect();

    void OnKvEvent(KvCharacterManagerEvent kvEvent) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
