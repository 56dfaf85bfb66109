// An icon-only button: a symbol image in a colour of the palette, which takes clicks a margin beyond its
// drawing. The margin is the widget's contents margins, so a frame can keep room for the drawing alone.
#pragma once

#include "EditorViews/Symbol.hpp"

#include <QAbstractButton>
#include <QColor>
#include <QPalette>

#include <functional>
#include <optional>
#include <string_view>

namespace velk {

class SymbolButton : public QAbstractButton {
    Q_OBJECT

public:
    using Ink = std::function<QColor(const QPalette&)>;

    SymbolButton(std::string_view symbol, double pointSize, Ink ink, int hitOutset, QWidget* parent = nullptr);

    // For a filled circle with a mark cut out of it: the mark shows in this colour instead of the background.
    void setMarkInk(Ink ink);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol symbol_;
    Ink ink_;
    std::optional<Ink> markInk_;
};

}  // namespace velk
