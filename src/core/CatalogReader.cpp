#include "core/CatalogReader.h"

#include <cstring>

#include "core/TextUtil.h"

namespace {
constexpr std::size_t kMaxNumberChars = 32;
}  // namespace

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

std::size_t CatalogReader::MoveTextTo(char* out) {
    if (AtEnd()) return 0;
    const std::size_t lineFeed = data_.find('\n', pos_);
    const std::size_t end = lineFeed == std::string_view::npos ? data_.size() : lineFeed;
    std::string_view body = data_.substr(pos_, end - pos_);
    pos_ = lineFeed == std::string_view::npos ? data_.size() : lineFeed + 1;
    if (!body.empty() && body.back() == '\r') body.remove_suffix(1);
    if (body.find('\r') == std::string_view::npos) {
        std::memmove(out, body.data(), body.size());
        return body.size();
    }
    // A line with stray CRs: the copy runs forward and never overtakes what it reads.
    std::size_t written = 0;
    for (const char c : body)
        if (c != '\r') out[written++] = c;
    return written;
}

std::optional<std::int32_t> CatalogReader::ReadInteger() {
    while (!AtEnd() && static_cast<unsigned char>(data_[pos_]) <= 32) ++pos_;
    if (AtEnd()) return 0;

    const std::size_t start = pos_;
    while (!AtEnd() && pos_ - start < kMaxNumberChars && static_cast<unsigned char>(data_[pos_]) > 32) ++pos_;
    const std::string_view number = data_.substr(start, pos_ - start);
    SkipLine();
    return ParseInteger(number);
}

void CatalogReader::SkipLine() {
    const std::size_t lineFeed = data_.find('\n', pos_);
    pos_ = lineFeed == std::string_view::npos ? data_.size() : lineFeed + 1;
}
