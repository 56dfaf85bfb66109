#include "Wordmend/LatinSpellingCorrectionRules.hpp"

namespace velk {

std::vector<SpellingCorrectionRule> LatinSpellingCorrectionRules::table() {
    using enum SpellingRulePosition;
    using Rules = LatinSpellingCorrectionRules;
    return {
        {"a", "e", any, symmetric, literal, baseline},                                     // 1
        {"e", "i", any, symmetric, literal, baseline},                                     // 2
        {"a", "i", any, symmetric, literal, baseline},                                     // 3
        {"i", "y", any, symmetric, literal, baseline},                                     // 4
        {"a", "o", any, symmetric, literal, baseline},                                     // 5
        {"o", "u", any, symmetric, literal, baseline},                                     // 6
        {"ie", "ei", any, symmetric, literal, Rules::weightHomophonePairConfusion},        // 7
        {"s", "ss", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 8
        {"t", "tt", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 9
        {"l", "ll", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 10
        {"n", "nn", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 11
        {"m", "mm", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 12
        {"p", "pp", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 13
        {"r", "rr", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 14
        {"f", "ff", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 15
        {"g", "gg", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 16
        {"c", "cc", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 17
        {"d", "dd", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 18
        {"b", "bb", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 19
        {"ll", "l", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 20
        {"ss", "s", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 21
        {"tt", "t", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 22
        {"rr", "r", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 23
        {"nn", "n", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 24
        {"pp", "p", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 25
        {"ff", "f", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 26
        {"mm", "m", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 27
        {"gg", "g", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 28
        {"dd", "d", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 29
        {"cc", "c", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 30
        {"bb", "b", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 31
        {"zz", "z", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 32
        {"ee", "e", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 33
        {"oo", "o", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 34
        {"yy", "y", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 35
        {"ww", "w", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 36
        {"hh", "h", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 37
        {"kk", "k", any, oneWay, literal, Rules::weightConsonantDoubling},                 // 38
        {"c", "k", any, symmetric, literal, baseline},                                     // 39
        {"c", "s", any, symmetric, literal, baseline},                                     // 40
        {"ph", "f", any, symmetric, literal, baseline},                                    // 41
        {"t", "ght", any, symmetric, literal, Rules::weightSilentGht},                     // 42
        {"er", "re", any, symmetric, literal, Rules::weightTransposedDigraph},             // 43
        {"ance", "ence", any, symmetric, literal, Rules::weightHomophonePairConfusion},    // 44
        {"able", "ible", any, symmetric, literal, Rules::weightHomophonePairConfusion},    // 45
        {"ly", "ely", final, symmetric, literal, Rules::weightInaudibleSuffixLetters},     // 46
        {"cable", "ceable", final, oneWay, literal, Rules::weightInaudibleSuffixLetters},  // 47
        {"gable", "geable", final, oneWay, literal, Rules::weightInaudibleSuffixLetters},  // 48
        {"cly", "cally", final, symmetric, literal, Rules::weightInaudibleSuffixLetters},  // 49
        {"tion", "sion", any, symmetric, literal, baseline},                               // 50
        {"ys", "ies", final, oneWay, literal, baseline},                                   // 51
        {"ous", "ious", any, symmetric, literal, baseline},                                // 52
        {"w", "wh", initial, oneWay, literal, Rules::weightSilentLetter},                  // 53
        {"aqu", "acqu", any, oneWay, literal, Rules::weightSilentLetter},                  // 54
        {"ni", "in", any, symmetric, literal, Rules::weightTransposedDigraph},             // 55
        {"se", "es", any, symmetric, literal, Rules::weightTransposedDigraph},             // 56
        {"gn", "ng", any, oneWay, literal, Rules::weightTransposedDigraph},                // 57
        {"de", "ed", any, symmetric, literal, Rules::weightTransposedDigraph},             // 58
        {"no", "on", any, oneWay, literal, Rules::weightTransposedDigraph},                // 59
        {"et", "te", any, symmetric, literal, Rules::weightTransposedDigraph},             // 60
        {"it", "ti", any, symmetric, literal, Rules::weightTransposedDigraph},             // 61
        {"ne", "en", any, symmetric, literal, Rules::weightTransposedDigraph},             // 62
        {"na", "an", any, symmetric, literal, Rules::weightTransposedDigraph},             // 63
        {"ra", "ar", any, symmetric, literal, Rules::weightTransposedDigraph},             // 64
        {"ts", "st", any, oneWay, literal, Rules::weightTransposedDigraph},                // 65
        {"ta", "at", any, symmetric, literal, Rules::weightTransposedDigraph},             // 66
        {"el", "le", any, symmetric, literal, Rules::weightTransposedDigraph},             // 67
        {"ro", "or", any, symmetric, literal, Rules::weightTransposedDigraph},             // 68
        {"tn", "nt", any, oneWay, literal, Rules::weightTransposedDigraph},                // 69
        {"la", "al", any, symmetric, literal, Rules::weightTransposedDigraph},             // 70
        {"ir", "ri", any, oneWay, literal, Rules::weightTransposedDigraph},                // 71
        {"oc", "co", any, oneWay, literal, Rules::weightTransposedDigraph},                // 72
        {"il", "li", any, symmetric, literal, Rules::weightTransposedDigraph},             // 73
        {"ae", "ea", any, oneWay, literal, Rules::weightTransposedDigraph},                // 74
        {"si", "is", any, symmetric, literal, Rules::weightTransposedDigraph},             // 75
        {"oi", "io", any, oneWay, literal, Rules::weightTransposedDigraph},                // 76
        {"ci", "ic", any, oneWay, literal, Rules::weightTransposedDigraph},                // 77
        {"ev", "ve", any, oneWay, literal, Rules::weightTransposedDigraph},                // 78
        {"em", "me", any, oneWay, literal, Rules::weightTransposedDigraph},                // 79
        {"eh", "he", any, oneWay, literal, Rules::weightTransposedDigraph},                // 80
        {"hc", "ch", any, oneWay, literal, Rules::weightTransposedDigraph},                // 81
        {"dn", "nd", any, oneWay, literal, Rules::weightTransposedDigraph},                // 82
        {"ec", "ce", any, symmetric, literal, Rules::weightTransposedDigraph},             // 83
        {"sn", "ns", any, oneWay, literal, Rules::weightTransposedDigraph},                // 84
        {"ep", "pe", any, oneWay, literal, Rules::weightTransposedDigraph},                // 85
        {"am", "ma", any, oneWay, literal, Rules::weightTransposedDigraph},                // 86
        {"uo", "ou", any, oneWay, literal, Rules::weightTransposedDigraph},                // 87
        {"rt", "tr", any, symmetric, literal, Rules::weightTransposedDigraph},             // 88
        {"id", "di", any, oneWay, literal, Rules::weightTransposedDigraph},                // 89
        {"sa", "as", any, oneWay, literal, Rules::weightTransposedDigraph},                // 90
        {"ac", "ca", any, symmetric, literal, Rules::weightTransposedDigraph},             // 91
        {"ru", "ur", any, oneWay, literal, Rules::weightTransposedDigraph},                // 92
        {"nu", "un", any, oneWay, literal, Rules::weightTransposedDigraph},                // 93
        {"sr", "rs", any, oneWay, literal, Rules::weightTransposedDigraph},                // 94
        {"eg", "ge", any, oneWay, literal, Rules::weightTransposedDigraph},                // 95
        {"ah", "ha", any, oneWay, literal, Rules::weightTransposedDigraph},                // 96
        {"ol", "lo", any, symmetric, literal, Rules::weightTransposedDigraph},             // 97
        {"ht", "th", any, oneWay, literal, Rules::weightTransposedDigraph},                // 98
        {"hs", "sh", any, oneWay, literal, Rules::weightTransposedDigraph},                // 99
        {"rp", "pr", any, oneWay, literal, Rules::weightTransposedDigraph},                // 100
        {"ot", "to", any, oneWay, literal, Rules::weightTransposedDigraph},                // 101
        {"su", "us", any, oneWay, literal, Rules::weightTransposedDigraph},                // 102
        {"oh", "ho", any, oneWay, literal, Rules::weightTransposedDigraph},                // 103
        {"yl", "ly", any, oneWay, literal, Rules::weightTransposedDigraph},                // 104
        {"cn", "nc", any, oneWay, literal, Rules::weightTransposedDigraph},                // 105
        {"mo", "om", any, oneWay, literal, Rules::weightTransposedDigraph},                // 106
        {"tc", "ct", any, oneWay, literal, Rules::weightTransposedDigraph},                // 107
        {"im", "mi", any, oneWay, literal, Rules::weightTransposedDigraph},                // 108
        {"ih", "hi", any, oneWay, literal, Rules::weightTransposedDigraph},                // 109
    };
}

}  // namespace velk
