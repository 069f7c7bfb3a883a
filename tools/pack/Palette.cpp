/*
 * Fills a map of names to values from one column of a table and puts those values into template
 * text. load reads the skin's column first, set can then overwrite single names, and apply
 * replaces names pass after pass until none is left. Errors are thrown as PackError, and apply
 * leaves the map unchanged.
 */
#include "Palette.h"

#include "PackError.h"
#include "data/CCSVReader.h"

#include <algorithm>

namespace lumidor {
namespace {

constexpr std::string_view kOpening = "var(--";
// Values may name values, but not without end.
constexpr int kDeepestNaming = 8;

} // namespace

Palette Palette::load(const std::filesystem::path& file, std::string_view skin) {
    CCSVReader table;
    table.CSVRead(readInput(file));
    const auto& rows = table.rows();
    if (rows.empty() || rows[0].empty() || rows[0][0] != "name")
        throw PackError(file, "its first column is not \"name\"");
    if (std::ranges::find(rows[0], skin) == rows[0].end())
        throw PackError(file, "has no column for the skin \"{}\"", skin);

    Palette palette;
    for (int row = 1; row < std::ssize(rows); ++row) {
        if (rows[row].empty()) continue;
        const char* value = table.getDataChar(row, skin);
        if (!value || !*value) throw PackError(file, "\"{}\" has no value for the skin \"{}\"", rows[row][0], skin);
        palette.set(rows[row][0], value);
    }
    return palette;
}

void Palette::set(std::string_view assignment) {
    const auto equals = assignment.find('=');
    // The first = splits, so a=b=c sets a to b=c; an empty name is refused, an empty value is not.
    if (equals == 0 || equals == std::string_view::npos)
        throw PackError(fmt::format("\"{}\" is not of the form name=value", assignment));
    set(std::string(assignment.substr(0, equals)), std::string(assignment.substr(equals + 1)));
}

std::string Palette::apply(std::string_view text, const std::filesystem::path& source) const {
    std::string result(text);
    // Each pass replaces the names that the last one brought in. Up to eight passes may replace
    // something and the ninth must find nothing, else the naming counts as circular.
    for (int depth = 0; depth <= kDeepestNaming; ++depth) {
        std::string next;
        std::size_t from = 0;
        bool replaced = false;
        for (auto at = result.find(kOpening); at != std::string::npos; at = result.find(kOpening, from)) {
            const auto close = result.find(')', at);
            if (close == std::string::npos) throw PackError(source, "var(-- without its closing parenthesis");
            // For var(--ink) at 0 the parenthesis is at 9, so the name is 3 characters from 6.
            const std::string_view name =
                std::string_view(result).substr(at + kOpening.size(), close - at - kOpening.size());
            const auto value = m_values.find(name);
            if (value == m_values.end()) throw PackError(source, "names \"{}\", which the palette lacks", name);
            next.append(result, from, at - from).append(value->second);
            from = close + 1;
            replaced = true;
        }
        if (!replaced) return result;
        result = next.append(result, from);
    }
    throw PackError(source, "its values name each other in a circle");
}

} // namespace lumidor
