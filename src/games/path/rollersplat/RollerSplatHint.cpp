// ROLLER_SPLAT's hint, which replays the stored solution one move further, and the swipe hands of stage 1.
#include "games/path/rollersplat/RollerSplatGamePlay.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"

namespace lumidor {
namespace {

constexpr const char* kHand = "game/rollersplat/roller_tuto.png";
constexpr std::array<float, 3> kHandScales{1.0F, 0.9F, 0.8F};
constexpr int kHandZ = 0;
constexpr float kHandReach = 100;
constexpr int kLastHandStep = 2;
constexpr float kGlide = 0.5F;
/// Two fainter hands trail the first, so the swipe reads as a motion.
constexpr std::uint8_t kSecondHand = 155;
constexpr std::uint8_t kThirdHand = 55;
constexpr float kTrailGap = 0.1F;

} // namespace

HintOffer RollerSplatGamePlay::hintOffer() const {
    // A rolling ball or a solved board takes no hint.
    if (!m_pRules || !m_pBall || m_nMoveDir != kSplatIdle || fnIsSolved()) return HintOffer::NotNow;
    return m_nHintCount < std::ssize(m_pRules->solution()) ? HintOffer::Give : HintOffer::NoneLeft;
}

void RollerSplatGamePlay::giveHint() {
    // The player's own paint goes; what earlier hints painted stays, and the hinted moves are painted again.
    m_pRules->hintRepaint(m_nHintCount);
    for (std::size_t i = 0; i < m_vecPaint.size(); ++i) {
        m_vecPaint[i]->stopAllActions();
        m_vecPaint[i]->setOpacity(255);
        m_vecPaint[i]->setVisible(m_pRules->isPainted(i));
    }
    const std::vector<tagSPLATMOVE>& moves = m_pRules->solution();
    if (m_nHintCount >= std::ssize(moves)) return;
    const tagSPLATMOVE& next = moves[static_cast<std::size_t>(m_nHintCount)];
    const Vec2 start = m_pRules->centreOf(next.m_nCol, next.m_nRow);
    m_pBall->stopAllActions();
    m_pBall->setPosition(start);
    m_nMoveDir = next.m_nDir + 1;
    setting_MovePosition();
    Check_Tile_Filled(start);
    ++m_nHintCount;
}

void RollerSplatGamePlay::removeTutorialHands() {
    for (Sprite*& hand : m_pTutorialHand) {
        if (!hand) continue;
        hand->stopAllActions();
        hand->removeFromParent();
        hand = nullptr;
    }
}

void RollerSplatGamePlay::Make_tutorial() {
    // The solved board has let its hands go; the roll that solved it must not bring them back.
    if (m_nStageNum != 1 || !m_pRules || !m_pBoardNode || fnIsSolved()) return;
    for (std::size_t i = 0; i < m_pTutorialHand.size(); ++i) {
        if (!m_pTutorialHand[i]) {
            auto hand = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kHand);
            if (!hand) continue;
            hand->setScale(kHandScales[i]);
            m_pTutorialHand[i] = m_pBoardNode->addChild(std::move(hand), kHandZ);
        }
        m_pTutorialHand[i]->stopAllActions();
        m_pTutorialHand[i]->setOpacity(0);
    }
    if (m_nTutorialStep > kLastHandStep) return;
    const float d = m_pRules->cellSize();
    const Vec2 c{d * static_cast<float>(m_pRules->width() + 2) / 2, d * static_cast<float>(m_pRules->height() + 2) / 2};
    const std::array<std::pair<Vec2, Vec2>, 3> swipes{{{c - Vec2{0, kHandReach}, c + Vec2{0, kHandReach}},
                                                       {c - Vec2{kHandReach, 0}, c + Vec2{kHandReach, 0}},
                                                       {c + Vec2{0, kHandReach}, c - Vec2{0, kHandReach}}}};
    const auto [from, to] = swipes[static_cast<std::size_t>(m_nTutorialStep)];
    const std::array<Action, 3> cycles{
        sequence({place(from), fadeIn(0), moveTo(kGlide, to), fadeOut(0.3F), delay(1.0F)}),
        sequence({place(from), delay(kTrailGap), fadeTo(0, kSecondHand), moveTo(kGlide, to), fadeOut(kTrailGap),
                  delay(1.1F)}),
        sequence({place(from), delay(2 * kTrailGap), fadeTo(0, kThirdHand), moveTo(kGlide, to), fadeOut(kTrailGap),
                  delay(1.0F)})};
    for (std::size_t i = 0; i < m_pTutorialHand.size(); ++i) {
        if (!m_pTutorialHand[i]) continue;
        m_pTutorialHand[i]->setPosition(from);
        m_pTutorialHand[i]->runAction(repeatForever(cycles[i]));
    }
}

} // namespace lumidor
