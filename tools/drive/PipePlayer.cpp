#include "drive/PipePlayer.h"

#include "core/GameBase.h"
#include "data/GameData.h"
#include "games/rearrange/pipe/PipeGamePlay.h"

#include <algorithm>
#include <ranges>

namespace lumidor {
namespace {

/// A turn lasts 0.15 s; the next tap waits for it.
constexpr float kTurnWait = 0.2F;
constexpr int kSides = 4;
constexpr int kFirstPipeType = 3;
constexpr int kLastPipeType = 5;

PipeGamePlay* running() {
    const GameBase* host = GameBase::getShareGameBase();
    return host ? dynamic_cast<PipeGamePlay*>(host->getRunningGame()) : nullptr;
}

std::string start(HeadlessGame& game, const StageId& id) {
    if (std::string error = startAsTheStageListDoes(game, id); !error.empty()) return error;
    game.advance(1);
    if (!running()) return "the stage did not start";
    return {};
}

/// Taps a tile needs: both layers turn together, so the first pipe layer's way round from start to answer.
int tapsOf(const tagPIPETILEINFO& tile) {
    const bool first = tile.m_nType0 >= kFirstPipeType && tile.m_nType0 <= kLastPipeType;
    const bool second = tile.m_nType1 >= kFirstPipeType && tile.m_nType1 <= kLastPipeType;
    if (!first && !second) return 0;
    const int offset = first ? tile.m_nAnswer0 - tile.m_nStart0 : tile.m_nAnswer1 - tile.m_nStart1;
    return ((offset % kSides) + kSides) % kSides;
}

std::string solve(HeadlessGame& game, const StageId& id) {
    const auto& stages = GameData::getShareGameData()->fnGetPipeStageList();
    const auto record = std::ranges::find(stages, stageNumber(id.package, id.stage), &tagPIPESTAGEINFO::stage);
    if (record == stages.end()) return "the stage table has no such stage";
    const int width = static_cast<int>(record->size.width);
    // The first stage's hand leads from the record's last pipe to its first; other stages take any order.
    for (auto last = record->data.rbegin(); last != record->data.rend(); ++last) {
        const tagPIPETILEINFO& tile = *last;
        PipeGamePlay* play = running();
        if (!play) return "the stage closed";
        const int cell = tile.m_nX + width * tile.m_nY;
        if (cell < 0 || cell >= std::ssize(play->tileInfo())) return "a tile lies outside the board";
        for (int tap = 0; tap < tapsOf(tile) && !play->fnIsSolved(); ++tap) {
            game.tap(HeadlessGame::toDesign(play->cellCentre(cell)));
            game.wait(kTurnWait);
        }
    }
    PipeGamePlay* play = running();
    if (!play || !play->fnIsSolved()) return "the board did not clear";
    // The host records the clear at the solving tap, before the tile has turned.
    return clearRecorded(id);
}

} // namespace

GamePlayer pipePlayer() {
    return {PIPE, start, solve};
}

} // namespace lumidor
