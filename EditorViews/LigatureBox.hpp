// The ligature rules of a layout on view, read-only, in a captioned box of as many columns as its width holds,
// with a help button that explains what ligatures are.
#pragma once

#include "Core/Definitions/LigatureRule.hpp"
#include "EditorViews/CaptionedFrame.hpp"
#include "EditorViews/LigatureGrid.hpp"

#include <vector>

class QAbstractButton;

namespace velk {

class LigatureBox : public CaptionedFrame {
    Q_OBJECT

public:
    // Built only for a layout with at least one rule.
    LigatureBox(std::vector<LigatureRule> rules, double largestSize, QWidget* parent = nullptr);
    ~LigatureBox() override;

    // The columns and letter size at the box's present width.
    [[nodiscard]] LigatureGrid grid() const;
    [[nodiscard]] QAbstractButton* helpButton() const;
    // The explanation's popover is open; opening it shows it below the help button.
    [[nodiscard]] bool isExplaining() const { return popover_ != nullptr && popover_->isVisible(); }
    void setExplaining(bool explaining);
    [[nodiscard]] QWidget* popover() const { return popover_; }

private:
    std::vector<LigatureRule> rules_;
    double largestSize_;
    QWidget* popover_ = nullptr;
};

}  // namespace velk
