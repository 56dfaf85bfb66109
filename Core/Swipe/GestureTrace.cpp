/*
 * Turns finger movement into a resampled path and prices how well letters fit it. The constructor
 * builds the tables that depend only on the key layout; extend() then adds samples, and settle()
 * notes which keys the path passed closest to. samples_, travelled_ and the rows of distances_
 * grow and shrink together, and their last entry is the moving end, replaced on each extend().
 * advances() prices one given letter from a position and leastAdvance() the cheapest arrival at
 * any key or longer route; both go through arrive(), which gets its prices from travelCost().
 */
#include "Core/Swipe/GestureTrace.hpp"

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Text.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace velk {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

[[nodiscard]] double length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// The segment between two key centres, measured against the samples of the path between them.
class Segment {
public:
    Segment(Point from, Point to)
        : from_(from), dx_(to.x - from.x), dy_(to.y - from.y), squaredLength_(dx_ * dx_ + dy_ * dy_) {}

    [[nodiscard]] double squaredDistance(Point point) const {
        const double offX = point.x - from_.x;
        const double offY = point.y - from_.y;
        // The share of the segment at which the point's foot lies, held to its ends. From (0,0) to
        // (10,0), the point (13,4) gives 1.3, clamped to 1, and so a squared distance of 9 + 16 =
        // 25. Two keys with one centre have length 0, and the share stays 0 instead of dividing by
        // it.
        const double along = squaredLength_ > 0 ? std::clamp((offX * dx_ + offY * dy_) / squaredLength_, 0.0, 1.0) : 0;
        const double awayX = offX - along * dx_;
        const double awayY = offY - along * dy_;
        return awayX * awayX + awayY * awayY;
    }

private:
    Point from_;
    double dx_;
    double dy_;
    double squaredLength_;
};

// Linear beyond the limit with the slope the quadratic has there, so one wild miss cannot outweigh the rest.
[[nodiscard]] inline double missCostOf(double distance, double spread, double limit) {
    // The two branches meet at the limit: with spread 1 and limit 2, a distance of 2 costs 2 by
    // either. A distance of 4 costs (4 - 1) * 2 = 6 instead of 8, before the noise scale.
    const double cost = distance <= limit ? 0.5 * (distance / spread) * (distance / spread)
                                          : (distance - 0.5 * limit) * limit / (spread * spread);
    return cost / GestureTrace::noiseScale;
}

}  // namespace

