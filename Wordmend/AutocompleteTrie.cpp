#include "Wordmend/AutocompleteTrie.hpp"

#include "Platform/Foundation/Files.hpp"
#include "Platform/Foundation/Text.hpp"
#include "Wordmend/AutocompleteError.hpp"
#include "Wordmend/TrieAlphabet.hpp"
#include "Wordmend/TrieBuilder.hpp"
#include "Wordmend/TrieLoader.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace velk {
namespace {

constexpr std::size_t suggestionLimit = 2;
constexpr std::uint32_t leastCountedFrequency = 2;
constexpr double logPriceScale = 1000.0;

std::uint64_t mountKey(AutocompleteTrie::Mount mount) {
    return (static_cast<std::uint64_t>(mount.stem) << 32) | mount.graftRoot;
}

// The characters (grapheme clusters) of a text; plain ASCII needs no break iterator.
std::vector<std::string> characters(std::string_view text) {
    const bool plain = std::all_of(text.begin(), text.end(),
                                   [](char byte) { return static_cast<unsigned char>(byte) < 0x80 && byte != '\r'; });
    if (!plain) {
        return text::graphemes(text);
    }
    std::vector<std::string> result;
    result.reserve(text.size());
    for (const char byte : text) {
        result.emplace_back(1, byte);
    }
    return result;
}

std::optional<std::uint8_t> computedCaseSwapCode(const std::string& character) {
    for (const std::string& swapped : {text::lowercased(character), text::uppercased(character)}) {
        if (swapped != character && text::graphemeCount(swapped) == 1) {
            return TrieAlphabet::code(swapped);
        }
    }
    return std::nullopt;
}

// The code of the character's case swap: its lower-case form when that is one other character, else its
// upper-case form when that is one other character.
std::optional<std::uint8_t> caseSwapCode(const std::string& character, std::optional<std::uint8_t> ownCode) {
    static const std::array<std::optional<std::uint8_t>, 256> swaps = [] {
        std::array<std::optional<std::uint8_t>, 256> table{};
        for (std::size_t code = 1; code < TrieAlphabet::count; ++code) {
            table[code] =
                computedCaseSwapCode(std::string(TrieAlphabet::characterUTF8(static_cast<std::uint8_t>(code))));
        }
        return table;
    }();
    if (ownCode) {
        return swaps[*ownCode];
    }
    return computedCaseSwapCode(character);
}

}  // namespace

AutocompleteTrie::MountLogPrices::MountLogPrices(std::vector<std::pair<Mount, std::int32_t>> prices) {
    std::stable_sort(prices.begin(), prices.end(),
                     [](const auto& left, const auto& right) { return mountKey(left.first) < mountKey(right.first); });
    keys_.reserve(prices.size());
    logPrices_.reserve(prices.size());
    for (const auto& [mount, price] : prices) {
        keys_.push_back(mountKey(mount));
        logPrices_.push_back(price);
    }
}

std::optional<std::int32_t> AutocompleteTrie::MountLogPrices::operator[](Mount mount) const {
    const std::uint64_t key = mountKey(mount);
    const auto found = std::lower_bound(keys_.begin(), keys_.end(), key);
    if (found == keys_.end() || *found != key) {
        return std::nullopt;
    }
    return logPrices_[static_cast<std::size_t>(found - keys_.begin())];
}

AutocompleteTrie::AutocompleteTrie(std::unique_ptr<const ResourceLoading> resources)
    : resources_(std::move(resources)) {}

void AutocompleteTrie::build(std::string_view script, Dialect dialect) {
    const std::string resource = std::string(script) + "-trie";
    const std::optional<std::filesystem::path> location = resources_ ? resources_->url(resource, "bin") : std::nullopt;
    if (!location) {
        throw AutocompleteError::dictionaryNotFound(resource + ".bin");
    }
    const files::MappedFile file = files::MappedFile::open(*location);
    read(file.bytes(), dialect, script);
}

void AutocompleteTrie::read(std::span<const std::byte> bytes, Dialect prunedTo, std::string_view script) {
    adopt(TrieLoader::read(bytes, prunedTo, script));
}

void AutocompleteTrie::build(const std::vector<Entry>& entries) { adopt(TrieBuilder::build(entries)); }

