/*
 * Sorts a group of sizes, joins their names and, for labels, capitalises the first letter. The
 * group is taken by value, so the caller's order is untouched.
 */
#include "Editor/VariantName.hpp"

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Text.hpp"

#include <algorithm>

namespace velk {

namespace {

std::string joined(std::vector<KeyboardSize> sizes, std::string_view separator) {
    // Orders by the enumerators' values, so the wording relies on those running from small to
    // large. Duplicates are kept and would be named twice.
    std::sort(sizes.begin(), sizes.end());
    std::string out;
    for (const KeyboardSize size : sizes) {
        if (!out.empty()) {
            out += separator;
        }
        out += VariantName::name(size);
    }
    return out;
}

}  // namespace

std::string_view VariantName::name(KeyboardSize size) {
    switch (size) {
        case KeyboardSize::compact:
            return "phone";
        case KeyboardSize::midSize:
            return "small iPad";
        case KeyboardSize::fullSize:
            return "full-size iPad";
    }
    fatal("a keyboard size outside its three cases");
}

std::string VariantName::of(std::vector<KeyboardSize> sizes) {
    const std::string words = joined(std::move(sizes), " & ");
    const auto first = text::graphemes(words);
    // An empty group gives empty words, which have no first letter to raise.
    if (first.empty()) {
        return words;
    }
    // For midSize and compact the words are "phone & small iPad"; "p" becomes "P" and the rest
    // follows from byte 1.
    return text::uppercased(first.front()) + words.substr(first.front().size());
}

std::string VariantName::inSentence(std::vector<KeyboardSize> sizes) { return joined(std::move(sizes), " and "); }

}  // namespace velk