GestureTrace::GestureTrace(Point startingAt, const SwipeKeyMap& keyMap, const SwipeKeyGeometry& geometry, Tuning tuning)
    : tuning_(std::move(tuning)),
      keyCentres_(geometry.keyCentres),
      keyCount_(geometry.keyCentres.size()),
      keyWidth_(geometry.keyWidth),
      closestApproaches_(keyCount_) {
    // Routes hold key indices from the key map that are used directly on the geometry's centres
    // and the tables sized by them, so the counts must agree.
    if (keyCount_ != keyMap.keyIdentifiers().size()) {
        fatal("A swipe key geometry was laid out for another key map");
    }
    for (const auto& [letter, routes] : keyMap.routesByLetter()) {
        Letter reading{routes, skipWeight(letter)};
        for (const SwipeKeyMap::Route& route : routes) {
            // Letters can share a route; keeping it once spares leastAdvance() from following it
            // again.
            if (route.size() >= 2 &&
                std::ranges::find(routesThroughSeveralKeys_, route) == routesThroughSeveralKeys_.end()) {
                routesThroughSeveralKeys_.push_back(route);
            }
        }
        // Letters of one scalar get a map of their own, so that letter() can look them up without
        // building a string.
        if (const std::optional<char32_t> scalar = text::onlyScalar(letter)) {
            readings_.emplace(*scalar, std::move(reading));
        } else {
            readingsOfSeveralScalars_.emplace(letter, std::move(reading));
        }
    }
    straights_.resize(keyCount_ * keyCount_, infinity);
    for (std::size_t from = 0; from < keyCount_; ++from) {
        for (std::size_t to = 0; to < keyCount_; ++to) {
            if (keyCentres_[from] && keyCentres_[to]) {
                straights_[from * keyCount_ + to] =
                    length(keyCentres_[to]->x - keyCentres_[from]->x, keyCentres_[to]->y - keyCentres_[from]->y) /
                    keyWidth_;
            }
        }
    }
    farthestReaches_.resize(keyCount_, infinity);
    for (std::size_t from = 0; from < keyCount_; ++from) {
        if (!keyCentres_[from]) {
            continue;
        }
        // Keys without centre are never arrived at, so only the lines between centres count.
        const auto straight = [&](std::size_t lhs, std::size_t rhs) {
            const double line = straights_[lhs * keyCount_ + rhs];
            return std::isinf(line) ? 0.0 : line;
        };
        double farthest = 0;
        for (std::size_t to = 0; to < keyCount_; ++to) {
            farthest = std::max(farthest, straight(from, to));
        }
        // A route counts with its way to the first key and each leg after it. leastAdvance()
        // subtracts this reach from the path drawn, so a reach that was too short would make it
        // discard positions that can still advance.
        for (const SwipeKeyMap::Route& route : routesThroughSeveralKeys_) {
            double along = straight(from, route.front());
            for (std::size_t index = 1; index < route.size(); ++index) {
                along += straight(route[index - 1], route[index]);
            }
            farthest = std::max(farthest, along);
        }
        farthestReaches_[from] = farthest;
    }
    deviationSums_.resize(keyCount_ * keyCount_);
    append(startingAt);
    touchDownDistance_ = *std::ranges::min_element(distances_);
    // The second sample is the end that extend() takes off first, which leaves the fixed first
    // sample in place. lastSample() is therefore at least 1 from here on.
    append(startingAt);
}

// The pricing below runs for every walk state and letter: defined inline so that it is inlined here.
inline double GestureTrace::missCost(double distance, double spread) const {
    return missCostOf(distance, spread, tuning_.quadraticMissLimit);
}

double GestureTrace::skipWeight(const std::string& letter) const {
    const auto cheap = tuning_.cheapSkips.find(letter);
    return (cheap == tuning_.cheapSkips.end() ? tuning_.skipCost : cheap->second) / noiseScale;
}

void GestureTrace::append(Point sample) {
    // Pushed before the sample itself, because samples_.back() must still be the previous one.
    travelled_.push_back(samples_.empty()
                             ? 0
                             : travelled_.back() +
                                   length(sample.x - samples_.back().x, sample.y - samples_.back().y) / keyWidth_);
    for (const std::optional<Point>& centre : keyCentres_) {
        distances_.push_back(centre ? length(centre->x - sample.x, centre->y - sample.y) / keyWidth_ : infinity);
    }
    samples_.push_back(sample);
}

// Called once per fixed sample in ascending order, after its successor is fixed: the row added to
// keysApproachedAt_ is then the sample's own, and each list in closestApproaches_ stays sorted for
// the binary search in arrive().
void GestureTrace::settle(std::size_t sample) {
    std::vector<int>& approached = keysApproachedAt_.emplace_back();
    for (std::size_t key = 0; key < keyCount_; ++key) {
        const double at = distance(sample, key);
        // Ties count, so a stretch at equal distance settles at each of its samples. The test for
        // infinity keeps out keys without centre, for which the comparisons would hold as well.
        if (at != infinity && (sample == 0 || at <= distance(sample - 1, key)) && at <= distance(sample + 1, key)) {
            closestApproaches_[key].push_back(static_cast<int>(sample));
            approached.push_back(static_cast<int>(key));
        }
    }
}

