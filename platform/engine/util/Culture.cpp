// The built-in cultures and the process-wide current one.
#include "engine/util/Culture.h"

#include "engine/core/Log.h"

#include <array>
#include <atomic>
#include <string>

namespace Engine {

namespace {

// Defines the built-in cultures as compile-time constants and holds one atomic pointer to the
// culture in use. Setting by name goes through Find, which walks the table of built-ins, and then
// stores the pointer it found; Current dereferences that pointer. Switching replaces the pointer
// and leaves the Culture objects alone, so a reference to a built-in stays valid afterwards. A
// field that a definition leaves out takes its default from Culture::Definition.
constexpr Culture kInvariant{{
    .name = "",
    .shortDatePattern = "MM/dd/yyyy",
    .longTimePattern = "HH:mm:ss",
    .shortTimePattern = "HH:mm",
}};

constexpr Culture kEnUs{{
    .name = "en-US",
    .shortDatePattern = "M/d/yyyy",
    .longTimePattern = "h:mm:ss tt",
    .shortTimePattern = "h:mm tt",
}};

// The designators are set although this culture's own time patterns use a 24-hour clock; they
// appear when a caller's pattern has tt. September is shortened to four letters here, against
// three in the default names.
constexpr Culture kEnGb{{
    .name = "en-GB",
    .shortDatePattern = "dd/MM/yyyy",
    .longTimePattern = "HH:mm:ss",
    .shortTimePattern = "HH:mm",
    .amDesignator = "am",
    .pmDesignator = "pm",
    .abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sept", "Oct", "Nov",
                              "Dec"},
}};

constexpr Culture kDeDe{{
    .name = "de-DE",
    .decimalSeparator = ",",
    .groupSeparator = ".",
    .shortDatePattern = "dd.MM.yyyy",
    .longTimePattern = "HH:mm:ss",
    .shortTimePattern = "HH:mm",
    .amDesignator = "",
    .pmDesignator = "",
    .dateSeparator = ".",
    .abbreviatedDayNames = {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."},
    .dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    .abbreviatedMonthNames = {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.",
                              "Nov.", "Dez."},
    .monthNames = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
                   "Oktober", "November", "Dezember"},
}};

// French groups digits with a no-break space (U+00A0). Current platforms write a narrow no-break space
// (U+202F) instead, and people type a plain space; both read as well.
constexpr Culture kFrFr{{
    .name = "fr-FR",
    .decimalSeparator = ",",
    .groupSeparator = "\xC2\xA0",
    .shortDatePattern = "dd/MM/yyyy",
    .longTimePattern = "HH:mm:ss",
    .shortTimePattern = "HH:mm",
    .amDesignator = "",
    .pmDesignator = "",
    .abbreviatedDayNames = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."},
    .dayNames = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
    .abbreviatedMonthNames = {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.",
                              "oct.", "nov.", "déc."},
    .monthNames = {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
                   "octobre", "novembre", "décembre"},
    .otherGroupSeparators = {"\xE2\x80\xAF", " "},
}};

// A new culture must be listed here to be found by its name or returned by All.
constexpr std::array<const Culture*, 5> kAll{&kInvariant, &kEnUs, &kEnGb, &kDeDe, &kFrFr};

// The function-local static is initialised on first use, so code that runs during static
// initialisation elsewhere can already ask for the current culture.
std::atomic<const Culture*>& CurrentSlot() {
    static std::atomic<const Culture*> current{&kEnUs};
    return current;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds only A to Z, so the result does not depend on the C locale and other bytes must
        // match exactly. "EN-us" finds en-US.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

const Culture& Culture::Current() {
    return *CurrentSlot().load(std::memory_order_acquire);
}

const Culture& Culture::Invariant() {
    return kInvariant;
}

const Culture* Culture::Find(std::string_view name) {
    // An alias, tested apart because the loop below compares nothing but each culture's Name().
    if (SameIgnoringCase(name, "invariant")) {
        return &kInvariant;
    }
    for (const Culture* culture : kAll) {
        if (SameIgnoringCase(culture->Name(), name)) {
            return culture;
        }
    }
    return nullptr;
}

std::span<const Culture* const> Culture::All() {
    return kAll;
}

bool Culture::SetCurrent(std::string_view name) {
    const Culture* culture = Find(name);
    if (culture == nullptr) {
        Log::Error("Culture: unknown culture '" + std::string(name) + "'; keeping '" +
                   std::string(Current().Name()) + "'");
        return false;
    }
    SetCurrent(*culture);
    return true;
}

void Culture::SetCurrent(const Culture& culture) {
    // The release pairs with the acquire in Current: a thread that reads the new pointer also sees
    // the culture behind it fully built.
    CurrentSlot().store(&culture, std::memory_order_release);
}

} // namespace Engine
