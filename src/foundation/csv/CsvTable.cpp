/*
 * Splits CSV text into rows of cells and builds the indices through which records find their
 * columns and rows. `ParseCsv` comes first, and the other functions work on its rows, taking the
 * first as the header. Short rows are normal, so cells are read through `Cell`, which gives an
 * empty text for a missing one.
 */
#include "foundation/csv/CsvTable.hpp"

#include <cctype>
#include <span>
#include <utility>

#include <fmt/core.h>

#include "foundation/utilities/Text.hpp"

namespace Quillon::CsvTools {
namespace {

std::span<const std::string> Header(const Rows& rows) {
    return rows.empty() ? std::span<const std::string>() : rows.front();
}

void AddUnique(Index& index, std::string name, std::size_t place, std::string_view written) {
    if (!index.emplace(std::move(name), place).second) throw CsvError(fmt::format("Key is duplicate: {}", written));
}

} // namespace

Rows ParseCsv(std::string_view text, char separator) {
    Rows rows;
    std::vector<std::string> row;
    std::string cell;
    const auto endCell = [&] { row.push_back(std::exchange(cell, {})); };
    const auto endRow = [&] {
        if (!cell.empty()) endCell();
        // Blank lines leave no row, which also lets "\r\n" count as one line end. Row numbers
        // therefore count the rows kept, not the lines of the text.
        if (!row.empty()) rows.push_back(std::exchange(row, {}));
    };
    const auto take = [&text](std::string_view prefix) {
        const bool found = text.starts_with(prefix);
        if (found) text.remove_prefix(prefix.size());
        return found;
    };
    const auto takeCharacter = [&] {
        cell += text.front();
        text.remove_prefix(1);
    };

    for (bool quoted = false; !text.empty();) {
        if (quoted) {
            // Escaped quotes must be tried before the lone quote, which would otherwise end the
            // cell too early.
            if (take("\\\"") || take("\"\"")) {
                cell += '"';
            } else if (take("\\n")) {
                cell += '\n';
            } else if (take("\"")) {
                quoted = false;
                endCell();
                // The closing quote has already ended the cell, so the separator after it is
                // swallowed; otherwise it would add an empty cell.
                take({&separator, 1});
            } else {
                takeCharacter();
            }
        } else if (take("\r") || take("\n")) {
            endRow();
        } else if (take({&separator, 1})) {
            endCell();
        } else if (take("\"")) {
            quoted = true;
        } else {
            takeCharacter();
        }
    }
    endRow();
    return rows;
}

Cell::Cell(const Rows& rows, std::size_t row, std::size_t column) : row(row), column(column) {
    // The row must exist; only the column may lie beyond the end.
    if (column < rows[row].size()) text = rows[row][column];
}

void Cell::FailToConvert() const {
    throw CsvError(fmt::format("Row {}, column {}: cannot convert \"{}\"", row + 1, column + 1, text));
}

bool IsValidKeyFormat(std::string_view key) {
    return ToLower(key) == key;
}

std::string ConvertSnakeCaseToCamelCase(std::string_view key) {
    std::string name;
    for (const std::string_view part : Split(key, '_')) {
        const std::size_t start = name.size();
        name += part;
        // Nothing has been added before the first part, so it keeps its case: "attack_speed"
        // becomes "attackSpeed".
        if (start == 0 || part.empty()) continue;
        name[start] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
    }
    return name;
}

Index IndexFieldColumns(const Rows& rows) {
    Index columns;
    for (const std::string& key : Header(rows)) {
        if (!IsValidKeyFormat(key)) throw CsvError("Key is not valid: " + key);
        // The size serves as the column number because each header adds exactly one entry or
        // throws. Two blank headers count as duplicates.
        AddUnique(columns, ConvertSnakeCaseToCamelCase(key), columns.size(), key);
    }
    return columns;
}

Index IndexPlainColumns(const Rows& rows) {
    Index columns;
    for (std::size_t column = 0; std::string key : Header(rows)) {
        columns.emplace(key, column);
        std::erase_if(key, [](unsigned char letter) { return !std::isalnum(letter); });
        // "Unit Name" can be found as written and as "UnitName". When names collide the first
        // column wins, since `emplace` never overwrites.
        columns.emplace(key, column++);
    }
    return columns;
}

Index IndexIdRows(const Rows& rows, std::size_t idColumn) {
    Index ids;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const std::string_view id = Cell(rows, row, idColumn).text;
        if (!id.empty()) AddUnique(ids, std::string(id.substr(0, id.find_last_not_of(' ') + 1)), row, id);
    }
    return ids;
}

std::vector<std::size_t> CountNumberElement(const Rows& rows, std::size_t startRow, std::size_t column,
                                            std::size_t parentColumn) {
    std::vector<std::size_t> found;
    for (std::size_t row = startRow; row < rows.size(); ++row) {
        if (Cell(rows, row, column).text.empty()) continue;
        // Ends at the first later row with both columns filled. With the parent filled in rows 1
        // and 4 and the element in 1, 2 and 4, starting at 1 gives 1 and 2.
        if (column != parentColumn && row != startRow && !Cell(rows, row, parentColumn).text.empty()) break;
        found.push_back(row);
    }
    return found;
}
} // namespace Quillon::CsvTools
