/*
 * Loads the freshly built index, model and offset bytes into the dictionary's readers and checks
 * that the index and the model name the same entries. A first pass goes from the index words to
 * their entry keys, looks up each new key in the model and decodes its value. A second pass walks
 * the model and compares its keys with the set the first pass gathered, so the passes must run in
 * this order.
 */
#include "DictionaryFileCheck.hpp"

#include "Core/Dictionary/DictionaryEntry.hpp"
#include "Core/Dictionary/DictionaryIndexTable.hpp"
#include "Core/Dictionary/FlatJSONObjectFile.hpp"

#include <span>
#include <stdexcept>
#include <unordered_set>

namespace velk {
namespace {

std::span<const std::byte> bytesOf(const std::string& text) {
    return std::as_bytes(std::span<const char>(text.data(), text.size()));
}

}  // namespace

DictionaryFileCheck::Counts DictionaryFileCheck::check(const DictionaryFileWriter::Files& files,
                                                       DictionaryDirection direction) {
    // The index holds bare stems and numbers, so its reader needs the same prefix the writer put
    // before the model's keys; with another one the lookups below would miss.
    const DictionaryIndexTable index(SharedBytes::copying(bytesOf(files.index)), "index",
                                     std::string(direction.entryKeyPrefix()));
    const SharedBytes modelBytes = SharedBytes::copying(bytesOf(files.model));
    const FlatJSONObjectFile model(
        modelBytes, ModelOffsetTable(SharedBytes::copying(bytesOf(files.offsets)), "offsets", modelBytes.bytes()));
    std::unordered_set<std::string> checkedKeys;
    for (std::size_t position = 0; position < index.wordCount(); ++position) {
        const std::string word = index[position];
        if (index.position(word) != position) {
            throw std::runtime_error("index word '" + word + "' is not found at its position " +
                                     std::to_string(position));
        }
        const std::vector<std::string> keys = index.entryKeys(position);
        if (keys.empty()) {
            throw std::runtime_error("index word '" + word + "' leads to no entry");
        }
        for (const std::string& key : keys) {
            // Several words can lead to one entry, so a key already in the set has been looked up
            // and decoded.
            if (!checkedKeys.insert(key).second) {
                continue;
            }
            const std::optional<std::string> value = model.valueData(key);
            if (!value) {
                throw std::runtime_error("index word '" + word + "' names the missing entry '" + key + "'");
            }
            // The decoded entry is dropped: decoding is done only so that a malformed value
            // throws.
            static_cast<void>(DictionaryEntry::decode(*value));
        }
    }
    std::size_t walked = 0;
    model.forEachEntry([&](const std::string& key, std::string_view) {
        if (!checkedKeys.contains(key)) {
            throw std::runtime_error("model entry '" + key + "' is named by no index word");
        }
        ++walked;
    });
    // Every walked key is in the set by now, so a count that differs from the set's size means a
    // key met twice or passed over.
    if (walked != model.offsets()->entryCount() || walked != checkedKeys.size()) {
        throw std::runtime_error("the model walk meets " + std::to_string(walked) + " entries of " +
                                 std::to_string(model.offsets()->entryCount()));
    }
    return {index.wordCount(), walked};
}

}  // namespace velk
