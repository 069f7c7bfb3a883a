#include "drive/RollerSplatPlayer.h"

#include "core/GameBase.h"
#include "data/GameData.h"
#include "data/TextParse.h"
#include "present/GameMath.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace lumidor {
namespace {

/// The solution field follows the seventh comma of a stage line.
constexpr int kFieldsBeforeMoves = 7;
/// The board's place in design points, and how far a finger swipes from it.
constexpr Vec2 kBoardCentre{360, 640};
constexpr float kSwipe = 150;
/// Frames a roll takes per cell at most, and the frames its bounce and splat are given before the next swipe.
constexpr float kFramesPerCell = 1.4F;
constexpr int kSettleFrames = 4;
constexpr int kLastRollFrames = 40;
/// The clear is scheduled with the last paint and recorded a twentieth of a second later.
constexpr float kClearRecorded = 0.2F;

struct Move {
    int col = 0;
    int row = 0;
    int dir = 0;
};

/// The moves of the stage's line in the stage table, read here so that the player needs nothing of the game.
std::vector<Move> movesOf(std::string_view line) {
    for (int field = 0; field < kFieldsBeforeMoves; ++field) {
        const auto comma = line.find(',');
        if (comma == std::string_view::npos) return {};
        line.remove_prefix(comma + 1);
    }
    std::vector<Move> moves;
    for (const std::string_view item : splitList(line, '^')) {
        const Parts parts(item, '#');
        moves.push_back({parts.number(0), parts.number(1), parts.number(2)});
    }
    return moves;
}

/// A swipe in the stage line's direction (0 up, 1 down, 2 left, 3 right) across the middle of the board.
void swipe(HeadlessGame& game, int dir) {
    constexpr std::array<Vec2, 4> kWays{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    const Vec2 from = kBoardCentre;
    const std::array points{from, from + kWays[static_cast<std::size_t>(dir & 3)] * kSwipe};
    game.drag(points);
}

std::string start(HeadlessGame& game, const StageId& id) {
    if (std::string error = startAsTheStageListDoes(game, id); !error.empty()) return error;
    game.advance(1);
    const GameBase* host = GameBase::getShareGameBase();
    if (!host || host->getRunningGameName() != ROLLER_SPLAT) return "the stage did not start";
    return {};
}

std::string solve(HeadlessGame& game, const StageId& id) {
    const std::vector<std::string>& lines = GameData::getShareGameData()->fnGetRollerSplatLineList();
    const int number = stageNumber(id.package, id.stage);
    if (number > std::ssize(lines)) return "the stage table has no such stage";
    const std::vector<Move> moves = movesOf(lines[static_cast<std::size_t>(number - 1)]);
    if (moves.empty()) return "the stage line has no move";
    for (std::size_t i = 0; i < moves.size(); ++i) {
        swipe(game, moves[i].dir);
        // Moves chain, so the next move's start tells how far this one rolled.
        const int cells = i + 1 < moves.size()
                              ? std::abs(moves[i + 1].col - moves[i].col) + std::abs(moves[i + 1].row - moves[i].row)
                              : 0;
        game.advance(i + 1 < moves.size() ? static_cast<int>(std::ceil(cells * kFramesPerCell)) + kSettleFrames
                                          : kLastRollFrames);
    }
    game.wait(kClearRecorded);
    const GameBase* host = GameBase::getShareGameBase();
    if (!host || !host->getRunningGame() || !host->getRunningGame()->fnIsSolved()) return "the board did not clear";
    return clearRecorded(id);
}

} // namespace

GamePlayer rollerSplatPlayer() {
    return {ROLLER_SPLAT, start, solve};
}

} // namespace lumidor
