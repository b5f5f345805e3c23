// JSON records: declaration order, defaults, unknown members, typed errors, exact numbers, escaping,
// absent versus empty, and the limits on stored text.
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

using namespace Engine;

namespace {

// Has no name table; the record stores the number, so Green is written as 2.
enum class SeatColor { Blue = 0, Red = 1, Green = 2 };

struct GridData {
    int Columns = 6;
    int Rows = 10;
    // Describes the record to the JSON code: each entry pairs a key with a member, and the order
    // here is the order of writing. The members must be declared above it, since the initialiser
    // names them.
    static constexpr auto Fields =
        std::tuple{JsonField{"Columns", &GridData::Columns}, JsonField{"Rows", &GridData::Rows}};
};

// The defaults are mostly not zero, so a member left alone by reading can be told from one that
// was reset.
struct LevelInfo {
    int Id = 0;
    std::string Name = "Untitled";
    bool Hard = false;
    SeatColor Color = SeatColor::Blue;
    std::int64_t Seed = 0;
    float Speed = 1.5f;
    double Ratio = 0.25;
    // Stored under the key "GridData", not under the member's name. Error paths use the key as
    // well.
    GridData Grid;
    std::vector<int> Passengers{1, 2};
    // An empty optional is written as null, which keeps it apart from an empty string or list.
    std::optional<std::string> Hint;
    std::optional<std::vector<int>> Bonus;
    std::optional<GridData> Extra;
    std::map<std::string, int> Counts;
    static constexpr auto Fields = std::tuple{
        JsonField{"Id", &LevelInfo::Id},
        JsonField{"Name", &LevelInfo::Name},
        JsonField{"Hard", &LevelInfo::Hard},
        JsonField{"Color", &LevelInfo::Color},
        JsonField{"Seed", &LevelInfo::Seed},
        JsonField{"Speed", &LevelInfo::Speed},
        JsonField{"Ratio", &LevelInfo::Ratio},
        JsonField{"GridData", &LevelInfo::Grid},
        JsonField{"Passengers", &LevelInfo::Passengers},
        JsonField{"Hint", &LevelInfo::Hint},
        JsonField{"Bonus", &LevelInfo::Bonus},
        JsonField{"Extra", &LevelInfo::Extra},
        JsonField{"Counts", &LevelInfo::Counts},
    };
};

// Carries one value of each kind that needs exact round trips, plus a free-form part.
struct Wrapper {
    std::int64_t Big = 0;
    float Single = 0;
    double Double = 0;
    std::string Text;
    // Keeps its keys in the order in which they were read, unlike the sorted map in LevelInfo.
    OrderedJson Free;
    static constexpr auto Fields =
        std::tuple{JsonField{"Big", &Wrapper::Big}, JsonField{"Single", &Wrapper::Single},
                   JsonField{"Double", &Wrapper::Double}, JsonField{"Text", &Wrapper::Text},
                   JsonField{"Free", &Wrapper::Free}};
};

TEST(JsonRecordTest, WritesMembersInDeclarationOrder) {
    LevelInfo level;
    level.Id = 7;
    level.Color = SeatColor::Green;
    // Given as b, a but written as a, b, because std::map sorts its keys.
    level.Counts = {{"b", 2}, {"a", 1}};
    EXPECT_EQ(
        Json::ToText(level),
        R"({"Id":7,"Name":"Untitled","Hard":false,"Color":2,"Seed":0,"Speed":1.5,"Ratio":0.25,)"
        R"("GridData":{"Columns":6,"Rows":10},"Passengers":[1,2],"Hint":null,"Bonus":null,"Extra":null,)"
        R"("Counts":{"a":1,"b":2}})");
}

TEST(JsonRecordTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // Defaults hold at each level: the nested object gives only Rows, so Columns keeps 6. Unknown
    // members are skipped however deep they go.
    const auto level = Json::FromText<LevelInfo>(
        R"({"Id": 3, "Unknown": {"deep": [1, 2, {"x": null}]}, "GridData": {"Rows": 12, "Depth": 4}, "Later": "x"})");
    EXPECT_EQ(level.Id, 3);
    EXPECT_EQ(level.Name, "Untitled");
    EXPECT_EQ(level.Speed, 1.5f);
    EXPECT_EQ(level.Grid.Columns, 6);
    EXPECT_EQ(level.Grid.Rows, 12);
    EXPECT_EQ(level.Passengers, (std::vector<int>{1, 2}));
    EXPECT_FALSE(level.Hint);
}

TEST(JsonRecordTest, WrongTypeRaisesTheTypedErrorNamingTheMember) {
    struct Row {
        const char* name;
        const char* text;
        const char* path;
        const char* message;
    };
    // A path joins keys with dots and puts array positions, counted from 0, in brackets; an error
    // at the root has an empty path. The range rows exceed the member's own type: 3000000000 is
    // above the int limit of 2147483647, and 1e300 is far above the largest float, about 3.4e38,
    // though a double would hold it.
    const Row rows[] = {
        {"nested member", R"({"GridData": {"Columns": "six"}})", "GridData.Columns",
         "expected integer, got string"},
        {"array element", R"({"Passengers": [1, "x"]})", "Passengers[1]", "expected integer, got string"},
        {"record as array", R"({"GridData": [6, 10]})", "GridData", "expected object, got array"},
        {"root", R"([1])", "", "expected object, got array"},
        {"boolean from number", R"({"Hard": 1})", "Hard", "expected boolean, got number"},
        {"string from number", R"({"Name": 5})", "Name", "expected string, got number"},
        {"number from string", R"({"Speed": "fast"})", "Speed", "expected number, got string"},
        {"int over 32 bits", R"({"Id": 3000000000})", "Id", "integer out of range"},
        {"fraction for int", R"({"Id": 1.5})", "Id", "expected integer, got a fraction"},
        {"float overflow", R"({"Speed": 1e300})", "Speed", "number out of range"},
        {"null for int", R"({"Id": null})", "Id", "expected integer, got null"},
        {"map value", R"({"Counts": {"a": true}})", "Counts.a", "expected integer, got boolean"},
        {"inside optional", R"({"Extra": {"Rows": []}})", "Extra.Rows", "expected integer, got array"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            (void)Json::FromText<LevelInfo>(row.text);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << "no error";
        } catch (const JsonError& error) {
            EXPECT_EQ(error.Path(), row.path);
            EXPECT_EQ(error.Message(), row.message);
            // what() puts the path and a colon before the message, or gives the message alone when
            // the path is empty.
            EXPECT_EQ(std::string(error.what()), std::string(row.path).empty()
                                                     ? row.message
                                                     : std::string(row.path) + ": " + row.message);
        }
        // The form that does not throw must report the same path for the same text.
        auto result = Json::TryFromText<LevelInfo>(row.text);
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.Error().Path(), row.path);
    }
}

