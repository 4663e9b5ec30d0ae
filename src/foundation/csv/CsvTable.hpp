#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::CsvTools {
class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Row 0 is the header. Rows may differ in length.
using Rows = std::vector<std::vector<std::string>>;
// Names to column or row numbers.
using Index = std::map<std::string, std::size_t, std::less<>>;

// Inside double quotes, separators and line breaks are text, `""` and `\"` are a quote and `\n` is a line feed.
// Blank lines and an empty last cell are dropped.
Rows ParseCsv(std::string_view text, char separator = ',');

// A cell's text and where it stands. Beyond the end of a row there are empty cells.
struct Cell {
    Cell(const Rows& rows, std::size_t row, std::size_t column);

    // Throws a `CsvError` that gives the row and the column, counted from 1.
    [[noreturn]] void FailToConvert() const;

    std::string_view text;
    std::size_t row;
    std::size_t column;
};

bool IsValidKeyFormat(std::string_view key);
// "max_hp" gives "maxHp".
std::string ConvertSnakeCaseToCamelCase(std::string_view key);

// The columns by their camel-case names. Throws a `CsvError` for a header that is not lower case or comes twice.
Index IndexFieldColumns(const Rows& rows);
// The columns by their headers as written, and again with only the letters and digits.
Index IndexPlainColumns(const Rows& rows);
// The rows below the header by their ids. Throws a `CsvError` for an id that comes twice.
Index IndexIdRows(const Rows& rows, std::size_t idColumn);

// The rows of a list of records: from `startRow` on, those that fill `column`, up to the next that fills
// `parentColumn` too.
std::vector<std::size_t> CountNumberElement(const Rows& rows, std::size_t startRow, std::size_t column,
                                            std::size_t parentColumn);
} // namespace Quillon::CsvTools
