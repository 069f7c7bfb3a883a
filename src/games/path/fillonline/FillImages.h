// The pictures of FILL_ONE_LINE's pieces; "{:04d}" takes the stage's colour set.
#pragma once

namespace lumidor::fillimages {

// Gives the paths of the pictures that the board, the hints and the clear effect load. Paths with
// a placeholder must be formatted with the colour set first, so set 7 ends in 0007.png; the others
// are used as they stand.
constexpr const char* kBack = "game/fillplay/fill_block_back_a.png";
constexpr const char* kStart = "game/fillplay/fill_block_start_off{:04d}.png";
constexpr const char* kEnd = "game/fillplay/fill_block_end_off{:04d}.png";
constexpr const char* kMiddle = "game/fillplay/fill_block_middle_off{:04d}.png";
constexpr const char* kCurve = "game/fillplay/fill_block_curve_off{:04d}.png";
// Shown on each cell of the path during the clear, not just on the start cell.
constexpr const char* kBurst = "game/fillplay/fill_block_start_on{:04d}.png";
constexpr const char* kLitEnd = "game/fillplay/fill_block_end_on{:04d}.png";
constexpr const char* kLitMiddle = "game/fillplay/fill_block_middle_on{:04d}.png";
constexpr const char* kLitCurve = "game/fillplay/fill_block_curve_on{:04d}.png";
constexpr const char* kLineStart = "game/fillplay/fill_line_start.png";
constexpr const char* kLineEnd = "game/fillplay/fill_line_end.png";
constexpr const char* kLineMiddle = "game/fillplay/fill_line_middle.png";
constexpr const char* kLineCurve = "game/fillplay/fill_line_curve.png";
constexpr const char* kHand = "game/fillplay/square_tuto_hand0002.png";

} // namespace lumidor::fillimages
