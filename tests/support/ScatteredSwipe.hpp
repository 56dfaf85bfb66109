// Swipes over a laid-out keyboard as a finger makes them, aimed at each key with some scatter, and the
// generated Shavian trie and common words they are read against.
#pragma once

#include "Core/Appearance/Point.hpp"
#include "Core/Services/BundleResourceLoader.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/Dialect.hpp"
#include "support/LaidOutKeyboard.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace velk::testing {

// Common words, in the spellings of the generated Shavian trie.
inline const std::vector<std::string> commonShavianWords = {
    "𐑞𐑨𐑑", "𐑣𐑨𐑝", "𐑓𐑮𐑪𐑥", "𐑐𐑰𐑐𐑩𐑤", "𐑤𐑦𐑑𐑩𐑤", "𐑔𐑦𐑙𐑒",   "𐑒𐑫𐑛",  "𐑢𐑷𐑑𐑼",
    "𐑥𐑱𐑒", "𐑑𐑲𐑥", "𐑜𐑫𐑛",  "𐑣𐑬𐑕",   "𐑯𐑧𐑝𐑼",  "𐑕𐑳𐑥𐑔𐑦𐑙", "𐑢𐑻𐑤𐑛", "𐑕𐑧𐑝𐑩𐑯",
};

inline bool hasShavianTrie() { return BundleResourceLoader().url("shavian-trie", "bin").has_value(); }

inline const std::shared_ptr<const AutocompleteTrie>& shavianTrie() {
    static const std::shared_ptr<const AutocompleteTrie> trie = [] {
        auto built = std::make_shared<AutocompleteTrie>(std::make_unique<BundleResourceLoader>());
        built->build("shavian", Dialect::gb);
        return built;
    }();
    return trie;
}

// The finger's path over the keys of the word's letters, each aimed at with some scatter, reported every
// few points.
inline std::vector<Point> swipePath(const LaidOutKeyboard& keyboard, const std::string& word, std::mt19937& random) {
    std::normal_distribution<double> scatter(0, 0.25 * keyboard.geometry.keyWidth);
    std::vector<Point> corners;
    int previous = -1;
    for (const std::string& letter : text::graphemes(word)) {
        const int key = keyboard.keyOf(letter);
        EXPECT_GE(key, 0) << letter << " has no key";
        if (key < 0 || key == previous) {
            continue;
        }
        const Point centre = *keyboard.geometry.keyCentres[static_cast<std::size_t>(key)];
        corners.push_back({centre.x + scatter(random), centre.y + scatter(random)});
        previous = key;
    }
    std::vector<Point> path{corners.front()};
    for (std::size_t index = 1; index < corners.size(); ++index) {
        const Point from = corners[index - 1], to = corners[index];
        const int moves = std::max(1, static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / 6));
        for (int move = 1; move <= moves; ++move) {
            const double share = static_cast<double>(move) / moves;
            path.push_back({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
        }
    }
    return path;
}

}  // namespace velk::testing
