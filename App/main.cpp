#include "App/InputMethodStartup.hpp"
#include "App/QtMainQueue.hpp"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--ibus") != 0) {
        std::fprintf(stderr,
                     "velk-keys is an IBus input method: ibus-daemon starts it as \"velk-keys --ibus\".\n"
                     "Choose \"Velk Keys\" among the input sources, or run \"ibus engine velk-keys\".\n");
        return 2;
    }
    // Keys are served even where no display answers (a session under test, a text console): Qt falls
    // back along the list.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        const char* platforms = std::getenv("WAYLAND_DISPLAY") != nullptr ? "wayland;xcb;offscreen"
                                : std::getenv("DISPLAY") != nullptr       ? "xcb;offscreen"
                                                                          : "offscreen";
        setenv("QT_QPA_PLATFORM", platforms, 1);
    }
    QApplication application(argc, argv);
    // Windows come and go; the program serves input until the daemon goes away.
    QApplication::setQuitOnLastWindowClosed(false);
    velk::QtMainQueue::install();
    std::unique_ptr<velk::InputMethodStartup> startup;
    try {
        startup = std::make_unique<velk::InputMethodStartup>([] { QApplication::quit(); });
    } catch (const velk::InputMethodStartup::Stop& stop) {
        std::fprintf(stderr, "%s\n", stop.what());
        return 1;
    }
    return QApplication::exec();
}
