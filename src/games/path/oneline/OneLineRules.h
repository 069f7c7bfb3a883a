// The rules of ONELINE as plain values: the figure's bulbs and lines, the passes that light them, the stroke that
// joins the passes, the clear test, the solution's step numbers that hints reveal, and undo.
#pragma once

#include <cstddef>
#include <vector>

namespace lumidor {

/// A cell of the fine grid the figures are drawn on: column from the left, row from the bottom.
struct OneLineCell {
    int column = 0;
    int row = 0;
    bool operator==(const OneLineCell&) const = default;
};

/// No cell: the stroke has not begun, or no touch was marked.
constexpr OneLineCell kNoOneLineCell{-1, -1};

/// How a line may be passed: either way, from its start to its end only, or from its end to its start only.
enum class OneLineWay { Either = 0, StartToEnd = 1, EndToStart = 2 };

/// One line of the figure as the stage gives it, and how far it is lit.
struct OneLineLine {
    OneLineCell start;
    OneLineCell end;
    /// The stage's kind; kinds other than 0, 1 and 2 can never be passed.
    int way = 0;
    /// 1, or 2 for the second line between the same two bulbs.
    int passCount = 1;
    /// The first line of a double pair draws no unlit line of its own; the second's stands for both.
    bool hasGray = true;
    bool grayShown = true;
    bool lit = false;
    /// The way the player last passed it.
    OneLineCell from;
    OneLineCell to;
};

struct OneLineBulb {
    OneLineCell cell;
    bool lit = false;
    /// The solution's steps that end on this bulb, ascending.
    std::vector<int> steps;
    /// How many of them hints have revealed.
    int shown = 0;
};

/// One number a hint revealed: which bulb, and the step.
struct OneLineReveal {
    std::size_t bulb = 0;
    int step = 0;
};

class OneLineRules {
public:
    /// The figure as the stage lists it; lines in the order of the solution. A bulb off the grid is left out, and so
    /// is a line whose bulbs are missing.
    OneLineRules(const std::vector<OneLineCell>& bulbs, const std::vector<OneLineLine>& lines);

    const std::vector<OneLineBulb>& bulbs() const { return m_bulbs; }
    const std::vector<OneLineLine>& lines() const { return m_lines; }
    /// The lines lit by each accepted pass, in order: for a double pair, its first line, then its second.
    const std::vector<std::size_t>& history() const { return m_history; }
    OneLineCell strokeEnd() const { return m_strokeEnd; }
    bool hasStroke() const { return m_strokeEnd != kNoOneLineCell; }
    bool empty() const { return m_lines.empty(); }

    /// The first bulb at the cell, or -1.
    int bulbAt(OneLineCell cell) const;
    /// Whether a line may be passed from a to b.
    static bool passable(const OneLineLine& line, OneLineCell a, OneLineCell b);

    /// The tutorial accepts only its current line, from its start to its end, one after the other.
    void setTutorial(bool on) { m_tutorial = on; }
    bool tutorial() const { return m_tutorial; }
    /// The line the tutorial shows next; the line count once all are drawn.
    std::size_t tutorialStep() const { return m_tutorial ? m_history.size() : 0; }
    /// Whether a stroke may begin on the bulb: in the tutorial only at the current line's start.
    bool mayStartAt(OneLineCell cell) const;

    /// Begins a stroke on the bulb and lights it.
    void startStroke(OneLineCell cell);
    /// Lights one pass from the stroke's end to the cell when the rules allow it, lights the bulb there and moves
    /// the stroke's end to it.
    bool pass(OneLineCell to);
    /// A stroke that lit fewer than two bulbs is dropped when its touch ends.
    void dropShortStroke();
    /// Every line lit; the first of a double pair counts through its second.
    bool allLit() const;
    /// Takes the last pass back; false when there was none.
    bool undo();

    /// The next three steps of the solution, each on the first bulb that holds it; empty when none is left.
    std::vector<OneLineReveal> reveal();
    /// Whether reveal() would show a step.
    bool canReveal() const;
    int hintsGiven() const { return m_hints; }

private:
    /// The first bulb that holds the step of the solution, or the bulb count.
    std::size_t holderOf(int step) const;
    bool light(OneLineCell from, OneLineCell to);
    std::vector<std::size_t> candidates(OneLineCell from, OneLineCell to) const;
    void relightBulbs();
    void numberSteps();

    std::vector<OneLineBulb> m_bulbs;
    std::vector<OneLineLine> m_lines;
    std::vector<std::size_t> m_history;
    OneLineCell m_strokeEnd = kNoOneLineCell;
    bool m_tutorial = false;
    int m_hints = 0;
};

} // namespace lumidor
