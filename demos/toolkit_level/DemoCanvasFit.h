// DemoCanvasFit: keeps a portrait canvas whole on any window by scaling it to the side that would
// otherwise cut it off (the width on a tall screen, the height on a wide one), as the window changes.
#pragma once

#include "engine/core/Behaviour.h"

class DemoCanvasFit : public Engine::Behaviour {
protected:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};
