#include "drive/OneLinePlayer.h"

#include "drive/Players.h"

#include "core/GameBase.h"
#include "core/UIManager.h"
#include "games/path/oneline/GamePlayOneLine.h"
#include "present/GameMath.h"

#include <algorithm>
#include <limits>

namespace lumidor {
namespace {

/// The bulbs grow in and the lines fade in before the board takes touches.
constexpr float kBoardSettles = 0.7F;

std::string start(HeadlessGame& game, const StageId& id) {
    if (std::string error = startAsTheStageListDoes(game, id); !error.empty()) return error;
    game.advance(1);
    const GameBase* host = GameBase::getShareGameBase();
    if (!host || host->getRunningGameName() != ONELINE) return "the stage did not start";
    return {};
}

/// Where each bulb of the stage stands in design points, from the board's layout alone: the figure's middle lands on
/// the board's middle, and the figure is drawn larger until it fills the board.
class Layout {
public:
    explicit Layout(const tagMAPINFO& stage) {
        float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
        for (const Vec2 bulb : stage.bulbs) {
            const Vec2 p = local(bulb);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        m_middle = {(minX + maxX) / 2, (minY + maxY) / 2};
        m_zoom = oneLineFigureZoom({maxX - minX, maxY - minY});
    }
    Vec2 point(Vec2 cell) const {
        return HeadlessGame::toDesign(GameMath::fnDisPlaySizeToPos(kOneLineBoardCentre) +
                                      (local(cell) - m_middle) * m_zoom);
    }

private:
    static Vec2 local(Vec2 cell) {
        const float s = GameMath::fnScreenViewSizeScale();
        return {(kOneLineFirstCell.x + kOneLineCellPitch * cell.x) * s,
                (kOneLineFirstCell.y + kOneLineCellPitch * cell.y) * s};
    }
    Vec2 m_middle;
    float m_zoom = 1;
};

std::string solve(HeadlessGame& game, const StageId& id) {
    const GameBase* host = GameBase::getShareGameBase();
    const tagMAPINFO* stage = host ? host->fnGetMapInfoAtStageNum(id.package * kStagesPerPackage + id.stage) : nullptr;
    if (!stage || stage->lines.empty()) return "the stage file has no such stage";
    game.wait(kBoardSettles);
    const Layout layout(*stage);
    // Kind 2 is drawn from its second cell to its first.
    const auto from = [](const tagLINEINFO& line) { return line.type == 2 ? line.to : line.from; };
    const auto to = [](const tagLINEINFO& line) { return line.type == 2 ? line.from : line.to; };
    std::vector<Vec2> points{layout.point(from(stage->lines.front()))};
    for (const tagLINEINFO& line : stage->lines) points.push_back(layout.point(to(line)));
    game.drag(points);
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    if (ui && ui->isTouchEnabled()) return "the figure did not clear";
    return clearRecorded(id);
}

} // namespace

GamePlayer oneLinePlayer() {
    return {ONELINE, start, solve};
}

} // namespace lumidor
