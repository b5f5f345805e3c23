// Cultures: the separators, signs and date patterns that number and date text follow.
// The current culture (en-US unless changed) is what Format and DateTime use by default; the
// invariant culture is for stored text that must read back the same on every machine.
#pragma once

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
