// PIPE's clear: the lit pipes fade, every flow is replayed from its source as pipes filling one tile after another,
// the goals light and pulse, and the board moves to the result screen's place.
#include "games/rearrange/pipe/PipeGamePlay.h"

#include "core/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace lumidor {
namespace {

using namespace pipe;

constexpr const char* kGlowA = "game/pipeplay/pipe_bulb_glow_a.png";
constexpr const char* kGlowB = "game/pipeplay/pipe_bulb_glow_b.png";
constexpr float kFadeTime = 0.87F;
constexpr float kStepTime = 0.085F;
constexpr float kStartFlashOut = 0.7F;
constexpr float kGoalFlashOut = 0.5F;
constexpr float kLightFadeDelay = 0.17F;
constexpr float kResultLead = 0.5F;
constexpr float kPaperRise = 70;
constexpr std::uint8_t kGlowOpacity = 150;
constexpr std::uint8_t kGlowAOpacity = 200;
constexpr std::uint8_t kGlowBHigh = 180;
constexpr std::uint8_t kGlowBLow = 50;
constexpr int kFillZ = 10;
constexpr int kGlowAZ = 10000;
constexpr int kPulseSteps = 5;

Action fillTo(float duration, float from, float to) {
    return tween(duration, [from, to](Node& node) -> Progress {
        auto& timer = static_cast<ProgressTimer&>(node);
        return [&timer, from, to](float k) { timer.setPercentage(from + (to - from) * k); };
    });
}

float angleOf(int rot) {
    return static_cast<float>(rot * 90);
}

} // namespace

void PipeGamePlay::playClearEffect(ClearCues& cues) {
    m_pCues = &cues;
    // A turn or a hint that solved the board still turns its tile; its end starts the effect.
    if (!m_bTileTurning && !m_bHintAction) fnCompleteActionStart();
}

void PipeGamePlay::fnCompleteActionStart() {
    if (m_bClearStart || !m_pCues) return;
    m_bClearStart = true;
    removeTutorialHand();
    m_pCues->winSound();
    m_pCues->clearAction();
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) {
        tagPIPEGAMETILEINFO& info = m_vecTileInfo[static_cast<std::size_t>(i)];
        if (m_rules.tiles()[i].layer[0].type == kGoal) {
            addFlash(i, kStartFlashOut, 0, 0);
            if (info.pGoalLight)
                info.pGoalLight->runAction(sequence({delay(kLightFadeDelay), fadeOut(kStartFlashOut)}));
        }
        for (int l = 0; l < kLayers; ++l) {
            if (info.pLineOn[l]) {
                info.pLineOn[l]->setVisible(true);
                info.pLineOn[l]->setOpacity(255);
                info.pLineOn[l]->runAction(fadeOut(kFadeTime));
            }
            if (info.pLineOff[l]) info.pLineOff[l]->setVisible(true);
            if (info.pHintMark[l]) info.pHintMark[l]->runAction(fadeOut(kFadeTime));
        }
    }
    // The clear runs on the board, whose actions a reset of the host leaves alone.
    m_pBoardNode->runAction(sequence({delay(kFadeTime), call([this] { fnConnectAction(); })}));
}

