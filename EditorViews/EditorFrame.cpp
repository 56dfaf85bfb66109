/*
 * Passes the editor's frame geometry and a shrinkable caption to the base class, and decides where
 * in the top row that caption stands.
 */
#include "EditorViews/EditorFrame.hpp"

#include <algorithm>
#include <utility>

namespace velk {

EditorFrame::EditorFrame(QString caption, const QString& captionIdentifier, KeyboardOutline outline, QWidget* content,
                         QWidget* parent)
    : FrameWithCaption(FrameGeometry::editor(outline), new FrameCaption(std::move(caption), captionLeastScale), content,
                       parent) {
    this->caption()->setObjectName(captionIdentifier);
    this->caption()->setAccessibleName(captionIdentifier);
    // A base constructor cannot reach this class's captionFrame(), so placing waits until here.
    place();
}

// Leading and vertically centred: a caption of 200 by 20 in a row of 150 by 30 becomes 150 wide
// and starts 5 down.
QRect EditorFrame::captionFrame(const QRect& row) const {
    const QSize ideal = caption()->sizeHint();
    const int height = ideal.height();
    return {row.x(), row.y() + (row.height() - height) / 2, std::min(ideal.width(), row.width()), height};
}

}  // namespace velk
