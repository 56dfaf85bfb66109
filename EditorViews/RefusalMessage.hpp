// A refused edit or save as the editor shows it: the refusal's sentence beside a warning sign, on an orange
// ground.
#pragma once

#include "Editor/Refusal.hpp"
#include "EditorViews/SymbolLabel.hpp"

#include <QWidget>

namespace velk {

class RefusalMessage : public QWidget {
    Q_OBJECT

public:
    static constexpr int horizontalPadding = 10;
    static constexpr double cornerRadius = 8;

    RefusalMessage(const Refusal& refusal, int verticalPadding, QWidget* parent = nullptr);

    void setRefusal(const Refusal& refusal);
    [[nodiscard]] const SymbolLabel& label() const { return *label_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 0}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int verticalPadding_;
    SymbolLabel* label_;
};

}  // namespace velk
