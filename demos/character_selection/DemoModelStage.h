// DemoModelStage: stands the right figure on the stage: while the selection panel is open, the preview
// model of the character being previewed; otherwise the model of the selected character, as it wears
// its addons. Each character has one model of each mode; this only switches which one is shown.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterDataSo.h"
#include "toolkit/systems/character_selection_system/KvCharacterSelectionPanel.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class DemoModelStage : public Engine::Behaviour {
public:
    struct Figure {
        std::shared_ptr<KvCharacterDataSo> character;
        Engine::Ref<Engine::GameObject> preview;
        Engine::Ref<Engine::GameObject> selected;
    };

    Engine::Ref<KvCharacterSelectionPanel> panel;
    std::vector<Figure> figures;

    // The model on the stage now, or null.
    [[nodiscard]] Engine::GameObject* Shown() const;

protected:
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();
};
