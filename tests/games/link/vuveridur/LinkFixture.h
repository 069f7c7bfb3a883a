// Small VUVERIDUR stages written as their paths, and the steps of a touch as the play layer runs them.
#pragma once

#include "games/link/vuveridur/LinkRules.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ostream>

namespace lumidor {

inline std::ostream& operator<<(std::ostream& out, const GridPos& p) {
    return out << '(' << p.x << ", " << p.y << ')';
}

/// A square stage; each path is its cells from one bulb to the other, as (column, row).
inline tagBAGICDATA linkStage(int side, const std::vector<std::vector<GridPos>>& paths, int number = 2) {
    tagBAGICDATA stage{number, side, side};
    for (std::size_t k = 0; k < paths.size(); ++k) {
        tagDOTINFO path{static_cast<int>(k) + 1};
        for (const GridPos p : paths[k]) path.m_vecMapPos.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
        path.m_vStartPos = path.m_vecMapPos.front();
        path.m_vEndPos = path.m_vecMapPos.back();
        stage.dot.push_back(path);
    }
    return stage;
}

/// The same stage as a row of the stage file.
inline std::string linkRow(const tagBAGICDATA& stage) {
    std::string dot;
    for (const tagDOTINFO& path : stage.dot) {
        if (!dot.empty()) dot += '^';
        std::string cells;
        for (const Vec2 p : path.m_vecMapPos)
            cells += fmt::format("{}{}", cells.empty() ? "" : "#",
                                 static_cast<int>(p.y) * stage.size_w + static_cast<int>(p.x));
        dot += cells;
    }
    return fmt::format("{},{},{},{}", stage.stage, stage.size_w, stage.size_h, dot);
}

/// The cells of a colour's line, in drawing order.
inline std::vector<GridPos> lineCells(const LinkRules& rules, int color) {
    std::vector<GridPos> cells;
    if (const LinkLine* line = rules.lineOf(color))
        for (const int c : line->cells) cells.push_back(rules.cell(c).pos);
    return cells;
}

/// A touch that begins on the first cell and moves over the others, without its end.
inline void press(LinkRules& rules, const std::vector<GridPos>& cells) {
    rules.beginDrag(rules.cellAt(cells.front()));
    for (std::size_t i = 1; i < cells.size() && rules.dragCell() != kNoCell; ++i) {
        rules.fnIntegratedLineConnect(rules.dragCell(), rules.cellAt(cells[i]), false, true, 0);
        rules.fnLineCheck();
    }
}

/// The end of the touch; true when undo would change something.
inline bool lift(LinkRules& rules) {
    rules.fnEndTouchFindBulbAndConnect();
    const bool undoable = rules.settleTouch();
    rules.updateTutorialColor();
    rules.endDrag();
    return undoable;
}

inline bool drag(LinkRules& rules, const std::vector<GridPos>& cells) {
    press(rules, cells);
    return lift(rules);
}

} // namespace lumidor
