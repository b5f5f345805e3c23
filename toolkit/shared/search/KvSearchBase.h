// KvSearchBase: a search rule, a component of its own so that scenes can pair any rule with any filters.
#pragma once

#include "toolkit/shared/search/IKvSearch.h"

#include "engine/core/Behaviour.h"

class KvSearchBase : public Engine::Behaviour, public IKvSearch {
public:
    [[nodiscard]] Engine::GameObject* Search() override = 0;
};
