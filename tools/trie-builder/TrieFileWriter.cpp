#include "TrieFileWriter.hpp"

#include "Platform/Foundation/Text.hpp"
#include "WordFrequency.hpp"
#include "Wordmend/Dialect.hpp"
#include "Wordmend/TrieAlphabet.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace velk {
namespace {

constexpr std::uint32_t noNode = 0xFFFFFFFF;
constexpr std::size_t rootCompletions = 3;
constexpr std::size_t nodeCompletions = 2;
constexpr double depthDecay = 0.9;
constexpr std::array<Dialect, 3> dialects = {Dialect::universal, Dialect::gb, Dialect::us};

// The loads a mask serves, as bits of the dialects loaded: universal words serve every load.
std::uint8_t servedLoads(std::uint8_t mask) {
    return (mask & maskBit(Dialect::universal)) != 0 ? 0b111 : static_cast<std::uint8_t>(mask & 0b110);
}

std::uint8_t priceTag(std::uint8_t mask) {
    if ((mask & maskBit(Dialect::gb)) != 0) {
        return static_cast<std::uint8_t>(Dialect::gb);
    }
    if ((mask & maskBit(Dialect::us)) != 0) {
        return static_cast<std::uint8_t>(Dialect::us);
    }
    return static_cast<std::uint8_t>(Dialect::universal);
}

struct Node {
    std::uint8_t code = 0;
    std::uint32_t parent = 0;
    std::vector<std::uint32_t> children;
    std::uint8_t mask = 0;  // 0: no word
    std::uint32_t frequency = 0;
    std::uint32_t depth = 0;
};

struct Candidate {
    std::uint32_t node;
    double score;
};

using Best = std::array<std::vector<Candidate>, dialects.size()>;

class Writer {
public:
    explicit Writer(const std::vector<DialectWord>& words) {
        nodes_.emplace_back();
        for (const DialectWord& word : words) {
            insert(word);
        }
        for (Node& node : nodes_) {
            if (node.mask == (maskBit(Dialect::gb) | maskBit(Dialect::us)) ||
                (node.mask & maskBit(Dialect::universal)) != 0) {
                node.mask = node.mask == 0 ? 0 : maskBit(Dialect::universal);
            }
            std::sort(node.children.begin(), node.children.end(), [this](std::uint32_t left, std::uint32_t right) {
                return nodes_[left].code < nodes_[right].code;
            });
        }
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
    void insert(const DialectWord& word) {
        std::vector<std::uint8_t> codes;
        for (const char32_t scalar : text::scalars(word.spelling)) {
            const std::optional<std::uint8_t> code = TrieAlphabet::code(scalar);
            if (!code) {
                ++statistics_.skippedWords;
                return;
            }
            codes.push_back(*code);
        }
        if (codes.empty() || word.mask == 0) {
            ++statistics_.skippedWords;
            return;
        }
        std::uint32_t current = 0;
        for (const std::uint8_t code : codes) {
            std::uint32_t next = noNode;
            for (const std::uint32_t child : nodes_[current].children) {
                if (nodes_[child].code == code) {
                    next = child;
                    break;
                }
            }
            if (next == noNode) {
                if (nodes_[current].children.size() >= 0xFFFF) {
                    ++statistics_.skippedWords;
                    return;
                }
                next = static_cast<std::uint32_t>(nodes_.size());
                Node created;
                created.code = code;
                created.parent = current;
                created.depth = nodes_[current].depth + 1;
                nodes_.push_back(std::move(created));
                nodes_[current].children.push_back(next);
            }
            current = next;
        }
        Node& end = nodes_[current];
        if (end.mask == 0) {
            ++statistics_.words;
        }
        end.mask |= word.mask;
        end.frequency = std::max(end.frequency, word.frequency);
    }

    // Children before parents: each node comes after every node of its subtree.
    [[nodiscard]] std::vector<std::uint32_t> postOrder() const {
        std::vector<std::uint32_t> order;
        order.reserve(nodes_.size());
        std::vector<std::pair<std::uint32_t, std::size_t>> stack{{0, 0}};
        while (!stack.empty()) {
            auto& [node, next] = stack.back();
            if (next < nodes_[node].children.size()) {
                const std::uint32_t child = nodes_[node].children[next++];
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
        floorOnly_.assign(nodes_.size(), false);
        shape_.assign(nodes_.size(), noNode);
        served_.assign(nodes_.size(), 0);
        std::unordered_map<std::string, std::uint32_t> shapes;
        for (const std::uint32_t index : postOrder()) {
            const Node& node = nodes_[index];
            bool floor = node.mask == 0 || node.frequency <= unknownWordFrequency;
            std::uint8_t served = node.mask == 0 ? 0 : servedLoads(node.mask);
            std::string key{static_cast<char>(node.code), static_cast<char>(node.mask)};
            for (const std::uint32_t child : node.children) {
                floor = floor && floorOnly_[child];
                served |= served_[child];
                key.append(reinterpret_cast<const char*>(&shape_[child]), sizeof(std::uint32_t));
            }
            served_[index] = served;
            if (floor && index != 0) {
                floorOnly_[index] = true;
                shape_[index] =
                    shapes.try_emplace(std::move(key), static_cast<std::uint32_t>(shapes.size())).first->second;
            }
        }
    }

    // An ending can hang from a stem word that serves every load its words serve, so that the composed
    // words are words wherever their endings are.
    [[nodiscard]] bool canMount(std::uint32_t stem, std::uint32_t child) const {
        const Node& node = nodes_[stem];
        return stem != 0 && node.mask != 0 && floorOnly_[child] &&
               (servedLoads(node.mask) & served_[child]) == served_[child];
    }

    // Endings whose shape hangs from two stems or more are stored once and mounted; the highest such
    // ending on each path wins.
    void chooseMounts() {
        std::unordered_map<std::uint32_t, std::size_t> uses;
        for (std::uint32_t stem = 0; stem < nodes_.size(); ++stem) {
            for (const std::uint32_t child : nodes_[stem].children) {
                if (canMount(stem, child)) {
                    ++uses[shape_[child]];
                }
            }
        }
        mounted_.assign(nodes_.size(), false);
        std::vector<std::uint32_t> stack{0};
        while (!stack.empty()) {
            const std::uint32_t stem = stack.back();
            stack.pop_back();
            for (const std::uint32_t child : nodes_[stem].children) {
                if (canMount(stem, child) && uses[shape_[child]] >= 2) {
                    mounted_[child] = true;
                    if (graftOfShape_.try_emplace(shape_[child], child).second) {
                        graftShapes_.push_back(shape_[child]);
                    }
                    ++statistics_.mounts;
                } else {
                    stack.push_back(child);
                }
            }
        }
        statistics_.graftRoots = graftShapes_.size();
    }

    // The stems' tree in preorder, then each grafted ending once.
    void layOut() {
        newIndex_.assign(nodes_.size(), noNode);
        const auto visit = [this](std::uint32_t start, bool stopAtMounts) {
            std::vector<std::uint32_t> stack{start};
            while (!stack.empty()) {
                const std::uint32_t index = stack.back();
                stack.pop_back();
                newIndex_[index] = static_cast<std::uint32_t>(order_.size());
                order_.push_back(index);
                const std::vector<std::uint32_t>& children = nodes_[index].children;
                for (auto child = children.rbegin(); child != children.rend(); ++child) {
                    if (!(stopAtMounts && mounted_[*child])) {
                        stack.push_back(*child);
                    }
                }
            }
        };
        visit(0, true);
        mainNodeCount_ = order_.size();
        for (const std::uint32_t shape : graftShapes_) {
            visit(graftOfShape_.at(shape), false);
        }
        for (std::uint32_t index = 0; index < nodes_.size(); ++index) {
            if (mounted_[index]) {
                statistics_.composedWords += wordsBelow(index);
            }
        }
    }

    [[nodiscard]] std::size_t wordsBelow(std::uint32_t start) const {
        std::size_t count = 0;
        std::vector<std::uint32_t> stack{start};
        while (!stack.empty()) {
            const Node& node = nodes_[stack.back()];
            stack.pop_back();
            count += node.mask != 0 ? 1 : 0;
            stack.insert(stack.end(), node.children.begin(), node.children.end());
        }
        return count;
    }

    // Bottom-up over the stems' tree, as the in-memory builder does, once per dialect loaded; each node
    // passes its best three up, enough for the root.
    void bakeCompletions() {
        completions_.assign(nodes_.size(), {});
        std::vector<Best> best(nodes_.size());
        for (const std::uint32_t index : postOrder()) {
            if (newIndex_[index] == noNode || newIndex_[index] >= mainNodeCount_) {
                continue;
            }
            const Node& node = nodes_[index];
            Best candidates;
            for (std::size_t load = 0; load < dialects.size(); ++load) {
                if (node.mask != 0 && (servedLoads(node.mask) & (1U << load)) != 0) {
                    candidates[load].push_back(
                        Candidate{index, node.frequency * std::pow(depthDecay, static_cast<double>(node.depth))});
                }
            }
            for (const std::uint32_t child : node.children) {
                if (mounted_[child]) {
                    continue;
                }
                for (std::size_t load = 0; load < dialects.size(); ++load) {
                    candidates[load].insert(candidates[load].end(), best[child][load].begin(), best[child][load].end());
                }
                best[child] = {};
            }
            const std::size_t kept = index == 0 ? rootCompletions : nodeCompletions;
            std::vector<std::pair<Candidate, std::uint8_t>> baked;
            for (std::size_t load = 0; load < dialects.size(); ++load) {
                std::vector<Candidate>& list = candidates[load];
                std::stable_sort(list.begin(), list.end(), [](const Candidate& left, const Candidate& right) {
                    return left.score > right.score;
                });
                list.resize(std::min(list.size(), rootCompletions));
                for (std::size_t slot = 0; slot < std::min(kept, list.size()); ++slot) {
                    const auto found = std::find_if(baked.begin(), baked.end(), [&](const auto& entry) {
                        return entry.first.node == list[slot].node;
                    });
                    const auto bit = static_cast<std::uint8_t>(maskBit(dialects[load]));
                    if (found == baked.end()) {
                        baked.emplace_back(list[slot], bit);
                    } else {
                        found->second |= bit;
                    }
                }
            }
            // One order serves every dialect, since a word has one frequency in all of them.
            std::stable_sort(baked.begin(), baked.end(),
                             [](const auto& left, const auto& right) { return left.first.score > right.first.score; });
            for (const auto& [candidate, bits] : baked) {
                const bool everywhere = (bits & maskBit(Dialect::universal)) != 0;
                completions_[index].emplace_back(candidate.node, everywhere ? maskBit(Dialect::universal) : bits);
            }
            best[index] = std::move(candidates);
        }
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
            const Node& node = nodes_[index];
            const bool inGraft = position >= mainNodeCount_;
            const std::string_view spelling = TrieAlphabet::characterUTF8(node.code);
            u8(static_cast<std::uint32_t>(spelling.size()));
            out += spelling;
            pad((3 + 4 - spelling.size() % 4) % 4);
            // A grafted ending stands apart from its stems: its root hangs from the trie's root.
            const bool graftRoot =
                inGraft && graftOfShape_.contains(shape_[index]) && graftOfShape_.at(shape_[index]) == index;
            u32(index == 0 || graftRoot ? 0 : newIndex_[node.parent]);
            u32(static_cast<std::uint32_t>(node.children.size()));
            for (const std::uint32_t child : node.children) {
                const Node& arrival = nodes_[child];
                const bool mount = !inGraft && mounted_[child];
                u32(mount ? newIndex_[graftOfShape_.at(shape_[child])] : newIndex_[child]);
                u8(arrival.mask);
                const bool priced = mount || (!inGraft && arrival.mask != 0);
                u8(priced ? 1 : 0);
                pad(2);
                if (mount) {
                    u8(static_cast<std::uint8_t>(Dialect::universal));
                    pad(3);
                    u32(mountPrice);
                } else if (priced) {
                    u8(priceTag(arrival.mask));
                    pad(3);
                    u32(arrival.frequency);
                }
            }
            const std::vector<std::pair<std::uint32_t, std::uint8_t>>& baked = completions_[index];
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

    std::vector<Node> nodes_;
    std::vector<bool> floorOnly_;
    std::vector<std::uint32_t> shape_;
    std::vector<std::uint8_t> served_;
    std::vector<bool> mounted_;                                      // the child end of a mount
    std::unordered_map<std::uint32_t, std::uint32_t> graftOfShape_;  // the one ending written per shape
    std::vector<std::uint32_t> graftShapes_;                         // in order of first use
    std::vector<std::uint32_t> order_;                               // node of each file index
    std::vector<std::uint32_t> newIndex_;                            // file index of each node
    std::size_t mainNodeCount_ = 0;
    std::vector<std::vector<std::pair<std::uint32_t, std::uint8_t>>> completions_;
    TrieFileWriter::Statistics statistics_;
};

}  // namespace

TrieFileWriter::Output TrieFileWriter::write(const std::vector<DialectWord>& words) { return Writer(words).write(); }

}  // namespace velk
