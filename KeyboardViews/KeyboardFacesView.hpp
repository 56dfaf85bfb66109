// One keyboard layer drawn as rows of key caps, scaled to fill the width it is given. It holds no state of
// its own: what the faces show arrives as a KeyFacesState, and every click and hover leaves through the
// callbacks of its selection.
#pragma once

#include "Keyboard/KeyFacesState.hpp"
#include "Keyboard/KeyboardFaces.hpp"
#include "KeyboardViews/KeyAnchors.hpp"
#include "KeyboardViews/ViewEnvironment.hpp"

#include <QWidget>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QPainter;

namespace velk {

class KeyButtonView;

class KeyboardFacesView : public QWidget {
    Q_OBJECT

public:
    // What the user may pick, mark and highlight, and where clicks and hovers go.
    struct Selection {
        std::optional<std::string> selected;  // the token of the selected key
        std::set<std::string> marked;
        std::set<std::string> highlighted;
        std::set<std::string> darkened;
        std::set<std::string> dimmed;
        std::function<void(const std::string&)> onSelect;
        std::function<void()> onShift;
        std::function<void()> onOption;
        std::function<void(const std::string&, bool)> onHover;

        // Keys with tokens become selectable.
        [[nodiscard]] static Selection selecting(std::optional<std::string> selected, std::set<std::string> marking,
                                                 std::set<std::string> highlighting, std::set<std::string> darkening,
                                                 std::set<std::string> dimming,
                                                 std::function<void(const std::string&)> onSelect,
                                                 std::function<void()> onShift = {},
                                                 std::function<void()> onOption = {},
                                                 std::function<void(const std::string&, bool)> onHover = {});
        // Shift and option keys become buttons; nothing is selectable.
        [[nodiscard]] static Selection switching(std::function<void()> onShift, std::function<void()> onOption,
                                                 std::function<void(const std::string&, bool)> onHover);
    };

    KeyboardFacesView(KeyboardFaces faces, KeyFacesState state, QWidget* parent = nullptr);
    ~KeyboardFacesView() override;

    void showing(KeyFacesState state);
    // New faces for the same keyboard: the caps that keep their places are drawn again only where they
    // changed.
    void setFaces(KeyboardFaces faces);
    void setSelection(Selection selection);
    void setEnvironment(ViewEnvironment environment);

    [[nodiscard]] const KeyboardFaces& faces() const { return faces_; }
    [[nodiscard]] const KeyFacesState& state() const { return state_; }
    [[nodiscard]] const Selection& selection() const { return selection_; }
    // The caps of hoverable keys by identifier and of selectable keys by token, in this widget's coordinates.
    [[nodiscard]] KeyAnchors anchors() const;
    // Points of the natural layout per pixel of the widget.
    [[nodiscard]] double scale() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // How a cell's key behaves, by the first rule that applies.
    enum class Role { spacer, selectable, shiftButton, optionButton, plainCap, hoverable };
    struct Key {
        KeyboardGrid::Cell cell;
        Role role;
        KeyButtonView* view;
    };

    [[nodiscard]] Role roleOf(const KeyModel& key) const;
    [[nodiscard]] std::string anchorName(const Key& key) const;
    [[nodiscard]] const Key* keyAt(QPointF point) const;
    [[nodiscard]] QRectF scaled(const Rect& rect) const;
    // What the overlay draws over one key.
    struct KeyMarks {
        bool isTinted = false;
        bool isMarked = false;
        bool isSelected = false;
        bool operator==(const KeyMarks&) const = default;
    };

    void rebuild();
    void refresh();
    [[nodiscard]] std::vector<KeyMarks> marks() const;
    void repaintMarks(const std::vector<KeyMarks>& before);
    void place();
    // The highlights, marks and selection ring over the caps.
    void paintMarks(QPainter& painter) const;

    KeyboardFaces faces_;
    KeyFacesState state_;
    Selection selection_;
    ViewEnvironment environment_;
    std::vector<Key> keys_;
    const Key* hovered_ = nullptr;
    QWidget* overlay_ = nullptr;
};

}  // namespace velk
