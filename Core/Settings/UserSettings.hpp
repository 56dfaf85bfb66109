// Typed access to the user's settings in the standard user defaults, each under its property's name,
// and the two choices passed around as values: the built-in layouts and the Shavian dictionaries.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

class UserDefaults;

class UserSettings {
public:
    UserSettings() = delete;

    enum class KeyboardLayout { igc, imperial, velkQWERTY, velkDUVO, velk2Layer };
    static constexpr std::array<KeyboardLayout, 5> allKeyboardLayouts{
        KeyboardLayout::igc, KeyboardLayout::imperial, KeyboardLayout::velkQWERTY, KeyboardLayout::velkDUVO,
        KeyboardLayout::velk2Layer};
    // The layout whose raw value is exactly the text (case-sensitive); none for any other text.
    [[nodiscard]] static std::optional<KeyboardLayout> keyboardLayout(std::string_view rawValue);

    enum class Dictionary { shavianBritish, shavianAmerican };
    static constexpr std::array<Dictionary, 2> allDictionaries{Dictionary::shavianBritish, Dictionary::shavianAmerican};
    [[nodiscard]] static std::optional<Dictionary> dictionary(std::string_view rawValue);

    struct Keys {
        static constexpr std::string_view doubleSpaceForPeriod = "doubleSpaceForPeriod";
    };

    // The store every setting lives in: the standard user defaults.
    [[nodiscard]] static UserDefaults& sharedSuite();

    [[nodiscard]] static bool autoFormFractions() { return flag("autoFormFractions"); }
    static void setAutoFormFractions(bool on) { setFlag("autoFormFractions", on); }
    [[nodiscard]] static bool doubleSpaceForPeriod() { return flag(Keys::doubleSpaceForPeriod); }
    static void setDoubleSpaceForPeriod(bool on) { setFlag(Keys::doubleSpaceForPeriod, on); }
    [[nodiscard]] static bool capsLockSwitchesToABC() { return flag("capsLockSwitchesToABC"); }
    static void setCapsLockSwitchesToABC(bool on) { setFlag("capsLockSwitchesToABC", on); }
    [[nodiscard]] static bool backspaceUndoesCorrection() { return flag("backspaceUndoesCorrection"); }
    static void setBackspaceUndoesCorrection(bool on) { setFlag("backspaceUndoesCorrection", on); }
    [[nodiscard]] static bool autoCapitalizeAfterPunctuation() { return flag("autoCapitalizeAfterPunctuation"); }
    static void setAutoCapitalizeAfterPunctuation(bool on) { setFlag("autoCapitalizeAfterPunctuation", on); }
    [[nodiscard]] static bool hapticFeedback() { return flag("hapticFeedback"); }
    static void setHapticFeedback(bool on) { setFlag("hapticFeedback", on); }
    [[nodiscard]] static bool hasOnboarded() { return flag("hasOnboarded"); }
    static void setHasOnboarded(bool on) { setFlag("hasOnboarded", on); }
    [[nodiscard]] static bool predictiveSuggestions() { return flag("predictiveSuggestions"); }
    static void setPredictiveSuggestions(bool on) { setFlag("predictiveSuggestions", on); }
    [[nodiscard]] static bool autocompleteSuggestions() { return flag("autocompleteSuggestions"); }
    static void setAutocompleteSuggestions(bool on) { setFlag("autocompleteSuggestions", on); }
    [[nodiscard]] static bool slideToType() { return flag("slideToType"); }
    static void setSlideToType(bool on) { setFlag("slideToType", on); }
    [[nodiscard]] static bool deleteSlideToTypeByWord() { return flag("deleteSlideToTypeByWord"); }
    static void setDeleteSlideToTypeByWord(bool on) { setFlag("deleteSlideToTypeByWord", on); }
    [[nodiscard]] static bool characterPreview() { return flag("characterPreview"); }
    static void setCharacterPreview(bool on) { setFlag("characterPreview", on); }
    [[nodiscard]] static bool keyboardClicks() { return flag("keyboardClicks"); }
    static void setKeyboardClicks(bool on) { setFlag("keyboardClicks", on); }
    [[nodiscard]] static bool keyboardHasFullAccess() { return flag("keyboardHasFullAccess"); }
    static void setKeyboardHasFullAccess(bool on) { setFlag("keyboardHasFullAccess", on); }

    // The stored dictionary when it names one, else the declared default; an unrecognised stored
    // string is left as it is.
    [[nodiscard]] static Dictionary selectedDictionary();
    static void setSelectedDictionary(Dictionary dictionary);

    // The declared default of "selectedKeyboardLayout", the fall-back whenever the stored choice names
    // no usable built-in layout.
    [[nodiscard]] static KeyboardLayout defaultKeyboardLayout();

private:
    [[nodiscard]] static bool flag(std::string_view key);
    static void setFlag(std::string_view key, bool on);
};

// The raw value, which is also the case's id and, for a layout, its family name.
[[nodiscard]] std::string_view rawValue(UserSettings::KeyboardLayout layout);
[[nodiscard]] std::string_view displayName(UserSettings::KeyboardLayout layout);

[[nodiscard]] std::string_view rawValue(UserSettings::Dictionary dictionary);
[[nodiscard]] std::string_view displayName(UserSettings::Dictionary dictionary);
[[nodiscard]] std::string_view dialectCode(UserSettings::Dictionary dictionary);
// The Latin dictionary of the same dialect: "latin-" and the dialect code.
[[nodiscard]] std::string latinDictionaryName(UserSettings::Dictionary dictionary);

}  // namespace velk
