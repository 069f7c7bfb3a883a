/*
 * Builds a stage's board from the rules' cells, keeps one picture record per cell in the same
 * order, and takes the board down again. fnInit makes the board node once, and fnStageCreate then
 * clears the old stage, makes the cells and the face, fits the board, and only then adds the
 * objects and turns everything. The scene graph owns the sprites while the records and the face
 * hold plain pointers to them, so the order of removal matters. The dash, its effects and the
 * clear all work on these records by cell index. Rings, arrows and eyes keep moving through
 * actions that repeat themselves.
 */
#include "games/path/mazedash/MazeDashGamePlay.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace lumidor {
namespace mazedash {
namespace {

constexpr int kColourVariants = 5;
// The height of the eyes above the middle of the face, as seen on the screen.
constexpr float kEyeLift = 8;
constexpr int kFirstTutorialStage = 1;
constexpr int kLastTutorialStage = 2;

// The z-orders on the board.
constexpr int kBackZ = 0;
// The orders from 0 to 3 stack the cell's own pictures. Between them and the face at 7 the clear
// puts its lit pieces at 5 and its glow at 6.
constexpr int kObjectZ = 1;
constexpr int kPieceZ = 2;
constexpr int kBlockZ = 3;
constexpr int kFaceZ = 7;
// Inside the face's clip.
constexpr int kMouthZ = 7;
constexpr int kEyeBackZ = 8;
constexpr int kEyeZ = 9;

// Nine pieces in rows of three, with centres at 14, 40 and 66 on each axis of the back picture.
constexpr int kBlockPieces = 9;
constexpr int kBlockPiecesAcross = 3;
constexpr float kBlockPiecePitch = 26;
constexpr float kBlockPieceInset = 14;
// Entry i belongs to the piece image numbered i + 1, so positions and pictures must be changed
// together.
constexpr std::array<Vec2, 6> kLockPieces{{{12, 63}, {43, 73}, {68, 56}, {15, 21}, {40, 45}, {57, 16}}};
// Six rings 0.75 s apart fill 4.5 s, exactly one ring's life of 3 s growing and 1.5 s fading, so
// they keep an even distance once they repeat. Changing one of these values without the others
// makes the stream bunch up or leave gaps.
constexpr int kWarpRings = 6;
constexpr float kWarpRingStart = 0.5F;
constexpr float kWarpRingEnd = 2.5F;
constexpr float kWarpRingGap = 0.75F;
constexpr float kWarpRingGrow = 3;
constexpr float kWarpRingFadeIn = 0.5F;
constexpr float kWarpRingFadeOut = 1.5F;
// Added to a ring's own z at each restart: the first goes from 0 to 4 and so lies over those still
// at 0.
constexpr int kWarpRingRaise = 4;
constexpr float kArrowStream = 1.7F;

// The blink and the glance of the eyes.
constexpr float kBlinkWait = 2;
// One blink cycle lasts 2 + 0.05 + 0.05 = 2.1 s, the same as kGlanceWait, so the first glance
// begins as the first blink ends.
constexpr float kBlinkShut = 0.05F;
constexpr float kGlanceWait = 2.1F;

/// Which way a cell's upright pictures turn back against the board's rotation.
float counterRotation(int rotate) {
    // The result and the board's rotation add up to a full turn: 90 gives 270. Any other value
    // gives 0, which leaves the pictures turned with the board.
    switch (rotate) {
    case 0: return 360;
    case 90: return 270;
    case 180: return 180;
    case 270: return 90;
    default: return 0;
    }
}

float arrowAngle(int object) {
    switch (object) {
    case kObjectArrowUp: return 270;
    case kObjectArrowDown: return 90;
    case kObjectArrowLeft: return 180;
    default: return 0;
    }
}

// Declared ahead because ringCycle and ringGrowth refer to each other: each growth ends by calling
// the cycle that starts the next.
Action ringGrowth(Sprite* ring);

/// A ring starts small again, drawn over the others, so that the rings seem to rise out of the gate.
void ringCycle(Sprite* ring) {
    ring->stopAllActions();
    ring->setScale(kWarpRingStart);
    ring->setOpacity(0);
    ring->setVisible(true);
    ring->setLocalZOrder(ring->getLocalZOrder() + kWarpRingRaise);
    ring->runAction(ringGrowth(ring));
}

// Covers one life of a ring. The fade in runs beside the growth, and the fade out starts at full
// size, so the restart at the small scale is not seen.
Action ringGrowth(Sprite* ring) {
    return sequence(spawn(scaleTo(kWarpRingGrow, kWarpRingEnd), fadeIn(kWarpRingFadeIn)), fadeOut(kWarpRingFadeOut),
                    call([ring] { ringCycle(ring); }));
}

// Null when there is no UI manager, so callers test the result before using it.
Hud* hud() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    return ui ? ui->hud() : nullptr;
}

} // namespace

