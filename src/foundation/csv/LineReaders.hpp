#pragma once

#include <filesystem>

#include <fmt/core.h>

#include "foundation/csv/CsvValues.hpp"

// Readers that take a table line by line, with no quoting. They throw a `Quillon::CsvTools::CsvError`.

using CsvRow = std::map<std::string, std::string, std::less<>>;
template <class T>
using CsvColumns = std::map<std::string, std::vector<T>, std::less<>>;

// A cell loses the quotes around it, and "|" stands for a comma.
namespace CSVReader {
// Each line that is not blank, by header.
std::vector<CsvRow> Read(std::string_view text);
// These two trim the headers.
std::vector<CsvRow> Read(std::string_view content, bool lowerCaseKey);
std::vector<CsvRow> ReadSpecialSplit(std::string_view content, bool lowerCaseKey, char separator);

// Each column that has a header.
CsvColumns<std::string> ReadPro(std::string_view text);
CsvColumns<std::string> ReadProFile(const std::filesystem::path& file);
} // namespace CSVReader

namespace CSVHelper {
using Groups = std::vector<std::vector<CsvRow>>;

// A group begins wherever the column `tag` holds a new value. With no value in it, all rows are one group.
Groups GetListGroupCSV(const std::vector<CsvRow>& rows, std::string_view tag);
// The same with whole numbers for tags, of which there must be one.
Groups getListGroupCSV(const std::vector<CsvRow>& rows, std::string_view tag);

// "wave_12_hard" gives 12.
int GetIdFromFileName(std::string_view name);
} // namespace CSVHelper

namespace Utils::Excel::CSVReader {
// The cells of the file's lines, untouched.
Quillon::CsvTools::Rows ReadCells(const std::filesystem::path& file);

// Each column by its header.
template <class T>
CsvColumns<T> ReadCSVFile(const std::filesystem::path& file) {
    using namespace Quillon::CsvTools;
    const Rows rows = ReadCells(file);
    CsvColumns<T> columns;
    for (std::size_t column = 0; !rows.empty() && column < rows[0].size(); ++column) {
        std::vector<T>& values = columns[rows[0][column]];
        for (std::size_t row = 1; row < rows.size(); ++row) {
            const Cell cell(rows, row, column);
            if (column < rows[row].size()) values.push_back(ConvertOrFail<T>(cell.text, cell));
        }
    }
    return columns;
}

// "1;2;3;".
template <class T>
std::string ListToString(const std::vector<T>& list) {
    std::string text;
    for (const T& item : list) text += fmt::format("{0};", item);
    return text;
}
} // namespace Utils::Excel::CSVReader
