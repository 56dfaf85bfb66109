/*
 * Compares layout names in two independent ways. Equality uses Unicode case folding and
 * normalisation and does not depend on the locale, while sorting asks one shared collator made for
 * the default locale. Neither answer can therefore be derived from the other.
 */
#include "Core/CustomLayouts/LayoutNames.hpp"

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Text.hpp"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace velk {

namespace {

// Two names are the same apart from case exactly when these folded keys are equal. A precomposed
// "É" and an "e" followed by a combining acute both end as that two-character sequence.
[[nodiscard]] icu::UnicodeString caseless(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const auto* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) {
        fatal("ICU has no NFD normaliser");
    }
    // Folding can undo a decomposition (and make new ones), so the folded text is decomposed again.
    auto folded = nfd->normalize(icu::UnicodeString::fromUTF8(name), status).foldCase(U_FOLD_CASE_DEFAULT);
    return nfd->normalize(folded, status);
}

// Made once, on the first call, and shared afterwards; a later change of the default locale does
// not reach it.
[[nodiscard]] const icu::Collator& nameCollator() {
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto locale = icu::Locale::getDefault();
        // The C locale's collation puts every capital before every small letter; it is no one's language.
        if (std::string_view(locale.getVariant()) == "POSIX") {
            locale = icu::Locale::getRoot();
        }
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(locale, status));
        if (U_FAILURE(status) || !made) {
            fatal("ICU has no collator for sorting layout names");
        }
        // Secondary strength ignores case but tells accents apart, so "a" equals "A" and differs
        // from "á".
        made->setStrength(icu::Collator::SECONDARY);
        // Digit runs count as numbers: "Layout 2" sorts before "Layout 10", though "1" precedes
        // "2" as text.
        made->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        if (U_FAILURE(status)) {
            fatal("ICU's collator cannot compare numbers by value");
        }
        return made;
    }();
    return *collator;
}

}  // namespace

bool LayoutNames::isBlank(std::string_view name) { return text::isBlank(name); }

bool LayoutNames::sameIgnoringCase(std::string_view a, std::string_view b) {
    // Identical bytes answer at once and spare both normalisations.
    return a == b || caseless(a) == caseless(b);
}

bool LayoutNames::sortsBefore(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    const auto order = nameCollator().compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                                  icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    // A failed comparison counts as not before, the same answer equal names get.
    return U_SUCCESS(status) && order == UCOL_LESS;
}

}  // namespace velk
