/*
 * Reads UTF-8 text by scalar, UTF-16 unit or grapheme cluster, and converts, cases, normalises and
 * classifies it. Scalar and UTF-16 work shares one decoder that reports how many bytes it
 * consumed, so offsets from different functions agree even over ill-formed input. Cluster work
 * goes through a wrapper that points a per-thread ICU break iterator at the text. Case mapping and
 * normalisation convert to ICU's UTF-16 strings and back, with a shortcut for ASCII when
 * lowercasing or comparing.
 */
#include "Platform/Foundation/Text.hpp"

#include "Platform/Foundation/Error.hpp"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>

namespace velk::text {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isASCII(std::string_view s) {
    // Where char is signed, a byte such as 0xC3 is negative and would pass for ASCII without the
    // cast.
    return std::ranges::all_of(s, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

// Within ASCII, ICU's locale-independent lowering changes A to Z alone.
char asciiLowercased(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte; }

// One decoding step: what was read and how far to advance. The length is at least 1 even for
// ill-formed input, so a loop that adds it comes to an end.
struct Decoded {
    char32_t scalar;
    std::size_t length;
    // Kept apart from the scalar because a properly encoded U+FFFD (EF BF BD) is well formed, yet
    // decodes to the same value as an error.
    bool wellFormed = true;
};

// Decodes the sequence at `index`; an ill-formed one yields U+FFFD over its maximal subpart, as ICU does.
Decoded decode(std::string_view s, std::size_t index) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // Callers keep the index below the text's size: the lead byte is read unchecked, and only the
    // trailing bytes are tested against the end.
    const unsigned char lead = byte(index);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t trailing = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t value = 0;
    // C0 and C1 could only begin overlong forms of ASCII, so they fall to the last branch, as do
    // stray trailing bytes and F5 to FF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        value = lead & 0x0F;
        if (lead == 0xE0) {
            // After E0, a trailing byte below A0 would encode a value under U+0800, which has a
            // shorter form. The 0x90 after F0 does the same for values under U+10000.
            low = 0xA0;
        } else if (lead == 0xED) {
            high = 0x9F;  // no surrogates
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        value = lead & 0x07;
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;  // nothing above U+10FFFF
        }
    } else {
        return {replacementCharacter, 1, false};
    }
    std::size_t length = 1;
    // The narrowed range holds for the first trailing byte alone; the loop step widens it again.
    // For F0 90 91 90 the value grows from 0 to 0x10, 0x411 and 0x10450.
    for (std::size_t k = 0; k < trailing; ++k, low = 0x80, high = 0xBF) {
        const std::size_t at = index + length;
        if (at >= s.size() || byte(at) < low || byte(at) > high) {
            // The offending byte is not consumed, as it may begin the next scalar: E2 82 41 gives
            // U+FFFD over two bytes, and then A.
            return {replacementCharacter, length, false};
        }
        value = (value << 6) | (byte(at) & 0x3F);
        ++length;
    }
    return {value, length};
}

bool isScalar(char32_t c) { return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF); }

// Replaces a non-scalar before encoding, so the bytes added are well formed whatever the value.
// The top bits go in the lead byte and six bits in each trailing one: U+00E9 becomes C3 A9.
void append(std::string& out, char32_t c) {
    if (!isScalar(c)) {
        c = replacementCharacter;
    }
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t unitsOf(char32_t c) { return c > 0xFFFF ? 2 : 1; }

// A character break iterator set to the text; boundaries are byte offsets because the text is a UTF-8 UText.
// Building an iterator loads rules, so each thread keeps one.
class Clusters {
public:
    // Takes over this thread's one iterator, so only one Clusters may be in use on a thread at a
    // time; a second would point the first at its own text. The UText refers to the caller's bytes
    // without copying them, so they must outlive this object.
    explicit Clusters(std::string_view s) : iterator_(threadIterator()) {
        UErrorCode status = U_ZERO_ERROR;
        text_ = utext_openUTF8(nullptr, s.data(), static_cast<int64_t>(s.size()), &status);
        // ICU calls do nothing once the status holds a failure, so one check after both calls is
        // enough.
        iterator_.setText(text_, status);
        if (U_FAILURE(status)) {
            fatal("ICU cannot iterate grapheme clusters");
        }
    }
    ~Clusters() { utext_close(text_); }
    Clusters(const Clusters&) = delete;
    Clusters& operator=(const Clusters&) = delete;

    icu::BreakIterator& operator*() const { return iterator_; }
    icu::BreakIterator* operator->() const { return &iterator_; }

    // The byte offset where the last n clusters begin (0 when there are n or fewer).
    std::size_t startOfLast(std::size_t n) const {
        // Steps back one boundary per cluster and stops at 0, before previous() could return DONE.
        // For the text abc and n of 2 the boundary goes 3, 2, 1; for n of 0 it stays at the end.
        int32_t boundary = iterator_.last();
        for (std::size_t k = 0; k < n && boundary > 0; ++k) {
            boundary = iterator_.previous();
        }
        return boundary > 0 ? static_cast<std::size_t>(boundary) : 0;
    }

private:
    static icu::BreakIterator& threadIterator() {
        // Made on a thread's first use and destroyed with the thread. The root locale keeps
        // boundaries independent of the user's settings.
        thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
            UErrorCode status = U_ZERO_ERROR;
            std::unique_ptr<icu::BreakIterator> made(
                icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
            if (U_FAILURE(status) || !made) {
                fatal("ICU has no grapheme cluster rules");
            }
            return made;
        }();
        return *iterator;
    }

    icu::BreakIterator& iterator_;
    UText* text_ = nullptr;
};

icu::UnicodeString unicode(std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

std::string toUTF8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

}  // namespace

std::u32string scalars(std::string_view utf8) {
    std::u32string out;
    // A scalar takes at least one byte, so the byte count is room enough for all of them.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = decode(utf8, i);
        out += d.scalar;
        i += d.length;
    }
    return out;
}

