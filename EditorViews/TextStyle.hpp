// The desktop's text styles at their sizes in points, for the editor's views.
#pragma once

#include <QFont>

namespace velk {

class TextStyle {
public:
    TextStyle() = delete;

    // The title-3 size, which symbols beside such a title take too.
    static constexpr double title3Size = 15;
    static constexpr double footnoteSize = 10;

    [[nodiscard]] static QFont title2();
    [[nodiscard]] static QFont title3();
    [[nodiscard]] static QFont headline();
    [[nodiscard]] static QFont body();
    [[nodiscard]] static QFont subheadline();
    [[nodiscard]] static QFont footnote(QFont::Weight weight = QFont::Normal);
    [[nodiscard]] static QFont caption2();
};

}  // namespace velk
