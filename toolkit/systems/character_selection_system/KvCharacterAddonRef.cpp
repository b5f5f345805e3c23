/*
 * Turns the stored path into an addon by loading the file's asset and unwrapping it; an empty path
 * never reaches the loader.
 */
#include "toolkit/systems/character_selection_system/KvCharacterAddonRef.h"

#include "toolkit/systems/character_selection_system/KvCharacterAddonAsset.h"

#include "engine/data/Assets.h"

std::shared_ptr<KvCharacterAddonSo> KvCharacterAddonRef::Get() const {
    if (_path.empty())
        return nullptr;
    std::shared_ptr<KvCharacterAddonAsset> asset = Engine::Assets::Load<KvCharacterAddonAsset>(_path);
    return asset ? asset->Addon() : nullptr;
}
