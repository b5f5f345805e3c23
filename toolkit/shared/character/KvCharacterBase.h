// KvCharacterBase: the common base of a toolkit game's characters, so that other components can find
// any character by this one type.
#pragma once

#include "engine/core/Behaviour.h"

class KvCharacterBase : public Engine::Behaviour {
public:
    ~KvCharacterBase() override = 0;
};

inline KvCharacterBase::~KvCharacterBase() = default;
