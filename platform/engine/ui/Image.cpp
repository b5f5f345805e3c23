// Image fill and native size.
#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteTable.h"

#include <algorithm>

namespace Engine {

// Limits the fill and fits the rectangle to its sprite's listed size.
void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (_sprite.empty())
        return;
    const auto size = SpriteTable::Size(_sprite);
    if (!size) {
        Log::Warning("SetNativeSize: unknown sprite \"" + _sprite + "\"", this);
        return;
    }
    RectTransform* rt = GetRectTransform();
    if (!rt)
        return;
    // Size delta is added to the anchors' span of the parent, so the anchors must coincide for it
    // to be the whole size.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(*size);
}

} // namespace Engine
