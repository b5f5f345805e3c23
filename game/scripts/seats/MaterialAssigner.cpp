// Painting a block's or passenger's renderers.
#include "game/scripts/seats/MaterialAssigner.h"

#include "engine/core/GameObject.h"

// Rebuilds the renderer list from the object's hierarchy on request, and paints whichever listed
// renderers still resolve.
void MaterialAssigner::AssignRenders() {
    // Emptied first, so calling again does not list a renderer twice.
    renders.clear();
    for (Engine::Renderer* renderer : GetGameObject().GetComponentsInChildren<Engine::Renderer>(true))
        renders.emplace_back(renderer);
}

void MaterialAssigner::AssignMaterial(const std::shared_ptr<Engine::Material>& material) {
    for (const Engine::Ref<Engine::Renderer>& renderRef : renders)
        if (Engine::Renderer* renderer = renderRef.Get())
            renderer->SetMaterial(material);
}
