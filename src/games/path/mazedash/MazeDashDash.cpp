// MAZEDASH's swipes and the dash they start: each step of the rules shown as the face sliding one cell and the trail
// it leaves, the bump of the board when a dash ends, and the completion test that lets the clear light the path.
#include "games/path/mazedash/MazeDashGamePlay.h"

#include "core/GameBase.h"
#include "core/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"
#include "present/GameSound.h"

#include <cmath>

namespace lumidor::mazedash {
namespace {

constexpr const char* kMoveSound = "Sound/Move.wav";
constexpr const char* kCrashSound = "Sound/Wall_Crash.wav";
constexpr const char* kArrowSound = "Sound/Arrow_Pass.wav";
constexpr const char* kKeySound = "Sound/Key_Pass.wav";
// The trail lies with the laid pieces, above the cell's object and below blocks and locks.
constexpr int kTrailClipZ = 2;
/// A face further than this from its next cell jumps there rather than sliding.
constexpr float kLongestSlide = 100;
// The board goes out 30 units and is back after 0.05 + 0.0375 + 0.0375 = 0.125 s.
constexpr float kBump = 30;
constexpr float kBumpOut = 0.05F;
constexpr float kBumpRest = 0.0375F;
constexpr float kBumpBack = 0.0375F;
// The start cap at the far gate appears at nine tenths of the step and the trail hides at its end,
// so the cell is not bare in between.
constexpr float kWarpCapShare = 0.9F;

void play(const char* sound) {
    if (const GameSound* player = GameSound::getShareGameSound()) player->fnPlaySoundEffect(sound);
}

void hideAll(std::initializer_list<Sprite*> images) {
    for (Sprite* image : images)
        if (image) image->setVisible(false);
}

/// The screen direction of a swipe; none when it is short or exactly diagonal.
eMAZEDASH_DIRECT swipeDirect(Vec2 delta) {
    // One axis reaching kMazeSwipe is enough; the longer axis then decides. With both axes long
    // enough, {30, -80} reads as down, since y grows upward.
    if (std::fabs(delta.x) < kMazeSwipe && std::fabs(delta.y) < kMazeSwipe) return kDirectNone;
    if (std::fabs(delta.x) > std::fabs(delta.y)) return delta.x < 0 ? kDirectLeft : kDirectRight;
    if (std::fabs(delta.y) > std::fabs(delta.x)) return delta.y < 0 ? kDirectDown : kDirectUp;
    return kDirectNone;
}

} // namespace

bool MazeDashGamePlay::onTouchBegan(const Touch& touch) {
    // A touch that begins during a dash is no swipe, and its end must not be read against an older start.
    m_bTouchLive = !m_bMoving && !fnIsSolved() && m_rules.valid();
    if (m_bTouchLive) m_vTouchStart = touch.location;
    // Returned for a touch that will not count as well; m_bTouchLive alone decides whether its end
    // is read as a swipe.
    return true;
}

// The state is tested again here because a dash may have begun since the touch did. The live flag
// is cleared before the direction is known, so a touch that is too short is used up too.
void MazeDashGamePlay::onTouchEnded(const Touch& touch) {
    if (!m_bTouchLive || m_bMoving || fnIsSolved() || !m_rules.valid()) return;
    m_bTouchLive = false;
    // The finger moves in screen terms while the rules think in maze terms, so the board's
    // rotation is taken out first.
    const eMAZEDASH_DIRECT direct =
        mapDirect(swipeDirect(touch.location - m_vTouchStart), m_pStageData ? m_pStageData->Rotate : 0);
    if (direct == kDirectNone) return;
    // In a tutorial stage only the direction being taught starts a dash. While m_nTutorialDirect
    // is kDirectNone no swipe passes, since that value has already been turned away.
    if (fnIsTutorial()) {
        if (direct != m_nTutorialDirect) return;
        m_rules.startDash(direct, true);
        fnDragMoveAction();
        return;
    }
    // Taken before the dash because fnDragMoveAction may end it within the same call, and
    // dashEnded can change the replay state.
    const bool player = !replaying();
    m_rules.startDash(direct, player);
    fnDragMoveAction();
    if (player) play(kMoveSound);
}

// Clears the objects shown in clips from the cells on the path. Blocks and locks hang on
// m_pObjectBlock and are not touched. Clearing the pointer makes the repeated call at each step
// harmless.
void MazeDashGamePlay::fnEraseObject() {
    for (const int cell : m_rules.path()) {
        tagMAZEDASHTILEINFO& tile = *m_vecTileInfo[cell];
        if (tile.m_pObjectClip) tile.m_pObjectClip->removeFromParent();
        tile.m_pObjectClip = nullptr;
    }
}

// Performs one step of the dash and schedules itself for the next until the rules report Refused
// or StoppedHere. The steps are actions of the layer, so fnStageInit can cut a dash off between
// two of them.
void MazeDashGamePlay::fnDragMoveAction() {
    if (!m_rules.valid()) return;
    fnEraseObject();
    const int face = m_rules.face();
    // Every cell but the face's drops its trail and start cap. The face's cell keeps them until
    // showStep replaces them with the laid piece. The trail sprite is a child of the clip, so both
    // pointers must be cleared together.
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) {
        if (i == face) continue;
        tagMAZEDASHTILEINFO& tile = *m_vecTileInfo[i];
        if (tile.m_pMoveClip) tile.m_pMoveClip->removeFromParent();
        tile.m_pMoveClip = nullptr;
        tile.m_pMoveSprite = nullptr;
        if (tile.m_pStartOff) tile.m_pStartOff->setVisible(false);
    }
    const float time = replaying() ? 0 : kMazePlayerStep;
    // The rules advance first and the pictures follow: moving(), the visits and the face index all
    // describe the state after this step.
    const StepResult step = m_rules.step();
    m_bMoving = m_rules.moving();
    showStep(step, time);
    switch (step.end) {
    case StepEnd::Refused: dashEnded(true); break;
    case StepEnd::StoppedHere: dashEnded(false); break;
    default: runAction(sequence(delay(time), call([this] { fnDragMoveAction(); }))); break;
    }
}