void AutocompleteTrie::adopt(Contents contents) {
    contents_ = std::move(contents);
    childCodePool_.resize(contents_.childPool.size());
    std::ranges::transform(contents_.childPool, childCodePool_.begin(),
                           [&](std::uint32_t child) { return contents_.nodes[child].code; });
    childCodePool_.shrink_to_fit();
    std::uint64_t total = 0;
    for (const TrieNode& node : contents_.nodes) {
        if (node.isWord) {
            total += std::max(node.frequency, leastCountedFrequency);
        }
    }
    cachedTotalWordFrequency_ = total;
    isBuilt_ = true;
}

bool AutocompleteTrie::isMountedSuffixNode(std::uint32_t index) const {
    return index < contents_.mountedSuffixNodes.size() && contents_.mountedSuffixNodes[index];
}

std::size_t AutocompleteTrie::memoryFootprint() const {
    const Contents& c = contents_;
    return sizeof(*this) + c.nodes.capacity() * sizeof(TrieNode) +
           (c.childPool.capacity() + c.completionPool.capacity() + c.graftRootIndices.capacity()) *
               sizeof(std::uint32_t) +
           (c.graftRoots.capacity() + c.mountedSuffixNodes.capacity()) / 8 +
           c.mountLogPrices.keys().capacity() * sizeof(std::uint64_t) +
           c.mountLogPrices.logPrices().capacity() * sizeof(std::int32_t) + childCodePool_.capacity();
}

std::span<const std::uint32_t> AutocompleteTrie::bakedCompletions(std::uint32_t index) const {
    const TrieNode& parent = contents_.nodes[index];
    return std::span<const std::uint32_t>(contents_.completionPool)
        .subspan(parent.completionStart, parent.completionCount);
}

std::optional<std::uint32_t> AutocompleteTrie::childIndex(std::uint32_t index, std::string_view character) const {
    const std::optional<std::uint8_t> code = TrieAlphabet::code(character);
    if (!code) {
        return std::nullopt;
    }
    for (const std::uint32_t child : children(index)) {
        if (contents_.nodes[child].code == *code) {
            return child;
        }
    }
    return std::nullopt;
}

std::vector<std::uint32_t> AutocompleteTrie::childIndices(std::uint32_t index, std::optional<std::uint8_t> code,
                                                          std::optional<std::uint8_t> caseSwap) const {
    std::vector<std::uint32_t> result;
    for (const std::optional<std::uint8_t> wanted : {code, caseSwap}) {
        if (!wanted) {
            continue;
        }
        for (const std::uint32_t child : children(index)) {
            if (contents_.nodes[child].code == *wanted) {
                result.push_back(child);
            }
        }
    }
    return result;
}

std::string AutocompleteTrie::surface(std::uint32_t index, std::uint32_t ancestor, std::string_view spelling) const {
    std::string result(spelling);
    appendPath(index, ancestor, result);
    return result;
}

void AutocompleteTrie::appendPath(std::uint32_t index, std::uint32_t ancestor, std::string& text) const {
    // Parent links were checked to end at the root; the root's own parent is never followed. The path is
    // read upwards twice, for its length and then for its characters, written from the end.
    const auto isOnPath = [&](std::uint32_t current) { return current != ancestor && current != rootIndex; };
    std::size_t end = text.size();
    for (std::uint32_t current = index; isOnPath(current); current = contents_.nodes[current].parent) {
        end += TrieAlphabet::characterUTF8(contents_.nodes[current].code).size();
    }
    text.resize(end);
    for (std::uint32_t current = index; isOnPath(current); current = contents_.nodes[current].parent) {
        const std::string_view character = TrieAlphabet::characterUTF8(contents_.nodes[current].code);
        end -= character.size();
        text.replace(end, character.size(), character);
    }
}

bool AutocompleteTrie::isResidentWord(std::uint32_t index) const {
    return index < contents_.nodes.size() && contents_.nodes[index].isWord;
}

std::string AutocompleteTrie::reconstructWord(std::uint32_t index) const {
    if (index >= contents_.nodes.size()) {
        return {};
    }
    return surface(index, rootIndex, "");
}

std::optional<std::uint32_t> AutocompleteTrie::wordNodeIndex(std::string_view word) const {
    if (!isBuilt_ || word.empty()) {
        return std::nullopt;
    }
    std::uint32_t current = rootIndex;
    for (const std::string& character : characters(word)) {
        const std::optional<std::uint32_t> child = childIndex(current, character);
        if (!child) {
            return std::nullopt;
        }
        current = *child;
    }
    if (!contents_.nodes[current].isWord) {
        return std::nullopt;
    }
    return current;
}

