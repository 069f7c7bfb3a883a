// The cell-piece hints: the target cells of a hinted piece blink in its colour, and on the tutorial stage a hand
// shows each piece in turn its place, with its targets blinking for free.
#include "games/fit/cell/CellPieceGame.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "present/GameMath.h"

#include <algorithm>
#include <cmath>

namespace lumidor::cell {
namespace {

constexpr float kBlinkRest = 0.3F;
constexpr int kRisingStep = 3;
constexpr int kFallingStep = 5;
constexpr int kBlinkTurn = 180;
constexpr int kBlinkPeak = 90;
constexpr float kBlinkOpacity = 160;
constexpr float kPi = 3.14F;
constexpr float kHandRest = 0.5F;
constexpr float kHandGlide = 1.2F;
constexpr float kHandPause = 0.8F;

Vec2 middleOf(const std::vector<tagCELLTILEINFO*>& tiles, const Node& node) {
    if (tiles.empty()) return {0, 0};
    Vec2 low{1e9F, 1e9F}, high{-1e9F, -1e9F};
    for (const tagCELLTILEINFO* tile : tiles) {
        low = {std::min(low.x, tile->m_vPos.x), std::min(low.y, tile->m_vPos.y)};
        high = {std::max(high.x, tile->m_vPos.x), std::max(high.y, tile->m_vPos.y)};
    }
    return node.convertToWorldSpace({(low.x + high.x) / 2, (low.y + high.y) / 2});
}

} // namespace

void CellPieceGame::showHint(int piece) {
    for (tagCELLTILEINFO* tile : m_vecPiece[static_cast<std::size_t>(piece)].m_vecBoardTile)
        if (tile->m_pHint) tile->m_pHint->setVisible(true);
    m_board.setHinted(piece);
    m_vecPiece[static_cast<std::size_t>(piece)].m_bHintBlink = false;
}

HintOffer CellPieceGame::hintOffer() const {
    // The tutorial's hand already shows its piece's place, for nothing; a bought hint would add nothing to it.
    if (!m_bValid || fnIsSolved() || fnIsTutorial()) return HintOffer::NotNow;
    return m_board.hintCandidates().empty() ? HintOffer::NoneLeft : HintOffer::Give;
}

void CellPieceGame::giveHint() {
    const std::vector<int> candidates = m_board.hintCandidates();
    if (candidates.empty()) return;
    showHint(candidates[static_cast<std::size_t>(GameMath::fnRandom(0, static_cast<int>(candidates.size()) - 1))]);
}

void CellPieceGame::fnTick(float dt) {
    if (m_bComplete) {
        for (const tagCELLOBJECTINFO& piece : m_vecPiece)
            for (tagCELLTILEINFO* tile : piece.m_vecBoardTile)
                if (tile->m_pHint) tile->m_pHint->setVisible(false);
        return;
    }
    tickBlink(dt);
    tickBounce();
}

void CellPieceGame::tickBlink(float dt) {
    m_fBlinkWait -= dt;
    if (m_fBlinkWait >= 0) return;
    m_fBlinkWait = 0;
    m_nBlinkAngle += m_nBlinkAngle < kBlinkPeak ? kRisingStep : kFallingStep;
    if (m_nBlinkAngle >= kBlinkTurn) {
        m_nBlinkAngle = 0;
        m_fBlinkWait = kBlinkRest;
    }
    // A new hint joins on a rising moment, so it never starts at full strength.
    if (m_nBlinkAngle < kBlinkPeak)
        for (int i = 0; i < m_board.pieceCount(); ++i)
            if (m_board.hinted(i)) m_vecPiece[static_cast<std::size_t>(i)].m_bHintBlink = true;
    const auto opacity =
        static_cast<std::uint8_t>(kBlinkOpacity * std::sin(static_cast<float>(m_nBlinkAngle) * kPi / kBlinkTurn));
    for (int i = 0; i < m_board.pieceCount(); ++i) {
        const tagCELLOBJECTINFO& piece = m_vecPiece[static_cast<std::size_t>(i)];
        if (!m_board.hinted(i) || !piece.m_bHintBlink) continue;
        for (tagCELLTILEINFO* tile : piece.m_vecBoardTile)
            if (tile->m_pHint) {
                tile->m_pHint->setOpacity(opacity);
                tile->m_pHint->setVisible(true);
            }
    }
}

void CellPieceGame::fnTutorialHandMove() {
    if (!fnIsTutorial() || !m_pTray || !m_pBoard || !m_pTutoHand) return;
    Vec2 start{0, 0}, end{0, 0};
    if (const auto scripted = m_board.tutorialPiece(m_nTutoStep)) {
        const tagCELLOBJECTINFO& piece = m_vecPiece[static_cast<std::size_t>(*scripted)];
        m_nTutoPieceId = piece.m_nId;
        start = middleOf(piece.m_vecTrayTile, *m_pTray);
        end = middleOf(piece.m_vecBoardTile, *m_pBoard);
    }
    // The hand rests on the piece before it glides, so the eye finds it first.
    m_pTutoHand->setVisible(true);
    m_pTutoHand->stopAllActions();
    m_pTutoHand->setPosition(start);
    m_pTutoHand->runAction(
        sequence(delay(kHandRest), moveTo(kHandGlide, end), delay(kHandPause), call([this] { fnTutorialHandMove(); })));
    const std::vector<int> candidates = m_board.hintCandidates();
    if (const auto scripted = m_board.pieceOfId(m_nTutoPieceId);
        scripted && std::ranges::find(candidates, *scripted) != candidates.end())
        showHint(*scripted);
}

} // namespace lumidor::cell
