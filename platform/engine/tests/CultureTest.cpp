// Choosing cultures by name.
#include "engine/util/Culture.h"

#include "engine/core/Log.h"
#include "engine/tests/CultureFixture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using CultureTest = Testing::CultureFixture;

TEST_F(CultureTest, DefaultIsEnUs) {
    EXPECT_EQ(Culture::Current().Name(), "en-US");
}

TEST_F(CultureTest, SelectByNameIgnoringCase) {
    EXPECT_TRUE(Culture::SetCurrent("DE-de"));
    // The name comes back in the culture's own casing, not as it was typed.
    EXPECT_EQ(Culture::Current().Name(), "de-DE");
    EXPECT_EQ(Culture::Current().DecimalSeparator(), ",");
    EXPECT_EQ(Culture::Current().GroupSeparator(), ".");
    EXPECT_TRUE(Culture::SetCurrent(""));
    // Compares addresses: the invariant culture is one shared object, whichever way it is reached.
    EXPECT_EQ(&Culture::Current(), &Culture::Invariant());
    EXPECT_EQ(Culture::Find("invariant"), &Culture::Invariant());
}

TEST_F(CultureTest, UnknownNameKeepsCurrent) {
    EXPECT_FALSE(Culture::SetCurrent("xx-YY"));
    // A failed selection leaves the culture that SetUp chose in place and reports through both the
    // return value and the log.
    EXPECT_EQ(Culture::Current().Name(), "en-US");
    EXPECT_TRUE(Log::Contains("unknown culture 'xx-YY'", LogLevel::Error));
}

TEST_F(CultureTest, EveryCultureHasDatePatterns) {
    for (const Culture* culture : Culture::All()) {
        EXPECT_FALSE(culture->ShortDatePattern().empty()) << culture->Name();
        EXPECT_FALSE(culture->LongTimePattern().empty()) << culture->Name();
        // With equal separators a text such as 1,234 could mean a grouped thousand or a fraction.
        EXPECT_NE(culture->DecimalSeparator(), culture->GroupSeparator()) << culture->Name();
    }
}

} // namespace
} // namespace Engine
