// Field readers of the catalog file, shared by the regular read and the upgrade of old versions.
// They work on the whole file held in memory, so no file stays open while a catalog is parsed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CatalogReader {
public:
    explicit CatalogReader(std::string_view data) : data_(data) {}

    // True only when no character at all is left.
    bool AtEnd() const { return pos_ >= data_.size(); }

    // The characters up to the next LF, with every CR left out; moves past the LF. At the end of
    // the data the text is empty.
    std::string ReadText();

    // The line that ReadText would give, left where it is, CRs and all but for the one before
    // the LF; MoveText puts its characters elsewhere.
    std::string_view TakeTextLine();
    // The characters of a line TakeTextLine gave, with every CR left out, moved to `out`: `out`
    // may point into the data being read, anywhere at or before the line, which lets a reader pack
    // the texts of a whole file into its own buffer. Returns how many were written.
    static std::size_t MoveText(std::string_view line, char* out);

    // Skips every character of code 32 or less (whole blank lines too), takes at most 32 following
    // characters above 32 as the number and moves past the end of that line. Reaching the end while
    // skipping gives 0. Empty when the characters are not a number.
    std::optional<std::int32_t> ReadInteger();

    std::size_t Position() const { return pos_; }
    // True once a read found the data at its end before it found what it reads: a text or number
    // asked for past the end, a number's blank lines running to the end, a last line without LF.
    // Reading a stretch of a file, that tells a record the stretch cut short.
    bool RanOut() const { return ranOut_; }

private:
    // The rest of the current line without its LF and a CR just before it; moves past the LF.
    std::string_view TakeLine();
    void SkipLine();

    std::string_view data_;
    std::size_t pos_ = 0;
    bool ranOut_ = false;
};
