// KvSelectionBase: the select and deselect contract as a component, so that selection effects can be
// attached to objects and listed by the selectable object that fans out to them.
#pragma once

#include "toolkit/shared/selection/IKvDeselect.h"
#include "toolkit/shared/selection/IKvSelect.h"

#include "engine/core/Behaviour.h"

class KvSelectionBase : public Engine::Behaviour, public IKvSelect, public IKvDeselect {
public:
    void Select() override = 0;
    void Deselect() override = 0;
};
