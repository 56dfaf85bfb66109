// The program as the desktop runs it: a private ibus-daemon starts the velk-keys just built, GTK 3 and Qt 6
// fields under Xvfb are its clients, and xdotool types on the virtual keyboard and clicks. This test plays the
// desktop's panel, which shows the input menu and passes on the items chosen in it.
#include "App/SecondSpellingChoice.hpp"
#include "support/ClientField.hpp"
#include "support/DesktopPanel.hpp"
#include "support/EngineProcess.hpp"
#include "support/EngineSession.hpp"
#include "support/RealSessionTools.hpp"
#include "support/WindowFrame.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <ibus.h>
#include <sys/prctl.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velk {
namespace {

using testing::builtVersion;
using testing::click;
using testing::ClientField;
using testing::contents;
using testing::defaultsFile;
using testing::DesktopPanel;
using testing::engines;
using testing::expectNothingLeftRunning;
using testing::focusedWindow;
using testing::outputOf;
using testing::residentMegabytes;
using testing::runToEnd;
using testing::runUntil;
using testing::shownWindowNamed;
using testing::shownWindowOf;
using testing::ViewerAtStart;
using testing::WindowFrame;

// The engine starts as after its first run, with the built version recorded, so that the welcome page does not
// take the keyboard from the field typed into; or, for the first run, with none. The sanitizers' build paints the
// keyboard viewer on every key many times slower than users' builds, enough to hold keys back; there the engine
// starts with the viewer hidden.
#ifdef __SANITIZE_ADDRESS__
constexpr ViewerAtStart viewer = ViewerAtStart::hidden;
#else
constexpr ViewerAtStart viewer = ViewerAtStart::shown;
#endif

// Milliseconds from sending a key event to the engine's answer, which comes after the key's commit, sorted.
// Each time holds the hops through the daemon both ways; the times of a key the engine declines at once
// (F5, which types nothing) tell what the hops take.
struct KeyTimes {
    std::vector<double> typing;
    std::vector<double> declined;
};

// Types a word again and again from a client of the test's own, which reports its text as GTK does.
KeyTimes keyTimes(IBusBus* bus, int words) {
    IBusInputContext* context = ibus_bus_create_input_context(bus, "velk-timing");
    // The text as an application keeps it: commits, and the keys the engine declines or forwards.
    struct Text {
        IBusInputContext* context;
        std::string committed;
        void add(const char* more) {
            committed += more;
            report();
        }
        // The caret is at the end: the offset is negative.
        void remove(gint offset, guint count) {
            const glong length = g_utf8_strlen(committed.c_str(), -1);
            const char* start = g_utf8_offset_to_pointer(committed.c_str(), length + offset);
            const char* end = g_utf8_offset_to_pointer(start, count);
            committed.erase(start - committed.c_str(), end - start);
            report();
        }
        void report() {
            const guint length = g_utf8_strlen(committed.c_str(), -1);
            ibus_input_context_set_surrounding_text(context, ibus_text_new_from_string(committed.c_str()), length,
                                                    length);
        }
    } text{context, ""};
    g_signal_connect(context, "commit-text", G_CALLBACK(+[](IBusInputContext*, IBusText* sent, gpointer data) {
                         static_cast<Text*>(data)->add(ibus_text_get_text(sent));
                     }),
                     &text);
    g_signal_connect(context, "delete-surrounding-text",
                     G_CALLBACK(+[](IBusInputContext*, gint offset, guint count, gpointer data) {
                         static_cast<Text*>(data)->remove(offset, count);
                     }),
                     &text);
    g_signal_connect(context, "forward-key-event",
                     G_CALLBACK(+[](IBusInputContext*, guint keyval, guint, guint state, gpointer data) {
                         if (keyval == IBUS_KEY_space && (state & IBUS_RELEASE_MASK) == 0) {
                             static_cast<Text*>(data)->add(" ");
                         }
                     }),
                     &text);
    bool shownMenu = false;
    g_signal_connect(context, "register-properties", G_CALLBACK(+[](IBusInputContext*, IBusPropList*, gpointer shown) {
                         *static_cast<bool*>(shown) = true;
                     }),
                     &shownMenu);
    ibus_input_context_set_capabilities(context, IBUS_CAP_FOCUS | IBUS_CAP_SURROUNDING_TEXT | IBUS_CAP_PROPERTY);
    ibus_input_context_focus_in(context);
    ibus_input_context_set_surrounding_text(context, ibus_text_new_from_static_string(""), 0, 0);
    ibus_input_context_set_engine(context, "velk-keys");
    // The engine shows its menu once it serves the context.
    EXPECT_TRUE(runUntil([&] { return shownMenu; }, 5000)) << "the engine did not take the timing context";
    const auto send = [&](guint keyval, guint keycode, guint state) {
        std::optional<bool> answered;
        const auto sent = std::chrono::steady_clock::now();
        ibus_input_context_process_key_event_async(
            context, keyval, keycode, state, -1, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer answer) {
                *static_cast<std::optional<bool>*>(answer) =
                    ibus_input_context_process_key_event_async_finish(IBUS_INPUT_CONTEXT(source), result, nullptr);
            },
            &answered);
        // Blocking turns, so the time is not rounded up to a polling step; the call times out on its own.
        while (!answered) g_main_context_iteration(nullptr, TRUE);
        const double time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count();
        if (!*answered && keyval == IBUS_KEY_space && (state & IBUS_RELEASE_MASK) == 0) text.add(" ");
        return time;
    };
    // "𐑐𐑰𐑐𐑤 ", corrected at its space, again and again: h v h i Space as evdev codes.
    const std::vector<std::pair<guint, guint>> keys{
        {IBUS_KEY_h, 35}, {IBUS_KEY_v, 47}, {IBUS_KEY_h, 35}, {IBUS_KEY_i, 23}, {IBUS_KEY_space, 57}};
    KeyTimes times;
    const auto press = [&](guint keyval, guint keycode, std::vector<double>& into) {
        into.push_back(send(keyval, keycode, 0));
        send(keyval, keycode, IBUS_RELEASE_MASK);
        // A person's pace, so that the client has caught up before the next key.
        runUntil([] { return false; }, 20);
    };
    for (int word = 0; word < words; ++word) {
        for (const auto& [keyval, keycode] : keys) press(keyval, keycode, times.typing);
        press(IBUS_KEY_F5, 63, times.declined);
    }
    // The first key, typed as the engine is set, arrives; the sanitizer build can leave a word uncorrected while
    // the pace catches up, so the corrections are looked for further on.
    EXPECT_EQ(text.committed.rfind("𐑐𐑰𐑐", 0), 0U) << "typed \"" << text.committed << "\"";
    EXPECT_NE(text.committed.find("𐑐𐑰𐑐𐑩𐑤 𐑐𐑰𐑐𐑩𐑤 "), std::string::npos) << "typed \"" << text.committed << "\"";
    ibus_input_context_focus_out(context);
    g_object_unref(context);
    std::sort(times.typing.begin(), times.typing.end());
    std::sort(times.declined.begin(), times.declined.end());
    return times;
}

