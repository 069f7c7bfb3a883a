// The rules of the one-stroke figures, as their stage table holds them: bulbs on a fine grid and the straight lines
// between them, written in the order of one stroke that draws them all.
#pragma once

#include <string>
#include <vector>

namespace lumidor::stagegen {

constexpr int kOneLineColumns = 33;
constexpr int kOneLineRows = 42;

/// Kinds of line: either way, one way from a to b, one way from b to a.
enum OneLineKind { kEitherWay = 0, kAToB = 1, kBToA = 2 };

/// Cells are numbered column + 33 × row.
struct OneLineLine {
    int a = 0;
    int b = 0;
    int kind = kEitherWay;
    /// Where the stroke enters and leaves the line as it is written.
    int from() const { return kind == kBToA ? b : a; }
    int to() const { return kind == kBToA ? a : b; }
};

struct OneLineStage {
    std::vector<int> bulbs;
    std::vector<OneLineLine> lines; ///< in the order of the stroke
};

struct OneLineSolve {
    bool found = false;
    long nodes = 0; ///< passes the search tried
};

/// Looks for one stroke that passes every line once, each one-way line along its arrow, starting from each bulb in
/// turn; gives up after budget passes.
OneLineSolve solveOneLine(const OneLineStage& stage, long budget);

/// What breaks the rules of a stage: cells off the grid, bulbs too close or all in a row, lines that miss their
/// bulbs, run over another bulb or come three to a pair, doubles that are not two-way, and a written order that is
/// not one stroke. Empty when it keeps them.
std::vector<std::string> oneLineRuleFaults(const OneLineStage& stage);

/// The two parts of a stage's record: "n^n…" and "a#b#kind^…".
std::string bulbText(const OneLineStage& stage);
std::string lineText(const OneLineStage& stage);
OneLineStage parseOneLine(std::string_view bulbs, std::string_view lines);

/// The same for every turned, mirrored, moved or evenly scaled copy of the figure.
std::string oneLineKey(const OneLineStage& stage);

} // namespace lumidor::stagegen
