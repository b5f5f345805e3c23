// Arrays through the {"items":[...]} wrapper.
#include "toolkit/shared/data/KvJsonHelper.h"
#include "engine/data/JsonError.h"

#include <gtest/gtest.h>

namespace {

// The test type carries its own field table: each JsonField ties a JSON key to a member, and the
// expected text below has the keys in this order, Key before Value.
struct Entry {
    std::string Key;
    int Value = 0;
    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"Key", &Entry::Key}, Engine::JsonField{"Value", &Entry::Value}};
    // The round-trip check compares whole vectors, which needs equality on each element.
    friend bool operator==(const Entry&, const Entry&) = default;
};

TEST(KvJsonHelperTest, WrapsAndUnwrapsArrays) {
    EXPECT_EQ(KvJsonHelper::ToJson(std::vector<Entry>{}), R"({"items":[]})");
    const std::vector<Entry> entries{{"a", 1}, {"b \"quoted\"", 2}};
    const std::string text = KvJsonHelper::ToJson(entries);
    EXPECT_EQ(text, R"({"items":[{"Key":"a","Value":1},{"Key":"b \"quoted\"","Value":2}]})");
    EXPECT_EQ(KvJsonHelper::FromJson<Entry>(text), entries);
}

TEST(KvJsonHelperTest, EmptyTextIsAnEmptyArrayAndAnObjectWithoutItemsIsAbsent) {
    auto empty = KvJsonHelper::FromJson<Entry>("");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    // Three bad or sparse inputs have three outcomes: no text gives a present but empty array, a
    // valid object without items gives no value, and malformed text throws.
    EXPECT_FALSE(KvJsonHelper::FromJson<Entry>("{}").has_value());
    EXPECT_THROW((void)KvJsonHelper::FromJson<Entry>("{not json"), Engine::JsonError);
}

} // namespace