// Destroying a record takes its pictures off the board. Children go before their parents, the
// pieces and the lock before m_pBack and the trail before its clip, because removing the parent
// first would leave those pointers dangling.
tagMAZEDASHTILEINFO::~tagMAZEDASHTILEINFO() {
    if (m_pObjectBlock) {
        for (Sprite* piece : m_pObjectBlock->m_vecPiece) piece->removeFromParent();
        if (m_pObjectBlock->m_pLock) m_pObjectBlock->m_pLock->removeFromParent();
        if (m_pObjectBlock->m_pBack) m_pObjectBlock->m_pBack->removeFromParent();
    }
    for (Node* node :
         std::initializer_list<Node*>{m_pBack, m_pStartOff, m_pCurveOff, m_pEndOff, m_pMiddleOff, m_pObjectClip,
                                      m_pMoveSprite, m_pMoveClip, m_pLit, m_pLitGlow, m_pWarpTail})
        if (node) node->removeFromParent();
}

// Drops the pointers without touching the nodes, for when the board itself is going away. A new
// picture field has to be added both here and in the destructor.
void tagMAZEDASHTILEINFO::forget() {
    m_pObjectBlock.reset();
    m_pBack = m_pStartOff = m_pEndOff = m_pMiddleOff = m_pCurveOff = m_pMoveSprite = m_pLit = m_pLitGlow = nullptr;
    m_pWarpTail = nullptr;
    m_pObjectClip = m_pMoveClip = nullptr;
}

// Brings the features back to rest. The scale is reset because a blink may be cut off with the
// eyes shut, and the position because a glance or a jump may leave them off centre. m_pClip must
// be set.
void tagMAZEDASHFACE::fnStopAction() {
    const Size size = m_pClip->getContentSize();
    for (Sprite* feature : {m_pMouth, m_pEyeBack, m_pEye}) {
        if (!feature) continue;
        feature->stopAllActions();
        feature->setScale(1);
    }
    if (m_pMouth) m_pMouth->setPosition({size.width / 2, size.height / 2});
    for (Sprite* feature : {m_pEyeBack, m_pEye})
        if (feature) feature->setPosition(Vec2{size.width / 2, size.height / 2} + m_vEyeOffset);
}

// Shifts the features one cell back and slides them home within the given time, with the clip
// hiding what lies outside the cell. It works from their current position, so fnStopAction has to
// run before it.
void tagMAZEDASHFACE::fnStartAction(eMAZEDASH_DIRECT direct, float time) {
    const MazePoint unit = stepOf(direct);
    if (unit == MazePoint{}) return;
    const Vec2 offset{static_cast<float>(unit.x) * kMazeCell, static_cast<float>(unit.y) * kMazeCell};
    for (Sprite* feature : {m_pMouth, m_pEyeBack, m_pEye}) {
        if (!feature) continue;
        feature->setPosition(feature->getPosition() - offset);
        feature->runAction(moveBy(time, offset));
    }
}

MazeDashGamePlay::MazeDashGamePlay() = default;

MazeDashGamePlay::~MazeDashGamePlay() {
    // The board goes with the layer; the records only let go.
    for (auto& tile : m_vecTileInfo) tile->forget();
}

bool MazeDashGamePlay::paperSkin() const {
    return GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin;
}

// Fills the pattern's number with a colour from 1 to 5 that repeats over the stages: 5 gives 5 and
// 6 gives 1. Adding kColourVariants before the second remainder keeps an index of 0 or less in
// range, so 0 gives 5.
std::string MazeDashGamePlay::variant(const char* pattern) const {
    const int index = m_pStageData ? m_pStageData->MapIndex : 1;
    return fmt::format(fmt::runtime(pattern), ((index - 1) % kColourVariants + kColourVariants) % kColourVariants + 1);
}

