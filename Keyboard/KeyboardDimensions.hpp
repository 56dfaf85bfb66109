// The keyboard's size solved for the display it is shown on, held as published properties of the keyboard
// state, and the measures views and the key engine lay keys out with. All 0 until the first solution.
#pragma once

#include "Keyboard/KeyboardGeometry.hpp"
#include "Platform/Foundation/Observable.hpp"

namespace velk {

class KeyboardConditions;
class KeyboardRow;
class KeyLayerModel;
class Log;
struct KeyboardLayoutModel;

class KeyboardDimensions {
public:
    // The rows' height before the keyboard is measured, so that a first layout has room.
    static constexpr double unmeasuredKeyRowsHeight = 180;
    // Room above the key rows for the suggestion strip.
    static constexpr double suggestionStripHeight = 38;

    // Each change is announced by the owner; failures go to the owner's log.
    KeyboardDimensions(const ObservableObject& owner, const Log& log);
    KeyboardDimensions(const KeyboardDimensions&) = delete;
    KeyboardDimensions& operator=(const KeyboardDimensions&) = delete;

    [[nodiscard]] double unitKeyWidth() const { return unitKeyWidth_.get(); }
    [[nodiscard]] double unitKeyHeight() const { return unitKeyHeight_.get(); }
    [[nodiscard]] double keyboardWidth() const { return keyboardWidth_.get(); }
    [[nodiscard]] double horizontalPadding() const { return horizontalPadding_.get(); }
    [[nodiscard]] double displayShortDimension() const { return displayShortDimension_.get(); }
    void setDisplayShortDimension(double dimension) { displayShortDimension_.set(dimension); }
    [[nodiscard]] KeyboardGeometry geometry() const;

    // Takes the display's shorter side, then solves for the screen with the layout and its showing layer.
    // A screen without area is logged and solves nothing; an unsolvable one keeps the values.
    void update(double screenWidth, double screenHeight, double displayShortDimension,
                const KeyboardLayoutModel& layout, const KeyLayerModel& layer, const KeyboardConditions& conditions);
    // Writes and announces the values only when one differs.
    void publish(const KeyboardGeometry& geometry);

    [[nodiscard]] bool usesCompactKeyFaces() const;
    [[nodiscard]] double keyRowsHeight(const KeyLayerModel& layer, const KeyboardConditions& conditions,
                                       double rowSpacing) const;
    [[nodiscard]] double keyAreaWidth(const KeyLayerModel& layer, const KeyboardConditions& conditions) const;
    // A row with fewer units than the layer gets wider units, so that every row fills the same width.
    [[nodiscard]] double rowUnitWidth(const KeyboardRow& row, const KeyLayerModel& layer,
                                      const KeyboardConditions& conditions) const;

private:
    const Log& log_;
    Published<double> unitKeyWidth_;
    Published<double> unitKeyHeight_;
    Published<double> keyboardWidth_;
    Published<double> horizontalPadding_;
    Published<double> displayShortDimension_;
};

}  // namespace velk
