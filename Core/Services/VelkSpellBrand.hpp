// The spelling product's wordmarks, website and the credit of the word data it is built from.
#pragma once

#include <string>
#include <string_view>

namespace velk {

class VelkSpellBrand {
public:
    VelkSpellBrand() = delete;

    static constexpr std::string_view shavianWordmark = "·𐑝𐑧𐑤𐑒-𐑕𐑐𐑧𐑤";
    static constexpr std::string_view latinWordmark = "Velk-Spell";
    static constexpr std::string_view dataLicences =
        "The word data is derived from the Read Lexicon (MIT License), WordNet (WordNet License), the CMU "
        "Pronouncing Dictionary and English language model shipped with PocketSphinx (BSD License) and the "
        "SCOWL word lists (SCOWL licence).";

    // The publisher's website with the path component "velk-spell".
    [[nodiscard]] static const std::string& website();
};

}  // namespace velk