std::vector<AutocompleteTrie::Reached> AutocompleteTrie::dotPrefixSkipSeeds() const {
    std::vector<Reached> seeds;
    if (!isBuilt_) {
        return seeds;
    }
    static const std::string namerDot = "\u00B7";
    static const std::string acrophonyDot = "\u2E30";
    static const std::string wordJoiner = "\u2060";
    if (const std::optional<std::uint32_t> namer = childIndex(rootIndex, namerDot)) {
        seeds.push_back(Reached{*namer, namerDot, std::nullopt});
    }
    if (const std::optional<std::uint32_t> acrophony = childIndex(rootIndex, acrophonyDot)) {
        if (const std::optional<std::uint32_t> joined = childIndex(*acrophony, wordJoiner)) {
            seeds.push_back(Reached{*joined, acrophonyDot + wordJoiner, std::nullopt});
        }
    }
    return seeds;
}

std::vector<AutocompleteTrie::Reached> AutocompleteTrie::nodesReached(std::string_view text,
                                                                      bool crossingMounts) const {
    if (!isBuilt_) {
        return {};
    }
    std::vector<Reached> frontier{Reached{rootIndex, "", std::nullopt}};
    for (Reached& seed : dotPrefixSkipSeeds()) {
        frontier.push_back(std::move(seed));
    }
    for (const std::string& character : characters(text)) {
        const std::optional<std::uint8_t> code = TrieAlphabet::code(character);
        const std::optional<std::uint8_t> swap = caseSwapCode(character, code);
        std::vector<Reached> next;
        for (const Reached& place : frontier) {
            for (const std::uint32_t child : childIndices(place.index, code, swap)) {
                std::optional<Reached::Stem> stem = place.stem;
                if (isGraftRoot(child)) {
                    if (!crossingMounts || !contents_.mountLogPrices[Mount{place.index, child}]) {
                        continue;
                    }
                    stem = Reached::Stem{place.index, place.spelled};
                }
                std::string spelled = place.spelled;
                spelled += TrieAlphabet::characterUTF8(contents_.nodes[child].code);
                next.push_back(Reached{child, std::move(spelled), std::move(stem)});
            }
        }
        if (next.empty()) {
            return {};
        }
        frontier = std::move(next);
    }
    return frontier;
}

std::vector<std::uint32_t> AutocompleteTrie::rankByFrequency(std::vector<std::uint32_t> indices) const {
    std::stable_sort(indices.begin(), indices.end(), [this](std::uint32_t left, std::uint32_t right) {
        return contents_.nodes[left].frequency > contents_.nodes[right].frequency;
    });
    return indices;
}

AutocompleteTrie::Suggestions AutocompleteTrie::suggestions(std::string_view prefix) const {
    Suggestions result;
    if (!isBuilt_) {
        return result;
    }
    const std::string folded = foldingApostrophes(prefix);
    if (folded.empty()) {
        for (const std::uint32_t completion : bakedCompletions(rootIndex)) {
            result.completions.push_back(reconstructWord(completion));
        }
        return result;
    }
    const std::vector<Reached> reached = nodesReached(folded, false);
    // Tier 1: the words the prefix spells itself; tier 2: the baked completions of every place reached.
    // A node is spelled through the first place that gives it, and only when it is returned.
    std::unordered_map<std::uint32_t, std::size_t> spelledThrough;
    std::vector<std::uint32_t> words;
    std::vector<std::uint32_t> completions;
    for (std::size_t slot = 0; slot < reached.size(); ++slot) {
        const std::uint32_t index = reached[slot].index;
        if (contents_.nodes[index].isWord) {
            result.isValidWord = true;
            words.push_back(index);
            spelledThrough.try_emplace(index, slot);
        }
    }
    for (std::size_t slot = 0; slot < reached.size(); ++slot) {
        for (const std::uint32_t completion : bakedCompletions(reached[slot].index)) {
            completions.push_back(completion);
            spelledThrough.try_emplace(completion, slot);
        }
    }
    std::unordered_set<std::uint32_t> taken;
    const std::optional<char32_t> style = apostropheStyle(prefix);
    for (const std::vector<std::uint32_t>& tier :
         {rankByFrequency(std::move(words)), rankByFrequency(std::move(completions))}) {
        for (const std::uint32_t index : tier) {
            if (result.completions.size() == suggestionLimit) {
                return result;
            }
            if (taken.insert(index).second) {
                const Reached& place = reached[spelledThrough.at(index)];
                std::string word = surface(index, place.index, place.spelled);
                result.completions.push_back(style ? renderingApostrophes(word, *style) : std::move(word));
            }
        }
    }
    return result;
}

