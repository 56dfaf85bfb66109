#include "Platform/Desktop/IBusInputMethodServer.hpp"
#include "support/ChildProgram.hpp"
#include "support/PrivateIBusDaemon.hpp"
#include "support/RealSessionTools.hpp"
#include "support/TemporaryDirectory.hpp"
#include "support/VirtualDisplay.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <ibus.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace velk {
namespace {

using testing::childrenOfThisProcess;
using testing::chooseEngine;
using testing::contents;
using testing::DisplayInUse;
using testing::missingRealSessionTool;
using testing::onPath;
using testing::runToEnd;
using testing::runUntil;

// What the test handlers were asked, shared by all of them.
struct Record {
    std::vector<std::string> events;
    int liveHandlers = 0;
    bool active = false;
};

// Types Shavian for some keys, edits the text before the caret for another, and declines the rest:
//   a → commits 𐑨; b → commits 𐑚 and declines the key, which must then reach the client after the commit;
//   c → replaces the character before the caret by 𐑒; Return → commits "." and declines the key;
//   any other key is declined.
class TestHandler final : public InputMethodHandler {
public:
    TestHandler(InputMethodClient& client, Record& record) : client_(client), record_(record) {
        ++record_.liveHandlers;
    }
    ~TestHandler() override { --record_.liveHandlers; }

    void activate() override {
        record_.active = true;
        record_.events.push_back("activate");
    }
    void deactivate() override {
        record_.active = false;
        record_.events.push_back("deactivate");
    }
    bool handleKey(const InputKeyEvent& event) override {
        if (event.kind == InputKeyEvent::Kind::modifiersChanged) {
            record_.events.push_back("modifiers " + std::to_string(event.modifiers));
            return false;
        }
        record_.events.push_back("key " + (event.keyCode ? std::to_string(*event.keyCode) : std::string("none")) +
                                 (event.isRepeat ? " repeat" : ""));
        switch (event.keyCode.value_or(0xFFFF)) {
            case 0:
                return client_.insertText("𐑨", std::nullopt);
            case 11:
                client_.insertText("𐑚", std::nullopt);
                return false;
            case 8:
                return replaceCharacterBeforeCaret("𐑒");
            case 36:
                client_.insertText(".", std::nullopt);
                return false;
            default:
                return false;
        }
    }
    void reset() override {}
    void caretMoved(CaretRectangle) override {}
    void secureInputChanged(bool) override {}
    void activateMenuItem(std::string_view, bool) override {}

private:
    bool replaceCharacterBeforeCaret(std::string_view text) {
        const std::optional<InputMethodClient::Range> selection = client_.selectedRange();
        if (!selection || selection->location == 0) {
            record_.events.push_back("no text before the caret");
            return true;
        }
        // A Shavian letter takes two units: the last unit before the caret is then its low surrogate.
        const std::optional<std::u16string> last = client_.text({selection->location - 1, 1});
        const bool pair = last && !last->empty() && (*last)[0] >= 0xDC00 && (*last)[0] <= 0xDFFF;
        const std::size_t length = pair ? 2 : 1;
        if (!client_.insertText(text, InputMethodClient::Range{selection->location - length, length})) {
            record_.events.push_back("replacement refused");
        }
        return true;
    }

