/*
 * Checks that a hardware key code finds the key sitting in the same place of a layout, on ANSI and
 * ISO keyboards. Linux event codes are first turned into Mac virtual key codes, which is what
 * PhysicalKeyMap looks up; a second table feeds it Mac codes directly. The shared maps come from
 * the real Shavian and Latin layouts, and a small layout built from JSON shows which keys a map
 * leaves out. Keys are compared by token, which names the place and not the letter typed there.
 */
#include "Server/PhysicalKeyMap.hpp"

#include "Core/Layouts/KeyboardDefinitionLoader.hpp"
#include "Core/Layouts/KeyboardLayout.hpp"
#include "Core/Services/SilentLogger.hpp"
#include "Platform/Desktop/VirtualKeyCode.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velk {
namespace {

// Kernel input-event codes, which IBus passes as a key event's keycode.
namespace evdev {
// The digits 1 to 9 sit at their value plus one, and 0 comes after 9, at 11, not before 1.
constexpr std::uint16_t escape = 1, one = 2, five = 6, six = 7, nine = 10, zero = 11, backspace = 14, tab = 15, q = 16,
                        leftBracket = 26, enter = 28, a = 30, apostrophe = 40, grave = 41, backslash = 43, z = 44,
                        slash = 53, space = 57, keypad1 = 79, iso102nd = 86, keypadEnter = 96, up = 103, f1 = 59,
                        leftShift = 42;
}  // namespace evdev

const PhysicalKeyMap& shavianMap() {
    // Built at the first call and kept until the program ends, so the tests can share it and hold
    // pointers to it.
    static const PhysicalKeyMap map(KeyboardDefinitionLoader::loadLayout(UserSettings::KeyboardLayout::igc, nullptr,
                                                                         std::make_shared<SilentLogger>()),
                                    "igc");
    return map;
}

const PhysicalKeyMap& latinMap() {
    static const PhysicalKeyMap map(
        KeyboardDefinitionLoader::loadLatinLayout(nullptr, std::make_shared<SilentLogger>()),
        std::string(KeyboardDefinitionLoader::latinFamily));
    return map;
}

// The token of the key a Linux key event finds, through the Mac code it stands for.
std::optional<std::string> tokenOfEvent(const PhysicalKeyMap& map, std::uint16_t evdevCode, bool iso) {
    // The arrangement matters in both steps. The grave key becomes Mac code 50 on ANSI but 10 on
    // ISO, and the map in turn reads 10 as grave only when told the keyboard is ISO.
    const std::optional<std::uint16_t> code = VirtualKeyCode::ofEvdevCode(evdevCode, iso);
    if (!code) {
        return std::nullopt;
    }
    const std::optional<KeyModel> key = map.key(*code, iso);
    // An event without a Mac code, a code without a key and a key without a token all end as
    // nullopt, so the tables can't tell them apart.
    return key ? key->token() : std::nullopt;
}

TEST(PhysicalKeyMap, AKeyEventFindsTheKeyInItsPlaceOnAnsiAndIsoKeyboards) {
    struct Case {
        const char* name;
        std::uint16_t evdevCode;
        std::optional<std::string> onANSI;
        std::optional<std::string> onISO;
    };
    // Keys that type no character of the layout, such as Return, Space and the arrows, must find
    // nothing, and so must the keypad digit: it may not pass for the 1 of the top row.
    const Case cases[] = {
        {"a letter", evdev::a, "a", "a"},
        {"the top row's first letter", evdev::q, "q", "q"},
        {"the bottom row's first letter", evdev::z, "z", "z"},
        {"digits in row order", evdev::five, "5", "5"},
        {"digits in row order", evdev::six, "6", "6"},
        {"digits in row order", evdev::nine, "9", "9"},
        {"digits in row order", evdev::zero, "0", "0"},
        {"the digit one", evdev::one, "1", "1"},
        {"a bracket", evdev::leftBracket, "[", "["},
        {"the apostrophe", evdev::apostrophe, "'", "'"},
        {"the slash", evdev::slash, "/", "/"},
        // On ISO keyboards this is the key left of Return on the home row; it stands for the same token.
        {"the backslash", evdev::backslash, "\\", "\\"},
        // Left of 1 on both arrangements.
        {"the grave key", evdev::grave, "`", "`"},
        {"the ISO key beside the left Shift", evdev::iso102nd, std::nullopt, std::nullopt},
        {"Return", evdev::enter, std::nullopt, std::nullopt},
        {"Tab", evdev::tab, std::nullopt, std::nullopt},
        {"Space", evdev::space, std::nullopt, std::nullopt},
        {"Backspace", evdev::backspace, std::nullopt, std::nullopt},
        {"Escape", evdev::escape, std::nullopt, std::nullopt},
        {"an arrow", evdev::up, std::nullopt, std::nullopt},
        {"keypad Enter", evdev::keypadEnter, std::nullopt, std::nullopt},
        {"a keypad digit", evdev::keypad1, std::nullopt, std::nullopt},
        {"a function key", evdev::f1, std::nullopt, std::nullopt},
        {"a modifier", evdev::leftShift, std::nullopt, std::nullopt},
    };
    // One table serves both maps because tokens name places: the key at a has the token "a" in the
    // Shavian layout too, whatever it types.
    for (const PhysicalKeyMap* map : {&shavianMap(), &latinMap()}) {
        for (const Case& c : cases) {
            EXPECT_EQ(tokenOfEvent(*map, c.evdevCode, false), c.onANSI)
                << c.name << " on ANSI, " << map->layer().name();
            EXPECT_EQ(tokenOfEvent(*map, c.evdevCode, true), c.onISO) << c.name << " on ISO, " << map->layer().name();
        }
    }
    // The key found is the layer's own.
    EXPECT_EQ(latinMap().key(*VirtualKeyCode::ofEvdevCode(evdev::a, false), false)->output(), "a");
    // Compares identifiers, since the Shavian key's output is not the letter its token names.
    EXPECT_EQ(shavianMap().key(*VirtualKeyCode::ofEvdevCode(evdev::a, false), false)->identifier(),
              shavianMap().keysByToken().at("a").identifier());
}

TEST(PhysicalKeyMap, MacKeyCodesFollowWhereTheKeysSit) {
    // Mac virtual key codes, as the map receives them.
    struct Case {
        std::uint16_t code;
        bool iso;
        std::optional<std::string> token;
    };
    // Mac codes do not follow the digits: 5 is 23, 6 is 22, 7 is 26, 8 is 28 and 9 is 25. Code
    // arithmetic would mix them up, so these rows pin the digits down one by one.
    const Case cases[] = {
        {22, false, "6"},
        {23, false, "5"},
        {25, false, "9"},
        {26, false, "7"},
        {28, false, "8"},
        {0, false, "a"},
        {12, true, "q"},
        {42, true, "\\"},
        // Code 50 is the grave key on ANSI; ISO keyboards report 10 in its place and 50 beside the left Shift.
        {50, false, "`"},
        {10, false, std::nullopt},
        {10, true, "`"},
        {50, true, std::nullopt},
        // Return, Tab, Space, Delete, Escape, keypad Enter, the arrows, keypad digits.
        {36, false, std::nullopt},
        {48, false, std::nullopt},
        {49, false, std::nullopt},
        {51, false, std::nullopt},
        {53, false, std::nullopt},
        {76, false, std::nullopt},
        {123, false, std::nullopt},
        {126, true, std::nullopt},
        {83, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<KeyModel> key = latinMap().key(c.code, c.iso);
        // A missing key is turned into nullopt before the comparison, as there is no token to ask
        // it for.
        EXPECT_EQ(key ? key->token() : std::nullopt, c.token) << c.code << (c.iso ? " on ISO" : " on ANSI");
    }
}

// A one-row layout: q and delete on the hardware keyboard, and w besides on touch screens.
KeyboardLayout oneRowLayout(const std::string& option) {
    // The first variant, full-size, is the one the map takes its keys from; the second adds w.
    const json::Value geometry = json::parse(R"({"variants": [
        {"sizes": ["full-size"], "rows": [["q", {"key": "delete", "width": 1.5}]]},
        {"sizes": ["compact", "mid-size"], "rows": [["q", "w", {"key": "delete", "width": 1.5}]]}]})");
    // The option text is pasted between the braces of the option object, so it must be a list of
    // JSON members or empty: "q": "q" gives one option face, an empty string gives none.
    const json::Value mapping =
        json::parse(R"({"geometry": "one-row", "keys": {"q": "𐑐", "w": "𐑑"}, "option": {)" + option + "}}");
    return KeyboardLayout(LayoutGeometry::decode(json::Decoder(geometry)), KeyMapping::decode(json::Decoder(mapping)));
}

