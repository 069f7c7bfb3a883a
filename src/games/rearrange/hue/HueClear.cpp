// HUE's clear: the tiles flash, the board rises to the result screen's place while a wave of
// light sweeps it diagonally again and again, and the result screen takes over, with the roulette when it is due.
#include "games/rearrange/hue/HueGamePlay.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace lumidor::hue {
namespace {

constexpr std::uint8_t kGlowOpacity = 178;
constexpr float kFlashIn = 0.1F;
constexpr float kFlashHold = 0.1F;
constexpr float kFlashOut = 0.3F;
constexpr float kWaveWait = 1.5F;
constexpr float kWaveStep = 0.1F;
constexpr float kWaveIn = 0.2F;
constexpr float kWaveOut = 0.8F;
constexpr float kWaveRest = 0.5F;
constexpr int kMostDiagonals = 31;

} // namespace

void HueGamePlay::fnCompleteActionStart() {
    m_pCues->clearAction();
    if (m_bValid) {
        for (const auto& tile : m_vecTileInfo) {
            if (Sprite* flash = tile->m_pCompleteFlash) {
                flash->stopAllActions();
                flash->setVisible(true);
                flash->setOpacity(0);
                flash->runAction(sequence(fadeTo(kFlashIn, kGlowOpacity), delay(kFlashHold), fadeOut(kFlashOut)));
            }
            if (tile->m_pLockDot) tile->m_pLockDot->setVisible(false);
            if (tile->m_pHintIcon) tile->m_pHintIcon->setVisible(false);
        }
        runAction(sequence(delay(kWaveWait), call([this] { fnCompleteActionRepeat(); })));
        // The board rises to the result screen's own place between its praise and its gauge, as the other boards
        // do, rather than by a fixed lift that would bring its top up against the praise.
        m_pCues->leave(*m_pBoardNode, kHueRow.result);
    }
}

void HueGamePlay::fnCompleteActionRepeat() {
    m_nCompleteState = 2;
    for (const auto& tile : m_vecTileInfo)
        if (tile->m_pCompleteGlow) {
            tile->m_pCompleteGlow->setVisible(true);
            tile->m_pCompleteGlow->setOpacity(0);
        }
    const auto diagonals = hueWaveDiagonals(m_board.width(), m_board.height(), kMostDiagonals);
    float longest = 0;
    for (std::size_t i = 0; i < diagonals.size(); ++i) {
        const float start = static_cast<float>(i) * kWaveStep;
        longest = start + kWaveIn + kWaveOut;
        for (const HueCell cell : diagonals[i])
            if (Sprite* glow = m_vecTileInfo[static_cast<std::size_t>(*m_board.indexOf(cell))]->m_pCompleteGlow) {
                glow->stopAllActions();
                glow->runAction(sequence(delay(start), fadeTo(kWaveIn, kGlowOpacity), fadeOut(kWaveOut)));
            }
    }
    runAction(sequence(delay(longest + kWaveRest), call([this] { fnCompleteActionRepeat(); })));
}

} // namespace lumidor::hue
