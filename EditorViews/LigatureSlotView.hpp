// One slot of an editable ligature row: a letter tile that the user clicks to edit, as a key face. The slot
// being edited carries an accent border, an empty one a dashed border; clicks land up to 5 points around it.
#pragma once

#include "Editor/LigatureRow.hpp"
#include "EditorViews/LigatureProportions.hpp"

#include <QAbstractButton>
#include <QString>

#include <cstddef>
#include <string>

namespace velk {

class LigatureSlotView : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int hitOutset = 5;

    LigatureSlotView(std::size_t row, LigatureRow::Slot slot, double letterSize, QWidget* parent = nullptr);

    void display(const std::string& glyph, bool isCurrent);
    [[nodiscard]] std::size_t row() const { return row_; }
    [[nodiscard]] LigatureRow::Slot slot() const { return slot_; }
    [[nodiscard]] const std::string& glyph() const { return glyph_; }
    [[nodiscard]] bool isCurrent() const { return isChecked(); }

    // "ligatureSlot-" followed by the row, "-" and the slot's name: ligatureSlot-0-first.
    [[nodiscard]] static QString identifier(std::size_t row, LigatureRow::Slot slot);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The session says which slot is current; a click never toggles it here.
    void nextCheckState() override {}

private:
    std::size_t row_;
    LigatureRow::Slot slot_;
    LigatureProportions proportions_;
    std::string glyph_;
};

}  // namespace velk
