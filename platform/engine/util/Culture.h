// Cultures: the separators, signs and date patterns that number and date text follow.
// The current culture (en-US unless changed) is what Format and DateTime use by default; the
// invariant culture is for stored text that must read back the same on every machine.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace Engine {

class Culture {
public:
    struct Definition {
        std::string_view name;
        std::string_view decimalSeparator = ".";
        std::string_view groupSeparator = ",";
        std::string_view negativeSign = "-";
        std::string_view percentSymbol = "%";
        std::string_view nanSymbol = "NaN";
        std::string_view positiveInfinitySymbol = "Infinity";
        std::string_view negativeInfinitySymbol = "-Infinity";
        // Date patterns in the usual letter codes (d, M, yyyy, h, H, mm, ss, tt).
        std::string_view shortDatePattern;
        std::string_view longTimePattern;
        std::string_view shortTimePattern;
        std::string_view amDesignator = "AM";
        std::string_view pmDesignator = "PM";
        // What "/" and ":" stand for in date patterns.
        std::string_view dateSeparator = "/";
        std::string_view timeSeparator = ":";
        // Sunday first, and January first.
        std::array<std::string_view, 7> abbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        std::array<std::string_view, 7> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
        std::array<std::string_view, 12> abbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        std::array<std::string_view, 12> monthNames{"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
        // Group separators read besides groupSeparator (empty entries are unused): text written
        // elsewhere may group digits differently than this culture writes them.
        std::array<std::string_view, 2> otherGroupSeparators{};
    };

    constexpr explicit Culture(const Definition& definition) : _d(definition) {}

    // The invariant culture's name is empty.
    [[nodiscard]] constexpr std::string_view Name() const { return _d.name; }
    [[nodiscard]] constexpr std::string_view DecimalSeparator() const { return _d.decimalSeparator; }
    [[nodiscard]] constexpr std::string_view GroupSeparator() const { return _d.groupSeparator; }
    [[nodiscard]] constexpr std::string_view NegativeSign() const { return _d.negativeSign; }
    [[nodiscard]] constexpr std::string_view PercentSymbol() const { return _d.percentSymbol; }
    [[nodiscard]] constexpr std::string_view NaNSymbol() const { return _d.nanSymbol; }
    [[nodiscard]] constexpr std::string_view PositiveInfinitySymbol() const {
        return _d.positiveInfinitySymbol;
    }
    [[nodiscard]] constexpr std::string_view NegativeInfinitySymbol() const {
        return _d.negativeInfinitySymbol;
    }
    [[nodiscard]] constexpr std::string_view ShortDatePattern() const { return _d.shortDatePattern; }
    [[nodiscard]] constexpr std::string_view LongTimePattern() const { return _d.longTimePattern; }
    [[nodiscard]] constexpr std::string_view ShortTimePattern() const { return _d.shortTimePattern; }
    [[nodiscard]] constexpr std::string_view AMDesignator() const { return _d.amDesignator; }
    [[nodiscard]] constexpr std::string_view PMDesignator() const { return _d.pmDesignator; }
    [[nodiscard]] constexpr std::string_view DateSeparator() const { return _d.dateSeparator; }
    [[nodiscard]] constexpr std::string_view TimeSeparator() const { return _d.timeSeparator; }
    // dayOfWeek 0 is Sunday; month 1 is January. Out of range gives empty text.
    [[nodiscard]] constexpr std::string_view AbbreviatedDayName(int dayOfWeek) const {
        return dayOfWeek >= 0 && dayOfWeek < 7 ? _d.abbreviatedDayNames[static_cast<size_t>(dayOfWeek)] : "";
    }
    [[nodiscard]] constexpr std::string_view DayName(int dayOfWeek) const {
        return dayOfWeek >= 0 && dayOfWeek < 7 ? _d.dayNames[static_cast<size_t>(dayOfWeek)] : "";
    }
    [[nodiscard]] constexpr std::string_view AbbreviatedMonthName(int month) const {
        return month >= 1 && month <= 12 ? _d.abbreviatedMonthNames[static_cast<size_t>(month - 1)] : "";
    }
    [[nodiscard]] constexpr std::string_view MonthName(int month) const {
        return month >= 1 && month <= 12 ? _d.monthNames[static_cast<size_t>(month - 1)] : "";
    }
    [[nodiscard]] constexpr const std::array<std::string_view, 2>& OtherGroupSeparators() const {
        return _d.otherGroupSeparators;
    }

    [[nodiscard]] static const Culture& Current();
    [[nodiscard]] static const Culture& Invariant();

    // Looks a culture up by name, ignoring letter case; "" and "invariant" name the invariant one.
    [[nodiscard]] static const Culture* Find(std::string_view name);
    [[nodiscard]] static std::span<const Culture* const> All();

    // An unknown name logs an error and leaves the current culture as it was.
    static bool SetCurrent(std::string_view name);
    // The culture must outlive its use as current (the built-in ones always do).
    static void SetCurrent(const Culture& culture);

private:
    Definition _d;
};

} // namespace Engine
