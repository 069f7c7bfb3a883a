// The cell-piece clear: the placed pieces flash, three waves of colour run over the covered cells while the board
// rises to the result place and the tray fades, and the result screen opens at the third.
#include "games/fit/cell/CellPieceGame.h"

#include "core/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "present/GameMath.h"

#include <algorithm>

namespace lumidor::cell {
namespace {

constexpr float kFlashIn = 0.2F;
constexpr float kFlashOut = 0.3F;
constexpr float kFlashGrow = 1.05F;
// The flash lasts 0.2 + 0.3 = 0.5 s, so the first wave starts a tenth of a second after it has
// faded.
constexpr float kFirstWaveAt = 0.6F;
constexpr float kWaveSpread = 0.5F;
constexpr float kTurnTime = 0.3F;
constexpr float kTurned = 180;
constexpr float kJumpHeight = 30;
constexpr std::uint8_t kColourOpacity = 180;
// These waits come on top of the 0.5 s spread. The last tile of a wave starts just before 0.5 s
// and turns for 0.3 s, so 0.3 lets it land before the second wave sets up the same sprites again.
// With a shorter wait two actions would pull at one sprite.
constexpr float kAfterFirst = 0.3F;
constexpr float kAfterSecond = 0.6F;
constexpr float kAfterThird = 1;
constexpr float kOnIn = 0.2F;
constexpr float kOnOut = 0.3F;
constexpr float kMoveTime = 1.4F;
constexpr float kTrayFade = 1;

// fnCompleteActionStart casts a number drawn from 0 to 2 straight to this type, so the values must
// stay in step with that range. A number without a case would leave the wave empty.
enum class WaveOrder { Random = 0, Columns = 1, Rows = 2 };

/// The sprite hops once and lands where it stood, while it fades and turns.
Action turnAndHop(const Action& fade, float degrees, Vec2 home) {
    // The three actions run side by side, so the fade handed in should last kTurnTime too, as it
    // does for the callers here.
    return spawn(fade, rotateTo(kTurnTime, degrees), jumpTo(kTurnTime, home, kJumpHeight, 1));
}

float spread(std::size_t count) {
    return count > 0 ? kWaveSpread : 0;
}

} // namespace

// The result keeps the order of m_vecBoardTile, column by column. The test is on the visible flag,
// not the opacity: fnCompleteActionThird asks again after the first wave has faded the cells to
// nothing, and must still find them.
std::vector<tagCELLTILEINFO*> CellPieceGame::coveredTiles() const {
    std::vector<tagCELLTILEINFO*> covered;
    for (const auto& tile : m_vecBoardTile)
        if (tile->m_pCell && tile->m_pCell->isVisible()) covered.push_back(tile.get());
    return covered;
}

// Just the address is kept, and the later steps use it seconds afterwards, so the cues must
// outlive the clear up to the call of leave.
void CellPieceGame::playClearEffect(ClearCues& cues) {
    m_pCues = &cues;
    fnCompleteActionSetting();
}

void CellPieceGame::fnCompleteActionSetting() {
    if (m_pTutoHand) {
        m_pTutoHand->stopAllActions();
        m_pTutoHand->removeFromParent();
        m_pTutoHand = nullptr;
    }
    // From here on fnTick hides the hints and no longer blinks or bounces, so nothing else moves
    // the pictures during the clear.
    m_bComplete = true;
    for (const tagCELLOBJECTINFO& piece : m_vecPiece)
        for (tagCELLTILEINFO* tile : piece.m_vecBoardTile) {
            if (Sprite* flash = tile->m_pFlash) {
                // The flash of the last drop may still be fading. It is stopped and reset first,
                // or its old fade would fight the new one.
                flash->stopAllActions();
                flash->setOpacity(0);
                flash->setScale(tile->m_fScale);
                flash->runAction(spawn(
                    sequence(fadeIn(kFlashIn), fadeOut(kFlashOut)),
                    sequence(scaleTo(kFlashIn, tile->m_fScale * kFlashGrow), scaleTo(kFlashOut, tile->m_fScale))));
            }
            for (Sprite* back : {tile->m_pBack, tile->m_pBackB})
                if (back) back->setVisible(false);
        }
    m_pCues->winSound();
    runAction(sequence(delay(kFirstWaveAt), call([this] { fnCompleteActionStart(); })));
}

void CellPieceGame::fnCompleteActionStart() {
    m_vecClearTile.clear();
    m_pCues->clearAction();
    const std::vector<tagCELLTILEINFO*> covered = coveredTiles();
    switch (static_cast<WaveOrder>(GameMath::fnRandom(0, 2))) {
    case WaveOrder::Columns: m_vecClearTile = covered; break;
    case WaveOrder::Rows:
        // The covered tiles come column by column, so picking out one row at a time gives a wave
        // from row 0 upwards, with the columns in order inside a row.
        for (int row = 0; row < m_look.geometry.boardRows; ++row)
            for (tagCELLTILEINFO* tile : covered)
                if (tile->m_vMapPos.y == row) m_vecClearTile.push_back(tile);
        break;
    case WaveOrder::Random:
        if (!covered.empty())
            for (const int i : GameMath::fnRandomNumber(0, static_cast<int>(covered.size()) - 1))
                m_vecClearTile.push_back(covered[static_cast<std::size_t>(i)]);
        break;
    }
    const std::size_t n = m_vecClearTile.size();
    for (std::size_t k = 0; k < n; ++k) {
        tagCELLTILEINFO& tile = *m_vecClearTile[k];
        // The starts are spread over half a second whatever the count: with 10 tiles the first
        // starts at 0 s and the last at 9 / 20 = 0.45 s. With no tiles the loop never runs, so
        // nothing is divided by zero.
        const float d = static_cast<float>(k) / static_cast<float>(2 * n);
        if (Sprite* cell = tile.m_pCell) {
            cell->setVisible(true);
            cell->setOpacity(255);
            cell->runAction(sequence(delay(d), turnAndHop(fadeOut(kTurnTime), kTurned, tile.m_vPos)));
        }
        if (Sprite* off = tile.m_pClearOff) {
            off->setVisible(true);
            off->setOpacity(0);
            off->runAction(sequence(delay(d), turnAndHop(fadeIn(kTurnTime), kTurned, tile.m_vPos)));
        }
        if (Sprite* colour = tile.m_pClearColor) {
            colour->setVisible(true);
            colour->setOpacity(0);
            colour->setColor(fnGetColorValue(tile.m_nClearColor));
            colour->runAction(sequence(delay(d), turnAndHop(fadeTo(kTurnTime, kColourOpacity), kTurned, tile.m_vPos)));
        }
    }
    runAction(sequence(delay(spread(n) + kAfterFirst), call([this] { fnCompleteActionSecond(); })));
    const ResultMotion& motion = m_look.row.result;
    // Without the shared UI manager the board stays where it is, while the waves and the result
    // screen still follow.
    if (UIManager* ui = UIManager::_sm_SharedUIManager) {
        const Vec2 to{m_pBoard->getPosition().x, ui->fResultUICenterValue() + motion.lift};
        m_pBoard->runAction(spawn(moveTo(kMoveTime, to), scaleTo(kMoveTime, resultBoardScale(motion))));
    }
    for (Node* node : {m_pTray, static_cast<Node*>(m_pTrayBack)})
        if (node) node->runAction(fadeOut(kTrayFade));
    for (const tagCELLOBJECTINFO& piece : m_vecPiece)
        for (tagCELLTILEINFO* tile : piece.m_vecTrayTile)
            for (Sprite* sprite : {tile->m_pShade, tile->m_pCell})
                if (sprite) sprite->runAction(fadeOut(kTrayFade));
}

void CellPieceGame::fnCompleteActionSecond() {
    const std::size_t n = m_vecClearTile.size();
    for (std::size_t k = 0; k < n; ++k) {
        // The list is walked from its end, so the second wave runs back over the path of the
        // first: with 10 tiles, number 9 starts at once and number 0 last.
        tagCELLTILEINFO& tile = *m_vecClearTile[n - 1 - k];
        const float d = static_cast<float>(k) / static_cast<float>(2 * n);
        if (Sprite* off2 = tile.m_pClearOff2) {
            off2->setRotation(kTurned);
            off2->setOpacity(0);
            off2->setPosition(tile.m_vPos);
            // The picture stays hidden until its delay is over. It starts at 180 degrees, where
            // the first wave left the one it replaces, so both turn back to 0 together.
            off2->runAction(sequence(delay(d), show(), turnAndHop(fadeIn(kTurnTime), 0, tile.m_vPos)));
        }
        if (Sprite* off = tile.m_pClearOff) {
            off->setRotation(kTurned);
            off->setOpacity(255);
            off->setPosition(tile.m_vPos);
            off->runAction(sequence(delay(d), turnAndHop(fadeOut(kTurnTime), 0, tile.m_vPos)));
        }
        if (Sprite* colour = tile.m_pClearColor) {
            colour->setVisible(true);
            colour->setOpacity(kColourOpacity);
            colour->runAction(sequence(delay(d), turnAndHop(fadeOut(kTurnTime), 0, tile.m_vPos)));
        }
        if (Sprite* colour2 = tile.m_pClearColor2) {
            colour2->setOpacity(0);
            colour2->setColor(fnGetColorValue(tile.m_nClearColor2));
            colour2->runAction(
                sequence(delay(d), show(), turnAndHop(fadeTo(kTurnTime, kColourOpacity), 0, tile.m_vPos)));
        }
    }
    runAction(sequence(delay(spread(n) + kAfterSecond), call([this] { fnCompleteActionThird(); })));
}

void CellPieceGame::thirdWave() {
    const std::size_t n = m_vecClearTile.size();
    for (std::size_t k = 0; k < n; ++k)
        if (Sprite* on = m_vecClearTile[k]->m_pClearOn) {
            const float d = static_cast<float>(k) / static_cast<float>(2 * n);
            on->stopAllActions();
            on->setVisible(true);
            on->setOpacity(0);
            on->runAction(sequence(delay(d), fadeIn(kOnIn), fadeOut(kOnOut)));
        }
    // A round of 10 tiles is dark again after 0.45 + 0.5 = 0.95 s and the next one starts at 1.5
    // s. The rounds go on until stopAllActions in fnCreateStage drops the waiting call.
    if (m_look.repeatsClear) runAction(sequence(delay(spread(n) + kAfterThird), call([this] { thirdWave(); })));
}

void CellPieceGame::fnCompleteActionThird() {
    // Column by column, which is the order the board grid keeps.
    m_vecClearTile = coveredTiles();
    // The repeat re-enters thirdWave and not this method, so the result screen is asked for once
    // per clear.
    thirdWave();
    m_pCues->leave(*m_pBoard, m_look.row.result);
}

} // namespace lumidor::cell
