// KvMergerPlayerBase: the player's savable base. Its state changes ask the buttons handler to check the
// button they concern: filling and freeing the last tile the spawn button, first use and emptiness the
// fight button.
#pragma once

#include "toolkit/systems/merger_api/KvSavableDataBase.h"

class KvMergerPlayerBase : public KvSavableDataBase {
public:
    KvMergerPlayerBase() { id = BaseId{1, BaseType::Player}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckSpawnButton();
    void CheckFightButton();
};