// Turns one step's result into pictures in order: the crash, the piece laid in the cell left
// behind, arrow and key, then the trail and the face in the cell entered.
void MazeDashGamePlay::showStep(const StepResult& step, float time) {
    const bool player = !replaying();
    // Handled before the return below, so that a step which breaks a block without moving the face
    // still shows the burst.
    if (step.crashed >= 0) {
        if (player) play(kCrashSound);
        fnBlockExplosion(m_vecTileInfo[step.crashed]->m_pObjectBlock.get(), kObjectBlock);
    }
    if (step.end != StepEnd::Moved && step.end != StepEnd::Jumped) return;
    // Puts the features back at rest, since fnStartAction shifts them from wherever they stand.
    if (m_pFace) m_pFace->fnStopAction();
    if (step.left >= 0) {
        tagMAZEDASHTILEINFO& left = *m_vecTileInfo[step.left];
        // All five pictures are hidden before one is chosen, so a cell shows a single piece
        // whatever it showed before.
        hideAll({left.m_pStartOff, left.m_pCurveOff, left.m_pEndOff, left.m_pMiddleOff, left.m_pMoveSprite});
        const int visit = m_rules.cells()[step.left].visit;
        Sprite* piece = visit == kVisitEnd        ? left.m_pEndOff
                        : visit == kVisitStraight ? left.m_pMiddleOff
                                                  : left.m_pCurveOff;
        if (piece) {
            piece->setRotation(static_cast<float>(step.leftAngle));
            piece->setVisible(true);
        }
    }
    if (step.turned && player) play(kArrowSound);
    if (step.key) {
        if (player) play(kKeySound);
        tagMAZEDASHTILEINFO& key = *m_vecTileInfo[step.entered];
        if (key.m_pObjectClip) key.m_pObjectClip->removeFromParent();
        key.m_pObjectClip = nullptr;
        // One key may open several locks, and each bursts in its own cell.
        for (const int lock : step.opened) fnBlockExplosion(m_vecTileInfo[lock]->m_pObjectBlock.get(), kObjectLock);
    }
    tagMAZEDASHTILEINFO& next = *m_vecTileInfo[step.entered];
    // Must come before the jump's branch: it creates the trail sprite and stops its actions, which
    // would otherwise cancel the hide queued there.
    slideTrail(step.entered, step.direct, time);
    if (!m_pFace || !m_pFace->m_pClip) return;
    ClippingNode* clip = m_pFace->m_pClip;
    clip->stopAllActions();
    // In a jump the clip is put at the far gate at once and the features slide into it from one
    // cell back, so the face seems to come out of the gate.
    if (step.end == StepEnd::Jumped) {
        clip->setPosition(next.m_vPos);
        m_pFace->fnStartAction(step.direct, time);
        if (time > 0) {
            if (next.m_pStartOff) next.m_pStartOff->runAction(sequence(delay(kWarpCapShare * time), show()));
            if (next.m_pMoveSprite) next.m_pMoveSprite->runAction(sequence(delay(time), hide()));
        } else if (next.m_pStartOff) {
            next.m_pStartOff->setVisible(true);
        }
        makeWarpTail(step.from, step.direct, time, true);
        makeWarpTail(step.entered, step.direct, time, false);
        return;
    }
    const Vec2 from = m_vecTileInfo[step.from]->m_vPos;
    // Each slide starts from the exact cell centre, so an unfinished move before it leaves no
    // offset behind.
    clip->setPosition(from);
    const bool far =
        std::fabs(next.m_vPos.x - from.x) > kLongestSlide || std::fabs(next.m_vPos.y - from.y) > kLongestSlide;
    if (time > 0 && !far)
        clip->runAction(moveTo(time, next.m_vPos));
    else
        clip->setPosition(next.m_vPos);
}

