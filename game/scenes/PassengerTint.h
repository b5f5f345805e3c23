// PassengerTint: gives a queued passenger the look of its colour. Every level names the one passenger
// template, and the queue sets the passenger's record only after the template is built, so the visible
// material is made here, when the passenger starts, from the record's colour. A passenger the queue has
// hidden keeps its hidden material until it reaches the front.
#pragma once

#include "engine/core/Behaviour.h"

class PassengerTint : public Engine::Behaviour {
protected:
    void Start() override;
};
