// How finger movement on the space-bar trackpad moves the caret: a speed-dependent gain, speed smoothing,
// a jitter band and the weighting of vertical drags.
#pragma once

#include "Core/Appearance/Point.hpp"

namespace velk {

class SpacebarTrackpadScaling {
public:
    SpacebarTrackpadScaling() = delete;

    static constexpr double unityGainSpeed = 200;     // points per second
    static constexpr double maximumGainSpeed = 1500;  // points per second
    static constexpr double maximumGain = 10;
    static constexpr double gainCurveExponent = 3;
    static constexpr double speedSmoothingFactor = 0.3;
    static constexpr double minimumSampleInterval = 0.001;  // seconds
    static constexpr double jitterHysteresis = 2;           // points
    static constexpr double verticalCharactersPerKeyHeight = 200;
    static constexpr double verticalReferenceKeyHeight = 40;  // points
    static constexpr double verticalCharactersPerPoint = verticalCharactersPerKeyHeight / verticalReferenceKeyHeight;
    static constexpr double verticalPeakBiasDegrees = 35;
    static constexpr double verticalFalloffExponent = 6;

    // 1 up to the unity speed (and for a speed that is not a number), rising along a cubic curve to the
    // maximum gain at the maximum-gain speed.
    [[nodiscard]] static double gain(double forSpeed);
    [[nodiscard]] static double smoothedSpeed(double previous, double sample);
    // The previous point, each coordinate kept within half the jitter band of the finger.
    [[nodiscard]] static Point followedLocation(Point previous, Point finger);
    // How much of a drag counts as vertical: the drag's angle, biased by 35 degrees, through a steep falloff.
    [[nodiscard]] static double verticalWeight(double deltaX, double deltaY);
    // Characters by which a vertical drag moves the caret.
    [[nodiscard]] static double verticalJump(double deltaX, double deltaY);
};

}  // namespace velk
