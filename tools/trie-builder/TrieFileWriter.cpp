#include "TrieFileWriter.hpp"

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Text.hpp"
#include "WordFrequency.hpp"
#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/Dialect.hpp"
#include "Wordmend/TrieAlphabet.hpp"
#include "Wordmend/TrieBuilder.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

namespace velk {
namespace {

constexpr std::uint32_t noNode = 0xFFFFFFFF;
constexpr double depthDecay = 0.9;
// The dialects a user picks; completions are baked for each of them.
constexpr std::array<Dialect, 2> bakedDialects = {Dialect::gb, Dialect::us};
constexpr std::uint8_t universalMask = maskBit(Dialect::universal);
constexpr std::uint8_t gbAndUs = maskBit(Dialect::gb) | maskBit(Dialect::us);

// The loads a mask serves, as bits of the dialects loaded: universal words serve every load.
std::uint8_t servedLoads(std::uint8_t mask) {
    return (mask & universalMask) != 0 ? 0b111 : static_cast<std::uint8_t>(mask & gbAndUs);
}

std::uint8_t normalized(std::uint8_t mask) {
    return (mask & universalMask) != 0 || (mask & gbAndUs) == gbAndUs ? universalMask : mask;
}

std::uint8_t priceTag(std::uint8_t mask) {
    if (mask == maskBit(Dialect::gb)) {
        return static_cast<std::uint8_t>(Dialect::gb);
    }
    if (mask == maskBit(Dialect::us)) {
        return static_cast<std::uint8_t>(Dialect::us);
    }
    return static_cast<std::uint8_t>(Dialect::universal);
}

std::span<const std::uint32_t> childrenOf(const AutocompleteTrie::Contents& tree, std::uint32_t index) {
    const TrieNode& node = tree.nodes[index];
    return std::span<const std::uint32_t>(tree.childPool).subspan(node.childStart, node.childCount);
}

std::optional<std::uint32_t> childWithCode(const AutocompleteTrie::Contents& tree, std::uint32_t parent,
                                           std::uint8_t code) {
    for (const std::uint32_t child : childrenOf(tree, parent)) {
        if (tree.nodes[child].code == code) {
            return child;
        }
    }
    return std::nullopt;
}

// The trie of every word is made by the in-memory builder; this adds what only the file holds: dialect
// masks, grafted endings, and completions baked for each dialect.
class Writer {
public:
    explicit Writer(const std::vector<DialectWord>& words) {
        // Spellings merge first (masks join, the higher frequency stays), so each reaches the builder once.
        std::map<std::string, std::pair<std::uint8_t, std::uint32_t>> merged;
        for (const DialectWord& word : words) {
            const std::u32string scalars = text::scalars(word.spelling);
            const bool spellable = !scalars.empty() && word.mask != 0 &&
                                   std::all_of(scalars.begin(), scalars.end(),
                                               [](char32_t scalar) { return TrieAlphabet::code(scalar).has_value(); });
            if (!spellable) {
                ++statistics_.skippedWords;
                continue;
            }
            auto& [mask, frequency] = merged[word.spelling];
            mask |= word.mask;
            frequency = std::max(frequency, word.frequency);
        }
        std::vector<std::uint8_t> masks;
        for (const auto& [spelling, value] : merged) {
            entries_.push_back(AutocompleteTrie::Entry{spelling, value.second});
            masks.push_back(normalized(value.first));
        }
        tree_ = TrieBuilder::build(entries_);
        mask_.assign(tree_.nodes.size(), 0);
        depth_.assign(tree_.nodes.size(), 0);
        // The builder creates every node after its parent.
        for (std::uint32_t index = 1; index < tree_.nodes.size(); ++index) {
            depth_[index] = depth_[tree_.nodes[index].parent] + 1;
        }
        for (std::size_t entry = 0; entry < entries_.size(); ++entry) {
            entryNodes_.push_back(find(entries_[entry].word));
            mask_[entryNodes_.back()] = masks[entry];
        }
        statistics_.words = entries_.size();
    }

