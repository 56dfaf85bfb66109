/*
 * Runs the IBus input method process: it checks the arguments, prepares Qt, builds
 * InputMethodStartup and serves events until told to quit. The Qt platform has to be chosen before
 * QApplication is constructed, since Qt reads the variable there. The exit status is 0 after help,
 * 2 for other arguments than a lone --ibus, 1 when the startup throws Stop, and otherwise the
 * event loop's result.
 */
#include "App/InputMethodStartup.hpp"
#include "App/QtMainQueue.hpp"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr const char* usage =
    "Usage: velk-keys --ibus\n"
    "       velk-keys --help\n"
    "velk-keys is an IBus input method: ibus-daemon starts it as \"velk-keys --ibus\".\n"
    "Choose \"Velk Keys\" among the input sources, or run \"ibus engine velk-keys\".\n";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (std::ranges::any_of(arguments,
                            [](std::string_view argument) { return argument == "--help" || argument == "-h"; })) {
        std::fputs(usage, stdout);
        return 0;
    }
    // The whole list is compared, so no arguments at all and a repeated --ibus are refused too.
    // Neither contains an unknown option, so they get the usage text alone.
    if (arguments != std::vector<std::string_view>{"--ibus"}) {
        const auto unknown =
            std::ranges::find_if(arguments, [](std::string_view argument) { return argument != "--ibus"; });
        if (unknown != arguments.end()) {
            // A string_view does not promise a terminating null, so its length is passed as the
            // precision.
            std::fprintf(stderr, "velk-keys: unknown option \"%.*s\"\n", static_cast<int>(unknown->size()),
                         unknown->data());
        }
        std::fputs(usage, stderr);
        return 2;
    }
    // Keys are served even where no display answers (a session under test, a text console): Qt falls
    // back along the list.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        // A variable that is set but empty still counts as set.
        const char* platforms = std::getenv("WAYLAND_DISPLAY") != nullptr ? "wayland;xcb;offscreen"
                                : std::getenv("DISPLAY") != nullptr       ? "xcb;offscreen"
                                                                          : "offscreen";
        setenv("QT_QPA_PLATFORM", platforms, 1);
    }
    QApplication application(argc, argv);
    // Windows come and go; the program serves input until the daemon goes away.
    QApplication::setQuitOnLastWindowClosed(false);
    velk::QtMainQueue::install();
    // Declared outside the try block so that it lives through the event loop, and after
    // application so that it is destroyed first.
    std::unique_ptr<velk::InputMethodStartup> startup;
    try {
        startup = std::make_unique<velk::InputMethodStartup>([] { QApplication::quit(); });
    } catch (const velk::InputMethodStartup::Stop& stop) {
        std::fprintf(stderr, "%s\n", stop.what());
        return 1;
    }
    return QApplication::exec();
}
