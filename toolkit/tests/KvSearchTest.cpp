// Search: the distance rule over the sphere query (its buffer, tag filter, layers, closest and
// farthest, the settings it cannot work with) and the searchable object's chain of filters.
#include "toolkit/shared/search/KvSearchByDistance.h"
#include "toolkit/shared/search/KvSearchFilter.h"
#include "toolkit/shared/search/KvSearchableObject.h"

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

using Engine::GameObject;

namespace {

// A filter that records what it was shown and answers as told.
class RecordingFilter : public KvSearchFilter {
public:
    // Starts as true, so a filter lets every candidate through until a test sets it to false.
    bool answer = true;
    // Kept in call order and never cleared, so its size is the number of times the filter was
    // asked.
    std::vector<GameObject*> shown;
    // The candidate is stored before the answer is given, so a refused one is counted as well.
    bool ApplyFilter(GameObject* objToFilter) override {
        shown.push_back(objToFilter);
        return answer;
    }
};

// A rule that answers a fixed object.
class FixedRule : public KvSearchBase {
public:
    // When null, the rule stands for a search that found no candidate.
    Engine::Ref<GameObject> answer;
    GameObject* Search() override { return answer.Get(); }
};

// Each test gets a fresh searcher with the component's default settings. It is never moved, so the
// distances in the tests are counted from the origin.
class KvSearchTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        searcher = GameObject::Create("Searcher")->AddComponent<KvSearchByDistance>();
    }
    // The collider is what makes the object visible to the physics query. With its radius of 0.2,
    // an object is touched by the search sphere when its centre lies within the search radius plus
    // 0.2.
    GameObject* Thing(const std::string& name, glm::vec3 at, const std::string& tag = "Target",
                      int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->SetTag(tag);
        g->SetLayer(layer);
        g->GetTransform().SetPosition(at);
        g->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
        return g;
    }
    KvSearchByDistance* searcher = nullptr;
};

// Distances from the searcher are 1 for Near, 2.5 for Middle, about 4.24 for Far (the root of 9 +
// 9), 9 for Outside and 0.5 for OtherLayer. The default radius therefore has to reach Far but not
// Outside.
TEST_F(KvSearchTest, ClosestAndFarthestAmongWhatTheSphereHolds) {
    GameObject* near = Thing("Near", {1, 0, 0});
    Thing("Middle", {0, 0, -2.5f});
    GameObject* far = Thing("Far", {3, 0, 3});
    Thing("Outside", {9, 0, 0});
    Thing("OtherLayer", {0.5f, 0, 0}, "Target", 8);
    // The mask is every layer but 8. Without it OtherLayer, at 0.5, would be the closest instead
    // of Near.
    searcher->layerToSearch = ~Engine::LayerMask::Bit(8);
    EXPECT_EQ(searcher->Search(), near);
    searcher->searchType = KvSearchByDistance::SearchType::Farthest;
    EXPECT_EQ(searcher->Search(), far);
    // Near's surface begins at 1 - 0.2 = 0.8, beyond the new radius, and OtherLayer is within
    // reach but still masked out, so nothing is left to choose.
    searcher->searchableRadius = 0.5f;
    EXPECT_EQ(searcher->Search(), nullptr);
    // No enumerator is tested with the value 7 elsewhere. The radius is still 0.5, so the throw
    // does not depend on the sphere holding a candidate.
    searcher->searchType = static_cast<KvSearchByDistance::SearchType>(7);
    EXPECT_THROW((void)searcher->Search(), std::out_of_range);
}

// The objects stand at 4.5 - 0.3 * i, so T9 is at 1.8, T10 at 1.5 and T11 at 1.2. By default the
// query takes in ten hits, T0 to T9, and the closest of those is T9.
TEST_F(KvSearchTest, OnlyTheBufferfulThePhysicsEngineListsFirstIsLookedAt) {
    // Created farthest first: the two nearest come last in the physics engine's creation order.
    std::vector<GameObject*> things;
    for (int i = 0; i < 12; ++i)
        things.push_back(Thing("T" + std::to_string(i), {4.5f - 0.3f * static_cast<float>(i), 0, 0}));
    searcher->tagFilter = true;
    searcher->tagToFilter = "Target";
    EXPECT_EQ(searcher->Search(), things[9]) << "the true nearest is missed";
    // Twelve places hold all the objects, so T11 at 1.2 is now among those compared.
    searcher->maxProcessingObjects = 12;
    EXPECT_EQ(searcher->Search(), things[11]);
}

