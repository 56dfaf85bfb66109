#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velk {

// Process-wide memory of the last automatic correction and of the last correction the user turned down,
// so that a correction the user undid, deleted into or retyped over is not applied to the same word again.
// At most one of the two is held. Main thread only.
class AutoCorrectionRevert {
public:
    struct Rejection {
        std::string typed;
        std::string correction;
        bool operator==(const Rejection&) const = default;
    };

    struct Application {
        Rejection rejection;    // the typed word and its correction
        std::string inserted;   // what the correction inserted, trailing text included
        std::string preceding;  // the text before the word at that time
        bool operator==(const Application&) const = default;
    };

    AutoCorrectionRevert() = delete;

    [[nodiscard]] static bool hasApplied();
    // Forgets any rejection and remembers the application; a "correction" equal to the typed word is none.
    static void recordAutoApplication(std::string typed, std::string correction, std::string inserted,
                                      std::string preceding);
    // Remembers the rejection and forgets any application.
    static void recordRejection(std::string typed, std::string correction);
    // True when exactly this correction of this word was rejected; the rejection is then used up.
    [[nodiscard]] static bool isRejected(std::string_view typed, std::string_view correction);
    // The user typed the corrected word again after the same preceding text: the correction is rejected.
    static void noteRetyping(std::string_view word, std::string_view after);
    // A deletion reached into the inserted correction: the correction is rejected.
    static void noteDeletion(std::string_view contextBeforeCaret);
    // Forgets the rejection; an application stays.
    static void reset();
};

}  // namespace velk
