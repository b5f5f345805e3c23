// ToolkitDemoNearest: the search part of the toolkit behaviours demo. Every frame the rover's searchable
// object looks for the nearest crate; a marker hovers over it and a label names it.
#pragma once

#include "toolkit/shared/search/KvSearchableObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ToolkitDemoNearest : public Engine::Behaviour {
public:
    static constexpr float MarkerHeight = 1.5f;

    // Set by the scene.
    Engine::Ref<KvSearchableObject> searcher;
    Engine::Ref<Engine::GameObject> marker;
    Engine::Ref<Engine::Text> label;

    [[nodiscard]] Engine::GameObject* Nearest() const { return _nearest.Get(); }

protected:
    void Update() override;

private:
    Engine::Ref<Engine::GameObject> _nearest;
};
