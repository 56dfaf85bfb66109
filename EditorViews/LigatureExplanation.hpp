// The short explanation of what ligatures are, worked through one of the layout's own rules, in a column
// that scrolls when it is taller than its room.
#pragma once

#include "Core/Definitions/LigatureRule.hpp"

#include <QScrollArea>

#include <vector>

class QLabel;

namespace velk {

class LigatureExplanation : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int idealWidth = 300;
    static constexpr int padding = 16;

    explicit LigatureExplanation(const std::vector<LigatureRule>& rules, QWidget* parent = nullptr);

    [[nodiscard]] QLabel* text() const { return text_; }
    [[nodiscard]] QSize sizeHint() const override;

private:
    QLabel* text_;
};

}  // namespace velk