    TrieFileWriter::Output write() {
        describeSubtrees();
        chooseMounts();
        layOut();
        bakeCompletions();
        TrieFileWriter::Output output;
        output.bytes = serialize();
        output.statistics = statistics_;
        output.statistics.nodes = order_.size();
        return output;
    }

private:
    [[nodiscard]] std::span<const std::uint32_t> children(std::uint32_t index) const {
        return childrenOf(tree_, index);
    }

    [[nodiscard]] std::uint32_t find(const std::string& spelling) const {
        std::uint32_t current = AutocompleteTrie::rootIndex;
        for (const char32_t scalar : text::scalars(spelling)) {
            const std::optional<std::uint32_t> next = childWithCode(tree_, current, *TrieAlphabet::code(scalar));
            if (!next) {
                fatal("the trie builder left out a spellable word");
            }
            current = *next;
        }
        return current;
    }

    // Children before parents: each node comes after every node of its subtree.
    [[nodiscard]] std::vector<std::uint32_t> postOrder() const {
        std::vector<std::uint32_t> order;
        order.reserve(tree_.nodes.size());
        std::vector<std::pair<std::uint32_t, std::size_t>> stack{{AutocompleteTrie::rootIndex, 0}};
        while (!stack.empty()) {
            auto& [node, next] = stack.back();
            if (next < children(node).size()) {
                const std::uint32_t child = children(node)[next++];
                stack.emplace_back(child, 0);
                continue;
            }
            order.push_back(node);
            stack.pop_back();
        }
        return order;
    }

    // For every subtree whose words all have the floor frequency: an identifier shared by the subtrees of
    // the same shape (codes, word masks), and the loads its words serve.
    void describeSubtrees() {
        floorOnly_.assign(tree_.nodes.size(), false);
        shape_.assign(tree_.nodes.size(), noNode);
        served_.assign(tree_.nodes.size(), 0);
        std::unordered_map<std::string, std::uint32_t> shapes;
        for (const std::uint32_t index : postOrder()) {
            const TrieNode& node = tree_.nodes[index];
            bool floor = mask_[index] == 0 || node.frequency <= unknownWordFrequency;
            std::uint8_t served = servedLoads(mask_[index]);
            std::string key{static_cast<char>(node.code), static_cast<char>(mask_[index])};
            for (const std::uint32_t child : children(index)) {
                floor = floor && floorOnly_[child];
                served |= served_[child];
                key.append(reinterpret_cast<const char*>(&shape_[child]), sizeof(std::uint32_t));
            }
            served_[index] = served;
            if (floor && index != AutocompleteTrie::rootIndex) {
                floorOnly_[index] = true;
                shape_[index] =
                    shapes.try_emplace(std::move(key), static_cast<std::uint32_t>(shapes.size())).first->second;
            }
        }
    }

    // An ending can hang from a stem word that serves every load its words serve, so that the composed
    // words are words wherever their endings are.
    [[nodiscard]] bool canMount(std::uint32_t stem, std::uint32_t child) const {
        return stem != AutocompleteTrie::rootIndex && mask_[stem] != 0 && floorOnly_[child] &&
               (servedLoads(mask_[stem]) & served_[child]) == served_[child];
    }

    // An ending whose shape hangs from two stems or more is written once and mounted from each. That always
    // makes the file smaller: a copy of an ending costs more than its graft-root record, a mount's arrival
    // costs what the copied child's arrival did, and words inside an ending carry no price. The highest such
    // ending on each path wins.
    void chooseMounts() {
        std::unordered_map<std::uint32_t, std::size_t> uses;
        for (std::uint32_t stem = 0; stem < tree_.nodes.size(); ++stem) {
            for (const std::uint32_t child : children(stem)) {
                if (canMount(stem, child)) {
                    ++uses[shape_[child]];
                }
            }
        }
        mounted_.assign(tree_.nodes.size(), false);
        composed_.assign(tree_.nodes.size(), false);
        std::vector<std::uint32_t> stack{AutocompleteTrie::rootIndex};
        while (!stack.empty()) {
            const std::uint32_t stem = stack.back();
            stack.pop_back();
            for (const std::uint32_t child : children(stem)) {
                if (canMount(stem, child) && uses[shape_[child]] >= 2) {
                    mounted_[child] = true;
                    if (graftOfShape_.try_emplace(shape_[child], child).second) {
                        graftShapes_.push_back(shape_[child]);
                    }
                    ++statistics_.mounts;
                    markComposed(child);
                } else {
                    stack.push_back(child);
                }
            }
        }
        statistics_.graftRoots = graftShapes_.size();
    }