    InputMethodClient& client_;
    Record& record_;
};

constexpr const char* componentName = "io.tarvo.VelkKeys";
constexpr const char* engineName = "velk-keys";

TEST(IBusInputMethodServer, ARealClientGetsTheHandlersTextAndDeclinedKeysInTheOrderTyped) {
    ASSERT_EQ(missingRealSessionTool(), "");
    // Whatever the daemon or the client leaves running is handed to this process, so the end can tell.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    {
        testing::VirtualDisplay display;
        DisplayInUse displayInUse(display.name());
        testing::PrivateIBusDaemon daemon({VELK_IBUS_COMPONENT});
        Record record;
        bool disconnected = false;
        auto server = std::make_unique<IBusInputMethodServer>(IBusInputMethodServer::Options{
            componentName, engineName,
            [&record](InputMethodClient& client) { return std::make_unique<TestHandler>(client, record); },
            [] { return false; }, [&disconnected] { disconnected = true; }});

        testing::TemporaryDirectory folder;
        const std::filesystem::path textFile = folder.path() / "entry.txt";
        auto client = std::make_unique<testing::ChildProgram>(std::vector<std::string>{
            "/usr/bin/python3", std::string(VELK_TEST_FIXTURES) + "/ibus/entry-window.py", textFile.string()});
        const std::string window = client->firstLine();
        ASSERT_EQ(runToEnd({"xdotool", "windowfocus", "--sync", window}), 0);

        IBusBus* bus = ibus_bus_new();
        ASSERT_TRUE(chooseEngine(bus, engineName)) << "the daemon did not take the engine from the component file";
        ASSERT_TRUE(runUntil([&] { return record.active; })) << "the engine was never activated";
        EXPECT_EQ(record.liveHandlers, 1) << "one handler for the one input context";

        // Typed at a person's pace: each key's text, a replacement of a two-unit letter by the surrounding
        // text, and declined keys behind the commits made for them.
        ASSERT_EQ(runToEnd({"xdotool", "key", "--window", window, "--delay", "80", "a", "c", "b", "x", "Return"}), 0);
        std::string expected = "𐑒𐑚bx.⏎";
        EXPECT_TRUE(runUntil([&] { return contents(textFile) == expected; }, 5000))
            << "the field holds \"" << contents(textFile) << "\"";
        const std::vector<std::string> keys(std::find(record.events.begin(), record.events.end(), "key 0"),
                                            record.events.end());
        EXPECT_EQ(keys, (std::vector<std::string>{"key 0", "key 8", "key 11", "key 7", "key 36"}))
            << "one key-down per key, releases dropped";

        // Typed briskly, 50 ms apart (20 keys a second): a declined key must still come after the commit of its own key
        // and of the keys before. (Much faster, a few milliseconds apart, GTK lets later keys' commits overtake a key
        // it was handed back, whether returned or forwarded.)
        ASSERT_EQ(runToEnd({"xdotool", "key", "--window", window, "--delay", "50", "b", "b", "a", "b", "Return", "b",
                            "a", "x", "b"}),
                  0);
        expected += "𐑚b𐑚b𐑨𐑚b.⏎𐑚b𐑨x𐑚b";
        EXPECT_TRUE(runUntil([&] { return contents(textFile) == expected; }, 5000))
            << "the field holds \"" << contents(textFile) << "\"";

        // The client going away ends its activation (the daemon keeps the chosen engine for what takes focus
        // next, its own stand-in context here).
        const auto deactivations = [&] { return std::count(record.events.begin(), record.events.end(), "deactivate"); };
        const auto before = deactivations();
        client.reset();
        EXPECT_TRUE(runUntil([&] { return deactivations() > before; })) << "a closed client's engine stays active";

        // The daemon going away is told, so that a program the daemon started can end.
        daemon.stop();
        EXPECT_TRUE(runUntil([&] { return disconnected; })) << "the end of the daemon's bus went unnoticed";
        g_object_unref(bus);
        server.reset();
    }
    runUntil([] { return childrenOfThisProcess().empty(); }, 3000);
    const std::vector<pid_t> left = childrenOfThisProcess();
    std::string names;
    for (const pid_t pid : left) {
        names += " " + contents("/proc/" + std::to_string(pid) + "/comm");
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    EXPECT_TRUE(left.empty()) << "left running:" << names;
}

// Shows a menu of two layouts, a toggle and a command; commits 𐑨 for a, and 𐑚 for b before declining it;
// records what it is told.
class ContextHandler final : public InputMethodHandler {
public:
    ContextHandler(InputMethodClient& client, Record& record) : client_(client), record_(record) {}

    void activate() override {
        record_.active = true;
        show();
    }
    void deactivate() override { record_.active = false; }
    bool handleKey(const InputKeyEvent& event) override {
        if (event.kind != InputKeyEvent::Kind::keyDown) return false;
        if (event.keyCode == 11) {
            // Commits, then declines the key.
            client_.insertText("𐑚", std::nullopt);
            return false;
        }
        if (event.keyCode != 0) return false;
        record_.events.push_back(client_.selectedRange() ? "reports text" : "reports no text");
        return client_.insertText("𐑨", std::nullopt);
    }
    void reset() override { record_.events.push_back("reset"); }
    void caretMoved(CaretRectangle caret) override {
        record_.events.push_back("caret " + std::to_string(caret.x) + "," + std::to_string(caret.y) + " " +
                                 std::to_string(caret.width) + "x" + std::to_string(caret.height));
    }
    void secureInputChanged(bool isSecure) override {
        record_.events.push_back(std::string(isSecure ? "secure" : "not secure") +
                                 (client_.isSecureInput() == isSecure ? "" : ", but the client says otherwise"));
    }
    void activateMenuItem(std::string_view key, bool checked) override {
        record_.events.push_back("chose " + std::string(key) + (checked ? " checked" : " unchecked"));
        if (key.starts_with("layout-")) {
            layout_ = std::string(key);
            show();
        }
    }

private:
    void show() {
        using Kind = InputMenuItem::Kind;
        client_.showMenu({{Kind::radio, "layout-a", "A", layout_ == "layout-a", true},
                          {Kind::radio, "layout-b", "B", layout_ == "layout-b", true},
                          {Kind::separator, "", "", false, true},
                          {Kind::toggle, "viewer", "Show Keyboard Viewer", false, true},
                          {Kind::command, "settings", "Settings…", false, true}});
    }

