/*
 * Lays out ligature rules in a grid that follows the box's width, and explains ligatures in a
 * popover opened from the help button. The inner widget derives its columns and letter size from
 * the width alone, both when asked for a height and when resized, so the height it asks for
 * matches the rows it places. The box reaches that widget and the button through its base class,
 * and builds the popover on first use.
 */
#include "EditorViews/LigatureBox.hpp"

#include "Editor/LigatureRow.hpp"
#include "EditorViews/EditorColor.hpp"
#include "EditorViews/LigatureExplanation.hpp"
#include "EditorViews/LigatureProportions.hpp"
#include "EditorViews/LigatureText.hpp"
#include "EditorViews/Mouseover.hpp"
#include "EditorViews/SymbolButton.hpp"
#include "EditorViews/TextStyle.hpp"

#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace velk {

namespace {

constexpr int rowSpacing = 6;
constexpr int columnSpacing = 8;
constexpr int helpHitOutset = 12;

// The rules in rows of as many columns as the width holds, rebuilt when the columns or the letter size change.
class LigatureRules : public QWidget {
public:
    // The rows are made once from the rules; only the text widgets are made again later.
    LigatureRules(const std::vector<LigatureRule>& rules, double largestSize) : largestSize_(largestSize) {
        rows_.reserve(rules.size());
        for (const LigatureRule& rule : rules) rows_.emplace_back(rule);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    [[nodiscard]] LigatureGrid grid(int width) const { return {static_cast<double>(width), largestSize_}; }

    [[nodiscard]] QSize sizeHint() const override {
        // One column at the least width that holds it.
        return {100, heightForWidth(100)};
    }
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, heightForWidth(0)}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override {
        const LigatureGrid grid = this->grid(width);
        const auto count = static_cast<int>(rows_.size());
        // Division rounded up: 7 rules in 3 columns give (7 + 2) / 3 = 3 lines.
        const int lines = (count + grid.columns - 1) / grid.columns;
        const int lineHeight = static_cast<int>(std::ceil(LigatureProportions{grid.size}.tileHeight()));
        // Spacing lies only between lines: 3 lines of 20 need 60 + 2 * 6 = 72. Without rules the
        // sum would be -6, so it is held at 0.
        return std::max(0, lines * lineHeight + (lines - 1) * rowSpacing);
    }

protected:
    void resizeEvent(QResizeEvent* /*event*/) override {
        const LigatureGrid grid = this->grid(width());
        // The letter size is given to each text when it is created, so a different grid means new
        // widgets. With an equal grid the existing ones are only moved. The first resize finds
        // shown_ empty and builds them.
        if (!shown_ || !(*shown_ == grid)) {
            for (QWidget* text : texts_) delete text;
            texts_.clear();
            for (const LigatureRow& row : rows_) {
                auto* text = new LigatureText(row, grid.size, this);
                // A child added to a parent that is already visible stays hidden until it is
                // shown.
                text->show();
                texts_.push_back(text);
            }
            shown_ = grid;
        }
        // A width of 320 with 3 columns leaves (320 - 16) / 3, about 101.3, for each. The floor of
        // 10 keeps the columns from collapsing or turning negative in a very narrow box.
        const double columnWidth =
            std::max(10.0, (width() - columnSpacing * (grid.columns - 1)) / static_cast<double>(grid.columns));
        const int lineHeight = static_cast<int>(std::ceil(LigatureProportions{grid.size}.tileHeight()));
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            const auto column = static_cast<int>(i) % grid.columns;
            const auto line = static_cast<int>(i) / grid.columns;
            const QSize size = texts_[i]->sizeHint();
            // The position is rounded, not the column width, so the error does not add up: columns
            // of 101.3 start at 0, 109 and 219. Each text keeps its own size and is centred
            // vertically in its line.
            texts_[i]->setGeometry(static_cast<int>(std::lround(column * (columnWidth + columnSpacing))),
                                   line * (lineHeight + rowSpacing) + (lineHeight - size.height()) / 2, size.width(),
                                   size.height());
        }
    }

private:
    double largestSize_;
    std::vector<LigatureRow> rows_;
    std::vector<QWidget*> texts_;
    std::optional<LigatureGrid> shown_;
};

SymbolButton* makeHelpButton() {
    auto* help = new SymbolButton(
        "questionmark.circle", TextStyle::footnoteSize + 2,
        [](const QPalette& palette) { return EditorColor::accent(palette); }, helpHitOutset);
    help->setObjectName("layoutLigaturesHelp");
    help->setAccessibleName("layoutLigaturesHelp");
    mouseover(*help, "What ligatures are");
    return help;
}

}  // namespace

// The base class is initialised before the members, so the grid reads the rules before they are
// moved into rules_.
LigatureBox::LigatureBox(std::vector<LigatureRule> rules, double largestSize, QWidget* parent)
    : CaptionedFrame("Ligatures", makeHelpButton(), new LigatureRules(rules, largestSize), parent),
      rules_(std::move(rules)),
      largestSize_(largestSize) {
    setObjectName("layoutLigatures");
    setAccessibleName("layoutLigatures");
    connect(helpButton(), &QAbstractButton::clicked, this, [this] { setExplaining(true); });
}

// The popover is a window without a parent, so Qt does not delete it along with the box. Deleting
// null is harmless if it was never opened.
LigatureBox::~LigatureBox() { delete popover_; }

// The cast relies on the constructor passing makeHelpButton() as the frame's control.
QAbstractButton* LigatureBox::helpButton() const { return static_cast<QAbstractButton*>(control()); }

LigatureGrid LigatureBox::grid() const {
    // Here too the cast depends on the constructor, which passes a LigatureRules as the content.
    return static_cast<const LigatureRules*>(content())->grid(content()->width());
}

void LigatureBox::setExplaining(bool explaining) {
    // The state is read from the popover's visibility and not from a flag, so it stays right when
    // Qt closes the popup after a click outside. When closing gets past this line, popover_ is
    // known to exist.
    if (explaining == isExplaining()) return;
    if (!explaining) {
        popover_->hide();
        return;
    }
    if (popover_ == nullptr) {
        popover_ = new QWidget(nullptr, Qt::Popup);
        popover_->setObjectName("layoutLigaturesPopover");
        auto* stack = new QVBoxLayout(popover_);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->addWidget(new LigatureExplanation(rules_));
    }
    // Without a parent the popover does not inherit the box's palette, so the present one is
    // copied at each opening, before the size is measured.
    popover_->setPalette(palette());
    popover_->adjustSize();
    // Below the drawn symbol, centred on it, kept on the button's screen.
    const QRect symbol = helpButton()->contentsRect();
    // QRect::bottom() is the last row inside the rectangle, so one more is the first row beneath
    // it.
    QPoint at = helpButton()->mapToGlobal(QPoint(symbol.center().x() - popover_->width() / 2, symbol.bottom() + 1));
    if (const QScreen* screen = helpButton()->screen()) {
        const QRect available = screen->availableGeometry();
        // On a screen spanning x = 0 to 1919, a popover 400 wide starts at 1520 at the latest. For
        // one wider than the screen the upper bound would drop below the lower, which std::clamp
        // does not allow, so it is raised to the left edge.
        at.setX(std::clamp(at.x(), available.left(),
                           std::max(available.left(), available.right() + 1 - popover_->width())));
    }
    popover_->move(at);
    popover_->show();
}

}  // namespace velk
