/*
 * Cuts CSV text into lines and cells and arranges them as rows keyed by header, as columns or as
 * raw cells, and splits rows into groups by a tag column. The CSVReader functions clean the cells
 * after the cut and take row 0 as the header, while ReadCells stops at the cut. The grouping
 * functions expect rows that are keyed by header already. A file that cannot be read ends in a
 * CsvError.
 */
#include "foundation/csv/LineReaders.hpp"

#include <algorithm>

#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"

using Quillon::CsvTools::CsvError;
using Quillon::CsvTools::Rows;

namespace {

// Any mix of carriage returns and line feeds ends a line, so there are no empty ones.
Rows SplitLines(std::string_view text, char separator) {
    Rows rows;
    for (const std::string_view lines : Split(text, '\n')) {
        for (const std::string_view line : Split(lines, '\r')) {
            if (line.empty()) continue;
            const std::vector<std::string_view> cells = Split(line, separator);
            // The cells are views into `text` and become strings here, so the rows may outlive it;
            // ReadCells passes a temporary.
            rows.emplace_back(cells.begin(), cells.end());
        }
    }
    return rows;
}

Rows SplitAndClean(std::string_view text, char separator) {
    Rows rows = SplitLines(text, separator);
    for (std::vector<std::string>& row : rows) {
        for (std::string& cell : row) {
            // Quotes do not protect a separator, because the line has been cut already: with a
            // comma as separator, `"a,b"` arrives as the two cells `"a` and `b"`. A comma inside a
            // cell is therefore written `"a|b"`.
            cell = std::string(Trim(cell, "\""));
            std::ranges::replace(cell, '|', ',');
        }
    }
    return rows;
}

std::vector<CsvRow> ByHeader(const Rows& rows) {
    std::vector<CsvRow> maps;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        // Lines such as `,,` get this far, as SplitLines drops only those without a single
        // character.
        if (std::ranges::all_of(rows[row], &std::string::empty)) continue;
        CsvRow& map = maps.emplace_back();
        // A short row lacks the keys it has no cells for, cells beyond the header are dropped, and
        // of two equal headers the later column wins.
        for (std::size_t i = 0; i < std::min(rows[0].size(), rows[row].size()); ++i) map[rows[0][i]] = rows[row][i];
    }
    return maps;
}

std::string ReadOrFail(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadFile(file);
    if (!text) throw CsvError("Cannot read " + file.string());
    return std::move(*text);
}

int WholeNumber(std::string_view text) {
    const std::optional<int> number = ParseNumber<int>(text);
    if (!number) throw CsvError(fmt::format("\"{}\" is not a whole number", text));
    return *number;
}

// Empty when no row has a tag. Rows ahead of the first tag join its group.
template <class Tag>
CSVHelper::Groups GroupBy(const std::vector<CsvRow>& rows, std::string_view column, Tag (*readTag)(std::string_view)) {
    CSVHelper::Groups groups(1);
    std::optional<Tag> current;
    for (const CsvRow& row : rows) {
        const auto cell = row.find(column);
        if (cell != row.end() && !Trim(cell->second).empty()) {
            const Tag tag = readTag(Trim(cell->second));
            // Compares with the latest tag only: 1, 1, blank, 2, 1 gives three groups, where the
            // blank joins the first and the returning 1 opens its own.
            if (current && tag != *current) groups.emplace_back();
            current = tag;
        }
        groups.back().push_back(row);
    }
    return current ? groups : CSVHelper::Groups();
}

} // namespace

std::vector<CsvRow> CSVReader::Read(std::string_view text) {
    return ByHeader(SplitAndClean(text, ','));
}

std::vector<CsvRow> CSVReader::Read(std::string_view content, bool lowerCaseKey) {
    return ReadSpecialSplit(content, lowerCaseKey, ',');
}

std::vector<CsvRow> CSVReader::ReadSpecialSplit(std::string_view content, bool lowerCaseKey, char separator) {
    Rows rows = SplitAndClean(content, separator);
    if (rows.empty()) return {};
    // Blanks go after the quotes, so those just inside the quotes are trimmed as well.
    for (std::string& key : rows.front()) key = lowerCaseKey ? ToLower(Trim(key, " ")) : std::string(Trim(key, " "));
    return ByHeader(rows);
}

CsvColumns<std::string> CSVReader::ReadPro(std::string_view text) {
    const Rows rows = SplitAndClean(text, ',');
    CsvColumns<std::string> columns;
    for (std::size_t column = 0; !rows.empty() && column < rows[0].size(); ++column) {
        if (rows[0][column].empty()) continue;
        std::vector<std::string>& cells = columns[rows[0][column]];
        for (std::size_t row = 1; row < rows.size(); ++row) {
            // Short rows add nothing, so one position may mean different lines in two columns:
            // under `a,b` the lines `1,2`, `3` and `4,5` give 1, 3, 4 for a and 2, 5 for b.
            if (column < rows[row].size()) cells.push_back(rows[row][column]);
        }
    }
    return columns;
}

CsvColumns<std::string> CSVReader::ReadProFile(const std::filesystem::path& file) {
    return ReadPro(ReadOrFail(file));
}

CSVHelper::Groups CSVHelper::GetListGroupCSV(const std::vector<CsvRow>& rows, std::string_view tag) {
    Groups groups = GroupBy<std::string_view>(rows, tag, [](std::string_view text) { return text; });
    if (!groups.empty()) return groups;
    LogWarning("Load Group csv count = 0");
    return {rows};
}

CSVHelper::Groups CSVHelper::getListGroupCSV(const std::vector<CsvRow>& rows, std::string_view tag) {
    Groups groups = GroupBy(rows, tag, WholeNumber);
    if (groups.empty()) throw CsvError("result must not null");
    return groups;
}

int CSVHelper::GetIdFromFileName(std::string_view name) {
    const std::vector<std::string_view> parts = Split(name, '_');
    return WholeNumber(parts.size() > 1 ? parts[1] : "");
}

Rows Utils::Excel::CSVReader::ReadCells(const std::filesystem::path& file) {
    return SplitLines(ReadOrFail(file), ',');
}
