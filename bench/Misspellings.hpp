// The misspelling lists the benchmarks type: a typed word and the word meant, one pair a line.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

struct Misspelling {
    std::string typed;
    std::string meant;
};

// The first two tab-separated fields of every line that is not a comment.
inline std::vector<Misspelling> misspellings(std::string_view file) {
    std::ifstream in(std::filesystem::path(VELK_BENCH_DATA) / file);
    std::vector<Misspelling> words;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        if (line.empty() || line.front() == '#' || tab == std::string::npos) {
            continue;
        }
        const std::size_t end = line.find('\t', tab + 1);
        words.push_back({line.substr(0, tab), line.substr(tab + 1, end == std::string::npos ? end : end - tab - 1)});
    }
    return words;
}

}  // namespace velk
