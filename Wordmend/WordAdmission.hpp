// The words a caller of the correction search can use at all, when that is only some of the trie's words:
// the search then ranks no other word, and walks on past a missing space only where some word it may give
// begins with the parts finished there. The words it gives are those it would give without the admission,
// less the ones not admitted.
#pragma once

#include "Wordmend/Landing.hpp"

#include <cstdint>
#include <functional>

namespace velk {

struct WordAdmission {
    // Whether the word the landing spells may be given.
    std::function<bool(const Landing& word)> admits;
    // Whether some word that may be given begins with the finished landing's text followed by the separator
    // of a missing space; true wherever that is not known.
    std::function<bool(const Landing& finished)> continuesAfter;
    // The highest log frequency of a word that may be given at or below the node, grafted endings aside: minus
    // infinity where there is none, plus infinity where it is not known; none for no such knowledge at all.
    // A listing of only the first few words then leaves out the words that cannot be among them.
    std::function<double(std::uint32_t node)> ceilingBelow;
};

}  // namespace velk