TEST(PhysicalKeyMap, HoldsOnlyTheShownKeysThatCarryATokenAndTellsIfAnyHasAnOptionFace) {
    struct Case {
        const char* name;
        std::string option;
        bool definesOptionFaces;
    };
    const Case cases[] = {
        {"no option faces", "", false},
        {"an option face on a shown key", R"("q": "q")", true},
    };
    for (const Case& c : cases) {
        const KeyboardLayout layout = oneRowLayout(c.option);
        // Without this check, the missing w below could just mean that the layer never had it. It
        // is there, so the map must have left it out.
        ASSERT_TRUE(layout.keyLayer("custom").key("𐑑")) << "the touch screens' key is in the layer";
        const PhysicalKeyMap map(layout, "custom");
        EXPECT_EQ(map.layer().name(), "custom") << c.name;
        // Of the three keys only q remains: w is not shown in the full-size variant and delete has
        // no token. The check ends the test on failure because the next line dereferences begin(),
        // which an empty map does not allow.
        ASSERT_EQ(map.keysByToken().size(), 1U) << c.name;
        EXPECT_EQ(map.keysByToken().begin()->first, "q") << c.name;
        EXPECT_EQ(map.definesOptionFaces(), c.definesOptionFaces) << c.name;
        // The codes 12, 13 and 51 are those of q, w and Delete, so the three lookups cover a key
        // that is held and both reasons for leaving one out.
        EXPECT_EQ(map.key(12, false)->output(), "𐑐") << c.name;
        EXPECT_EQ(map.key(13, false), std::nullopt) << c.name << ": the hidden key";
        EXPECT_EQ(map.key(51, false), std::nullopt) << c.name << ": delete carries no token";
    }
    // The same answer from a real layout, not only from the one-row example.
    EXPECT_TRUE(latinMap().definesOptionFaces());
}

}  // namespace
}  // namespace velk
