/*
 * Keeps the latest rectangle reported for a focus target with a guarded pointer to its widget, and
 * maps it into another widget's coordinates on lookup.
 */
#include "EditorViews/FocusAnchors.hpp"

namespace velk {

void FocusAnchors::report(const Target& target, QWidget& view, const QRectF& bounds) {
    anchors_.insert_or_assign(target, Anchor{&view, bounds});
}

void FocusAnchors::merge(const FocusAnchors& later) {
    for (const auto& [target, anchor] : later.anchors_) {
        anchors_.insert_or_assign(target, anchor);
    }
}

std::optional<QRectF> FocusAnchors::bounds(const Target& target, const QWidget& in) const {
    const auto found = anchors_.find(target);
    if (found == anchors_.end() || found->second.view.isNull()) return std::nullopt;
    const QWidget& view = *found->second.view;
    const QRectF& bounds = found->second.bounds;
    if (&view == &in) return bounds;
    if (in.isAncestorOf(&view)) {
        // A rectangle at (4, 2) in a view that lies at (100, 50) comes out at (104, 52).
        return bounds.translated(QPointF(view.mapTo(&in, QPoint(0, 0))));
    }
    // mapTo() needs an ancestor, so other widgets meet in global coordinates.
    return bounds.translated(QPointF(in.mapFromGlobal(view.mapToGlobal(QPoint(0, 0)))));
}

}  // namespace velk
