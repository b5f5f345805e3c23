// Enumeration name tables: names, numbers for values outside the table, reading names back.
#include "engine/util/EnumNames.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Game::Cabin {
// Aisle is third in the table but has the value 5, so mixing up table position and value would
// show. The uint8_t base limits numbers read back to 0 to 255.
enum class SeatKind : uint8_t { Window = 0, Middle = 1, Aisle = 5 };
// Found by argument-dependent lookup, so it has to stay in the enumeration's own namespace; the
// unnamed parameter only selects the overload.
constexpr auto EnumEntries(SeatKind) {
    return std::array{std::pair{SeatKind::Window, std::string_view{"Window"}},
                      std::pair{SeatKind::Middle, std::string_view{"Middle"}},
                      std::pair{SeatKind::Aisle, std::string_view{"Aisle"}}};
}

class Passenger {
public:
    enum class Mood { Calm = -1, Angry = 2 };
    // As a friend defined in the class, it is found through the nested type Mood, whose associated
    // class is Passenger.
    friend constexpr auto EnumEntries(Mood) {
        return std::array{std::pair{Mood::Calm, std::string_view{"Calm"}},
                          std::pair{Mood::Angry, std::string_view{"Angry"}}};
    }
};

// Has no EnumEntries, which makes it the case for printing and reading by number alone.
enum class NoTable { First = 3 };
} // namespace Game::Cabin

namespace Engine {
namespace {

using Game::Cabin::NoTable;
using Game::Cabin::Passenger;
using Game::Cabin::SeatKind;

TEST(EnumNamesTest, NamesFromTheTable) {
    EXPECT_EQ(EnumName(SeatKind::Aisle), "Aisle");
    EXPECT_EQ(EnumName(Passenger::Mood::Calm), "Calm");
    static_assert(EnumNameView(SeatKind::Middle) == std::string_view{"Middle"});
    static_assert(NamedEnum<SeatKind> && !NamedEnum<NoTable>);
}

TEST(EnumNamesTest, ValuesOutsideTheTablePrintAsNumbers) {
    EXPECT_EQ(EnumName(static_cast<SeatKind>(200)), "200"); // not a character
    EXPECT_EQ(EnumName(static_cast<Passenger::Mood>(-7)), "-7");
    EXPECT_EQ(EnumName(NoTable::First), "3");
}

TEST(EnumNamesTest, FromName) {
    EXPECT_EQ(EnumFromName<SeatKind>("Aisle"), SeatKind::Aisle);
    EXPECT_EQ(EnumFromName<SeatKind>("aisle"), std::nullopt);
    EXPECT_EQ(EnumFromName<SeatKind>("aisle", true), SeatKind::Aisle);
    EXPECT_EQ(EnumFromName<SeatKind>(""), std::nullopt);
    // Text is not trimmed: one trailing space is enough to miss.
    EXPECT_EQ(EnumFromName<SeatKind>("Aisle "), std::nullopt);
    // What EnumName writes for an unnamed value reads back.
    EXPECT_EQ(EnumFromName<SeatKind>("200"), static_cast<SeatKind>(200));
    // One past the uint8_t range; wrapping round would give 0, which is Window.
    EXPECT_EQ(EnumFromName<SeatKind>("256"), std::nullopt);
    EXPECT_EQ(EnumFromName<SeatKind>("-1"), std::nullopt);
    // Mood has int as its underlying type, so its limits are those of 32 bits, tested at the last
    // value inside and the first outside.
    EXPECT_EQ(EnumFromName<Passenger::Mood>("-2147483648"), static_cast<Passenger::Mood>(INT32_MIN));
    EXPECT_EQ(EnumFromName<Passenger::Mood>("-2147483649"), std::nullopt);
    EXPECT_EQ(EnumFromName<NoTable>("3"), NoTable::First);
}

TEST(EnumNamesTest, ValuesInTableOrder) {
    constexpr auto values = EnumValues<SeatKind>();
    static_assert(values.size() == 3);
    EXPECT_EQ(values[2], SeatKind::Aisle);
    EXPECT_TRUE(EnumValues<NoTable>().empty());
}

} // namespace
} // namespace Engine
