#include "core/TextUtil.h"

#include <bit>
#include <cstdint>
#include <cstdio>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define QV_HAS_SSE2 1
#else
#define QV_HAS_SSE2 0
#endif

namespace {
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
}  // namespace

std::string Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 64);
    auto next = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char kind = pattern[i + 1];
            if (kind == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (kind == 's' || kind == 'd' || kind == 'u' || kind == 'x') {
                if (next != args.end()) out.append(*next++);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string SingleLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += ' ';
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string HexUpper(std::uint32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(value));
    return buffer;
}

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperAsciiLetter(c);
    return out;
}

namespace {

// The bytes from `from` on hold the needle's inner characters (all but its first and last).
bool InnerMatches(const char* from, std::string_view upperNeedle) {
    for (std::size_t k = 1; k + 1 < upperNeedle.size(); ++k)
        if (UpperAsciiLetter(from[k]) != upperNeedle[k]) return false;
    return true;
}

#if QV_HAS_SSE2
constexpr std::size_t FoundNeedle = SIZE_MAX;

// Looks at sixteen starts at a time while as many are left; FoundNeedle, or the first start not
// looked at. Starts whose first and last byte both fit are looked at closer. A letter is compared
// with its case bit set on both sides, any other byte as it is.
std::size_t FirstSseCandidate(const char* bytes, std::size_t lastStart, std::string_view upperNeedle) {
    const std::size_t length = upperNeedle.size();
    const auto folding = [](char c) { return c >= 'A' && c <= 'Z' ? char(0x20) : char(0); };
    const char first = upperNeedle.front();
    const char final = upperNeedle.back();
    const __m128i foldFirst = _mm_set1_epi8(folding(first));
    const __m128i wantFirst = _mm_set1_epi8(static_cast<char>(first | folding(first)));
    const __m128i foldFinal = _mm_set1_epi8(folding(final));
    const __m128i wantFinal = _mm_set1_epi8(static_cast<char>(final | folding(final)));
    std::size_t start = 0;
    for (; start + 16 <= lastStart + 1; start += 16) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + start));
        const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + start + length - 1));
        const __m128i both = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(heads, foldFirst), wantFirst),
                                           _mm_cmpeq_epi8(_mm_or_si128(tails, foldFinal), wantFinal));
        for (unsigned candidates = static_cast<unsigned>(_mm_movemask_epi8(both)); candidates != 0;
             candidates &= candidates - 1)
            if (InnerMatches(bytes + start + static_cast<std::size_t>(std::countr_zero(candidates)), upperNeedle))
                return FoundNeedle;
    }
    return start;
}
#endif

}  // namespace

bool ContainsUpperNeedleInLongText(std::string_view text, std::string_view upperNeedle) {
    if (upperNeedle.empty()) return true;
    if (text.size() < upperNeedle.size()) return false;
    std::size_t start = 0;
#if QV_HAS_SSE2
    start = FirstSseCandidate(text.data(), text.size() - upperNeedle.size(), upperNeedle);
    if (start == FoundNeedle) return true;
#endif
    return ContainsUpperNeedleFrom(text, upperNeedle, start);
}

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;

    bool negative = false;
    bool plus = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        plus = !negative;
        ++i;
    }

    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }

    if (hex && plus) return std::nullopt;  // only "-" may stand before a hexadecimal prefix
    if (i >= text.size()) return std::nullopt;  // no digits

    if (hex) {
        std::uint32_t value = 0;
        for (; i < text.size(); ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0 || value > 0x0FFFFFFFu) return std::nullopt;
            value = (value << 4) | static_cast<std::uint32_t>(digit);
        }
        // Hexadecimal covers the whole 32-bit pattern: values from 80000000 up are negative.
        if (negative) value = 0u - value;
        return static_cast<std::int32_t>(value);
    }

    // Accumulate the magnitude in 64 bits; it is bounded by the check below on every digit.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit) return std::nullopt;
    }
    const std::int64_t signedValue = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(signedValue);
}

