/*
 * Keeps the state of one figure: which bulbs and lines are lit, where the stroke ends, and the
 * solution's step numbers. The constructor filters the stage and numbers its steps. A stroke then
 * begins with startStroke and grows through pass, which lets light pick the line and append its
 * index to m_history. That history is what undo pops and what relightBulbs rebuilds the lit bulbs
 * from. Hints run beside the stroke, with m_hints counting the groups of steps already revealed.
 */
#include "games/path/oneline/OneLineRules.h"

#include <algorithm>

namespace lumidor {
namespace {

// The same 33 by 42 as kOneLineGridColumns and kOneLineGridRows in the play layer's header; change
// them together.
constexpr int kGridColumns = 33;
constexpr int kGridRows = 42;
constexpr int kStepsPerHint = 3;

bool onGrid(OneLineCell cell) {
    return cell.column >= 0 && cell.column < kGridColumns && cell.row >= 0 && cell.row < kGridRows;
}

} // namespace

OneLineRules::OneLineRules(const std::vector<OneLineCell>& bulbs, const std::vector<OneLineLine>& lines) {
    // Bulbs off the grid are dropped but the order is kept, because the play layer uses a bulb's
    // index here for its m_vecBulbInfo too.
    for (const OneLineCell cell : bulbs)
        if (onGrid(cell)) m_bulbs.push_back({.cell = cell, .lit = false, .steps = {}, .shown = 0});
    std::vector<bool> drawn;
    for (const OneLineLine& given : lines) {
        // One flag per given line, dropped ones included, so that the numbering loop below can
        // still index by the given order.
        drawn.push_back(bulbAt(given.start) >= 0 && bulbAt(given.end) >= 0);
        if (!drawn.back()) continue;
        OneLineLine line{.start = given.start, .end = given.end, .way = given.way};
        // A second line between the same two bulbs makes a pair: one dotted unlit line stands for both.
        const auto twin =
            std::ranges::find_if(m_lines, [&](const OneLineLine& x) { return passable(x, given.start, given.end); });
        // The twin is an iterator into m_lines, so it is used up before push_back may move the
        // vector.
        if (twin != m_lines.end()) {
            twin->hasGray = twin->grayShown = false;
            line.passCount = 2;
        }
        m_lines.push_back(line);
    }
    // The solution's first line numbers both its ends, every later one the bulb it reaches.
    int step = 1;
    // Lines A to B, B to C and C to A give A the steps 1 and 4, B 2 and C 3.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!drawn[i]) continue;
        const bool backwards = lines[i].way == static_cast<int>(OneLineWay::EndToStart);
        const OneLineCell from = backwards ? lines[i].end : lines[i].start;
        const OneLineCell to = backwards ? lines[i].start : lines[i].end;
        if (i == 0) m_bulbs[static_cast<std::size_t>(bulbAt(from))].steps.push_back(step++);
        m_bulbs[static_cast<std::size_t>(bulbAt(to))].steps.push_back(step++);
    }
    // Hints reveal steps in rising order, so with sorted steps the first `shown` entries are the
    // revealed ones, which fnTick cycles through.
    for (OneLineBulb& bulb : m_bulbs) std::ranges::sort(bulb.steps);
}

// Returns -1 for a cell without a bulb; callers test for that before they index m_bulbs.
int OneLineRules::bulbAt(OneLineCell cell) const {
    const auto found = std::ranges::find(m_bulbs, cell, &OneLineBulb::cell);
    return found == m_bulbs.end() ? -1 : static_cast<int>(found - m_bulbs.begin());
}

// Tells whether a stroke may run from a to b along this line, lit or not. A way outside the three
// known values lets nothing through.
bool OneLineRules::passable(const OneLineLine& line, OneLineCell a, OneLineCell b) {
    switch (line.way) {
    case static_cast<int>(OneLineWay::Either):
        return (line.start == a && line.end == b) || (line.start == b && line.end == a);
    case static_cast<int>(OneLineWay::StartToEnd): return line.start == a && line.end == b;
    case static_cast<int>(OneLineWay::EndToStart): return line.end == a && line.start == b;
    default: return false;
    }
}

// In the tutorial only the start of the current step's line will do, and nothing once the steps
// run out.
bool OneLineRules::mayStartAt(OneLineCell cell) const {
    if (bulbAt(cell) < 0) return false;
    if (!m_tutorial) return true;
    const std::size_t step = tutorialStep();
    return step < m_lines.size() && m_lines[step].start == cell;
}

// Writes no history, so undo can't take back a stroke that has passed no line yet.
void OneLineRules::startStroke(OneLineCell cell) {
    const int bulb = bulbAt(cell);
    if (bulb < 0) return;
    m_strokeEnd = cell;
    m_bulbs[static_cast<std::size_t>(bulb)].lit = true;
}

std::vector<std::size_t> OneLineRules::candidates(OneLineCell from, OneLineCell to) const {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (passable(m_lines[i], from, to)) found.push_back(i);
    return found;
}

