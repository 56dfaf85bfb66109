/*
 * Turns a key's size into legend point sizes in steps. roundedSize scales a base size by the key
 * width, renderedSize lowers the result for short keys and enlarges it for the form, and the
 * public functions pick the base size and apply the last factors or caps. Only the first step
 * rounds, so drawn sizes need not fall on half points.
 */
#include "Core/Appearance/KeyboardFontScaling.hpp"

#include "Core/Appearance/KeyboardUIConstants.hpp"

#include <algorithm>
#include <cmath>

namespace velk {

namespace {

constexpr double characterBaseSize = 24;
constexpr double specialBaseSize = 22.5;
constexpr double secondaryBaseSize = 10.5;
// The key width at which the base sizes apply, and the range its scale is kept in.
constexpr double referenceKeyWidth = 75;
// With the reference width of 75, keys narrower than 37.5 or wider than 97.5 no longer change the
// size.
constexpr double smallestScale = 0.5;
constexpr double largestScale = 1.3;
constexpr double compactFormFactor = 2.0;
constexpr double regularFormFactor = 1.4;
// The keyboard name takes at most this share of the space bar, at this many points of width per point of size.
constexpr double splashSpacebarShare = 0.9;
constexpr double splashWidthPerPoint = 11.55;

double roundedSize(double baseSize, double keyWidth) {
    const double scale = std::clamp(keyWidth / referenceKeyWidth, smallestScale, largestScale);
    // Doubling before rounding and halving afterwards gives half-point steps: base 24 at width 70
    // is 22.4, doubled 44.8, rounded 45, so 22.5.
    return std::round(baseSize * scale * 2) / 2;
}

double renderedSize(double baseSize, double keyWidth, double keyHeight, bool isCompact) {
    const double nominalHeight = keyWidth * KeyboardUIConstants::keyHeightToWidthRatio;
    // A key 75 wide has a nominal height of 63.75, so a height of 51 gives 0.8. Taller keys stay
    // at 1, and so does a height or width that is not positive, which also avoids dividing by
    // zero.
    const double heightFactor = keyHeight > 0 && nominalHeight > 0 ? std::min(keyHeight / nominalHeight, 1.0) : 1.0;
    const double formFactor = isCompact ? compactFormFactor : regularFormFactor;
    return formFactor * (roundedSize(baseSize, keyWidth) * heightFactor);
}

}  // namespace

double KeyboardFontScaling::characterKeyFontSize(double forKeyWidth) {
    return roundedSize(characterBaseSize, forKeyWidth);
}

double KeyboardFontScaling::specialKeyFontSize(double forKeyWidth) { return roundedSize(specialBaseSize, forKeyWidth); }

double KeyboardFontScaling::secondaryLabelFontSize(double forKeyWidth) {
    return roundedSize(secondaryBaseSize, forKeyWidth);
}

double KeyboardFontScaling::renderedCharacterLegendSize(double keyWidth, double keyHeight, bool isCompact) {
    return renderedSize(characterBaseSize, keyWidth, keyHeight, isCompact) * legendSizeFactor;
}

double KeyboardFontScaling::renderedSpecialLegendSize(double keyWidth, double keyHeight, bool isCompact) {
    return renderedSize(specialBaseSize, keyWidth, keyHeight, isCompact) * legendSizeFactor;
}

double KeyboardFontScaling::renderedSecondaryLabelSize(double keyWidth, double keyHeight, bool isCompact) {
    // Secondary labels do not take legendSizeFactor, unlike the two legend sizes above.
    return renderedSize(secondaryBaseSize, keyWidth, keyHeight, isCompact);
}

double KeyboardFontScaling::keyboardNameSplashSize(double spacebarWidth, double keyWidth, double keyHeight,
                                                   bool isCompact) {
    const double size = renderedSize(specialBaseSize, keyWidth, keyHeight, isCompact);
    if (spacebarWidth > 0) {
        // A space bar 231 wide allows 231 * 0.9 / 11.55 = 18 points.
        return std::min(size, spacebarWidth * splashSpacebarShare / splashWidthPerPoint);
    }
    return size;
}

double KeyboardFontScaling::popupCalloutFontSize(double keyWidth, double keyHeight, bool isCompact) {
    // legendSizeFactor applies twice, once inside the legend size and once here. A compact key 75
    // wide at full height gives 48 * 0.85 * 0.85 = 34.68, which the cap lowers to about 31.39.
    return std::min(renderedCharacterLegendSize(keyWidth, keyHeight, isCompact) * legendSizeFactor,
                    characterPreviewFontSize);
}

}  // namespace velk
