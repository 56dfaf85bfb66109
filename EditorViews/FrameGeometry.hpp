// Where a frame with a caption set into its top edge puts its border, its content and its caption row. The
// caption's middle lies on the border's top edge, so the border starts one overhang below the frame's top.
#pragma once

#include "Core/Appearance/Rect.hpp"
#include "Core/Appearance/Size.hpp"
#include "EditorViews/KeyboardOutline.hpp"

namespace velk {

struct FrameGeometry {
    // Half the caption row's height: how far the caption stands above the border.
    static constexpr double overhang = 9;
    // Between the border's ends and the caption row.
    static constexpr double captionIndent = 14;

    double gap = 0;  // outside the border, left and right
    double sideInset = 0;
    double topInset = 0;
    double bottomInset = 0;

    // The frame of the editor's keyboard and ligature list: the content never starts above the caption's
    // lower half.
    [[nodiscard]] static FrameGeometry editor(const KeyboardOutline& outline);
    // The frame of a box whose caption carries a control.
    [[nodiscard]] static FrameGeometry captioned();

    // In a frame of the whole size, from its top-left corner.
    [[nodiscard]] Rect border(Size whole) const;
    [[nodiscard]] Rect content(Size whole) const;
    [[nodiscard]] Rect captionRow(Size whole) const;
    // The whole frame around content of this size.
    [[nodiscard]] Size whole(Size content) const;
    // The content's width in a frame of this width, never below zero.
    [[nodiscard]] double contentWidth(double wholeWidth) const;
    // Everything but the content's height.
    [[nodiscard]] double verticalChrome() const { return overhang + topInset + bottomInset; }

    bool operator==(const FrameGeometry&) const = default;
};

}  // namespace velk