TEST(TypingThroughIBus, TheProgramTypesShavianIntoARealApplication) {
    ASSERT_EQ(testing::missingRealSessionTool(), "");
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    {
        testing::EngineSession session(builtVersion(), viewer);
        DesktopPanel& panel = session.panel();

        auto entry = std::make_unique<ClientField>(session.folder(), "entry");
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(testing::chooseEngine(session.bus(), "velk-keys")) << "the daemon did not start the engine";
        // The imperial layout, the default: p s k types 𐑒𐑨𐑑 ("cat").
        entry->type({"p"}, 0);
        EXPECT_SHOWS(*entry, "𐑒");
        const double firstKey = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        entry->type({"s", "k"});
        EXPECT_SHOWS(*entry, "𐑒𐑨𐑑");
        ASSERT_EQ(engines().size(), 1U) << "one engine process";
        const pid_t engine = engines().front();

        EXPECT_TRUE(runUntil([&] { return panel.holds("layout:imperial*"); }, 5000))
            << "no menu with the layout checked";

        // Caps Lock selects the Latin letters; off again, Shavian.
        entry->type({"space", "Caps_Lock", "c", "a", "t", "Caps_Lock", "p"});
        EXPECT_SHOWS(*entry, "𐑒𐑨𐑑 cat𐑒");

        // The IGC layout, chosen in the menu, forms compound letters: ado then roar is array.
        panel.choose("layout:igc");
        EXPECT_TRUE(runUntil([&] { return panel.holds("layout:igc*"); }, 5000)) << "the chosen layout is not checked";
        entry->type({"space", "q", "l"});
        EXPECT_SHOWS(*entry, "𐑒𐑨𐑑 cat𐑒 𐑸");

        // A word the dictionaries know better is corrected at Space; BackSpace takes back the space, then the
        // correction.
        entry->type({"space", "h", "v", "h", "i", "space"}, 120);
        EXPECT_SHOWS(*entry, "𐑒𐑨𐑑 cat𐑒 𐑸 𐑐𐑰𐑐𐑩𐑤 ");
        entry->type({"BackSpace", "BackSpace"}, 120);
        EXPECT_SHOWS(*entry, "𐑒𐑨𐑑 cat𐑒 𐑸 𐑐𐑰𐑐𐑤");
        // Space and Return typed fast after a word: the correction, its space and Return keep their order.
        entry->type({"space", "i", "d", "k", "i"});
        entry->type({"space", "Return"}, 10);
        EXPECT_SHOWS(*entry, "𐑒𐑨𐑑 cat𐑒 𐑸 𐑐𐑰𐑐𐑤 𐑤𐑦𐑑𐑩𐑤 ⏎");

        const auto served = [&panel](std::size_t contexts) {
            return runUntil([&] { return panel.contexts() > contexts && panel.servesFocused(); }, 5000);
        };
        // A password field gets no correction.
        {
            const std::size_t contexts = panel.contexts();
            ClientField password(session.folder(), "password", ClientField::Kind::gtkPassword);
            EXPECT_TRUE(served(contexts)) << "the engine does not serve the password field";
            password.type({"h", "v", "h", "i", "space"}, 120);
            EXPECT_SHOWS(password, "𐑐𐑰𐑐𐑤 ");
        }
        // In a multi-line field a word typed right after Return is corrected too, though its first letter
        // comes before the field has reported the new line.
        {
            const std::size_t contexts = panel.contexts();
            ClientField lines(session.folder(), "lines", ClientField::Kind::gtkTextView);
            EXPECT_TRUE(served(contexts)) << "the engine does not serve the multi-line field";
            lines.type({"h", "v", "h", "i", "space"}, 120);
            EXPECT_SHOWS(lines, "𐑐𐑰𐑐𐑩𐑤 ");
            lines.type({"Return", "h"}, 0);
            lines.type({"v", "h", "i", "space"}, 120);
            EXPECT_SHOWS(lines, "𐑐𐑰𐑐𐑩𐑤 \n𐑐𐑰𐑐𐑩𐑤 ");
        }
        const KeyTimes times = keyTimes(session.bus(), 40);
        const auto percentile = [](const std::vector<double>& sorted, std::size_t p) {
            return sorted[sorted.size() * p / 100];
        };
        const double megabytes = residentMegabytes(engine);
        std::printf(
            "[ measured ] key event to answer through the daemon: typing p50 %.2f ms, p99 %.2f ms; a key "
            "declined at once p50 %.2f ms, p99 %.2f ms\n",
            percentile(times.typing, 50), percentile(times.typing, 99), percentile(times.declined, 50),
            percentile(times.declined, 99));
        std::printf("[ measured ] start to first key %.0f ms; engine resident memory %.1f MB\n", firstKey * 1000,
                    megabytes);
#ifndef __SANITIZE_ADDRESS__
        // The sanitizers slow the start itself several times over; the figure still shows there.
        EXPECT_LT(firstKey, 0.3) << "the first key waited for the word data";
#endif

        // The client going away leaves the engine serving the next one.
        entry->close();
        const std::size_t contexts = panel.contexts();
        entry = std::make_unique<ClientField>(session.folder(), "second");
        EXPECT_TRUE(served(contexts)) << "the engine does not serve the second client";
        entry->type({"q", "l"});
        EXPECT_SHOWS(*entry, "𐑸");
        EXPECT_EQ(engines(), std::vector<pid_t>{engine}) << "the engine did not survive its client";

        // "Settings…" opens the utility window on its Settings tab. Typing into the application goes on while
        // the window is open, beside the keyboard viewer, and after Ctrl+W has closed it, the keys going through
        // the same process.
        panel.choose("settings");
        std::optional<std::string> settings;
        EXPECT_TRUE(
            runUntil([&] { return (settings = shownWindowNamed(engine, "Velk Keys Settings")).has_value(); }, 5000))
            << "no Settings window";
        const auto typesAgain = [&](const std::string& expected) {
            entry->focus();
            EXPECT_TRUE(runUntil([&] { return panel.servesFocused(); }, 5000)) << "the engine does not serve the field";
            entry->type({"q", "l"});
            EXPECT_SHOWS(*entry, expected);
        };
        typesAgain("𐑸𐑸");
        if (settings) {
            EXPECT_EQ(runToEnd({"xdotool", "windowfocus", "--sync", *settings}), 0);
            EXPECT_EQ(runToEnd({"xdotool", "key", "ctrl+w"}), 0);
            EXPECT_TRUE(runUntil([&] { return !shownWindowNamed(engine, "Velk Keys Settings"); }, 5000))
                << "Ctrl+W left the window open";
        }
        typesAgain("𐑸𐑸𐑸");
        entry.reset();

        session.stopDaemon();
        EXPECT_TRUE(runUntil([] { return engines().empty(); }, 5000)) << "the engine outlived the daemon";
    }
    expectNothingLeftRunning();
}

