// ONELINE's clear: the bulbs flare and burst, the HUD leaves, and the board moves to the result screen with its
// bulbs twinkling, the roulette opening over it when it is offered.
#include "games/path/oneline/GamePlayOneLine.h"

#include "core/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

namespace lumidor {
namespace {

constexpr const char* kFlareImage = "game/OneLine/play/oneline_bulb_glow_a.png";
constexpr std::uint8_t kLabelDim = 180;
constexpr float kLabelDimTime = 0.1F;
constexpr float kLabelHold = 0.07F;
constexpr float kLabelFade = 0.7F;
constexpr std::uint8_t kFlarePeak = 180;
constexpr float kFlareRise = 0.1F;
constexpr float kFlareHold = 0.4F;
constexpr float kFlareFade = 0.7F;
constexpr float kFlareGrowth = 2;
constexpr float kFlareGrowTime = 1.2F;
constexpr std::uint8_t kBurstOpacity = 130;
constexpr float kRingRest = 0.2F;
// An odd stage bursts its rings one after another and wide, an even one all at once and close.
constexpr float kOddBurstGap = 0.05F;
constexpr float kOddBurstScale = 4.5F;
constexpr float kOddBurstGrow = 1.2F;
constexpr float kOddBurstFade = 0.7F;
constexpr float kEvenBurstScale = 1.5F;
constexpr float kEvenBurstGrow = 2;
constexpr float kEvenBurstFade = 1.8F;
constexpr float kEvenBurstEase = 1.5F;
constexpr float kHudLeaves = 0.3F;
constexpr float kResultFollows = 0.9F;
constexpr std::uint8_t kTwinkleLow = 10;
constexpr std::uint8_t kTwinkleHigh = 150;
constexpr std::uint8_t kSettledGlow = 180;

/// A random time of the twinkle: a base and up to a few tenths more.
float tenthsOf(int spread, float base) {
    return static_cast<float>(GameMath::fnRandom(0, spread - 1)) * 0.1F + base;
}

} // namespace

void GamePlayOneLine::playClearEffect(ClearCues& cues) {
    m_pCues = &cues;
    m_pCues->winSound();
    fnCompleteAction();
}

void GamePlayOneLine::fnCompleteAction() {
    if (m_bCompleteAction) return;
    for (const tagBULBINFO& bulb : m_vecBulbInfo) {
        if (Label* label = bulb.m_pNumberLabel) {
            label->stopAllActions();
            label->runAction(sequence({fadeTo(kLabelDimTime, kLabelDim), delay(kLabelHold), fadeOut(kLabelFade)}));
        }
        if (!bulb.m_pGlowA) continue;
        auto flare = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kFlareImage, true);
        if (!flare) continue;
        flare->setAnchorPoint(bulb.m_pGlowA->getAnchorPoint());
        flare->setPosition(bulb.m_pGlowA->getPosition());
        flare->setOpacity(0);
        Sprite* added = m_pBoardNode->addChild(std::move(flare), bulb.m_pGlowA->getLocalZOrder() + 1);
        added->runAction(
            sequence({fadeTo(kFlareRise, kFlarePeak), delay(kFlareHold), fadeOut(kFlareFade), removeSelf()}));
        added->runAction(scaleTo(kFlareGrowTime, kFlareGrowth));
    }
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    const bool odd = manager && manager->getEN_Select_Stage() % 2 == 1;
    int k = 0;
    for (const tagBULBINFO& bulb : m_vecBulbInfo) {
        Sprite* ring = bulb.m_pBulbAction;
        if (!ring) continue;
        ring->stopAllActions();
        ring->setScale(kRingRest);
        ring->setOpacity(kBurstOpacity);
        ring->setVisible(true);
        if (odd)
            ring->runAction(sequence({delay(static_cast<float>(k) * kOddBurstGap),
                                      spawn({scaleTo(kOddBurstGrow, kOddBurstScale), fadeOut(kOddBurstFade)})}));
        else
            ring->runAction(
                easeOut(spawn({scaleTo(kEvenBurstGrow, kEvenBurstScale), fadeOut(kEvenBurstFade)}), kEvenBurstEase));
        ++k;
    }
    m_bNumberCycle = false;
    ClearCues::holdInput();
    runAction(sequence({delay(kHudLeaves), call([this] { fnUIClose(); })}));
    runAction(sequence({delay(kHudLeaves + kResultFollows), call([this] { CBfnNextStage(); })}));
    m_bCompleteAction = true;
}

void GamePlayOneLine::fnUIClose() {
    m_pCues->clearAction();
}

void GamePlayOneLine::CBfnNextStage() {
    m_bResultProduction = true;
    fnGamePlayResultProduction();
}

void GamePlayOneLine::fnGamePlayResultProduction() {
    if (m_bProductionEnd) return;
    // The result screen comes in as the board starts to move; the roulette follows when it is due.
    m_pCues->leave(*m_pBoardNode, kOneLineRow.result);
    fnProductionEnd();
    ClearCues::holdInput();
}

void GamePlayOneLine::fnProductionEnd() {
    // Each bulb twinkles on its own rhythm, so the figure seems to breathe behind the result.
    for (const tagBULBINFO& bulb : m_vecBulbInfo) {
        if (Sprite* glow = bulb.m_pGlowA) {
            glow->stopAllActions();
            glow->setOpacity(kSettledGlow);
            glow->setVisible(true);
            glow->runAction(repeatForever(sequence({delay(tenthsOf(10, 0.1F)), fadeTo(tenthsOf(5, 0.5F), kTwinkleLow),
                                                    fadeTo(tenthsOf(5, 0.5F), kTwinkleHigh)})));
        }
        if (Sprite* glow = bulb.m_pGlowB) {
            glow->setOpacity(kSettledGlow);
            glow->setVisible(true);
        }
    }
    m_bProductionEnd = true;
}

} // namespace lumidor
