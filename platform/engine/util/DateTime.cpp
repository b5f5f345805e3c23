// Calendar arithmetic and pattern-driven text for DateTime.
#include "engine/util/DateTime.h"

#include "engine/core/Log.h"
#include "engine/util/AsciiText.h"

#include <array>
#include <vector>

namespace Engine {

namespace {

using AsciiText::AppendPadded;
using AsciiText::IsSpace;
using AsciiText::Trim;

// Converts between a count of ticks since 0001-01-01 and calendar fields, and between that count
// and text. ToCivil splits ticks into a date and TryFromParts does the reverse after checking
// ranges. For text, Tokenize turns a pattern into fields, literals and blanks, which FormatPattern
// writes out and ParsePattern matches against input, so both directions share one reading of a
// pattern. Standard one-letter formats and Parse are choices of pattern on top of these.
// Arithmetic that would leave the calendar is logged and clamped to its first or last moment.
constexpr std::array<int, 13> kDaysBeforeMonth{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
// Entry m is the number of days before month m + 1, so a month from 1 to 12 is looked up at month
// - 1. The thirteenth entry is the length of the year: it lets DaysInMonth subtract neighbours for
// December too, and it stops the month search in ToCivil.
constexpr std::array<int, 13> kDaysBeforeMonthLeap{0,   31,  60,  91,  121, 152, 182,
                                                   213, 244, 274, 305, 335, 366};

// Leap days are counted in: 400 * 365 + 97 = 146,097, 100 * 365 + 24 = 36,524 and 4 * 365 + 1 =
// 1,461.
constexpr int64_t kDaysPer400Years = 146'097;
constexpr int64_t kDaysPer100Years = 36'524;
constexpr int64_t kDaysPer4Years = 1'461;

struct CivilDate {
    int year = 1;
    int month = 1;
    int day = 1;
    int dayOfYear = 1;
};

// Whole days from 0001-01-01 to the first day of the year, with one leap day for each earlier year
// divisible by 4, except centuries not divisible by 400. For 2000, y is 1999 and the sum is
// 729,635 + 499 - 19 + 4 = 730,119.
int64_t DaysBeforeYear(int year) {
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// Peels off 400-, 100-, 4- and 1-year blocks in turn, largest first. The 100- and 1-year quotients
// can reach 4 on the extra day that ends the larger block, and must be held at 3 or the date would
// slip into the next year. Day 146,096 shows both: n100 goes from 4 to 3, n4 is 24, n1 goes from 4
// to 3, and 365 days remain, which is 31 December of year 400.
CivilDate ToCivil(int64_t ticks) {
    int64_t days = ticks / TimeSpan::TicksPerDay;
    const int64_t n400 = days / kDaysPer400Years;
    days %= kDaysPer400Years;
    int64_t n100 = days / kDaysPer100Years;
    if (n100 == 4) { // the last day of a 400-year cycle
        n100 = 3;
    }
    days -= n100 * kDaysPer100Years;
    const int64_t n4 = days / kDaysPer4Years;
    days %= kDaysPer4Years;
    int64_t n1 = days / 365;
    if (n1 == 4) { // the last day of a leap cycle
        n1 = 3;
    }
    days -= n1 * 365;

    CivilDate date;
    date.year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    date.dayOfYear = static_cast<int>(days) + 1;
    const auto& before = DateTime::IsLeapYear(date.year) ? kDaysBeforeMonthLeap : kDaysBeforeMonth;
    int month = 1;
    // Here days counts from 0 within the year, so it is below the table's last entry and the loop
    // ends by month 12. In a leap year day 59 is below 60 and gives 29 February; in a common year
    // it gives 1 March.
    while (days >= before[static_cast<size_t>(month)]) {
        ++month;
    }
    date.month = month;
    date.day = static_cast<int>(days) - before[static_cast<size_t>(month - 1)] + 1;
    return date;
}

// ---- patterns -------------------------------------------------------------------------------------

enum class TokenKind { Field, Literal, Space };

// A literal keeps its characters in text and a space token holds one blank; a field leaves text
// empty and uses letter and count.
struct Token {
    TokenKind kind = TokenKind::Literal;
    char letter = 0; // for fields
    int count = 0;   // for fields: how many times the letter repeats
    std::string text;
};

// Case matters: capital T is not a field, so the T in the sortable patterns comes out as a
// literal.
constexpr bool IsFieldLetter(char c) {
    return c == 'y' || c == 'M' || c == 'd' || c == 'h' || c == 'H' || c == 'm' || c == 's' || c == 'f' ||
           c == 't';
}

// An unquoted "/" is the culture's date separator and ":" its time separator, as in the culture's own
// patterns; quoted or escaped, they are themselves.
std::vector<Token> Tokenize(std::string_view pattern, const Culture& culture) {
    std::vector<Token> tokens;
    // Neighbouring literal characters join into one token, whether they were plain, quoted,
    // escaped or part of a separator.
    const auto appendLiteral = [&tokens](char c) {
        if (tokens.empty() || tokens.back().kind != TokenKind::Literal) {
            tokens.push_back(Token{TokenKind::Literal, 0, 0, {}});
        }
        tokens.back().text += c;
    };
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (IsFieldLetter(c)) {
            // A run of one letter is a single field and its length selects the form, so "dd" and
            // "dddd" are different requests.
            size_t end = i;
            while (end < pattern.size() && pattern[end] == c) {
                ++end;
            }
            tokens.push_back(Token{TokenKind::Field, c, static_cast<int>(end - i), {}});
            i = end;
        } else if (IsSpace(c)) {
            // A run of white space shrinks to one token, which writes a single blank and, when
            // parsing, accepts one or more blanks of any kind.
            while (i < pattern.size() && IsSpace(pattern[i])) {
                ++i;
            }
            tokens.push_back(Token{TokenKind::Space, 0, 0, " "});
        } else if (c == '\'' || c == '"') {
            ++i;
            while (i < pattern.size() && pattern[i] != c) {
                appendLiteral(pattern[i++]);
            }
            ++i; // closing quote (an unclosed one just runs to the end)
        } else if (c == '\\' && i + 1 < pattern.size()) {
            appendLiteral(pattern[i + 1]);
            i += 2;
        } else if (c == '/' || c == ':') {
            for (const char separator : c == '/' ? culture.DateSeparator() : culture.TimeSeparator()) {
                appendLiteral(separator);
            }
            ++i;
        } else {
            appendLiteral(c);
            ++i;
        }
    }
    return tokens;
}

// The date fields come from one ToCivil call shared by all tokens, while the time fields are asked
// of the DateTime itself.
std::string FormatPattern(const DateTime& time, std::string_view pattern, const Culture& culture) {
    const CivilDate date = ToCivil(time.Ticks());
    std::string out;
    for (const Token& token : Tokenize(pattern, culture)) {
        if (token.kind != TokenKind::Field) {
            out += token.text;
            continue;
        }
        // Numeric fields other than the year and the fraction are padded to two digits at most.
        const int width = token.count >= 2 ? 2 : 1;
        switch (token.letter) {
        case 'y':
            // One or two letters keep only the last two digits of the year: 2005 gives "5" for y
            // and "05" for yy. Longer runs write the full year, padded to the run's length.
            if (token.count <= 2) {
                AppendPadded(out, date.year % 100, token.count);
            } else {
                AppendPadded(out, date.year, token.count);
            }
            break;
        case 'M':
            if (token.count >= 4) {
                out += culture.MonthName(date.month);
            } else if (token.count == 3) {
                out += culture.AbbreviatedMonthName(date.month);
            } else {
                AppendPadded(out, date.month, width);
            }
            break;
        case 'd':
            if (token.count >= 4) {
                out += culture.DayName(static_cast<int>(time.DayOfWeek()));
            } else if (token.count == 3) {
                out += culture.AbbreviatedDayName(static_cast<int>(time.DayOfWeek()));
            } else {
                AppendPadded(out, date.day, width);
            }
            break;
        case 'h':
            // On a 12-hour clock both midnight and noon are written as 12, and 13 becomes 1.
            AppendPadded(out, time.Hour() % 12 == 0 ? 12 : time.Hour() % 12, width);
            break;
        case 'H':
            AppendPadded(out, time.Hour(), width);
            break;
        case 'm':
            AppendPadded(out, time.Minute(), width);
            break;
        case 's':
            AppendPadded(out, time.Second(), width);
            break;
        case 'f': {
            // The ticks within the second are padded to seven digits before cutting, so leading
            // zeros survive. The cut truncates and does not round: 1,234,567 ticks with fff gives
            // "123".
            std::string fraction;
            AppendPadded(fraction, time.Ticks() % TimeSpan::TicksPerSecond, 7);
            out += fraction.substr(0, static_cast<size_t>(std::min(token.count, 7)));
            break;
        }
        case 't': {
            const std::string_view designator =
                time.Hour() < 12 ? culture.AMDesignator() : culture.PMDesignator();
            // A single t takes the first byte of the designator; substr from position 0 is valid
            // for empty text as well.
            out += token.count == 1 ? designator.substr(0, 1) : designator;
            break;
        }
        default:
            break;
        }
    }
    return out;
}

constexpr char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// An empty prefix counts as no match, so a culture without a designator does not seem to find one
// at every position.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (prefix.empty() || text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(text[i]) != Lower(prefix[i])) {
            return false;
        }
    }
    return true;
}