    InputMethodClient& client_;
    Record& record_;
    std::string layout_ = "layout-a";
};

// Sends a key to the context without waiting, since the engine may answer on this thread, and runs the loop
// until the answer comes: whether the engine consumed the key, or none when it never answered.
std::optional<bool> answerTo(IBusInputContext* context, guint keyval, guint keycode) {
    std::optional<bool> consumed;
    ibus_input_context_process_key_event_async(
        context, keyval, keycode, 0, -1, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer answer) {
            *static_cast<std::optional<bool>*>(answer) =
                ibus_input_context_process_key_event_async_finish(IBUS_INPUT_CONTEXT(source), result, nullptr);
        },
        &consumed);
    runUntil([&] { return consumed.has_value(); });
    return consumed;
}

// The keys and check marks of a registered property list, as "layout-a* layout-b separator-1 …".
std::string describe(IBusPropList* list) {
    std::string text;
    IBusProperty* property = nullptr;
    for (guint i = 0; (property = ibus_prop_list_get(list, i)) != nullptr; ++i) {
        text += (i ? " " : "") + std::string(ibus_property_get_key(property)) +
                (ibus_property_get_state(property) == PROP_STATE_CHECKED ? "*" : "");
    }
    return text;
}

TEST(IBusInputMethodServer, AContextGetsTheMenuCommitsAndForwardedKeysAndItsStateReachesTheHandler) {
    ASSERT_TRUE(onPath("ibus-daemon")) << "ibus-daemon is missing: scripts/setup installs it";
    testing::PrivateIBusDaemon daemon({VELK_IBUS_COMPONENT});
    Record record;
    auto server = std::make_unique<IBusInputMethodServer>(IBusInputMethodServer::Options{
        componentName, engineName,
        [&record](InputMethodClient& client) { return std::make_unique<ContextHandler>(client, record); },
        [] { return false; }, [] {}});

    // A client of this test's own that shows properties but reports no surrounding text.
    IBusBus* bus = ibus_bus_new();
    IBusInputContext* context = ibus_bus_create_input_context(bus, "velk-test");
    ASSERT_NE(context, nullptr);
    std::vector<std::string> menus;
    g_signal_connect(context, "register-properties",
                     G_CALLBACK(+[](IBusInputContext*, IBusPropList* list, gpointer shown) {
                         static_cast<std::vector<std::string>*>(shown)->push_back(describe(list));
                     }),
                     &menus);
    std::vector<std::string> received;
    g_signal_connect(context, "commit-text", G_CALLBACK(+[](IBusInputContext*, IBusText* text, gpointer sent) {
                         static_cast<std::vector<std::string>*>(sent)->push_back(ibus_text_get_text(text));
                     }),
                     &received);
    g_signal_connect(context, "forward-key-event",
                     G_CALLBACK(+[](IBusInputContext*, guint keyval, guint, guint, gpointer sent) {
                         static_cast<std::vector<std::string>*>(sent)->push_back("key " + std::to_string(keyval));
                     }),
                     &received);
    ibus_input_context_set_capabilities(context, IBUS_CAP_FOCUS | IBUS_CAP_PROPERTY);
    ibus_input_context_focus_in(context);
    ASSERT_TRUE(chooseEngine(bus, engineName));
    // The daemon clears the properties of a context whose engine changes; the handler's menu follows.
    const auto shows = [&](const std::string& menu) {
        return runUntil([&] { return !menus.empty() && menus.back() == menu; }, 5000);
    };
    EXPECT_TRUE(shows("layout-a* layout-b separator-1 viewer settings")) << "no menu was shown";
    EXPECT_TRUE(record.active);

    // A radio item chosen in the menu reaches the handler, and the changed menu is shown again.
    ibus_input_context_property_activate(context, "layout-b", PROP_STATE_CHECKED);
    EXPECT_TRUE(shows("layout-a layout-b* separator-1 viewer settings")) << "the changed menu was not shown again";

    ibus_input_context_set_cursor_location(context, 10, 20, 2, 16);
    ibus_input_context_set_content_type(context, IBUS_INPUT_PURPOSE_PASSWORD, 0);
    ibus_input_context_reset(context);
    // The answer to a key, once its commits and forwarded keys have arrived.
    const auto press = [&](guint keyval, guint keycode, std::size_t arrivals) -> std::optional<bool> {
        const std::optional<bool> consumed = answerTo(context, keyval, keycode);
        if (!consumed || !runUntil([&] { return received.size() >= arrivals; })) return std::nullopt;
        return consumed;
    };
    EXPECT_EQ(press(IBUS_KEY_a, 30, 1), true);
    EXPECT_EQ(received, (std::vector<std::string>{"𐑨"}));
    // A key declined after a commit comes back forwarded behind the commit, not as the answer.
    EXPECT_EQ(press(IBUS_KEY_b, 48, 3), true);
    EXPECT_EQ(received, (std::vector<std::string>{"𐑨", "𐑚", "key " + std::to_string(IBUS_KEY_b)}));
    // A key declined with nothing committed is forwarded too, so the next key's commit cannot overtake it.
    EXPECT_EQ(press(IBUS_KEY_x, 45, 4), true);
    // A client that processes keys synchronously is not sent forwarded keys.
    ibus_input_context_set_capabilities(context, IBUS_CAP_FOCUS | IBUS_CAP_PROPERTY | IBUS_CAP_SYNC_PROCESS_KEY);
    EXPECT_EQ(press(IBUS_KEY_b, 48, 5), false);
    EXPECT_EQ(received, (std::vector<std::string>{"𐑨", "𐑚", "key " + std::to_string(IBUS_KEY_b),
                                                  "key " + std::to_string(IBUS_KEY_x), "𐑚"}));

    const std::vector<std::string> expected{"chose layout-b checked", "caret 10,20 2x16", "secure", "reset",
                                            "reports no text"};
    EXPECT_EQ(record.events, expected);

    g_object_unref(context);
    g_object_unref(bus);
    server.reset();
}

