// The dashed tile at the end of the editable ligature list that starts a new row.
#pragma once

#include "EditorViews/LigatureProportions.hpp"
#include "EditorViews/Symbol.hpp"

#include <QAbstractButton>

namespace velk {

class AddLigatureTile : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int hitOutset = 5;

    explicit AddLigatureTile(double letterSize, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LigatureProportions proportions_;
    Symbol plus_;
};

}  // namespace velk
