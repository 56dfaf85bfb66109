// The word popup's other spellings for a word the dictionaries do not know: one button per spelling in a
// row on the popup's rounded ground; a click uses that spelling.
#pragma once

#include "Core/Suggestions/AutocompleteSuggestion.hpp"

#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;

namespace velk {

class SpellingChoices : public QWidget {
    Q_OBJECT

public:
    using Choose = std::function<void(const AutocompleteSuggestion&)>;

    SpellingChoices(std::vector<AutocompleteSuggestion> spellings, const Choose& choose, QWidget* parent = nullptr);

    // In the spellings' order.
    [[nodiscard]] std::vector<QAbstractButton*> buttons() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QAbstractButton*> buttons_;
};

}  // namespace velk
