// KvCharacterAddonSelectionTabElement: the cell of one addon on an addon tab, highlighted while that
// addon is tried on. A cell without an addon (an empty one filling the tab) counts as tried on while
// nothing is, so the empty cells light up then.
#pragma once

#include "toolkit/shared/selection/KvSelectableObject.h"
#include "toolkit/shared/ui/KvUIPanel.h"
#include "toolkit/systems/character_selection_system/KvCharacterManagerEvent.h"
#include "toolkit/tools/event_system/IKvEventListener.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <memory>

class KvCharacterAddonSelectionTabElement final
    : public KvUIPanel,
      public Korvane::Tools::Events::IKvEventListener<KvCharacterManagerEvent> {
public:
    // Editor-set.
    Engine::Ref<KvSelectableObject> selectableObject;
    Engine::Ref<Engine::Image> iconImg;

    [[nodiscard]] const std::shared_ptr<KvCharacterAddonSo>& Data() const { return _data; }
    // Sets the addon and shows its icon.
    void SetData(std::shared_ptr<KvCharacterAddonSo> addon);
    void AssignIcon();
    void Select();
    void Deselect();

    void OnKvEvent(KvCharacterManagerEvent kvEvent) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<KvCharacterAddonSo> _data;
};
