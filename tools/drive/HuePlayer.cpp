#include "drive/HuePlayer.h"

#include "core/GameBase.h"
#include "data/GameData.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"
#include "games/rearrange/hue/HueGamePlay.h"

#include <array>

namespace lumidor {
namespace {

using hue::HueGamePlay;

/// The start shrinks and regrows every tile within about 7 s; a little more is allowed before giving up.
constexpr float kStartLongest = 10;
constexpr float kPoll = 0.25F;
/// A swapped tile flies home in 0.2 s, and the next drag must find it there.
constexpr float kSettle = 0.3F;
/// The clear starts 0.2 s after the solve and records the stage at once.
constexpr float kClearRecorded = 0.4F;

/// The finished board as the picture on the box shows it: the corners from the stage table, the bottom and top rows
/// stepped between their corners by a tile-count share of the difference, then every column between its two ends.
std::vector<Rgb> finishedPicture(const tagHUESTAGEINFO& stage) {
    const int w = static_cast<int>(stage.size.width), h = static_cast<int>(stage.size.height);
    std::vector<Rgb> picture(static_cast<std::size_t>(w * h));
    const auto at = [&](int x, int y) -> Rgb& { return picture[gridIndex(x, y, w)]; };
    at(w - 1, h - 1) = stage.Color[3];
    at(0, h - 1) = stage.Color[2];
    at(w - 1, 0) = stage.Color[1];
    at(0, 0) = stage.Color[0];
    const auto between = [](Rgb from, Rgb to, int count, int k) {
        const auto channel = [&](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(a + k * ((static_cast<int>(b) - static_cast<int>(a)) / count));
        };
        return Rgb{channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
    };
    for (const int y : {0, h - 1})
        for (int k = 1; k <= w - 2; ++k) at(k, y) = between(at(0, y), at(w - 1, y), w, k);
    for (int x = 0; x < w; ++x)
        for (int k = 1; k <= h - 2; ++k) at(x, k) = between(at(x, 0), at(x, h - 1), h, k);
    return picture;
}

HueGamePlay* running() {
    const GameBase* host = GameBase::getShareGameBase();
    return host && host->getRunningGameName() == HUE ? dynamic_cast<HueGamePlay*>(host->getRunningGame()) : nullptr;
}

std::string start(HeadlessGame& game, const StageId& id) {
    if (std::string error = startAsTheStageListDoes(game, id); !error.empty()) return error;
    game.advance(1);
    if (!running()) return "the stage did not start";
    return {};
}

/// What the screen shows of one cell: the colour of the tile there, and whether a dot or a hint mark pins it.
struct Shown {
    Rgb colour;
    bool pinned = false;
    Vec2 centre;
};

std::vector<Shown> shownBoard(const HueGamePlay& play) {
    std::vector<Shown> shown;
    for (const auto& tile : play.tiles()) {
        shown.push_back({tile->m_pTile->getColor(), tile->m_pLockDot != nullptr || tile->m_pHintIcon != nullptr,
                         HeadlessGame::toDesign(play.board()->convertToWorldSpace(tile->m_vCenter))});
    }
    return shown;
}

std::string solve(HeadlessGame& game, const StageId& id) {
    const tagHUESTAGEINFO* stage = GameData::getShareGameData()->fnGetHueStageInfo(stageNumber(id.package, id.stage));
    if (!stage) return "the stage table has no such stage";
    const std::vector<Rgb> picture = finishedPicture(*stage);
    for (float waited = 0; running() && running()->starting() && waited < kStartLongest; waited += kPoll)
        game.wait(kPoll);
    HueGamePlay* play = running();
    if (!play || play->starting()) return "the board did not finish its start";
    if (play->tiles().size() != picture.size()) return "the board shows another number of tiles";
    for (std::size_t moves = 0; moves <= picture.size() && !play->fnIsSolved(); ++moves) {
        const std::vector<Shown> shown = shownBoard(*play);
        std::size_t to = 0;
        while (to < shown.size() && (shown[to].pinned || shown[to].colour == picture[to])) ++to;
        if (to == shown.size()) break;
        std::size_t from = to + 1;
        while (from < shown.size() && (shown[from].pinned || !(shown[from].colour == picture[to]))) ++from;
        if (from == shown.size()) return "no movable tile shows the colour a cell needs";
        const std::array points{shown[from].centre, shown[to].centre};
        game.drag(points);
        game.wait(kSettle);
        play = running();
        if (!play) return "the stage left during play";
    }
    game.wait(kClearRecorded);
    play = running();
    if (!play || !play->fnIsSolved()) return "the board did not clear";
    return clearRecorded(id);
}

} // namespace

GamePlayer huePlayer() {
    return {HUE, start, solve};
}

} // namespace lumidor