TEST(IBusInputMethodServer, AKeyTypedAsTheEngineIsChosenAgainReachesTheContext) {
    ASSERT_TRUE(onPath("ibus-daemon")) << "ibus-daemon is missing: scripts/setup installs it";
    testing::PrivateIBusDaemon daemon({VELK_IBUS_COMPONENT});
    Record record;
    auto server = std::make_unique<IBusInputMethodServer>(IBusInputMethodServer::Options{
        componentName, engineName,
        [&record](InputMethodClient& client) { return std::make_unique<ContextHandler>(client, record); },
        [] { return false; }, [] {}});
    IBusBus* bus = ibus_bus_new();
    IBusInputContext* context = ibus_bus_create_input_context(bus, "velk-test");
    ASSERT_NE(context, nullptr);
    std::vector<std::string> received;
    g_signal_connect(context, "commit-text", G_CALLBACK(+[](IBusInputContext*, IBusText* text, gpointer sent) {
                         static_cast<std::vector<std::string>*>(sent)->push_back(ibus_text_get_text(text));
                     }),
                     &received);
    ibus_input_context_set_capabilities(context, IBUS_CAP_FOCUS);
    ibus_input_context_focus_in(context);
    ASSERT_TRUE(chooseEngine(bus, engineName));
    ASSERT_TRUE(runUntil([&] { return record.active; })) << "the engine was never activated";

    // The input source chosen again and a key typed at once: the daemon makes another engine and switches
    // the context over to it while the key is under way to the engine it had.
    constexpr std::size_t times = 20;
    for (std::size_t i = 0; i < times; ++i) {
        ibus_input_context_set_engine(context, engineName);
        const std::optional<bool> consumed = answerTo(context, IBUS_KEY_a, 30);
        ASSERT_TRUE(consumed.has_value()) << "key " << i << " was not answered";
        EXPECT_TRUE(*consumed) << "key " << i;
        EXPECT_TRUE(runUntil([&] { return received.size() > i; }, 2000)) << "key " << i << "'s text never came";
    }
    // Each key's text once, whichever engine sent it.
    runUntil([] { return false; }, 100);
    EXPECT_EQ(received, std::vector<std::string>(times, "𐑨"));

    g_object_unref(context);
    g_object_unref(bus);
    server.reset();
}

