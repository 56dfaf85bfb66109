/*
 * Checks the sentence shown for a library error, where a name goes between curly quotes unaltered
 * and an error without a sentence gives an empty optional.
 */
#include "Editor/LibraryErrorMessage.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velk {
namespace {

using LibraryError = CustomLayoutLibrary::LibraryError;

TEST(LibraryErrorMessage, NamesTheLayoutExactlyAsGiven) {
    const struct {
        LibraryError error;
        std::optional<std::string> message;
    } cases[] = {
        {LibraryError::notFound("Mine"),
         "\u201CMine\u201D was renamed or deleted outside Velk Keys, so it wasn't changed."},
        {LibraryError::nameTooLong("Very long"), "\u201CVery long\u201D is too long for a layout's name."},
        {LibraryError::nameTaken("  Mine"), "Another layout is already called \u201C  Mine\u201D."},
        {LibraryError::nameTaken(""), "Another layout is already called \u201C\u201D."},
        {LibraryError::blankName(), "A layout needs a name."},
        {LibraryError::unreadableFileName("%ZZ.json"), std::nullopt},
    };
    // The two leading spaces of "  Mine" must survive into the sentence, and an empty name leaves
    // the quotes side by side.
    for (const auto& c : cases) {
        EXPECT_EQ(message(c.error), c.message) << c.error.what();
    }
}

}  // namespace
}  // namespace velk
