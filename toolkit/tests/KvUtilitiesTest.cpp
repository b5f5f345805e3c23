// Shorthand numbers, letter tests, wait caches and the points filter.
#include "toolkit/shared/misc/KvUtilities.h"
#include "engine/testing/EngineFixture.h"
#include "engine/util/Culture.h"
#include "toolkit/shared/game_manager/KvGameManager.h"

#include <cstdint>

namespace {

// Pins down the toolkit's static helpers by exact results: number text, letter and space tests,
// the identity of cached waits and the points threshold. Two pieces of shared state matter: the
// current culture, which one test changes and the teardown puts back to en-US, and the game
// manager's points, set right before each filter check.
class KvUtilitiesTest : public Engine::Testing::EngineFixture {
protected:
    void TearDown() override {
        Engine::Culture::SetCurrent("en-US");
        EngineFixture::TearDown();
    }
};

// Ties go to the even digit: 1.125 gives 1.12 but 1.375 gives 1.38. The suffix is picked before
// rounding, so 999999 becomes 999.999 and prints as 1000K. Negative numbers are not shortened.
TEST_F(KvUtilitiesTest, ShorthandTable) {
    struct Case {
        double number;
        const char* expected;
    } cases[] = {{0, "0"},           {999, "999"},       {1000, "1K"},          {1500, "1.5K"},
                 {1125, "1.12K"},    {1375, "1.38K"},    {1005, "1K"},          {12345, "12.34K"},
                 {999999, "1000K"},  {1234567, "1.23M"}, {2147483647, "2.15B"}, {-1500, "-1500"},
                 {1e40, "10000000D"}};
    for (const Case& c : cases)
        EXPECT_EQ(KvUtilities::ConvertNumberToShorthand(c.number), c.expected) << c.number;
    EXPECT_EQ(KvUtilities::ConvertNumberToShorthand(std::int32_t{2147483647}), "2.15B");
    EXPECT_EQ(KvUtilities::ConvertNumberToShorthand(1500.0f), "1.5K");
    // The type is refused, not the size: even 5 throws as a 64-bit integer.
    EXPECT_THROW((void)KvUtilities::ConvertNumberToShorthand(std::int64_t{5}), std::invalid_argument);
    Engine::Culture::SetCurrent("de-DE");
    EXPECT_EQ(KvUtilities::ConvertNumberToShorthand(1500), "1,5K");
}

TEST_F(KvUtilitiesTest, LetterTests) {
    EXPECT_FALSE(KvUtilities::ContainOnlyLetters(""));
    // One trailing newline is tolerated, a second is not.
    EXPECT_TRUE(KvUtilities::ContainOnlyLetters("abc\n"));
    EXPECT_FALSE(KvUtilities::ContainOnlyLetters("abc\n\n"));
    EXPECT_EQ(KvUtilities::ExtractLetters("a1 b-2"), "ab");
    EXPECT_TRUE(KvUtilities::StartsWithLetter("x1"));
    EXPECT_FALSE(KvUtilities::StartsWithLetter("1x"));
    EXPECT_TRUE(KvUtilities::ContainSpaces("a\u00a0b")); // no-break space counts
    EXPECT_FALSE(KvUtilities::ContainSpaces("ab"));
    EXPECT_TRUE(KvUtilities::IsNullOrEmpty(Engine::SharedText()));
    EXPECT_FALSE(KvUtilities::IsNullOrEmpty(Engine::SharedText("x")));
}

TEST_F(KvUtilitiesTest, WaitObjectsAreCachedByExactDuration) {
    EXPECT_EQ(&KvUtilities::GetWaitForSeconds(0.5f), &KvUtilities::GetWaitForSeconds(0.5f));
    // The key has no tolerance, so 0.00001 more yields another object.
    EXPECT_NE(&KvUtilities::GetWaitForSeconds(0.5f), &KvUtilities::GetWaitForSeconds(0.50001f));
    EXPECT_NE(static_cast<const void*>(&KvUtilities::GetWaitForSecondsRealtime(0.5f)),
              static_cast<const void*>(&KvUtilities::GetWaitForSeconds(0.5f)));
}

TEST_F(KvUtilitiesTest, PointsFilterNeedsEnoughPoints) {
    KvGameManager::SetPoints(5);
    // The threshold is inclusive.
    EXPECT_TRUE(KvUtilities::PointsFilter(5));
    KvGameManager::SetPoints(4);
    EXPECT_FALSE(KvUtilities::PointsFilter(5));
}

} // namespace
