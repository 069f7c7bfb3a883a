// UNCROSS's drag: the touched point follows the finger with its lines, the crossings are tested while it moves and on
// release, and a release that leaves no red line solves the stage.
#include "games/rearrange/uncross/UnCrossGamePlay.h"

#include "engine/scene/Sprite.h"
#include "present/GameSound.h"

#include <algorithm>

namespace lumidor {
namespace {

constexpr const char* kDropSound = "Sound/Button.wav";

} // namespace

bool UnCrossGamePlay::onTouchBegan(const Touch& touch) {
    if (m_bComplete || !m_bStageLoaded || !m_pBoardNode) return true;
    const Vec2 at = m_pBoardNode->convertToNodeSpace(touch.location);
    for (const auto& line : m_vecLineInfo) {
        for (Sprite* point : {line->m_pPointA, line->m_pPointB})
            if (point->getBoundingBox().contains(at)) {
                m_pTouchPoint = point;
                break;
            }
        if (m_pTouchPoint) break;
    }
    if (!m_pTouchPoint) return true;
    onTouchMoved(touch);
    m_bTouchMove = true;
    if (m_pTutorialHand) m_pTutorialHand->setVisible(false);
    return true;
}

void UnCrossGamePlay::onTouchMoved(const Touch& touch) {
    if (!m_pTouchPoint || m_bComplete || !m_pBoardNode) return;
    const Vec2 at = m_pBoardNode->convertToNodeSpace(touch.location);
    const Size size = m_pBoardNode->getContentSize();
    m_pTouchPoint->setPosition({std::clamp(at.x, kUncrossEdgeMargin, size.width - kUncrossEdgeMargin),
                                std::clamp(at.y, kUncrossEdgeMargin, size.height - kUncrossEdgeMargin)});
    Move_Point(m_pTouchPoint);
}

void UnCrossGamePlay::Move_Point(Sprite* point) {
    for (const auto& line : m_vecLineInfo)
        if (line->m_pPointA == point || line->m_pPointB == point) {
            line->m_pLine->stopAllActions();
            setting_Line_Sprite(*line->m_pLine, line->m_pPointA->getPosition(), line->m_pPointB->getPosition());
        }
}

void UnCrossGamePlay::tick(float /*dt*/) {
    if (m_bTouchMove) Check_CrossLine();
}

void UnCrossGamePlay::onTouchEnded(const Touch& /*touch*/) {
    // Without a stage there is nothing to solve, and an empty board must not count as cleared.
    if (m_bComplete || !m_bStageLoaded) return;
    const bool dragged = m_pTouchPoint != nullptr;
    endDrag();
    const int crossings = Check_CrossLine();
    if (dragged)
        if (const GameSound* player = GameSound::getShareGameSound()) player->fnPlaySoundEffect(kDropSound);
    if (crossings > 0) {
        setting_tuto();
        return;
    }
    m_bComplete = true;
}

int UnCrossGamePlay::Check_CrossLine() {
    const UncrossCrossings crossings = findCrossings(rulesBoard());
    for (std::size_t i = 0; i < m_vecLineInfo.size(); ++i)
        m_vecLineInfo[i]->m_pLine->setColor(crossings.red[i] ? kUncrossRed : m_lineColor);
    return crossings.pairs;
}

} // namespace lumidor