// Reads between minDigits and maxDigits decimal digits.
bool ReadNumber(std::string_view& text, int minDigits, int maxDigits, int& value) {
    // Stops at maxDigits even if more digits follow, leaving them for the next token. On failure
    // the digits already read stay consumed, so callers give up on the whole parse.
    int digits = 0;
    value = 0;
    while (digits < maxDigits && !text.empty() && text.front() >= '0' && text.front() <= '9') {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
        ++digits;
    }
    return digits >= minDigits;
}

// Consumes the text from the front, token by token, and succeeds only if every token fits and
// nothing is left over. Fields missing from the pattern keep their defaults, so a date alone means
// midnight and a time alone falls on 0001-01-01. Ranges such as month 13 are not checked field by
// field but by TryFromParts at the end.
std::optional<DateTime> ParsePattern(std::string_view text, const std::vector<Token>& tokens,
                                     const Culture& culture) {
    text = Trim(text);
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t fractionTicks = 0;
    bool twelveHour = false;
    // Empty means no designator was read, which is different from AM.
    std::optional<bool> pm;

    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind == TokenKind::Space) {
            // Lets "h:mm tt" read "14:30": the blank before tt and then tt itself are skipped. A
            // number or literal that follows still fails on empty text.
            if (text.empty()) {
                continue; // only optional tokens may follow; checked below
            }
            if (!IsSpace(text.front())) {
                return std::nullopt;
            }
            while (!text.empty() && IsSpace(text.front())) {
                text.remove_prefix(1);
            }
            continue;
        }
        if (token.kind == TokenKind::Literal) {
            if (!StartsWithIgnoringCase(text, token.text)) {
                return std::nullopt;
            }
            text.remove_prefix(token.text.size());
            continue;
        }
        if (token.letter == 't') {
            // A missing designator is allowed, so a 12-hour culture reads a 24-hour time too.
            const std::string_view am = culture.AMDesignator();
            const std::string_view pmText = culture.PMDesignator();
            // Something other than either designator fails the parse; only the end of the text may
            // stand in for a missing one.
            if (StartsWithIgnoringCase(text, am)) {
                pm = false;
                text.remove_prefix(am.size());
            } else if (StartsWithIgnoringCase(text, pmText)) {
                pm = true;
                text.remove_prefix(pmText.size());
            } else if (!text.empty()) {
                return std::nullopt;
            }
            continue;
        }
        if (text.empty()) {
            return std::nullopt;
        }
        bool ok = true;
        switch (token.letter) {
        case 'y':
            // Two letters demand exactly two digits while one letter also takes a single digit;
            // both use the same window, so 29 reads as 2029 and 30 as 1930.
            if (token.count == 2) {
                int shortYear = 0;
                ok = ReadNumber(text, 2, 2, shortYear);
                // Two-digit years read as 1930-2029, the common default window.
                year = shortYear <= 29 ? 2000 + shortYear : 1900 + shortYear;
            } else if (token.count == 1) {
                int shortYear = 0;
                ok = ReadNumber(text, 1, 2, shortYear);
                year = shortYear <= 29 ? 2000 + shortYear : 1900 + shortYear;
            } else {
                // At least as many digits as letters are required, so yyyy takes exactly four and
                // "24" is refused where a full year is expected.
                ok = ReadNumber(text, token.count, std::max(4, token.count), year);
            }
            break;
        case 'M':
            // One or two digits are taken even for MM, so "3" and "03" both read as March; day,
            // hour, minute and second are read the same way.
            ok = ReadNumber(text, 1, 2, month);
            break;
        case 'd':
            ok = ReadNumber(text, 1, 2, day);
            break;
        case 'h':
            twelveHour = true;
            ok = ReadNumber(text, 1, 2, hour);
            break;
        case 'H':
            ok = ReadNumber(text, 1, 2, hour);
            break;
        case 'm':
            ok = ReadNumber(text, 1, 2, minute);
            break;
        case 's':
            ok = ReadNumber(text, 1, 2, second);
            break;
        case 'f': {
            // The drop in length tells how many digits were read, which the number alone cannot:
            // "5" and "05" differ. "25" gives 25 with two digits used, so the scale is 100,000 and
            // the result 2,500,000 ticks.
            const size_t before = text.size();
            int fraction = 0;
            ok = ReadNumber(text, 1, std::min(token.count, 7), fraction);
            int64_t scale = 1;
            for (size_t digits = before - text.size(); digits < 7; ++digits) {
                scale *= 10;
            }
            fractionTicks = fraction * scale;
            break;
        }
        default:
            break;
        }
        if (!ok) {
            return std::nullopt;
        }
    }
    // Left-over text is a failure, which is what lets Parse try a shorter form without accepting
    // half of the input.
    if (!text.empty()) {
        return std::nullopt;
    }
    // With no designator the hour is kept as a 24-hour value; with one it must lie in 1 to 12, so
    // "14:30 PM" is refused.
    if (twelveHour && pm.has_value()) {
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        // The remainder turns 12 into 0 before the half-day is added: 12 AM is 0, 12 PM is 12 and
        // 1 PM is 13.
        hour = hour % 12 + (*pm ? 12 : 0);
    }
    // Rejects impossible combinations such as 30 February, which the digit readers let through.
    const auto result = DateTime::TryFromParts(year, month, day, hour, minute, second);
    if (!result) {
        return std::nullopt;
    }
    // The fraction is added as ticks because TryFromParts goes no finer than milliseconds.
    return result->AddTicks(fractionTicks);
}

