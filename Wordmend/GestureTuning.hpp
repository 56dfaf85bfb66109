// The costs and limits of reading a swipe path against spellings: how a path's misses, detours and skips
// are priced, and when a reading is given up. The walk's weight ceiling and state limit are among them.
#pragma once

#include <map>
#include <string>

namespace velk {

struct GestureTuning {
    double arrivalSpread = 0.7;         // of the miss cost of arriving at a key
    double quadraticMissLimit = 1.0;    // miss distance up to which the miss cost is quadratic
    double touchDownSpread = 0.2;       // of the miss cost of the first letter at touch-down
    double oneLetterOverrunCost = 1.0;  // per key width of path after a one-letter word read at touch-down
    double pathSpread = 0.35;           // of the path's deviation from the straight line between keys
    double detourCost = 0.5;            // per key width of path longer than the straight line between keys
    double skipCost = 3.0;              // of a letter read with no key
    // Letters whose skip cost is their own.
    std::map<std::string, double> cheapSkips = {{"\U0001046E", 1.5}};
    int arrivalsTried = 1;           // closest approaches tried per key after the current sample
    double weightBudget = 14.0;      // base weight budget of a reading
    double budgetPerKeyWidth = 0.4;  // budget added per key width of path
    double budgetCap = 20.0;         // largest budget, and the walk's weight ceiling
    int stateLimit = 131072;         // walk states before a swipe is given up
    int sampleLimit = 512;           // samples before a swipe is given up

    bool operator==(const GestureTuning&) const = default;
};

}  // namespace velk
