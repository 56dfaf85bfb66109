/*
 * Lays out the callout strip once, in the constructor, and then answers where a cell lies and
 * which cell is under a point. Content widths become cell widths, the key's own cell is placed,
 * the alternates are split by the room beside it, and the strip's origin follows. cellOrigin and
 * cellIndex walk the same displayOrder and cellWidths, so drawing and hit testing agree only while
 * those fields and originX stay consistent.
 */
#include "Core/Appearance/KeyCalloutGeometry.hpp"

#include "Core/Appearance/AlternateTextWidth.hpp"
#include "Core/Definitions/KeyBinding.hpp"
#include "Core/Keys/KeyModel.hpp"
#include "Core/Typing/LigatureFormation.hpp"
#include "Platform/Foundation/Error.hpp"

#include <algorithm>
#include <numeric>
#include <optional>

namespace velk {

namespace {

// The 0.0 start keeps the running total a double; an int 0 would cut off the fraction at each
// step.
double sum(const std::vector<double>& widths) { return std::accumulate(widths.begin(), widths.end(), 0.0); }

}  // namespace

KeyCalloutGeometry::KeyCalloutGeometry(const std::vector<double>& contentWidths, double fontSize, const Rect& keyFrame,
                                       double availableWidth)
    : fontSize(fontSize) {
    // The negated comparisons also refuse NaN; a content width of 0 is allowed.
    if (contentWidths.empty() || !(fontSize > 0) ||
        std::ranges::any_of(contentWidths, [](double width) { return !(width >= 0); })) {
        fatal(
            "A key callout was laid out without its key's cell, at a size that is not positive, or with a "
            "negative width");
    }
    for (const double content : contentWidths) {
        // At font size 20, content 10 wide gives 10 + 20 = 30 and is raised to 34, while content
        // 25 wide gives 45.
        cellWidths.push_back(std::max(content + fontSize * gapInEms, minimumCellWidth));
    }
    const double rightLimit = availableWidth - edgeMargin;
    const double keyCellWidth = cellWidths.front();
    // Centred over the key, then kept within the margins; the left one wins.
    const double keyCellLeft =
        std::max(std::min(keyFrame.midX() - keyCellWidth / 2, rightLimit - keyCellWidth), edgeMargin);

    // Leaves out the key's own cell, so position 0 here is cell 1.
    const std::vector<double> alternateWidths(cellWidths.begin() + 1, cellWidths.end());
    const auto [left, right] =
        split(alternateWidths, keyCellLeft - edgeMargin, rightLimit - (keyCellLeft + keyCellWidth));
    // The left cells come nearest the key first and are reversed for display: left {1, 2} and
    // right {3} become 2, 1, 0, 3.
    displayOrder.assign(left.rbegin(), left.rend());
    displayOrder.push_back(0);
    displayOrder.insert(displayOrder.end(), right.begin(), right.end());

    double leftShare = 0;
    for (const std::size_t cell : left) {
        leftShare += cellWidths[cell];
    }
    // Starts the strip so that the key's cell stays at keyCellLeft, then slides it inside the
    // margins, which can move that cell off the key. A strip wider than the space between the
    // margins starts at the left one and runs past the right.
    originX = std::max(std::min(keyCellLeft - leftShare, rightLimit - totalWidth()), edgeMargin);
    // A key top at 60 gives 60 - 38 - 7 = 15. A key top at 0 would give -45 and is held at -38, so
    // the strip touches the key without the usual lift.
    originY = std::max(keyFrame.minY() - height - liftAboveKey, highestOriginY);
}

KeyCalloutGeometry::KeyCalloutGeometry(const KeyModel& popupFor, const std::vector<std::string>& alternates,
                                       double fontSize, const Rect& keyFrame, double availableWidth)
    : KeyCalloutGeometry(contentWidths(popupFor, alternates, fontSize), fontSize, keyFrame, availableWidth) {}

std::vector<double> KeyCalloutGeometry::contentWidths(const KeyModel& popupFor,
                                                      const std::vector<std::string>& alternates, double fontSize) {
    // The widest legend sets the width, so the cell has room for whichever face it shows.
    double keyCell = 0;
    for (const std::string& legend : keyCellLegends(popupFor)) {
        keyCell = std::max(keyCell, AlternateTextWidth::layoutWidth(legend, fontSize));
    }
    std::vector<double> widths{keyCell};
    for (const std::string& alternate : alternates) {
        widths.push_back(AlternateTextWidth::layoutWidth(alternate, fontSize));
    }
    return widths;
}

std::vector<std::string> KeyCalloutGeometry::keyCellLegends(const KeyModel& of) {
    // A key without a capital or a shifted output repeats its plain output in that place.
    const std::string faces[] = {of.output(), of.capital().value_or(of.output()),
                                 of.shiftedOutput().value_or(of.output())};
    std::vector<std::string> legends;
    for (const std::string& face : faces) {
        // Repeats stay: only the widest legend matters.
        for (std::string& legend : LigatureFormation::textsProducible(KeyBinding(face))) {
            legends.push_back(std::move(legend));
        }
    }
    return legends;
}

std::pair<std::vector<std::size_t>, std::vector<std::size_t>> KeyCalloutGeometry::split(
    const std::vector<double>& alternateWidths, double roomLeft, double roomRight) {
    std::vector<std::size_t> all(alternateWidths.size());
    // Numbering starts at 1 because cell 0 is the key's own.
    std::iota(all.begin(), all.end(), std::size_t{1});
    const double total = sum(alternateWidths);
    if (total <= roomRight) {
        return {{}, all};
    }
    if (total <= roomLeft) {
        return {all, {}};
    }
    const bool rightTakesTheRun = roomRight >= roomLeft;
    const double room = rightTakesTheRun ? roomRight : roomLeft;
    std::size_t run = 0;
    // Stops at the first alternate that does not fit, even if a later one is narrower, so the run
    // stays unbroken. Widths 40, 50 and 34 with room 60 left and 100 right fit neither side whole;
    // 40 + 50 = 90 fits on the right, so cells 1 and 2 go there and 3 goes left. The rest is not
    // measured against the other side.
    for (double width = 0; run < alternateWidths.size() && width + alternateWidths[run] <= room; ++run) {
        width += alternateWidths[run];
    }
    std::vector<std::size_t> taken(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(run));
    std::vector<std::size_t> rest(all.begin() + static_cast<std::ptrdiff_t>(run), all.end());
    if (rightTakesTheRun) {
        return {rest, taken};
    }
    return {taken, rest};
}

double KeyCalloutGeometry::totalWidth() const { return sum(cellWidths); }

double KeyCalloutGeometry::cellOrigin(std::size_t at) const {
    if (at >= cellWidths.size()) {
        fatal("A key callout was asked for a cell it does not have");
    }
    double x = originX;
    for (const std::size_t cell : displayOrder) {
        if (cell == at) {
            break;
        }
        x += cellWidths[cell];
    }
    return x;
}

std::size_t KeyCalloutGeometry::cellIndex(double atX) const {
    double rightEdge = originX;
    for (const std::size_t cell : displayOrder) {
        rightEdge += cellWidths[cell];
        // The comparison is strict, so a point on a shared edge belongs to the cell on its right:
        // with originX 4 and cells 34 wide, x = 38 is in the second cell shown.
        if (rightEdge > atX) {
            return cell;
        }
    }
    // The constructor puts at least cell 0 into displayOrder, so back() has an element to return.
    return displayOrder.back();
}

}  // namespace velk
