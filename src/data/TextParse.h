// Reads numbers and compound cells out of table and saved texts, whatever they hold.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace lumidor {

/// The leading digits, after blanks and a sign. 0 without digits; too large a number gives the nearest int.
int parseInt(std::string_view text);

/// The leading decimal number, read the same in every locale; 0 when there is none.
double atof_My(std::string_view text);

/// Truncates. NaN gives 0, too large a number the nearest int.
int truncateToInt(double value);

/// The items of a list. Empty ones are dropped, so a list may end with its separator.
std::vector<std::string_view> splitList(std::string_view text, char separator);
std::vector<int> parseIntList(std::string_view text, char separator);

/// The items that a separator follows, empty ones too. What comes after the last separator is unfinished and left out.
std::vector<std::string_view> splitTerminated(std::string_view text, char separator);

/// Parts that mean something by their position, so an empty one keeps its place. They point into the text.
class Parts {
public:
    Parts(std::string_view text, char separator);

    std::size_t size() const { return m_parts.size(); }
    /// Empty for a part that is missing.
    std::string_view text(std::size_t index) const { return index < size() ? m_parts[index] : std::string_view(); }
    bool has(std::size_t index) const { return !text(index).empty(); }
    int number(std::size_t index) const { return parseInt(text(index)); }

private:
    std::vector<std::string_view> m_parts;
};

} // namespace lumidor
