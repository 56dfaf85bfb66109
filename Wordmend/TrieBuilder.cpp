/*
 * Turns a word list into the arrays an AutocompleteTrie is made of. Builder first inserts the
 * entries one by one, growing nodes_ and children_ in step so that one index addresses both. It
 * then flattens the child lists into one pool, and bakeCompletions walks the finished tree to rank
 * the best words below each node. Insertion has to be complete before either step, because a
 * node's slice of a pool cannot grow once another follows it.
 */
#include "Wordmend/TrieBuilder.hpp"

#include "Platform/Foundation/Text.hpp"
#include "Wordmend/TrieAlphabet.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace velk {
namespace {

constexpr std::size_t rootCompletions = 3;
constexpr std::size_t nodeCompletions = 2;
// The factor a score loses per letter from the root: a word of frequency 100 at depth 3 scores
// 72.9 and ranks below one of frequency 90 at depth 1, which scores 81.
constexpr double depthDecay = 0.9;
// Children differ in their code, so no node can get more children than a node can hold.
static_assert(TrieAlphabet::count <= std::numeric_limits<decltype(TrieNode::childCount)>::max());

// A word's end node with its score. Depth counts from the root, so the score holds unchanged as
// the candidate moves up.
struct Candidate {
    std::uint32_t node;
    double score;
};

// All or nothing: one scalar without a code gives none, so insert knows before it creates a node,
// and a rejected word leaves no partial path behind.
std::optional<std::vector<std::uint8_t>> codes(const std::string& word) {
    std::vector<std::uint8_t> result;
    for (const char32_t scalar : text::scalars(word)) {
        const std::optional<std::uint8_t> code = TrieAlphabet::code(scalar);
        if (!code) {
            return std::nullopt;
        }
        result.push_back(*code);
    }
    return result;
}

class Builder {
public:
    AutocompleteTrie::Contents build(const std::vector<AutocompleteTrie::Entry>& entries) {
        nodes_.emplace_back();
        children_.emplace_back();
        for (const AutocompleteTrie::Entry& entry : entries) {
            insert(entry);
        }
        AutocompleteTrie::Contents contents;
        for (std::size_t index = 0; index < nodes_.size(); ++index) {
            // Slices follow node order. For "ab" and "ac" the nodes are root 0, a 1, b 2 and c 3;
            // the pool is 1, 2, 3, the starts are 0, 1, 3, 3 and the counts 1, 2, 0, 0.
            nodes_[index].childStart = static_cast<std::uint32_t>(contents.childPool.size());
            nodes_[index].childCount = static_cast<std::uint16_t>(children_[index].size());
            contents.childPool.insert(contents.childPool.end(), children_[index].begin(), children_[index].end());
        }
        contents.completionPool = bakeCompletions();
        contents.graftRoots.assign(nodes_.size(), false);
        contents.mountedSuffixNodes.assign(nodes_.size(), false);
        contents.nodes = std::move(nodes_);
        return contents;
    }

private:
    void insert(const AutocompleteTrie::Entry& entry) {
        // Tested before the narrowing cast below, which would wrap such a value into a different
        // frequency.
        if (entry.frequency < 0 || entry.frequency > std::numeric_limits<std::uint32_t>::max()) {
            return;
        }
        const std::optional<std::vector<std::uint8_t>> path = codes(entry.word);
        if (!path) {
            return;
        }
        std::uint32_t current = AutocompleteTrie::rootIndex;
        for (const std::uint8_t code : *path) {
            if (const std::optional<std::uint32_t> child = existingChild(current, code)) {
                current = *child;
                continue;
            }
            const auto created = static_cast<std::uint32_t>(nodes_.size());
            TrieNode node;
            node.parent = current;
            node.code = code;
            nodes_.push_back(node);
            children_.emplace_back();
            children_[current].push_back(created);
            current = created;
        }
        // A repeated word ends at the same node, so its last accepted frequency wins.
        nodes_[current].isWord = true;
        nodes_[current].frequency = static_cast<std::uint32_t>(entry.frequency);
    }

    [[nodiscard]] std::optional<std::uint32_t> existingChild(std::uint32_t parent, std::uint8_t code) const {
        for (const std::uint32_t child : children_[parent]) {
            if (nodes_[child].code == code) {
                return child;
            }
        }
        return std::nullopt;
    }

    // Bottom-up, children finishing before their parent. Each node passes its best three candidates up:
    // enough for the root, which keeps three.
    std::vector<std::uint32_t> bakeCompletions() {
        std::vector<std::uint32_t> pool;
        std::vector<std::vector<Candidate>> best(nodes_.size());
        struct Frame {
            std::uint32_t node;
            std::size_t depth;
            std::size_t nextChild;
        };
        std::vector<Frame> stack{Frame{AutocompleteTrie::rootIndex, 0, 0}};
        while (!stack.empty()) {
            // A push below may reallocate the stack and leave this reference dangling, so
            // nextChild is advanced first and the loop then fetches the top afresh.
            Frame& frame = stack.back();
            if (frame.nextChild < children_[frame.node].size()) {
                const std::uint32_t child = children_[frame.node][frame.nextChild++];
                stack.push_back(Frame{child, frame.depth + 1, 0});
                continue;
            }
            const std::uint32_t index = frame.node;
            std::vector<Candidate> candidates;
            if (nodes_[index].isWord) {
                candidates.push_back(
                    Candidate{index, nodes_[index].frequency * std::pow(depthDecay, static_cast<double>(frame.depth))});
            }
            for (const std::uint32_t child : children_[index]) {
                candidates.insert(candidates.end(), best[child].begin(), best[child].end());
                // Swapping with an empty list frees the memory, which clear() would keep; the
                // child's candidates are not read again.
                std::vector<Candidate>().swap(best[child]);
            }
            // Stable, so that equal scores keep a fixed order: the node's own word first, then its
            // children in insertion order.
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const Candidate& left, const Candidate& right) { return left.score > right.score; });
            candidates.resize(std::min(candidates.size(), rootCompletions));
            const std::size_t kept =
                std::min(candidates.size(), index == AutocompleteTrie::rootIndex ? rootCompletions : nodeCompletions);
            // Slices are appended as nodes finish, children before parents, so this pool does not
            // follow node order as the child pool does.
            nodes_[index].completionStart = static_cast<std::uint32_t>(pool.size());
            nodes_[index].completionCount = static_cast<std::uint8_t>(kept);
            for (std::size_t slot = 0; slot < kept; ++slot) {
                pool.push_back(candidates[slot].node);
            }
            best[index] = std::move(candidates);
            stack.pop_back();
        }
        return pool;
    }

    std::vector<TrieNode> nodes_;
    std::vector<std::vector<std::uint32_t>> children_;
};

}  // namespace

AutocompleteTrie::Contents TrieBuilder::build(const std::vector<AutocompleteTrie::Entry>& entries) {
    return Builder().build(entries);
}

}  // namespace velk
