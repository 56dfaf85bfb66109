#!/usr/bin/env python3
"""Letter and letter-pair frequencies of English written in Shavian, and the key placement of the
"duvo" layout worked out from them.

Spellings come from the Read Lexicon (MIT licence, ../shared/data/readlex), word frequencies from the
unigram probabilities of Debian's pocketsphinx English language model, read through libsphinxbase.
The placement is a deterministic local search over a simple typing-effort model; the printed table is
what Resources/duvo-mapping.json lays out. Run it with no arguments:

    python3 tools/duvo/duvo-analysis.py [--readlex DIR] [--lm FILE]
"""

import argparse
import collections
import ctypes
import math
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_READLEX = os.path.normpath(os.path.join(HERE, "..", "..", "..", "shared", "data", "readlex"))
DEFAULT_LM = "/usr/share/pocketsphinx/model/en-us/en-us.lm.bin"

SHAVIAN = [chr(c) for c in range(0x10450, 0x10480)]


def is_letter(ch):
    return 0x10450 <= ord(ch) <= 0x1047F


# ---- word frequencies -------------------------------------------------------------------------

def unigram_probabilities(path):
    """Maps every word of the language model to its unigram probability."""
    lib = ctypes.CDLL("libsphinxbase.so.3")
    ptr = ctypes.c_void_p
    lib.logmath_init.restype = ptr
    lib.logmath_init.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int]
    lib.ngram_model_read.restype = ptr
    lib.ngram_model_read.argtypes = [ptr, ctypes.c_char_p, ctypes.c_int, ptr]
    lib.ngram_model_get_counts.restype = ctypes.POINTER(ctypes.c_uint32)
    lib.ngram_model_get_counts.argtypes = [ptr]
    lib.ngram_word.restype = ctypes.c_char_p
    lib.ngram_word.argtypes = [ptr, ctypes.c_int32]
    lib.ngram_prob.restype = ctypes.c_int32
    lib.ngram_prob.argtypes = [ptr, ctypes.POINTER(ctypes.c_char_p), ctypes.c_int32]
    lib.logmath_log_to_ln.restype = ctypes.c_double
    lib.logmath_log_to_ln.argtypes = [ptr, ctypes.c_int]
    lib.ngram_model_free.argtypes = [ptr]

    logmath = lib.logmath_init(1.0001, 0, 0)
    model = lib.ngram_model_read(None, path.encode(), 0, logmath)  # 0: the file type is guessed
    if not model:
        sys.exit("cannot read the language model " + path)
    probabilities = {}
    for wid in range(lib.ngram_model_get_counts(model)[0]):
        word = lib.ngram_word(model, wid)
        if word is None:
            continue
        words = (ctypes.c_char_p * 1)(word)
        probability = math.exp(lib.logmath_log_to_ln(logmath, lib.ngram_prob(model, words, 1)))
        probabilities[word.decode("utf-8", "replace").lower()] = probability
    lib.ngram_model_free(model)  # also frees the log-math table it took over
    return probabilities


# ---- spellings --------------------------------------------------------------------------------

def spellings(readlex):
    """Maps each single Latin word (lower case) to its list of (part-of-speech tag, Shavian) entries."""
    entries = collections.defaultdict(list)
    for name in ("readlex.dict", "addendum.dict"):
        with open(os.path.join(readlex, name), encoding="utf-8") as lexicon:
            for line in lexicon:
                line = line.rstrip("\n")
                if not line or line[0] in "^$":  # prefix and suffix rules
                    continue
                if "\t" in line:
                    latin, shavian = line.split("\t", 1)
                else:
                    start = next((i for i, ch in enumerate(line) if is_letter(ch) or ch == "·"), None)
                    if start is None:
                        continue
                    latin, shavian = line[:start].strip(), line[start:]
                if " " in latin or " " in shavian:  # phrases repeat their words' counts
                    continue
                match = re.fullmatch(r"(.*?)(?:_([A-Z0-9]*))?", latin)
                entries[match.group(1).lower()].append((match.group(2), shavian))
    return entries


