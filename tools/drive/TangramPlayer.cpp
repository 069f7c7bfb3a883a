#include "drive/TangramPlayer.h"

#include "core/GameBase.h"
#include "data/GameData.h"
#include "engine/scene/ClippingNode.h"
#include "games/fit/tangram/TangramGamePlay.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace lumidor {
namespace {

using tangram::TangramGamePlay;

/// The screen band that a grown piece is kept inside, in design points.
constexpr float kBandLeft = 10;
constexpr float kBandRight = 710;
/// A piece lands at once; the clear is recorded at the drop.
constexpr float kSettle = 0.1F;

TangramGamePlay* running() {
    const GameBase* host = GameBase::getShareGameBase();
    return host && host->getRunningGameName() == TANGRAM ? dynamic_cast<TangramGamePlay*>(host->getRunningGame())
                                                         : nullptr;
}

std::string start(HeadlessGame& game, const StageId& id) {
    if (std::string error = startAsTheStageListDoes(game, id); !error.empty()) return error;
    game.advance(1);
    if (!running()) return "the stage did not start";
    return {};
}

/// The box around keys: lower-left and upper-right.
std::pair<Vec2, Vec2> keyBox(const std::vector<Vec2>& keys) {
    const auto [lowX, highX] = std::ranges::minmax(keys, {}, &Vec2::x);
    const auto [lowY, highY] = std::ranges::minmax(keys, {}, &Vec2::y);
    return {{lowX.x, lowY.y}, {highX.x, highY.y}};
}

/// Where the finger goes down and where it lets go: down on the middle of the piece's box in the tray; a piece taken
/// grows to board size above the finger, keeping its middle's x unless that would leave the screen, and then follows
/// the finger, so the finger lets go where that grown box lies on the piece's place.
std::array<Vec2, 2> dragFor(const TangramGamePlay& play, const tangram::tagTANGRAMOBJINFO& shown,
                            const tagTANGRAMOBJECTINFO& record, float boardSide) {
    const Node& board = *play.board();
    const float cell = boardSide / static_cast<float>(play.stageData()->size.width);
    const float worldCell = (board.convertToWorldSpace({cell, 0}) - board.convertToWorldSpace({0, 0})).x;
    const Vec2 down = play.tray()->convertToWorldSpace(shown.m_vMin + shown.m_size.asVec2() * 0.5F);
    const auto [low, high] = keyBox(record.m_vecVertex);
    const Vec2 grown = (high - low) * worldCell;
    const float left = HeadlessGame::toScene({kBandLeft, 0}).x, right = HeadlessGame::toScene({kBandRight, 0}).x;
    float shift = 0;
    if (down.x + grown.x / 2 > right) shift = right - (down.x + grown.x / 2);
    if (down.x - grown.x / 2 < left) shift = left - (down.x - grown.x / 2);
    const Vec2 taken = down + Vec2{shift, grown.y / 2};
    const Vec2 place = board.convertToWorldSpace((low + high) * (cell / 2));
    return {HeadlessGame::toDesign(down), HeadlessGame::toDesign(down + (place - taken))};
}

std::string solve(HeadlessGame& game, const StageId& id) {
    TangramGamePlay* play = running();
    if (!play || !play->stageData() || !play->stageInfo()) return "the stage has no board";
    const tagTANGRAMSTAGEDATA record = *play->stageData();
    for (const tagTANGRAMOBJECTINFO& piece : record.Data) {
        if (piece.m_bFixed || piece.m_vecVertex.empty()) continue;
        play = running();
        if (!play || !play->stageInfo()) return "the stage left during play";
        const auto& pieces = play->stageInfo()->m_vecObject;
        const auto shown = std::ranges::find(pieces, piece.m_nID, [](const auto& p) { return p->m_nId; });
        if (shown == pieces.end() || !(*shown)->m_pClip) return "a piece of the table is not shown";
        const std::array path = dragFor(*play, **shown, piece, play->board()->getContentSize().width);
        game.drag(path);
        game.wait(kSettle);
        play = running();
        if (!play) return "the stage left during play";
        if (!play->fnIsSolved() && !(*shown)->onBoard(play->board()))
            return fmt::format("piece {} was not taken onto its place", piece.m_nID);
    }
    play = running();
    if (!play || !play->fnIsSolved()) return "the board did not clear";
    return clearRecorded(id);
}

} // namespace

GamePlayer tangramPlayer() {
    return {TANGRAM, start, solve};
}

} // namespace lumidor
