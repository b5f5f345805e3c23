// KvIntIdToObject: pairs an id with the scene object that shows it (the versus screen keeps lists of
// these to switch on the object of a given id).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct KvIntIdToObject {
    int Id = 0;
    Engine::Ref<Engine::GameObject> Object;
};
