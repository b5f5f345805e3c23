// CanvasGroup: alpha, interactivity and raycast blocking for a whole subtree. Groups combine up the
// hierarchy (alphas multiply; any group with interactable or blocksRaycasts off turns it off below it)
// until a group that ignores its parent groups. A disabled group has no effect.
#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    [[nodiscard]] float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    [[nodiscard]] bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // The combined effect of the groups on an object and its parents.
    [[nodiscard]] static bool AllowsInteraction(const GameObject& object);
    [[nodiscard]] static bool AllowsRaycasts(const GameObject& object);
    [[nodiscard]] static float CombinedAlpha(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine
