// Seeded random draws: the same seed gives the same sequence, and draws stay inside their bounds.
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace Engine {
namespace {

// Pins down the seeded generator in both its forms, the static Random with one shared state and
// separate RandomState objects. Tests reseed or restore that state and compare the draws that
// follow, so the order and number of draws matter as much as the seed. Other tests fix exact
// outputs, and the last two hold the different rules for integer and float bounds.
TEST(RandomTest, SameSeedSameSequence) {
    const auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 32; ++i) {
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Range(-1.0f, 1.0f));
            values.push_back(Random::Value());
        }
        return values;
    };
    Random::Seed(1234);
    const auto first = draw();
    Random::Seed(1234);
    EXPECT_EQ(draw(), first);
    Random::Seed(1235);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, SequenceIsFixedAcrossBuilds) {
    // Pinned so a library or compiler change can't silently reshuffle levels and replays.
    RandomState state(42);
    EXPECT_EQ(state.NextUInt32(), 79146399u);
    EXPECT_EQ(state.NextUInt32(), 1485350530u);
    EXPECT_EQ(state.NextUInt32(), 300913445u);
    // A separate generator, so these scaled draws don't depend on how many raw values were taken
    // above.
    RandomState draws(7);
    const int first = draws.Range(0, 100);
    const int second = draws.Range(0, 100);
    const int third = draws.Range(0, 100);
    EXPECT_EQ(first, 88);
    EXPECT_EQ(second, 92);
    EXPECT_EQ(third, 0);
    EXPECT_EQ(RandomState(3).Value(), 0.52937448f);
    // A default-constructed state equals one seeded with 0, so code that forgets to seed still
    // gets a repeatable sequence.
    EXPECT_EQ(RandomState(), RandomState(0));
}

TEST(RandomTest, StateSavesAndReplays) {
    Random::Seed(9);
    (void)Random::Value();
    // Saved after one draw, so the replay has to resume in mid-sequence and not merely from the
    // seed.
    const RandomState saved = Random::State();
    const int next = Random::Range(0, 1'000'000);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1'000'000), next);
}

TEST(RandomTest, IntegerBounds) {
    RandomState state(5);
    struct Case {
        const char* name;
        int min, max, expected;
    };
    // An empty or reversed integer range returns its first argument: Range(10, 2) gives 10.
    const Case degenerate[] = {
        {"equal", 3, 3, 3},
        {"reversed", 10, 2, 10},
        {"reversed negative", -1, -5, -1},
    };
    for (const auto& c : degenerate) {
        EXPECT_EQ(state.Range(c.min, c.max), c.expected) << c.name;
    }
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = state.Range(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    // The upper bound is excluded, which leaves -3, -2, -1, 0, 1 and 2. All six must turn up in
    // the 2000 draws.
    EXPECT_EQ(seen.size(), 6u);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range doesn't fit in a signed int, so working it out as max - min in
        // int would overflow.
        const int wide = state.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(wide, std::numeric_limits<int>::max());
        ASSERT_EQ(state.Range(7, 8), 7);
    }
}

TEST(RandomTest, FloatBoundsAreClosed) {
    RandomState state(11);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float value = state.Range(0.25f, 0.75f);
        ASSERT_GE(value, 0.25f);
        ASSERT_LE(value, 0.75f);
        // Reversed float bounds still span the interval, unlike the integer form, which returns
        // its first argument.
        const float reversed = state.Range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
        const float unit = state.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        lowest = std::min(lowest, unit);
        highest = std::max(highest, unit);
    }
    // Staying in bounds isn't enough: the draws must also come near both ends of 0 to 1.
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(state.Range(4.0f, 4.0f), 4.0f);
}

} // namespace
} // namespace Engine
