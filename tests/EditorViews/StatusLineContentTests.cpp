/*
 * Checks which message and which scope line the status line derives from an editing session. Each
 * case builds its session with the steps a user would take, and the content computed from it is
 * compared as a whole with the expected one. Several cases let conditions hold at once to fix
 * their order: a refusal hides a missing name and lost letters, and a missing name hides lost
 * letters. The printing functions turn a failed comparison into readable text.
 */
#include "EditorViews/StatusLineContent.hpp"

#include "Core/Definitions/KeyBinding.hpp"
#include "Editor/LayoutEditingSessionFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace velk {
namespace {

using namespace velk::testing;
using Content = StatusLineContent;

const std::string ash = "\U00010469", woe = "\U00010462";
const ShownKeyboard phone = ShownKeyboard::device(KeyboardSize::compact);

// What a failure prints: the message's kind and texts, and the scope line.
std::ostream& operator<<(std::ostream& out, const Content::Message& message) {
    // The last branch takes whatever the others do not, which is the hint. Another alternative
    // without a note member would fail to compile there until it gets its own branch.
    std::visit(
        [&](const auto& shown) {
            using Shown = std::decay_t<decltype(shown)>;
            if constexpr (std::is_same_v<Shown, Content::Refused>) {
                out << "refused: " << shown.message;
            } else if constexpr (std::is_same_v<Shown, Content::NameNeeded>) {
                out << "name needed";
            } else if constexpr (std::is_same_v<Shown, Content::Untypable>) {
                out << "untypable:";
                for (const auto& loss : shown.losses) {
                    out << " [";
                    for (const auto& letter : loss.letters) out << letter;
                    out << " " << loss.place << "]";
                }
                out << " " << shown.remedy.value_or("");
            } else {
                out << "hint: " << shown.note.value_or("(every letter)");
            }
        },
        message);
    return out;
}

}  // namespace

// GoogleTest finds PrintTo through the namespace of the argument's type. It has to stand in velk
// itself, so the unnamed namespace is closed before it and opened again after.
void PrintTo(const StatusLineContent& content, std::ostream* out) {
    *out << content.message;
    if (content.scope) {
        *out << " | " << content.scope->text << (content.scope->showsPadlock ? " (padlock)" : "");
    }
}