void MazeDashGamePlay::fnInit() {
    // The node is made once and kept between stages; a later call only rebuilds what is on it.
    if (!m_pBoardNode) {
        auto board = std::make_unique<Node>();
        const float s = GameBase::fnScreenViewSizeScale();
        // Anchored in the middle, so that the stage's scale and rotation turn about the board's
        // centre.
        board->setAnchorPoint({0.5F, 0.5F});
        board->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kMazeBoardCentre, kDesignSize));
        board->setContentSize(Size{kMazeBoardSide, kMazeBoardSide} * s);
        m_pBoardNode = addChild(std::move(board), 1);
    }
    fnStageCreate(false);
}

bool MazeDashGamePlay::fnIsTutorial() const {
    return m_pStageData && m_pStageData->MapIndex >= kFirstTutorialStage &&
           m_pStageData->MapIndex <= kLastTutorialStage;
}

void MazeDashGamePlay::fnGameVisible() {
    if (m_pBoardNode) m_pBoardNode->setVisible(true);
}

void MazeDashGamePlay::fnDestroy() {
    if (Hud* panel = hud()) panel->fnTutorialTextDestroy();
    // The stage is cleared while the board still exists, because the records remove their pictures
    // from it as they are destroyed.
    fnStageInit(false);
    if (m_pBoardNode) m_pBoardNode->removeFromParent();
    m_pBoardNode = nullptr;
}

// Returns the layer to the state before a stage, and can be called when none is loaded. With
// keepHints the count of hints survives, but m_nHintPlayed still goes to 0, so a replay starts
// from the first hint.
void MazeDashGamePlay::fnStageInit(bool keepHints) {
    if (Hud* panel = hud()) panel->fnTutorialTextDestroy();
    if (m_pTutorialHand) m_pTutorialHand->removeFromParent();
    m_pTutorialHand = nullptr;
    // Cancels a pending dash step and the clear's second phase before the records, the rules and
    // the cues they use are dropped.
    stopAllActions();
    if (m_pBoardNode) {
        m_pBoardNode->stopAllActions();
        m_fBoardScale = 1;
        m_pBoardNode->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kMazeBoardCentre, kDesignSize));
        m_pBoardNode->setScale(1);
        m_pBoardNode->setRotation(0);
    }
    if (m_pFace && m_pFace->m_pClip) m_pFace->m_pClip->removeFromParent();
    m_pFace.reset();
    if (!keepHints) m_nHintCount = 0;
    m_nCheckedPathLen = m_nHintPlayed = m_nTutorialStep = 0;
    m_nTutorialDirect = kDirectNone;
    m_vTouchStart = {};
    m_bMoving = m_bCompleteAction = m_bTouchLive = m_bReplay = false;
    m_pCues = nullptr;
    // Destroying the records also takes the old cells' pictures off the board.
    m_vecTileInfo.clear();
    m_rules = DashRules();
    m_pStageData = nullptr;
}

// Makes a cell-sized window centred on the given point. The stencil is one unit smaller on each
// side, so that what moves inside does not touch the neighbours. It uses m_cellSize, which the
// first cell sets.
ClippingNode* MazeDashGamePlay::makeClip(Vec2 at, int z) {
    auto stencil = std::make_unique<DrawNode>();
    stencil->drawPolygon({{1, 1}, {kMazeCell - 1, 1}, {kMazeCell - 1, kMazeCell - 1}, {1, kMazeCell - 1}},
                         {0, 1, 0, 1});
    auto clip = std::make_unique<ClippingNode>(std::move(stencil));
    clip->setAnchorPoint({0.5F, 0.5F});
    clip->setContentSize(m_cellSize);
    clip->setPosition(at);
    return m_pBoardNode->addChild(std::move(clip), z);
}

