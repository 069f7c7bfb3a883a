// MAZEDASH's hint, which rebuilds the stage and replays the solution's dashes up to one more than before, and the
// tutorial hand that shows the one swipe the first two stages accept next.
#include "games/path/mazedash/MazeDashGamePlay.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"

#include <algorithm>

namespace lumidor::mazedash {
namespace {

constexpr const char* kTutorialHand = "game/mazedash/mazed_tuto_hand0002.png";
/// The fingertip in the hand's picture.
constexpr Vec2 kTutorialFingertip{0.16875F, 0.74375F};
constexpr int kTutorialHandZ = 11;
constexpr int kFirstTutorialText = 460;
constexpr int kSecondTutorialText = 464;
constexpr float kHandFadeIn = 0.5F;
constexpr float kHandGlide = 1.0F;
constexpr float kHandFadeOut = 0.5F;

/// Where the hand starts and ends its swipe, as shares of the board's size.
struct HandPath {
    Vec2 from;
    Vec2 to;
};
HandPath handPath(eMAZEDASH_DIRECT direct) {
    switch (direct) {
    case kDirectUp: return {{0.5F, 0}, {0.5F, 0.2F}};
    case kDirectRight: return {{0.3F, 0.1F}, {0.6F, 0.1F}};
    case kDirectDown: return {{0.5F, 0.2F}, {0.5F, 0}};
    default: return {{0.6F, 0.1F}, {0.3F, 0.1F}};
    }
}

} // namespace

HintOffer MazeDashGamePlay::hintOffer() const {
    // No stage, a solved one, or a tutorial that accepts only its own swipes: no hint.
    if (!m_rules.valid() || fnIsTutorial() || fnIsSolved()) return HintOffer::NotNow;
    return m_nHintCount + 1 >= m_rules.sequenceCount() ? HintOffer::NoneLeft : HintOffer::Give;
}

void MazeDashGamePlay::giveHint() {
    // In a replay the face is somewhere on the revealed dashes, so one more is what was bought.
    if (m_bReplay || m_rules.path().size() < 2)
        ++m_nHintCount;
    else
        m_nHintCount = std::min(m_rules.faceSequence(), m_rules.sequenceCount() - 1);
    fnStageCreate(true);
}

void MazeDashGamePlay::fnHintLoop() {
    while (m_nHintPlayed < m_nHintCount && m_rules.valid()) {
        const int target = m_nHintPlayed + 2;
        if (target > m_rules.sequenceCount()) break;
        const eMAZEDASH_DIRECT direct = m_rules.directToward(target);
        ++m_nHintPlayed;
        if (direct == kDirectNone) continue; // that dash cannot start here: skipped
        m_rules.startDash(direct, !replaying());
        fnDragMoveAction();
        return;
    }
    m_bReplay = false;
}

void MazeDashGamePlay::fnTutorialAction() {
    if (!fnIsTutorial() || !m_pBoardNode || fnIsSolved()) return;
    if (!m_pTutorialHand)
        if (auto hand = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kTutorialHand)) {
            hand->setAnchorPoint(kTutorialFingertip);
            m_pTutorialHand = m_pBoardNode->addChild(std::move(hand), kTutorialHandZ);
        }
    const eMAZEDASH_DIRECT direct = m_rules.directToward(m_nTutorialStep + 1);
    if (direct == kDirectNone) return;
    m_nTutorialDirect = direct;
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (Hud* panel = ui ? ui->hud() : nullptr; panel && manager)
        panel->fnSetStringTutorialText(
            manager->textAt(m_pStageData->MapIndex == 1 ? kFirstTutorialText : kSecondTutorialText));
    if (!m_pTutorialHand) return;
    // The hand keeps its own size and its swipe its length on screen, however much the maze was enlarged to fit.
    const float scale = m_fBoardScale > 0 ? m_fBoardScale : 1;
    const Size board = m_pBoardNode->getContentSize();
    const Vec2 middle = board.centre();
    const HandPath path = handPath(direct);
    const auto onBoard = [&](Vec2 share) {
        return middle + (Vec2{share.x * board.width, share.y * board.height} - middle) * (1 / scale);
    };
    const Vec2 from = onBoard(path.from);
    const Vec2 to = onBoard(path.to);
    m_pTutorialHand->setScale(1 / scale);
    m_pTutorialHand->stopAllActions();
    m_pTutorialHand->setPosition(from);
    m_pTutorialHand->setOpacity(0);
    m_pTutorialHand->runAction(
        repeatForever(sequence(fadeIn(kHandFadeIn), moveTo(kHandGlide, to), fadeOut(kHandFadeOut), place(from))));
}

} // namespace lumidor::mazedash
