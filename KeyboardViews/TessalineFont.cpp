/*
 * Hands out the shipped font family at a size, or the system font while that family is not
 * available. The outcome of the one load attempt is kept for the process, whether it succeeded or
 * not.
 */
#include "KeyboardViews/TessalineFont.hpp"

#include "Core/Services/VelkFonts.hpp"
#include "KeyboardViews/PointSizedFont.hpp"
#include "Platform/Foundation/Bundle.hpp"

#include <QFontDatabase>
#include <QGuiApplication>

namespace velk {

namespace {

const QString& family() {
    static const QString name = QString::fromUtf8(VelkFonts::tessalineRegular.data(),
                                                  static_cast<qsizetype>(VelkFonts::tessalineRegular.size()));
    return name;
}

// Qt learns the shipped file once per process, and only once an application exists.
bool tessalineIsAvailable() {
    // Returns before the static below is initialised, so a call made too early does not settle the
    // answer for later ones.
    if (QGuiApplication::instance() == nullptr) {
        return false;
    }
    static const bool available = [] {
        // A family Qt already knows is used without loading the file.
        if (QFontDatabase::families().contains(family())) {
            return true;
        }
        if (const auto file = Bundle::main().url("Tessaline-VF", "otf", "Fonts")) {
            QFontDatabase::addApplicationFont(QString::fromStdString(file->string()));
        }
        return QFontDatabase::families().contains(family());
    }();
    return available;
}

}  // namespace

QFont TessalineFont::font(double size) {
    if (!tessalineIsAvailable()) {
        return PointSizedFont::system(size);
    }
    return PointSizedFont::sized(QFont(family()), size);
}

}  // namespace velk