// Clears the old stage and builds the selected one in a fixed order, as each step uses what the
// one before has settled. Without a board, a stage or any cells it logs or returns, leaving an
// empty layer.
void MazeDashGamePlay::fnStageCreate(bool keepHints) {
    fnStageInit(keepHints);
    if (!m_pBoardNode) return;
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    // Without a manager the first stage is taken.
    m_nStageNum = manager ? stageNumber(manager->getEN_Select_Package(), manager->getEN_Select_Stage()) : 1;
    m_pStageData = GameData::getShareGameData()->fnGetMazeDashStageInfo(m_nStageNum);
    if (!m_pStageData) {
        logError("### MAZEDASH: data/MazeRun.csv has no stage {} ###", m_nStageNum);
        return;
    }
    m_rules = DashRules(*m_pStageData);
    if (!m_rules.valid()) {
        logError("### MAZEDASH: stage {} of data/MazeRun.csv has no cells ###", m_nStageNum);
        // Cleared so that the other methods, which test this pointer, see no stage.
        m_pStageData = nullptr;
        return;
    }
    m_pBoardNode->setVisible(true);
    // The bounds are taken from the cell centres, not their edges, which is enough to find the
    // middle.
    int minX = INT_MAX, minY = INT_MAX, maxX = 0, maxY = 0;
    for (const MazeCell& cell : m_rules.cells()) {
        makeCell(cell);
        const Vec2 at = m_vecTileInfo.back()->m_vPos;
        minX = std::min(minX, static_cast<int>(at.x));
        minY = std::min(minY, static_cast<int>(at.y));
        maxX = std::max(maxX, static_cast<int>(at.x));
        maxY = std::max(maxY, static_cast<int>(at.y));
    }
    fitAndCentre(minX, minY, maxX, maxY);
    // Objects wait until the cells have been moved, because fitAndCentre shifts only the pieces
    // and the face, and an object takes its final position from the record.
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) makeObject(i);
    m_pBoardNode->setRotation(static_cast<float>(m_pStageData->Rotate));
    const float counter = counterRotation(m_pStageData->Rotate);
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) {
        tagMAZEDASHTILEINFO& tile = *m_vecTileInfo[i];
        if (tile.m_pBack) tile.m_pBack->setRotation(counter);
        const int object = m_rules.cells()[i].object;
        // Only objects from kObjectBlock to kObjectLock are turned back upright; the rest keep the
        // board's turn. The test is a range, so it depends on the order of the enum.
        if (object < kObjectBlock || object > kObjectLock) continue;
        if (tile.m_pObjectClip) tile.m_pObjectClip->setRotation(counter);
        if (tile.m_pObjectBlock && tile.m_pObjectBlock->m_pBack) tile.m_pObjectBlock->m_pBack->setRotation(counter);
    }
    fnMapRotateObject(m_pStageData->Rotate);
    // A tutorial stage takes precedence, so kept hints are not replayed in it.
    if (fnIsTutorial()) {
        m_nTutorialStep = 1;
        if (Hud* panel = hud()) panel->fnTutorialTextInit();
        fnTutorialAction();
    } else if (m_nHintPlayed < m_nHintCount) {
        m_bReplay = true;
        fnHintLoop();
    }
}

// Adds the record for one cell of the rules. Index i must mean the same cell in m_vecTileInfo and
// in m_rules.cells(), as the dash, the objects and the clear look up one by the other.
void MazeDashGamePlay::makeCell(const MazeCell& cell) {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    auto tile = std::make_unique<tagMAZEDASHTILEINFO>();
    // Positions are cell centres: column 2 in row 0 lies at 2.5 and 0.5 times kMazeCell until
    // fitAndCentre moves it.
    tile->m_vPos = {kMazeCell * static_cast<float>(cell.pos.x) + kMazeCell / 2,
                    kMazeCell * static_cast<float>(cell.pos.y) + kMazeCell / 2};
    const auto add = [&](std::unique_ptr<Sprite> image, int z, bool shown) -> Sprite* {
        if (!image) return nullptr;
        image->setAnchorPoint({0.5F, 0.5F});
        image->setPosition(tile->m_vPos);
        image->setVisible(shown);
        return m_pBoardNode->addChild(std::move(image), z);
    };
    tile->m_pBack = add(images.fnCreateImg("game/mazedash/mazed_block_back_a.png"), kBackZ, true);
    // The first back picture sets the cell size for the clips, the face and the fit, so it has to
    // be known before makeFace runs.
    if (m_vecTileInfo.empty() && tile->m_pBack) m_cellSize = tile->m_pBack->getContentSize();
    // All four pieces are made now and only the start's is shown; the dash later switches them by
    // visibility alone.
    tile->m_pStartOff = add(images.fnCreateImg(variant("game/mazedash/mazed_block_start_off{:04d}.png")), kPieceZ,
                            cell.visit == kVisitStart);
    tile->m_pEndOff = add(images.fnCreateImg(variant("game/mazedash/mazed_block_end_off{:04d}.png")), kPieceZ, false);
    tile->m_pCurveOff =
        add(images.fnCreateImg(variant("game/mazedash/mazed_block_curve_off{:04d}.png")), kPieceZ, false);
    tile->m_pMiddleOff =
        add(images.fnCreateImg(variant("game/mazedash/mazed_block_middle_off{:04d}.png")), kPieceZ, false);
    // Only the first start cell gets the face, even if the stage marks another.
    const bool first = !m_pFace && cell.visit == kVisitStart;
    m_vecTileInfo.push_back(std::move(tile));
    if (first) makeFace(*m_vecTileInfo.back());
}

