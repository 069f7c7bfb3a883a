/*
 * Turns separated text into rows of string cells, finds cells by column heading, and writes the
 * rows back as comma-separated text. Text is cut into lines first and each line into cells
 * afterwards, so a quoted cell cannot span lines; a line break inside a cell travels as "%n"
 * instead. Lookups by heading search row 0, so the header must be the first row read. The reading
 * methods count that header as row 0, while setAttribute counts from the first data row.
 */
#include "data/CCSVReader.h"

#include "data/TextParse.h"
#include "engine/Services.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNoText = "-1";
constexpr std::string_view kLineBreakMark = "%n";
constexpr std::size_t kNotFound = std::string_view::npos;

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text. Doubling quotes would otherwise find its own
    // output again and never end.
    for (auto at = text.find(from); at != kNotFound; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// Takes the quoted start of a cell off the line. A quote that is never closed takes the whole line.
std::string takeQuoted(std::string_view& line) {
    std::string text;
    line.remove_prefix(1);
    while (!line.empty()) {
        const char letter = line.front();
        line.remove_prefix(1);
        if (letter == '"') {
            // A doubled quote stands for one quote and a single one closes the cell: from "a""b",c
            // the text a"b is taken and ,c stays on the line.
            if (!line.starts_with('"')) break;
            line.remove_prefix(1);
        }
        text += letter;
    }
    return text;
}

// Inverse of what split does to a cell: a,"b is written as "a,""b".
std::string writtenForm(std::string cell) {
    if (cell.empty()) return std::string(kNoText);
    replaceAll(cell, "\n", kLineBreakMark);
    // A quote further inside needs no quoting, because split treats a quote as special only at the
    // start of a cell.
    if (cell.find(',') == kNotFound && !cell.starts_with('"')) return cell;
    replaceAll(cell, "\"", "\"\"");
    return fmt::format("\"{}\"", cell);
}

} // namespace

// A second call appends to the same table, and its heading line then becomes an ordinary row,
// since headings are looked up in row 0 alone.
bool CCSVReader::CSVRead(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    // Left in place, the mark would become part of the first heading and that column would not be
    // found.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (text.empty()) return false;

    for (auto line : splitList(text, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        m_vecRows.push_back(split(line));
        m_nMaxCols = std::max(m_nMaxCols, static_cast<int>(m_vecRows.back().size()));
    }
    return true;
}

CCSVReader::Row CCSVReader::split(std::string_view line) const {
    Row cells;
    if (line.empty()) return cells;

    cells.reserve(m_vecRows.empty() ? 0 : m_vecRows.front().size());
    while (true) {
        std::string& cell = cells.emplace_back(line.starts_with('"') ? takeQuoted(line) : std::string());
        // Stage cells are long, and looking for one character is many times faster than looking for a set.
        const auto end = m_strFieldSep.size() == 1 ? line.find(m_strFieldSep[0]) : line.find_first_of(m_strFieldSep);
        // Text between a closing quote and the next separator is joined to the cell, so "a"b gives
        // ab.
        cell += line.substr(0, end);
        replaceAll(cell, kLineBreakMark, "\n");
        // A separator at the end of a line leaves an empty last cell: a, gives two cells.
        if (end == kNotFound) return cells;
        line.remove_prefix(end + 1);
    }
}

bool CCSVReader::openFile(std::string_view name) {
    return CSVRead(files().read(name));
}

// The bounds check that the readers rely on. kNotFound is larger than any row, so an unknown
// heading ends here as null.
const std::string* CCSVReader::cellAt(int row, std::size_t column) const {
    if (row < 0 || row >= std::ssize(m_vecRows) || column >= m_vecRows[row].size()) return nullptr;
    return &m_vecRows[row][column];
}

std::size_t CCSVReader::findColumn(std::string_view name, std::size_t from) const {
    for (auto column = from; const auto* heading = cellAt(0, column); ++column)
        if (*heading == name) return column;
    return kNotFound;
}

double CCSVReader::getDataVal(int row, std::string_view column) const {
    const auto* cell = cellAt(row, findColumn(column));
    return cell ? atof_My(*cell) : 0;
}

const char* CCSVReader::getDataChar(int row, std::string_view column) const {
    // Headings may repeat: when the first column of that name holds "-1", the next one is tried.
    // The returned pointer leads into the table and is valid only until the table changes or is
    // destroyed.
    for (auto index = findColumn(column); const auto* cell = cellAt(row, index); index = findColumn(column, index + 1))
        if (*cell != kNoText) return cell->c_str();
    return nullptr;
}

std::string CCSVReader::getData(unsigned row, unsigned column) const {
    const auto* cell = cellAt(static_cast<int>(row), column);
    return cell ? *cell : std::string();
}

// A missing cell compares as empty text, so a search for empty text also stops at a row too short
// to have the column.
int CCSVReader::findColsData(int column, std::string_view text) const {
    for (int row = 0; row < std::ssize(m_vecRows); ++row)
        if (getData(row, column) == text) return row;
    return -1;
}

void CCSVReader::setAttribute(int dataRow, std::string_view column, std::string_view value) {
    if (dataRow < 0) return;
    if (m_vecRows.empty()) m_vecRows.emplace_back();

    auto index = findColumn(column);
    if (index == kNotFound) {
        // The new column goes behind the widest row, not just behind the header, so no existing
        // cell ends up under its heading.
        index = m_nMaxCols++;
        for (auto& row : m_vecRows) row.resize(m_nMaxCols);
        m_vecRows.front()[index] = column;
    }
    const std::size_t row = static_cast<std::size_t>(dataRow) + 1;
    // Writing far below the last row fills the gap with rows of empty cells.
    if (row >= m_vecRows.size()) m_vecRows.resize(row + 1, Row(m_nMaxCols));
    m_vecRows[row].resize(m_nMaxCols);
    m_vecRows[row][index] = value;
}

void CCSVReader::setAttribute(int dataRow, std::string_view column, int value) {
    setAttribute(dataRow, column, std::to_string(value));
}

void CCSVReader::setAttribute(int dataRow, std::string_view column, double value) {
    setAttribute(dataRow, column, fmt::format("{:f}", value));
}

bool CCSVReader::SaveFile(const std::filesystem::path& path) const {
    std::string text;
    // Each row is copied, because the transform rewrites its cells in place and the table must
    // keep its own text.
    for (Row row : m_vecRows) {
        std::ranges::transform(row, row.begin(), writtenForm);
        text += fmt::format("{}\n", fmt::join(row, ","));
    }
    return writeFile(path, text);
}

} // namespace lumidor