def weighted_spellings(entries, probabilities):
    """Gives each spelling its share of its word's frequency. A word with several entries splits its
    frequency evenly between them, except that a determiner entry takes it all (the article "a")."""
    for word, probability in probabilities.items():
        options = entries.get(word)
        if not options:
            continue
        determiners = [shavian for tag, shavian in options if tag == "DT"]
        chosen = determiners or [shavian for _, shavian in options]
        for shavian in chosen:
            yield shavian, probability / len(chosen)


def frequencies(pairs):
    letters = collections.Counter()
    bigrams = collections.Counter()
    for shavian, weight in pairs:
        text = [ch for ch in shavian if is_letter(ch) or ch in "-·"]
        for ch in text:
            if is_letter(ch):
                letters[ch] += weight
        for a, b in zip(text, text[1:]):
            if is_letter(a) and is_letter(b):
                bigrams[a + b] += weight
    total = sum(letters.values())
    return ({k: v / total for k, v in letters.items()},
            {k: v / total for k, v in bigrams.items()})


# ---- the effort model -------------------------------------------------------------------------

# The 27 letter keys of the layout: token, hand, finger (0 index .. 3 little), effort of a tap.
# The home row's index and middle fingers are cheapest; row reaches, the inner index column and the
# little fingers cost more. Shifted slots cost a fixed amount more than the key's tap.
KEYS = [
    ("q", "L", 3, 2.2), ("w", "L", 2, 1.4), ("e", "L", 1, 0.9), ("r", "L", 0, 0.9), ("t", "L", 0, 1.7),
    ("y", "R", 0, 2.0), ("u", "R", 0, 0.9), ("i", "R", 1, 0.9), ("o", "R", 2, 1.4), ("p", "R", 3, 2.2),
    ("a", "L", 3, 0.8), ("s", "L", 2, 0.4), ("d", "L", 1, 0.1), ("f", "L", 0, 0.0), ("g", "L", 0, 1.1),
    ("h", "R", 0, 1.1), ("j", "R", 0, 0.0), ("k", "R", 1, 0.1), ("l", "R", 2, 0.4), (";", "R", 3, 0.8),
    ("z", "L", 3, 2.6), ("x", "L", 2, 2.1), ("c", "L", 1, 1.5), ("v", "L", 0, 1.2), ("b", "L", 0, 2.3),
    ("n", "R", 0, 1.4), ("m", "R", 0, 1.2),
]
SHIFT_COST = 3.0
SAME_FINGER = 3.0   # a pair typed by one finger on two keys
SAME_HAND = 0.4     # a pair typed by one hand; alternating hands costs nothing

SLOTS = [(token, False) for token, *_ in KEYS] + [(token, True) for token, *_ in KEYS]
KEY_INFO = {token: (hand, finger, effort) for token, hand, finger, effort in KEYS}


def slot_effort(slot):
    token, shifted = slot
    return KEY_INFO[token][2] + (SHIFT_COST if shifted else 0.0)


def pair_cost(first, second):
    (token_a, _), (token_b, _) = first, second
    hand_a, finger_a, _ = KEY_INFO[token_a]
    hand_b, finger_b, _ = KEY_INFO[token_b]
    if hand_a != hand_b:
        return 0.0
    if finger_a == finger_b and token_a != token_b:
        return SAME_FINGER
    return SAME_HAND


def cost(placement, letters, bigrams):
    total = sum(letters.get(letter, 0.0) * slot_effort(slot) for letter, slot in placement.items())
    for pair, weight in bigrams.items():
        total += weight * pair_cost(placement[pair[0]], placement[pair[1]])
    return total