// Rock is nearer (0.5 against 2) but has another tag, so the answer shows whether the tag was
// looked at.
TEST_F(KvSearchTest, TheTagFilterKeepsOnlyItsTag) {
    Thing("Rock", {0.5f, 0, 0}, "Untagged");
    GameObject* coin = Thing("Coin", {2, 0, 0}, "Target");
    searcher->tagFilter = true;
    searcher->tagToFilter = "Target";
    EXPECT_EQ(searcher->Search(), coin);
    // The tag to filter by is still set, but with the switch off it has no effect and the nearer
    // Rock wins.
    searcher->tagFilter = false;
    EXPECT_EQ(searcher->Search()->Name(), "Rock");
}

// Coin is within reach all along, so a null answer here can only come from the settings.
TEST_F(KvSearchTest, SettingsItCannotSearchWithAreReportedAndFindNothing) {
    Thing("Coin", {1, 0, 0});
    searcher->tagFilter = true;
    // The filter is on but no tag was given. The search gives up instead of falling back to
    // untagged searching, and it reports this on each call, hence the count of 2.
    EXPECT_EQ(searcher->Search(), nullptr);
    EXPECT_EQ(searcher->Search(), nullptr);
    EXPECT_EQ(Engine::Log::Count("Tag Field Is Empty In Searcher (KvSearchByDistance) Component"), 2)
        << ErrorLines();

    // Switched off so that the missing tag cannot be the cause of the null answers below.
    searcher->tagFilter = false;
    // Zero is the border value and -3 lies below it. Both are refused with a message naming the
    // value.
    for (int bad : {0, -3}) {
        searcher->maxProcessingObjects = bad;
        EXPECT_EQ(searcher->Search(), nullptr) << bad;
        EXPECT_TRUE(Logged("maxProcessingObjects " + std::to_string(bad) +
                           " of Searcher (KvSearchByDistance) is not above 0"));
    }
}

// The searchable object asks its rule for a candidate, then shows it to the filters in list order.
// Both filters record their calls, so the counts reveal where the chain stopped.
TEST_F(KvSearchTest, FiltersVetoInOrderAndTheFirstRefusalEndsTheSearch) {
    GameObject* candidate = Thing("Coin", {1, 0, 0});
    GameObject* holder = GameObject::Create("Seeker");
    auto* searchable = holder->AddComponent<KvSearchableObject>();
    EXPECT_EQ(searchable->Search(), nullptr) << "no rule";

    auto* rule = holder->AddComponent<FixedRule>();
    rule->answer = candidate;
    searchable->searchRule = rule;
    EXPECT_EQ(searchable->Search(), candidate) << "no filters";

    auto* first = holder->AddComponent<RecordingFilter>();
    auto* second = holder->AddComponent<RecordingFilter>();
    // The null entry sits between two real filters to show that it is reported and passed over,
    // not taken as a refusal. The message counts list places from 0, so it names filter 1.
    searchable->filters = {first, nullptr, second};
    EXPECT_EQ(searchable->Search(), candidate);
    EXPECT_THAT(second->shown, ::testing::ElementsAre(candidate));
    EXPECT_TRUE(Logged("KvSearchableObject: filter 1 of Seeker (KvSearchableObject) is missing"));

    // The first filter has now been asked twice, while the second stays at the one call from the
    // search before.
    first->answer = false;
    EXPECT_EQ(searchable->Search(), nullptr);
    EXPECT_EQ(first->shown.size(), 2u);
    EXPECT_EQ(second->shown.size(), 1u) << "the second filter never saw the refused candidate";

    // Both counts stay as they were, since the filters are not run with a null candidate.
    rule->answer = nullptr;
    EXPECT_EQ(searchable->Search(), nullptr);
    EXPECT_EQ(first->shown.size(), 2u) << "no candidate, no filter asked";
}

} // namespace