void GestureTrace::extend(Point to) {
    // The end is never a fixed sample: it moves with the finger.
    Point from = samples_.back();
    samples_.pop_back();
    travelled_.pop_back();
    distances_.resize(distances_.size() - keyCount_);

    const double step = keyWidth_ / 3;
    const auto sampleLimit = static_cast<std::size_t>(std::max(tuning_.sampleLimit, 0));
    double remaining = length(to.x - from.x, to.y - from.y);
    // With a step of 10, 4 already covered since the last sample and the end moving by 25, samples
    // fall after 6 and 16, and the remaining 9 carries over to the next call. The carry makes the
    // spacing independent of how the movement is split into calls.
    while (remaining > 0 && step <= remaining + lengthSinceSample_ && samples_.size() <= sampleLimit) {
        const double share = (step - lengthSinceSample_) / remaining;
        lengthSinceSample_ = 0;
        from = Point{from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
        append(from);
        // The sample before the one just fixed now has both neighbours, neither of which will move
        // again.
        settle(samples_.size() - 2);
        remaining = length(to.x - from.x, to.y - from.y);
    }
    lengthSinceSample_ += remaining;
    append(to);
}

bool GestureTrace::isOverlong() const {
    return samples_.size() > static_cast<std::size_t>(std::max(tuning_.sampleLimit, 0));
}

double GestureTrace::weightBudget() const {
    return std::min(tuning_.budgetCap, tuning_.budgetPerKeyWidth * travelled_.back() + tuning_.weightBudget);
}

std::optional<double> GestureTrace::completionWeight(const Position& at) const {
    if (at.storedSample == lastSample()) {
        return 0.0;
    }
    // Any other word must end where the finger is; a last letter read earlier on the path cannot
    // complete it.
    if (at.storedSample != 0 || at.hasReadALetterInPlace) {
        return std::nullopt;
    }
    // A one-letter word read at touch-down pays for the path drawn after it.
    return tuning_.oneLetterOverrunCost * travelled_.back() / noiseScale;
}

GestureTrace::Letter GestureTrace::letter(std::string_view character) const {
    if (const std::optional<char32_t> scalar = text::onlyScalar(character)) {
        if (const auto found = readings_.find(*scalar); found != readings_.end()) {
            return found->second;
        }
    } else if (const auto found = readingsOfSeveralScalars_.find(std::string(character));
               found != readingsOfSeveralScalars_.end()) {
        return found->second;
    }
    // A character without a reading has no routes, so it can only be skipped.
    return Letter{{}, skipWeight(std::string(character))};
}

inline double GestureTrace::travelCost(const Position& from, int key, int at, double weight, double within) const {
    const auto sample = static_cast<std::size_t>(at);
    weight += missCost(distance(sample, static_cast<std::size_t>(key)), tuning_.arrivalSpread);
    // Every cost is 0 or more, so a weight over the limit stays over it: the rest need not be priced.
    if (weight > within || from.storedKey < 0) {
        return weight > within ? infinity : weight;
    }
    const std::size_t pair = static_cast<std::size_t>(from.storedKey) * keyCount_ + static_cast<std::size_t>(key);
    const double straight = straights_[pair];
    if (std::isinf(straight)) {
        return weight;  // a key without centre
    }
    const auto start = static_cast<std::size_t>(from.storedSample);
    // Only length beyond the straight line is charged: 3.5 key widths drawn between keys 3 apart
    // pay for 0.5. The path can also be shorter than the line between centres, hence the floor at
    // 0.
    weight += std::max(0.0, travelled_[sample] - travelled_[start] - straight) * tuning_.detourCost / noiseScale;
    if (weight > within || at - from.storedSample < 2) {
        return weight > within ? infinity : weight;
    }
    const std::vector<double>& sums = deviationSums(pair, sample);
    // The mean squared deviation of the samples strictly between the two. From sample 4 to 7,
    // sums[7] - sums[5] covers samples 5 and 6, and the divisor is 2; neighbouring samples have
    // none between and returned above.
    const double squares = (sums[sample] - sums[start + 1]) / (keyWidth_ * keyWidth_);
    weight += squares / static_cast<double>(sample - start - 1) * 0.5 / (tuning_.pathSpread * tuning_.pathSpread) /
              noiseScale;
    return weight > within ? infinity : weight;
}

const std::vector<double>& GestureTrace::deviationSums(std::size_t pair, std::size_t upTo) const {
    std::vector<double>& sums = deviationSums_[pair];
    if (sums.size() <= upTo) {
        // Both centres must exist; travelCost() has returned before this for a pair with an
        // infinite straight line.
        const Segment segment(*keyCentres_[pair / keyCount_], *keyCentres_[pair % keyCount_]);
        if (sums.empty()) {
            sums.push_back(0);
        }
        while (sums.size() <= upTo) {
            // Entry i sums the samples before i. Even when asked up to the moving end, the last
            // one added is the fixed sample before it, so the cached sums stay valid as the end
            // moves.
            sums.push_back(sums.back() + segment.squaredDistance(samples_[sums.size() - 1]));
        }
    }
    return sums;
}

// Hands on the same key again, the touch-down, or later closest approaches and the end, depending
// on where the position stands. With newOnly, arrivals already possible at the length beyond are
// left out, unless the position is itself new and so makes whatever follows it new.
template <class Keep>
void GestureTrace::arrive(int key, const Reach& from, double within, int beyond, bool newOnly,
                          const Keep& keepAll) const {
    const Position& at = from.position;
    const auto keep = [&](Position position, double weight, bool isNew) {
        if (weight <= within) {
            keepAll(Reach{position, weight, isNew});
        }
    };
    const bool onlyNewWanted = newOnly && !from.isNew;
    if (key == at.storedKey) {
        // A double letter on one key is read where the path already is.
        if (!onlyNewWanted) {
            keep({at.storedSample, at.storedKey, at.storedSample <= 0}, from.weight, from.isNew);
        }
        return;
    }
    if (at.storedSample < 0) {
        if (!onlyNewWanted && hasCentre(key)) {
            // Priced by how much farther the key is than the nearest one: with the nearest at 0.2
            // and this key at 0.5, the miss is 0.3, and the nearest key costs nothing.
            const double excess = distance(0, static_cast<std::size_t>(key)) - touchDownDistance_;
            keep({0, key, at.hasReadALetterInPlace}, from.weight + missCost(excess, tuning_.touchDownSpread),
                 from.isNew);
        }
        return;
    }
    // At length 5 the fixed samples were 0 to 4, but the closest approaches were known only up to
    // 3, as sample 4 still lacked a fixed successor. Approaches at beyond - 1 are therefore new.
    const int lower = std::max(beyond - 1, 0);
    const std::vector<int>& approaches = closestApproaches_[static_cast<std::size_t>(key)];
    if (!onlyNewWanted || (!approaches.empty() && approaches.back() >= lower)) {
        auto next = std::ranges::upper_bound(approaches, at.storedSample);
        for (int tried = 0; next != approaches.end() && tried < tuning_.arrivalsTried; ++next, ++tried) {
            // An old approach still uses up one of the tries, so a call for new arrivals considers
            // the same approaches as a full one.
            if (onlyNewWanted && *next < lower) {
                continue;
            }
            keep({*next, key, false}, travelCost(at, key, *next, from.weight, within), from.isNew || *next >= lower);
        }
    }
    const int end = lastSample();
    // The end moves with the finger, so an arrival there counts as new at any length. A key
    // without centre gets an infinite cost here and is dropped by keep.
    if (at.storedSample < end) {
        keep({end, key, false}, travelCost(at, key, end, from.weight, within), true);
    }
}

template <class Keep>
void GestureTrace::follow(const SwipeKeyMap::Route& route, const Reach& from, double within, int beyond,
                          const Keep& keep) const {
    if (route.size() == 1) {
        arrive(static_cast<int>(route.front()), from, within, beyond, true, keep);
        return;
    }
    std::vector<Reach> through{from};
    std::vector<Reach> next;
    const auto keepNext = [&](const Reach& reach) { next.push_back(reach); };
    for (std::size_t index = 0; index + 1 < route.size() && !through.empty(); ++index) {
        next.clear();
        for (const Reach& state : through) {
            // Old arrivals are wanted at the keys on the way, because a new arrival at the last
            // key can start from one of them.
            arrive(static_cast<int>(route[index]), state, within, beyond, false, keepNext);
        }
        std::swap(through, next);
    }
    for (const Reach& state : through) {
        arrive(static_cast<int>(route.back()), state, within, beyond, true, keep);
    }
}

std::vector<TraceAdvance<GestureTrace::Position>> GestureTrace::advances(const Letter& letter, const Position& from,
                                                                         double within, int beyond) const {
    std::vector<TraceAdvance<Position>> reached;
    // Skipping stays at the same sample and is never new, so it is offered only when everything is
    // asked for.
    if (beyond == 0 && letter.skipWeight <= within) {
        reached.push_back({{from.storedSample, from.storedKey, from.storedSample < 1}, letter.skipWeight});
    }
    // The weight starts at 0, so the results hold the cost of this letter alone. Marking the
    // origin new when beyond is 0 lets all arrivals through.
    const Reach origin{from, 0, beyond == 0};
    const auto keep = [&](const Reach& arrival) { reached.push_back({arrival.position, arrival.weight}); };
    for (const SwipeKeyMap::Route& route : letter.routes) {
        follow(route, origin, within, beyond, keep);
    }
    return reached;
}

LeastAdvance GestureTrace::leastAdvance(const Position& from, double within, int beyond) const {
    LeastAdvance least{infinity, infinity};
    // Every advance past the length ends at a sample from the one before it on, so the path drawn since the
    // position, less the farthest straight line from its key, is a detour each of them pays; a position long
    // passed can afford none.
    if (from.storedSample >= 0 && from.storedKey >= 0) {
        // With 2 key widths travelled at the position, 9 at the lower sample and a farthest reach
        // of 4, the detour is at least 9 - 2 - 4 = 3. A negative or infinitely negative result
        // discards nothing.
        const auto lower = static_cast<std::size_t>(std::max(beyond - 1, 0));
        const double drawn = travelled_[std::min(lower, travelled_.size() - 1)] -
                             travelled_[static_cast<std::size_t>(from.storedSample)];
        const double detour = drawn - farthestReaches_[static_cast<std::size_t>(from.storedKey)];
        if (detour * tuning_.detourCost / noiseScale > within) {
            return least;
        }
    }
    const Reach origin{from, 0, false};
    const auto keep = [&](const Reach& arrival) {
        // Kept apart because an arrival at a fixed sample keeps its price, while one at the end
        // changes as the finger moves.
        double& side = arrival.position.storedSample < lastSample() ? least.settled : least.atEnd;
        side = std::min(side, arrival.weight);
    };
    std::vector<char> tried(keyCount_);
    const auto tryKey = [&](std::size_t key) {
        // arrive() goes through all of a key's arrivals at once, so a key found in several rows or
        // again at the end needs a single try.
        if (!tried[key]) {
            tried[key] = 1;
            arrive(static_cast<int>(key), origin, within, beyond, true, keep);
        }
    };
    const std::size_t rows = keysApproachedAt_.size();
    // Rows before beyond - 1 hold only old approaches; the cap at rows covers a length whose
    // samples have not settled yet.
    for (std::size_t sample = std::min(rows, static_cast<std::size_t>(std::max(beyond - 1, 0))); sample < rows;
         ++sample) {
        for (const int key : keysApproachedAt_[sample]) {
            tryKey(static_cast<std::size_t>(key));
        }
    }
    const auto end = static_cast<std::size_t>(lastSample());
    for (std::size_t key = 0; key < keyCount_; ++key) {
        // Keys with no new approach can only be reached at the end, and those whose miss there
        // alone exceeds the limit cannot be afforded, so leaving them out loses nothing.
        if (missCost(distance(end, key), tuning_.arrivalSpread) <= within) {
            tryKey(key);
        }
    }
    for (const SwipeKeyMap::Route& route : routesThroughSeveralKeys_) {
        follow(route, origin, within, beyond, keep);
    }
    return least;
}

}  // namespace velk
