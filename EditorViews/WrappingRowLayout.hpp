// A layout that sets its widgets as a WrappingRow does: left to right, onto further lines when the width runs
// out. A widget wider than the width is measured again at that width.
#pragma once

#include "EditorViews/WrappingRow.hpp"

#include <QLayout>
#include <QList>

namespace velk {

class WrappingRowLayout : public QLayout {
    Q_OBJECT

public:
    WrappingRowLayout(WrappingRow row, QWidget* parent = nullptr);
    ~WrappingRowLayout() override;

    void addItem(QLayoutItem* item) override;
    [[nodiscard]] int count() const override { return static_cast<int>(items_.size()); }
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect& rect) override;

private:
    // The frames of the visible items within a width, from the top-left of the space inside the margins.
    [[nodiscard]] std::vector<Rect> frames(double width) const;
    [[nodiscard]] QList<QLayoutItem*> shownItems() const;

    WrappingRow row_;
    QList<QLayoutItem*> items_;
};

}  // namespace velk
