// The one way to load a table of the packed content and walk its rows.
#pragma once

#include "data/CCSVReader.h"
#include "data/TextParse.h"

#include <memory>
#include <optional>
#include <type_traits>

namespace lumidor {

enum class TableForm { Plain, Enciphered };

/// A data row. It and its texts are valid while its table lives.
class TableRow {
public:
    TableRow(const CCSVReader& reader, int row) : m_pReader(&reader), m_nRow(row) {}

    /// Truncated; 0 for a missing cell.
    int number(std::string_view column) const { return truncateToInt(m_pReader->getDataVal(m_nRow, column)); }
    /// Nothing for a missing cell and for "-1".
    std::optional<std::string_view> optionalText(std::string_view column) const;
    /// Empty for a missing cell and for "-1".
    std::string_view text(std::string_view column) const { return optionalText(column).value_or(""); }

private:
    const CCSVReader* m_pReader;
    int m_nRow;
};

/// The data rows in file order, without the header. A blank line is a row whose cells are all missing.
class Table {
public:
    explicit Table(std::string_view text);

    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }
    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }

private:
    std::unique_ptr<CCSVReader> m_pReader;
    std::vector<TableRow> m_rows;
};

/// The file's text, deciphered if need be. Empty for a missing file.
std::string loadText(std::string_view name, TableForm form);

/// Empty for a missing file.
Table loadTable(std::string_view name, TableForm form = TableForm::Plain);

/// One record for each data row, made by the given function.
template <class MakeRecord>
auto loadRecords(std::string_view name, TableForm form, MakeRecord makeRecord) {
    const Table table = loadTable(name, form);
    std::vector<std::invoke_result_t<MakeRecord, const TableRow&>> records;
    records.reserve(table.size());
    for (const TableRow& row : table) records.push_back(makeRecord(row));
    return records;
}

} // namespace lumidor
