// KvUIButton: the base of every concrete button. A click raises KvUIButtonEvent with the button itself;
// listeners decide by its class, so most buttons are empty subclasses.
#pragma once

#include "toolkit/shared/ui/KvUIButtonBase.h"
#include "toolkit/shared/ui/KvUIButtonEvent.h"

class KvUIButton : public KvUIButtonBase {
public:
    void ActivateButton(bool state) override;
    void EnableButton(bool state) override;
    void EnableButton() override;
    void DisableButton() override;

protected:
    void Execute() override;
};
