// What the typing tests of the server share: whether the word tries they type against are there, and the
// clearing of what the typing behaviours remember between keys for the process.
#pragma once

#include "Core/Services/BundleResourceLoader.hpp"
#include "Core/Suggestions/AutoCorrectionRevert.hpp"
#include "Core/Typing/BackspaceUndo.hpp"
#include "Core/Typing/PunctuationSpacing.hpp"

namespace velk::testing {

inline bool triesAreGenerated() {
    const BundleResourceLoader resources;
    return resources.url("shavian-trie", "bin") && resources.url("latin-trie", "bin");
}

// Forgets rejected corrections, the spacing of punctuation and the undo of the last correction.
inline void clearTypingMemories() {
    AutoCorrectionRevert::recordRejection({}, {});
    AutoCorrectionRevert::reset();
    PunctuationSpacing::resetState();
    BackspaceUndo::resetState();
}

}  // namespace velk::testing
