// UNCROSS's clear: a moment after the solve every point bursts and then glows, and after a pause the board moves to
// the result screen's place, with the roulette after it when offered.
#include "games/rearrange/uncross/UnCrossGamePlay.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace lumidor {
namespace {

constexpr float kClearDelay = 0.1F;
constexpr float kBurstTime = 2;
constexpr float kBurstScale = 2;
constexpr std::uint8_t kGlowHigh = 200;
constexpr std::uint8_t kGlowLow = 120;
constexpr float kGlowUp = 1.5F;
constexpr float kGlowDown = 1.3F;
constexpr float kFarAway = 10000;

} // namespace

void UnCrossGamePlay::Delete_Sprite(Node& node) {
    for (const char* name : {"Glow2", "Glow3"}) {
        Node* glow = node.getChildByName(name);
        if (!glow) continue;
        glow->setVisible(true);
        glow->setScale(1);
        glow->runAction(repeatForever(sequence(fadeTo(kGlowUp, kGlowHigh), fadeTo(kGlowDown, kGlowLow))));
    }
}

void UnCrossGamePlay::playClearEffect(ClearCues& cues) {
    m_pCues = &cues;
    runAction(sequence(delay(kClearDelay), call([this] { Play_Complete_Action(); })));
}

void UnCrossGamePlay::Play_Complete_Action() {
    m_pCues->clearAction();
    for (Sprite* point : m_vecPointSprite) {
        if (Node* burst = point->getChildByName("Glow1")) {
            burst->setVisible(true);
            burst->runAction(spawn(fadeOut(kBurstTime), scaleTo(kBurstTime, kBurstScale)));
        }
        Delete_Sprite(*point);
    }
    if (m_pBoardNode) {
        // The figure, not the board, comes to the board's own x and the result screen's height: the middle of the
        // points' box.
        Vec2 low{kFarAway, kFarAway}, high{};
        for (const Sprite* point : m_vecPointSprite) {
            const Vec2 at = m_pBoardNode->convertToWorldSpace(point->getPosition());
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
        ResultMotion motion = kUnCrossRow.result;
        if (!m_vecPointSprite.empty()) {
            motion.sideways = m_pBoardNode->getPosition().x - (low.x + high.x) / 2;
            motion.lift = m_pBoardNode->getPosition().y - (low.y + high.y) / 2;
        }
        m_pCues->leave(*m_pBoardNode, motion);
    }
}

} // namespace lumidor
