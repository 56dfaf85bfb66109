// The frame every word-lookup card stands in: a rounded, shadowed panel, white or dark grey by the colour
// scheme, and the colours and fonts the cards share.
#pragma once

#include "KeyboardViews/ViewEnvironment.hpp"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QWidget>

namespace velk {

class WordLookupCardFrame : public QWidget {
    Q_OBJECT

public:
    // Space around the panel, and between the panel's edge and the content.
    static constexpr int outerMargin = 12;
    static constexpr int innerMargin = 16;
    static constexpr int contentInset = outerMargin + innerMargin;
    static constexpr double cornerRadius = 12;

    explicit WordLookupCardFrame(ViewEnvironment environment, QWidget* parent = nullptr);

    [[nodiscard]] const ViewEnvironment& environment() const { return environment_; }
    [[nodiscard]] static QColor background(bool isDark);
    [[nodiscard]] static QColor primary(bool isDark);
    [[nodiscard]] static QColor secondary(bool isDark);
    [[nodiscard]] static QColor tertiaryFill(bool isDark);
    [[nodiscard]] static QColor tint(bool isDark);
    // The system font at the sizes of the desktop's callout and footnote text.
    [[nodiscard]] static QFont calloutFont();
    [[nodiscard]] static QFont footnoteFont();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Presses on the panel stay with the card; those on the margin around it reach the layer beneath.
    void mousePressEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QRectF panel() const;

    ViewEnvironment environment_;
};

}  // namespace velk
