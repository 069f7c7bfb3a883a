// FILL_ONE_LINE's hints and tutorial: revealed cells of the solution shown as pale pieces while the drawn path does
// not follow them, and the hand that traces the solution on the first stage.
#include "games/path/fillonline/FillImages.h"
#include "games/path/fillonline/FillOneLineGamePlay.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"

#include <fmt/format.h>

namespace lumidor {
namespace {

constexpr Vec2 kFingertip{0.16875F, 0.74375F};
constexpr std::uint8_t kHintOpacity = 180;
constexpr int kHintZ = 3;
constexpr int kHandZ = 7;
constexpr float kHandStep = 0.3F;
constexpr float kHandRest = 0.5F;

void showFaint(Sprite* piece, bool visible) {
    if (!piece) return;
    piece->setOpacity(kHintOpacity);
    piece->setVisible(visible);
}

} // namespace

void FillOneLineGamePlay::fnHintImgSetting() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // Pale pieces glow on the night board and lie flat on paper.
    const bool additive = images.getSkinIndex() != kPaperSkin;
    const std::vector<FillCell>& solution = m_pRules->solution();
    const auto make = [&](Sprite*& slot, const char* format, const FillShape& shape, Vec2 at) {
        if (slot) return;
        auto piece = images.fnCreateImg(fmt::format(fmt::runtime(format), m_nColorNum), additive);
        if (!piece) return;
        piece->setAnchorPoint({0.5F, 0.5F});
        piece->setPosition(at);
        if (shape.turn) piece->setRotation(*shape.turn);
        piece->setVisible(false);
        slot = m_pMapNode->addChild(std::move(piece), kHintZ);
    };
    for (std::size_t i = 0; i < m_vecStageTile.size(); ++i) {
        tagFILLTILEINFO& tile = *m_vecStageTile[i];
        const FillShape shape = fillShapeAt(solution, i);
        const char* image = shape.piece == FillPiece::Straight ? fillimages::kMiddle
                            : shape.piece == FillPiece::Corner ? fillimages::kCurve
                                                               : fillimages::kEnd;
        make(tile.m_pHintBlock, image, shape, tile.m_vScreenPos);
        // The end cap a revealed part stops with points back along the solution.
        const FillShape cap =
            i == 0 ? shape : fillShapeAt(std::vector<FillCell>(solution.begin(), solution.begin() + i + 1), i);
        make(tile.m_pHintEnd, fillimages::kEnd, cap, tile.m_vScreenPos);
    }
}

void FillOneLineGamePlay::fnHintViewSetting() {
    if (!m_pRules || m_pRules->empty()) return;
    const bool show = m_pRules->hintShown();
    for (tagFILLTILEINFO* tile : m_vecStageTile) {
        tile->m_bHintShow = tile->m_bHint && show;
        if (tile->m_pHintEnd) tile->m_pHintEnd->setVisible(false);
    }
    for (std::size_t i = 0; i < m_vecStageTile.size(); ++i) {
        tagFILLTILEINFO& tile = *m_vecStageTile[i];
        showFaint(tile.m_pHintBlock, tile.m_bHintShow);
        // The revealed part ends in a cap on its last cell, unless that cell is the solution's own end.
        const bool last = i + 1 == m_vecStageTile.size() || !m_vecStageTile[i + 1]->m_bHint;
        if (tile.m_bHint && last && i + 1 < m_vecStageTile.size()) {
            if (tile.m_pHintBlock) tile.m_pHintBlock->setVisible(false);
            showFaint(tile.m_pHintEnd, tile.m_bHintShow);
        }
    }
}

HintOffer FillOneLineGamePlay::hintOffer() const {
    // Nothing to reveal on the tutorial stage, on a stage that cannot be played, or once the board is solved.
    if (fnIsTutorial() || !m_pRules || m_pRules->empty() || fnIsSolved()) return HintOffer::NotNow;
    return m_pRules->allRevealed() ? HintOffer::NoneLeft : HintOffer::Give;
}

void FillOneLineGamePlay::giveHint() {
    if (!m_pRules) return;
    m_pRules->revealNext();
    for (std::size_t i = 0; i < m_vecStageTile.size(); ++i)
        m_vecStageTile[i]->m_bHint = static_cast<int>(i) < m_pRules->revealed();
    fnFillTileInfoHistoryShow();
    fnHintViewSetting();
}

void FillOneLineGamePlay::fnTutorialAction() {
    // No hand on a solved board: it went with the clear.
    if (fnIsSolved() || m_vecStageTile.empty()) {
        if (m_pTutorialHand) m_pTutorialHand->removeFromParent();
        m_pTutorialHand = nullptr;
        return;
    }
    if (!m_pTutorialHand) {
        auto hand = GameImageMgr::getShareGameImageMgr()->fnCreateImg(fillimages::kHand);
        if (!hand) return;
        hand->setAnchorPoint(kFingertip);
        m_pTutorialHand = m_pMapNode->addChild(std::move(hand), kHandZ);
    }
    m_pTutorialHand->setVisible(true);
    if (static_cast<std::size_t>(m_nTutorialStep) >= m_vecStageTile.size()) m_nTutorialStep = 0;
    const auto k = static_cast<std::size_t>(m_nTutorialStep);
    m_pTutorialHand->setPosition(m_vecStageTile[k]->m_vScreenPos);
    if (k + 1 < m_vecStageTile.size()) {
        m_nTutorialStep = static_cast<int>(k + 1);
        const Vec2 to = m_vecStageTile[k + 1]->m_vScreenPos;
        m_pTutorialHand->runAction(sequence({moveTo(kHandStep, to), call([this] { fnTutorialAction(); })}));
    } else {
        m_nTutorialStep = 0;
        m_pTutorialHand->runAction(
            sequence({delay(kHandRest), hide(), delay(kHandRest), call([this] { fnTutorialAction(); })}));
    }
}

} // namespace lumidor
