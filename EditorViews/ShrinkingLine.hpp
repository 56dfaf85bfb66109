// One line of text fitted into its room: the font shrinks down to a least scale, then the text is cut with an
// ellipsis; it never wraps.
#pragma once

#include <QFont>
#include <QString>

namespace velk {

struct ShrinkingLine {
    QFont font;
    QString text;
    double scale = 1;

    [[nodiscard]] static ShrinkingLine fitted(const QString& text, const QFont& font, double room, double leastScale);
};

}  // namespace velk
