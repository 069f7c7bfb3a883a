/*
 * Builds the board of a stage, takes it down again and plays its opening. A new stage first clears
 * the old one, then loads the rules, makes one record of sprites for each cell and starts a chain
 * of timed steps: show the solved gradient, shrink the movable tiles, shuffle and regrow them,
 * then open the board to play. Record i always belongs to tile i of the rules, which the drags and
 * hints rely on. The valid and start flags tell the other handlers whether the board may be
 * touched.
 */
#include "games/rearrange/hue/HueGamePlay.h"
#include "engine/base/Saturating.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

namespace lumidor {
namespace hue {
namespace {

constexpr const char* kStageFile = "data/HueData.csv";
constexpr const char* kTile = "game/hue/hue_tile.png";
constexpr const char* kLockDot = "game/hue/hue_dot_black.png";
constexpr const char* kComplete = "game/hue/hue_tile_complete.png";
/// The largest board the layout keeps readable: w + h.
constexpr int kLargestSides = 32;

constexpr int kBoardZ = 1;
constexpr int kTileZ = 1;
constexpr int kLockDotZ = 2;
constexpr int kCompleteZ = 7;

constexpr float kStartDelay = 0.5F;
/// Every movable tile shrinks, then grows, within this time whatever the board's size.
constexpr float kStartSpread = 3;
constexpr float kShrinkTime = 0.3F;
constexpr float kStartTail = 0.3F;

// The parent node owns the sprite, so removing it ends its life; the pointer is cleared through
// the reference so that a second call does nothing.
void removeSprite(Sprite*& sprite) {
    if (sprite) sprite->removeFromParent();
    sprite = nullptr;
}

} // namespace

// Dropping a record takes its pictures off the board, so the records must go while the board node
// still exists.
tagHUETILEINFO::~tagHUETILEINFO() {
    for (Sprite** sprite : {&m_pTile, &m_pLockDot, &m_pHintIcon, &m_pCompleteGlow, &m_pCompleteFlash})
        removeSprite(*sprite);
}

HueGamePlay::~HueGamePlay() {
    fnDestroy();
}

void HueGamePlay::fnInit() {
    if (!m_pBoardNode) {
        const float s = GameBase::fnScreenViewSizeScale();
        auto board = std::make_unique<Node>();
        board->setAnchorPoint({0.5F, 0.5F});
        board->setContentSize(kHueBoardSize * s);
        board->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kHueBoardCentre, kDesignSize));
        m_pBoardNode = addChild(std::move(board), kBoardZ);
    }
    fnStageCreate(false);
}

void HueGamePlay::fnDestroy() {
    // The records are cleared before the board node is removed, because their destructors still
    // reach for sprites that the node owns.
    fnStageInit(false);
    if (m_pBoardNode) m_pBoardNode->removeFromParent();
    m_pBoardNode = nullptr;
}

void HueGamePlay::fnGameVisible() {
    if (m_pBoardNode) m_pBoardNode->setVisible(true);
}

// Returns the layer to a state without a stage. With keepHints the pinned cells are gathered
// first, so that fnStageCreate can pin them again on the new board.
void HueGamePlay::fnStageInit(bool keepHints) {
    m_vecHintMapPos.clear();
    // The pending start, hint and clear steps call back into this layer and use the tile records,
    // so they are stopped before the records go.
    stopAllActions();
    if (m_pBoardNode) {
        m_pBoardNode->stopAllActions();
        // The clear moves the board node toward the result screen, so its scale and place are set
        // back for the next stage.
        m_pBoardNode->setScale(1);
        m_pBoardNode->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kHueBoardCentre, kDesignSize));
    }
    removeSprite(m_pTutorialHand);
    // Pinned tiles are kept whether or not their mark has shown yet.
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i)
        if (keepHints && m_board.hinted(i)) m_vecHintMapPos.push_back(m_board.cellOf(i));
    m_vecTileInfo.clear();
    m_board = HueBoard();
    m_bValid = false;
    m_pTouchTile = nullptr;
    m_nTouchTile = -1;
    m_nCompleteState = 0;
    m_nHintRow = -1;
    m_vTouchPos = {0, 0};
}

// Without a game manager the number falls back to stage 1. On failure m_board keeps the empty
// value that fnStageInit gave it.
bool HueGamePlay::readStage() {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    m_nStageNum = manager ? stageNumber(manager->getEN_Select_Package(), manager->getEN_Select_Stage()) : 1;
    const GameData& data = *GameData::getShareGameData();
    const tagHUESTAGEINFO* stage = data.fnGetHueStageInfo(m_nStageNum);
    if (!stage) {
        logError("### HUE: {} has no stage {} ###", kStageFile, m_nStageNum);
        return false;
    }
    const int w = saturatingInt(stage->size.width), h = saturatingInt(stage->size.height);
    // Subtracting from the limit avoids the overflow that w + h could hit with huge sizes. A board
    // of 16 by 16 passes, since 16 is not above 32 - 16, while 17 by 16 is refused.
    if (w < 1 || h < 1 || w > kLargestSides - h) {
        // A board that cannot be drawn is no stage: nothing to touch, hint or clear.
        logError("### HUE: stage {} of {} has a board of {} by {} ###", m_nStageNum, kStageFile, w, h);
        return false;
    }
    m_board = HueBoard(*stage, data.fnGetHueLockInfo(stage->lock_index));
    return true;
}

