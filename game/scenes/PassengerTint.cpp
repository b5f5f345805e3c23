// Painting a passenger in its record's colour once the queue has set the record.
#include "game/scenes/PassengerTint.h"

#include "game/scenes/GameplayTemplates.h"
#include "game/scripts/passengers/GridPassenger.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/util/EnumNames.h"

#include <string>

void PassengerTint::Start() {
    GridPassenger* passenger = GetGameObject().GetComponent<GridPassenger>();
    if (!passenger || !passenger->gridPassengerData)
        return;
    const Colors color = passenger->PassengerColor();
    auto visible = Engine::Material::Create("Passenger_" + std::string(Engine::EnumName(color)),
                                            GameplayTemplates::Tint(color));
    if (passenger->visibleMaterial)
        visible->SetMainTexture(passenger->visibleMaterial->MainTexture());

    // Hidden passengers already wear the hidden material; they take the new one when revealed.
    bool hidden = false;
    if (MaterialAssigner* assigner = passenger->MaterialAssigner())
        for (const Engine::Ref<Engine::Renderer>& renderer : assigner->renders)
            if (renderer && passenger->invisibleMaterial &&
                renderer->SharedMaterial() == passenger->invisibleMaterial)
                hidden = true;
    passenger->visibleMaterial = visible;
    if (!hidden)
        if (MaterialAssigner* assigner = passenger->MaterialAssigner())
            assigner->AssignMaterial(visible);
}
