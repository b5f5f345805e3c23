// MergeDemoFighter: what a piece's fight sends in the merge game: a figure that marches toward the enemy
// line and stops there, and falls over if its side loses.
#pragma once

#include "engine/core/Behaviour.h"

class MergeDemoFighter : public Engine::Behaviour {
public:
    // Units per second along +z, and the line where the march ends.
    float speed = 2.5f;
    float frontLine = 3.6f;

    void Fall();

protected:
    void Update() override;
};
