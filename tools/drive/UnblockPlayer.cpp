#include "drive/UnblockPlayer.h"

#include "UnblockPuzzle.h"
#include "drive/Players.h"

#include "core/GameBase.h"
#include "data/GameData.h"
#include "games/rearrange/unblock/UnblockGamePlay.h"

#include <algorithm>
#include <cmath>

namespace lumidor {
namespace {

constexpr std::size_t kSolveCap = 2000000;
/// A released block glides onto its cells at 0.1 s a cell; the player lets it land before the next drag.
constexpr float kBlockLands = 0.5F;
/// The goal block's last drag: well past the half cell that lets it out, short of a whole one.
constexpr float kExitDrag = 0.75F;
/// The exit move, the lights and the board's way to the result screen.
constexpr float kClearTakes = 3;

const UnblockGamePlay* running() {
    const GameBase* host = GameBase::getShareGameBase();
    return host ? dynamic_cast<const UnblockGamePlay*>(host->getRunningGame()) : nullptr;
}

std::string start(HeadlessGame& game, const StageId& id) {
    if (std::string error = startAsTheStageListDoes(game, id); !error.empty()) return error;
    game.advance(1);
    if (!running()) return "the stage did not start";
    return {};
}

/// The blocks of the stage record that still show a piece on the board, the goal block first.
std::optional<stagegen::SlideBoard> shownBoard(const UnblockGamePlay& play, int number) {
    const auto& stages = GameData::getShareGameData()->fnGetUnblockStageList();
    const auto at = std::ranges::find_if(stages, [number](const tagUNBLOCKSTAGEINFO& s) { return s.stage == number; });
    if (at == stages.end() || at->size.width != at->size.height) return std::nullopt;
    const int side = static_cast<int>(at->size.width);
    stagegen::SlideBoard board{
        .side = side, .exitX = static_cast<int>(at->Goal.x), .exitY = static_cast<int>(at->Goal.y), .blocks = {}};
    for (const tagUNBLOCKONEBLOCKINFO& record : at->data) {
        if (record.m_vecPos.empty()) continue;
        const bool shown = std::ranges::all_of(record.m_vecPos, [&](Vec2 cell) {
            const tagUNBLOCKTILEINFO* tile = play.tileAt({static_cast<int>(cell.x), static_cast<int>(cell.y)});
            return tile && tile->pBlockSprite;
        });
        if (!shown) continue;
        int lowX = side, lowY = side;
        for (const Vec2 cell : record.m_vecPos) {
            lowX = std::min(lowX, static_cast<int>(cell.x));
            lowY = std::min(lowY, static_cast<int>(cell.y));
        }
        const stagegen::SlideBlock block{.horizontal = record.m_nDirect == 1,
                                         .length = static_cast<int>(record.m_vecPos.size()),
                                         .x = lowX,
                                         .y = lowY,
                                         .goal = record.m_nType == 2};
        if (block.goal)
            board.blocks.insert(board.blocks.begin(), block);
        else
            board.blocks.push_back(block);
    }
    if (board.blocks.empty() || !board.blocks.front().goal) return std::nullopt;
    return board;
}

/// Where a cell's centre is on the screen, in design points.
Vec2 centreOf(const UnblockGamePlay& play, int x, int y) {
    const tagUNBLOCKTILEINFO* tile = play.tileAt({x, y});
    return tile ? HeadlessGame::toDesign(play.board()->convertToWorldSpace(tile->vPos)) : Vec2{};
}

/// Drags the block from its lowest cell by the given number of cells along its axis.
void slide(HeadlessGame& game, const UnblockGamePlay& play, const stagegen::SlideBlock& block, float cells) {
    const Vec2 from = centreOf(play, block.x, block.y);
    const Vec2 next = centreOf(play, block.x + (block.horizontal ? 1 : 0), block.y + (block.horizontal ? 0 : 1));
    const Vec2 to = from + (next - from) * cells;
    const std::vector<Vec2> points{from, to};
    game.drag(points);
    game.wait(kBlockLands);
}

std::string solve(HeadlessGame& game, const StageId& id) {
    const UnblockGamePlay* play = running();
    if (!play || !play->board()) return "the board is not there";
    std::optional<stagegen::SlideBoard> board = shownBoard(*play, stageNumber(id.package, id.stage));
    if (!board) return "the board shows no goal block on a square board";
    const auto steps = stagegen::solveBoard(*board, kSolveCap);
    if (!steps) return "no slides let the goal block out";
    for (const stagegen::SlideStep& step : *steps) {
        stagegen::SlideBlock& block = board->blocks[step.block];
        const int from = block.horizontal ? block.x : block.y;
        slide(game, *play, block, static_cast<float>(step.place - from));
        (block.horizontal ? block.x : block.y) = step.place;
    }
    // The last drag lets the goal block out: towards the exit, or away from it when the block already touches it.
    const stagegen::SlideBlock& goal = board->blocks.front();
    const int low = goal.horizontal ? goal.x : goal.y, high = low + goal.length - 1, last = board->side - 1;
    const bool farExit = goal.horizontal ? board->exitX != 0 : board->exitY != 0;
    const bool toExit = farExit ? high < last : low > 0;
    slide(game, *play, goal, (farExit == toExit ? 1 : -1) * kExitDrag);
    game.wait(kClearTakes);
    if (!play->fnIsSolved()) return "the goal block did not leave";
    return clearRecorded(id);
}

} // namespace

GamePlayer unblockPlayer() {
    return {UNBLOCK, start, solve};
}

} // namespace lumidor
