// SLIDE's clear: the line lights piece by piece from the start bulb, the end bulb flares, the blocks off the line
// spin away, and the board glides to the result screen while the bulbs begin to glow.
#include "games/rearrange/slide/SlideGamePlay.h"

#include "core/GameManager.h"
#include "data/CGameDataMgr.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "platform/GameJniHelper.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace lumidor {
namespace {

// lightAnimated starts its running clock at this value, so with kPieceLight added per piece the
// first three pieces after the start bulb begin at 0.2, 0.33 and 0.46.
constexpr float kFirstLight = 0.2F;
constexpr float kPieceLight = 0.13F;
constexpr float kBlocksAfter = 0.5F;
// Added to the start of the glide when at least one block flies off. It is shorter than kJumpTime,
// so the board sets off 0.3 before the jumps end.
constexpr float kFlightAdds = 0.5F;
constexpr std::uint8_t kGlowOpacity = 200;
constexpr std::uint8_t kFlareOpacity = 180;
constexpr float kFlareGrowth = 1.4F;
constexpr float kFlareRise = 0.1F;
constexpr float kFlareHold = 0.07F;
constexpr float kFlareFade = 0.7F;
constexpr int kSpins = 6;
constexpr float kSpinTime = 0.4F;
constexpr float kJumpTime = 0.8F;
// The fade begins at 0.6 and lasts 0.2, so it ends together with the 0.8 jump. Change the three
// times together, or a block vanishes in mid-air or stays in view where it lands.
constexpr float kJumpFadeAfter = 0.6F;
constexpr float kJumpFade = 0.2F;
constexpr float kJumpDrop = 500;
constexpr std::uint8_t kGlowLow = 10;
constexpr std::uint8_t kGlowHigh = 180;
constexpr float kBackgroundFade = 0.2F;

constexpr float kFull = 100;
constexpr float kLevel = 0, kUpright = 90;
constexpr Vec2 kCurveCorner{0.9999F, 0.9999F};

// Null comes back both for a null sprite and for one that is no ProgressTimer, so callers need a
// single test.
ProgressTimer* timerOf(Sprite* sprite) {
    return dynamic_cast<ProgressTimer*>(sprite);
}

// Aims the light of a straight along the travel, so it fills the piece the way the line runs.
void aimStraight(ProgressTimer& timer, SlideTravel exit) {
    // buildTile may have turned the picture by 180 or 270, which would make the bar fill from the
    // wrong end, so a level run is brought back to 0 and an upright one to 90.
    const bool level = exit == SlideTravel::Right || exit == SlideTravel::Left;
    const float turn = level ? kLevel : kUpright;
    if (std::lround(timer.getRotation()) != std::lround(turn)) timer.setRotation(turn);
    // Midpoint 0 grows the bar from the picture's left end, and the turn of 90 puts that end on
    // top. That is why Down is grouped with Right, and Up with Left.
    const bool forward = exit == SlideTravel::Right || exit == SlideTravel::Down;
    timer.setMidpoint({forward ? 0.0F : 1.0F, 0});
    timer.setBarChangeRate({1, 0});
}

// Sets a curve's sector about its inner corner by exit and entry; gives the shares the sweep runs from and to.
std::pair<float, float> aimCurve(ProgressTimer& timer, SlideTravel entry, SlideTravel exit) {
    using enum SlideTravel;
    // Here entry is the travel that led into the piece, not the side it came through: entry Down
    // means the line came in from above. The four reversed pairs are the left turns. With the
    // pivot in a corner the picture covers one quarter of the full circle, which is 50 to 75
    // counted one way and 25 to 50 counted the other, so both sweeps fill the same quarter from
    // opposite ends.
    constexpr float kQuarter = 25, kHalfWay = 50, kThreeQuarters = 75;
    const bool reversed = (exit == Right && entry == Down) || (exit == Down && entry == Left) ||
                          (exit == Left && entry == Up) || (exit == Up && entry == Right);
    timer.setMidpoint(kCurveCorner);
    timer.setReverseDirection(reversed);
    return reversed ? std::pair{kQuarter, kHalfWay} : std::pair{kHalfWay, kThreeQuarters};
}

// Does not hide the sprite beforehand. A caller whose sprite may already be in view has to do that
// itself, as the end bulb's branch does.
void showAfter(Sprite* sprite, float after) {
    if (sprite) sprite->runAction(sequence({delay(after), show()}));
}

// Opacity drops to 0 before the wait, so show() reveals nothing until the fade begins. A glow of
// scale 0.5 swells to 0.7 and is set back to 0.5 at the end. The lambdas copy glow and scale
// because they run long after this function has returned.
void flare(Sprite* glow, float after, float scale) {
    if (!glow) return;
    glow->stopAllActions();
    glow->setOpacity(0);
    glow->runAction(sequence({delay(after), show(), call([glow, scale] { glow->setScale(scale * kFlareGrowth); }),
                              fadeTo(kFlareRise, kFlareOpacity), delay(kFlareHold), fadeOut(kFlareFade),
                              call([glow, scale] { glow->setScale(scale); })}));
}

} // namespace

