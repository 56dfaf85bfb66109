/*
 * Compares the message for each kind of layout file error with its full wording, so a changed
 * sentence fails here.
 */
#include "Editor/LayoutFileErrorMessage.hpp"

#include "Editor/LayoutMappingErrorReason.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velk {
namespace {

TEST(LayoutFileErrorMessage, EachCaseReadsAsOneSentenceNamingItsFieldAsGiven) {
    // Shared by the table and the last check, so that both speak of the same refused key.
    const auto refused = LayoutMappingError::notABindableKey(" ");
    // Field names are quoted exactly as the error holds them. The entry with two leading spaces
    // would fail if the name were trimmed, which would hide from the reader why the field was not
    // found.
    const struct {
        LayoutFileError error;
        std::string message;
    } cases[] = {
        {LayoutFileError::missingField("displayName"),
         "The file has no \u201CdisplayName\u201D, which every layout needs."},
        {LayoutFileError::missingField("  base"), "The file has no \u201C  base\u201D, which every layout needs."},
        {LayoutFileError::unreadableValue("overrides[0].sizes"),
         "\u201Coverrides[0].sizes\u201D in the file does not hold what a layout holds there."},
        {LayoutFileError::unreadableLayout(refused), reason(refused)},
        {LayoutFileError::notJSON(), "The file is not JSON, so it cannot be a layout."},
        {LayoutFileError::notALayout(), "The file is JSON, but not a layout."},
        {LayoutFileError::noBase(),
         "The file does not name the layout it was copied from, so its keys have nowhere to go."},
        {LayoutFileError::blankDisplayName(), "The file's layout has no name."},
        {LayoutFileError::notARegularFile(), "What was chosen is not a plain file, so it cannot be a layout."},
        {LayoutFileError::tooLarge(), "The file is larger than any layout, so it cannot be one."},
        {LayoutFileError::nestedTooDeep(),
         "The file nests its values deeper than any layout does, so it cannot be one."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(message(c.error), c.message) << c.error.what();
    }
    // The table compares this case with reason() itself and would pass whatever that returned, so
    // the actual words are pinned here.
    EXPECT_EQ(message(LayoutFileError::unreadableLayout(refused)), "A layout cannot bind the space bar.");
}

}  // namespace
}  // namespace velk
