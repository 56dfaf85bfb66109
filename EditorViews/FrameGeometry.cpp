/*
 * Computes a frame's rectangles from its four insets and the fixed overhang. whole() adds the
 * chrome that content() takes away, so the two undo each other unless a frame too small for its
 * chrome is clamped to zero.
 */
#include "EditorViews/FrameGeometry.hpp"

#include <algorithm>

namespace velk {

FrameGeometry FrameGeometry::editor(const KeyboardOutline& outline) {
    return {.gap = outline.gap,
            .sideInset = outline.inset,
            .topInset = std::max(overhang, outline.inset),
            .bottomInset = outline.inset};
}

FrameGeometry FrameGeometry::captioned() { return {.gap = 0, .sideInset = 7, .topInset = 12, .bottomInset = 7}; }

Rect FrameGeometry::border(Size whole) const {
    return {gap, overhang, std::max(0.0, whole.width - 2 * gap), std::max(0.0, whole.height - overhang)};
}

Rect FrameGeometry::content(Size whole) const {
    return {gap + sideInset, overhang + topInset, contentWidth(whole.width),
            std::max(0.0, whole.height - verticalChrome())};
}

Rect FrameGeometry::captionRow(Size whole) const {
    return {gap + captionIndent, 0, std::max(0.0, whole.width - 2 * (gap + captionIndent)), 2 * overhang};
}

Size FrameGeometry::whole(Size content) const {
    // For captioned(), content of 100 by 50 gives 114 by 78, the chrome being 9 + 12 + 7 = 28.
    return {content.width + 2 * (gap + sideInset), content.height + verticalChrome()};
}

double FrameGeometry::contentWidth(double wholeWidth) const {
    return std::max(0.0, wholeWidth - 2 * (gap + sideInset));
}

}  // namespace velk
