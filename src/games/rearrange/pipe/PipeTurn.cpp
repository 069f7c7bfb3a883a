// PIPE's taps that turn a tile, the flow check after each change, the hint that fixes a tile, undo and the hand
// that leads through the first stage.
#include "games/rearrange/pipe/PipeGamePlay.h"

#include "core/UIBase.h"
#include "engine/Director.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"
#include "present/GameSound.h"

#include <algorithm>

namespace lumidor {
namespace {

using namespace pipe;

constexpr const char* kTurnSound = "Sound/Button.wav";
constexpr const char* kLitSound = "Sound/Foward.WAV";
constexpr const char* kGlowA = "game/pipeplay/pipe_bulb_glow_a.png";
constexpr const char* kHandFrames[] = {"game/pipeplay/pipe_tuto_hand0001.png", "game/pipeplay/pipe_tuto_hand0002.png"};
constexpr const char* kHandBlink = "ui/img_hand_eff.png";
constexpr float kTurnTime = 0.15F;
constexpr float kHintTurnTime = 0.2F;
// A flash without delay lasts 0.1 + 0.07 + 0.7 = 0.87 seconds when it fades out over kFlashOut.
constexpr float kFlashIn = 0.1F;
constexpr float kFlashHold = 0.07F;
constexpr float kFlashOut = 0.7F;
constexpr float kFlashScale = 1.4F;
constexpr std::uint8_t kFlashOpacity = 180;
constexpr std::uint8_t kGlowOpacity = 150;
// As the hand's anchor, this is the point of the picture that comes to lie on the guided tile's
// position.
constexpr Vec2 kHandAnchor{0.16875F, 0.74375F};
constexpr Vec2 kBlinkAt{43, 115};
constexpr float kHandFrameTime = 0.3F;
constexpr int kHandZ = 10000;

// Relies on the enum order: straight, curve and cross piece are 3 to 5, with nothing, source and
// goal below them.
bool turnable(int type) {
    return type >= kStraight && type <= kCrossPiece;
}

} // namespace

// Returns true on every path, also for taps that change nothing. A running turn or hint blocks the
// tap, and so does a tile fixed by a hint; the tutorial lets only the guided tile through while
// there is one.
bool PipeGamePlay::onTouchBegan(const Touch& touch) {
    if (!m_bHasStage || m_bHintAction || m_bTileTurning || fnIsSolved()) return true;
    const int tile = fnFindTileInfoAtTouch(touch);
    if (tile < 0 || m_rules.tiles()[tile].hint) return true;
    const int guided = tutorialTile();
    if (fnIsTutorial() && guided >= 0 && tile != guided) return true;
    const PipeTile& before = m_rules.tiles()[tile];
    // The old rotations are copied before the turn, because before is a reference and shows the
    // new ones afterwards.
    const tagPIPEUNDOINFO entry{tile, {before.layer[0].rot, before.layer[1].rot}};
    if (m_rules.turn(tile)) {
        // The newest entry stands at the front, where fnUndo takes it.
        m_listUndoInfo.insert(m_listUndoInfo.begin(), entry);
        if (Hud* panel = hud()) panel->Undo_Controller(true);
        turnPictures(tile, kTurnTime);
        m_bTileTurning = true;
    }
    // A tap on a source, goal or empty tile also gets the sound and the delayed check, but no undo
    // entry.
    GameSound::getShareGameSound()->fnPlaySoundEffect(kTurnSound, 0);
    runAction(sequence({delay(kTurnTime), call([this] { CBPipeActionEnd(); })}));
    return true;
}

// Reads the rotations from the rules, so the rules must be changed first. A rotation of 3 becomes
// 270 degrees, and a duration of 0 sets the angle at once.
void PipeGamePlay::turnPictures(int tile, float duration) {
    tagPIPEGAMETILEINFO& info = m_vecTileInfo[static_cast<std::size_t>(tile)];
    for (int l = 0; l < kLayers; ++l) {
        if (!turnable(m_rules.tiles()[tile].layer[l].type)) continue;
        const auto angle = static_cast<float>(m_rules.tiles()[tile].layer[l].rot * 90);
        for (Sprite* picture : {info.pLineOn[l], info.pLineOff[l]}) {
            if (!picture) continue;
            // An earlier rotation still running would otherwise go on pulling the picture to its
            // old angle.
            picture->stopAllActions();
            if (duration > 0)
                picture->runAction(rotateTo(duration, angle));
            else
                picture->setRotation(angle);
        }
    }
}

// Taps, undo and hints all end here once their pictures have turned, so the colours change after
// the motion. The lock is released before the early return, and the tutorial moves on after the
// check, which may have started the clear.
void PipeGamePlay::CBPipeActionEnd() {
    m_bTileTurning = false;
    // A turn that ends after the clear began must not repaint the pipes the clear is fading.
    if (m_bClearStart) return;
    fnConnectCheck();
    tutorialAdvance();
}

// Runs the real check, which repaints the rules' tiles, and carries the outcome over to the
// pictures. m_vecTileInfo and the rules' tiles share their indices.
void PipeGamePlay::fnConnectCheck() {
    const FlowResult result = m_rules.check(m_bStageBuilding);
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) {
        const PipeTile& tile = m_rules.tiles()[i];
        tagPIPEGAMETILEINFO& info = m_vecTileInfo[static_cast<std::size_t>(i)];
        if (tile.layer[0].type == kSource) continue;
        if (tile.layer[0].type == kGoal) {
            if (info.pGoalLight) info.pGoalLight->setVisible(tile.lit);
            // A goal's layer keeps its own colour even when unreached, so a dark goal has to be
            // passed as 0.
            fnColorChange(tile.lit ? tile.layer[0].color : 0, i, 0);
            continue;
        }
        for (int l = 0; l < kLayers; ++l) fnColorChange(tile.layer[l].color, i, l);
    }
    // Stored before the solved branch, so that the fills of the solving check are in place when
    // the clear starts.
    m_vecLastFills = result.fills;
    m_vecNewLitGoal = result.newlyLit;
    if (result.solved) {
        // The effect starts here once the host has recorded the clear; a solve at the build waits for the host.
        fnCompleteActionStart();
        return;
    }
    // The count rises with each check that lights some goal for the first time, so each such sound
    // is played with a higher number.
    if (result.firstLit) GameSound::getShareGameSound()->fnPlaySoundEffect(kLitSound, ++m_nLitSoundCount);
    fnConnectEndAction();
}

