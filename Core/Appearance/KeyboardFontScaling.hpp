// Legend point sizes worked out from a key's size, so that every view sizes key legends alike.
#pragma once

namespace velk {

class KeyboardFontScaling {
public:
    KeyboardFontScaling() = delete;

    // The character preview's point size, and the cap on the popup callout's.
    static constexpr double characterPreviewFontSize = 31.3932834896113;
    // The last factor of character and special-key legends and of the popup callout size.
    static constexpr double legendSizeFactor = 0.85;

    // The plain sizes: a base size scaled by the key width and rounded to the half point.
    [[nodiscard]] static double characterKeyFontSize(double forKeyWidth);
    [[nodiscard]] static double specialKeyFontSize(double forKeyWidth);
    [[nodiscard]] static double secondaryLabelFontSize(double forKeyWidth);

    // The sizes drawn: a plain size lowered for a key shorter than its nominal height and enlarged for the
    // keyboard's form.
    [[nodiscard]] static double renderedCharacterLegendSize(double keyWidth, double keyHeight, bool isCompact);
    [[nodiscard]] static double renderedSpecialLegendSize(double keyWidth, double keyHeight, bool isCompact);
    [[nodiscard]] static double renderedSecondaryLabelSize(double keyWidth, double keyHeight, bool isCompact);
    // A space bar of positive width limits the keyboard name shown on it.
    [[nodiscard]] static double keyboardNameSplashSize(double spacebarWidth, double keyWidth, double keyHeight,
                                                       bool isCompact);
    [[nodiscard]] static double popupCalloutFontSize(double keyWidth, double keyHeight, bool isCompact);
};

}  // namespace velk
