/*
 * Hides a result panel, either at once or from the callback of its scale-out.
 */
#include "toolkit/shared/result_panels/KvResultPanelClose.h"

#include "engine/core/GameObject.h"

void KvResultPanelClose::FindScale(const KvUIPanel& panel, Engine::Ref<KvDoScale>& doScale) {
    if (!doScale)
        doScale = panel.GetGameObject().GetComponentInChildren<KvDoScale>();
}

void KvResultPanelClose::Close(KvUIPanel& panel, Engine::Ref<KvDoScale>& doScale) {
    FindScale(panel, doScale);
    KvDoScale* scale = doScale.Get();
    if (!scale) {
        // The qualified name bypasses the virtual override, which would call Close again without
        // end.
        panel.KvUIPanel::DisablePanel();
        return;
    }
    // The callback holds a Ref and tests it, because the panel may be gone when the animation
    // ends.
    Engine::Ref<KvUIPanel> closing(&panel);
    scale->ScaleOut([closing] {
        if (KvUIPanel* p = closing.Get())
            p->KvUIPanel::DisablePanel();
    });
}
