// Reads and writes the progress digits of one game as text, in the one way that loads and merges share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumidor {

constexpr int kDigitRows = 9;
constexpr int kDigitRowCells = 150;
using StageDigits = signed char[kDigitRows][kDigitRowCells];

/// What a character of a stored or cloud progress string adds to a cell. A digit above 3 counts as a first-tab
/// clear; anything that is no digit adds nothing.
std::optional<signed char> digitValue(char c);
/// A mission tier, one decimal digit.
std::optional<signed char> tierValue(char c);

/// Character j goes to row j / 50, cell j mod 50. A cell only gains: a clear on either side stays.
void mergeDigits(StageDigits& digits, std::string_view text);
/// Nine rows of the given number of digits.
std::string digitsText(const StageDigits& digits, int stageCount);
/// The form of seven packages a tab becomes nine: empty packages 5 and 7 go in. DEZADIRI never had it.
std::string widenOldProgress(int game, std::string text);

} // namespace lumidor
