/*
 * Opens a slide stage, plans its moves and plays them as finger drags. The plan comes from the
 * stage table, while the running board only supplies screen positions, so solving has to begin on
 * a freshly started board with no piece moved. Both steps return an error sentence, or an empty
 * string on success.
 */
#include "drive/SlidePlayer.h"

#include "SlidePuzzle.h"
#include "drive/Players.h"

#include "core/GameBase.h"
#include "core/UIManager.h"
#include "data/GameData.h"
#include "engine/scene/Sprite.h"
#include "games/rearrange/slide/SlideGamePlay.h"

#include <algorithm>
#include <array>

namespace lumidor {
namespace {

/// A piece slides in 0.025 s; the player lets it land before the next drag.
constexpr float kPieceLands = 0.1F;
// Shares of the way from one cell to the next at which the finger is reported: a drag from x 100
// to x 200 passes 100, 130, 160 and 200.
constexpr std::array kDragShares{0.0F, 0.3F, 0.6F, 1.0F};

std::string start(HeadlessGame& game, const StageId& id) {
    if (std::string error = startAsTheStageListDoes(game, id); !error.empty()) return error;
    game.advance(1);
    const GameBase* host = GameBase::getShareGameBase();
    if (!host || host->getRunningGameName() != SLIDE) return "the stage did not start";
    return {};
}

/// The stage as the table gives it, cells numbered by rows as the table numbers them.
std::optional<stagegen::SlideStage> tableStage(int number) {
    const auto& stages = GameData::getShareGameData()->fnGetSlideStageList();
    const auto at = std::ranges::find_if(stages, [number](const tagSLIDESTAGEDATA& s) { return s.stage == number; });
    if (at == stages.end()) return std::nullopt;
    stagegen::SlideStage stage{.rows = at->SizeW, .columns = at->SizeH, .tiles = {}};
    for (const tagSLIDEBASEDATA& t : at->Data) {
        // Row by row from zero: with SizeW 4, x 1 and y 2 give 2 * 4 + 1 = 9. The solver's moves
        // carry these numbers, and solve uses them to index the board's tiles.
        const auto cell = [&](Vec2 v) { return static_cast<int>(v.y) * at->SizeW + static_cast<int>(v.x); };
        stage.tiles.push_back({.answerType = t.m_nType,
                               .answerRotate = t.m_nKind,
                               .lineType = t.m_nShape,
                               .rotate = t.m_nDirect,
                               .cellType = t.m_nValue5,
                               .blockType = t.m_nValue6,
                               .cell = cell(t.m_vStartPos),
                               .answerCell = cell(t.m_vAnswerPos),
                               .onAnswer = t.m_bShowLine,
                               .answerBlock = t.m_bAnswerMark});
    }
    return stage;
}

// Plans the whole solution before the first drag, so a missing stage or a failed search leaves the
// board untouched.
std::string solve(HeadlessGame& game, const StageId& id) {
    const auto stage = tableStage(id.package * kStagesPerPackage + id.stage);
    if (!stage) return "the stage file has no such stage";
    const stagegen::SlideSolve answer = stagegen::solveSlide(*stage, stagegen::kSlideSolveBudget);
    if (!answer.found) return "no moves join the bulbs";
    const GameBase* host = GameBase::getShareGameBase();
    const auto* board = host ? dynamic_cast<const SlideGamePlay*>(host->getRunningGame()) : nullptr;
    if (!board || !board->board()) return "the board is not there";
    // Where each cell stands on the screen, from the hidden cell pictures that take the touches.
    const auto centre = [&](int cell) {
        const tagSLIDETILEINFO& tile = board->tiles()[static_cast<std::size_t>(cell)];
        return HeadlessGame::toDesign(board->board()->convertToWorldSpace(tile.posScreen));
    };
    // The moves build on each other, so their order matters, and each piece must land before the
    // next drag starts.
    for (const stagegen::SlideMove& move : answer.moves) {
        const Vec2 from = centre(move.from), to = centre(move.to);
        std::vector<Vec2> points;
        points.reserve(std::size(kDragShares));
        for (const float share : kDragShares) points.push_back(from + (to - from) * share);
        game.drag(points);
        game.wait(kPieceLands);
    }
    // Touch that is still enabled after the last move counts as a failure. Without a UI manager
    // this test is skipped and clearRecorded alone decides.
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    if (ui && ui->isTouchEnabled()) return "the line did not join";
    return clearRecorded(id);
}

} // namespace

GamePlayer slidePlayer() {
    return {SLIDE, start, solve};
}

} // namespace lumidor
