/*
 * Decodes a trie file into AutocompleteTrie::Contents for one dialect. ByteReader hands out
 * bounds-checked fields, and Parser consumes them in file order: header, graft roots, then one
 * record per node. A node's word mark and frequency come from the arrivals in its parents'
 * records, while its spelling, links and completions come from its own. Questions that need the
 * whole graph, such as cycles, grafted endings and words lacking a frequency, wait until the last
 * record is read. Any fault leaves through refuse as an exception, so no partial trie is returned.
 */
#include "Wordmend/TrieLoader.hpp"

#include "Platform/Foundation/Text.hpp"
#include "Wordmend/AutocompleteError.hpp"
#include "Wordmend/TrieAlphabet.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk {
namespace {

// The widths of TrieNode::childCount and completionCount, 65535 and 255; larger counts are refused
// before the casts that would cut them short.
constexpr std::size_t maximumChildren = std::numeric_limits<std::uint16_t>::max();
constexpr std::size_t maximumCompletions = std::numeric_limits<std::uint8_t>::max();
// Spelling, parent, child count and completion count: the least a node record can take.
constexpr std::size_t smallestNodeRecord = 16;

[[noreturn]] void refuse(std::string reason) { throw AutocompleteError::malformedTrie(std::move(reason)); }

std::string number(std::uint64_t value) { return std::to_string(value); }

// Takes fields in order; a field that does not fit in the bytes left is the truncation fault.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    // Compares with the bytes left rather than adding count to offset_, a sum that could wrap for
    // a huge count. offset_ never passes the end, so the subtraction cannot go below zero.
    std::span<const std::byte> take(std::size_t count) {
        if (count > bytes_.size() - offset_) [[unlikely]] {
            refuseTruncated(count);
        }
        const std::span<const std::byte> field = bytes_.subspan(offset_, count);
        offset_ += count;
        return field;
    }

    std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)[0]); }

    std::uint32_t u32() { return littleEndian32(take(4).data()); }

    [[nodiscard]] std::size_t offset() const { return offset_; }
    [[nodiscard]] std::size_t size() const { return bytes_.size(); }
    [[nodiscard]] std::size_t remaining() const { return bytes_.size() - offset_; }
    // Unchecked, unlike take: the caller must already have taken the bytes it looks back at.
    [[nodiscard]] const std::byte* at(std::size_t offset) const { return bytes_.data() + offset; }

    // Assembles the value byte by byte, so neither the host's byte order nor the alignment of the
    // pointer matters: 01 02 00 00 gives 1 + 2 * 256 = 513.
    static std::uint32_t littleEndian32(const std::byte* bytes) {
        return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
               (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    }

private:
    // Out of line, so that the hot path of take stays small enough to inline.
    [[noreturn, gnu::noinline]] void refuseTruncated(std::size_t count) const {
        refuse("Trie .bin truncated/format mismatch: need " + number(count) + " bytes at offset " + number(offset_) +
               ", have " + number(bytes_.size()));
    }

    // Borrowed, so the caller's buffer must outlive the parse.
    std::span<const std::byte> bytes_;
    std::size_t offset_ = 0;
};

// Good for one parse: the reader only moves forward, and parse moves the contents and mounts out.
class Parser {
public:
    Parser(std::span<const std::byte> bytes, Dialect dialect, std::string_view script)
        : reader_(bytes), dialect_(dialect), script_(script) {}

