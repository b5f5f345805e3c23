// KvSearchByDistance: the object nearest to (or farthest from) this one among the colliders in a sphere
// around it, optionally only those with a tag.
//
// The sphere is read into a buffer of maxProcessingObjects entries, so with more colliders in range the
// physics engine's order decides which are looked at, and the true nearest may be missed. The searcher's
// own colliders are in the sphere too when they are on the searched layers.
#pragma once

#include "toolkit/shared/search/KvSearchBase.h"

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class KvSearchByDistance : public KvSearchBase {
public:
    enum class SearchType { Closest = 0, Farthest = 1 };

    static constexpr std::string_view EmptyTagLine = "Tag Field Is Empty In {0} Component";

    // Editor-set.
    SearchType searchType = SearchType::Closest;
    Engine::LayerMask layerToSearch = Engine::LayerMask::Everything;
    bool tagFilter = false;
    std::string tagToFilter;
    float searchableRadius = 5.0f;
    int maxProcessingObjects = 10;

    // Throws std::out_of_range for a search type it does not know.
    [[nodiscard]] Engine::GameObject* Search() override;

private:
    // The candidates nearest first, or none.
    [[nodiscard]] std::optional<std::vector<Engine::GameObject*>> SortedList();

    std::vector<Engine::Collider*> _buffer;
};

constexpr auto EnumEntries(KvSearchByDistance::SearchType) {
    using P = std::pair<KvSearchByDistance::SearchType, std::string_view>;
    return std::array{P{KvSearchByDistance::SearchType::Closest, "Closest"},
                      P{KvSearchByDistance::SearchType::Farthest, "Farthest"}};
}