void MazeDashGamePlay::makeFace(const tagMAZEDASHTILEINFO& tile) {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    m_pFace = std::make_unique<tagMAZEDASHFACE>();
    m_pFace->m_pClip = makeClip(tile.m_vPos, kFaceZ);
    const Vec2 middle{m_cellSize.width / 2, m_cellSize.height / 2};
    const auto add = [&](const char* path, int z, Vec2 at) -> Sprite* {
        auto image = images.fnCreateImg(path);
        if (!image) return nullptr;
        image->setAnchorPoint({0.5F, 0.5F});
        image->setPosition(at);
        return m_pFace->m_pClip->addChild(std::move(image), z);
    };
    m_pFace->m_pMouth = add("game/mazedash/mazed_face_a_mouse_common.png", kMouthZ, middle);
    m_pFace->m_pEyeBack = add("game/mazedash/mazed_face_a_eyeback_common.png", kEyeBackZ, middle + Vec2{0, kEyeLift});
    m_pFace->m_pEye = add("game/mazedash/mazed_face_a_eye_common.png", kEyeZ, middle + Vec2{0, kEyeLift});
    // The eyes are new and idle here, which fnBlinkenEyes counts on.
    fnBlinkenEyes();
}

// Scales the board so that the maze fits, then moves the cells so that their bounds sit in its
// middle.
void MazeDashGamePlay::fitAndCentre(int minX, int minY, int maxX, int maxY) {
    const Size board = m_pBoardNode->getContentSize();
    const Size maze = m_pStageData->size;
    // The smaller of the two scales is used, so that the maze fits in both directions.
    m_fBoardScale = std::min(GameMath::fnChildScale(board.width, maze.width * m_cellSize.width),
                             GameMath::fnChildScale(board.height, maze.height * m_cellSize.height));
    // A scale of zero or less would make the board vanish or turn it over, so it falls back to
    // full size.
    if (m_fBoardScale <= 0) m_fBoardScale = 1;
    m_pBoardNode->setScale(m_fBoardScale);
    // Centred by the cells there are, not by the record's width and height.
    const int offsetX = static_cast<int>(board.width * 0.5F) - minX - (maxX - minX) / 2;
    // On a board 600 high with centres from 40 to 280, the offset is 300 - 40 - 120 = 140. The
    // centres then run from 180 to 420, around 300.
    const int offsetY = static_cast<int>(board.height * 0.5F) - minY - (maxY - minY) / 2;
    const Vec2 offset{static_cast<float>(offsetX), static_cast<float>(offsetY)};
    for (auto& tile : m_vecTileInfo) {
        tile->m_vPos += offset;
        for (Sprite* image : {tile->m_pBack, tile->m_pStartOff, tile->m_pEndOff, tile->m_pCurveOff, tile->m_pMiddleOff})
            if (image) image->setPosition(tile->m_vPos);
    }
    // The face is not among the cell's pictures, so it is moved separately.
    if (m_pFace && m_pFace->m_pClip) m_pFace->m_pClip->setPosition(m_vecTileInfo[m_rules.face()]->m_vPos);
}