void PipeGamePlay::flash(int tile, float fadeOutTime, float after) {
    // The paper skin draws no lit bulb, and with it no flash.
    if (const Sprite* light = m_vecTileInfo[static_cast<std::size_t>(tile)].pGoalLight)
        addFlash(tile, fadeOutTime, after, light->getLocalZOrder() + 1);
}

// The glow starts invisible, waits for after seconds, rises to its peak, fades and removes itself,
// so nobody has to keep track of it.
void PipeGamePlay::addFlash(int tile, float fadeOutTime, float after, int z) {
    const tagPIPEGAMETILEINFO& info = m_vecTileInfo[static_cast<std::size_t>(tile)];
    auto glow = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kGlowA, true);
    if (!glow) return;
    glow->setPosition(info.vPos);
    glow->setScale(info.fScale * kFlashScale);
    glow->setRotation(static_cast<float>(m_rules.tiles()[tile].layer[0].rot * 90));
    glow->setOpacity(0);
    glow->runAction(sequence(
        {delay(after), fadeTo(kFlashIn, kFlashOpacity), delay(kFlashHold), fadeOut(fadeOutTime), removeSelf()}));
    m_pBoardNode->addChild(std::move(glow), z);
}

void PipeGamePlay::fnConnectEndAction() {
    // Only goals that were dark before this check flash; the softer glow set below stays on after
    // the flash has gone.
    for (const int tile : m_vecNewLitGoal) {
        flash(tile, kFlashOut, 0);
        if (Sprite* glow = m_vecTileInfo[static_cast<std::size_t>(tile)].pGoalGlow) {
            glow->setOpacity(kGlowOpacity);
            glow->setVisible(true);
        }
    }
}

HintOffer PipeGamePlay::hintOffer() const {
    // A turn may run meanwhile; a hint's own turn may not.
    if (!m_bHasStage || fnIsSolved() || m_bHintAction) return HintOffer::NotNow;
    return m_rules.hintCandidates().empty() ? HintOffer::NoneLeft : HintOffer::Give;
}

void PipeGamePlay::giveHint() {
    const std::vector<int> candidates = m_rules.hintCandidates();
    // Without this return the random pick would be asked for a range from 0 to -1. With three
    // candidates the range is 0 to 2.
    if (candidates.empty()) return;
    const int pick =
        candidates[static_cast<std::size_t>(GameMath::fnRandom(0, static_cast<int>(candidates.size()) - 1))];
    fnUseHintTile(pick, false);
}

// An instant fix sets the pictures at once, without the lock and without a flow check, so the
// colours wait for the next fnConnectCheck.
void PipeGamePlay::fnUseHintTile(int tile, bool instant) {
    if (tile < 0 || tile >= std::ssize(m_vecTileInfo)) return;
    m_rules.fixTile(tile);
    turnPictures(tile, instant ? 0 : kHintTurnTime);
    if (!instant) m_bHintAction = true;
    if (std::ranges::find(m_vecHintTile, tile) == m_vecHintTile.end()) {
        m_vecHintTile.push_back(tile);
        // An older undo entry would turn the fixed tile away from its answer again.
        fnUndoErase(tile);
    }
    if (instant) return;
    runAction(sequence({delay(kHintTurnTime), call([this] {
                            m_bHintAction = false;
                            CBPipeActionEnd();
                        })}));
}

