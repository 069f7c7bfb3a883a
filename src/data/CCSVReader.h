// A table of text cells read from comma-separated text. Row 0 names the columns; the cell "-1" means no text.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumidor {

class CCSVReader {
public:
    using Row = std::vector<std::string>;

    /// Any character of the text separates cells.
    explicit CCSVReader(std::string fieldSeparator = ",") : m_strFieldSep(std::move(fieldSeparator)) {}

    /// Appends the rows of the text, which ends at its first zero byte. False when it is empty.
    bool CSVRead(std::string_view text);
    /// Appends the rows of a plain file of the packed content.
    bool openFile(std::string_view name);

    const std::vector<Row>& rows() const { return m_vecRows; }
    int maxColumns() const { return m_nMaxCols; }

    /// 0 for a missing row, column or cell.
    double getDataVal(int row, std::string_view column) const;
    /// Null for a missing row, column or cell, and for "-1".
    const char* getDataChar(int row, std::string_view column) const;
    /// Empty outside the table.
    std::string getData(unsigned row, unsigned column) const;
    /// The first row, the header included, that holds the text in that column; -1 when none does.
    int findColsData(int column, std::string_view text) const;

    /// Here row 0 is the first data row. The header, rows and the column are added as needed.
    void setAttribute(int dataRow, std::string_view column, std::string_view value);
    void setAttribute(int dataRow, std::string_view column, int value);
    void setAttribute(int dataRow, std::string_view column, double value);
    /// Writes the table so that it reads back the same, but an empty cell as "-1".
    bool SaveFile(const std::filesystem::path& path) const;

private:
    Row split(std::string_view line) const;
    const std::string* cellAt(int row, std::size_t column) const;
    std::size_t findColumn(std::string_view name, std::size_t from = 0) const;

    std::vector<Row> m_vecRows;
    std::string m_strFieldSep;
    int m_nMaxCols = 0;
};

} // namespace lumidor
