/*
 * Keeps a slot in the map only while it has text, and the other methods rest on that: a missing
 * key means an unwritten slot, and an empty map a blank row.
 */
#include "Editor/LigatureRow.hpp"

#include <utility>

namespace velk {

// Goes through set, so an empty text in the rule leaves its slot unwritten.
LigatureRow::LigatureRow(const LigatureRule& rule) {
    set(Slot::first, rule.first);
    set(Slot::second, rule.second);
    set(Slot::ligature, rule.ligature);
}

const LigatureRow& LigatureRow::blank() {
    static const LigatureRow row;
    return row;
}

const std::string& LigatureRow::operator[](Slot slot) const {
    // Outlives the call, since the result is a reference and an unwritten slot has no string to
    // refer to.
    static const std::string none;
    const auto found = glyphs_.find(slot);
    return found == glyphs_.end() ? none : found->second;
}

void LigatureRow::set(Slot slot, std::string text) {
    if (text.empty()) {
        glyphs_.erase(slot);
    } else {
        glyphs_.insert_or_assign(slot, std::move(text));
    }
}

std::optional<LigatureRow::Slot> LigatureRow::firstEmptySlot() const {
    for (const Slot slot : allSlots) {
        if (!glyphs_.contains(slot)) {
            return slot;
        }
    }
    return std::nullopt;
}

std::optional<LigatureRule> LigatureRow::rule() const {
    // With first and ligature written but not second, firstEmptySlot gives second and no rule is
    // made.
    if (firstEmptySlot()) {
        return std::nullopt;
    }
    return LigatureRule{(*this)[Slot::first], (*this)[Slot::second], (*this)[Slot::ligature]};
}

}  // namespace velk
