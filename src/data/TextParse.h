// Reads numbers and compound cells out of table and saved texts, whatever they hold.
#pragma once

#include <array>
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

/// Each part between separators, empty ones too, in order; without a vector, for the hot loops of the stage tables.
template <class Take>
void forEachPart(std::string_view text, char separator, Take take) {
    // Most parts are a few characters long, where a plain loop beats a call to search for each.
    const char* start = text.data();
    const char* const end = start + text.size();
    for (const char* at = start; at != end; ++at)
        if (*at == separator) {
            take(std::string_view(start, at));
            start = at + 1;
        }
    take(std::string_view(start, end));
}

/// The items of a list. Empty ones are dropped, so a list may end with its separator.
template <class Take>
void forEachItem(std::string_view text, char separator, Take take) {
    forEachPart(text, separator, [&take](std::string_view item) {
        if (!item.empty()) take(item);
    });
}
std::vector<std::string_view> splitList(std::string_view text, char separator);
std::vector<int> parseIntList(std::string_view text, char separator);

/// The items that a separator follows, empty ones too. What comes after the last separator is unfinished and left out.
std::vector<std::string_view> splitTerminated(std::string_view text, char separator);

/// Parts that mean something by their position, so an empty one keeps its place. They point into the text.
class Parts {
public:
    Parts(std::string_view text, char separator);

    std::size_t size() const { return m_size; }
    /// Empty for a part that is missing.
    std::string_view text(std::size_t index) const {
        if (index >= m_size) return {};
        return index < kHeld ? std::string_view(m_held[index].data, m_held[index].size) : m_more[index - kHeld];
    }
    bool has(std::size_t index) const { return !text(index).empty(); }
    int number(std::size_t index) const { return parseInt(text(index)); }

private:
    /// Stage cells are read a few parts at a time, tens of thousands of times a table, so those few take no allocation.
    static constexpr std::size_t kHeld = 8;
    /// Left unset until a part is kept: clearing them cost more than all the rest of reading a short cell.
    struct Held {
        const char* data;
        std::size_t size;
    };
    std::array<Held, kHeld> m_held;
    std::vector<std::string_view> m_more;
    std::size_t m_size = 0;
};

} // namespace lumidor
