// trie-builder: writes "shavian-trie.bin" and "latin-trie.bin" (every dialect in one file each) and the Read
// Lexicon's licence into a resource folder.
#include "LanguageModel.hpp"
#include "LatinWordLists.hpp"
#include "LatinWordSource.hpp"
#include "ReadLexicon.hpp"
#include "ShavianWordSource.hpp"
#include "TrieFileWriter.hpp"
#include "UnsuggestedWords.hpp"

#include "Platform/Foundation/Files.hpp"

#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

namespace {

constexpr std::size_t largestLicence = 1 << 20;

const char* const usage =
    "usage: trie-builder --readlex <folder> --british <list> --american <list> --language-model <file> "
    "--unsuggested <list> --output <folder>";

// Reads the command line as flag and value pairs, in any order. A repeated flag keeps its last
// value, and a flag that is not required is stored without complaint.
std::map<std::string, std::filesystem::path> arguments(int argc, char** argv) {
    std::map<std::string, std::filesystem::path> result;
    // Stops before a last argument that has no partner, so argv[index + 1] is always a real
    // argument.
    for (int index = 1; index + 1 < argc; index += 2) {
        result[argv[index]] = argv[index + 1];
    }
    for (const char* required :
         {"--readlex", "--british", "--american", "--language-model", "--unsuggested", "--output"}) {
        // argc counts the program name too, so whole pairs make it odd: six pairs give 13. An even
        // count means a flag or a value stands alone, and the usage text is thrown.
        if (!result.contains(required) || argc % 2 == 0) {
            throw std::invalid_argument(usage);
        }
    }
    return result;
}

// Builds the whole file in memory before writing it, so an exception from the builder leaves the
// file on disk as it was. The summary is printed only after the write returns.
void writeTrie(const std::filesystem::path& file, const std::vector<velk::DialectWord>& words) {
    const velk::TrieFileWriter::Output output = velk::TrieFileWriter::write(words);
    velk::files::writeAtomically(file, output.bytes);
    const velk::TrieFileWriter::Statistics& counts = output.statistics;
    std::cout << file.filename().string() << ": " << counts.words << " words (" << counts.composedWords << " through "
              << counts.mounts << " mounts of " << counts.graftRoots << " graft roots), " << counts.nodes << " nodes, "
              << output.bytes.size() << " bytes";
    if (counts.skippedWords > 0) {
        std::cout << "; skipped " << counts.skippedWords << " spellings the trie alphabet cannot spell";
    }
    std::cout << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::map<std::string, std::filesystem::path> paths = arguments(argc, argv);
        const velk::LanguageModel model(paths.at("--language-model"));
        // Holds the model by reference, so the model must be declared first and outlive each call
        // made through this function.
        const velk::PhraseProbability probability = [&model](const std::vector<std::string>& words) {
            return model.probability(words);
        };
        const velk::LatinWordLists lists(paths.at("--british"), paths.at("--american"));
        const velk::UnsuggestedWords unsuggested = velk::UnsuggestedWords::read(paths.at("--unsuggested"));
        const std::filesystem::path& output = paths.at("--output");

        // All word inputs are loaded by here, before the first write, so a failure in loading them
        // leaves the output folder untouched.
        const std::vector<velk::ReadLexiconEntry> lexicon = velk::ReadLexicon::read(paths.at("--readlex"));
        writeTrie(output / "shavian-trie.bin",
                  velk::ShavianWordSource::words(lexicon, lists, unsuggested, probability));
        writeTrie(output / "latin-trie.bin", velk::LatinWordSource::words(lists, unsuggested, probability));

        // Runs after both tries are written: without a licence the program ends with status 1,
        // though the new tries are already in place.
        const std::filesystem::path licence = paths.at("--readlex") / "LICENSE";
        const std::optional<std::string> licenceText = velk::files::readFile(licence, largestLicence);
        if (!licenceText) {
            throw std::runtime_error("the Read Lexicon has no " + licence.string());
        }
        velk::files::writeAtomically(output / "readlex-LICENSE", *licenceText);
        return 0;
    } catch (const std::exception& error) {
        // Bad arguments arrive here too, so the usage text is printed to the error stream with the
        // same prefix and exit status as other failures.
        std::cerr << "trie-builder: " << error.what() << '\n';
        return 1;
    }
}
