/*
 * Checks the short texts an editing session offers: the status note, the note on how far edits
 * reach, and the mouseovers of keys. Each case builds an unsaved session on a given keyboard,
 * brings it into a state through the same calls the editor makes, such as tap, type and escape,
 * and compares the text. Several states hold at once in some cases, so the expected text also
 * shows which note wins.
 */
#include "Editor/LayoutEditingSession.hpp"

#include "Editor/LayoutEditingSessionFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace velk {
namespace {

using namespace velk::testing;

const std::string suppressor = "\u205E";

// Makes "q" differ between the sizes on the shown keyboard.
void makeSizeSpecific(Session& session) {
    // The scope has to be narrowed before typing, as the edit reaches the sizes of the scope in
    // force. With all sizes in scope, "q" would stay the same everywhere.
    session.switchScope(Scope::thisVariant);
    session.tap(Target::key("q"));
    session.type("x");
    // Leaving the focus finishes the edit, so callers start with no key focused. A failing ASSERT
    // returns from this helper only, not from the test that called it.
    ASSERT_TRUE(session.leaveFocus());
}

// Each case starts from a new session, so no focus, scope or edit carries over from the case
// before.
TEST(LayoutEditingSessionNotes, TheStatusNoteByPriority) {
    const auto fullSizeIPad = ShownKeyboard::device(KeyboardSize::fullSize);
    const auto phone = ShownKeyboard::device(KeyboardSize::compact);
    const struct {
        const char* name;
        Layout layout;
        ShownKeyboard keyboard;
        bool hardwareKeyboard;
        std::function<void(Session&)> setUp;
        std::optional<std::string> note;
    } cases[] = {
        {"a part-written row before the Option hint", Layout::igc, ShownKeyboard::desktop(), true,
         [](Session& s) {
             // One slot is filled and the others stay empty. It takes two escapes to get out: the
             // first closes the palette, the second drops the focus, and a focused slot would show
             // its own note instead.
             s.addLigatureRow();
             s.type("\U00010450");
             s.escape();
             s.escape();
         },
         "A ligature is not finished"},
        {"the desktop's tap face", Layout::igc, ShownKeyboard::desktop(), true, [](Session&) {},
         "Click \u2325 for the faces typed with Option"},
        {"the desktop's option face", Layout::velkQWERTY, ShownKeyboard::desktop(), true,
         [](Session& s) { s.tapOptionKey(); }, std::nullopt},
        {"a keyboard with keys a phone lacks", Layout::velkQWERTY, fullSizeIPad, true, [](Session&) {},
         "A phone does not have the darker keys"},
        {"the phone", Layout::velkQWERTY, phone, true, [](Session&) {}, std::nullopt},
        {"a slot of a part-written row", Layout::igc, phone, true, [](Session& s) { s.addLigatureRow(); },
         "Fill in a pair and the ligature it forms"},
        {"a slot of a complete row, the palette open and no field", Layout::igc, phone, false,
         [](Session& s) { s.tap(Target::ligature(0, Slot::second)); }, "Click it again to type a glyph"},
        {"after picking the suppressor", Layout::velkQWERTY, phone, true,
         [](Session& s) {
             // The key is still focused after the pick, yet the advice on the suppressor comes
             // before the plain prompt to type or pick a glyph.
             s.tap(Target::key("q"));
             s.pick(suppressor);
         },
         "Now click a letter, or leave it on its own"},
        {"a darkened key", Layout::velkQWERTY, fullSizeIPad, true, [](Session& s) { s.tap(Target::key("1")); },
         "A phone does not have this key"},
        {"a size-specific key", Layout::velkQWERTY, fullSizeIPad, true,
         [](Session& s) {
             // The helper leaves the focus, so "q" is tapped again. It is then being typed into as
             // well, and the difference between sizes outranks that prompt.
             makeSizeSpecific(s);
             s.tap(Target::key("q"));
         },
         "This key differs on another size"},
        {"a key being typed into", Layout::velkQWERTY, phone, true, [](Session& s) { s.tap(Target::key("q")); },
         "Type a glyph, or pick one"},
        {"a key with the palette closed", Layout::velkQWERTY, phone, true,
         [](Session& s) {
             // A single escape closes the palette but keeps the key focused, which leaves nothing
             // to say.
             s.tap(Target::key("q"));
             s.escape();
         },
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto session = unsavedSession(c.layout, c.keyboard, c.hardwareKeyboard);
        // The keyboard and the hardware flag are already set when this runs. Without a hardware
        // keyboard, a tapped slot opens the palette but no text field, hence the advice to click
        // it again.
        c.setUp(session);
        EXPECT_EQ(session.note(), c.note);
    }
}

TEST(LayoutEditingSessionNotes, TheScopeNote) {
    const struct {
        ShownKeyboard keyboard;
        Face face;
        Scope scope;
        std::string note;
    } cases[] = {
        {ShownKeyboard::desktop(), Face::optionShift, Scope::thisVariant, "Option faces are only for the desktop"},
        {ShownKeyboard::device(KeyboardSize::compact), Face::shift, Scope::allSizes, "Edits change every size"},
        {ShownKeyboard::desktop(), Face::tap, Scope::thisVariant,
         "Edits change only the full-size iPad and the desktop"},
        {ShownKeyboard::device(KeyboardSize::midSize), Face::tap, Scope::thisVariant,
         "Edits change only the phone and small iPad"},
        {ShownKeyboard::device(KeyboardSize::fullSize), Face::shift, Scope::thisVariant,
         "Edits change only the full-size iPad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        auto session = unsavedSession(Layout::igc, c.keyboard);
        // The Option face decides the note even though the scope is narrowed too. With the narrow
        // scope, the phone and the small iPad count as one variant, while a Shift edit on the
        // full-size iPad doesn't name the desktop.
        session.switchFace(c.face);
        session.switchScope(c.scope);
        EXPECT_EQ(session.scopeNote(), c.note);
    }
}

TEST(LayoutEditingSessionNotes, KeyMouseovers) {
    const std::string shiftText = "Switches between what the keys type alone and with Shift";
    const std::string optionText = "Switches between what the keys type alone and with Option";
    const std::string nothingText = "Does nothing here: Mac apps use it for shortcuts";
    const struct {
        std::string token;
        std::optional<std::string> text;
    } modifiers[] = {
        {"shift", shiftText},     {"shift2", shiftText},     {"option", optionText},   {"option2", optionText},
        {"control", nothingText}, {"control2", nothingText}, {"command", nothingText}, {"command2", nothingText},
        {"shift3", std::nullopt}, {"q", std::nullopt},       {"space", std::nullopt},
    };
    for (const auto& c : modifiers) {
        SCOPED_TRACE(c.token);
        // The token has to match as a whole: "shift2" has a text, "shift3" has none. No session is
        // needed, since the answer depends on the token alone.
        EXPECT_EQ(Session::mouseoverOfModifierKey(c.token), c.text);
    }

    auto session = unsavedSession(Layout::velkQWERTY, ShownKeyboard::device(KeyboardSize::fullSize));
    makeSizeSpecific(session);
    // The session's own lookup covers the modifiers and adds what depends on the layout: "1" is
    // missing on a phone, "q" was made to differ above, and "w" has nothing to tell.
    EXPECT_EQ(session.mouseoverOfKey("shift2"), shiftText);
    EXPECT_EQ(session.mouseoverOfKey("1"), "A phone does not have this key");
    EXPECT_EQ(session.mouseoverOfKey("q"), "This key differs on another size");
    EXPECT_EQ(session.mouseoverOfKey("w"), std::nullopt);
}

}  // namespace
}  // namespace velk
