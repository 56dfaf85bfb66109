// The desktop's text styles at their sizes in points, for the editor's views.
#pragma once

#include <QFont>

namespace velk {

class TextStyle {
public:
    TextStyle() = delete;

    [[nodiscard]] static QFont title3();
    [[nodiscard]] static QFont headline();
    [[nodiscard]] static QFont body();
    [[nodiscard]] static QFont subheadline();
    [[nodiscard]] static QFont footnote(QFont::Weight weight = QFont::Normal);
};

}  // namespace velk
