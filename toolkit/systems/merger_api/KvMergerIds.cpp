/*
 * Formats the number alone, so id 7 gives "7".
 */
#include "toolkit/systems/merger_api/KvMergerIds.h"

#include "engine/util/Format.h"

std::string KvMergerIds::TileId::GetName() const {
    return Engine::Format("{0}", id);
}
