#include "core/CatalogReader.h"

#include <cstring>

#include "core/TextUtil.h"

namespace {
constexpr std::size_t kMaxNumberChars = 32;
}  // namespace

std::string_view CatalogReader::TakeLine() {
    const std::size_t start = pos_;
    const std::size_t lineFeed = data_.find('\n', pos_);
    const std::size_t end = lineFeed == std::string_view::npos ? data_.size() : lineFeed;
    if (lineFeed == std::string_view::npos) ranOut_ = true;
    pos_ = lineFeed == std::string_view::npos ? data_.size() : lineFeed + 1;
    std::string_view line = data_.substr(start, end - start);
    // The usual CR before the LF is cut off directly; only a line with stray CRs needs filtering.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string CatalogReader::ReadText() {
    if (AtEnd()) {
        ranOut_ = true;
        return {};
    }
    const std::string_view line = TakeLine();
    std::string text(line);
    if (line.find('\r') != std::string_view::npos) std::erase(text, '\r');
    return text;
}

std::string_view CatalogReader::TakeTextLine() {
    if (AtEnd()) {
        ranOut_ = true;
        return {};
    }
    return TakeLine();
}

std::size_t CatalogReader::MoveText(std::string_view line, char* out) {
    if (line.find('\r') == std::string_view::npos) {
        if (!line.empty()) std::memmove(out, line.data(), line.size());  // an empty line may point nowhere
        return line.size();
    }
    // A line with stray CRs: the copy runs forward and never overtakes what it reads.
    std::size_t written = 0;
    for (const char c : line)
        if (c != '\r') out[written++] = c;
    return written;
}

std::optional<std::int32_t> CatalogReader::ReadInteger() {
    while (!AtEnd() && static_cast<unsigned char>(data_[pos_]) <= 32) ++pos_;
    if (AtEnd()) {
        ranOut_ = true;
        return 0;
    }

    const std::size_t start = pos_;
    while (!AtEnd() && pos_ - start < kMaxNumberChars && static_cast<unsigned char>(data_[pos_]) > 32) ++pos_;
    const std::string_view number = data_.substr(start, pos_ - start);
    SkipLine();
    return ParseInteger(number);
}

void CatalogReader::SkipLine() { TakeLine(); }