void PipeGamePlay::fnUndoErase(int tile) {
    std::erase_if(m_listUndoInfo, [tile](const tagPIPEUNDOINFO& entry) { return entry.tile == tile; });
    if (Hud* panel = hud()) panel->Undo_Controller(!m_listUndoInfo.empty());
}

void PipeGamePlay::fnUndo() {
    if (m_bHintAction || m_bTileTurning || fnIsSolved() || m_listUndoInfo.empty()) return;
    // Copied, not referenced, because the next line erases the entry. Nothing is put in its place,
    // so an undo cannot itself be undone.
    const tagPIPEUNDOINFO entry = m_listUndoInfo.front();
    m_listUndoInfo.erase(m_listUndoInfo.begin());
    m_rules.setRotations(entry.tile, entry.nPrevRot[0], entry.nPrevRot[1]);
    turnPictures(entry.tile, kTurnTime);
    m_bTileTurning = true;
    if (Hud* panel = hud()) panel->Undo_Controller(!m_listUndoInfo.empty());
    runAction(sequence({delay(kTurnTime), call([this] { CBPipeActionEnd(); })}));
}

// Counts the record tiles whose first layer is a pipe piece and returns the one numbered
// m_nTutorialStep, from 0. In the order source, straight, curve, goal, step 1 is the curve. A
// result of -1 means that no tile is guided.
int PipeGamePlay::tutorialTile() const {
    if (!fnIsTutorial() || m_nTutorialStep < 0) return -1;
    int number = 0;
    for (const int tile : m_rules.recordTiles()) {
        if (m_rules.tiles()[tile].layer[0].type < kStraight) continue;
        if (number++ == m_nTutorialStep) return tile;
    }
    return -1;
}

void PipeGamePlay::removeTutorialHand() {
    if (m_pTutorialHand) m_pTutorialHand->removeFromParent();
    // The board node owns the hand, so this pointer must not outlive the removal; the null also
    // tells fnTutorialActionPosition that there is no hand.
    m_pTutorialHand = nullptr;
}

void PipeGamePlay::fnTutorialInit() {
    // Removing the old hand first lets this run again without leaving two hands on the board.
    removeTutorialHand();
    if (!fnIsTutorial() || !m_bHasStage || m_bClearStart) return;
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    std::vector<SpriteFrame> frames;
    for (const char* picture : kHandFrames)
        if (SpriteFrame frame = director().textures().frameOfFile(images.fnTransformToFitTheTheme(picture)))
            frames.push_back(std::move(frame));
    auto hand = std::make_unique<Sprite>(frames.empty() ? SpriteFrame{} : frames.front());
    hand->setAnchorPoint(kHandAnchor);
    if (!frames.empty()) hand->runAction(repeatForever(animate(frames, kHandFrameTime)));
    if (auto blink = images.fnCreateImg(kHandBlink)) {
        blink->setAnchorPoint({1, 0});
        blink->setPosition(kBlinkAt);
        blink->setVisible(false);
        // Hidden for 0.3 seconds and shown for 0.3, the blink keeps the beat of the two hand
        // frames.
        blink->runAction(repeatForever(sequence({hide(), delay(kHandFrameTime), show(), delay(kHandFrameTime)})));
        hand->addChild(std::move(blink));
    }
    m_pTutorialHand = m_pBoardNode->addChild(std::move(hand), kHandZ);
    const int ends = static_cast<int>(std::ranges::count_if(m_rules.recordTiles(), [this](int tile) {
        const int type = m_rules.tiles()[tile].layer[0].type;
        return type == kSource || type == kGoal;
    }));
    // The hand works from the last pipe in the record back to the first. Four record tiles with
    // one source and one goal give 4 - 1 - 2 = 1, the second pipe.
    m_nTutorialStep = static_cast<int>(m_rules.recordTiles().size()) - 1 - ends;
    skipFixedTiles();
}

void PipeGamePlay::fnTutorialActionPosition() {
    const int tile = tutorialTile();
    if (!m_pTutorialHand || tile < 0) return;
    m_pTutorialHand->setPosition(m_vecTileInfo[static_cast<std::size_t>(tile)].vPos);
    m_pTutorialHand->setVisible(true);
}

void PipeGamePlay::tutorialAdvance() {
    const int tile = tutorialTile();
    // While the guided tile is not yet right the step stays, so the hand waits there through
    // several taps.
    if (m_bClearStart || tile < 0 || !m_rules.inPlace(tile)) return;
    --m_nTutorialStep;
    skipFixedTiles();
    fnTutorialActionPosition();
}

void PipeGamePlay::skipFixedTiles() {
    // A tile a hint has fixed takes no tap, so the hand never rests on one.
    while (tutorialTile() >= 0 && m_rules.tiles()[tutorialTile()].hint) --m_nTutorialStep;
}

} // namespace lumidor
