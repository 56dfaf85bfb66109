/*
 * Limits a key cap's corner radius to its size: a configured 20 on a cap 60 by 40 becomes 0.25 *
 * 40 = 10.
 */
#include "Core/Appearance/KeyCapCornerRadius.hpp"

#include "Core/Appearance/KeyboardUIConstants.hpp"

#include <algorithm>

namespace velk {

double KeyCapCornerRadius::radius(double configuredRadius, double capWidth, double capHeight) {
    const double shorterSide = std::min(capWidth, capHeight);
    if (!(configuredRadius > 0 && shorterSide > 0)) {
        return 0;
    }
    return std::min(configuredRadius, KeyboardUIConstants::maximumCornerRadiusFractionOfCap * shorterSide);
}

}  // namespace velk
