// ONELINE's hints, which number the next steps of the solution on the bulbs, the tick that cycles those numbers, the
// tutorial hand that shows one line after another, and undo.
#include "games/path/oneline/GamePlayOneLine.h"

#include "core/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameSound.h"

#include <fmt/format.h>

namespace lumidor {
namespace {

constexpr float kRevealGap = 0.23F;
/// A revealed number on a bulb with a ring waits two gaps, the ring's pulse between them.
constexpr int kGapsPerRing = 2;
constexpr std::uint8_t kHintRingOpacity = 200;
constexpr float kHintRingGrow = 0.5F;
constexpr float kHintRingFadeAfter = 0.2F;
constexpr float kTickSecond = 1;
constexpr std::uint8_t kLitGlowB = 180;

constexpr const char* kTutorialHand = "game/Vevuzivo/tuto_hand0002.png";
/// The fingertip in the hand's picture.
constexpr Vec2 kTutorialFingertip{0.16875F, 0.74375F};
constexpr int kTutorialHandZ = 100;
constexpr float kHandRest = 0.2F;
constexpr float kHandGlide = 1.7F;
constexpr float kHandPause = 0.4F;

} // namespace

HintOffer GamePlayOneLine::hintOffer() const {
    // Nothing to number on a missing stage, nothing while numbers still come in, nothing once the figure is drawn.
    if (!m_pRules || m_pRules->empty() || m_bHintAction || fnIsSolved()) return HintOffer::NotNow;
    return m_pRules->canReveal() ? HintOffer::Give : HintOffer::NoneLeft;
}

void GamePlayOneLine::giveHint() {
    if (!m_pRules) return;
    const std::vector<OneLineReveal> shown = m_pRules->reveal();
    if (shown.empty()) return;
    int gaps = 0;
    for (const OneLineReveal& reveal : shown) {
        const tagBULBINFO& bulb = m_vecBulbInfo[reveal.bulb];
        if (Label* label = bulb.m_pNumberLabel) {
            label->setString(fmt::format("{}", reveal.step));
            if (!label->isVisible()) {
                if (gaps > 0)
                    label->runAction(sequence({delay(static_cast<float>(gaps) * kRevealGap), show()}));
                else
                    label->setVisible(true);
            }
        }
        if (Sprite* ring = bulb.m_pBulbAction) {
            // The ring pulses unseen; only its time spaces the numbers.
            const float at = static_cast<float>(gaps) * kRevealGap;
            ring->setOpacity(kHintRingOpacity);
            ring->setVisible(false);
            ring->setScale(0);
            ring->runAction(sequence({delay(at), scaleTo(kHintRingGrow, 1)}));
            ring->runAction(sequence({delay(at + kHintRingFadeAfter), fadeOut(kHintRingGrow)}));
            gaps += kGapsPerRing;
        }
    }
    runAction(sequence({delay(static_cast<float>(gaps) * kRevealGap), call([this] { fnHintAction(); })}));
    m_bNumberCycle = false;
    m_bHintAction = true;
    m_fTickTime = 0;
}

void GamePlayOneLine::fnHintAction() {
    m_bNumberCycle = true;
    m_bHintAction = false;
    m_fTickTime = 1;
}

void GamePlayOneLine::fnTick(float dt) {
    if (!m_pRules) return;
    if (m_bStartAction) {
        for (const tagBULBINFO& bulb : m_vecBulbInfo)
            if (bulb.m_pNumberLabel) bulb.m_pNumberLabel->setVisible(false);
        return;
    }
    if (!m_bNumberCycle) return;
    m_fTickTime += dt;
    if (m_fTickTime < kTickSecond) return;
    for (std::size_t i = 0; i < m_vecBulbInfo.size(); ++i) {
        tagBULBINFO& bulb = m_vecBulbInfo[i];
        const OneLineBulb& rule = m_pRules->bulbs()[i];
        if (rule.shown < 1) continue;
        if (bulb.m_nShowIndex >= rule.shown || bulb.m_nShowIndex >= static_cast<int>(rule.steps.size()))
            bulb.m_nShowIndex = 0;
        if (Label* label = bulb.m_pNumberLabel) {
            label->setString(fmt::format("{}", rule.steps[static_cast<std::size_t>(bulb.m_nShowIndex)]));
            label->setVisible(true);
        }
        ++bulb.m_nShowIndex;
    }
    m_fTickTime = 0;
}

void GamePlayOneLine::setUpTutorial() {
    removeSprite(m_pTutorialHand);
    if (auto hand = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kTutorialHand)) {
        hand->setAnchorPoint(kTutorialFingertip);
        m_pTutorialHand = m_pBoardNode->addChild(std::move(hand), kTutorialHandZ);
    }
    // Without its hand the stage is played as any other, so that it can still be drawn.
    m_pRules->setTutorial(m_pTutorialHand != nullptr);
    fnTutorialHandMove();
}

void GamePlayOneLine::fnTutorialHandMove() {
    if (!m_pTutorialHand || !m_pRules || !m_pRules->tutorial()) return;
    const std::size_t step = m_pRules->tutorialStep();
    if (step >= m_pRules->lines().size()) return;
    const OneLineLine& line = m_pRules->lines()[step];
    m_pTutorialHand->stopAllActions();
    m_pTutorialHand->setPosition(cellCentre(line.start));
    m_pTutorialHand->runAction(sequence({delay(kHandRest), moveTo(kHandGlide, cellCentre(line.end)), delay(kHandPause),
                                         call([this] { fnTutorialHandMove(); })}));
}

void GamePlayOneLine::fnUndo() {
    if (!m_pRules || fnIsSolved() || !m_pRules->undo()) return;
    showLines();
    if (m_pRules->hasStroke() && m_pDragLine) m_pDragLine->setPosition(cellCentre(m_pRules->strokeEnd()));
    for (std::size_t i = 0; i < m_vecBulbInfo.size(); ++i) {
        const tagBULBINFO& bulb = m_vecBulbInfo[i];
        const bool lit = m_pRules->bulbs()[i].lit;
        if (bulb.m_pBulbOff) bulb.m_pBulbOff->setVisible(true);
        if (bulb.m_pBulbOn) bulb.m_pBulbOn->setVisible(lit);
        if (bulb.m_pGlowA) bulb.m_pGlowA->setVisible(false);
        if (Sprite* glow = bulb.m_pGlowB) {
            glow->stopAllActions();
            glow->setOpacity(kLitGlowB);
            glow->setVisible(lit);
        }
    }
    if (!m_pRules->history().empty())
        GameSound::getShareGameSound()->fnPlaySoundEffect(kLineSound, static_cast<int>(m_pRules->history().size()));
    fnLastBulbAction();
    // The hand goes back to the line that undo gave back.
    fnTutorialHandMove();
}

} // namespace lumidor