// Moves a trail picture by one cell inside a clip the size of the cell, reusing both when the cell
// already has them. Without an image the clip stays empty and m_pMoveSprite stays null, which the
// callers check.
void MazeDashGamePlay::slideTrail(int cell, eMAZEDASH_DIRECT direct, float time) {
    tagMAZEDASHTILEINFO& tile = *m_vecTileInfo[cell];
    if (!tile.m_pMoveClip) tile.m_pMoveClip = makeClip(tile.m_vPos, kTrailClipZ);
    if (!tile.m_pMoveSprite) {
        auto trail = GameImageMgr::getShareGameImageMgr()->fnCreateImg(variant("game/mazedash/mazed_move{:04d}.png"));
        if (!trail) return;
        trail->setAnchorPoint({0.5F, 0.5F});
        tile.m_pMoveSprite = tile.m_pMoveClip->addChild(std::move(trail), 0);
    }
    // The trail comes in at the edge the face enters by and fills the cell as the face crosses it.
    const float half = kMazeCell / 2;
    struct Entry {
        Vec2 at;
        float angle;
        Vec2 by;
    };
    // For a dash to the right the picture's centre goes from {0, half} to {kMazeCell, half}. The
    // angles match arrowAngle: up is 270, down is 90.
    const Entry entry = direct == kDirectUp     ? Entry{{half, 0}, 270, {0, kMazeCell}}
                        : direct == kDirectDown ? Entry{{half, kMazeCell}, 90, {0, -kMazeCell}}
                        : direct == kDirectLeft ? Entry{{kMazeCell, half}, 180, {-kMazeCell, 0}}
                                                : Entry{{0, half}, 0, {kMazeCell, 0}};
    Sprite* sprite = tile.m_pMoveSprite;
    sprite->stopAllActions();
    sprite->setVisible(true);
    sprite->setRotation(entry.angle);
    sprite->setPosition(entry.at);
    sprite->runAction(moveBy(time, entry.by));
}

