// TANGRAM's hint, which shows the next piece's place as a blinking outline, and the stage-1 hand that carries each
// piece in turn from the tray to its place.
#include "games/fit/tangram/TangramGamePlay.h"

#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"

#include <algorithm>

namespace lumidor::tangram {
namespace {

constexpr const char* kHand = "game/tangram/tangram_tuto_hand0002.png";
/// The fingertip of the hand picture.
constexpr Vec2 kHandAnchor{0.16875F, 0.74375F};
constexpr int kHandZ = 100;
constexpr float kHandRest = 0.5F;
constexpr float kHandGlide = 1.2F;
constexpr float kHandPause = 0.8F;

} // namespace

tagTANGRAMOBJINFO* TangramGamePlay::nextHintPiece() const {
    if (!m_pStageInfo || m_vecHintedId.size() >= m_vecHintOrder.size()) return nullptr;
    const int id = m_vecHintOrder[m_vecHintedId.size()];
    const auto found = std::ranges::find_if(m_pStageInfo->m_vecObject,
                                            [id](const auto& piece) { return piece->m_nId == id && !piece->m_bDecoy; });
    return found == m_pStageInfo->m_vecObject.end() ? nullptr : found->get();
}

HintOffer TangramGamePlay::hintOffer() const {
    // The teaching stage shows its own outline with the hand; a hint bought there would be hidden at once.
    if (fnIsTutorial() || fnIsSolved()) return HintOffer::NotNow;
    return nextHintPiece() ? HintOffer::Give : HintOffer::NoneLeft;
}

void TangramGamePlay::giveHint() {
    tagTANGRAMOBJINFO* piece = nextHintPiece();
    if (!piece) return;
    showHintOutline(*piece, true);
    m_vecHintedId.push_back(piece->m_nId);
}

void TangramGamePlay::fnTutorialHandMove() {
    if (fnIsSolved()) {
        if (m_pTutoHand) m_pTutoHand->removeFromParent();
        m_pTutoHand = nullptr;
        return;
    }
    if (!m_pTutoHand) {
        auto hand = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kHand);
        if (!hand) return;
        hand->setAnchorPoint(kHandAnchor);
        m_pTutoHand = addChild(std::move(hand), kHandZ);
    }
    Vec2 from, to;
    if (m_pStageInfo) {
        for (const auto& piece : m_pStageInfo->m_vecObject) showHintOutline(*piece, false);
        const auto next = std::ranges::find_if(m_pStageInfo->m_vecObject, [this](const auto& piece) {
            return piece->m_pClip && !piece->m_bDecoy && !piece->onBoard(m_pTileParent);
        });
        if (next != m_pStageInfo->m_vecObject.end()) {
            const tagTANGRAMOBJINFO& piece = **next;
            from = convertToNodeSpace(m_pTray->convertToWorldSpace(piece.m_vMin + piece.m_size.asVec2() * 0.5F));
            to = convertToNodeSpace(m_pTileParent->convertToWorldSpace((piece.m_vHintMin + piece.m_vHintMax) * 0.5F));
            showHintOutline(**next, true);
            m_nTutoPieceId = piece.m_nId;
        }
    }
    m_pTutoHand->setVisible(m_pDragPiece == nullptr);
    m_pTutoHand->stopAllActions();
    m_pTutoHand->setPosition(from);
    m_pTutoHand->runAction(sequence(
        {delay(kHandRest), moveTo(kHandGlide, to), delay(kHandPause), call([this] { fnTutorialHandMove(); })}));
}

} // namespace lumidor::tangram
