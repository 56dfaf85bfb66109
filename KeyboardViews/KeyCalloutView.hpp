// The callout over a held key listing its alternates, the selected one highlighted. Where it stands and
// how wide each cell is come from the core's callout geometry; the view only draws it, placed in the
// coordinates of the view that contains it.
#pragma once

#include "Core/Appearance/KeyCalloutGeometry.hpp"
#include "KeyboardViews/AnimatedValue.hpp"
#include "KeyboardViews/ViewEnvironment.hpp"

#include <QWidget>

#include <cstddef>
#include <string>
#include <vector>

namespace velk {

class KeyCalloutView : public QWidget {
    Q_OBJECT

public:
    KeyCalloutView(std::vector<std::string> characters, std::size_t selectedIndex, KeyCalloutGeometry geometry,
                   ViewEnvironment environment, QWidget* parent = nullptr);

    // The highlight eases to the new selection.
    void select(std::size_t index);
    [[nodiscard]] std::size_t selectedIndex() const { return selectedIndex_; }

    // The callout's cells within the widget, left to right, with the character each shows.
    struct ShownCell {
        QRectF frame;
        std::size_t characterIndex;
    };
    [[nodiscard]] std::vector<ShownCell> shownCells() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] double cellLeft(std::size_t characterIndex) const;

    std::vector<std::string> characters_;
    std::size_t selectedIndex_;
    KeyCalloutGeometry geometry_;
    ViewEnvironment environment_;
    AnimatedValue highlightLeft_;
};

}  // namespace velk
