/*
 * Works out in advance, for words a trie spells by its plain paths, whether search may list them
 * and whether an index word goes on from them, then offers the answers as callbacks. One recursive
 * walk in the constructor fills a byte of marks and a frequency ceiling per node. Landings the
 * marks do not cover are judged from their text on each call, by the same listing function and
 * index.
 */
#include "Core/Dictionary/HeadwordAdmission.hpp"

#include "Wordmend/CorrectionWalk.hpp"
#include "Wordmend/SpellingTuning.hpp"
#include "Wordmend/TrieAlphabet.hpp"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace velk {

HeadwordAdmission::HeadwordAdmission(const AutocompleteTrie& trie, DictionaryDirection direction,
                                     const DictionaryIndexTable& index, Lists lists)
    : trie_(&trie),
      direction_(direction),
      index_(&index),
      lists_(std::move(lists)),
      marks_(trie.nodeCount()),
      ceilings_(trie.nodeCount(), std::numeric_limits<float>::infinity()) {
    // Down from the root, grafted endings aside: a word there is spelled by its path alone.
    std::string word;
    bool spellsAlike = false;
    const auto visit = [&](const auto& self, std::uint32_t node) -> double {
        double ceiling = -std::numeric_limits<double>::infinity();
        if (trie_->node(node).isWord) {
            const std::string normal = direction_.normalizedQuery(word);
            // `read` tells a worked-out answer from a node never visited, whose marks stay 0.
            std::uint8_t marks = read;
            marks |= lists_(normal, false) ? listed : 0;
            marks |= lists_(normal, true) ? listedWithPossessives : 0;
            marks |= isContinued(word) ? continued : 0;
            marks_[node] = marks;
            // The list that keeps possessives sets the ceiling, so one table serves both settings:
            // leaving possessives out can only lower the true maximum.
            if (marks & listedWithPossessives) {
                ceiling = CorrectionWalk::nodeLogFrequency(*trie_, node);
            }
        }
        // Counted in bytes, since a Shavian letter takes four: `resize()` then drops exactly the
        // child's character before the next sibling.
        const std::size_t length = word.size();
        std::bitset<TrieAlphabet::count> spelled;
        for (const std::uint32_t child : trie_->children(node)) {
            if (trie_->isGraftRoot(child)) {
                continue;
            }
            const std::uint8_t code = trie_->node(child).code;
            spellsAlike = spellsAlike || spelled.test(code);
            spelled.set(code);
            word += TrieAlphabet::characterUTF8(code);
            ceiling = std::max(ceiling, self(self, child));
            word.resize(length);
        }
        // A float of the ceiling, never below it.
        auto rounded = static_cast<float>(ceiling);
        // Conversion can round down: -0.1 becomes about -0.1000000015, which is under the true
        // maximum and no longer an upper bound. One step up gives about -0.0999999940.
        if (static_cast<double>(rounded) < ceiling) {
            rounded = std::nextafter(rounded, std::numeric_limits<float>::infinity());
        }
        ceilings_[node] = rounded;
        return ceiling;
    };
    visit(visit, AutocompleteTrie::rootIndex);
    // Siblings of one code spell the same text through different nodes, so neither node's ceiling
    // speaks for that spelling; the table is dropped and `admission()` then offers no ceiling.
    if (spellsAlike) {
        ceilings_.clear();
    }
}

WordAdmission HeadwordAdmission::admission(bool keepsPossessives) const {
    // The callbacks capture a bare `this`, so this object must neither move nor die while they are
    // in use.
    WordAdmission admission{
        .admits = [this, keepsPossessives](const Landing& word) { return admits(word, keepsPossessives); },
        .continuesAfter = [this](const Landing& finished) { return continuesAfter(finished); },
        .ceilingBelow = {},
    };
    if (!ceilings_.empty()) {
        admission.ceilingBelow = [this](std::uint32_t node) { return ceilingBelow(node); };
    }
    return admission;
}

double HeadwordAdmission::ceilingBelow(std::uint32_t node) const {
    return node < ceilings_.size() ? static_cast<double>(ceilings_[node]) : std::numeric_limits<double>::infinity();
}

std::uint8_t HeadwordAdmission::marksOf(const Landing& landing) const {
    // The node's path is not taken as the whole text of such a landing; 0 sends the callers to
    // `text()` instead.
    if (landing.mount || landing.committedPartCount > 0 || !landing.completedPrefix.empty()) {
        return 0;
    }
    return marks_[landing.nodeIndex];
}

bool HeadwordAdmission::admits(const Landing& word, bool keepsPossessives) const {
    if (const std::uint8_t marks = marksOf(word); marks & read) {
        return (marks & (keepsPossessives ? listedWithPossessives : listed)) != 0;
    }
    return lists_(direction_.normalizedQuery(word.text()), keepsPossessives);
}

bool HeadwordAdmission::continuesAfter(const Landing& finished) const {
    if (const std::uint8_t marks = marksOf(finished); marks & read) {
        return (marks & continued) != 0;
    }
    return isContinued(finished.text());
}

bool HeadwordAdmission::isContinued(std::string_view text) const {
    const std::string begun =
        direction_.normalizedQuery(std::string(text) + std::string(SpellingTuning::rootReentrySeparator));
    // Lower-casing beyond ASCII can depend on what follows, so the normal form of such a beginning need not
    // begin the normal form of the whole word: nothing is ruled out then.
    const bool isASCII = std::ranges::all_of(begun, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    if (direction_ == DictionaryDirection::englishToShavian && !isASCII) {
        return true;
    }
    // A prefix sorts before its extensions, so testing the first word not below it is enough: for
    // `ab` among `aa`, `abc`, `b` that is `abc` at position 1, a match.
    const std::size_t position = index_->lowerBound(begun);
    const std::optional<std::string_view> found =
        position < index_->wordCount() ? index_->wordBytes(position) : std::nullopt;
    return found && found->starts_with(begun);
}

}  // namespace velk
