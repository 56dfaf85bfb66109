/*
 * Turns raw finger samples into caret movement through stateless functions. The caller keeps the
 * previous speed and the previous location and passes them back in with the next sample.
 */
#include "Core/Gestures/SpacebarTrackpadScaling.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velk {

double SpacebarTrackpadScaling::gain(double forSpeed) {
    if (!(forSpeed > unityGainSpeed)) {
        return 1;
    }
    if (forSpeed >= maximumGainSpeed) {
        return maximumGain;
    }
    // At 850 points per second the share is 0.5, so the gain is 1 + 9 * 0.125 = 2.125.
    const double share = (forSpeed - unityGainSpeed) / (maximumGainSpeed - unityGainSpeed);
    return 1 + (maximumGain - 1) * std::pow(share, gainCurveExponent);
}

double SpacebarTrackpadScaling::smoothedSpeed(double previous, double sample) {
    return previous + (sample - previous) * speedSmoothingFactor;
}

Point SpacebarTrackpadScaling::followedLocation(Point previous, Point finger) {
    // One point either way: with previous x at 10, a finger at 10.5 leaves it there, while one at
    // 13 pulls it to 12.
    const double band = jitterHysteresis / 2;
    return {std::clamp(previous.x, finger.x - band, finger.x + band),
            std::clamp(previous.y, finger.y - band, finger.y + band)};
}

double SpacebarTrackpadScaling::verticalWeight(double deltaX, double deltaY) {
    // Without this, atan2 would give angle 0 and the bias alone would yield a small weight for no
    // movement.
    if (deltaX == 0 && deltaY == 0) {
        return 0;
    }
    const double bias = verticalPeakBiasDegrees * std::numbers::pi / 180;
    return std::pow(std::abs(std::sin(std::atan2(-deltaY, deltaX) - bias)), verticalFalloffExponent);
}

double SpacebarTrackpadScaling::verticalJump(double deltaX, double deltaY) {
    return deltaY * verticalCharactersPerPoint * verticalWeight(deltaX, deltaY);
}

}  // namespace velk
