// KvUIPanel: shows and hides its object; a one-shot action runs just before the next close. The
// enable and disable actions follow the object's activity from any cause.
#pragma once

#include "toolkit/shared/ui/KvUIPanelBase.h"

#include <functional>

class KvUIPanel : public KvUIPanelBase {
public:
    std::function<void()> ActionJustBeforeDisabling;

    void EnablePanel() override;
    void DisablePanel() override;
    void Activate(bool state) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _runningAction = false;
};