TEST(JsonRecordTest, WholeNumbersWrittenAsFloatsReadAsIntegers) {
    EXPECT_EQ(Json::FromText<LevelInfo>(R"({"Id": 3.0})").Id, 3);
    // What counts is the value and not the notation: 1e3 has no fraction and is accepted, while
    // 1.5 is refused above.
    EXPECT_EQ(Json::FromText<LevelInfo>(R"({"Id": 1e3})").Id, 1000);
}

TEST(JsonRecordTest, Int64IsExact) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; a route through double would give
    // back ...992.
    for (std::int64_t value :
         {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
          std::int64_t{9007199254740993}, std::int64_t{-1}}) {
        SCOPED_TRACE(value);
        Wrapper w;
        w.Big = value;
        const std::string text = Json::ToText(w);
        EXPECT_NE(text.find(std::to_string(value)), std::string::npos);
        EXPECT_EQ(Json::FromText<Wrapper>(text).Big, value);
    }
    // One above the largest int64, so it must raise an error instead of wrapping or being rounded.
    EXPECT_THROW((void)Json::FromText<Wrapper>(R"({"Big": 9223372036854775808})"), JsonError);
}

TEST(JsonRecordTest, FloatsAndDoublesRoundTripBitForBit) {
    // The fixed seed makes each run test the same values.
    std::mt19937 random(1234);
    int checked = 0;
    while (checked < 5000) {
        const auto single = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // Widened before the shift, so that the upper half is kept in 64 bits.
        const auto pair = (static_cast<std::uint64_t>(random()) << 32) | random();
        const auto dbl = std::bit_cast<double>(pair);
        // Drops the pair if either value is infinite or NaN, since those do not survive as JSON
        // numbers. Only kept pairs are counted, so 5000 are really compared.
        if (!std::isfinite(single) || !std::isfinite(dbl))
            continue;
        Wrapper w;
        w.Single = single;
        w.Double = dbl;
        const auto back = Json::FromText<Wrapper>(Json::ToText(w));
        // Compares bits because == would take -0 and 0 for the same value.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.Single), std::bit_cast<std::uint32_t>(single)) << single;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back.Double), std::bit_cast<std::uint64_t>(dbl)) << dbl;
        ++checked;
    }
    // Floats are written in their shortest form, not as the double they widen to.
    Wrapper w;
    w.Single = 0.1f;
    EXPECT_EQ(Json::ToText(w).find("0.100000001"), std::string::npos);
    // The comma in the searched text proves that the number ends after 0.1.
    EXPECT_NE(Json::ToText(w).find("\"Single\":0.1,"), std::string::npos);
    // Non-finite values have no JSON form: written as null, read back as NaN.
    w.Single = std::numeric_limits<float>::infinity();
    // Null is accepted for a float and gives NaN, whereas null for an int is an error.
    EXPECT_TRUE(std::isnan(Json::FromText<Wrapper>(Json::ToText(w)).Single));
}

