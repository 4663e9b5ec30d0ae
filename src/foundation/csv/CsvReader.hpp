#pragma once

#include "engine/core/Log.hpp"
#include "foundation/csv/CsvValues.hpp"

// Tables into records that list their fields with `RECORD_FIELDS`. Whatever is wrong with a table throws a `CsvError`.
namespace Quillon::CsvTools {

// Builds a record from its own row, and its lists of records from the rows that continue it.
class RecordBuilder {
public:
    explicit RecordBuilder(const Rows& rows) : rows(rows), columns(IndexFieldColumns(rows)) {}

    template <class T>
    T Create(std::size_t row, std::size_t parentColumn, int depth = 0) const {
        // A record type that holds a list of itself would find itself in its own row for ever.
        if (depth > MaxDepth) throw CsvError("Records are nested too deeply");
        T record{};
        ForEachField<T>([&]<class Field, class Class>(std::string_view name, Field Class::*member) {
            if constexpr (Simple<Field>) {
                const auto column = columns.find(name);
                if (column == columns.end()) throw CsvError(fmt::format("Key is not exist: {}", name));
                SetValue(record.*member, Cell(rows, row, column->second), '~');
            } else if constexpr (FieldKind::Record<Field>) {
                record.*member = Create<Field>(row, GetObjectIndex<Field>(), depth + 1);
            } else {
                using Element = typename Field::value_type;
                const std::size_t column = GetObjectIndex<Element>();
                (record.*member).clear();
                for (const std::size_t elementRow : CountNumberElement(rows, row, column, parentColumn)) {
                    (record.*member).push_back(Create<Element>(elementRow, column, depth + 1));
                }
            }
        });
        return record;
    }

private:
    static constexpr int MaxDepth = 32;

    // The leftmost column of any of its fields.
    template <class T>
    std::size_t GetObjectIndex() const {
        std::size_t leftmost = std::numeric_limits<int>::max();
        ForEachField<T>([&](std::string_view name, auto) {
            const auto found = columns.find(name);
            if (found != columns.end()) leftmost = std::min(leftmost, found->second);
        });
        return leftmost;
    }

    const Rows& rows;
    Index columns;
};

// Sets each simple field from the row that has its name for an id. A field without a row or a value is logged.
template <class T>
T CreateIdValue(const Rows& rows, std::size_t idColumn, std::size_t valueColumn, char otherSeparator) {
    const Index ids = IndexIdRows(rows, idColumn);
    T record{};
    ForEachField<T>([&]<class Field, class Class>(std::string_view name, Field Class::*member) {
        const auto id = ids.find(name);
        if (id == ids.end() || valueColumn >= rows[id->second].size()) return LogInfo("Miss {}", name);
        const Cell cell(rows, id->second, valueColumn);
        if constexpr (Simple<Field>) {
            SetValue(record.*member, cell, otherSeparator);
        } else if (!cell.text.empty()) {
            cell.FailToConvert();
        }
    });
    return record;
}

// Headers are the field names in lower snake case. Each row whose first cell is filled begins a record.
template <class T>
std::vector<T> CreateArray(const Rows& rows) {
    const RecordBuilder builder(rows);
    std::vector<T> records;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        if (!Cell(rows, row, 0).text.empty()) records.push_back(builder.Create<T>(row, 0));
    }
    return records;
}

namespace CsvReader {
using CsvTools::ParseCsv;

template <class T>
std::vector<T> Deserialize(const Rows& rows) {
    return CreateArray<T>(rows);
}
template <class T>
std::vector<T> Deserialize(std::string_view text, char separator = ',') {
    return Deserialize<T>(ParseCsv(text, separator));
}

template <class T>
T DeserializeIdValue(const Rows& rows, std::size_t idColumn = 0, std::size_t valueColumn = 1) {
    return CreateIdValue<T>(rows, idColumn, valueColumn, '~');
}
template <class T>
T DeserializeIdValue(std::string_view text, std::size_t idColumn = 0, std::size_t valueColumn = 1) {
    return DeserializeIdValue<T>(ParseCsv(text), idColumn, valueColumn);
}
} // namespace CsvReader

} // namespace Quillon::CsvTools