// Needs the steps in line order with the start bulb first, because d carries the moment the light
// arrives from one piece to the next. Pieces it passes get bLight, which fnBlockAnimation reads to
// tell what stays on the board. SlideRules::walk adds the end bulb's step when the line is joined,
// and that step sets off the rest of the clear.
void SlideGamePlay::lightAnimated(const SlideWalk& walk) {
    float d = 0;
    for (const SlideWalkStep& step : walk.steps) {
        tagSLIDETILEINFO& tile = m_vecTileInfo[static_cast<std::size_t>(step.tile)];
        const int line = m_pRules->tiles()[static_cast<std::size_t>(step.tile)].piece.lineType;
        if (line == kSlideStartBulb) {
            flare(tile.pGlowA2, kFirstLight, tile.fScale);
            showAfter(tile.pBulbOn, kFirstLight);
            if (tile.pGlowA) tile.pGlowA->setOpacity(kGlowOpacity);
            showAfter(tile.pGlowA, kFirstLight);
            if (ProgressTimer* timer = timerOf(tile.pLineOn)) {
                timer->stopAllActions();
                timer->setPercentage(0);
                timer->setVisible(true);
                // The duration is zero: the bulb's stub fills at once when the bulb comes on,
                // while the pieces after it sweep.
                timer->runAction(sequence({delay(kFirstLight), progressTo(0, kFull)}));
            }
            d = kFirstLight;
        } else if (line == kSlideEndBulb) {
            // From here on m_pCues is used without a test, also in fnBlockAnimation. fnStageCreate
            // sets it to null, so it must be set again before a joined walk arrives here.
            ClearCues::holdInput();
            m_pCues->clearAction();
            if (ProgressTimer* timer = timerOf(tile.pLineOn)) timer->setPercentage(kFull);
            showAfter(tile.pLineOn, d);
            // The lit bulb is hidden now and shown at d. The off picture covers the wait and goes
            // at the same moment.
            if (tile.pBulbOn) tile.pBulbOn->setVisible(false);
            showAfter(tile.pBulbOn, d);
            if (tile.pBulbNormal) tile.pBulbNormal->setVisible(false);
            if (Sprite* off = tile.pBulbEndOff) {
                off->setVisible(true);
                off->runAction(sequence({delay(d), hide()}));
            }
            if (tile.pGlowA) {
                tile.pGlowA->setVisible(false);
                tile.pGlowA->setOpacity(kGlowOpacity);
            }
            showAfter(tile.pGlowA, d);
            flare(tile.pGlowA2, d, tile.fScale);
            // With three pieces d is 0.2 + 3 * 0.13 = 0.59 here, so the blocks start to fly at
            // 1.09.
            fnBlockAnimation(d + kBlocksAfter);
        } else if (ProgressTimer* timer = timerOf(tile.pLineOn); timer && !tile.bLight) {
            // A tile that is already marked is passed over and does not advance d.
            tile.bLight = true;
            timer->stopAllActions();
            timer->setPercentage(0);
            timer->setVisible(true);
            std::pair<float, float> sweep{0, kFull};
            if (line == kSlideStraight)
                aimStraight(*timer, step.exit);
            else
                sweep = aimCurve(*timer, step.entry, step.exit);
            // Set ahead of the delay, so the visible timer waits at the start of its sweep. For a
            // curve that is 25 or 50, a share that covers none of its picture yet.
            timer->setPercentage(sweep.first);
            timer->runAction(sequence({delay(d), progressFromTo(kPieceLight, sweep.first, sweep.second)}));
            d += kPieceLight;
        }
    }
}

