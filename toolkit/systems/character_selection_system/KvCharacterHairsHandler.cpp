/*
 * Puts the full or the half mesh of a hair asset on the entry's renderer, as _fullHair says, so
 * that flag must be set before the selection.
 */
#include "toolkit/systems/character_selection_system/KvCharacterHairsHandler.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/util/Format.h"

void KvCharacterHairsHandler::OnShown(KvCharacterHairs& entry, const std::shared_ptr<KvCharacterDataSo>&) {
    const KvCharacterHairAddonSo& hair = *entry.addon;
    const std::shared_ptr<const Engine::Mesh>& mesh = _fullHair ? hair.FullHairMesh : hair.HalfHairMesh;
    // Without a mesh for this shape the renderer keeps the one it had.
    if (!mesh) {
        if (Engine::Log::InsideEditor())
            Engine::Log::Info(Engine::Format(NoHairMeshLine, hair.Id()));
        return;
    }
    Engine::Renderer* renderer = entry.hairRenderer.Get();
    // An unset renderer fails both casts and nothing is set.
    if (auto* plain = dynamic_cast<Engine::MeshRenderer*>(renderer))
        plain->SetMesh(mesh);
    else if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer))
        skinned->SetSharedMesh(mesh);
}
