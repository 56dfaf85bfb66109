/*
 * Supplies the rows of Shavian letter rewrites from which corrections are made: each one pairs the
 * letters as typed with the letters to put in their place, and adds where in a word it holds,
 * whether it also holds backwards, its kind and its weight. Nothing is computed here. The base
 * template calls table() once, on the first use of rules(), and keeps the result; directedRules()
 * then derives from that copy the list in which a symmetric row is followed by its reverse. An
 * edit here therefore reaches both lists.
 */
#include "Wordmend/SpellingCorrectionRules.hpp"

namespace velk {

// The code points after each row name source and replacement, since few fonts show the letters.
std::vector<SpellingCorrectionRule> SpellingCorrectionRules::table() {
    using enum SpellingRulePosition;
    using Rules = SpellingCorrectionRules;
    // A symmetric row covers both directions, so its reverse is not written: row 5 turns 10466
    // into 1047E and also 1047E into 10466. One source may stand in several rows, each offering
    // another reading at its own weight: 1045B 1045B becomes a single 1045B anywhere at 2.0 (row
    // 31), or gains a 10469 in the middle at the end of a word at the baseline (row 61). The order
    // of such rows shows, since the matcher reports rules of one source in table order. The
    // position words come from the enum, while symmetric, oneWay, literal and baseline are
    // inherited.
    return {
        {"𐑩𐑮", "𐑼", any, symmetric, literal, baseline},                     // 1: 10469 1046E -> 1047C
        {"𐑭𐑮", "𐑸", any, symmetric, literal, baseline},                     // 2: 1046D 1046E -> 10478
        {"𐑷𐑮", "𐑹", any, symmetric, literal, baseline},                     // 3: 10477 1046E -> 10479
        {"𐑦𐑩", "𐑾", any, symmetric, literal, baseline},                     // 4: 10466 10469 -> 1047E
        {"𐑦", "𐑾", any, symmetric, literal, baseline},                      // 5: 10466 -> 1047E
        {"𐑰", "𐑾", any, symmetric, literal, baseline},                      // 6: 10470 -> 1047E
        {"𐑩", "𐑼", final, oneWay, literal, baseline},                       // 7: 10469 -> 1047C
        {"𐑻", "𐑼", any, symmetric, literal, baseline},                      // 8: 1047B -> 1047C
        {"𐑘𐑵", "𐑿", any, symmetric, literal, baseline},                     // 9: 10458 10475 -> 1047F
        {"𐑗𐑵", "𐑑𐑿", any, symmetric, literal, baseline},                    // 10: 10457 10475 -> 10451 1047F
        {"𐑡𐑵", "𐑛𐑿", any, symmetric, literal, baseline},                    // 11: 10461 10475 -> 1045B 1047F
        {"𐑯𐑜", "𐑙", any, oneWay, literal, baseline},                        // 12: 1046F 1045C -> 10459
        {"𐑯𐑜", "𐑙𐑜", any, oneWay, literal, baseline},                       // 13: 1046F 1045C -> 10459 1045C
        {"𐑯𐑒", "𐑙𐑒", any, symmetric, literal, baseline},                    // 14: 1046F 10452 -> 10459 10452
        {"𐑙", "𐑙𐑜", any, symmetric, literal, baseline},                     // 15: 10459 -> 10459 1045C
        {"𐑳", "𐑩", any, symmetric, literal, baseline},                      // 16: 10473 -> 10469
        {"𐑦", "𐑩", any, symmetric, literal, baseline},                      // 17: 10466 -> 10469
        {"𐑤", "𐑩𐑤", any, symmetric, literal, Rules::weightSchwaInsertion},  // 18: 10464 -> 10469 10464
        {"𐑯", "𐑩𐑯", any, symmetric, literal, Rules::weightSchwaInsertion},  // 19: 1046F -> 10469 1046F
        {"𐑥", "𐑩𐑥", any, symmetric, literal, Rules::weightSchwaInsertion},  // 20: 10465 -> 10469 10465
        {"𐑕", "𐑟", final, symmetric, literal, baseline},                    // 21: 10455 -> 1045F
        {"𐑑", "𐑛", final, symmetric, literal, baseline},                    // 22: 10451 -> 1045B
        {"𐑦𐑟", "𐑩𐑟", final, symmetric, literal, baseline},                  // 23: 10466 1045F -> 10469 1045F
        {"𐑦𐑛", "𐑩𐑛", final, symmetric, literal, baseline},                  // 24: 10466 1045B -> 10469 1045B
        {"𐑰", "𐑦", final, oneWay, literal, baseline},                       // 25: 10470 -> 10466
        {"𐑯𐑯", "𐑯", any, oneWay, literal, Rules::weightConsonantDoubling},  // 26: 1046F 1046F -> 1046F
        {"𐑕𐑕", "𐑕", any, oneWay, literal, Rules::weightConsonantDoubling},  // 27: 10455 10455 -> 10455
        {"𐑥𐑥", "𐑥", any, oneWay, literal, Rules::weightConsonantDoubling},  // 28: 10465 10465 -> 10465
        {"𐑽𐑽", "𐑽", any, oneWay, literal, Rules::weightConsonantDoubling},  // 29: 1047D 1047D -> 1047D
        {"𐑒𐑒", "𐑒", any, oneWay, literal, Rules::weightConsonantDoubling},  // 30: 10452 10452 -> 10452
        {"𐑛𐑛", "𐑛", any, oneWay, literal, Rules::weightConsonantDoubling},  // 31: 1045B 1045B -> 1045B
        {"𐑑𐑑", "𐑑", any, oneWay, literal, Rules::weightConsonantDoubling},  // 32: 10451 10451 -> 10451
        {"𐑐𐑐", "𐑐", any, oneWay, literal, Rules::weightConsonantDoubling},  // 33: 10450 10450 -> 10450
        {"𐑨𐑮", "𐑸", any, oneWay, literal, baseline},                        // 34: 10468 1046E -> 10478
        {"𐑪𐑮", "𐑹", any, oneWay, literal, baseline},                        // 35: 1046A 1046E -> 10479
        {"𐑧𐑮", "𐑺", any, oneWay, literal, baseline},                        // 36: 10467 1046E -> 1047A
        {"𐑱𐑮", "𐑺", any, oneWay, literal, baseline},                        // 37: 10471 1046E -> 1047A
        {"𐑧𐑮", "𐑻", any, oneWay, literal, Rules::weightNurseFromDressR},    // 38: 10467 1046E -> 1047B
        {"𐑳𐑮", "𐑻", any, oneWay, literal, Rules::weightNurseFromStrutR},    // 39: 10473 1046E -> 1047B
        {"𐑦𐑮", "𐑽", any, oneWay, literal, baseline},                        // 40: 10466 1046E -> 1047D
        {"𐑰𐑮", "𐑽", any, oneWay, literal, baseline},                        // 41: 10470 1046E -> 1047D
        {"𐑦𐑼", "𐑽", any, symmetric, literal, baseline},                     // 42: 10466 1047C -> 1047D
        {"𐑵𐑮", "𐑫𐑼", any, oneWay, literal, baseline},                       // 43: 10475 1046E -> 1046B 1047C
        {"𐑭", "𐑸", final, symmetric, literal, baseline},                    // 44: 1046D -> 10478
        {"𐑷", "𐑹", final, symmetric, literal, baseline},                    // 45: 10477 -> 10479
        {"𐑦𐑵", "𐑿", any, symmetric, literal, baseline},                     // 46: 10466 10475 -> 1047F
        {"𐑑𐑘", "𐑗", any, symmetric, literal, baseline},                     // 47: 10451 10458 -> 10457
        {"𐑛𐑘", "𐑡", any, symmetric, literal, baseline},                     // 48: 1045B 10458 -> 10461
        {"𐑑𐑖", "𐑗", any, oneWay, literal, baseline},                        // 49: 10451 10456 -> 10457
        {"𐑛𐑠", "𐑡", any, oneWay, literal, baseline},                        // 50: 1045B 10460 -> 10461
        {"𐑑𐑵", "𐑑𐑿", any, symmetric, literal, baseline},                    // 51: 10451 10475 -> 10451 1047F
        {"𐑛𐑵", "𐑛𐑿", any, symmetric, literal, baseline},                    // 52: 1045B 10475 -> 1045B 1047F
        {"𐑯𐑵", "𐑯𐑿", any, symmetric, literal, baseline},                    // 53: 1046F 10475 -> 1046F 1047F
        {"𐑦𐑯", "𐑦𐑙", final, oneWay, literal, baseline},                     // 54: 10466 1046F -> 10466 10459
        {"𐑫", "𐑩", any, symmetric, literal, baseline},                      // 55: 1046B -> 10469
        {"𐑧", "𐑩", any, symmetric, literal, baseline},                      // 56: 10467 -> 10469
        {"𐑨", "𐑩", any, symmetric, literal, baseline},                      // 57: 10468 -> 10469
        {"𐑪", "𐑩", any, symmetric, literal, baseline},                      // 58: 1046A -> 10469
        {"𐑧𐑟", "𐑩𐑟", final, oneWay, literal, baseline},                     // 59: 10467 1045F -> 10469 1045F
        {"𐑑𐑛", "𐑑𐑩𐑛", final, oneWay, literal, baseline},                    // 60: 10451 1045B -> 10451 10469 1045B
        {"𐑛𐑛", "𐑛𐑩𐑛", final, oneWay, literal, baseline},                    // 61: 1045B 1045B -> 1045B 10469 1045B
        {"𐑩𐑛", "𐑛", final, oneWay, literal, baseline},                      // 62: 10469 1045B -> 1045B
        {"𐑩𐑟", "𐑟", final, oneWay, literal, baseline},                      // 63: 10469 1045F -> 1045F
        {"𐑰𐑼", "𐑦𐑼", final, oneWay, literal, baseline},                     // 64: 10470 1047C -> 10466 1047C
        {"𐑰𐑩𐑕𐑑", "𐑦𐑩𐑕𐑑", final, oneWay, literal, baseline},  // 65: 10470 10469 10455 10451 -> 10466 10469 10455 10451
        {"𐑕𐑦𐑩𐑯", "𐑖𐑩𐑯", final, oneWay, literal, baseline},   // 66: 10455 10466 10469 1046F -> 10456 10469 1046F
        {"𐑑𐑦𐑩𐑯", "𐑖𐑩𐑯", final, oneWay, literal, baseline},   // 67: 10451 10466 10469 1046F -> 10456 10469 1046F
        {"𐑟𐑦𐑩𐑯", "𐑠𐑩𐑯", final, oneWay, literal, baseline},   // 68: 1045F 10466 10469 1046F -> 10460 10469 1046F
        {"𐑖𐑦𐑩𐑯", "𐑖𐑩𐑯", final, oneWay, literal, baseline},   // 69: 10456 10466 10469 1046F -> 10456 10469 1046F
        {"𐑑𐑿𐑼", "𐑗𐑼", final, oneWay, literal, baseline},     // 70: 10451 1047F 1047C -> 10457 1047C
        {"𐑑𐑼", "𐑗𐑼", final, oneWay, literal, baseline},      // 71: 10451 1047C -> 10457 1047C
        {"𐑢𐑮", "𐑮", initial, oneWay, literal, baseline},     // 72: 10462 1046E -> 1046E
        {"𐑒𐑯", "𐑯", initial, oneWay, literal, baseline},     // 73: 10452 1046F -> 1046F
        {"𐑨", "𐑭", any, symmetric, literal, Rules::weightTrapBathConfusion},  // 74: 10468 -> 1046D
        {"𐑷", "𐑪", any, symmetric, literal, baseline},                        // 75: 10477 -> 1046A
        {"𐑭", "𐑪", any, symmetric, literal, baseline},                        // 76: 1046D -> 1046A
        {"𐑷", "𐑭", any, symmetric, literal, baseline},                        // 77: 10477 -> 1046D
        {"𐑹", "𐑫𐑼", any, symmetric, literal, baseline},                       // 78: 10479 -> 1046B 1047C
        {"𐑾", "𐑽", any, symmetric, literal, baseline},                        // 79: 1047E -> 1047D
        {"𐑖𐑵", "𐑕𐑿", any, symmetric, literal, baseline},                      // 80: 10456 10475 -> 10455 1047F
        {"𐑠𐑵", "𐑟𐑿", any, symmetric, literal, baseline},                      // 81: 10460 10475 -> 1045F 1047F
        {"𐑕𐑵", "𐑕𐑿", any, symmetric, literal, baseline},                      // 82: 10455 10475 -> 10455 1047F
        {"𐑤𐑵", "𐑤𐑿", any, symmetric, literal, baseline},                      // 83: 10464 10475 -> 10464 1047F
        {"𐑔𐑵", "𐑔𐑿", any, symmetric, literal, baseline},                      // 84: 10454 10475 -> 10454 1047F
        {"𐑮", "𐑼", final, oneWay, literal, baseline},                         // 85: 1046E -> 1047C
        {"𐑛𐑿𐑼", "𐑡𐑼", final, oneWay, literal, baseline},                      // 86: 1045B 1047F 1047C -> 10461 1047C
        {"𐑱𐑚𐑩𐑤", "𐑩𐑚𐑩𐑤", final, oneWay, literal, baseline},  // 87: 10471 1045A 10469 10464 -> 10469 1045A 10469 10464
        {"𐑦𐑚𐑩𐑤", "𐑩𐑚𐑩𐑤", final, oneWay, literal, baseline},  // 88: 10466 1045A 10469 10464 -> 10469 1045A 10469 10464
        {"𐑥𐑚", "𐑥", final, oneWay, literal, baseline},       // 89: 10465 1045A -> 10465
        {"𐑥𐑯", "𐑥", final, oneWay, literal, baseline},       // 90: 10465 1046F -> 10465
        {"𐑕𐑑", "𐑕", any, oneWay, literal, Rules::weightSpuriousTAfterS},            // 91: 10455 10451 -> 10455
        {"𐑤𐑥", "𐑥", any, oneWay, literal, baseline},                                // 92: 10464 10465 -> 10465
        {"𐑤𐑒", "𐑒", any, oneWay, literal, baseline},                                // 93: 10464 10452 -> 10452
        {"𐑧𐑦", "𐑱", any, oneWay, literal, baseline},                                // 94: 10467 10466 -> 10471
        {"𐑭𐑦", "𐑲", any, oneWay, literal, baseline},                                // 95: 1046D 10466 -> 10472
        {"𐑨𐑦", "𐑲", any, oneWay, literal, baseline},                                // 96: 10468 10466 -> 10472
        {"𐑷𐑦", "𐑶", any, oneWay, literal, baseline},                                // 97: 10477 10466 -> 10476
        {"𐑪𐑦", "𐑶", any, oneWay, literal, baseline},                                // 98: 1046A 10466 -> 10476
        {"𐑭𐑫", "𐑬", any, oneWay, literal, baseline},                                // 99: 1046D 1046B -> 1046C
        {"𐑨𐑫", "𐑬", any, oneWay, literal, baseline},                                // 100: 10468 1046B -> 1046C
        {"𐑩𐑫", "𐑴", any, oneWay, literal, baseline},                                // 101: 10469 1046B -> 10474
        {"𐑧𐑫", "𐑴", any, oneWay, literal, baseline},                                // 102: 10467 1046B -> 10474
        {"𐑓", "𐑔", any, oneWay, literal, baseline},                                 // 103: 10453 -> 10454
        {"𐑝", "𐑞", any, oneWay, literal, baseline},                                 // 104: 1045D -> 1045E
        {"𐑯", "𐑥", any, symmetric, literal, Rules::weightNasalShapeConfusion},      // 105: 1046F -> 10465
        {"𐑧", "𐑨", any, symmetric, literal, Rules::weightOpenVowelShapeConfusion},  // 106: 10467 -> 10468
        {"𐑐", "𐑚", any, symmetric, literal, Rules::weightPlosiveShapeConfusion},    // 107: 10450 -> 1045A
        {"𐑓", "𐑝", any, symmetric, literal, baseline},                              // 108: 10453 -> 1045D
        {"𐑤", "𐑮", any, symmetric, literal, Rules::weightLiquidShapeConfusion},     // 109: 10464 -> 1046E
        {"𐑲", "𐑱", any, symmetric, literal, baseline},                              // 110: 10472 -> 10471
        {"𐑧", "𐑴", any, symmetric, literal, baseline},                              // 111: 10467 -> 10474
        {"𐑵", "𐑫", any, symmetric, literal, Rules::weightGooseFootConfusion},       // 112: 10475 -> 1046B
        {"𐑕𐑒", "𐑕𐑜", any, symmetric, literal, Rules::weightVelarVoicingAfterS},     // 113: 10455 10452 -> 10455 1045C
        {"𐑦𐑒𐑕", "𐑦𐑜𐑟", initial, symmetric, literal,
         Rules::weightExPrefixVoicing},  // 114: 10466 10452 10455 -> 10466 1045C 1045F
        {"𐑧𐑒𐑕", "𐑧𐑜𐑟", initial, symmetric, literal,
         Rules::weightExPrefixVoicing},  // 115: 10467 10452 10455 -> 10467 1045C 1045F
    };
}

}  // namespace velk
