#include "core/CatalogReader.h"

namespace {

constexpr std::size_t kMaxNumberChars = 32;

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::int32_t> ParseCatalogInteger(std::string_view text) {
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

std::string CatalogReader::ReadText() {
    if (AtEnd()) return {};
    const std::size_t lineFeed = data_.find('\n', pos_);
    const std::size_t end = lineFeed == std::string_view::npos ? data_.size() : lineFeed;
    const std::string_view line = data_.substr(pos_, end - pos_);
    pos_ = lineFeed == std::string_view::npos ? data_.size() : lineFeed + 1;
    // The usual CR before the LF is cut off directly; only a line with stray CRs is filtered.
    const std::string_view body = !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
    std::string text(body);
    if (body.find('\r') != std::string_view::npos) std::erase(text, '\r');
    return text;
}

std::optional<std::int32_t> CatalogReader::ReadInteger() {
    while (!AtEnd() && static_cast<unsigned char>(data_[pos_]) <= 32) ++pos_;
    if (AtEnd()) return 0;

    const std::size_t start = pos_;
    while (!AtEnd() && pos_ - start < kMaxNumberChars && static_cast<unsigned char>(data_[pos_]) > 32) ++pos_;
    const std::string_view number = data_.substr(start, pos_ - start);
    SkipLine();
    return ParseCatalogInteger(number);
}

void CatalogReader::SkipLine() {
    const std::size_t lineFeed = data_.find('\n', pos_);
    pos_ = lineFeed == std::string_view::npos ? data_.size() : lineFeed + 1;
}
