#!/usr/bin/env bash
# Draws the Latin benchmark words from codespell's dictionary of real misspellings (GPL-2.0, so drawn at
# build time, never committed): every 28th entry whose typed word has 3 to 12 lowercase letters and one
# correction, where the typed word is in neither Debian word list and its correction is in one.
# Usage: make-latin-misspellings.sh <codespell dictionary.txt> <british words> <american words> <output>
set -euo pipefail
dictionary=$1 british=$2 american=$3 output=$4
temporary="$output.tmp"
{
  echo "# Real misspellings of English words, one a line: the typed word, a tab, the word meant. Drawn from"
  echo "# the misspelling dictionary of Debian's codespell (GPL-2.0; gathered from misspellings in real texts)."
  grep -P '^[a-z]{3,12}->[a-z]+$' "$dictionary" | sed 's/->/\t/' \
    | awk -F'\t' 'NR == FNR { known[$1] = 1; next } !($1 in known) && ($2 in known)' \
        <(cat "$british" "$american" | sort -u) - \
    | awk 'NR % 28 == 1'
} > "$temporary"
mv "$temporary" "$output"