namespace {

// The key's tap face becomes a sign, so the letter it typed is lost where the scope reaches.
void retype(Session& session, const std::string& token, const std::string& glyph = "~") {
    // The tap focuses the key, the typing replaces its face and leaving the focus makes the edit
    // count. A failed ASSERT leaves only this helper; the calling test goes on.
    session.tap(Target::key(token));
    session.type(glyph);
    ASSERT_TRUE(session.leaveFocus());
}

TEST(StatusLineContent, ARefusalFirstThenAWarningThenTheHint) {
    // Sessions are stored as functions, so each one is built only when its case runs.
    const struct {
        const char* name;
        std::function<Session()> session;
        Content content;
    } cases[] = {
        {"nothing to say on a touch keyboard",
         [] { return unsavedSession(Layout::velkQWERTY, phone); },
         {Content::Hint{}, std::nullopt}},
        {"the desktop's hint",
         [] { return unsavedSession(Layout::velkQWERTY); },
         {Content::Hint{"Click \u2325 for the faces typed with Option"}, std::nullopt}},
        {"a letter lost on every size",
         [] {
             auto session = unsavedSession(Layout::velkQWERTY);
             // The scope has not been narrowed, so this one edit loses the letter on every size.
             retype(session, "q");
             return session;
         },
         {Content::Untypable{{{{ash}, "on any size"}}, std::nullopt}, std::nullopt}},
        {"the same letter lost size by size",
         [] {
             auto session = unsavedSession(Layout::velkQWERTY, phone);
             session.switchScope(Scope::thisVariant);
             retype(session, "q");
             // The scope stays on one variant, so q must be retyped here too. The two partial
             // losses of one letter then merge into "on any size".
             session.lookAt(ShownKeyboard::desktop());
             retype(session, "q");
             return session;
         },
         {Content::Untypable{{{{ash}, "on any size"}}, std::nullopt},
          Content::Scope{"Edits change only the full-size iPad and the desktop", true}}},
        {"different letters lost on each size",
         [] {
             auto session = unsavedSession(Layout::velkQWERTY, phone);
             session.switchScope(Scope::thisVariant);
             retype(session, "q");
             session.lookAt(ShownKeyboard::desktop());
             // Another key than on the phone, so the two losses stay apart, each with its own
             // place.
             retype(session, "w");
             // Widening the scope again removes the scope line but leaves both earlier edits as
             // they are.
             session.switchScope(Scope::allSizes);
             return session;
         },
         {Content::Untypable{{{{ash}, "on the phone and small iPad"}, {{woe}, "on the full-size iPad"}}, std::nullopt},
          std::nullopt}},
        {"letters a wider phone keyboard has room for",
         [] {
             auto session = unsavedSession(Layout::velkDUVO);
             // Only the mobile geometry changes, so the loss is named for the phone and small iPad
             // alone, and the message carries a remedy.
             session.setMobileGeometry(MobileGeometry::velkQWERTY);
             return session;
         },
         {Content::Untypable{{{{"\U00010472", "\U00010475"}, "on the phone and small iPad"}},
                             std::string(Content::moreKeysRemedy)},
          std::nullopt}},
        {"an unnamed layout saved on demand, letters lost too",
         [] {
             auto session = unsavedSession(Layout::velkQWERTY);
             retype(session, "q");
             // A name made only of white space counts as no name.
             session.setDisplayName(" \n");
             return session;
         },
         {Content::NameNeeded{}, std::nullopt}},
        {"the suppressor just picked, letters lost",
         [] {
             auto session = unsavedSession(Layout::velkQWERTY);
             retype(session, "q");
             session.tap(Target::key("w"));
             // The key is still focused after this pick, and the hint about the next step goes
             // before the warning about the letter lost on q.
             session.pick(std::string(KeyBinding::ligatureSuppressor));
             return session;
         },
         {Content::Hint{"Now click a letter, or leave it on its own"}, std::nullopt}},
        {"a refusal, whatever else holds",
         [] {
             auto session = unsavedSession(Layout::velkQWERTY);
             retype(session, "q");
             session.setDisplayName("");
             // A narrowed scope would normally add its own line; the expected content has none, so
             // a refusal hides that too.
             session.switchScope(Scope::thisVariant);
             session.tap(Target::key("w"));
             session.type("");
             // ASSERT cannot be used here, because it returns no value and this function must
             // return a session.
             EXPECT_FALSE(session.leaveFocus());
             return session;
         },
         {Content::Refused{"Every key must type something when tapped, so no tap face can be left empty. Nothing "
                           "changed."},
          std::nullopt}},
        {"the option face's reach, without the padlock",
         [] {
             auto session = unsavedSession(Layout::velkQWERTY);
             // With the option face already chosen, the hint that points to it is gone and only
             // the scope line remains.
             session.switchFace(Face::option);
             session.switchScope(Scope::thisVariant);
             return session;
         },
         {Content::Hint{}, Content::Scope{"Option faces are only for the desktop", false}}},
        {"one size's reach while a ligature slot is focused",
         [] {
             auto session = unsavedSession(Layout::igc, phone);
             session.setMobileGeometry(MobileGeometry::imperial);
             session.switchScope(Scope::thisVariant);
             // The focused slot is what hides the scope line here, although the scope is narrowed
             // to one size.
             session.tap(Target::ligature(0, Slot::first));
             return session;
         },
         {Content::Hint{"Type a glyph, or pick one"}, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The session is built inside the trace, so a failure during its steps also names the
        // case.
        EXPECT_EQ(Content::of(c.session()), c.content);
    }
}

TEST(StatusLineContent, AnUnnamedLayoutStoredAtEachChangeNeedsNoNameWarning) {
    // The folder is declared first so that it outlives the session that stores into it.
    CustomLayoutLibraryFolder folder;
    auto session = liveSession(folder, Layout::velkQWERTY);
    // The same empty name asks for a name in an unsaved session; here the ordinary desktop hint
    // stays.
    session.setDisplayName("");
    EXPECT_EQ(Content::of(session), (Content{Content::Hint{"Click \u2325 for the faces typed with Option"}, {}}));
}

}  // namespace
}  // namespace velk