std::vector<AutocompleteTrie::StoredWord> AutocompleteTrie::exactMatchEntries(std::string_view word) const {
    std::vector<StoredWord> result;
    if (!isBuilt_ || word.empty()) {
        return result;
    }
    std::vector<Reached> words;
    for (Reached& place : nodesReached(word, false)) {
        if (contents_.nodes[place.index].isWord) {
            words.push_back(std::move(place));
        }
    }
    std::stable_sort(words.begin(), words.end(), [this](const Reached& left, const Reached& right) {
        return contents_.nodes[left.index].frequency > contents_.nodes[right.index].frequency;
    });
    for (Reached& place : words) {
        result.push_back(StoredWord{std::move(place.spelled), contents_.nodes[place.index].frequency});
    }
    return result;
}

std::vector<AutocompleteTrie::ComposedEntry> AutocompleteTrie::composedEntries(std::string_view word) const {
    std::vector<ComposedEntry> result;
    if (!isBuilt_ || word.empty()) {
        return result;
    }
    for (const Reached& place : nodesReached(word, true)) {
        if (!place.stem || !contents_.nodes[place.index].isWord || !contents_.nodes[place.stem->index].isWord) {
            continue;
        }
        const std::size_t length = text::graphemeCount(place.spelled);
        const std::size_t stemLength = text::graphemeCount(place.stem->spelled);
        result.push_back(ComposedEntry{place.spelled, length > stemLength ? length - stemLength : 0});
    }
    return result;
}

void AutocompleteTrie::forEachWord(
    const std::function<void(std::string_view word, double logFrequency)>& callback) const {
    if (!isBuilt_) {
        fatal("AutocompleteTrie::forEachWord called on a trie that is not built");
    }
    struct Frame {
        std::uint32_t node;
        std::uint32_t nextSlot;
        std::size_t spelledLength;
        std::optional<double> mountLogFrequency;
    };
    std::string spelled;
    std::vector<Frame> stack{Frame{rootIndex, 0, 0, std::nullopt}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const TrieNode& node = contents_.nodes[frame.node];
        if (frame.nextSlot == node.childCount) {
            stack.pop_back();
            continue;
        }
        const std::uint32_t child = contents_.childPool[node.childStart + frame.nextSlot];
        ++frame.nextSlot;
        std::optional<double> mountLogFrequency = frame.mountLogFrequency;
        // Inside a grafted ending every word takes the price of the mount that led there.
        if (!mountLogFrequency && isGraftRoot(child)) {
            const std::optional<std::int32_t> price = contents_.mountLogPrices[Mount{frame.node, child}];
            if (!price) {
                continue;
            }
            mountLogFrequency = *price / logPriceScale;
        }
        spelled.resize(frame.spelledLength);
        spelled += TrieAlphabet::characterUTF8(contents_.nodes[child].code);
        const TrieNode& entered = contents_.nodes[child];
        if (entered.isWord) {
            callback(spelled, mountLogFrequency.value_or(
                                  std::log(static_cast<double>(std::max(entered.frequency, leastCountedFrequency)))));
        }
        stack.push_back(Frame{child, 0, spelled.size(), mountLogFrequency});
    }
}

std::string AutocompleteTrie::foldingApostrophes(std::string_view text) {
    std::u32string scalars = text::scalars(text);
    bool folded = false;
    for (char32_t& scalar : scalars) {
        if (std::find(std::begin(foldedApostrophes), std::end(foldedApostrophes), scalar) !=
            std::end(foldedApostrophes)) {
            scalar = U'\'';
            folded = true;
        }
    }
    return folded ? text::utf8(scalars) : std::string(text);
}

std::optional<char32_t> AutocompleteTrie::apostropheStyle(std::string_view text) {
    const std::u32string scalars = text::scalars(text);
    for (const char32_t apostrophe : foldedApostrophes) {
        if (scalars.find(apostrophe) != std::u32string::npos) {
            return apostrophe;
        }
    }
    return std::nullopt;
}

std::string AutocompleteTrie::renderingApostrophes(std::string_view text, char32_t style) {
    if (text.find('\'') == std::string_view::npos) {
        return std::string(text);
    }
    const std::string replacement = text::utf8(style);
    std::string result;
    for (const char byte : text) {
        if (byte == '\'') {
            result += replacement;
        } else {
            result += byte;
        }
    }
    return result;
}

}  // namespace velk