    void markComposed(std::uint32_t start) {
        std::vector<std::uint32_t> stack{start};
        while (!stack.empty()) {
            const std::uint32_t index = stack.back();
            stack.pop_back();
            composed_[index] = true;
            statistics_.composedWords += mask_[index] != 0 ? 1 : 0;
            stack.insert(stack.end(), children(index).begin(), children(index).end());
        }
    }

    // The stems' tree in preorder, then each grafted ending once.
    void layOut() {
        newIndex_.assign(tree_.nodes.size(), noNode);
        const auto visit = [this](std::uint32_t start, bool stopAtMounts) {
            std::vector<std::uint32_t> stack{start};
            while (!stack.empty()) {
                const std::uint32_t index = stack.back();
                stack.pop_back();
                newIndex_[index] = static_cast<std::uint32_t>(order_.size());
                order_.push_back(index);
                const std::span<const std::uint32_t> below = children(index);
                for (auto child = below.rbegin(); child != below.rend(); ++child) {
                    if (!(stopAtMounts && mounted_[*child])) {
                        stack.push_back(*child);
                    }
                }
            }
        };
        visit(AutocompleteTrie::rootIndex, true);
        mainNodeCount_ = order_.size();
        for (const std::uint32_t shape : graftShapes_) {
            visit(graftOfShape_.at(shape), false);
        }
    }

    // The in-memory builder bakes the words of each dialect that are not composed; a completion is written
    // once per node with the dialects that bake it, best first.
    void bakeCompletions() {
        completions_.assign(tree_.nodes.size(), {});
        for (const Dialect dialect : bakedDialects) {
            std::vector<AutocompleteTrie::Entry> loaded;
            for (std::size_t entry = 0; entry < entries_.size(); ++entry) {
                const std::uint32_t node = entryNodes_[entry];
                if (!composed_[node] && (servedLoads(mask_[node]) & maskBit(dialect)) != 0) {
                    loaded.push_back(entries_[entry]);
                }
            }
            const AutocompleteTrie::Contents baked = TrieBuilder::build(loaded);
            std::vector<std::uint32_t> inTree(baked.nodes.size(), AutocompleteTrie::rootIndex);
            for (std::uint32_t index = 1; index < baked.nodes.size(); ++index) {
                const TrieNode& node = baked.nodes[index];
                inTree[index] = *childWithCode(tree_, inTree[node.parent], node.code);
            }
            const std::uint8_t bit = maskBit(dialect);
            for (std::uint32_t index = 0; index < baked.nodes.size(); ++index) {
                const TrieNode& node = baked.nodes[index];
                auto& list = completions_[inTree[index]];
                for (std::uint32_t slot = node.completionStart; slot < node.completionStart + node.completionCount;
                     ++slot) {
                    const std::uint32_t completion = inTree[baked.completionPool[slot]];
                    const auto found = std::find_if(list.begin(), list.end(),
                                                    [&](const auto& entry) { return entry.first == completion; });
                    if (found == list.end()) {
                        list.emplace_back(completion, bit);
                    } else {
                        found->second |= bit;
                    }
                }
            }
        }
        for (auto& list : completions_) {
            std::stable_sort(list.begin(), list.end(), [this](const auto& left, const auto& right) {
                return score(left.first) > score(right.first);
            });
            // The loader keeps a universal completion in every load, so gb and us keep exactly their own and
            // the universal load keeps what they share.
            for (auto& [completion, bits] : list) {
                bits = normalized(bits);
            }
        }
    }

    [[nodiscard]] double score(std::uint32_t index) const {
        return tree_.nodes[index].frequency * std::pow(depthDecay, static_cast<double>(depth_[index]));
    }

