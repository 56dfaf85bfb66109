#include "Core/Suggestions/AutoCorrectionRevert.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

// The memory is process-wide; a correction equal to its word forgets both values.
struct EmptyMemory {
    EmptyMemory() { forget(); }
    ~EmptyMemory() { forget(); }
    static void forget() { AutoCorrectionRevert::recordAutoApplication("", "", "", ""); }
};

void applyCorrection() { AutoCorrectionRevert::recordAutoApplication("teh", "the", "the", "I saw "); }

TEST(AutoCorrectionRevert, DeletingIntoACorrectionRejectsItOnce) {
    const EmptyMemory empty;
    applyCorrection();
    EXPECT_TRUE(AutoCorrectionRevert::hasApplied());
    // Deleting the space after the correction leaves it whole.
    AutoCorrectionRevert::noteDeletion("I saw the");
    EXPECT_TRUE(AutoCorrectionRevert::hasApplied());
    AutoCorrectionRevert::noteDeletion("I saw th");
    EXPECT_FALSE(AutoCorrectionRevert::hasApplied());
    // The next time the same word would get the same correction it is left alone, once.
    EXPECT_FALSE(AutoCorrectionRevert::isRejected("teh", "ten"));
    EXPECT_TRUE(AutoCorrectionRevert::isRejected("teh", "the"));
    EXPECT_FALSE(AutoCorrectionRevert::isRejected("teh", "the"));
}

TEST(AutoCorrectionRevert, RetypingTheWordInTheSamePlaceRejectsTheCorrection) {
    struct Case {
        const char* word;
        const char* preceding;
        bool rejected;
    };
    const Case cases[] = {
        {"teh", "I saw ", true},
        {"teh", "We saw ", false},
        {"ten", "I saw ", false},
        // Without a text before the word nothing is learned.
        {"teh", "", false},
    };
    for (const Case& c : cases) {
        const EmptyMemory empty;
        applyCorrection();
        AutoCorrectionRevert::noteRetyping(c.word, c.preceding);
        EXPECT_EQ(AutoCorrectionRevert::hasApplied(), !c.rejected) << c.word << " after " << c.preceding;
        EXPECT_EQ(AutoCorrectionRevert::isRejected("teh", "the"), c.rejected) << c.word << " after " << c.preceding;
    }
}

TEST(AutoCorrectionRevert, HoldsAtMostOneOfApplicationAndRejection) {
    const EmptyMemory empty;
    applyCorrection();
    AutoCorrectionRevert::recordRejection("wnat", "want");
    EXPECT_FALSE(AutoCorrectionRevert::hasApplied());

    // A correction equal to the word is no application, but it still forgets the rejection.
    AutoCorrectionRevert::recordAutoApplication("want", "want", "want", "I ");
    EXPECT_FALSE(AutoCorrectionRevert::hasApplied());
    EXPECT_FALSE(AutoCorrectionRevert::isRejected("wnat", "want"));
}

TEST(AutoCorrectionRevert, ResetForgetsOnlyTheRejection) {
    const EmptyMemory empty;
    AutoCorrectionRevert::recordRejection("wnat", "want");
    AutoCorrectionRevert::reset();
    EXPECT_FALSE(AutoCorrectionRevert::isRejected("wnat", "want"));

    applyCorrection();
    AutoCorrectionRevert::reset();
    EXPECT_TRUE(AutoCorrectionRevert::hasApplied());
}

}  // namespace
}  // namespace velk
