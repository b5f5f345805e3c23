// Group effects walked from an object up to the first group that ignores its parents.
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Engine {

namespace {
// Calls visit(group) for every live group that applies to the object, nearest first.
template <class F> void ForApplyingGroups(const GameObject& object, F&& visit) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        t->GetGameObject().ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
            if (!g->IsLive())
                return;
            visit(*g);
            stop = stop || g->IgnoreParentGroups();
        });
        if (stop)
            return;
    }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForApplyingGroups(object, [&](const CanvasGroup& g) { allowed = allowed && g.Interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForApplyingGroups(object, [&](const CanvasGroup& g) { allowed = allowed && g.BlocksRaycasts(); });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForApplyingGroups(object, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

} // namespace Engine