    [[nodiscard]] std::string serialize() const {
        std::string out;
        const auto u8 = [&out](std::uint32_t value) { out.push_back(static_cast<char>(value & 0xFF)); };
        const auto u32 = [&u8](std::uint32_t value) {
            for (int shift = 0; shift < 32; shift += 8) {
                u8(value >> shift);
            }
        };
        const auto pad = [&out](std::size_t count) { out.append(count, '\0'); };
        // A composed word costs what a word the model lacks does.
        const auto mountPrice = static_cast<std::uint32_t>(
            static_cast<std::int32_t>(std::lround(std::log(static_cast<double>(unknownWordFrequency)) * 1000)));

        out += "VLKT";
        u32(static_cast<std::uint32_t>(order_.size()));
        u32(static_cast<std::uint32_t>(graftShapes_.size()));
        for (const std::uint32_t shape : graftShapes_) {
            u32(newIndex_[graftOfShape_.at(shape)]);
            u8(1);
            pad(3);
        }
        for (std::size_t position = 0; position < order_.size(); ++position) {
            const std::uint32_t index = order_[position];
            const TrieNode& node = tree_.nodes[index];
            const bool inGraft = position >= mainNodeCount_;
            const std::string_view spelling = TrieAlphabet::characterUTF8(node.code);
            u8(static_cast<std::uint32_t>(spelling.size()));
            out += spelling;
            pad((3 + 4 - spelling.size() % 4) % 4);
            // A grafted ending stands apart from its stems: its root hangs from the trie's root.
            const auto graft = graftOfShape_.find(shape_[index]);
            const bool graftRoot = inGraft && graft != graftOfShape_.end() && graft->second == index;
            u32(index == AutocompleteTrie::rootIndex || graftRoot ? 0 : newIndex_[node.parent]);
            u32(static_cast<std::uint32_t>(children(index).size()));
            for (const std::uint32_t child : children(index)) {
                const bool mount = !inGraft && mounted_[child];
                u32(mount ? newIndex_[graftOfShape_.at(shape_[child])] : newIndex_[child]);
                u8(mask_[child]);
                const bool priced = mount || (!inGraft && mask_[child] != 0);
                u8(priced ? 1 : 0);
                pad(2);
                if (mount) {
                    u8(static_cast<std::uint8_t>(Dialect::universal));
                    pad(3);
                    u32(mountPrice);
                } else if (priced) {
                    u8(priceTag(mask_[child]));
                    pad(3);
                    u32(tree_.nodes[child].frequency);
                }
            }
            const auto& baked = completions_[index];
            u32(static_cast<std::uint32_t>(baked.size()));
            for (const auto& [completion, mask] : baked) {
                u32(newIndex_[completion]);
            }
            for (const auto& [completion, mask] : baked) {
                u8(mask);
            }
            pad((4 - baked.size() % 4) % 4);
        }
        return out;
    }

    std::vector<AutocompleteTrie::Entry> entries_;  // in spelling order
    std::vector<std::uint32_t> entryNodes_;         // the node of each entry
    AutocompleteTrie::Contents tree_;               // every word, from the in-memory builder
    std::vector<std::uint8_t> mask_;                // per node; 0 for no word
    std::vector<std::uint32_t> depth_;
    std::vector<bool> floorOnly_;
    std::vector<std::uint32_t> shape_;
    std::vector<std::uint8_t> served_;
    std::vector<bool> mounted_;                                      // the child end of a mount
    std::vector<bool> composed_;                                     // inside a mounted ending
    std::unordered_map<std::uint32_t, std::uint32_t> graftOfShape_;  // the one ending written per shape
    std::vector<std::uint32_t> graftShapes_;                         // in order of first use
    std::vector<std::uint32_t> order_;                               // node of each file index
    std::vector<std::uint32_t> newIndex_;                            // file index of each node
    std::size_t mainNodeCount_ = 0;
    std::vector<std::vector<std::pair<std::uint32_t, std::uint8_t>>> completions_;  // node, mask
    TrieFileWriter::Statistics statistics_;
};

}  // namespace

TrieFileWriter::Output TrieFileWriter::write(const std::vector<DialectWord>& words) { return Writer(words).write(); }

}  // namespace velk