std::string utf8(std::u32string_view scalars) {
    std::string out;
    out.reserve(scalars.size());
    for (const char32_t c : scalars) {
        append(out, c);
    }
    return out;
}

std::string utf8(char32_t scalar) {
    std::string out;
    append(out, scalar);
    return out;
}

std::size_t scalarCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++count) {
        i += decode(utf8, i).length;
    }
    return count;
}

bool isValidUTF8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const Decoded d = decode(bytes, i);
        if (!d.wellFormed) {
            return false;
        }
        i += d.length;
    }
    return true;
}

std::optional<char32_t> onlyScalar(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    const Decoded d = decode(bytes, 0);
    // Bytes left over after the first scalar mean more than one: two ASCII letters give a length
    // of 1 against a size of 2.
    if (!d.wellFormed || d.length != bytes.size()) {
        return std::nullopt;
    }
    return d.scalar;
}

std::vector<std::string> graphemes(std::string_view utf8) {
    std::vector<std::string> out;
    const Clusters clusters(utf8);
    int32_t start = clusters->first();
    // Each boundary ends one cluster and begins the next, so the slices leave no gaps. An empty
    // text has no boundary after 0 and yields no clusters.
    for (int32_t end = clusters->next(); end != icu::BreakIterator::DONE; start = end, end = clusters->next()) {
        out.emplace_back(utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
    }
    return out;
}

namespace {

// The clusters of text made only of ASCII and Shavian letters (U+10450 to U+1047F), none when it holds
// anything else. None of these scalars extends, joins, prepends or pairs with a neighbour, so each is a
// cluster of its own but for CR followed by LF, and ICU need not be asked.
std::optional<std::size_t> asciiAndShavianClusterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++count) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(utf8[at]); };
        if (byte(i) < 0x80) {
            // CR LF is stepped over as a pair and counted once, so a, CR, LF, b makes three
            // clusters. The bounds test lets a CR at the very end count alone.
            i += byte(i) == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n' ? 2 : 1;
        } else if (i + 3 < utf8.size() && byte(i) == 0xF0 && byte(i + 1) == 0x90 && byte(i + 2) == 0x91 &&
                   byte(i + 3) >= 0x90 && byte(i + 3) <= 0xBF) {
            i += 4;
        } else {
            // The count so far is dropped rather than carried on, because a combining mark here
            // would belong to the cluster already counted before it.
            return std::nullopt;
        }
    }
    return count;
}

}  // namespace

std::size_t graphemeCount(std::string_view utf8) {
    // An empty text yields a count of 0, which is not an empty optional, so it returns here too.
    if (const std::optional<std::size_t> simple = asciiAndShavianClusterCount(utf8)) {
        return *simple;
    }
    std::size_t count = 0;
    const Clusters clusters(utf8);
    clusters->first();
    while (clusters->next() != icu::BreakIterator::DONE) {
        ++count;
    }
    return count;
}

std::string dropLastGraphemes(std::string_view utf8, std::size_t n) {
    // Cuts at the offset where lastGraphemes begins, so for the same n the two results join to
    // give the whole text.
    return std::string(utf8.substr(0, Clusters(utf8).startOfLast(n)));
}

std::string lastGraphemes(std::string_view utf8, std::size_t n) {
    return std::string(utf8.substr(Clusters(utf8).startOfLast(n)));
}

std::optional<std::string> lastGrapheme(std::string_view utf8) {
    if (utf8.empty()) {
        return std::nullopt;
    }
    return lastGraphemes(utf8, 1);
}

std::size_t utf16Length(std::string_view utf8) { return utf16Offset(utf8, utf8.size()); }

std::u16string utf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = decode(utf8, i);
        if (d.scalar > 0xFFFF) {
            // 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 that surrogate pairs leave
            // out. U+10450 gives 0xD7C0 + 0x41 = 0xD801, then 0xDC50.
            out += static_cast<char16_t>(0xD7C0 + (d.scalar >> 10));
            out += static_cast<char16_t>(0xDC00 | (d.scalar & 0x3FF));
        } else {
            out += static_cast<char16_t>(d.scalar);
        }
        i += d.length;
    }
    return out;
}

