/*
 * Keeps its state in one static Memory that holds an application, a rejection or neither.
 * Recording an automatic application fills the first slot; retyping the word or deleting into the
 * correction turns it into a rejection. The next isRejected call that matches consumes that
 * rejection, so it blocks a correction once.
 */
#include "Core/Suggestions/AutoCorrectionRevert.hpp"

#include <utility>

namespace velk {

namespace {

struct Memory {
    std::optional<AutoCorrectionRevert::Application> lastApplication;
    std::optional<AutoCorrectionRevert::Rejection> lastRejection;
};

Memory& memory() {
    static Memory stored;
    return stored;
}

// Dereferences lastApplication unchecked, so callers must first make sure that there is one.
void rejectApplication() {
    Memory& m = memory();
    m.lastRejection = std::move(m.lastApplication->rejection);
    m.lastApplication.reset();
}

}  // namespace

bool AutoCorrectionRevert::hasApplied() { return memory().lastApplication.has_value(); }

void AutoCorrectionRevert::recordAutoApplication(std::string typed, std::string correction, std::string inserted,
                                                 std::string preceding) {
    Memory& m = memory();
    // Cleared before the comparison, so even a correction equal to the typed word drops an older
    // rejection.
    m.lastRejection.reset();
    if (typed == correction) {
        m.lastApplication.reset();
        return;
    }
    m.lastApplication =
        Application{Rejection{std::move(typed), std::move(correction)}, std::move(inserted), std::move(preceding)};
}

void AutoCorrectionRevert::recordRejection(std::string typed, std::string correction) {
    Memory& m = memory();
    m.lastRejection = Rejection{std::move(typed), std::move(correction)};
    m.lastApplication.reset();
}

bool AutoCorrectionRevert::isRejected(std::string_view typed, std::string_view correction) {
    Memory& m = memory();
    // A query for another pair leaves the rejection stored.
    if (!m.lastRejection || m.lastRejection->typed != typed || m.lastRejection->correction != correction) {
        return false;
    }
    m.lastRejection.reset();
    return true;
}

void AutoCorrectionRevert::noteRetyping(std::string_view word, std::string_view after) {
    const Memory& m = memory();
    if (after.empty() || !m.lastApplication) {
        return;
    }
    if (m.lastApplication->rejection.typed == word && m.lastApplication->preceding == after) {
        rejectApplication();
    }
}

void AutoCorrectionRevert::noteDeletion(std::string_view contextBeforeCaret) {
    const Memory& m = memory();
    // With "the " inserted, a context ending in "the" no longer matches and counts as a rejection.
    if (m.lastApplication && !contextBeforeCaret.ends_with(m.lastApplication->inserted)) {
        rejectApplication();
    }
}

void AutoCorrectionRevert::reset() { memory().lastRejection.reset(); }

}  // namespace velk
