// ROLLER_SPLAT's rolling: a swipe picks the direction, the frame moves the ball no more than most of a cell at a
// time and shows the paint it passes, the end of a roll bounces and splats, and the clear waits for the last paint.
#include "games/path/rollersplat/RollerSplatGamePlay.h"

#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"
#include "present/GameSound.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

constexpr const char* kMoveSound = "Sound/Move.wav";
constexpr const char* kSplatSound = "Sound/Splat.wav";
constexpr const char* kWaterTrail = "Particles/water_effect2.plist";
constexpr const char* kEndSplatPattern = "game/rollersplat/splat_end_a000{}.png";
constexpr int kEndSplatKinds = 8;

/// A long frame slows the ball instead of letting it jump past a cell.
constexpr float kLongestFrame = 0.02F;
// Board units a second; a frame cut to 0.02 s moves the ball at most 48 of them.
constexpr float kBallSpeed = 2400;
// Multiplied by the cell scale, so a step covers at most 100 of the 130 art units in a cell. The
// cap takes over from the speed once the scale is under 0.48, where 48 units would be a longer
// step.
constexpr float kStepCap = 100;
// The tail grows from 0.2 to its longest, 2, in 0.15 s of rolling, and shrinks back to nothing in
// about 0.33 s once the ball rests.
constexpr float kTailStart = 0.2F;
constexpr float kTailGrowth = 12;
constexpr float kTailLongest = 2;
constexpr float kTailShrink = 6;
// Longer than the paint's fade, so the last cell is fully opaque before the clear begins.
constexpr float kClearDelay = 0.05F;
constexpr float kPaintFade = 0.018F;
constexpr float kTrailBrighter = 1.2F;
constexpr int kTrailZ = 1000;
constexpr float kTrailGlobalZ = 11101;
constexpr int kEndSplatZ = 10;

constexpr float kBounceTime = 0.08F;
constexpr float kBounceFar = 20;
constexpr float kBounceNear = 10;
constexpr float kSquashFar = 0.7F;
constexpr float kSquashNear = 0.85F;

struct DirLook {
    Vec2 unit;
    float tailRotation;
    bool vertical;
};

// Anything that is not up, down or left looks like a roll to the right, so callers check for a
// real direction first.
DirLook lookOf(eSPLAT_MOVE dir) {
    switch (dir) {
    case kSplatUp: return {{0, 1}, 0, true};
    case kSplatDown: return {{0, -1}, 180, true};
    case kSplatLeft: return {{-1, 0}, 270, false};
    default: return {{1, 0}, 90, false};
    }
}

// Relies on the four directions being numbered in one run, with idle below and cleared above them.
bool rolling(int state) {
    return state >= kSplatUp && state <= kSplatRight;
}

} // namespace

// Start and current point are both converted to the board's space, so the swipe threshold is
// measured in board units.
bool RollerSplatGamePlay::onTouchBegan(const Touch& touch) {
    if (!m_pRules || !m_pBall || m_nMoveDir != kSplatIdle || fnIsSolved()) return false;
    m_bSwipeArmed = true;
    m_vTouchStart = m_pBoardNode->convertToNodeSpace(touch.location);
    return true;
}

// The roll starts as soon as the swipe is long enough, without waiting for the finger to lift.
// Starting it disarms the swipe, so a finger kept down cannot start a second roll.
void RollerSplatGamePlay::onTouchMoved(const Touch& touch) {
    if (!m_pRules || !m_pBall || m_nMoveDir != kSplatIdle || fnIsSolved() || !m_bSwipeArmed) return;
    const eSPLAT_MOVE dir = swipeDirection(m_vTouchStart, m_pBoardNode->convertToNodeSpace(touch.location));
    if (dir == kSplatIdle) return;
    m_nMoveDir = dir;
    setting_MovePosition();
}

void RollerSplatGamePlay::onTouchEnded(const Touch& /*touch*/) {
    if (m_nMoveDir != kSplatIdle || fnIsSolved()) return;
    m_bSwipeArmed = false;
    m_vTouchStart = {};
}

