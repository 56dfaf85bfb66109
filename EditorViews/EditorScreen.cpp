/*
 * Stacks five widgets in a column by handing EditorScreenGeometry a way to measure them and
 * copying the frames it returns onto them. The size hint, the height for a width and the placement
 * itself all go through `frames`, so they follow one calculation. No frame is kept: a resize or a
 * layout request measures the parts again.
 */
#include "EditorViews/EditorScreen.hpp"

#include <QEvent>

#include <cmath>

namespace velk {

namespace {

// How high a widget is at a width; a hidden part takes no room.
[[nodiscard]] double naturalHeight(const QWidget& part, double width) {
    // `isHidden` asks about the part itself, not its ancestors, so a part can be measured before
    // the window is shown.
    if (part.isHidden()) {
        return 0;
    }
    const int whole = static_cast<int>(std::lround(width));
    return part.hasHeightForWidth() ? part.heightForWidth(whole) : part.sizeHint().height();
}

// Holds the widget by reference, so the measure must not outlive it; `frames` uses it within one
// call.
[[nodiscard]] EditorScreenGeometry::Measure asItIs(const QWidget& part) {
    return [&part](double width, std::optional<double> /*height*/) { return naturalHeight(part, width); };
}

// Grows outward to whole pixels: y 42.5 with height 30.2 covers 42 to 73, 31 high.
[[nodiscard]] QRect rounded(const Rect& frame) {
    return QRectF(frame.x, frame.y, frame.width, frame.height).toAlignedRect();
}

}  // namespace

EditorScreen::EditorScreen(QWidget* header, QWidget* controls, QWidget* keyboard, QWidget* ligatures, QWidget* status,
                           double ligaturesHeight, QWidget* parent)
    : QWidget(parent),
      header_(header),
      controls_(controls),
      keyboard_(keyboard),
      ligatures_(ligatures),
      status_(status),
      ligaturesHeight_(ligaturesHeight) {
    setObjectName("layoutEditorScreen");
    for (QWidget* part : {header_, controls_, keyboard_, ligatures_, status_}) {
        part->setParent(this);
    }
    // The height-for-width flag makes a surrounding layout ask `heightForWidth`.
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

EditorScreenGeometry::Frames EditorScreen::frames(double width) const {
    const QWidget& ligatures = *ligatures_;
    const EditorScreenGeometry::Parts parts{asItIs(*header_), asItIs(*controls_), asItIs(*keyboard_),
                                            // The list fills the height it is offered.
                                            [&ligatures](double /*width*/, std::optional<double> height) {
                                                return ligatures.isHidden() ? 0 : height.value_or(0);
                                            }};
    return EditorScreenGeometry::frames(width, parts, EditorScreenGeometry::spacing, ligaturesHeight_,
                                        EditorScreenGeometry::statusHeight);
}

QSize EditorScreen::sizeHint() const {
    return {static_cast<int>(EditorScreenGeometry::width),
            heightForWidth(static_cast<int>(EditorScreenGeometry::width))};
}

// Rounded up, so a column 496.2 high asks for 497 and its last line keeps its room.
int EditorScreen::heightForWidth(int width) const { return static_cast<int>(std::ceil(frames(width).size.height)); }

void EditorScreen::relayout() {
    const auto placed = frames(width());
    header_->setGeometry(rounded(placed.header));
    controls_->setGeometry(rounded(placed.controls));
    keyboard_->setGeometry(rounded(placed.keyboard));
    ligatures_->setGeometry(rounded(placed.ligatures));
    status_->setGeometry(rounded(placed.status));
    // Tells a surrounding layout to ask for the height again, as it may have changed with the
    // parts.
    updateGeometry();
}

void EditorScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

bool EditorScreen::event(QEvent* event) {
    // A part whose height may have changed, or that was shown or hidden, asks for this.
    if (event->type() == QEvent::LayoutRequest) {
        relayout();
    }
    return QWidget::event(event);
}

}  // namespace velk