constexpr std::string_view kSortablePattern = "yyyy-MM-ddTHH:mm:ss";
constexpr std::string_view kRoundTripPattern = "yyyy-MM-ddTHH:mm:ss.fffffff";

} // namespace

std::optional<DateTime> DateTime::TryFromParts(int year, int month, int day, int hour, int minute, int second,
                                               int millisecond) {
    // The month is tested before DaysInMonth uses it. The last second of a minute is 59, so a leap
    // second written as 60 is rejected.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    const auto& before = IsLeapYear(year) ? kDaysBeforeMonthLeap : kDaysBeforeMonth;
    // The day counts from 1 but the sum from 0, hence the - 1. For 2000-03-01 it is 730,119 + 60 +
    // 1 - 1 = 730,179.
    const int64_t days = DaysBeforeYear(year) + before[static_cast<size_t>(month - 1)] + day - 1;
    return DateTime{days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                    minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                    millisecond * TimeSpan::TicksPerMillisecond};
}

// For callers that need a value in any case: bad parts are logged and give the minimum date, while
// TryFromParts reports them silently.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    if (const auto result = TryFromParts(year, month, day, hour, minute, second, millisecond)) {
        return *result;
    }
    Log::Error("DateTime::FromParts: no such date or time " + std::to_string(year) + "-" +
               std::to_string(month) + "-" + std::to_string(day) + " " + std::to_string(hour) + ":" +
               std::to_string(minute) + ":" + std::to_string(second) + "." + std::to_string(millisecond) +
               "; using the minimum date");
    return MinValue();
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    int64_t ticks = 0;
    // Guards only the multiplication. A product that fits in 64 bits but lies outside the calendar
    // is clamped by Add below.
    if (__builtin_mul_overflow(seconds, TimeSpan::TicksPerSecond, &ticks)) {
        Log::Error("DateTime::FromUnixSeconds: " + std::to_string(seconds) + " leaves the calendar; clamped");
        return seconds < 0 ? MinValue() : MaxValue();
    }
    return DateTime{UnixEpochTicks}.Add(TimeSpan{ticks});
}

