// The one QApplication of a test program, on Qt's offscreen platform, made on first use. The platform shows
// two screens side by side, so that tests can tell which screen a window is on.
#pragma once

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QTemporaryFile>

#include <array>
#include <cstdlib>
#include <string>

namespace velk::testing {

// The primary screen first, as Qt lists them.
inline const std::array<QRect, 2> offscreenScreens = {QRect(0, 0, 1000, 800), QRect(1000, 0, 1200, 900)};

inline QApplication& offscreenApplication() {
    static QApplication* const application = [] {
        QJsonArray screens;
        for (std::size_t i = 0; i < offscreenScreens.size(); ++i) {
            const QRect& g = offscreenScreens[i];
            screens.append(QJsonObject{{"name", QString("screen%1").arg(i)},
                                       {"x", g.x()},
                                       {"y", g.y()},
                                       {"width", g.width()},
                                       {"height", g.height()},
                                       {"logicalDpi", 96},
                                       {"logicalBaseDpi", 96},
                                       {"dpr", 1}});
        }
        static QTemporaryFile config;
        if (config.open()) {
            config.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson());
            config.flush();
        }
        const std::string platform = "offscreen:configfile=" + config.fileName().toStdString();
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        static int argc = 1;
        static char name[] = "tests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *application;
}

}  // namespace velk::testing
