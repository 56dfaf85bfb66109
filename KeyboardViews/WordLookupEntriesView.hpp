// The dictionary entries of a word, one under the other: each entry's headword, a panel of its written forms
// and its senses with their definitions.
#pragma once

#include "Core/Dictionary/DictionaryEntry.hpp"
#include "KeyboardViews/ViewEnvironment.hpp"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QWidget>

#include <string>
#include <vector>

class QPainter;

namespace velk {

class WordLookupEntriesView : public QWidget {
    Q_OBJECT

public:
    // One text as the view lays it out, so that what is drawn where can be checked.
    struct PlacedText {
        std::string text;
        QRectF rect;
        QFont font;
        QColor color;
        double lineSpacing = 0;
        bool wraps = true;
    };

    WordLookupEntriesView(std::vector<DictionaryEntry> entries, ViewEnvironment environment, QWidget* parent = nullptr);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    // The texts at the view's current width, in drawing order.
    [[nodiscard]] std::vector<PlacedText> placedTexts() const;
    // The forms panels at the current width, one per entry.
    [[nodiscard]] std::vector<QRectF> formPanels() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layout {
        std::vector<PlacedText> texts;
        std::vector<QRectF> panels;
        double height = 0;
    };
    // Measuring and drawing share one pass, so they cannot disagree.
    [[nodiscard]] Layout layOut(double width) const;

    std::vector<DictionaryEntry> entries_;
    ViewEnvironment environment_;
};

}  // namespace velk
