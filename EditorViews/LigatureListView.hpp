// The editor's ligature rules as an editable list: each row three letter tiles that the user clicks and types
// into as into a key, a dashed tile that adds a row and a remove button on the row being edited. Framed in a
// grid of as many columns as the width holds, or, where the height offered is too small for that, a strip of
// one line. Every change goes to the session through its binding; the list draws the session's rows.
#pragma once

#include "EditorViews/FocusAnchors.hpp"
#include "EditorViews/KeyboardOutline.hpp"
#include "EditorViews/LigatureListGeometry.hpp"
#include "EditorViews/SessionBinding.hpp"
#include "KeyboardViews/ViewEnvironment.hpp"

#include <QVariantAnimation>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QScrollArea;
class QScrollBar;

namespace velk {

class AddLigatureTile;
class EditorFrame;
class LigatureSlotView;
class LigatureTiles;
class SymbolButton;

class LigatureListView : public QWidget {
    Q_OBJECT

public:
    // Runs a click's action, or holds it back while the editor is moving.
    using Gate = std::function<void(const std::function<void()>&)>;

    static constexpr double stripHeight = 30;
    static constexpr double stripLetterSize = 17;
    static constexpr int scrollMilliseconds = 350;

    // `margin` pads the strip's trailing end; without `fillsHeight` the grid is no taller than its lines.
    LigatureListView(SessionBinding session, double margin, KeyboardOutline outline, bool fillsHeight,
                     Gate unlessMoving, double largestLetterSize, QWidget* parent = nullptr);
    ~LigatureListView() override;

    // Draws the session as it now stands; the owner calls it after every change of the session.
    void refresh();
    void setEnvironment(ViewEnvironment environment) { environment_ = environment; }
    // Every slot's place; they move when the list lays out or scrolls, which `changed` hears of.
    [[nodiscard]] FocusAnchors focusAnchors() const;
    void setOnFocusAnchorsChanged(std::function<void()> changed) { onFocusAnchorsChanged_ = std::move(changed); }

    // The grid in its frame is shown, not the strip.
    [[nodiscard]] bool isFramed() const { return isFramed_; }
    [[nodiscard]] EditorFrame* frame() const { return frame_; }
    // The scroller of the form shown.
    [[nodiscard]] QScrollArea* scroller() const;
    [[nodiscard]] LigatureListGeometry geometry() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct RowCell {
        LigatureTiles* tiles;
        std::array<LigatureSlotView*, 3> slotViews;
    };

    [[nodiscard]] const LayoutEditingSession& session() const { return session_.read(); }
    [[nodiscard]] std::size_t cellCount() const;
    [[nodiscard]] int framedIdealHeight() const;
    [[nodiscard]] double letterSize() const;
    [[nodiscard]] QWidget* content() const;
    // Picks the form for the height and builds the cells again when the form or their letter size changed.
    void chooseForm();
    void buildCells();
    void clearCells();
    RowCell makeRow(std::size_t row);
    void showRows();
    void place();
    void placeGrid();
    void placeStrip();
    void placeRemoveButton(const QRect& tiles);
    void draw(bool following);
    void follow(const std::vector<LigatureRow>& before, const std::optional<LayoutEditingSession::FocusTarget>& focus);
    void scrollToCell(std::size_t cell, bool animated);
    void run(const std::function<void(LayoutEditingSession&)>& operation);
    void announceAnchors() const;

    SessionBinding session_;
    double margin_;
    KeyboardOutline outline_;
    bool fillsHeight_;
    Gate unlessMoving_;
    double largestLetterSize_;
    ViewEnvironment environment_;
    std::function<void()> onFocusAnchorsChanged_;

    QWidget* gridContent_;
    QScrollArea* gridScroller_;
    EditorFrame* frame_;
    QWidget* stripContent_;
    QWidget* strip_;
    QScrollArea* stripScroller_;

    bool isLaidOut_ = false;
    bool isFramed_ = false;
    std::optional<double> cellsLetterSize_;
    bool cellsFramed_ = false;
    std::vector<RowCell> rows_;
    AddLigatureTile* add_ = nullptr;
    SymbolButton* remove_ = nullptr;
    std::optional<std::size_t> removeRow_;

    // What was drawn last, to tell what changed.
    std::vector<LigatureRow> drawnRows_;
    std::optional<LayoutEditingSession::FocusTarget> drawnFocus_;
    int hintedHeight_ = 0;
    QVariantAnimation scrolling_;
    QScrollBar* scrollingBar_ = nullptr;
};

}  // namespace velk
