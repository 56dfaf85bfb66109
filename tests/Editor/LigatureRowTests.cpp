/*
 * Exercises a ligature row, an editable form of a ligature rule whose three slots can be filled
 * one at a time. Writes go through set, and the tests then ask which slot is empty first, whether
 * the row is blank and whether it makes a rule, which needs all three slots. Writing the empty
 * text clears a slot.
 */
#include "Editor/LigatureRow.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velk {
namespace {

using Slot = LigatureRow::Slot;

// Each of these is a single code point above U+FFFF, so a slot has to hold a string rather than
// one char.
const std::string peep = "\U00010450", tot = "\U00010451", ado = "\U00010469";

// Applies the writes in the order given, so a later write to the same slot wins; the case that
// writes a slot and then clears it depends on this.
LigatureRow row(const std::vector<std::pair<Slot, std::string>>& writes) {
    LigatureRow written;
    for (const auto& [slot, text] : writes) {
        written.set(slot, text);
    }
    return written;
}

TEST(LigatureRow, SlotsFillInAnyOrderAndClearWithTheEmptyText) {
    const struct {
        const char* name;
        LigatureRow row;
        std::optional<Slot> firstEmpty;
        bool isBlank;
        std::optional<LigatureRule> rule;
    } cases[] = {
        {"nothing written", row({}), Slot::first, true, std::nullopt},
        {"an empty text into an absent slot", row({{Slot::second, ""}}), Slot::first, true, std::nullopt},
        {"only the ligature", row({{Slot::ligature, ado}}), Slot::first, false, std::nullopt},
        {"first and ligature", row({{Slot::first, peep}, {Slot::ligature, ado}}), Slot::second, false, std::nullopt},
        {"first and second", row({{Slot::first, peep}, {Slot::second, tot}}), Slot::ligature, false, std::nullopt},
        {"all three", row({{Slot::ligature, ado}, {Slot::second, tot}, {Slot::first, peep}}), std::nullopt, false,
         LigatureRule{peep, tot, ado}},
        {"a slot written then cleared", row({{Slot::first, peep}, {Slot::first, ""}}), Slot::first, true, std::nullopt},
        {"a rule's row with its second cleared",
         [] {
             LigatureRow fromRule(LigatureRule{peep, tot, ado});
             fromRule.set(Slot::second, "");
             return fromRule;
         }(),
         Slot::second, false, std::nullopt},
    };
    for (const auto& c : cases) {
        // The search goes first, second, ligature, whatever order the slots were written in: with
        // first and ligature filled the answer is second.
        EXPECT_EQ(c.row.firstEmptySlot(), c.firstEmpty) << c.name;
        EXPECT_EQ(c.row.isBlank(), c.isBlank) << c.name;
        EXPECT_EQ(c.row.rule(), c.rule) << c.name;
        // A cleared or unwritten slot must not be listed as an empty glyph, and a listed one must
        // agree with the subscript. A blank row has nothing to loop over.
        for (const auto& [slot, text] : c.row.glyphs()) {
            EXPECT_FALSE(text.empty()) << c.name;
            EXPECT_EQ(c.row[slot], text) << c.name;
        }
    }
}

TEST(LigatureRow, ARuleMakesTheCompleteRowWrittenInAnyOrder) {
    const LigatureRule rule{peep, tot, ado};
    const LigatureRow fromRule(rule);
    EXPECT_EQ(fromRule[Slot::first], peep);
    EXPECT_EQ(fromRule[Slot::second], tot);
    EXPECT_EQ(fromRule[Slot::ligature], ado);
    EXPECT_EQ(fromRule, row({{Slot::ligature, ado}, {Slot::first, peep}, {Slot::second, tot}}));
    // The two glyphs of the pair are not interchangeable, so swapping them makes a different row.
    EXPECT_NE(fromRule, row({{Slot::first, tot}, {Slot::second, peep}, {Slot::ligature, ado}}));

    // Clearing a slot that was never written leaves no trace that equality could see.
    EXPECT_EQ(LigatureRow::blank(), row({{Slot::first, ""}}));
    EXPECT_EQ(LigatureRow::blank()[Slot::ligature], "");
}

}  // namespace
}  // namespace velk
