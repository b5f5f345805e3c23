// Easing: evaluates an Ease at a progress in [0, 1]. Every ease maps 0 to 0 and 1 to 1; elastic and
// back eases overshoot in between. A NaN progress gives 0 for every ease.
#pragma once

#include "engine/tween/Ease.h"

namespace Engine {

class Easing {
public:
    [[nodiscard]] static float Evaluate(Ease ease, float t);
};

} // namespace Engine
