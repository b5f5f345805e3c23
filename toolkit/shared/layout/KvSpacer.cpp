/*
 * Spreads children out from the world origin: with space 2 and only x on, the third child lands at
 * (4, 0, 0).
 */
#include "toolkit/shared/layout/KvSpacer.h"

#include "engine/core/GameObject.h"

void KvSpacer::Execute() {
    const auto& children = GetTransform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float at = static_cast<float>(i) * space;
        children[i]->SetPosition({x ? at : 0.0f, y ? at : 0.0f, z ? at : 0.0f});
    }
}
