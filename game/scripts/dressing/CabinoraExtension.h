// CabinoraExtension: a marker component with no fields and no behaviour, which scenes may carry.
#pragma once

#include "engine/core/Behaviour.h"

class CabinoraExtension : public Engine::Behaviour {};
