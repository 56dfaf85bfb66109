#include "KeyboardViews/TessalineFont.hpp"

#include "Core/Services/VelkFonts.hpp"
#include "Platform/Foundation/Bundle.hpp"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace velk {

namespace {

// Qt learns the shipped files once per process; without an application nothing can be registered.
bool tessalineIsAvailable() {
    static const bool available = [] {
        const QString family = QString::fromUtf8(VelkFonts::tessalineRegular.data(),
                                                 static_cast<qsizetype>(VelkFonts::tessalineRegular.size()));
        if (QGuiApplication::instance() == nullptr) {
            return false;
        }
        if (QFontDatabase::families().contains(family)) {
            return true;
        }
        if (const auto file = Bundle::main().url("Tessaline-VF", "otf", "Fonts")) {
            QFontDatabase::addApplicationFont(QString::fromStdString(file->string()));
        }
        return QFontDatabase::families().contains(family);
    }();
    return available;
}

}  // namespace

QFont TessalineFont::font(double size) {
    QFont chosen = tessalineIsAvailable()
                       ? QFont(QString::fromUtf8(VelkFonts::tessalineRegular.data(),
                                                 static_cast<qsizetype>(VelkFonts::tessalineRegular.size())))
                       : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Qt's pixel sizes are whole numbers; a point size converted at the screen's logical resolution keeps
    // fractional sizes.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dotsPerInch = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    chosen.setPointSizeF(size * 72.0 / dotsPerInch);
    return chosen;
}

}  // namespace velk