void HueGamePlay::fnStageCreate(bool keepHints) {
    fnStageInit(keepHints);
    if (!m_pBoardNode || !readStage()) return;
    const Size boardSize = m_pBoardNode->getContentSize();
    // At a screen scale of 1, a board of 6 by 8 gets cells of 678 / 6 = 113 by 816 / 8 = 102.
    const Size cell{boardSize.width / static_cast<float>(m_board.width()),
                    boardSize.height / static_cast<float>(m_board.height())};
    for (int i = 0; i < m_board.size(); ++i) makeTile(i, cell);
    // makeTile adds no record when the tile picture fails, after which indices would no longer
    // match the rules, so the whole stage is dropped.
    if (static_cast<int>(m_vecTileInfo.size()) != m_board.size()) {
        logError("### HUE: stage {} cannot show its tiles ###", m_nStageNum);
        fnStageInit(false);
        return;
    }
    m_bValid = true;
    // The board is still in its solved order; this flag keeps fnIsSolved from reporting a win
    // until the start is over.
    m_bStartAction = true;
    // The kept cells are pinned before the shuffle runs, so they hold their solved colours through
    // it.
    for (const HueCell kept : m_vecHintMapPos)
        if (const auto index = m_board.indexOf(kept)) {
            m_board.pin(*index);
            giveHintIcon(*index);
        }
    showHintIcons();
    runAction(sequence(delay(kStartDelay), call([this] { fnStartAction(); })));
}

void HueGamePlay::makeTile(int index, Size cell) {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    auto tile = std::make_unique<tagHUETILEINFO>();
    tile->m_vMapPos = m_board.cellOf(index);
    tile->m_vCenter = {cell.width * (0.5F + static_cast<float>(tile->m_vMapPos.x)),
                       cell.height * (0.5F + static_cast<float>(tile->m_vMapPos.y))};
    // The cell size serves directly as the sprite's scale, and every later scaling returns to this
    // value.
    tile->m_sizeScale = cell;
    // Hands back a borrowed pointer, as the board node takes ownership, or null when the picture
    // cannot be made. The glow, flash and lock dot may stay null, so their users test for it.
    const auto add = [&](const char* path, bool additive, int z, bool scaled) -> Sprite* {
        auto sprite = images.fnCreateImg(path, additive);
        if (!sprite) return nullptr;
        sprite->setAnchorPoint({0.5F, 0.5F});
        sprite->setPosition(tile->m_vCenter);
        if (scaled) sprite->setScale(cell.width, cell.height);
        return m_pBoardNode->addChild(std::move(sprite), z);
    };
    tile->m_pTile = add(kTile, false, kTileZ, true);
    if (!tile->m_pTile) return;
    tile->m_pCompleteGlow = add(kComplete, true, kCompleteZ, true);
    tile->m_pCompleteFlash = add(kComplete, false, kCompleteZ, true);
    for (Sprite* complete : {tile->m_pCompleteGlow, tile->m_pCompleteFlash})
        if (complete) complete->setVisible(false);
    if (m_board.locked(index)) tile->m_pLockDot = add(kLockDot, false, kLockDotZ, false);
    m_vecTileInfo.push_back(std::move(tile));
    // tintTile looks the record up by index, so it can only run after the push.
    tintTile(index);
}

void HueGamePlay::tintTile(int index) {
    if (Sprite* sprite = m_vecTileInfo[static_cast<std::size_t>(index)]->m_pTile)
        sprite->setColor(m_board.colour(index));
}

void HueGamePlay::fnStartAction() {
    if (!m_bValid) return;
    // The step divides by all tiles, not just the movable ones. With 48 tiles it is 0.0625
    // seconds; with 44 of them movable the last begins to shrink at 2.6875, is gone by 2.9875, and
    // the shuffle follows at 3.05.
    const float step = kStartSpread / static_cast<float>(m_board.size());
    float a = 0;
    for (const int index : m_board.movableTiles()) {
        Sprite* sprite = m_vecTileInfo[static_cast<std::size_t>(index)]->m_pTile;
        sprite->runAction(sequence(delay(step * a), scaleTo(kShrinkTime, 0)));
        ++a;
    }
    runAction(sequence(delay(step * a + kStartTail), call([this] { fnShakeStartAction(); })));
}

void HueGamePlay::fnShakeStartAction() {
    if (!m_bValid) return;
    // The movable tiles are shrunk to nothing by now, so their new colours appear only as they
    // grow back.
    m_board.shuffle([](int lo, int hi) { return GameMath::fnRandom(lo, hi); });
    const float step = kStartSpread / static_cast<float>(m_board.size());
    float a = 0;
    for (const int index : m_board.movableTiles()) {
        tintTile(index);
        const tagHUETILEINFO& tile = *m_vecTileInfo[static_cast<std::size_t>(index)];
        tile.m_pTile->runAction(
            sequence(delay(step * a), scaleTo(3 * step, tile.m_sizeScale.width, tile.m_sizeScale.height)));
        ++a;
    }
    runAction(sequence(delay(step * a + kStartTail), call([this] { fnEndStartAction(); })));
}

void HueGamePlay::fnEndStartAction() {
    fnTutorialSetting();
    // From here on touches and hints are accepted and a solved board counts.
    m_bStartAction = false;
}

} // namespace hue

std::unique_ptr<GameLayer> makeHueGame() {
    return std::make_unique<hue::HueGamePlay>();
}

} // namespace lumidor