def place(letters, bigrams, seed=1, rounds=400000):
    """Simulated annealing from the frequency order (the 27 most frequent letters on taps, the rest on
    shifted slots): swaps of two slots, one of which may be a free shifted slot, while every tap slot
    keeps a letter. The seed fixes the result."""
    ranked = sorted(SHAVIAN, key=lambda ch: -letters.get(ch, 0.0))
    order = sorted(SLOTS[:len(KEYS)], key=slot_effort) + sorted(SLOTS[len(KEYS):], key=slot_effort)
    holder = dict(zip(order, ranked + [None] * (len(SLOTS) - len(ranked))))
    placement = {letter: slot for slot, letter in holder.items() if letter is not None}
    touching = collections.defaultdict(list)
    for pair, weight in bigrams.items():
        touching[pair[0]].append((pair, weight))
        if pair[1] != pair[0]:
            touching[pair[1]].append((pair, weight))

    def local(moved):
        total = 0.0
        seen = set()
        for letter in moved:
            total += letters.get(letter, 0.0) * slot_effort(placement[letter])
            for pair, weight in touching[letter]:
                if pair not in seen:
                    seen.add(pair)
                    total += weight * pair_cost(placement[pair[0]], placement[pair[1]])
        return total

    generator = random.Random(seed)
    temperature = 0.002
    for step in range(rounds):
        first, second = generator.sample(SLOTS, 2)
        a, b = holder[first], holder[second]
        if a is None and b is None:
            continue
        if (a is None and not first[1]) or (b is None and not second[1]):
            continue
        if (a is None and not second[1]) or (b is None and not first[1]):
            continue  # a free slot never becomes a tap
        moved = [letter for letter in (a, b) if letter is not None]
        before = local(moved)
        holder[first], holder[second] = b, a
        for letter, slot in ((a, second), (b, first)):
            if letter is not None:
                placement[letter] = slot
        change = local(moved) - before
        if change > 0 and generator.random() >= math.exp(-change / temperature):
            holder[first], holder[second] = a, b
            for letter, slot in ((a, first), (b, second)):
                if letter is not None:
                    placement[letter] = slot
        temperature = 0.002 * (1 - step / rounds) + 1e-7
    return placement, cost(placement, letters, bigrams)


# ---- report -----------------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--readlex", default=DEFAULT_READLEX)
    parser.add_argument("--lm", default=DEFAULT_LM)
    arguments = parser.parse_args()

    letters, bigrams = frequencies(
        weighted_spellings(spellings(arguments.readlex), unigram_probabilities(arguments.lm)))

    print("Letter frequencies (share of all letters typed):")
    for rank, (letter, share) in enumerate(sorted(letters.items(), key=lambda kv: -kv[1]), 1):
        print(f"  {rank:2d}  {letter}  U+{ord(letter):05X}  {100 * share:6.3f} %")
    print("\nMost frequent letter pairs:")
    for pair, share in sorted(bigrams.items(), key=lambda kv: -kv[1])[:40]:
        print(f"  {pair}  {100 * share:6.3f} %")

    placement, total = place(letters, bigrams)
    print(f"\nPlacement (cost {total:.4f}); tap and shift face per key:")
    by_slot = {slot: letter for letter, slot in placement.items()}
    rows = ["qwertyuiop", "asdfghjkl;", "zxcvbnm"]
    for row in rows:
        taps = " ".join(by_slot.get((token, False), "-") for token in row)
        shifts = " ".join(by_slot.get((token, True), "-") for token in row)
        print(f"  {row:10s}  tap: {taps}   shift: {shifts}")
    left = sum(share for letter, share in letters.items() if KEY_INFO[placement[letter][0]][0] == "L")
    home = sum(share for letter, share in letters.items()
               if placement[letter][0] in "asdfghjkl;" and not placement[letter][1])
    shifted = sum(share for letter, share in letters.items() if placement[letter][1])
    alternating = sum(w for pair, w in bigrams.items()
                      if pair_cost(placement[pair[0]], placement[pair[1]]) == 0.0) / sum(bigrams.values())
    print(f"\n  left hand {100 * left:.1f} %, home-row taps {100 * home:.1f} %, "
          f"shifted {100 * shifted:.1f} %, pairs alternating hands {100 * alternating:.1f} %")


if __name__ == "__main__":
    main()
