// Where every focusable place of the editor lies, a key of its keyboard or a slot of a ligature row, so the
// screen can set the glyph field and the palette beside the place being edited. Each place is the rectangle
// of the widget that shows it, in that widget's coordinates, resolved in any ancestor's.
#pragma once

#include "Editor/LayoutEditingSession.hpp"

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <unordered_map>

namespace velk {

class FocusAnchors {
public:
    using Target = LayoutEditingSession::FocusTarget;

    struct Anchor {
        QPointer<QWidget> view;
        QRectF bounds;
    };

    void report(const Target& target, QWidget& view, const QRectF& bounds);
    // The later report of a target wins.
    void merge(const FocusAnchors& later);

    // The place in `in`'s coordinates; none for a target never reported or whose widget is gone.
    [[nodiscard]] std::optional<QRectF> bounds(const Target& target, const QWidget& in) const;
    [[nodiscard]] const std::unordered_map<Target, Anchor>& anchors() const { return anchors_; }

private:
    std::unordered_map<Target, Anchor> anchors_;
};

}  // namespace velk