TEST(JsonRecordTest, StringsWithQuotesBackslashesControlsAndNonAsciiRoundTrip) {
    std::string text = "say \"hi\" \\ back\\slash / \b\f\n\r\t";
    // Covers the control characters from 1 to 31; zero is added separately below.
    for (char c = 1; c < 0x20; ++c)
        text += c;
    text += '\x7f';
    // The length is needed because a plain C string would end at the leading zero byte.
    text += std::string("\0nul", 4);
    text += "Ünïcødé ✈ 日本語 😀";
    Wrapper w;
    w.Text = text;
    const std::string written = Json::ToText(w);
    EXPECT_NE(written.find("\\\"hi\\\""), std::string::npos);
    EXPECT_NE(written.find("\\u0001"), std::string::npos);
    EXPECT_NE(written.find("✈"), std::string::npos); // kept as UTF-8, not escaped
    EXPECT_EQ(Json::FromText<Wrapper>(written).Text, text);
    // Escapes written by other tools read as the same text.
    EXPECT_EQ(Json::FromText<Wrapper>(R"({"Text": "\u00dc\u2708\ud83d\ude00"})").Text, "Ü✈😀");
    // Bytes that are not UTF-8 cannot be written as JSON text; they become U+FFFD instead of failing.
    w.Text = "bad \xff byte";
    // The single bad byte becomes the three bytes of U+FFFD. The space after the hex escape is
    // needed: without it, the b of "byte" would be read as another hex digit.
    EXPECT_EQ(Json::FromText<Wrapper>(Json::ToText(w)).Text, "bad \xEF\xBF\xBD byte");
}

