// A title with a symbol before it, as a label of the desktop shows an icon and its words: the title is rich
// text in the label's font, wrapped to the width it is given or kept to one line, and the symbol, at the
// font's size, stands centred on the first line.
#pragma once

#include "EditorViews/Symbol.hpp"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QTextDocument>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace velk {

class SymbolLabel : public QWidget {
    Q_OBJECT

public:
    using Ink = std::function<QColor(const QPalette&)>;

    static constexpr double symbolSpacing = 5;

    // `title` is rich text; the ink colours the words that have no colour of their own.
    SymbolLabel(QString title, Ink ink, QWidget* parent = nullptr);

    void setTitle(QString title);
    void setInk(Ink ink);
    // The symbol before the title; none removes it.
    void setSymbol(std::optional<std::string> name, Ink ink = {});
    // Wrapping lines fill the width they are given; otherwise the title stays on one line and is cut.
    void setWraps(bool wraps);

    // The words as an assistive tool reads them.
    [[nodiscard]] QString plainText() const;
    [[nodiscard]] bool hasSymbol() const { return symbol_.has_value(); }
    // From the top, where the first line of the title stands.
    [[nodiscard]] double firstBaseline() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 0}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] double symbolRoom() const;
    // The title laid out in `width` points, or on one line without a width.
    void layOut(std::optional<double> width) const;

    QString title_;
    Ink ink_;
    std::optional<std::string> symbolName_;
    double symbolPoints_ = 0;
    std::optional<Symbol> symbol_;
    Ink symbolInk_;
    bool wraps_ = false;
    mutable QTextDocument document_;
};

}  // namespace velk
