/*
 * Writes each of the eight turned and mirrored forms of the marks as sorted text and keeps the
 * smallest, so the order of marks and of groups has no effect on the key.
 */
#include "Symmetry.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace lumidor::stagegen {
namespace {

constexpr int kForms = 8;

Mark turned(Mark mark, int form, int side) {
    const int last = side - 1;
    // The mirror comes before the turns: with side 3, form 5 takes (0, 1) to (2, 1) and then, by
    // one turn, to (1, 2).
    if (form & 4) mark.x = last - mark.x;
    for (int turn = 0; turn < (form & 3); ++turn) mark = {last - mark.y, mark.x, mark.label};
    return mark;
}

std::string keyOf(std::vector<MarkGroup> groups) {
    for (MarkGroup& group : groups) std::ranges::sort(group);
    std::ranges::sort(groups);
    std::string key;
    for (const MarkGroup& group : groups) {
        for (const Mark& mark : group) key += fmt::format("{},{},{};", mark.x, mark.y, mark.label);
        key += '|';
    }
    return key;
}

} // namespace

std::string symmetryKey(const std::vector<MarkGroup>& groups, int side) {
    int span = side;
    if (side == 0)
        for (const MarkGroup& group : groups)
            for (const Mark& mark : group) span = std::max({span, mark.x + 1, mark.y + 1});
    std::string best;
    for (int form = 0; form < kForms; ++form) {
        std::vector<MarkGroup> moved = groups;
        int minX = INT_MAX, minY = INT_MAX;
        for (MarkGroup& group : moved)
            for (Mark& mark : group) {
                mark = turned(mark, form, span);
                minX = std::min(minX, mark.x);
                minY = std::min(minY, mark.y);
            }
        if (side == 0)
            for (MarkGroup& group : moved)
                for (Mark& mark : group) mark = {mark.x - minX, mark.y - minY, mark.label};
        std::string key = keyOf(std::move(moved));
        // Form 0 is taken without comparing, because an empty best would sort below any key with
        // marks in it.
        if (form == 0 || key < best) best = std::move(key);
    }
    return best;
}

} // namespace lumidor::stagegen
