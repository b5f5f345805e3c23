// IKvClickToHoldTarget: what a game's draggable pieces tell the press-hold input. When the pointer ray
// crosses several colliders, the first one with an interactable target on its object or above it is
// picked before anything nearer, so a locked piece in front never shadows a free one behind it.
// Objects without a target (the merge toolkit's) are picked by plain ray order.
#pragma once

class IKvClickToHoldTarget {
public:
    virtual ~IKvClickToHoldTarget() = default;
    [[nodiscard]] virtual bool IsInteractable() const = 0;
};
