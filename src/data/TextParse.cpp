/*
 * Parses numbers with from_chars after stripping what it rejects, and builds the list functions on
 * the shared part walker. They differ in what they drop: empty items, or the unfinished last one.
 */
#include "data/TextParse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace lumidor {
namespace {

constexpr int kLowestInt = std::numeric_limits<int>::min();
constexpr int kHighestInt = std::numeric_limits<int>::max();

/// from_chars takes neither blanks nor a plus sign.
std::string_view withoutLeadIn(std::string_view text) {
    while (!text.empty() && (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r'))) text.remove_prefix(1);
    // The plus stays in "+-5", so the parse stops at it and gives 0, not -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

std::vector<std::string_view> splitEverywhere(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    pieces.reserve(std::ranges::count(text, separator) + 1);
    forEachPart(text, separator, [&pieces](std::string_view piece) { pieces.push_back(piece); });
    return pieces;
}

} // namespace

int parseInt(std::string_view text) {
    text = withoutLeadIn(text);
    int value = 0;
    // On overflow from_chars leaves the value unchanged, so the sign picks the limit.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? kLowestInt : kHighestInt;
    return value;
}

double atof_My(std::string_view text) {
    text = withoutLeadIn(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int truncateToInt(double value) {
    // Converting a double outside the range of int is undefined, so the clamp comes before the
    // cast. NaN is tested apart because clamp would let it through.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, kLowestInt, kHighestInt));
}

std::vector<std::string_view> splitList(std::string_view text, char separator) {
    auto items = splitEverywhere(text, separator);
    std::erase(items, std::string_view());
    return items;
}

std::vector<int> parseIntList(std::string_view text, char separator) {
    std::vector<int> numbers;
    // One more than the separators is an upper bound, as empty items are skipped.
    numbers.reserve(std::ranges::count(text, separator) + 1);
    forEachItem(text, separator, [&numbers](std::string_view item) { numbers.push_back(parseInt(item)); });
    return numbers;
}

std::vector<std::string_view> splitTerminated(std::string_view text, char separator) {
    auto items = splitEverywhere(text, separator);
    // There is a last part even for an empty text, so pop_back always has one to remove. "a#b#c"
    // gives a and b.
    items.pop_back();
    return items;
}

// The first eight parts go to the fixed array and later ones to the vector, so part 8 is
// m_more[0]. m_size counts both and tells text() which entries were set.
Parts::Parts(std::string_view text, char separator) {
    const auto keep = [this](std::string_view part) {
        if (m_size < kHeld)
            m_held[m_size] = {part.data(), part.size()};
        else
            m_more.push_back(part);
        ++m_size;
    };
    forEachPart(text, separator, keep);
}

} // namespace lumidor