    AutocompleteTrie::Contents parse() {
        readHeader();
        readGraftRoots();
        // Records that cannot fit are never allocated: a node takes at least 16 bytes, so a count beyond
        // what remains dooms the file, which the pass then refuses at its first fault.
        contents_.nodes.resize(std::min<std::size_t>(nodeCount_, reader_.remaining() / smallestNodeRecord));
        for (std::uint32_t index = 0; index < nodeCount_; ++index) {
            readNode(index);
        }
        // Bytes left over mean that the counts and the records disagree, even though each record
        // could be read.
        if (reader_.offset() != reader_.size()) {
            refuse("Trie .bin format mismatch: consumed " + number(reader_.offset()) + " of " + number(reader_.size()) +
                   " bytes after " + number(nodeCount_) + " nodes");
        }
        // From here on nodes.size() equals nodeCount_, since a shortened allocation would have run
        // out of bytes in the pass. The indices checked against nodeCount_ can therefore be used
        // on the node vectors directly.
        checkParentLinks();
        checkChildrenLeadNowhereBack();
        markMountedSuffixNodes();
        contents_.mountLogPrices = AutocompleteTrie::MountLogPrices(std::move(mounts_));
        // An ending below a graft root is priced by the mount that leads into it, so a single
        // frequency on the shared node would be misleading. It is cleared only now because the
        // marks need the complete child lists.
        for (std::size_t index = 0; index < contents_.nodes.size(); ++index) {
            if (contents_.mountedSuffixNodes[index]) {
                contents_.nodes[index].frequency = 0;
            }
        }
        // Decided late because a word inside a grafted ending may lack a frequency, and whether a
        // node lies in one is known only after the marking.
        for (const std::uint32_t index : wordsWithoutFrequency_) {
            if (!contents_.mountedSuffixNodes[index]) {
                const std::string dialect(toString(dialect_));
                refuse("Trie .bin marks a " + dialect + " word with no " + dialect + " frequency at node " +
                       number(index));
            }
        }
        // With no nodes there would be no rootIndex to start from, so a default node stands in,
        // with the flag lists sized to match.
        if (contents_.nodes.empty()) {
            contents_.nodes.emplace_back();
            contents_.graftRoots.assign(1, false);
            contents_.mountedSuffixNodes.assign(1, false);
        }
        contents_.childPool.shrink_to_fit();
        contents_.completionPool.shrink_to_fit();
        // The move is spelled out because returning a member would otherwise copy it.
        return std::move(contents_);
    }

private:
    void readHeader() {
        const std::span<const std::byte> magic = reader_.take(4);
        // Tested before any count is read, so a file of another kind is refused by name rather
        // than as a confusing truncation. Fewer than 4 bytes still count as truncated.
        if (std::memcmp(magic.data(), "VLKT", 4) != 0) {
            refuse(std::string(script_) + "-trie.bin is not a trie file — regenerate with " +
                   std::string(TrieLoader::regenerateCommand));
        }
        nodeCount_ = reader_.u32();
    }

    // Each record takes 8 bytes: index, kind and 3 of padding. Kind 0 is passed over before its
    // index is checked; kind 1 is kept. The list comes before the nodes, so readArrival can
    // already tell a mount from an ordinary child.
    void readGraftRoots() {
        const std::uint32_t count = reader_.u32();
        std::vector<std::uint32_t> roots;
        for (std::uint32_t record = 0; record < count; ++record) {
            const std::uint32_t index = reader_.u32();
            const std::uint8_t kind = reader_.u8();
            reader_.take(3);
            if (kind == 0) {
                continue;
            }
            if (kind != 1) {
                refuse(std::string(script_) + "-trie.bin root " + number(index) + " has unknown kind " + number(kind) +
                       " — regenerate with " + std::string(TrieLoader::regenerateCommand));
            }
            if (index >= nodeCount_) {
                refuse("Trie .bin lists a graft root " + number(index) + " beyond its " + number(nodeCount_) +
                       " nodes");
            }
            roots.push_back(index);
        }
        // isGraftRoot searches by halves and needs the order; dropping repeats keeps one entry per
        // root in graftRootIndices.
        std::sort(roots.begin(), roots.end());
        roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
        graftRootSet_ = std::move(roots);
    }

    [[nodiscard]] bool isGraftRoot(std::uint32_t index) const {
        return std::binary_search(graftRootSet_.begin(), graftRootSet_.end(), index);
    }

    // Null for an index that is within nodeCount_ but was not allocated. The pass then goes on
    // without storing, until it reaches its fault.
    [[nodiscard]] TrieNode* allocated(std::uint32_t index) {
        return index < contents_.nodes.size() ? &contents_.nodes[index] : nullptr;
    }