// Adds the picture of the cell's object. Keys, warps and arrows live in a clip that fnEraseObject
// can remove; blocks and locks stand on the board with pieces ready for fnBlockExplosion.
void MazeDashGamePlay::makeObject(int index) {
    const int object = m_rules.cells()[index].object;
    if (object == kObjectNone) return;
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    tagMAZEDASHTILEINFO& tile = *m_vecTileInfo[index];
    const Vec2 middle{m_cellSize.width / 2, m_cellSize.height / 2};
    const auto picture = [&](const std::string& path) -> Sprite* {
        // The clip is made on first use and stays in the record even when the image is missing.
        if (!tile.m_pObjectClip) tile.m_pObjectClip = makeClip(tile.m_vPos, kObjectZ);
        auto image = images.fnCreateImg(path);
        if (!image) return nullptr;
        image->setAnchorPoint({0.5F, 0.5F});
        image->setPosition(middle);
        return tile.m_pObjectClip->addChild(std::move(image), 0);
    };
    // Returns a record even without its back picture; piece and the lock's branch then add
    // nothing, as they would have no parent.
    const auto block = [&](const char* back) -> tagOBJECTBLOCK* {
        tile.m_pObjectBlock = std::make_unique<tagOBJECTBLOCK>();
        auto image = images.fnCreateImg(back);
        if (image) {
            image->setAnchorPoint({0.5F, 0.5F});
            image->setContentSize(m_cellSize);
            image->setPosition(tile.m_vPos);
            tile.m_pObjectBlock->m_pBack = m_pBoardNode->addChild(std::move(image), kBlockZ);
        }
        return tile.m_pObjectBlock.get();
    };
    const auto piece = [&](tagOBJECTBLOCK& owner, const std::string& path, Vec2 at) {
        auto image = images.fnCreateImg(path);
        if (!image || !owner.m_pBack) return;
        image->setAnchorPoint({0.5F, 0.5F});
        image->setPosition(at);
        // Hidden until fnBlockExplosion shows the piece as it bursts.
        image->setVisible(false);
        owner.m_vecPiece.push_back(owner.m_pBack->addChild(std::move(image), 0));
    };
    switch (object) {
    case kObjectBlock:
        if (tagOBJECTBLOCK* owner = block("game/mazedash/mazed_spe_break_back.png"))
            for (int i = 0; i < kBlockPieces; ++i) {
                // Piece 5 is column 2 in row 1, so it sits at {66, 40}.
                const int column = i % kBlockPiecesAcross, row = i / kBlockPiecesAcross;
                piece(*owner, "game/mazedash/mazed_spe_break.png",
                      {static_cast<float>(column) * kBlockPiecePitch + kBlockPieceInset,
                       static_cast<float>(row) * kBlockPiecePitch + kBlockPieceInset});
            }
        break;
    case kObjectWarp:
        if (Sprite* warp = picture("game/mazedash/mazed_spe_warp_back.png"))
            for (int i = 0; i < kWarpRings; ++i) {
                auto ring = images.fnCreateImg(fmt::format("game/mazedash/mazed_spe_warp{:02d}.png", i % 2 + 1));
                if (!ring) continue;
                ring->setAnchorPoint({0.5F, 0.5F});
                ring->setPosition(warp->getContentSize().centre());
                ring->setScale(kWarpRingStart);
                ring->setOpacity(0);
                Sprite* placed = warp->addChild(std::move(ring), 0);
                // Only the first start is staggered, from 0 to 3.75 s; after that each ring
                // restarts itself and the distances hold.
                placed->runAction(sequence(delay(kWarpRingGap * static_cast<float>(i)), ringGrowth(placed)));
            }
        break;
    case kObjectKey: picture("game/mazedash/mazed_spe_lock01.png"); break;
    case kObjectLock:
        if (tagOBJECTBLOCK* owner = block("game/mazedash/mazed_spe_lock_back0001.png")) {
            for (int i = 0; i < std::ssize(kLockPieces); ++i)
                piece(*owner, fmt::format("game/mazedash/mazed_spe_lock_break{:04d}.png", i + 1), kLockPieces[i]);
            if (auto lock = images.fnCreateImg("game/mazedash/mazed_spe_lock0001.png"); lock && owner->m_pBack) {
                lock->setAnchorPoint({0.5F, 0.5F});
                lock->setPosition(owner->m_pBack->getContentSize().centre());
                // Above the pieces at 0, and below the open lock that the burst adds at 2.
                owner->m_pLock = owner->m_pBack->addChild(std::move(lock), 1);
            }
        }
        break;
    case kObjectArrowUp:
    case kObjectArrowDown:
    case kObjectArrowLeft:
    case kObjectArrowRight:
        if (Sprite* back = picture("game/mazedash/mazed_spe_arrow_back.png")) {
            const Size size = back->getContentSize();
            const MazePoint unit = stepOf(arrowDirect(object));
            const Vec2 length{static_cast<float>(unit.x) * size.width, static_cast<float>(unit.y) * size.height};
            // The first arrow goes from the centre to +1 length, jumps to -1 and returns to 0. The
            // second goes from -1 through 0 to +1 and jumps back to -1. Both end where they began
            // after 3.4 s, so the loop does not drift.
            const Action m = moveBy(kArrowStream, length);
            const Action j = moveBy(0, length * -2);
            for (int k = 0; k < 2; ++k) {
                auto arrow = images.fnCreateImg("game/mazedash/mazed_spe_arrow.png");
                if (!arrow) continue;
                arrow->setAnchorPoint({0.5F, 0.5F});
                arrow->setRotation(arrowAngle(object));
                arrow->setPosition(size.centre() - length * static_cast<float>(k));
                // Two arrows a length apart stream through the cell, each jumping back once it has left.
                arrow->runAction(repeatForever(k == 0 ? sequence(m, j, m) : sequence(m, m, j)));
                back->addChild(std::move(arrow), 0);
            }
        }
        break;
    default: break; // an object this game does not know shows nothing
    }
}