// The caller has already put the direction in m_nMoveDir; this reads it, and tick carries the roll
// out towards m_target.
void RollerSplatGamePlay::setting_MovePosition() {
    m_bSwipeArmed = false;
    GameSound::getShareGameSound()->fnPlaySoundEffect(kMoveSound, 0);
    // The ball may still be bouncing, up to 20 scaled units off its cell's centre. That is well
    // within the 65 that cellNear accepts, so the resting cell is still found.
    const SplatCell from = m_pRules->cellNear(m_pBall->getPosition());
    const auto dir = static_cast<eSPLAT_MOVE>(m_nMoveDir);
    if (m_pBallTail) {
        m_pBallTail->setRotation(lookOf(dir).tailRotation);
        m_pBallTail->setScaleY(0);
        m_fTailScale = kTailStart;
    }
    // A bounce left running would pull the ball back against the roll, and one cut short leaves it
    // squashed, hence the reset scale.
    m_pBall->stopAllActions();
    m_pBall->setScale(m_pRules->cellScale());
    // Paints the whole line in the rules at once; the sprites follow in Check_Tile_Filled.
    m_target = m_pRules->roll(from, dir);
}

void RollerSplatGamePlay::tick(float dt) {
    // A stage that could not be read has nothing to move, paint or clear.
    if (!m_pRules || !m_pBall) return;
    const float frame = std::min(dt, kLongestFrame);
    const float cs = m_pRules->cellScale();
    const float step = std::min(frame * kBallSpeed, cs * kStepCap);
    if (rolling(m_nMoveDir)) {
        const auto dir = static_cast<eSPLAT_MOVE>(m_nMoveDir);
        const Vec2 before = m_pBall->getPosition();
        const Vec2 end = m_pRules->centreOf(m_target.col, m_target.row);
        waterTrail(before);
        // The other axis is set to the target's, which puts the ball back on its line if a
        // sideways bounce was cut short.
        Vec2 next = before + lookOf(dir).unit * step;
        if (lookOf(dir).vertical)
            next.x = end.x;
        else
            next.y = end.y;
        m_pBall->setPosition(next);
        Check_Tile_Filled(next);
        m_fTailScale = std::min(m_fTailScale + frame * kTailGrowth, kTailLongest);
        if (m_pBallTail) m_pBallTail->setScaleY(m_fTailScale);
        // The comparison is with or past the end, since a step rarely lands on it exactly. A
        // blocked roll ends on its own cell and so arrives almost at once, still with bounce and
        // splat.
        const bool arrived = (dir == kSplatUp && next.y >= end.y) || (dir == kSplatDown && next.y <= end.y) ||
                             (dir == kSplatLeft && next.x <= end.x) || (dir == kSplatRight && next.x >= end.x);
        if (arrived) {
            // Must come before BallAction_MoveEnd, which takes the ball's position as the centre
            // of the bounce and as the cell for the tutorial.
            m_pBall->setPosition(end);
            BallAction_MoveEnd(true, dir);
            // The clear production may have begun with the last cell; it keeps its own state.
            if (m_nMoveDir != kSplatCleared) m_nMoveDir = kSplatIdle;
        }
        return;
    }
    if (m_pBallTail && m_fTailScale > 0) {
        m_fTailScale -= frame * kTailShrink;
        m_pBallTail->setScaleY(std::max(m_fTailScale, 0.0F));
    }
}

void RollerSplatGamePlay::waterTrail(Vec2 at) {
    auto trail = GameImageMgr::getShareGameImageMgr()->fnParticleCreateImg(kWaterTrail);
    if (!trail) return;
    const Rgb paint = getMapColor();
    // Clamped before the cast because a bright channel leaves the byte range: 243 gives 291.6 and
    // becomes 255, while 122 gives 146.
    const auto brighter = [](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::min(255.0F, static_cast<float>(channel) * kTrailBrighter));
    };
    const Rgba colour(Rgb{brighter(paint.r), brighter(paint.g), brighter(paint.b)}, 255);
    trail->settings().startColor = colour;
    trail->settings().endColor = colour;
    trail->setAutoRemoveOnFinish(true);
    trail->setGlobalZOrder(kTrailGlobalZ);
    trail->setPosition(at);
    m_pBoardNode->addChild(std::move(trail), kTrailZ);
}

void RollerSplatGamePlay::showPaint(std::size_t index) {
    Sprite* paint = m_vecPaint[index];
    // Visibility marks a cell as shown, both for the next frame's check and for the completion
    // test, so it is set at once and the fade runs on opacity alone.
    paint->setVisible(true);
    paint->setOpacity(0);
    paint->runAction(fadeIn(kPaintFade));
}