    std::uint8_t readSpelling(std::uint32_t index) {
        const std::uint8_t length = reader_.u8();
        const std::span<const std::byte> bytes = reader_.take(length);
        // Pads the length byte and the spelling together to a multiple of 4: a length of 1 skips 2
        // bytes, 3 skips none, 4 skips 3, and 0 skips 3.
        reader_.take(static_cast<std::size_t>((3 + 4 - length % 4) % 4));
        if (length == 0) {
            if (index != AutocompleteTrie::rootIndex) {
                refuse("Trie .bin node " + number(index) + " spells nothing, but only the root spells nothing");
            }
            return TrieAlphabet::rootCode;
        }
        const std::string_view spelling(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // A spelling of several scalars has no single code to store, so it is refused instead of
        // being split.
        const std::optional<char32_t> scalar = text::onlyScalar(spelling);
        if (!scalar) {
            refuse("Trie .bin holds a node spelling other than one UTF-8 code point before offset " +
                   number(reader_.offset()));
        }
        const std::optional<std::uint8_t> code = TrieAlphabet::code(*scalar);
        if (!code) {
            refuse("Trie .bin spells " + TrieAlphabet::scalarNames(spelling) + " before offset " +
                   number(reader_.offset()) + ", which TrieAlphabet has no code for");
        }
        if (index == AutocompleteTrie::rootIndex) {
            refuse("Trie .bin node 0 spells an edge, but only the root spells nothing");
        }
        return *code;
    }

    // The value of the first price of the loaded dialect, else of the first universal price.
    std::optional<std::uint32_t> readPrices(std::uint8_t count) {
        // When loading gb, the prices universal 7, us 9, gb 5 give 5; without the gb entry they
        // give 7; us 9 alone gives none. A repeated tag keeps its first value.
        std::optional<std::uint32_t> own;
        std::optional<std::uint32_t> universal;
        for (std::uint8_t entry = 0; entry < count; ++entry) {
            const std::uint8_t tag = reader_.u8();
            reader_.take(3);
            const std::uint32_t value = reader_.u32();
            // An unknown tag is refused even when an earlier price has already settled the result.
            // The loop has no early exit either, as the reader must end up behind the last price.
            const std::optional<Dialect> dialect = dialectFromRawValue(tag);
            if (!dialect) {
                refuse("Trie .bin references unknown dialect tag " + number(tag));
            }
            if (*dialect == dialect_ && !own) {
                own = value;
            }
            if (*dialect == Dialect::universal && !universal) {
                universal = value;
            }
        }
        return own ? own : universal;
    }

    // Reads one edge to a child: child index, mask, price count, 2 bytes of padding, then 8 bytes
    // per price. The mask and prices describe the child, so they are written to its node and not
    // to that of index.
    void readArrival(std::uint32_t index) {
        const std::uint32_t child = reader_.u32();
        const std::uint8_t mask = reader_.u8();
        const std::uint8_t priceCount = reader_.u8();
        reader_.take(2);
        const std::optional<std::uint32_t> value = readPrices(priceCount);
        // Must come before the child is stored, as the later graph walks index by it without a
        // test of their own.
        if (child >= nodeCount_) {
            refuse("Trie .bin node " + number(index) + " has a child " + number(child) + " beyond its " +
                   number(nodeCount_) + " nodes");
        }
        contents_.childPool.push_back(child);
        // Equality counts too: a node listing itself is the shortest loop.
        if (child <= index) {
            childrenAllLeadForward_ = false;
        }
        if (isGraftRoot(child)) {
            // The count covers all dialects. A mount priced only for another dialect is accepted,
            // but adds no entry to mounts_.
            if (priceCount == 0) {
                refuse("Trie .bin mounts node " + number(child) + " from " + number(index) +
                       " with no price — regenerate with " + std::string(TrieLoader::regenerateCommand));
            }
            if (value) {
                // Mount prices are signed and stored as the same 32 bits, so 0xFFFFFFFF becomes
                // -1.
                mounts_.emplace_back(AutocompleteTrie::Mount{index, child}, static_cast<std::int32_t>(*value));
            }
        }
        // Without this the child stays a plain inner node: that is how words of other dialects are
        // pruned while their nodes and indices remain. If several arrivals serve the dialect, the
        // last one read sets the frequency.
        if (maskServes(mask, dialect_)) {
            if (TrieNode* node = allocated(child)) {
                node->isWord = true;
                node->frequency = value.value_or(0);
            }
            if (!value) {
                wordsWithoutFrequency_.push_back(child);
            }
        }
    }

    // The file holds the count, then all the indices, then one mask byte per index, so each pair
    // is split across two runs.
    void readCompletions(std::uint32_t index) {
        const std::uint32_t count = reader_.u32();
        const std::size_t indicesOffset = reader_.offset();
        // Steps over the indices with a bounds check on each, which is what allows the unchecked
        // look back through at() below.
        for (std::uint32_t entry = 0; entry < count; ++entry) {
            reader_.u32();
        }
        const std::size_t start = contents_.completionPool.size();
        for (std::uint32_t entry = 0; entry < count; ++entry) {
            const std::uint8_t mask = reader_.u8();
            const std::uint32_t completion =
                ByteReader::littleEndian32(reader_.at(indicesOffset + 4 * std::size_t{entry}));
            // Checked before the mask, so a bad index is refused even if this dialect would drop
            // it.
            if (completion >= nodeCount_) {
                refuse("Trie .bin node " + number(index) + " bakes a completion " + number(completion) +
                       " beyond its " + number(nodeCount_) + " nodes");
            }
            if (maskServes(mask, dialect_)) {
                contents_.completionPool.push_back(completion);
            }
        }
        // Pads the mask bytes to a multiple of 4: 5 masks skip 3 bytes, 8 skip none.
        reader_.take((4 - count % 4) % 4);
        // The limit applies to what is left after pruning: a node may list 300 completions if no
        // more than 255 serve the dialect.
        const std::size_t kept = contents_.completionPool.size() - start;
        if (kept > maximumCompletions) {
            refuse("Trie .bin bakes " + number(kept) + " completions on one node, more than a node can hold");
        }
        if (TrieNode* node = allocated(index)) {
            node->completionStart = static_cast<std::uint32_t>(start);
            node->completionCount = static_cast<std::uint8_t>(kept);
        }
    }

    void readNode(std::uint32_t index) {
        const std::uint8_t code = readSpelling(index);
        const std::uint32_t parent = reader_.u32();
        // The root's parent field may hold any value, because checkParentLinks settles the root
        // beforehand and never follows it.
        if (index != AutocompleteTrie::rootIndex && parent >= nodeCount_) {
            refuse("Trie .bin node " + number(index) + " has a parent " + number(parent) + " beyond its " +
                   number(nodeCount_) + " nodes");
        }
        const std::uint32_t childCount = reader_.u32();
        if (childCount > maximumChildren) {
            refuse("Trie .bin node " + number(index) + " has " + number(childCount) +
                   " children, more than a node can hold");
        }
        // Each readArrival appends exactly one child, so the node's slice is the childCount
        // entries from here on.
        const std::size_t childStart = contents_.childPool.size();
        for (std::uint32_t arrival = 0; arrival < childCount; ++arrival) {
            readArrival(index);
        }
        // Leaves isWord and frequency alone: a parent's arrival may have set them already, and
        // resetting them would lose the word.
        if (TrieNode* node = allocated(index)) {
            node->code = code;
            node->parent = parent;
            node->childStart = static_cast<std::uint32_t>(childStart);
            node->childCount = static_cast<std::uint16_t>(childCount);
        }
        readCompletions(index);
    }

    // Rebuilding a spelling climbs parent links, so every node's links must end at the root.
    void checkParentLinks() const {
        const std::vector<TrieNode>& nodes = contents_.nodes;
        enum class State : std::uint8_t { unknown, climbing, reachesRoot };
        std::vector<State> states(nodes.size(), State::unknown);
        if (!states.empty()) {
            // Marked in advance, which ends every good climb here.
            states[AutocompleteTrie::rootIndex] = State::reachesRoot;
        }
        std::vector<std::uint32_t> path;
        for (std::uint32_t start = 0; start < nodes.size(); ++start) {
            std::uint32_t current = start;
            // Climbs until it meets a node with a known state. Nodes proved earlier stop the
            // climb, so each node is climbed once and the whole check takes linear time.
            while (states[current] == State::unknown) {
                states[current] = State::climbing;
                path.push_back(current);
                current = nodes[current].parent;
            }
            // Only the current climb leaves this state behind, so meeting it means a loop: with 1
            // and 2 as each other's parent, starting at 1 marks both and comes back to 1.
            if (states[current] == State::climbing) {
                refuse("Trie .bin node " + number(start) + " has parent links that never reach the root");
            }
            for (const std::uint32_t node : path) {
                states[node] = State::reachesRoot;
            }
            path.clear();
        }
    }

    // Word enumeration walks children depth first, so a child list that leads back to a node would never
    // end. Files list children after their parents, which settles it without a search.
    void checkChildrenLeadNowhereBack() const {
        // If each child has a higher index than its parent, indices rise along any path and cannot
        // return to a node.
        if (childrenAllLeadForward_) {
            return;
        }
        const std::vector<TrieNode>& nodes = contents_.nodes;
        enum class State : std::uint8_t { unvisited, open, done };
        std::vector<State> states(nodes.size(), State::unvisited);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> stack;  // node, next child slot
        for (std::uint32_t start = 0; start < nodes.size(); ++start) {
            if (states[start] != State::unvisited) {
                continue;
            }
            states[start] = State::open;
            stack.emplace_back(start, 0);
            while (!stack.empty()) {
                // Both names refer into the stack, so slot is advanced before emplace_back, which
                // may move the elements.
                auto& [node, slot] = stack.back();
                if (slot == nodes[node].childCount) {
                    states[node] = State::done;
                    stack.pop_back();
                    continue;
                }
                const std::uint32_t child = contents_.childPool[nodes[node].childStart + slot];
                ++slot;
                // Open nodes are those on the current path, so reaching one closes a loop. A done
                // child is fine: several parents may share an ending.
                if (states[child] == State::open) {
                    refuse("Trie .bin node " + number(node) + " has a child " + number(child) +
                           " that leads back to it");
                }
                if (states[child] == State::unvisited) {
                    states[child] = State::open;
                    stack.emplace_back(child, 0);
                }
            }
        }
    }

    // Flags each graft root and whatever can be reached from it through child lists. With root 5
    // leading to 6 and 6 to 7, all three are flagged, but only 5 is in graftRoots.
    void markMountedSuffixNodes() {
        const std::vector<TrieNode>& nodes = contents_.nodes;
        contents_.graftRootIndices = graftRootSet_;
        contents_.graftRoots.assign(nodes.size(), false);
        contents_.mountedSuffixNodes.assign(nodes.size(), false);
        std::vector<std::uint32_t> stack;
        for (const std::uint32_t root : graftRootSet_) {
            contents_.graftRoots[root] = true;
            // Already reached from an earlier root, so everything below it has been or was flagged
            // by that walk.
            if (contents_.mountedSuffixNodes[root]) {
                continue;
            }
            contents_.mountedSuffixNodes[root] = true;
            stack.push_back(root);
            while (!stack.empty()) {
                const TrieNode& node = nodes[stack.back()];
                stack.pop_back();
                for (std::uint32_t slot = 0; slot < node.childCount; ++slot) {
                    const std::uint32_t child = contents_.childPool[node.childStart + slot];
                    if (!contents_.mountedSuffixNodes[child]) {
                        // Flagged when pushed, not when popped, so a child shared by several
                        // parents enters the stack once.
                        contents_.mountedSuffixNodes[child] = true;
                        stack.push_back(child);
                    }
                }
            }
        }
    }

    ByteReader reader_;
    Dialect dialect_;
    std::string_view script_;
    std::uint32_t nodeCount_ = 0;
    // Sorted and without repeats once readGraftRoots is done.
    std::vector<std::uint32_t> graftRootSet_;
    AutocompleteTrie::Contents contents_;
    std::vector<std::pair<AutocompleteTrie::Mount, std::int32_t>> mounts_;
    // Children whose arrival serves the dialect but yields no price; judged at the end of parse.
    std::vector<std::uint32_t> wordsWithoutFrequency_;
    bool childrenAllLeadForward_ = true;
};

}  // namespace

AutocompleteTrie::Contents TrieLoader::read(std::span<const std::byte> bytes, Dialect dialect,
                                            std::string_view script) {
    return Parser(bytes, dialect, script).parse();
}

}  // namespace velk
