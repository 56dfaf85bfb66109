// dictionary-builder: writes the index, model and offsets files of both directions of the British and
// American bilingual dictionaries into a resource folder, each read back before it is written.
#include "DictionaryArticles.hpp"
#include "DictionaryFileCheck.hpp"
#include "DictionaryFileWriter.hpp"
#include "WordNet.hpp"

#include "Core/Dictionary/DictionaryDirection.hpp"
#include "Platform/Foundation/Files.hpp"
#include "tools/trie-builder/LatinWordLists.hpp"
#include "tools/trie-builder/ReadLexicon.hpp"

#include <exception>
#include <iostream>
#include <map>
#include <stdexcept>

namespace {

const char* const usage =
    "usage: dictionary-builder --readlex <folder> --wordnet <folder> --british <list> --american <list> "
    "--output <folder>";

// Takes the command line as pairs of flag and value, in any order. A repeated flag keeps its last
// value, and a flag outside the required five is stored but not read by main.
std::map<std::string, std::filesystem::path> arguments(int argc, char** argv) {
    std::map<std::string, std::filesystem::path> result;
    // Stopping at index + 1 < argc keeps argv[index + 1] on a real argument when the last flag has
    // no value.
    for (int index = 1; index + 1 < argc; index += 2) {
        result[argv[index]] = argv[index + 1];
    }
    for (const char* required : {"--readlex", "--wordnet", "--british", "--american", "--output"}) {
        // argc counts the program name, so five full pairs make 11. An even argc means a flag
        // without its value, which the loop above passed over; with no arguments at all, the
        // missing flags lead here too.
        if (!result.contains(required) || argc % 2 == 0) {
            throw std::invalid_argument(usage);
        }
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::map<std::string, std::filesystem::path> paths = arguments(argc, argv);
        const std::vector<velk::ReadLexiconEntry> lexicon = velk::ReadLexicon::read(paths.at("--readlex"));
        const velk::WordNet wordNet(paths.at("--wordnet"));
        const velk::LatinWordLists lists(paths.at("--british"), paths.at("--american"));
        // Checked before the first write, so WordNet data without a licence leaves the output
        // folder as it was.
        if (wordNet.licence().empty()) {
            throw std::runtime_error("WordNet's data files carry no licence");
        }
        velk::files::writeAtomically(paths.at("--output") / "wordnet-LICENSE", wordNet.licence());
        for (const auto& [dialect, code] : {std::pair{velk::Dialect::gb, "gb"}, std::pair{velk::Dialect::us, "us"}}) {
            // Built once per dialect, since both directions are written from the same articles.
            const std::vector<velk::DictionaryArticle> articles =
                velk::DictionaryArticles::build(lexicon, wordNet, lists, dialect);
            for (const velk::DictionaryDirection direction : velk::DictionaryDirection::allCases) {
                const velk::DictionaryFileWriter::Files files = velk::DictionaryFileWriter::write(articles, direction);
                // Comes before the three writes: an exception here leaves this direction's files
                // untouched, though those of earlier directions and dialects are already in place.
                const velk::DictionaryFileCheck::Counts counts = velk::DictionaryFileCheck::check(files, direction);
                const std::filesystem::path& output = paths.at("--output");
                velk::files::writeAtomically(output / (direction.indexResourceName(code) + ".bin"), files.index);
                velk::files::writeAtomically(output / (direction.modelResourceName(code) + ".json"), files.model);
                velk::files::writeAtomically(output / (direction.modelOffsetsResourceName(code) + ".bin"),
                                             files.offsets);
                std::cout << direction.indexResourceName(code) << ": " << counts.words << " words, " << counts.entries
                          << " entries; index " << files.index.size() << ", model " << files.model.size()
                          << ", offsets " << files.offsets.size() << " bytes\n";
            }
        }
        return 0;
    } catch (const std::exception& error) {
        // Bad arguments end here as well, since arguments() throws the usage text, and they share
        // exit status 1 with failed reads.
        std::cerr << "dictionary-builder: " << error.what() << '\n';
        return 1;
    }
}
