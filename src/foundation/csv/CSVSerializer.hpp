#pragma once

#include "foundation/csv/CsvReader.hpp"

// The flat reader: every row is one record, a header is a field's exact name but for punctuation, and only simple
// fields that have a column are filled.
namespace CSVSerializer {
template <class T>
std::vector<T> Deserialize(std::string_view text) {
    using namespace Quillon::CsvTools;
    const Rows rows = ParseCsv(text);
    const Index columns = IndexPlainColumns(rows);
    std::vector<T> records;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        T& record = records.emplace_back();
        ForEachField<T>([&]<class Field, class Class>(std::string_view name, Field Class::*member) {
            if constexpr (Simple<Field>) {
                const auto column = columns.find(name);
                if (column != columns.end()) SetValue(record.*member, Cell(rows, row, column->second), ',');
            }
        });
    }
    return records;
}

template <class T>
T DeserializeIdValue(std::string_view text, std::size_t idColumn = 0, std::size_t valueColumn = 1) {
    using namespace Quillon::CsvTools;
    return CreateIdValue<T>(ParseCsv(text), idColumn, valueColumn, ',');
}
} // namespace CSVSerializer
