// Which of a trie's words a headword search can list: those whose normal form is a headword it lists. Worked
// out once for every word the trie spells on its own, so that the search ranks no word it could not list,
// reads a missing space only where some headword has a space, and lists a node's completions only as far as
// they can rank.
#pragma once

#include "Core/Dictionary/DictionaryDirection.hpp"
#include "Core/Dictionary/DictionaryIndexTable.hpp"
#include "Wordmend/AutocompleteTrie.hpp"
#include "Wordmend/Landing.hpp"
#include "Wordmend/WordAdmission.hpp"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace velk {

class HeadwordAdmission {
public:
    // Whether a search lists the headword of this normal form, with possessives kept or left out.
    using Lists = std::function<bool(std::string_view normal, bool keepsPossessives)>;

    // Reads every word of the trie outside its grafted endings once. The trie and the index must outlive
    // the admission.
    HeadwordAdmission(const AutocompleteTrie& trie, DictionaryDirection direction, const DictionaryIndexTable& index,
                      Lists lists);

    // The admission of one search; it reads this one, which must outlive it.
    [[nodiscard]] WordAdmission admission(bool keepsPossessives) const;

private:
    // Per node: whether it was read, and what was found for its word.
    enum Mark : std::uint8_t { read = 1, listed = 2, listedWithPossessives = 4, continued = 8 };

    [[nodiscard]] bool admits(const Landing& word, bool keepsPossessives) const;
    [[nodiscard]] bool continuesAfter(const Landing& finished) const;
    // The node's marks when the landing is the node's own word, else none.
    [[nodiscard]] std::uint8_t marksOf(const Landing& landing) const;
    // Whether some headword begins with the text and the separator of a missing space.
    [[nodiscard]] bool isContinued(std::string_view text) const;

    [[nodiscard]] double ceilingBelow(std::uint32_t node) const;

    const AutocompleteTrie* trie_;
    DictionaryDirection direction_;
    const DictionaryIndexTable* index_;
    Lists lists_;
    std::vector<std::uint8_t> marks_;
    // Per node, rounded up: the highest log frequency of a word listed with possessives at or below it; none
    // when two children of one node spell the same letter, so that a node's word is not its own.
    std::vector<float> ceilings_;
};

}  // namespace velk
