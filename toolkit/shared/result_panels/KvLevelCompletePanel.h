// KvLevelCompletePanel: the toolkit's won-level panel. Next, Restart and Home close it: through the scale-out
// of its KvDoScale when it has one, then hidden, so its one-shot action runs when the animation ends.
#pragma once

#include "engine/core/Ref.h"
#include "toolkit/shared/result_panels/KvLevelCompletePanelBase.h"
#include "toolkit/shared/tweens/KvDoScale.h"

class KvLevelCompletePanel : public KvLevelCompletePanelBase {
public:
    // Set here, or the first found on the panel's object or its children.
    Engine::Ref<KvDoScale> _doScale;

    void DisablePanel() override;

protected:
    void Start() override;
    void NextButtonPressed() override;
    void RestartButtonPressed() override;
    void HomeButtonPressed() override;

private:
    void Init();
};