// Turns the face's features upright on a turned board and stores the matching eye offset, which
// fnStopAction and the smile use later.
void MazeDashGamePlay::fnMapRotateObject(int rotate) {
    if (!m_pFace) return;
    const float turn = counterRotation(rotate);
    for (Sprite* feature : {m_pFace->m_pMouth, m_pFace->m_pEyeBack, m_pFace->m_pEye})
        if (feature) feature->setRotation(turn);
    // The eyes stand above the mouth on the screen, so their offset turns with the features.
    const float radians = turn * std::numbers::pi_v<float> / 180;
    // For a board turned by 90 the features turn by 270 and the offset becomes {-8, 0}, which is
    // up on the screen. Rounding removes the tiny remainders of sine and cosine.
    m_pFace->m_vEyeOffset = {std::round(kEyeLift * std::sin(radians)), std::round(kEyeLift * std::cos(radians))};
    const Vec2 middle = m_cellSize.centre();
    for (Sprite* feature : {m_pFace->m_pEyeBack, m_pFace->m_pEye})
        if (feature) feature->setPosition(middle + m_pFace->m_vEyeOffset);
}

// Starts the endless blink and glance. It does not stop earlier ones, so it must follow
// fnStopAction or get new sprites, or the loops would run twice over.
void MazeDashGamePlay::fnBlinkenEyes() {
    if (!m_pFace) return;
    for (Sprite* feature : {m_pFace->m_pEye, m_pFace->m_pEyeBack})
        if (feature)
            feature->runAction(
                repeatForever(sequence(delay(kBlinkWait), scaleTo(kBlinkShut, 1, 0), scaleTo(kBlinkShut, 1))));
    // Only the eye glances, not its back. The steps 2, -5 and 3 add up to 0, so the eye comes
    // home, and the cycle of 4.2 s is two blinks long, so its last move falls within a blink.
    if (m_pFace->m_pEye)
        m_pFace->m_pEye->runAction(repeatForever(sequence(delay(kGlanceWait), moveBy(0.1F, {2, 0}), delay(1),
                                                          moveBy(0.2F, {-5, 0}), delay(0.7F), moveBy(0.1F, {3, 0}))));
}

} // namespace mazedash

// The layer comes back without a board or a stage; fnInit has to be called to build them.
std::unique_ptr<GameLayer> makeMazeDashGame() {
    return std::make_unique<mazedash::MazeDashGamePlay>();
}

} // namespace lumidor
