// UNCROSS's hint, which takes away the point with most red lines together with its lines, and the stage-1 hand that
// shows the one drag that solves it.
#include "games/rearrange/uncross/UnCrossGamePlay.h"

#include "core/GameBase.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"

#include <algorithm>

namespace lumidor {
namespace {

constexpr const char* kCircle = "game/uncross/uncross_circle.png";
constexpr const char* kHand = "game/uncross/uncross_tuto.png";
constexpr int kPointZ = 100;
constexpr int kHandZ = 200;
constexpr float kGhostFade = 0.25F;
constexpr float kGhostGrow = 0.5F;
constexpr float kGhostScale = 10;
/// The hand drags the stage's fourth point along this step.
constexpr std::size_t kTutorialPoint = 3;
// Both are offsets from the point's position: a point at (100, 200) makes the hand glide from
// (158, 158) to (500, 342).
constexpr Vec2 kHandStart{58, -42};
constexpr Vec2 kHandEnd{400, 142};
constexpr float kHandIn = 0.2F;
constexpr float kHandGlide = 1.0F;
constexpr float kHandOut = 0.5F;

} // namespace

// Makes the same choice as Use_Hint without changing the board, so a hint is offered only when
// some point ends a red line. The solved state is tested first, because a hint may have emptied
// the board by solving it.
HintOffer UnCrossGamePlay::hintOffer() const {
    if (m_bComplete) return HintOffer::NotNow;
    if (!m_bStageLoaded || m_vecPointSprite.empty()) return HintOffer::NoneLeft;
    const UncrossBoard board = rulesBoard();
    return uncrossHintPoint(board, findCrossings(board).red) < 0 ? HintOffer::NoneLeft : HintOffer::Give;
}

bool UnCrossGamePlay::Use_Hint() {
    if (m_bComplete || !m_bStageLoaded || m_vecPointSprite.empty()) return false;
    const UncrossBoard board = rulesBoard();
    const int chosen = uncrossHintPoint(board, findCrossings(board).red);
    if (chosen < 0) return false;
    // This count is what a restart replays, so it rises only when a point is really taken away.
    ++m_nHintCount;
    Delete_Point(m_vecPointSprite[static_cast<std::size_t>(chosen)]);
    return true;
}

// Removes the point's lines first, then each point left without a line. With lines A-B and B-C,
// deleting B takes both lines and so A and C too; if C also had a line to D, C would stay.
void UnCrossGamePlay::Delete_Point(Sprite* point) {
    // The point may be under the finger; the drag ends with it.
    endDrag();
    std::erase_if(m_vecLineInfo, [point](const auto& line) {
        if (line->m_pPointA != point && line->m_pPointB != point) return false;
        line->m_pLine->removeFromParent();
        return true;
    });
    const float s = GameBase::fnScreenViewSizeScale();
    bool vanished = false;
    std::erase_if(m_vecPointSprite, [&](Sprite* candidate) {
        const bool used = std::ranges::any_of(m_vecLineInfo, [candidate](const auto& line) {
            return line->m_pPointA == candidate || line->m_pPointB == candidate;
        });
        if (used) return false;
        if (auto ghost = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kCircle)) {
            ghost->setScale(s);
            ghost->setColor(m_lineColor);
            ghost->setPosition(candidate->getPosition());
            // The ghost is only a picture and never enters m_vecPointSprite, so the rules don't
            // see it. Its fade is over at 0.25 s, half way through the growth, and it removes
            // itself at the end.
            ghost->runAction(sequence(spawn(fadeOut(kGhostFade), scaleTo(kGhostGrow, kGhostScale * s)), removeSelf()));
            m_pBoardNode->addChild(std::move(ghost), kPointZ);
        }
        candidate->removeFromParent();
        vanished = true;
        return true;
    });
    // Check_CrossLine also repaints the lines that the removal has freed. A board left without
    // lines has no crossings and counts as solved.
    if (vanished && !m_bComplete && Check_CrossLine() == 0) m_bComplete = true;
}

void UnCrossGamePlay::setting_tuto() {
    if (m_nStageNum != 1 || m_vecPointSprite.size() <= kTutorialPoint || !m_pBoardNode) {
        // A first stage with fewer than four points shows no hand.
        if (m_pTutorialHand) m_pTutorialHand->setVisible(false);
        return;
    }
    // The position is read anew on each call, so after a release that leaves crossings the hand
    // starts from where the point now is.
    const Vec2 q = m_vecPointSprite[kTutorialPoint]->getPosition();
    const Vec2 start = q + kHandStart, end = q + kHandEnd;
    if (!m_pTutorialHand) {
        auto hand = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kHand);
        if (!hand) return;
        m_pTutorialHand = m_pBoardNode->addChild(std::move(hand), kHandZ);
    } else {
        // A touch on a point hides the hand but leaves its loop running, so the old loop is
        // stopped before a new one starts.
        m_pTutorialHand->stopAllActions();
        m_pTutorialHand->setVisible(true);
    }
    m_pTutorialHand->setOpacity(0);
    m_pTutorialHand->setPosition(start);
    // The jump back to the start comes after the fade out, so it isn't seen. One round takes 0.2 +
    // 1.0 + 0.5 = 1.7 s.
    m_pTutorialHand->runAction(
        repeatForever(sequence(fadeIn(kHandIn), moveTo(kHandGlide, end), fadeOut(kHandOut), place(start))));
}

} // namespace lumidor
