// The editor's column: header slot, controls, keyboard, ligature list and status line stacked in that
// order at the width it is given, each part measured afresh for every layout pass.
#pragma once

#include "EditorViews/EditorScreenGeometry.hpp"

#include <QWidget>

namespace velk {

class EditorScreen : public QWidget {
    Q_OBJECT

public:
    // The five parts become the column's children. The ligature list takes the height it is offered; the
    // others are as high as they are for the width.
    EditorScreen(QWidget* header, QWidget* controls, QWidget* keyboard, QWidget* ligatures, QWidget* status,
                 double ligaturesHeight, QWidget* parent = nullptr);

    // The parts' frames at a width, as the column places them.
    [[nodiscard]] EditorScreenGeometry::Frames frames(double width) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    // Lays the parts out again, for a part whose height changed.
    void relayout();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    QWidget* header_;
    QWidget* controls_;
    QWidget* keyboard_;
    QWidget* ligatures_;
    QWidget* status_;
    double ligaturesHeight_;
};

}  // namespace velk
