// KvResultPanelClose: how the toolkit's result panels close: through the scale-out of their KvDoScale
// when they have one (the one set, else the first on the panel's object or its children), then hidden
// by the plain panel close, so the panel's one-shot action runs when the animation ends.
#pragma once

#include "engine/core/Ref.h"
#include "toolkit/shared/tweens/KvDoScale.h"
#include "toolkit/shared/ui/KvUIPanel.h"

class KvResultPanelClose {
public:
    static void FindScale(const KvUIPanel& panel, Engine::Ref<KvDoScale>& doScale);
    static void Close(KvUIPanel& panel, Engine::Ref<KvDoScale>& doScale);
};
