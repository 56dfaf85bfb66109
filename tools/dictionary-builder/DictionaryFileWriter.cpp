/*
 * Turns a list of articles into three byte strings that refer to each other by offsets and keys.
 * One pass over the articles gives each a stem and a number, encodes its entry under the resulting
 * key, and files a reference to it under every word that leads there. The index is then laid out
 * from the words, and the model from the sorted keys. The offsets come last, because they record
 * where each value landed in the model and carry the finished model's size and digest.
 */
#include "DictionaryFileWriter.hpp"

#include "Core/Dictionary/ModelOffsetTable.hpp"
#include "Platform/Foundation/MD5.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

namespace velk {
namespace {

// Writes the lowest byte first whatever the host's byte order: 300 becomes 2C 01 00 00. The value
// arrives as 64 bits so that an oversized one throws here instead of being cut short.
void appendU32(std::string& out, std::uint64_t value) {
    if (value > std::numeric_limits<std::uint32_t>::max()) {
        throw std::runtime_error("a dictionary table outgrows its 32-bit fields");
    }
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

void appendU64(std::string& out, std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

struct Reference {
    std::string stem;
    std::uint32_t number = 0;
};

// Places texts in the text area, each once.
class TextArea {
public:
    // Returns the offset and length of the text, the offset counted from the start of the area.
    // Placing "cat", "dog" and "cat" again gives (0, 3), (3, 3) and (0, 3).
    std::pair<std::uint64_t, std::uint64_t> place(const std::string& text) {
        const auto [found, added] = offsets_.try_emplace(text, bytes_.size());
        if (added) {
            bytes_ += text;
        }
        return {found->second, text.size()};
    }
    [[nodiscard]] const std::string& bytes() const { return bytes_; }

private:
    std::map<std::string, std::uint64_t> offsets_;
    std::string bytes_;
};

// Layout: a header of four 32-bit fields, a five-field record per word plus a sentinel, the
// references as pairs of stem index and number, the stem records, then the text. The map's order
// makes the word records sorted by bytes. No word may have an empty reference list, since the
// first reference supplies its lemma.
std::string indexFile(const std::map<std::string, std::vector<Reference>>& words) {
    TextArea area;
    std::map<std::string, std::uint32_t> stemIndices;
    std::vector<std::string> stems;
    std::string records;
    std::string references;
    std::uint64_t referenceCount = 0;
    for (const auto& [word, wordReferences] : words) {
        const auto [offset, length] = area.place(word);
        appendU32(records, offset);
        appendU32(records, length);
        // Only the start of the word's references is stored; their end is the start in the next
        // record.
        appendU32(records, referenceCount);
        const auto [lemmaOffset, lemmaLength] = area.place(wordReferences.front().stem);
        appendU32(records, lemmaOffset);
        appendU32(records, lemmaLength);
        for (const Reference& reference : wordReferences) {
            const auto [stem, added] = stemIndices.try_emplace(reference.stem, stems.size());
            if (added) {
                stems.push_back(reference.stem);
            }
            appendU32(references, stem->second);
            appendU32(references, reference.number);
            ++referenceCount;
        }
    }
    // The sentinel closes the references of the last word.
    appendU32(records, 0);
    appendU32(records, 0);
    appendU32(records, referenceCount);
    appendU32(records, 0);
    appendU32(records, 0);
    std::string stemRecords;
    for (const std::string& stem : stems) {
        const auto [offset, length] = area.place(stem);
        appendU32(stemRecords, offset);
        appendU32(stemRecords, length);
    }
    std::string out;
    appendU32(out, words.size());
    appendU32(out, stems.size());
    appendU32(out, referenceCount);
    appendU32(out, 1);
    return out + records + references + stemRecords + area.bytes();
}

}  // namespace

DictionaryFileWriter::Files DictionaryFileWriter::write(const std::vector<DictionaryArticle>& articles,
                                                        DictionaryDirection direction) {
    const bool english = direction == DictionaryDirection::englishToShavian;
    std::map<std::string, std::uint32_t> stemCounts;
    std::map<std::string, std::string> members;
    std::map<std::string, std::vector<Reference>> words;
    for (const DictionaryArticle& article : articles) {
        const std::vector<std::string>& leading = english ? article.latinWords : article.shavianWords;
        // Skipped before numbering, so an article without words in this direction leaves no gap in
        // its stem's numbers.
        if (leading.empty()) {
            continue;
        }
        std::string stem = article.lemmaKey;
        if (!english) {
            // Falls back to the first spelling when no form is a lemma, so the article must have
            // at least one form here.
            stem = article.entry.forms.front().shavian;
            for (const Form& form : article.entry.forms) {
                if (form.kind == Form::Kind::lemma) {
                    stem = form.shavian;
                    break;
                }
            }
        }
        const std::uint32_t number = ++stemCounts[stem];
        const std::string key = std::string(direction.entryKeyPrefix()) + stem + "_" + std::to_string(number);
        // Compact output with the Shavian letters kept as UTF-8; the strict handler throws on
        // invalid UTF-8 rather than replacing it.
        members.emplace(key, article.entry.encode().dump(-1, ' ', false, nlohmann::json::error_handler_t::strict));
        for (const std::string& word : leading) {
            std::vector<Reference>& references = words[direction.normalizedQuery(word)];
            // The word's own articles come first, in article order, so that its lemma is itself.
            if (stem == word) {
                // With "leave" 1 already listed for the word "left", adding "left" 1 and then
                // "left" 2 gives "left" 1, "left" 2, "leave" 1.
                const auto others = std::find_if(references.begin(), references.end(),
                                                 [&](const Reference& reference) { return reference.stem != word; });
                references.insert(others, {stem, number});
            } else {
                references.push_back({stem, number});
            }
        }
    }

    Files files;
    files.index = indexFile(words);
    files.model = "{";
    struct Span {
        const std::string* key;
        std::uint64_t offset;
        std::uint64_t length;
    };
    // The spans point at keys inside the members map, which must not change until the offsets are
    // written.
    std::vector<Span> spans;
    for (const auto& [key, value] : members) {
        files.model += (spans.empty() ? "\n" : ",\n") + nlohmann::json(key).dump() + ": ";
        // The offset is taken after the key and colon but before the value. A first key k_1 gives
        // 1 + 1 + 5 + 2 = 9: brace, line break, quoted key, colon and space.
        spans.push_back({&key, files.model.size(), value.size()});
        files.model += value;
    }
    files.model += "\n}\n";

    std::string keys;
    std::string records;
    for (const Span& span : spans) {
        // Offset into the joined keys, read before this key is appended. The records follow the
        // map, so they are in byte order of the keys, with k_10 before k_2.
        appendU32(records, keys.size());
        appendU32(records, span.key->size());
        appendU32(records, span.offset);
        appendU32(records, span.length);
        keys += *span.key;
    }
    files.offsets = std::string(ModelOffsetTable::magic);
    appendU32(files.offsets, ModelOffsetTable::formatVersion);
    appendU32(files.offsets, spans.size());
    // Size and digest cover the model with its closing brace, so nothing may be added to it after
    // this point.
    appendU64(files.offsets, files.model.size());
    const MD5::Digest digest =
        MD5::digest(std::as_bytes(std::span<const char>(files.model.data(), files.model.size())));
    files.offsets.append(reinterpret_cast<const char*>(digest.data()), digest.size());
    appendU32(files.offsets, keys.size());
    files.offsets += records + keys;
    return files;
}

}  // namespace velk