TEST(TypingThroughIBus, CorrectionsAndTheirPopupsWorkInGtkAndQtFields) {
    ASSERT_EQ(testing::missingRealSessionTool(), "");
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    {
        testing::EngineSession session(builtVersion(), viewer);
        DesktopPanel& panel = session.panel();
        // 𐑩𐑚𐑭𐑫𐑑, "about" mistyped.
        const int secondChoice = testing::secondSpellingChoiceOffset("𐑩𐑚𐑭𐑫𐑑");

        struct Case {
            const char* name;
            ClientField::Kind kind;
        };
        const Case cases[] = {{"GTK entry", ClientField::Kind::gtkEntry},
                              {"GTK text view", ClientField::Kind::gtkTextView},
                              {"Qt line edit", ClientField::Kind::qtLineEdit},
                              {"Qt text edit", ClientField::Kind::qtTextEdit}};
        {
            ClientField warmUp(session.folder(), "warm-up");
            ASSERT_TRUE(testing::chooseEngine(session.bus(), "velk-keys")) << "the daemon did not start the engine";
            // The IGC layout forms compound letters and types the imperial layout's letters otherwise.
            ASSERT_TRUE(runUntil([&] { return panel.holds("layout:imperial*"); }, 5000)) << "no menu";
            panel.choose("layout:igc");
            ASSERT_TRUE(runUntil([&] { return panel.holds("layout:igc*"); }, 5000));
            // The engine loads its words in the background (the sanitizers slow that down several times over):
            // 𐑐𐑰𐑐𐑤 is typed again until it is corrected.
            const auto words = [&] {
                const std::string text = warmUp.text();
                return std::count(text.begin(), text.end(), ' ');
            };
            bool corrects = false;
            for (int typed = 1; typed <= 40 && !corrects; ++typed) {
                warmUp.type({"h", "v", "h", "i", "space"}, 120);
                ASSERT_TRUE(runUntil([&] { return words() == typed; }))
                    << "the field holds \"" << warmUp.text() << "\"";
                corrects = warmUp.text().ends_with("𐑐𐑰𐑐𐑩𐑤 ");
            }
            ASSERT_TRUE(corrects) << "no word was corrected";
        }
        ASSERT_EQ(engines().size(), 1U);
        const pid_t engine = engines().front();

        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const int menus = panel.registrations();
            ClientField field(session.folder(), c.name, c.kind);
            ASSERT_TRUE(runUntil([&] { return panel.registrations() > menus; }, 5000))
                << "the engine does not serve it";
            // Popups to the left of the caret stay clear of the screen's edge.
            field.moveTo(300, 200);
            const std::optional<WindowFrame> frame = WindowFrame::of(field.window());
            ASSERT_TRUE(frame);
            // The popup stands under the field's line, within the field's width, and the field keeps the focus.
            const auto expectNearTheField = [&](const WindowFrame& popup) {
                EXPECT_GE(popup.y, frame->y);
                EXPECT_LE(popup.y, frame->bottom() + 10);
                EXPECT_GE(popup.right(), frame->x);
                EXPECT_LT(popup.x, frame->right());
                EXPECT_EQ(focusedWindow(), field.window() + "\n") << "the popup took the focus";
            };

            // 𐑚𐑦𐑪𐑒𐑟 is corrected at Space; the popup under the word takes the correction back.
            field.type({"p"}, 0);
            ASSERT_TRUE(field.shows("𐑒")) << "the field holds \"" << field.text() << "\"";
            field.type({"s", "k", "space", "b", "d", "a", "p", "m", "space"}, 120);
            EXPECT_SHOWS(field, "𐑒𐑨𐑑 𐑚𐑦𐑒𐑪𐑟 ");
            const std::optional<std::string> takeBack = shownWindowOf(engine, 3000);
            ASSERT_TRUE(takeBack) << "no take-back popup; the field holds \"" << field.text() << "\"";
            const std::optional<WindowFrame> button = WindowFrame::of(*takeBack);
            ASSERT_TRUE(button);
            expectNearTheField(*button);
            EXPECT_LT(button->x, frame->x + frame->width / 4) << "not under the word it takes back";
            click(button->x + button->width / 2, button->y + button->height / 2);
            EXPECT_SHOWS(field, "𐑒𐑨𐑑 𐑚𐑦𐑪𐑒𐑟 ");
            EXPECT_EQ(focusedWindow(), field.window() + "\n") << "the click took the focus";

            // BackSpace takes back the space, then the correction; a typed pair becomes its compound letter.
            field.type({"h", "v", "h", "i", "space"}, 120);
            EXPECT_SHOWS(field, "𐑒𐑨𐑑 𐑚𐑦𐑪𐑒𐑟 𐑐𐑰𐑐𐑩𐑤 ");
            field.type({"BackSpace", "BackSpace"}, 120);
            EXPECT_SHOWS(field, "𐑒𐑨𐑑 𐑚𐑦𐑪𐑒𐑟 𐑐𐑰𐑐𐑤");
            field.type({"space", "q", "l"}, 90);
            EXPECT_SHOWS(field, "𐑒𐑨𐑑 𐑚𐑦𐑪𐑒𐑟 𐑐𐑰𐑐𐑤 𐑸");

            // A pause after a word the dictionaries do not know offers other spellings; the second replaces it.
            field.type({"space", "f", "b", "q", "3", "k"}, 90);
            EXPECT_SHOWS(field, "𐑒𐑨𐑑 𐑚𐑦𐑪𐑒𐑟 𐑐𐑰𐑐𐑤 𐑸 𐑩𐑚𐑭𐑫𐑑");
            const std::optional<std::string> spellings = shownWindowOf(engine, 3000);
            ASSERT_TRUE(spellings) << "no spellings offered; the field holds \"" << field.text() << "\"";
            const std::optional<WindowFrame> choices = WindowFrame::of(*spellings);
            ASSERT_TRUE(choices);
            expectNearTheField(*choices);
            click(choices->x + secondChoice + 8, choices->y + choices->height / 2);
            EXPECT_SHOWS(field, "𐑒𐑨𐑑 𐑚𐑦𐑪𐑒𐑟 𐑐𐑰𐑐𐑤 𐑸 𐑩𐑚𐑬𐑑 ");
        }
        session.stopDaemon();
        EXPECT_TRUE(runUntil([] { return engines().empty(); }, 5000)) << "the engine outlived the daemon";
    }
    expectNothingLeftRunning();
}