void SlideGamePlay::fnBlockAnimation(float start) {
    // The box starts inside out, so the maxY >= minY test further down can tell when no tile was
    // counted.
    float minX = 1000, minY = 1000, maxX = 0, maxY = 0;
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) {
        const tagSLIDETILEINFO& tile = m_vecTileInfo[static_cast<std::size_t>(i)];
        const int answer = m_pRules->tiles()[static_cast<std::size_t>(i)].answerType;
        // lightAnimated does not mark the bulbs with bLight, so they are recognised by type.
        if (!tile.bLight && answer != kSlideStartBulb && answer != kSlideEndBulb) continue;
        minX = std::min(minX, tile.posScreen.x);
        minY = std::min(minY, tile.posScreen.y);
        maxX = std::max(maxX, tile.posScreen.x);
        maxY = std::max(maxY, tile.posScreen.y);
    }
    int side = 1;
    bool flew = false;
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) {
        tagSLIDETILEINFO& tile = m_vecTileInfo[static_cast<std::size_t>(i)];
        const SlideTile& rule = m_pRules->tiles()[static_cast<std::size_t>(i)];
        if (tile.bLight || rule.answerType == kSlideStartBulb || rule.answerType == kSlideEndBulb ||
            rule.piece.blockType == kSlideNoBlock)
            continue;
        // Drawn once per tile, outside the sprite loop, so a block and the line on it fly as one.
        // The side flips after each flying tile and sends them left and right in turn.
        const float dx = static_cast<float>(side * GameMath::fnRandom(250, 350));
        const float h = static_cast<float>(GameMath::fnRandom(100, 150) + 500);
        for (Sprite* sprite : {tile.pBlock, tile.pLineOff}) {
            if (!sprite) continue;
            const Vec2 to = tile.posScreen + Vec2{dx, -kJumpDrop};
            sprite->runAction(sequence(
                {delay(start),
                 spawn({repeat(rotateBy(kSpinTime, 360.0F * static_cast<float>(side)), kSpins),
                        jumpTo(kJumpTime, to, h, 1), sequence({delay(kJumpFadeAfter), fadeOut(kJumpFade)})})}));
        }
        side = -side;
        flew = true;
    }
    if (flew) start += kFlightAdds;
    if (m_pBackground) m_pBackground->runAction(sequence({delay(start), fadeOut(kBackgroundFade), hide()}));
    // The board moves to the result height and the result opens at the move's start; the lit line's box, not the
    // board, comes to the board's x and that height, since the blocks off the line have flown away.
    ResultMotion motion = kSlideRow.result;
    motion.delay = start;
    if (maxY >= minY) {
        const Size board = m_pBoardNode->getContentSize();
        const float scale = resultBoardScale(motion);
        // On a board 600 wide, a lit box from 100 to 300 has its centre at 200, which is 100 left
        // of the middle. At a scale of 0.5 the board must go 50 further to the right.
        motion.sideways = (board.width / 2 - (minX + maxX) / 2) * scale;
        motion.lift = (board.height / 2 - (minY + maxY) / 2) * scale;
    }
    m_pCues->leave(*m_pBoardNode, motion);
    // fnStageCreate stops the board's actions, so a restart during the glide also drops this
    // pending call.
    m_pBoardNode->runAction(sequence({delay(start + motion.duration), call([this] { fnNextStage(); })}));
}

void SlideGamePlay::fnNextStage() {
    // The waits come out between 0.1 and 1.0 and the fades between 0.4 and 0.8. They are drawn
    // once for both bulbs, which therefore pulse in step.
    const float r1 = static_cast<float>(std::rand() % 10), r2 = static_cast<float>(std::rand() % 5),
                r3 = static_cast<float>(std::rand() % 5);
    const Action glow = repeatForever(
        sequence({delay(r1 * 0.1F + 0.1F), fadeTo(r2 * 0.1F + 0.4F, kGlowLow), fadeTo(r3 * 0.1F + 0.4F, kGlowHigh)}));
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) {
        const int answer = m_pRules->tiles()[static_cast<std::size_t>(i)].answerType;
        Sprite* glowB = m_vecTileInfo[static_cast<std::size_t>(i)].pGlowB;
        if ((answer != kSlideStartBulb && answer != kSlideEndBulb) || !glowB) continue;
        glowB->setOpacity(0);
        glowB->setVisible(true);
        glowB->runAction(glow);
    }
    m_bGlowStart = true;
}

void SlideGamePlay::fnFireBaseLog() const {
    if (!m_pStageData || m_nHintCount == 0) return;
    int answers = 0;
    for (const tagSLIDEBASEDATA& tile : m_pStageData->Data)
        if (tile.m_bShowLine && tile.m_nType != kSlideStartBulb && tile.m_nType != kSlideEndBulb) ++answers;
    logDebug("### m_nTileConnectCount = {} nAnswerCount = {} ###", m_nTileConnectCount, answers);
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    if (!manager) return;
    std::string name;
    if (const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(SLIDE)) {
        // A negative package would become a huge index through the cast and fail the size test
        // below, leaving the name empty.
        const auto package = static_cast<std::size_t>(manager->getEN_Select_Package());
        if (package < info->PackageNameIndex.size()) name = manager->textAt(info->PackageNameIndex[package]);
    }
    const int stage = manager->getEN_Select_Stage();
    // With name A, stage 7, 12 answers and 9 connected pieces the first value reads A_07_12_9.
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog(
        "Slide_Puzzle_Info", "Answer_Count", fmt::format("{}_{:02d}_{}_{}", name, stage, answers, m_nTileConnectCount),
        "Move_Count", fmt::format("{}_{:02d}_{}", name, stage, m_nMoveCount), "Empty", "Empty");
}

} // namespace lumidor
