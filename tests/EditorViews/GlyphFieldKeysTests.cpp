/*
 * Checks how a key press in a glyph field is decided, from the native event to the outcome.
 * KeyDown::ofNative() turns X codes and states into a physical key with modifiers,
 * GlyphKeyTranslation::of() finds the translation that applies to a widget, and
 * GlyphFieldKeys::handle() chooses between leaving the key to the field, inserting a glyph and
 * swallowing the key. The tables run these rules without a real field, using a small layout that
 * stands in for the application's.
 */
#include "EditorViews/GlyphFieldKeys.hpp"

#include "EditorViews/GlyphKeyTranslation.hpp"
#include "support/OffscreenApplication.hpp"

#include <gtest/gtest.h>
#include <QWidget>

#include <optional>
#include <string>

namespace velk {
namespace {

using Kind = GlyphFieldKeys::Outcome::Kind;
using KeyDown = GlyphKeyTranslation::KeyDown;

// Kernel input-event codes.
constexpr std::uint16_t keyA = 30, keySpace = 57, keyLeft = 105;

// A layout that types 𐑨 on A, 𐑭 with Option on A, and nothing on Space; like the application's, it gives
// nothing while Control or Command is held.
GlyphKeyTranslation translation(bool selected) {
    // The flag is copied, so the input source of this translation stays fixed; two translations
    // with different flags can then be told apart.
    return {.isVelkKeysSelected = [selected] { return selected; },
            .face = [](const KeyDown& key) -> std::optional<std::string> {
                // Control and Command are tested before the letter, so a shortcut on A yields no
                // glyph.
                if ((key.modifiers & Modifier::controlOrCommand) != 0 || key.evdevCode != keyA) {
                    return std::nullopt;
                }
                return (key.modifiers & Modifier::option) != 0 ? "𐑭" : "𐑨";
            }};
}

// A key is left to the field when there is no translation, another source is selected, Control or
// Command is held, or it is a command key. Otherwise the layout decides, and a key it has no glyph
// for is swallowed so that the input source's character does not slip in. Option on A has the
// glyph 𐑭, yet it is swallowed unless the field edits an option face.
TEST(GlyphFieldKeys, KeysFollowTheSelectedInputSourceAndTheLayoutsFaces) {
    struct Case {
        const char* name;
        std::optional<GlyphKeyTranslation> translation;
        KeyDown key;
        bool isCommandKey;
        // Whether the field edits an option face, where Option may type; on a tap face Option with
        // a letter types nothing.
        bool typesOptionFaces;
        GlyphFieldKeys::Outcome expected;
    };
    const Case cases[] = {
        {"no translation: the input source types", std::nullopt, {keyA, 0}, false, false, {Kind::standard, {}}},
        {"another input source types", translation(false), {keyA, 0}, false, false, {Kind::standard, {}}},
        {"a letter types the layout's glyph", translation(true), {keyA, 0}, false, false, {Kind::inserted, "𐑨"}},
        {"Shift is the layout's business",
         translation(true),
         {keyA, Modifier::shift},
         false,
         false,
         {Kind::inserted, "𐑨"}},
        {"Space, blank in the layout, types nothing",
         translation(true),
         {keySpace, 0},
         false,
         false,
         {Kind::swallowed, {}}},
        {"Option on a tap face types nothing",
         translation(true),
         {keyA, Modifier::option},
         false,
         false,
         {Kind::swallowed, {}}},
        {"Option on an option face types the option glyph",
         translation(true),
         {keyA, Modifier::option},
         false,
         true,
         {Kind::inserted, "𐑭"}},
        {"Option with an arrow moves the caret",
         translation(true),
         {keyLeft, Modifier::option},
         true,
         false,
         {Kind::standard, {}}},
        {"Control shortcuts work", translation(true), {keyA, Modifier::control}, false, false, {Kind::standard, {}}},
        {"Command with Option is a shortcut too",
         translation(true),
         {keyA, Modifier::command | Modifier::option},
         false,
         false,
         {Kind::standard, {}}},
        {"command keys keep their meaning", translation(true), {keyLeft, 0}, true, false, {Kind::standard, {}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GlyphFieldKeys::handle(c.translation, c.key, c.isCommandKey, c.typesOptionFaces), c.expected)
            << c.name;
    }
}

// A command key has exactly one control or format character, or is reported as having none. Empty
// text alone does not make one, and neither does a tab followed by a letter.
TEST(GlyphFieldKeys, CommandKeysAreThoseWithoutACharacterOfTheirOwn) {
    struct Case {
        const char* characters;
        // Tells an arrow or function key from a key whose text merely came out empty; both arrive
        // with an empty string.
        bool hasNoCharacter;
        bool expected;
    };
    const Case cases[] = {
        {"\t", false, true},   {"\r", false, true},     {"\x1b", false, true},
        {"\x7f", false, true}, {"\u200d", false, true},  // a format character
        {"", true, true},                                // an arrow or a function key
        {"a", false, false},   {" ", false, false},     {"𐑨", false, false},
        {"", false, false},    {"\ta", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GlyphFieldKeys::isCommandKey(c.characters, c.hasNoCharacter), c.expected)
            << "'" << c.characters << "' " << c.hasNoCharacter;
    }
}

// The physical code is the X keycode less 8, so 38 becomes 30. Keycode 0 stays 0 and does not wrap
// around below zero.
TEST(GlyphKeyTranslation, NativeKeysBecomePhysicalKeysWithTheirModifiers) {
    EXPECT_EQ(KeyDown::ofNative(38, 0), (KeyDown{keyA, 0}));
    // Shift, Lock, Control, and AltGr's Level 3.
    EXPECT_EQ(KeyDown::ofNative(38, 0x1 | 0x2 | 0x4 | 0x80),
              (KeyDown{keyA, Modifier::shift | Modifier::capsLock | Modifier::control | Modifier::option}));
    // Alt and Super read as Command; Num Lock is no modifier.
    EXPECT_EQ(KeyDown::ofNative(38, 0x8 | 0x10), (KeyDown{keyA, Modifier::command}));
    // Super by itself gives the same Command as Alt did above.
    EXPECT_EQ(KeyDown::ofNative(38, 0x40), (KeyDown{keyA, Modifier::command}));
    // A synthesised event names no physical key.
    EXPECT_EQ(KeyDown::ofNative(0, 0), (KeyDown{0, 0}));
}

TEST(GlyphKeyTranslation, FieldsFindTheTranslationOfTheirNearestPage) {
    testing::offscreenApplication();
    QWidget window;
    auto* page = new QWidget(&window);
    auto* field = new QWidget(page);
    // Neither the field nor any of its parents has a translation yet, so there is nothing to find.
    EXPECT_FALSE(GlyphKeyTranslation::of(*field));

    // The two differ in their selected flag, which shows below which of them was found.
    GlyphKeyTranslation::place(translation(true), window);
    GlyphKeyTranslation::place(translation(false), *page);
    auto found = GlyphKeyTranslation::of(*field);
    ASSERT_TRUE(found);
    // False is the page's flag: the page is nearer to the field than the window and wins.
    EXPECT_FALSE(found->isVelkKeysSelected());

    // Placing no value removes the page's translation, and the search goes on up to the window's.
    GlyphKeyTranslation::place(std::nullopt, *page);
    found = GlyphKeyTranslation::of(*field);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->isVelkKeysSelected());
    EXPECT_FALSE(GlyphKeyTranslation::of(QWidget()));
}

}  // namespace
}  // namespace velk