void PipeGamePlay::fnConnectAction() {
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) {
        if (m_rules.tiles()[i].layer[0].type != kGoal) continue;
        tagPIPEGAMETILEINFO& info = m_vecTileInfo[static_cast<std::size_t>(i)];
        if (info.pGoalGlow) {
            info.pGoalGlow->setOpacity(kGlowOpacity);
            info.pGoalGlow->setVisible(true);
        }
        if (info.pGoalLight) info.pGoalLight->setVisible(false);
    }
    // The replay follows what the solving check walked: each layer fills once, in the direction the flow took, so
    // no pair of facing junctions can send it round for ever.
    float last = 0;
    for (const FlowFill& fill : m_vecLastFills) {
        const PipeTile& tile = m_rules.tiles()[fill.tile];
        tagPIPEGAMETILEINFO& info = m_vecTileInfo[static_cast<std::size_t>(fill.tile)];
        const int type = tile.layer[fill.layer].type;
        const float t = static_cast<float>(fill.depth) * kStepTime;
        if (type == kGoal) {
            last = std::max(last, t);
            if (info.pGoalLight) {
                info.pGoalLight->stopAllActions();
                info.pGoalLight->setOpacity(255);
                info.pGoalLight->runAction(sequence({delay(t), show()}));
                flash(fill.tile, kGoalFlashOut, t);
            }
            if (info.pGoalGlow) {
                info.pGoalGlow->setVisible(false);
                info.pGoalGlow->runAction(sequence({delay(t), show()}));
            }
        }
        if (info.pFlowTimer[fill.layer] || type <= kNothing || type > kCrossPiece) continue;
        auto picture =
            GameImageMgr::getShareGameImageMgr()->fnCreateImg(litPicture(type, tile.layer[fill.layer].color));
        if (!picture) continue;
        const bool curve = type == kCurve;
        auto timer = std::make_unique<ProgressTimer>(picture->getSpriteFrame(),
                                                     curve ? ProgressTimer::Type::Radial : ProgressTimer::Type::Bar);
        timer->setPosition(info.vPos);
        timer->setScale(info.fScale);
        float from = 0, to = 100;
        if (curve) {
            const int rot = tile.layer[fill.layer].rot;
            timer->setMidpoint({0.9999F, 0.9999F});
            timer->setRotation(angleOf(rot));
            const bool backward = rot == (fill.enter + 3) % kSides;
            timer->setReverseDirection(backward);
            from = backward ? 25 : 50;
            to = backward ? 50 : 75;
        } else {
            timer->setMidpoint({0, 0});
            timer->setBarChangeRate({1, 0});
            const int way = type == kStraight ? fill.enter : tile.layer[fill.layer].rot;
            timer->setRotation(angleOf(type == kSource || type == kGoal ? tile.layer[0].rot : way));
        }
        timer->setPercentage(type == kGoal ? 0 : from);
        timer->runAction(type == kGoal ? sequence({delay(t), fillTo(0, 100, 100)})
                                       : sequence({delay(t), fillTo(kStepTime, from, to)}));
        info.pFlowTimer[fill.layer] = m_pBoardNode->addChild(std::move(timer), kFillZ + 2 * fill.layer);
        if (type == kSource || type == kGoal) {
            if (!info.pGlowA)
                info.pGlowA = addPicture(kGlowA, fill.tile, type == kSource ? kGlowAZ : 0, tile.layer[0].rot);
            if (info.pGlowA) {
                info.pGlowA->setOpacity(kGlowAOpacity);
                info.pGlowA->setVisible(false);
            }
            if (!info.pGlowB2) info.pGlowB2 = addPicture(kGlowB, fill.tile, 0, tile.layer[0].rot, true);
            if (info.pGlowB2) info.pGlowB2->setVisible(false);
        }
    }
    m_pBoardNode->runAction(sequence({delay(std::max(0.0F, last - kResultLead)), call([this] { fnResultAction(); })}));
}

void PipeGamePlay::fnResultAction() {
    fnCompleteAction();
    ResultMotion motion = kPipeRow.result;
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (paperSkin() && ui)
        motion.lift = m_pBoardNode->getPosition().y + kPaperRise - ui->fResultUICenterValue();
    else if (!m_vecTileInfo.empty()) {
        // The tiles' box, not the board, comes to the result screen's centre.
        Vec2 low{10000, 10000}, high{0, 0};
        for (int i = 0; i < std::ssize(m_vecTileInfo); ++i)
            if (m_rules.tiles()[i].layer[0].type != kNothing) {
                const Vec2 at = m_vecTileInfo[static_cast<std::size_t>(i)].vPos;
                low = {std::min(low.x, at.x), std::min(low.y, at.y)};
                high = {std::max(high.x, at.x), std::max(high.y, at.y)};
            }
        const Size board = m_pBoardNode->getContentSize();
        const float scale = resultBoardScale(motion);
        if (high.x >= low.x && high.y >= low.y) {
            motion.sideways = (board.width / 2 - (low.x + high.x) / 2) * scale;
            motion.lift = (board.height / 2 - (low.y + high.y) / 2) * scale;
        }
    }
    m_pCues->leave(*m_pBoardNode, motion);
    if (m_pBackground) m_pBackground->setVisible(false);
    for (tagPIPEGAMETILEINFO& info : m_vecTileInfo)
        if (info.pTileSprite) info.pTileSprite->setVisible(false);
}

void PipeGamePlay::fnCompleteAction() {
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) {
        const float wait = 0.1F * static_cast<float>(GameMath::fnRandom(0, kPulseSteps - 1)) + 0.1F;
        const float up = (0.1F * static_cast<float>(GameMath::fnRandom(0, kPulseSteps - 1)) + 0.4F) * 1.2F;
        const float down = (0.1F * static_cast<float>(GameMath::fnRandom(0, kPulseSteps - 1)) + 0.4F) * 1.2F;
        if (m_rules.tiles()[i].layer[0].type != kGoal) continue;
        tagPIPEGAMETILEINFO& info = m_vecTileInfo[static_cast<std::size_t>(i)];
        if (info.pGlowB2) {
            info.pGlowB2->setVisible(true);
            info.pGlowB2->setOpacity(0);
            info.pGlowB2->runAction(
                repeatForever(sequence({delay(wait), fadeTo(up, kGlowBHigh), fadeTo(down, kGlowBLow)})));
        }
        if (info.pGlowA) {
            info.pGlowA->setVisible(true);
            info.pGlowA->setOpacity(0);
            info.pGlowA->runAction(
                repeatForever(sequence({delay(wait), fadeTo(up, kGlowAOpacity), fadeTo(down, kGlowOpacity)})));
        }
    }
}

} // namespace lumidor
