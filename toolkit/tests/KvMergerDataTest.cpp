// Merge identities and data: equality and hashes of the three ids, the stored form of an object's id,
// the level-to-template map with its gaps, empty data and duplicate levels, and the data asset's check.
#include "toolkit/systems/merger_api/KvMergerDataSo.h"
#include "toolkit/systems/merger_api/KvMergerIds.h"
#include "toolkit/systems/merger_api/KvTile.h"
#include "toolkit/systems/merger_api/KvTilesBase.h"

#include "engine/data/Json.h"
#include "engine/testing/EngineFixture.h"
#include "engine/util/EnumNames.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

namespace {

using Sports = KvMergerConstants::Enums::Sports;
using MergeableObjectId = KvMergerIds::MergeableObjectId;
using BaseId = KvTilesBase::BaseId;
using BaseType = KvTilesBase::BaseType;

// Adds nothing to the engine fixture. The tests build their own data, so no state passes between
// them here.
class KvMergerDataTest : public Engine::Testing::EngineFixture {};

TEST_F(KvMergerDataTest, IdsCompareEveryFieldAndHashByExclusiveOr) {
    const MergeableObjectId football2{2, Sports::Football};
    EXPECT_EQ(football2, MergeableObjectId(2, Sports::Football));
    EXPECT_TRUE(football2.Equals({2, Sports::Football}));
    EXPECT_NE(football2, MergeableObjectId(2, Sports::BasketBall)) << "same level, other sport";
    EXPECT_NE(football2, MergeableObjectId(3, Sports::Football));
    // Level and sport number combined: 2 is 0010 and 10 is 1010, which gives 1000, or 8. The
    // standard hash has to agree with it.
    EXPECT_EQ(football2.GetHashCode(), 2 ^ 10);
    EXPECT_EQ(std::hash<MergeableObjectId>{}(football2), static_cast<std::size_t>(2 ^ 10));

    EXPECT_EQ(BaseId(1, BaseType::Player), BaseId(1, BaseType::Player));
    EXPECT_NE(BaseId(1, BaseType::Player), BaseId(1, BaseType::Allies));
    // Enemy is number 2, so 3 ^ 2 gives 1.
    EXPECT_EQ(BaseId(3, BaseType::Enemy).GetHashCode(), 3 ^ 2);

    EXPECT_EQ(KvTile::TileId(7), KvTile::TileId(7));
    EXPECT_EQ(KvTile::TileId(7).GetHashCode(), 7);
    EXPECT_EQ(KvTile::TileId(12).GetName(), "12");

    // Usable as keys.
    const std::unordered_set<MergeableObjectId> seen{football2, {2, Sports::Football}, {1, Sports::Punching}};
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(KvMergerDataTest, StoredFormsUseTheNumbersAndNamesOfTheFormat) {
    // Saved layouts hold these member names and numbers. Renaming a member or renumbering a sport
    // would make stored data unreadable or change its meaning.
    EXPECT_EQ(Engine::Json::ToText(MergeableObjectId(2, Sports::Football)), R"({"id":2,"sportsType":10})");
    EXPECT_EQ(Engine::Json::ToText(BaseId(1, BaseType::Enemy)), R"({"baseId":1,"baseType":2})");
    // The names matter as well, since storage keys are built from them, such as
    // "RequiredPointsToSpawnFootball" or "Allies 1".
    EXPECT_EQ(Engine::EnumName(Sports::Football), "Football");
    EXPECT_EQ(Engine::EnumName(Sports::Punching), "Punching");
    EXPECT_EQ(Engine::EnumName(Sports::BasketBall), "BasketBall");
    EXPECT_EQ(Engine::EnumName(BaseType::Allies), "Allies");
    // Zero has no name of its own, so its number is used as text.
    EXPECT_EQ(Engine::EnumName(Sports{}), "0") << "no sport yet";
}

TEST_F(KvMergerDataTest, EmptyDataMergesNothingAndHasNoTemplate) {
    KvMergerDataSo data;
    // With no entries, there is no level 1 to follow level 0.
    EXPECT_FALSE(data.CanMerge(0));
    EXPECT_FALSE(data.CanMerge(1));
    EXPECT_THROW((void)data.GetPrefab(1), std::out_of_range);
    // The map is built again on each use, so entries added later count.
    data.mergerData.push_back({1, "Ball1"});
    EXPECT_EQ(data.GetPrefab(1), "Ball1");
}

TEST_F(KvMergerDataTest, CanMergeAsksOnlyForTheNextLevel) {
    KvMergerDataSo data;
    data.mergerData = {{1, "Ball1"}, {2, "Ball2"}, {4, "Ball4"}};
    // The question is whether level + 1 is in the data; the level asked about need not be there
    // itself. That is why 3 passes in a list of 1, 2 and 4, while asking for the template of 3
    // throws.
    EXPECT_TRUE(data.CanMerge(1));
    EXPECT_FALSE(data.CanMerge(2)) << "no level 3";
    EXPECT_TRUE(data.CanMerge(3)) << "level 4 exists, though level 3 does not";
    EXPECT_FALSE(data.CanMerge(4));
    EXPECT_THROW((void)data.GetPrefab(3), std::out_of_range);
}

TEST_F(KvMergerDataTest, ADuplicateLevelIsReportedAndEveryOtherLevelStays) {
    KvMergerDataSo data;
    // The duplicate sits in the middle, so the checks on 3 and 4 show that reading goes on after
    // it.
    data.mergerData = {{1, "Ball1"}, {2, "Ball2"}, {2, "Other2"}, {3, "Ball3"}, {4, "Ball4"}};
    EXPECT_EQ(data.GetPrefab(2), "Ball2") << "the first entry is kept";
    EXPECT_EQ(data.GetPrefab(3), "Ball3");
    EXPECT_EQ(data.GetPrefab(4), "Ball4");
    EXPECT_TRUE(data.CanMerge(3));
    // The data has been used four times by now.
    EXPECT_EQ(Engine::Log::Count("level 2 is listed more than once"), 1) << "logged once, not on each use";
}

TEST_F(KvMergerDataTest, AnAssetEntryWithoutATemplateNameIsNamed) {
    const auto asset = Engine::Json::FromText<KvMergerDataSo>(
        R"({"mergerData":[{"id":1,"prefab":"Ball1"},{"id":2,"prefab":""}]})");
    const std::optional<Engine::AssetIssue> issue = KvMergerDataSo::Validate(asset);
    ASSERT_TRUE(issue);
    // The number in brackets is the position in the list, counted from 0, and not the level, which
    // is 2 here.
    EXPECT_EQ(issue->member, "mergerData[1].prefab");
    // An empty list is valid as an asset; the check looks at the entries that exist.
    EXPECT_FALSE(KvMergerDataSo::Validate(Engine::Json::FromText<KvMergerDataSo>(R"({"mergerData":[]})")));
}

} // namespace