int64_t DateTime::ToUnixSeconds() const {
    // Plain integer division would round towards zero; one tick before 1970 must give -1, not 0.
    const int64_t delta = _ticks - UnixEpochTicks;
    // Round towards minus infinity so times before 1970 land on the second they fall in.
    return delta >= 0 ? delta / TimeSpan::TicksPerSecond
                      : -((-delta + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        return 0;
    }
    const auto& before = IsLeapYear(year) ? kDaysBeforeMonthLeap : kDaysBeforeMonth;
    // February 2024 is 60 - 31 = 29. An invalid month returned 0 above, before the table could be
    // read out of bounds.
    return before[static_cast<size_t>(month)] - before[static_cast<size_t>(month - 1)];
}

// Each of these getters repeats the full split of the ticks, as no calendar fields are kept in the
// object.
int DateTime::Year() const {
    return ToCivil(_ticks).year;
}
int DateTime::Month() const {
    return ToCivil(_ticks).month;
}
int DateTime::Day() const {
    return ToCivil(_ticks).day;
}
int DateTime::DayOfYear() const {
    return ToCivil(_ticks).dayOfYear;
}

// The + 1 makes day 0 come out as 1, with Sunday as 0. 1970-01-01 is day 719,162, and 719,163 % 7
// = 4, a Thursday.
Engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const {
    int64_t result = 0;
    // The overflow test comes first, since the range tests mean nothing on a wrapped sum. The sign
    // of the span decides which end to clamp to.
    if (__builtin_add_overflow(_ticks, span.Ticks(), &result) || result < 0 || result > MaxTicks) {
        Log::Error("DateTime: adding " + span.ToString() + " leaves the calendar; clamped");
        return span.Ticks() < 0 ? MinValue() : MaxValue();
    }
    return DateTime{result};
}

DateTime DateTime::AddMonths(int months) const {
    const CivilDate date = ToCivil(_ticks);
    // Counts months from year 0 in 64 bits, so a large int cannot overflow it. January 2024 plus
    // one is 2024 * 12 + 0 + 1 = 24,289, which splits back into year 2024 and remainder 1,
    // February. Totals below 12 would be year 0 or earlier.
    const int64_t total = static_cast<int64_t>(date.year) * 12 + (date.month - 1) + months;
    const int64_t year = total / 12;
    if (total < 12 || year > 9999) {
        Log::Error("DateTime: adding " + std::to_string(months) + " months leaves the calendar; clamped");
        return months < 0 ? MinValue() : MaxValue();
    }
    const int month = static_cast<int>(total % 12) + 1;
    // A day the target month lacks becomes its last day: 31 January 2024 plus one month is 29
    // February. Going back a month then gives 29 January, so the step is not reversible.
    const int day = std::min(date.day, DaysInMonth(static_cast<int>(year), month));
    const auto midnight = TryFromParts(static_cast<int>(year), month, day);
    // The optional always holds a value here, because year, month and day were all brought into
    // range above. The time of day is carried over unchanged.
    return DateTime{midnight->Ticks() + _ticks % TimeSpan::TicksPerDay};
}

std::string DateTime::ToString(const Culture& culture) const {
    return ToString("G", culture);
}

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    // A single character is always taken as a standard code, so "M" alone is not the month but an
    // unknown code that falls back to the general form.
    if (format.size() == 1) {
        switch (format[0]) {
        case 'd':
            return FormatPattern(*this, culture.ShortDatePattern(), culture);
        case 't':
            return FormatPattern(*this, culture.ShortTimePattern(), culture);
        case 'T':
            return FormatPattern(*this, culture.LongTimePattern(), culture);
        case 'g':
            return FormatPattern(*this, culture.ShortDatePattern(), culture) + " " +
                   FormatPattern(*this, culture.ShortTimePattern(), culture);
        case 'G':
            return FormatPattern(*this, culture.ShortDatePattern(), culture) + " " +
                   FormatPattern(*this, culture.LongTimePattern(), culture);
        case 's':
            // Uses the invariant culture whatever was passed in, so the text is the same under
            // every culture.
            return FormatPattern(*this, kSortablePattern, Culture::Invariant());
        case 'o':
        case 'O':
            return FormatPattern(*this, kRoundTripPattern, Culture::Invariant());
        default:
            Log::Error("DateTime: unknown standard format '" + std::string(format) +
                       "'; using the general form");
            return ToString("G", culture);
        }
    }
    if (format.empty()) {
        return ToString("G", culture);
    }
    return FormatPattern(*this, format, culture);
}