std::string fromUTF16(std::u16string_view units) {
    const auto isHigh = [](char16_t u) { return u >= 0xD800 && u <= 0xDBFF; };
    const auto isLow = [](char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
    std::string out;
    out.reserve(units.size() * 2);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (isHigh(u) && i + 1 < units.size() && isLow(units[i + 1])) {
            // Undoes the split made in utf16: D801 DC50 gives 0x10000 + 0x400 + 0x50 = U+10450.
            // The extra step of i then skips the low half.
            append(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (isHigh(u) || isLow(u)) {
            // Only a low half in first place or a high half in last place can be left by a range
            // that cut a pair. A high half in first place with another unit after it is replaced
            // instead.
            const bool cutAtEdge = (i == 0 && isLow(u)) || (i + 1 == units.size() && isHigh(u));
            if (!cutAtEdge) {
                append(out, replacementCharacter);
            }
        } else {
            append(out, u);
        }
    }
    return out;
}

std::size_t utf16Offset(std::string_view utf8, std::size_t byteOffset) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = decode(utf8, i);
        // A scalar that straddles the offset is left out whole. With a one-byte letter before a
        // four-byte one, offsets 1 to 4 give 1 unit and offset 5 gives 3.
        if (i + d.length > byteOffset) {
            break;
        }
        units += unitsOf(d.scalar);
        i += d.length;
    }
    return units;
}

std::optional<std::size_t> byteOffset(std::string_view utf8, std::size_t utf16Offset) {
    std::size_t units = 0;
    std::size_t i = 0;
    while (units < utf16Offset && i < utf8.size()) {
        const Decoded d = decode(utf8, i);
        units += unitsOf(d.scalar);
        i += d.length;
    }
    // A pair adds two units at once, so a target between its halves is overshot (1 goes to 3 when
    // 2 is wanted), while one past the end is never reached. Either way the counts differ.
    if (units != utf16Offset) {
        return std::nullopt;
    }
    return i;
}

std::string lowercased(std::string_view utf8) {
    if (isASCII(utf8)) {
        std::string lowered(utf8);
        std::ranges::transform(lowered, lowered.begin(), asciiLowercased);
        return lowered;
    }
    // The result may differ in byte length from the input, so offsets into one do not carry over
    // to the other.
    return toUTF8(unicode(utf8).toLower(icu::Locale::getRoot()));
}

int compareLowercased(std::string_view lhs, std::string_view rhs) {
    // Rankings compare words this way many times over, and nearly all are ASCII: those need no copy.
    if (isASCII(lhs) && isASCII(rhs)) {
        const std::size_t common = std::min(lhs.size(), rhs.size());
        for (std::size_t i = 0; i < common; ++i) {
            const char l = asciiLowercased(lhs[i]);
            const char r = asciiLowercased(rhs[i]);
            if (l != r) {
                // Both characters are below 0x80, so the signedness of char does not matter and
                // the order matches the byte order that compare uses below.
                return l < r ? -1 : 1;
            }
        }
        return lhs.size() == rhs.size() ? 0 : (lhs.size() < rhs.size() ? -1 : 1);
    }
    return lowercased(lhs).compare(lowercased(rhs));
}

std::string uppercased(std::string_view utf8) { return toUTF8(unicode(utf8).toUpper(icu::Locale::getRoot())); }

std::string capitalized(std::string_view utf8) {
    // A null iterator makes ICU find words with its own word break rules.
    return toUTF8(unicode(utf8).toTitle(nullptr, icu::Locale::getRoot()));
}

std::string nfc(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance, so it must not be deleted.
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        fatal("ICU has no NFC data");
    }
    const icu::UnicodeString normalized = normalizer->normalize(unicode(utf8), status);
    if (U_FAILURE(status)) {
        fatal("ICU cannot normalise to NFC");
    }
    return toUTF8(normalized);
}

bool isLetter(char32_t scalar) { return u_isalpha(static_cast<UChar32>(scalar)); }

// One mask test covers the categories Nd, Nl and No together.
bool isNumber(char32_t scalar) { return (U_GET_GC_MASK(static_cast<UChar32>(scalar)) & U_GC_N_MASK) != 0; }

bool isWhitespace(char32_t scalar) { return u_isblank(static_cast<UChar32>(scalar)); }

bool isWhitespaceOrNewline(char32_t scalar) { return u_isUWhiteSpace(static_cast<UChar32>(scalar)); }

// An ill-formed byte decodes to U+FFFD, which is not white space, so text holding one is not
// blank.
bool isBlank(std::string_view utf8) { return std::ranges::all_of(scalars(utf8), isWhitespaceOrNewline); }

bool isPunctuation(char32_t scalar) { return u_ispunct(static_cast<UChar32>(scalar)); }

bool isDecimalDigit(char32_t scalar) { return u_isdigit(static_cast<UChar32>(scalar)); }

// Wider than general category Lu: the Roman numeral U+2160 counts, though its category is Nl.
bool isUppercase(char32_t scalar) { return u_isUUppercase(static_cast<UChar32>(scalar)); }

bool isLowercase(char32_t scalar) { return u_isULowercase(static_cast<UChar32>(scalar)); }

std::int8_t generalCategory(char32_t scalar) { return u_charType(static_cast<UChar32>(scalar)); }

}  // namespace velk::text
