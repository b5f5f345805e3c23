// The rule, then the filters in order.
#include "toolkit/shared/search/KvSearchableObject.h"

#include "engine/core/Log.h"

#include <string>

// The rule is asked once per call: when a filter refuses its candidate the result is null, even if
// the rule could have found another object that would pass.
Engine::GameObject* KvSearchableObject::Search() {
    KvSearchBase* rule = searchRule.Get();
    if (!rule)
        return nullptr;
    Engine::GameObject* candidate = rule->Search();
    if (!candidate)
        return nullptr;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        KvSearchFilter* filter = filters[i].Get();
        // An empty slot refuses nothing, so with all slots empty the candidate is returned
        // unfiltered.
        if (!filter) {
            Engine::Log::Error("KvSearchableObject: filter " + std::to_string(i) + " of " + ToString() +
                                   " is missing; it is passed over",
                               this);
            continue;
        }
        if (!filter->ApplyFilter(candidate))
            return nullptr;
    }
    return candidate;
}