// Tries fixed forms in order and returns the first that fits the whole text, or nothing, without
// logging. Under en-US "3/4/2024 2:05 PM" fails the long form at the missing seconds and fits the
// second one as 4 March, 14:05; en-GB would read "3/4/2024" as 3 April.
std::optional<DateTime> DateTime::Parse(std::string_view text, const Culture& culture) {
    const std::string date(culture.ShortDatePattern());
    // The culture's own forms, then the sortable ones, whose separators never follow a culture.
    const std::string cultureForms[] = {
        date + " " + std::string(culture.LongTimePattern()),
        date + " " + std::string(culture.ShortTimePattern()),
        date,
    };
    for (const std::string& pattern : cultureForms) {
        if (auto result = ParsePattern(text, Tokenize(pattern, culture), culture)) {
            return result;
        }
    }
    // The round-trip form needs at least one fraction digit, so text without a fraction falls to
    // the sortable form after it.
    constexpr std::string_view sortableForms[] = {kRoundTripPattern, kSortablePattern, "yyyy-MM-dd HH:mm:ss",
                                                  "yyyy-MM-dd"};
    for (const std::string_view pattern : sortableForms) {
        // Only tokenizing needs the invariant culture, for its separators; the culture passed on
        // matters just for designators, which none of these forms has.
        if (auto result = ParsePattern(text, Tokenize(pattern, Culture::Invariant()), culture)) {
            return result;
        }
    }
    return std::nullopt;
}

// The pattern is always read as a custom one: "d" here means a day number, not the short date that
// ToString makes of it.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern,
                                             const Culture& culture) {
    return ParsePattern(text, Tokenize(pattern, culture), culture);
}

} // namespace Engine
