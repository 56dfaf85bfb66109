// The editor's working copy of one ligature rule: the pair and the ligature it forms, any of which may
// still be unwritten while the user fills the row in slot by slot.
#pragma once

#include "Core/Definitions/LigatureRule.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace velk {

class LigatureRow {
public:
    enum class Slot { first, second, ligature };
    static constexpr std::array<Slot, 3> allSlots{Slot::first, Slot::second, Slot::ligature};

    // A blank row.
    LigatureRow() = default;
    // A complete row holding the rule's texts.
    explicit LigatureRow(const LigatureRule& rule);

    // The blank row, made once.
    [[nodiscard]] static const LigatureRow& blank();

    // The slot's text; empty when the slot holds none.
    [[nodiscard]] const std::string& operator[](Slot slot) const;
    // An empty text clears the slot.
    void set(Slot slot, std::string text);

    // The written slots; never an empty text.
    [[nodiscard]] const std::map<Slot, std::string>& glyphs() const { return glyphs_; }
    [[nodiscard]] bool isBlank() const { return glyphs_.empty(); }
    // The first slot, in slot order, that holds no text; none when the row is complete.
    [[nodiscard]] std::optional<Slot> firstEmptySlot() const;
    // The rule of a complete row; none while a slot is unwritten.
    [[nodiscard]] std::optional<LigatureRule> rule() const;

    bool operator==(const LigatureRow&) const = default;

private:
    std::map<Slot, std::string> glyphs_;
};

}  // namespace velk