// The first activation opens the welcome page, which takes the keyboard, and records the version; once the page
// is closed the field types again, and later activations leave the keyboard with it.
TEST(TypingThroughIBus, TheFirstActivationShowsTheWelcomePageOnce) {
    ASSERT_EQ(testing::missingRealSessionTool(), "");
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    {
        testing::EngineSession session(std::nullopt, viewer);
        DesktopPanel& panel = session.panel();

        ClientField entry(session.folder(), "entry");
        ASSERT_TRUE(testing::chooseEngine(session.bus(), "velk-keys")) << "the daemon did not start the engine";
        ASSERT_TRUE(runUntil([] { return engines().size() == 1; }, 5000));
        const pid_t engine = engines().front();
        const auto focused = [] {
            const std::string window = focusedWindow();
            return window.substr(0, window.find('\n'));
        };
        const auto engineHasTheKeyboard = [&] {
            return outputOf({"xdotool", "getwindowpid", focused()}) == std::to_string(engine) + "\n";
        };
        EXPECT_TRUE(runUntil(engineHasTheKeyboard, 5000)) << "no welcome page took the keyboard";
        EXPECT_EQ(outputOf({"xdotool", "getwindowname", focused()}), "Velk Keys\n");
        const auto recorded = [] {
            const nlohmann::json stored = nlohmann::json::parse(contents(defaultsFile()), nullptr, false);
            return stored.is_object() && stored.value("RecordedVersion", "") == builtVersion();
        };
        EXPECT_TRUE(runUntil(recorded, 5000)) << "the version was not recorded: " << contents(defaultsFile());

        EXPECT_EQ(runToEnd({"xdotool", "key", "ctrl+w"}), 0);
        EXPECT_TRUE(runUntil([&] { return !engineHasTheKeyboard(); }, 5000)) << "Ctrl+W left the page open";
        entry.focus();
        EXPECT_TRUE(runUntil([&] { return panel.servesFocused(); }, 5000)) << "the engine does not serve the field";
        entry.type({"p"}, 0);
        EXPECT_SHOWS(entry, "𐑒");
        // That activation, a while later, has left the keyboard with the field.
        EXPECT_FALSE(runUntil(engineHasTheKeyboard, 1000)) << "the welcome page opened again";
        entry.type({"s", "k"});
        EXPECT_SHOWS(entry, "𐑒𐑨𐑑");

        session.stopDaemon();
        EXPECT_TRUE(runUntil([] { return engines().empty(); }, 5000)) << "the engine outlived the daemon";
    }
    expectNothingLeftRunning();
}

}  // namespace
}  // namespace velk