void RollerSplatGamePlay::Check_Tile_Filled(Vec2 point) {
    if (!m_pRules) return;
    // The rules painted the roll as it began; a cell shows its paint as the ball reaches it.
    for (const std::size_t index : m_pRules->paintInReach(point))
        if (m_pRules->isPainted(index) && !m_vecPaint[index]->isVisible()) showPaint(index);
    if (m_pCues && !m_bClearStarted && Check_Complete_Game()) scheduleClear();
}

// Asks the sprites and not the rules, which count the last line as painted before the ball has
// crossed it. A true result also removes the tutorial hands.
bool RollerSplatGamePlay::Check_Complete_Game() {
    if (!m_pRules || !m_pBall ||
        !std::ranges::all_of(m_vecPaint, [](const Sprite* paint) { return paint->isVisible(); }))
        return false;
    removeTutorialHands();
    return true;
}

// Covers a board whose paint is already all visible. Otherwise the stored cues let
// Check_Tile_Filled schedule the clear when the last cell shows. Only the address is kept, so the
// cues must outlive their use.
void RollerSplatGamePlay::playClearEffect(ClearCues& cues) {
    m_pCues = &cues;
    if (!m_bClearStarted && Check_Complete_Game()) scheduleClear();
}

void RollerSplatGamePlay::scheduleClear() {
    // Set before the delay runs, so later frames and calls cannot schedule a second clear.
    m_bClearStarted = true;
    // On the board, not the layer: the host stops the layer's actions before a replay, which a solved board
    // ignores, and the clear must still come.
    m_pBoardNode->runAction(sequence({delay(kClearDelay), call([this] { Complete_Mission_Action(); })}));
}

void RollerSplatGamePlay::BallAction_MoveEnd(bool /*settle*/, eSPLAT_MOVE direction) {
    if (!m_pBall) return;
    const Vec2 at = m_pBall->getPosition();
    const float cs = m_pRules->cellScale();
    const DirLook look = lookOf(direction);
    m_pBall->stopAllActions();
    m_pBall->setScale(cs);
    // Squashes along the roll's axis only. At a cell scale of 0.5, the first squash of a vertical
    // roll takes the height to 0.35 and leaves the width at 0.5.
    const auto squash = [&](float share) {
        return look.vertical ? scaleTo(kBounceTime, cs, share * cs) : scaleTo(kBounceTime, share * cs, cs);
    };
    // Two lunges towards the wall, the second half as far, each followed by a return. All targets
    // are absolute from the resting point, so the ball ends exactly there after 0.32 s.
    m_pBall->runAction(sequence({spawn({moveTo(kBounceTime, at + look.unit * (kBounceFar * cs)), squash(kSquashFar)}),
                                 spawn({moveTo(kBounceTime, at), scaleTo(kBounceTime, cs)}),
                                 spawn({moveTo(kBounceTime, at + look.unit * (kBounceNear * cs)), squash(kSquashNear)}),
                                 spawn({moveTo(kBounceTime, at), scaleTo(kBounceTime, cs)})}));
    Make_Effect_Paint(direction);
    if (m_nStageNum == 1) {
        // The step is updated first because Make_tutorial picks the swipe to show from it.
        m_nTutorialStep = splatTutorialStep(m_pRules->cellNear(at), m_nTutorialStep);
        Make_tutorial();
    }
}

void RollerSplatGamePlay::Make_Effect_Paint(eSPLAT_MOVE direction) {
    auto splat = GameImageMgr::getShareGameImageMgr()->fnCreateImg(
        fmt::format(kEndSplatPattern, GameMath::fnRandom(1, kEndSplatKinds)));
    if (splat) {
        const Size ball = m_pBall->getContentSize();
        const DirLook look = lookOf(direction);
        const Vec2 reach{ball.width * m_pBall->getScaleX(), ball.height * m_pBall->getScaleY()};
        // One scaled ball size ahead of the ball's centre, on the side it was rolling towards; the
        // unit vector leaves the other axis at zero.
        splat->setPosition(m_pBall->getPosition() + Vec2{look.unit.x * reach.x, look.unit.y * reach.y});
        splat->setRotation(look.tailRotation);
        splat->setColor(getMapColor());
        splat->setScale(m_pRules->cellScale());
        splat->setOpacity(0);
        splat->runAction(fadeIn(kPaintFade));
        m_vecEndSplat.push_back(m_pBoardNode->addChild(std::move(splat), kEndSplatZ));
    }
    GameSound::getShareGameSound()->fnPlaySoundEffect(kSplatSound, 0);
}

} // namespace lumidor
