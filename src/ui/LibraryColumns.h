// The list's library columns: ten columns after the catalog's five that show each entry's game
// details and play history, their captions, texts, sort order and names in the settings file.
// The details view shows none of them until they are chosen from its header's menu.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameLibrary.h"
#include "ui/EntryList.h"

inline constexpr int LibraryColumnCount = 10;
// Every column of the list: the catalog's five, then the library's.
inline constexpr int ListColumnCount = EntryColumnCount + LibraryColumnCount;

// The library columns by their number in the list.
enum LibraryColumn {
    GenreColumn = EntryColumnCount,
    YearColumn,
    DeveloperColumn,
    PublisherColumn,
    SeriesColumn,
    RatingColumn,
    FavouriteColumn,
    TimesPlayedColumn,
    LastPlayedColumn,
    PlayTimeColumn,
};

inline bool isLibraryColumn(int column) { return column >= EntryColumnCount && column < ListColumnCount; }
QString libraryColumnCaption(int column);
int libraryColumnDefaultWidth(int column);

// The columns as the settings file names them ("genre,year,last-played"): unknown names and
// repeats are passed over, and the columns come in the list's order either way.
std::string libraryColumnsText(const std::vector<int>& columns);
std::vector<int> libraryColumnsFromText(std::string_view text);

// What a row shows in a library column: the texts as stored, numbers in digits, the rating as a
// digit (1 to 5), a favourite "Yes", the last play as the local date and time
// ("2027-01-02 10:40"), the play time as hours and minutes ("1:25"); empty for no value.
QString libraryColumnText(const LibraryEntry& entry, int column);
// The text a text column (Genre, Developer, Publisher, Series) sorts by; nothing for the others.
std::optional<std::string_view> libraryColumnSortText(const LibraryEntry& entry, int column);
// The number a number column sorts by, nothing for no value; unused for the text columns.
std::optional<std::int64_t> libraryColumnNumber(const LibraryEntry& entry, int column);
