// The sphere query, the tag filter and the distance sort.
#include "toolkit/shared/search/KvSearchByDistance.h"

#include "toolkit/shared/misc/KvUtilities.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/util/Format.h"

#include <stdexcept>
#include <string>

// A missing list and an empty one both answer null. The list is built before the switch, so an
// unknown search type still runs the whole query before it throws.
Engine::GameObject* KvSearchByDistance::Search() {
    const std::optional<std::vector<Engine::GameObject*>> list = SortedList();
    switch (searchType) {
    case SearchType::Closest:
        return list && !list->empty() ? list->front() : nullptr;
    case SearchType::Farthest:
        return list && !list->empty() ? list->back() : nullptr;
    }
    throw std::out_of_range("KvSearchByDistance: unknown search type " +
                            std::to_string(static_cast<int>(searchType)));
}

std::optional<std::vector<Engine::GameObject*>> KvSearchByDistance::SortedList() {
    // Must come before the cast below, where a negative count would turn into a huge size.
    if (maxProcessingObjects <= 0) {
        Engine::Log::Error(
            Engine::Format("KvSearchByDistance: maxProcessingObjects {0} of {1} is not above 0; "
                           "nothing is searched",
                           maxProcessingObjects, ToString()),
            this);
        return std::nullopt;
    }
    // Gives the query exactly maxProcessingObjects slots and clears hits from the previous search.
    // The member buffer keeps its capacity between searches.
    _buffer.assign(static_cast<std::size_t>(maxProcessingObjects), nullptr);
    const glm::vec3 centre = GetTransform().Position();
    const int found =
        Engine::Physics::OverlapSphereNonAlloc(centre, searchableRadius, _buffer, layerToSearch);
    if (found <= 0)
        return std::nullopt;

    std::vector<Engine::GameObject*> objects;
    objects.reserve(static_cast<std::size_t>(found));
    // Only the first found slots are read, since the rest stay null. Hits are turned into their
    // objects without removing repeats.
    for (int i = 0; i < found; ++i)
        objects.push_back(&_buffer[static_cast<std::size_t>(i)]->GetGameObject());

    if (tagFilter) {
        // An empty tag with the filter on is refused, not treated as a match for everything.
        if (tagToFilter.empty()) {
            Engine::Log::Error(Engine::Format(EmptyTagLine, ToString()), this);
            return std::nullopt;
        }
        objects = KvUtilities::TagFilter(objects, tagToFilter);
    }
    // Sorting follows filtering, so only kept objects are ordered. The filter may leave none, and
    // then an empty list is returned, not nullopt.
    KvUtilities::SortByDistance(objects, GetTransform());
    return objects;
}
