// KvSearchableObject: a search rule and its filters behind one call. The rule finds a candidate and the
// filters, in order, may refuse it; the first refusal ends the search, so later filters never see it.
#pragma once

#include "toolkit/shared/search/IKvSearch.h"
#include "toolkit/shared/search/KvSearchBase.h"
#include "toolkit/shared/search/KvSearchFilter.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class KvSearchableObject : public Engine::Behaviour, public IKvSearch {
public:
    // Editor-set.
    Engine::Ref<KvSearchBase> searchRule;
    std::vector<Engine::Ref<KvSearchFilter>> filters;

    // None without a rule or a candidate, or when a filter refuses it. A filter entry that is missing
    // is reported and passed over.
    [[nodiscard]] Engine::GameObject* Search() override;
};
