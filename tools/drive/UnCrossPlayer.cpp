#include "drive/UnCrossPlayer.h"

#include "Untangle.h"

#include "core/GameBase.h"
#include "data/GameData.h"
#include "data/TextParse.h"

#include <array>
#include <string_view>
#include <vector>

namespace lumidor {
namespace {

/// The lines follow the fifth comma of a stage line.
constexpr int kFieldsBeforeLines = 5;
/// The board's middle in design points and its size before the screen scale.
constexpr Vec2 kBoardCentre{360, 700};
constexpr Vec2 kBoardHalf{339, 408};
/// The lines grow in for about a second.
constexpr float kLinesGrown = 1.2F;

/// The stage's points and lines, read here so that the player needs nothing of the game: ends written alike are one
/// point, numbered in order of first appearance.
UncrossBoard figureOf(std::string_view line) {
    for (int field = 0; field < kFieldsBeforeLines; ++field) {
        const auto comma = line.find(',');
        if (comma == std::string_view::npos) return {};
        line.remove_prefix(comma + 1);
    }
    UncrossBoard figure;
    const auto pointAt = [&figure](Vec2 at, int notAt) {
        for (std::size_t i = 0; i < figure.points.size(); ++i)
            if (static_cast<int>(i) != notAt && figure.points[i] == at) return static_cast<int>(i);
        figure.points.push_back(at);
        return static_cast<int>(figure.points.size()) - 1;
    };
    for (const std::string_view item : splitList(line, '^')) {
        const Parts parts(item, '#');
        const Vec2 a{static_cast<float>(parts.number(0)), static_cast<float>(parts.number(1))};
        const Vec2 b{static_cast<float>(parts.number(2)), static_cast<float>(parts.number(3))};
        const int first = pointAt(a, -1);
        figure.lines.emplace_back(first, pointAt(b, first));
    }
    return figure;
}

/// A stage position in the design points that a finger touches.
Vec2 fingerAt(Vec2 stage) {
    const float s = GameBase::fnScreenViewSizeScale();
    const Vec2 origin = HeadlessGame::toScene(kBoardCentre) - kBoardHalf * s;
    return HeadlessGame::toDesign(origin + stage * s);
}

std::string start(HeadlessGame& game, const StageId& id) {
    if (std::string error = startAsTheStageListDoes(game, id); !error.empty()) return error;
    game.advance(1);
    const GameBase* host = GameBase::getShareGameBase();
    if (!host || host->getRunningGameName() != UNCROSS) return "the stage did not start";
    return {};
}

std::string solve(HeadlessGame& game, const StageId& id) {
    const std::vector<std::string>& lines = GameData::getShareGameData()->fnGetUncrossLineList();
    const int number = stageNumber(id.package, id.stage);
    if (number > std::ssize(lines)) return "the stage table has no such stage";
    UncrossBoard figure = figureOf(lines[static_cast<std::size_t>(number - 1)]);
    if (figure.lines.empty()) return "the stage line has no line";
    const std::optional<std::vector<stagegen::UncrossDrag>> drags = stagegen::untangleStage(figure);
    if (!drags) return "no layout without crossings was found";
    game.wait(kLinesGrown);
    for (const stagegen::UncrossDrag& drag : *drags) {
        Vec2& point = figure.points[static_cast<std::size_t>(drag.point)];
        const Vec2 to{static_cast<float>(drag.x), static_cast<float>(drag.y)};
        const std::array path{fingerAt(point), fingerAt(point + (to - point) * 0.5F), fingerAt(to)};
        game.drag(path);
        point = to;
    }
    // The host records the clear at the release that solves the board.
    const GameBase* host = GameBase::getShareGameBase();
    if (!host || !host->getRunningGame() || !host->getRunningGame()->fnIsSolved()) return "the board did not clear";
    return clearRecorded(id);
}

} // namespace

GamePlayer unCrossPlayer() {
    return {UNCROSS, start, solve};
}

} // namespace lumidor
