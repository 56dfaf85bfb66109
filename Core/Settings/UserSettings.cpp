/*
 * Reads and writes settings in the standard user defaults and converts the two enumerations to and
 * from texts. Flags go directly to the store. The dictionary is stored as its raw value and
 * matched exactly when read; failing that, declaredEnum takes the default from PreferenceDefaults
 * and checks it against the same list of cases. The raw values in the switches below decide which
 * stored and declared texts are recognised, so changing one orphans the texts already saved.
 */
#include "Core/Settings/UserSettings.hpp"

#include "Core/Services/RawRepresentable.hpp"
#include "Core/Settings/PreferenceDefaults.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/UserDefaults.hpp"

#include <array>
#include <string>

namespace velk {

namespace {

constexpr std::string_view selectedDictionaryKey = "selectedDictionary";
constexpr std::string_view selectedKeyboardLayoutKey = "selectedKeyboardLayout";

// The value as the stop message names it: a string, Boolean or integer as it is, anything else by its kind.
std::string describe(const PropertyListValue* value) {
    // declaredEnum passes null when the declaration has no entry for the key.
    if (value == nullptr) return "no default";
    if (value->isString()) return "\"" + value->asString() + "\"";
    if (value->isBool()) return value->asBool() ? "the Boolean true" : "the Boolean false";
    if (value->isInteger()) return "the integer " + std::to_string(value->asInteger());
    const std::string kind(kindName(value->kind()));
    // Position 0 means that the name begins with a vowel: "array" would give "an array", while
    // "dictionary" has its first vowel at position 1 and would give "a dictionary".
    return (kind.find_first_of("aeiou") == 0 ? "an " : "a ") + kind;
}

// The declared default of the key as a case of the choice; a declaration without one is a broken
// installation, and no case is made up.
template <class Choice, std::size_t count>
Choice declaredEnum(std::string_view key, const std::array<Choice, count>& cases) {
    // Reads the parsed declaration and not the user defaults, so a value the user has stored
    // cannot change the answer.
    const auto& declared = PreferenceDefaults::declaredDefaults();
    const auto found = declared.find(std::string(key));
    const PropertyListValue* value = found == declared.end() ? nullptr : &found->second;
    if (value != nullptr && value->isString()) {
        if (const auto answer = caseWithRawValue(cases, value->asString())) return *answer;
    }
    // Reached when the key is undeclared, when its default is no string, and when the string
    // matches no case; describe words each of these differently.
    fatal("The settings declaration gives " + describe(value) + " as the default of \"" + std::string(key) +
          "\", which names none of its choices");
}

}  // namespace

std::optional<UserSettings::KeyboardLayout> UserSettings::keyboardLayout(std::string_view rawValue) {
    return caseWithRawValue(allKeyboardLayouts, rawValue);
}

// "shavian-gb" gives shavianBritish, but the dialect code "gb" alone gives none.
std::optional<UserSettings::Dictionary> UserSettings::dictionary(std::string_view rawValue) {
    return caseWithRawValue(allDictionaries, rawValue);
}

UserDefaults& UserSettings::sharedSuite() { return UserDefaults::standard(); }

// Adds no fall-back of its own: a declared default can reach a flag only through the store, where
// PreferenceDefaults::registerDefaults puts it.
bool UserSettings::flag(std::string_view key) { return sharedSuite().boolForKey(key); }

void UserSettings::setFlag(std::string_view key, bool on) { sharedSuite().set(key, on); }

UserSettings::Dictionary UserSettings::selectedDictionary() {
    // A stored "shavian-us" gives shavianAmerican. With no string, or one such as "shavian-xx",
    // control falls through to the declared default.
    if (const auto stored = sharedSuite().string(selectedDictionaryKey)) {
        if (const auto answer = dictionary(*stored)) return *answer;
    }
    return declaredEnum(selectedDictionaryKey, allDictionaries);
}

void UserSettings::setSelectedDictionary(Dictionary dictionary) {
    // The raw value is the form that selectedDictionary can read back; a display name or dialect
    // code stored here would match no case.
    sharedSuite().set(selectedDictionaryKey, rawValue(dictionary));
}

// Does not look at the stored layout. It needs no earlier registerDefaults, but it stops the
// program when the declaration is missing or its default is not one of the five raw values.
UserSettings::KeyboardLayout UserSettings::defaultKeyboardLayout() {
    return declaredEnum(selectedKeyboardLayoutKey, allKeyboardLayouts);
}

// These texts must stay distinct, since caseWithRawValue returns the first match. They cannot be
// derived from the case names: velkQWERTY has the prefix "velk-", while velkDUVO and velk2Layer
// have none.
std::string_view rawValue(UserSettings::KeyboardLayout layout) {
    switch (layout) {
        case UserSettings::KeyboardLayout::igc:
            return "igc";
        case UserSettings::KeyboardLayout::imperial:
            return "imperial";
        case UserSettings::KeyboardLayout::velkQWERTY:
            return "velk-qwerty";
        case UserSettings::KeyboardLayout::velkDUVO:
            return "duvo";
        case UserSettings::KeyboardLayout::velk2Layer:
            return "2layer";
    }
    // Every enumerator returns above, so only a value cast from outside the list gets here. A new
    // layout needs a case in this switch and in displayName, and an entry in allKeyboardLayouts to
    // be found by its text.
    fatal("UserSettings::KeyboardLayout has a value outside its enumeration");
}

std::string_view displayName(UserSettings::KeyboardLayout layout) {
    switch (layout) {
        case UserSettings::KeyboardLayout::igc:
            return "Imperial Good Companion";
        case UserSettings::KeyboardLayout::imperial:
            return "Velk Imperial";
        case UserSettings::KeyboardLayout::velkQWERTY:
            return "Velk QWERTY";
        case UserSettings::KeyboardLayout::velkDUVO:
            return "Velk DUVO";
        case UserSettings::KeyboardLayout::velk2Layer:
            return "Velk 2-Layer";
    }
    fatal("UserSettings::KeyboardLayout has a value outside its enumeration");
}

std::string_view rawValue(UserSettings::Dictionary dictionary) {
    switch (dictionary) {
        case UserSettings::Dictionary::shavianBritish:
            return "shavian-gb";
        case UserSettings::Dictionary::shavianAmerican:
            return "shavian-us";
    }
    fatal("UserSettings::Dictionary has a value outside its enumeration");
}

std::string_view displayName(UserSettings::Dictionary dictionary) {
    switch (dictionary) {
        case UserSettings::Dictionary::shavianBritish:
            return "Shavian (British)";
        case UserSettings::Dictionary::shavianAmerican:
            return "Shavian (American)";
    }
    fatal("UserSettings::Dictionary has a value outside its enumeration");
}

// The short code serves to build other names and is not what the settings store.
std::string_view dialectCode(UserSettings::Dictionary dictionary) {
    switch (dictionary) {
        case UserSettings::Dictionary::shavianBritish:
            return "gb";
        case UserSettings::Dictionary::shavianAmerican:
            return "us";
    }
    fatal("UserSettings::Dictionary has a value outside its enumeration");
}

// shavianBritish gives "latin-gb" and shavianAmerican gives "latin-us".
std::string latinDictionaryName(UserSettings::Dictionary dictionary) {
    return "latin-" + std::string(dialectCode(dictionary));
}

}  // namespace velk
