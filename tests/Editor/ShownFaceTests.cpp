/*
 * Checks that a shift click and an option click each flip one of two independent halves of the
 * shown face, so a second click of the same kind undoes the first.
 */
#include "Editor/ShownFace.hpp"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(ShownFace, ShiftAndOptionClicksEachToggleTheirOwnHalfOfTheFace) {
    const struct {
        ShownFace from;
        ShownFace afterShift;
        ShownFace afterOption;
    } cases[] = {
        {ShownFace::tap, ShownFace::shift, ShownFace::option},
        {ShownFace::shift, ShownFace::tap, ShownFace::optionShift},
        {ShownFace::option, ShownFace::optionShift, ShownFace::tap},
        {ShownFace::optionShift, ShownFace::option, ShownFace::shift},
    };
    for (const auto& [from, afterShift, afterOption] : cases) {
        EXPECT_EQ(afterShiftClick(from), afterShift) << static_cast<int>(from);
        EXPECT_EQ(afterOptionClick(from), afterOption) << static_cast<int>(from);
    }
    // The path is tap, shift, optionShift, option: the second shift click removes shift and leaves
    // option standing.
    EXPECT_EQ(afterShiftClick(afterOptionClick(afterShiftClick(ShownFace::tap))), ShownFace::option);
}

}  // namespace
}  // namespace velk