// Settles the face on the cell the rules name, then lets fnCompleteCheck decide between the clear
// and further play. An unsolved replay goes on with its next hint; after a player's dash the
// replay flag is dropped.
void MazeDashGamePlay::dashEnded(bool restartBlink) {
    m_bMoving = false;
    if (m_pFace && m_pFace->m_pClip && m_rules.valid()) {
        m_pFace->m_pClip->stopAllActions();
        m_pFace->m_pClip->setPosition(m_vecTileInfo[m_rules.face()]->m_vPos);
        m_pFace->fnStopAction();
        if (restartBlink) fnBlinkenEyes();
    }
    // Kept from before the check, so that the branch below follows the mode this dash ran in.
    const bool wasReplaying = replaying();
    if (fnCompleteCheck()) return;
    if (wasReplaying) {
        fnHintLoop();
    } else {
        m_bReplay = false;
    }
}

void MazeDashGamePlay::fnMapMoveAction() {
    if (!m_pBoardNode || !m_pStageData) return;
    const Vec2 base = GameMath::fnDisPlaySizeToPos(getContentSize(), kMazeBoardCentre, kDesignSize);
    // The board's position is in the layer's space, which its rotation does not turn, so the
    // direction is converted back to the screen's.
    const MazePoint unit = stepOf(screenDirect(m_rules.direct(), m_pStageData->Rotate));
    const Vec2 out = base + Vec2{static_cast<float>(unit.x) * kBump, static_cast<float>(unit.y) * kBump};
    // The old bump is stopped and the board returned to its base, so that quick repeats do not add
    // up to a drift.
    m_pBoardNode->stopAllActions();
    m_pBoardNode->setPosition(base);
    m_pBoardNode->runAction(sequence(moveTo(kBumpOut, out), delay(kBumpRest), moveTo(kBumpBack, base)));
}

// Closes the path with an end cap and reports whether the maze is solved. If it is solved before
// the cues have arrived, the lighting is left to playClearEffect.
bool MazeDashGamePlay::fnCompleteCheck() {
    if (!replaying()) fnMapMoveAction();
    bool capped = false;
    for (auto& tile : m_vecTileInfo) {
        if (!tile->m_pMoveSprite || !tile->m_pMoveSprite->isVisible()) continue;
        if (tile->m_pEndOff) {
            // The cap takes the trail's rotation, so it points the way the face came in.
            tile->m_pEndOff->setRotation(tile->m_pMoveSprite->getRotation());
            tile->m_pEndOff->setVisible(true);
        }
        tile->m_pMoveSprite->setVisible(false);
        capped = true;
    }
    const int length = static_cast<int>(m_rules.path().size());
    // A swipe refused at the very start leaves the start pad as it is: there is no dash to end.
    if (!capped && length > 1 && length != m_nCheckedPathLen) {
        tagMAZEDASHTILEINFO& last = *m_vecTileInfo[m_rules.face()];
        if (last.m_pEndOff) {
            last.m_pEndOff->setRotation(static_cast<float>(straightAngle(m_rules.direct())));
            last.m_pEndOff->setVisible(true);
        }
        if (last.m_pMoveSprite) last.m_pMoveSprite->setVisible(false);
    }
    // Remembered so that another refused swipe at the same length does not place the cap again.
    m_nCheckedPathLen = length;
    if (!m_rules.solved()) {
        // Runs after each unsolved dash, in stages without a tutorial too.
        ++m_nTutorialStep;
        fnTutorialAction();
        return false;
    }
    if (Hud* panel = UIManager::_sm_SharedUIManager ? UIManager::_sm_SharedUIManager->hud() : nullptr)
        panel->fnTutorialTextDestroy();
    if (m_pTutorialHand) m_pTutorialHand->removeFromParent();
    m_pTutorialHand = nullptr;
    if (m_pCues) fnCompleteActionSetting();
    return true;
}

void MazeDashGamePlay::playClearEffect(ClearCues& cues) {
    // Stored before the test, because fnCompleteActionSetting uses the cues at once.
    m_pCues = &cues;
    // The host learns of the clear as the solving dash starts; its lighting waits for the dash's end, unless the
    // dash has ended already.
    if (!m_bMoving && m_rules.solved()) fnCompleteActionSetting();
}

} // namespace lumidor::mazedash