// What the engine read of its clients: where each key found the caret, and how often it was activated and
// told of a moved caret.
struct Reads {
    std::vector<std::string> carets;
    int activations = 0;
    int caretMoves = 0;
};

class CaretReadingHandler final : public InputMethodHandler {
public:
    CaretReadingHandler(InputMethodClient& client, Reads& reads) : client_(client), reads_(reads) {}

    void activate() override { ++reads_.activations; }
    void deactivate() override {}
    bool handleKey(const InputKeyEvent& event) override {
        if (event.kind != InputKeyEvent::Kind::keyDown) return false;
        const std::optional<InputMethodClient::Range> selection = client_.selectedRange();
        reads_.carets.push_back(selection ? "caret " + std::to_string(selection->location) : "no text");
        return true;
    }
    void reset() override {}
    void caretMoved(CaretRectangle) override { ++reads_.caretMoves; }
    void secureInputChanged(bool) override {}
    void activateMenuItem(std::string_view, bool) override {}

private:
    InputMethodClient& client_;
    Reads& reads_;
};

TEST(IBusInputMethodServer, EachContextIsReadInTheCountLearnedOfIt) {
    ASSERT_TRUE(onPath("ibus-daemon")) << "ibus-daemon is missing: scripts/setup installs it";
    testing::PrivateIBusDaemon daemon({VELK_IBUS_COMPONENT});
    Reads reads;
    auto server = std::make_unique<IBusInputMethodServer>(IBusInputMethodServer::Options{
        componentName, engineName,
        [&reads](InputMethodClient& client) { return std::make_unique<CaretReadingHandler>(client, reads); },
        [] { return false; }, [] {}});
    IBusBus* bus = ibus_bus_new();
    // Two clients of the test's own: one counts its text in UTF-16 units as Qt does, one in characters as GTK.
    IBusInputContext* units = ibus_bus_create_input_context(bus, "velk-units");
    IBusInputContext* characters = ibus_bus_create_input_context(bus, "velk-characters");
    ASSERT_NE(units, nullptr);
    ASSERT_NE(characters, nullptr);
    for (IBusInputContext* context : {units, characters}) {
        ibus_input_context_set_capabilities(context, IBUS_CAP_FOCUS | IBUS_CAP_SURROUNDING_TEXT);
    }
    ibus_input_context_focus_in(units);
    ASSERT_TRUE(chooseEngine(bus, engineName));
    ASSERT_TRUE(runUntil([&] { return reads.activations > 0; })) << "the engine was never activated";
    // Moves the focus to the context, reports its text with the caret at `cursor`, and types a key there. The
    // daemon passes on a text only once the engine serves the context: a caret reported after it tells when.
    IBusInputContext* focused = units;
    const auto typeIn = [&](IBusInputContext* context, const char* text, guint cursor) {
        if (context != focused) {
            ibus_input_context_focus_out(std::exchange(focused, context));
            ibus_input_context_focus_in(context);
        }
        ASSERT_TRUE(runUntil([&] { return ibus_input_context_needs_surrounding_text(context); }));
        ibus_input_context_set_surrounding_text(context, ibus_text_new_from_string(text), cursor, cursor);
        const int moves = reads.caretMoves;
        ibus_input_context_set_cursor_location(context, 10 * static_cast<int>(reads.carets.size()), 0, 0, 16);
        ASSERT_TRUE(runUntil([&] { return reads.caretMoves > moves; })) << "the caret never came";
        ASSERT_TRUE(answerTo(context, IBUS_KEY_a, 30).has_value()) << "the key was not answered";
    };
    // A caret past the characters tells units; one that would split a pair read as units tells characters. The
    // engine's first focus, as the source is chosen, comes before the daemon names contexts.
    typeIn(units, "𐑒", 2);
    typeIn(characters, "𐑒", 1);
    typeIn(units, "𐑑", 2);
    // Both counts can read a caret at 4 here: at the end in characters, after the first two letters in units.
    // The texts differ, since the daemon does not pass on a text equal to the last it gave the engine.
    typeIn(characters, "𐑒𐑨 𐑒", 4);
    typeIn(units, "𐑚𐑨 𐑒", 4);
    EXPECT_EQ(reads.carets, (std::vector<std::string>{"caret 2", "caret 2", "caret 2", "caret 7", "caret 4"}));

    g_object_unref(units);
    g_object_unref(characters);
    g_object_unref(bus);
    server.reset();
}

}  // namespace
}  // namespace velk
