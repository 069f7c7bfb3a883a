// FILL_ONE_LINE's clear: the drawn path lights cell by cell from its start with a burst on each cell, glows, and the
// board moves to the result screen.
#include "games/path/fillonline/FillImages.h"
#include "games/path/fillonline/FillOneLineGamePlay.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"

#include <fmt/format.h>

namespace lumidor {
namespace {

// Plays the clear of a solved board in two stages. playClearEffect keeps the cues and has
// fnCompleteActionSetting give each cell of the drawn path its own delayed actions, so the light
// seems to run along the path. The action of the last cell calls fnCompleteActionComplete, which
// starts an endless pulse on the stage's tiles and tells the cues to leave. Everything runs on
// sprite actions, with no state kept between frames here.
constexpr int kLitZ = 5;
constexpr int kGlowZ = 6;
/// Short paths light at a steady pace; long ones all start within the same time.
constexpr std::size_t kShortPath = 21;
constexpr float kShortStep = 0.075F;
constexpr float kLongPathTime = 1.5F;
constexpr float kLitStartScale = 0.5F;
constexpr float kLitGrow = 0.1F;
constexpr float kLitFade = 0.2F;
constexpr float kBurstFade = 0.5F;
constexpr float kBurstGrow = 0.2F;
constexpr float kBurstScale = 1.2F;
constexpr float kBurstSpread = 0.6F;
constexpr float kBurstEndScale = 1.4F;
constexpr float kGlowWait = 0.6F;
constexpr float kGlowFade = 0.8F;
constexpr std::uint8_t kGlowLow = 10;
constexpr std::uint8_t kGlowHigh = 180;
constexpr std::uint8_t kLitLow = 25;
constexpr std::uint8_t kLitHigh = 100;

// Seconds between the starts of neighbouring cells. With 20 cells the step is 0.075 and the last
// starts at 1.425; with 60 it is 1.5 / 60 = 0.025 and the last starts at 1.475. An empty path
// takes the short branch, so nothing is divided by zero.
float stepTime(std::size_t cells) {
    return cells < kShortPath ? kShortStep : kLongPathTime / static_cast<float>(cells);
}

} // namespace

// Only the address is kept, and it is used again once the last cell is lit, so the cues must
// outlive the animation.
void FillOneLineGamePlay::playClearEffect(ClearCues& cues) {
    m_pCues = &cues;
    fnCompleteActionSetting();
}

void FillOneLineGamePlay::fnCompleteActionSetting() {
    m_pCues->clearAction();
    if (m_pTutorialHand) {
        // The hand's running sequence ends by calling fnTutorialAction, so it is stopped before
        // the hand goes.
        m_pTutorialHand->stopAllActions();
        m_pTutorialHand->removeFromParent();
        m_pTutorialHand = nullptr;
    }
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const std::vector<FillCell>& path = m_pRules->path();
    const float step = stepTime(path.size());
    for (std::size_t j = 0; j < path.size(); ++j) {
        tagFILLTILEINFO* tile = tileAt(path[j]);
        if (!tile) continue;
        tile->m_bFill = true;
        const FillShape shape = fillShapeAt(path, j);
        const std::string image = fmt::format(fmt::runtime(shape.piece == FillPiece::Straight ? fillimages::kLitMiddle
                                                           : shape.piece == FillPiece::Corner ? fillimages::kLitCurve
                                                                                              : fillimages::kLitEnd),
                                              m_nColorNum);
        const float wait = step * static_cast<float>(j);
        const bool last = j + 1 == path.size();
        if (auto lit = images.fnCreateImg(image)) {
            lit->setAnchorPoint({0.5F, 0.5F});
            lit->setPosition(tile->m_vScreenPos);
            lit->setOpacity(0);
            lit->setScale(kLitStartScale);
            if (shape.turn) lit->setRotation(*shape.turn);
            // spawn lasts as long as its longest part, so the step ends kLitFade after the wait,
            // although the growing is done sooner.
            std::vector<Action> steps{delay(wait), spawn({scaleTo(kLitGrow, 1), fadeIn(kLitFade)})};
            if (last) steps.push_back(call([this] { fnCompleteActionComplete(); }));
            lit->runAction(sequence(std::move(steps)));
            tile->m_pClearBlock = m_pMapNode->addChild(std::move(lit), kLitZ);
        } else if (last) {
            // Stands in for the callback when the last cell has no picture, at the same moment.
            // Without it the board would never leave.
            runAfter(wait + kLitFade, [this] { fnCompleteActionComplete(); });
        }
        // Same picture, blended additively. It stays hidden until fnCompleteActionComplete.
        if (auto glow = images.fnCreateImg(image, true)) {
            glow->setAnchorPoint({0.5F, 0.5F});
            glow->setPosition(tile->m_vScreenPos);
            glow->setVisible(false);
            if (shape.turn) glow->setRotation(*shape.turn);
            tile->m_pClearGlow = m_pMapNode->addChild(std::move(glow), kGlowZ);
        }
        if (Sprite* burst = tile->m_pStartOn) {
            burst->setVisible(false);
            burst->setPosition(tile->m_vScreenPos);
            // The growing takes 0.2 + 0.6 = 0.8 seconds but the fade only 0.5, so the burst
            // vanishes while still growing.
            burst->runAction(sequence(
                {delay(wait), show(),
                 spawn({fadeOut(kBurstFade),
                        sequence({scaleTo(kBurstGrow, kBurstScale), scaleTo(kBurstSpread, kBurstEndScale)})})}));
        }
        // The unlit block pieces are not in this list; the lit ones fade in above them.
        for (Sprite* hidden :
             {tile->m_pBack, tile->m_pLineStart, tile->m_pLineEnd, tile->m_pLineMiddle, tile->m_pLineCurve})
            if (hidden) hidden->setVisible(false);
    }
}

void FillOneLineGamePlay::fnCompleteActionComplete() {
    for (tagFILLTILEINFO* tile : m_vecStageTile) {
        if (tile->m_pClearGlow) {
            // Set to 0 before it is shown, so the glow does not flash at full strength.
            tile->m_pClearGlow->setOpacity(0);
            tile->m_pClearGlow->setVisible(true);
            tile->m_pClearGlow->runAction(
                repeatForever(sequence({delay(kGlowWait), fadeTo(kGlowFade, kGlowLow), fadeTo(kGlowFade, kGlowHigh)})));
        }
        // Same timings as the glow, 0.6 + 0.8 + 0.8 = 2.2 seconds a round, so both pulse in step.
        if (tile->m_pClearBlock)
            tile->m_pClearBlock->runAction(
                repeatForever(sequence({delay(kGlowWait), fadeTo(kGlowFade, kLitLow), fadeTo(kGlowFade, kLitHigh)})));
    }
    if (m_pBoardNode) m_pCues->leave(*m_pBoardNode, kFillOneLineRow.result);
}

} // namespace lumidor
