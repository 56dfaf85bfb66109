// One row of the layout name list: a button that names a layout and opens it, marked when it is the layout
// in use, when its file cannot be read, when it is in the input menu, and highlighted while it is on show
// beside the list.
#pragma once

#include "Editor/LayoutNameRows.hpp"

#include <QAbstractButton>
#include <QStringList>

#include <map>

namespace velk {

class LayoutNameButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr double cornerRadius = 14;

    LayoutNameButton(LayoutNameRows::Row row, bool hasChevron, QWidget* parent = nullptr);

    void setRow(LayoutNameRows::Row row, bool hasChevron);
    [[nodiscard]] const LayoutNameRows::Row& row() const { return row_; }
    [[nodiscard]] bool hasChevron() const { return hasChevron_; }
    // The name as drawn: cut off with an ellipsis after its second line.
    [[nodiscard]] QStringList drawnName() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The checked state is the layout being in use, which a click never changes.
    void nextCheckState() override {}

private:
    // The width the name may take in a row of that width.
    [[nodiscard]] double nameWidth(double rowWidth) const;
    [[nodiscard]] QStringList nameLines(double width) const;
    [[nodiscard]] QFont nameFont() const;

    LayoutNameRows::Row row_;
    bool hasChevron_;
    // The lines of the name at the widths asked for: a layout pass asks again and again, at a few widths.
    mutable std::map<double, QStringList> lines_;
};

}  // namespace velk
