// KvPointsOnLevelCompletion: a label showing how many points a completed level pays, as plain digits,
// read from the scene's level manager when it starts (if asked to) or when other code calls for it.
#pragma once

#include "toolkit/shared/ui/KvUITextBase.h"

class KvPointsOnLevelCompletion : public KvUITextBase {
public:
    // Editor-set.
    bool updatePointsOnStart = false;

    // Without a level manager in the scene the label keeps what it shows.
    void UpdatePoints();

protected:
    void Start() override;
};