// Lights the line between two bulbs, or returns false and changes nothing. One candidate can be
// passed once, a pair twice; no candidate, or more than two, is refused.
bool OneLineRules::light(OneLineCell from, OneLineCell to) {
    if (m_tutorial) {
        const std::size_t step = tutorialStep();
        if (step >= m_lines.size() || m_lines[step].end != to) return false;
    }
    std::vector<std::size_t> found = candidates(from, to);
    // Stores the direction travelled, not the line's own, since undo and relightBulbs read it
    // back.
    const auto take = [&](std::size_t i) {
        m_lines[i].lit = true;
        m_lines[i].from = from;
        m_lines[i].to = to;
        m_history.push_back(i);
    };
    if (found.size() == 1) {
        OneLineLine& line = m_lines[found[0]];
        if (line.lit) return false;
        line.grayShown = false;
        take(found[0]);
        return true;
    }
    if (found.size() != 2) return false;
    // Puts the pair's first line, passCount 1, ahead of its second.
    std::ranges::stable_sort(found, {}, [this](std::size_t i) { return m_lines[i].passCount; });
    OneLineLine& first = m_lines[found[0]];
    OneLineLine& second = m_lines[found[1]];
    if (first.passCount != 1 || second.lit) return false;
    first.grayShown = second.grayShown = false;
    if (!first.lit) {
        take(found[0]);
        return true;
    }
    // With a pair at indexes 3 and 4, the first pass lights 3 and the second darkens 3 and lights
    // 4, leaving 3, 4 in the history. A third pass is refused because 4 is lit.
    first.lit = false;
    take(found[1]);
    return true;
}

bool OneLineRules::pass(OneLineCell to) {
    const int bulb = bulbAt(to);
    // light needs the old end of the stroke, so m_strokeEnd moves only after it succeeds.
    if (!hasStroke() || bulb < 0 || !light(m_strokeEnd, to)) return false;
    m_strokeEnd = to;
    m_bulbs[static_cast<std::size_t>(bulb)].lit = true;
    return true;
}

// A stroke that has lit only its starting bulb is forgotten; with two or more bulbs lit it stays
// and can be continued.
void OneLineRules::dropShortStroke() {
    if (std::ranges::count(m_bulbs, true, &OneLineBulb::lit) >= 2) return;
    m_strokeEnd = kNoOneLineCell;
    for (OneLineBulb& bulb : m_bulbs) bulb.lit = false;
}

bool OneLineRules::allLit() const {
    // The first line of a double pair is lit only between the pair's two passes; its second line tells.
    const auto standsAside = [this](const OneLineLine& line) {
        return line.passCount == 1 && std::ranges::any_of(m_lines, [&](const OneLineLine& x) {
                   return x.passCount == 2 && passable(x, line.start, line.end);
               });
    };
    // True for a figure without lines, which is why fnIsSolved asks empty() first.
    return std::ranges::all_of(m_lines, [&](const OneLineLine& line) { return line.lit || standsAside(line); });
}

bool OneLineRules::undo() {
    if (m_history.empty()) return false;
    OneLineLine& last = m_lines[m_history.back()];
    const std::vector<std::size_t> found = candidates(last.from, last.to);
    // Undoing the only pass leaves no stroke at all: the end is cleared, and the empty history
    // makes relightBulbs darken the starting bulb too.
    if (m_history.size() == 1) {
        if (last.hasGray)
            last.grayShown = true;
        else
            for (const std::size_t i : found) m_lines[i].grayShown = m_lines[i].hasGray;
        last.lit = false;
        m_strokeEnd = kNoOneLineCell;
    } else {
        if (found.size() == 1) {
            m_lines[found[0]].grayShown = m_lines[found[0]].hasGray;
            m_lines[found[0]].lit = false;
        } else if (found.size() == 2 && m_lines[found[0]].passCount == 1) {
            OneLineLine& first = m_lines[found[0]];
            OneLineLine& second = m_lines[found[1]];
            if (first.lit && !second.lit) {
                first.lit = false;
                second.grayShown = second.hasGray;
            } else if (!first.lit && second.lit) {
                // Returns to the state between the two passes; the first line still has its own
                // from and to, as the second pass wrote only to the second line.
                first.lit = true;
                second.lit = false;
                first.grayShown = second.grayShown = false;
            }
        }
        m_strokeEnd = last.from;
    }
    m_history.pop_back();
    relightBulbs();
    return true;
}

// Rebuilds from the history instead of darkening one bulb, because a bulb may also be an end of an
// earlier pass.
void OneLineRules::relightBulbs() {
    for (OneLineBulb& bulb : m_bulbs) bulb.lit = false;
    for (const std::size_t i : m_history)
        for (const OneLineCell cell : {m_lines[i].from, m_lines[i].to})
            if (const int bulb = bulbAt(cell); bulb >= 0) m_bulbs[static_cast<std::size_t>(bulb)].lit = true;
}

// Returns m_bulbs.size() when no bulb has the step; reveal and canReveal test for it.
std::size_t OneLineRules::holderOf(int step) const {
    const auto holder = std::ranges::find_if(
        m_bulbs, [step](const OneLineBulb& bulb) { return std::ranges::find(bulb.steps, step) != bulb.steps.end(); });
    return static_cast<std::size_t>(holder - m_bulbs.begin());
}

std::vector<OneLineReveal> OneLineRules::reveal() {
    std::vector<OneLineReveal> shown;
    for (int k = 1; k <= kStepsPerHint; ++k) {
        // With no hints given this yields steps 1 to 3, after one hint 4 to 6. Of 7 steps the
        // third hint shows only step 7.
        const int step = m_hints * kStepsPerHint + k;
        const std::size_t holder = holderOf(step);
        if (holder == m_bulbs.size()) continue;
        ++m_bulbs[holder].shown;
        shown.push_back({holder, step});
    }
    // A call that finds nothing leaves the count alone.
    if (!shown.empty()) ++m_hints;
    return shown;
}

// Looks at the same three steps as the next reveal, without counting them as shown.
bool OneLineRules::canReveal() const {
    for (int k = 1; k <= kStepsPerHint; ++k)
        if (holderOf(m_hints * kStepsPerHint + k) != m_bulbs.size()) return true;
    return false;
}

} // namespace lumidor
