// KvCharacterHairAddonSo: the asset of a hair style, with its two shapes: the full one, worn under a
// hat whose Id is 0, and the half one, worn under any other hat.
#pragma once

#include "toolkit/systems/character_selection_system/KvCharacterAddonSo.h"

#include "engine/data/JsonField.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshJson.h"

#include <memory>
#include <tuple>

class KvCharacterHairAddonSo : public KvCharacterAddonSo {
public:
    static constexpr KvCharacterAddonsType Kind = KvCharacterAddonsType::Hair;

    KvCharacterHairAddonSo() : KvCharacterAddonSo(KindDefault(Kind)) {}

    // Editor-set; either may be unset.
    std::shared_ptr<const Engine::Mesh> FullHairMesh;
    std::shared_ptr<const Engine::Mesh> HalfHairMesh;

    static constexpr auto Fields =
        std::tuple_cat(KvCharacterAddonSo::Fields,
                       std::tuple{Engine::JsonField{"FullHairMesh", &KvCharacterHairAddonSo::FullHairMesh},
                                  Engine::JsonField{"HalfHairMesh", &KvCharacterHairAddonSo::HalfHairMesh}});
};
