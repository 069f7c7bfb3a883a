/*
 * Turns progress text into stage cells and back. Merging joins each digit into its cell with OR,
 * writing clamps each cell to one digit, and a text of the older length can be widened to match
 * the nine rows.
 */
#include "data/ProgressDigits.h"

#include "data/GameTypes.h"

#include <algorithm>

namespace lumidor {
namespace {

constexpr std::size_t kOldLength = 7 * kStagesPerPackage;
/// Where the two packages that the older form lacked go in.
constexpr std::size_t kFirstInsertion = 250;
// Counted after the first insertion: old row 5 is then row 6 and ends at 350, so old row 6 becomes
// row 8.
constexpr std::size_t kSecondInsertion = 350;

} // namespace

std::optional<signed char> digitValue(char c) {
    if (c < '0' || c > '9') return std::nullopt;
    // Digits 0 to 3 hold two bits that mergeDigits joins with OR, so 1 and 2 make 3.
    return static_cast<signed char>(c <= '3' ? c - '0' : 1);
}

std::optional<signed char> tierValue(char c) {
    if (c < '0' || c > '9') return std::nullopt;
    return static_cast<signed char>(c - '0');
}

void mergeDigits(StageDigits& digits, std::string_view text) {
    const std::size_t length = std::min<std::size_t>(text.size(), kDigitRows * kStagesPerPackage);
    for (std::size_t j = 0; j < length; ++j)
        if (const auto value = digitValue(text[j])) digits[j / kStagesPerPackage][j % kStagesPerPackage] |= *value;
}

std::string digitsText(const StageDigits& digits, int stageCount) {
    // A negative count gives an empty text.
    stageCount = std::clamp(stageCount, 0, kDigitRowCells);
    std::string text;
    text.reserve(static_cast<std::size_t>(kDigitRows) * static_cast<std::size_t>(stageCount));
    for (const auto& row : digits)
        for (int cell = 0; cell < stageCount; ++cell) text += static_cast<char>('0' + std::clamp<int>(row[cell], 0, 9));
    return text;
}

std::string widenOldProgress(int game, std::string text) {
    if (game == DEZADIRI || text.size() != kOldLength) return text;
    text.insert(kFirstInsertion, kStagesPerPackage, '0');
    text.insert(kSecondInsertion, kStagesPerPackage, '0');
    return text;
}

} // namespace lumidor