TEST(JsonRecordTest, AbsentAndEmptyStayDistinct) {
    LevelInfo level;
    level.Hint = "";
    level.Bonus = std::vector<int>{};
    level.Extra = GridData{};
    auto back = Json::FromText<LevelInfo>(Json::ToText(level));
    ASSERT_TRUE(back.Hint && back.Bonus && back.Extra);
    EXPECT_EQ(*back.Hint, "");
    EXPECT_TRUE(back.Bonus->empty());
    // The record was present with its defaults, so it comes back as a value and not as an empty
    // optional.
    EXPECT_EQ(back.Extra->Rows, 10);

    back = Json::FromText<LevelInfo>(Json::ToText(LevelInfo{}));
    EXPECT_FALSE(back.Hint || back.Bonus || back.Extra);
    // The array read from the text replaces the default {1, 2} instead of adding to it.
    back = Json::FromText<LevelInfo>(R"({"Hint": null, "Passengers": []})");
    EXPECT_FALSE(back.Hint);
    EXPECT_TRUE(back.Passengers.empty());
}

TEST(JsonRecordTest, FreeFormMembersPassThrough) {
    const auto w = Json::FromText<Wrapper>(R"({"Free": {"z": [1, "two"], "a": null}})");
    // Key z stays before a, and the null is kept; only the spacing changes.
    EXPECT_EQ(Json::Dump(w.Free), R"({"z":[1,"two"],"a":null})");
}

TEST(JsonRecordTest, OverwriteKeepsUnnamedMembersAndLeavesTargetAloneOnError) {
    LevelInfo level;
    level.Id = 5;
    level.Name = "Kept";
    Json::FromTextOverwrite(R"({"Id": 6})", level);
    EXPECT_EQ(level.Id, 6);
    EXPECT_EQ(level.Name, "Kept");
    // Id is valid and stands before the bad Name, yet it must not reach the target: either the
    // whole text applies or nothing does.
    EXPECT_THROW(Json::FromTextOverwrite(R"({"Id": 8, "Name": 1})", level), JsonError);
    EXPECT_EQ(level.Id, 6);
}

// Nested(3) gives "[[[]]]", so the depth is the number of open brackets at the middle.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonRecordTest, MalformedOrOversizedTextIsRefused) {
    struct Row {
        const char* name;
        std::string text;
        const char* fragment;
    };
    // The outer object counts as a level too: with 64 arrays inside, the depth is 65. The long row
    // is over the limit through its string alone, before the 12 bytes around it are counted.
    const Row rows[] = {
        {"empty", "", "malformed JSON"},
        {"truncated", R"({"Id": )", "malformed JSON"},
        {"trailing comma", R"({"Id": 1,})", "malformed JSON"},
        {"two documents", R"({} {})", "malformed JSON"},
        {"invalid UTF-8", "{\"Name\": \"\xff\"}", "malformed JSON"},
        {"too deep", R"({"Free": )" + Nested(64) + "}", "nested deeper than 64"},
        {"too long", R"({"Name": ")" + std::string(Json::MaxTextBytes, 'x') + "\"}", "over the limit"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto result = Json::TryFromText<Wrapper>(row.text);
        ASSERT_FALSE(result.Ok());
        // These errors concern the text as a whole, so no member is named.
        EXPECT_EQ(result.Error().Path(), "");
        EXPECT_NE(std::string(result.Error().what()).find(row.fragment), std::string::npos)
            << result.Error().what();
    }
    // Exactly at the limits is accepted; brackets inside strings do not count as nesting.
    EXPECT_TRUE(Json::TryFromText<Wrapper>(R"({"Free": )" + Nested(63) + "}").Ok());
    // The escaped quote must not end the string; the bracket after it is still text and adds no
    // depth.
    EXPECT_TRUE(Json::TryFromText<Wrapper>(R"({"Text": ")" + std::string(200, '[') + R"(\" ["})").Ok());
    // The text around the string takes 12 bytes: 10 before it and 2 after.
    const std::string atLimit = R"({"Text": ")" + std::string(Json::MaxTextBytes - 12, 'x') + "\"}";
    // Guards that count, so a change to the wrapper cannot quietly move the test away from the
    // limit.
    ASSERT_EQ(atLimit.size(), Json::MaxTextBytes);
    EXPECT_TRUE(Json::TryFromText<Wrapper>(atLimit).Ok());
}

} // namespace
