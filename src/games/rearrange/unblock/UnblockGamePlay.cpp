// The UNBLOCK board: cells, frame, exit marker and blocks built from the stage record, and its reset and teardown.
#include "games/rearrange/unblock/UnblockGamePlay.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "data/GameData.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lumidor {

using namespace unblock;

namespace {

constexpr const char* kSheet = "game/unblock/unblock_play.plist";
constexpr const char* kSheetImage = "game/unblock/unblock_play.png";
constexpr const char* kStageFile = "data/unblock.csv";
constexpr const char* kBaseImage = "unblock_tile_base.png";
constexpr const char* kInnerImage = "tile.png";
constexpr float kHalf = 0.5F;
// Side in design points of the stencil the clipping node starts with; fnStageCreate swaps in one
// cut to the stage's cells once a stage with a board is found.
constexpr float kFirstStencilSide = 610;
constexpr Rgba kStencilColour{0, 1, 0, 1};

// Z-orders on the board node; the moving pieces lie on the clipping node above the frame.
enum UnblockBoardZ { kBaseZ = 0, kEdgeZ = 1, kEntryZ = 2, kClipZ = 3 };
// This value and the next order the clipping node's children among themselves, so they do not
// compete with the board node's values above. The goal circle draws over the piece of the same
// cell.
constexpr int kPieceZ = 3;
constexpr int kGoalCircleZ = 4;

std::unique_ptr<Sprite> frame(const std::string& name) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(name);
}

std::unique_ptr<DrawNode> stencilOf(Size size) {
    auto stencil = std::make_unique<DrawNode>();
    stencil->drawPolygon({{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}}, kStencilColour);
    return stencil;
}

/// The frame piece of an outer cell and its clockwise turn; the corners first.
struct EdgePiece {
    const char* image = nullptr;
    float rotation = 0;
};
// A corner cell also passes the tests for two sides, so the corners must be tried before them. On
// a 6 by 6 board (5,5) gives the curve at 90, (5,2) the straight piece at 0 and (2,0) the straight
// piece at 90; (2,2) gives a null image, by which fnCreateEdge knows an inner cell.
EdgePiece edgeOf(UnblockPoint p, int w, int h) {
    const int right = w - 1, top = h - 1;
    if (p.x == 0 && p.y == top) return {"unblock_border_curve.png", 0};
    if (p.x == right && p.y == top) return {"unblock_border_curve.png", 90};
    if (p.x == right && p.y == 0) return {"unblock_border_curve.png", 180};
    if (p.x == 0 && p.y == 0) return {"unblock_border_curve.png", 270};
    if (p.x == right) return {"unblock_border_straight.png", 0};
    if (p.y == 0) return {"unblock_border_straight.png", 90};
    if (p.x == 0) return {"unblock_border_straight.png", 180};
    if (p.y == top) return {"unblock_border_straight.png", 270};
    return {};
}

} // namespace

// The record does not own its pictures: their parent took them in addChild. Each pointer is nulled
// after the removal, so a second call on the same record does nothing.
void tagUNBLOCKTILEINFO::remove() {
    for (Sprite** sprite : {&pTileSprite, &pBlockSprite, &pEdgeSprite, &pEntrySprite, &pGoalCircleSprite, &pLightSprite,
                            &pLightSprite2}) {
        if (*sprite) (*sprite)->removeFromParent();
        *sprite = nullptr;
    }
}

std::unique_ptr<GameLayer> makeUnblockGame() {
    return std::make_unique<UnblockGamePlay>();
}

UnblockGamePlay::UnblockGamePlay() {
    GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist(kSheet, kSheetImage);
}

UnblockGamePlay::~UnblockGamePlay() {
    fnDestroy();
}

// The two nodes are built once; a later call keeps them and just builds the stage anew, with the
// hint's blocks back on the board.
void UnblockGamePlay::fnInit() {
    if (!m_pTileParent) {
        const float v = GameBase::fnScreenViewSizeScale();
        auto board = std::make_unique<Node>();
        board->setAnchorPoint({kHalf, kHalf});
        board->setContentSize(Size{kUnblockBoardSide, kUnblockBoardSide} * v);
        m_pTileParent = addChild(std::move(board), 0);
        // The clipping node rides on the board node, so that the board and its blocks move to the result as one.
        auto clip = std::make_unique<ClippingNode>(stencilOf(Size{kFirstStencilSide, kFirstStencilSide} * v));
        // Anchored at the board node's lower left corner, so that a cell's vPos means the same
        // place for children of either node.
        clip->setAnchorPoint({0, 0});
        clip->setContentSize(m_pTileParent->getContentSize());
        m_pClippingNode = m_pTileParent->addChild(std::move(clip), kClipZ);
    }
    fnStageCreate(false);
}

// Takes everything back to a state without a stage. Both nodes must exist, as they are used
// unchecked; fnStageCreate and fnDestroy test m_pTileParent first.
void UnblockGamePlay::fnStageInit(bool bKeepHint) {
    stopAllActions();
    m_pTileParent->stopAllActions();
    m_pClippingNode->stopAllActions();
    // This place and scale last when no stage is found; otherwise fnStageCreate overwrites both.
    m_pTileParent->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kUnblockRestingPlace, kDesignSize));
    m_pTileParent->setScale(kUnblockRestingScale);
    removeTutorialHand();
    m_nTutorialStep = 0;
    m_nSelectBlockID = 0;
    m_vSelectStartMapPos = {};
    m_vLastTouchPos = {};
    m_bBlockMoved = false;
    m_pCues = nullptr;
    // The pictures must go before the records are cleared: the records hold the pointers to them,
    // and without these the sprites would stay on the nodes.
    for (tagUNBLOCKTILEINFO& tile : m_vecTileInfo) tile.remove();
    m_vecTileInfo.clear();
    m_vecUndoInfo.clear();
    // A new board has width 0 and is not solved, so indexOf refuses every cell until the next
    // stage is read.
    m_rules = UnblockBoard();
    m_pStageInfo = nullptr;
    if (!bKeepHint) m_vecHintBlockID.clear();
}

// Builds the selected stage in a fixed order: reset, rules, cell records, frame, blocks, then the
// blocks a hint has taken. Each step reads what the ones before it made. With bKeepHint, as on a
// restart, the hint's blocks stay removed.
void UnblockGamePlay::fnStageCreate(bool bKeepHint) {
    if (!m_pTileParent) return;
    m_pTileParent->setVisible(true);
    m_pClippingNode->setVisible(true);
    fnStageInit(bKeepHint);
    setUndoButton();
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    m_nStageNum = manager ? stageNumber(manager->getEN_Select_Package(), manager->getEN_Select_Stage()) : 1;
    const auto& stages = GameData::getShareGameData()->fnGetUnblockStageList();
    const auto found =
        std::ranges::find_if(stages, [this](const tagUNBLOCKSTAGEINFO& stage) { return stage.stage == m_nStageNum; });
    if (found == stages.end()) {
        // A missing stage leaves the board empty: nothing to touch, nothing to clear, nothing saved.
        logError("### UNBLOCK: {} has no stage {} ###", kStageFile, m_nStageNum);
        return;
    }
    // Points at the record inside the stage list, not at a copy, so the list must stay unchanged
    // while the stage is in use.
    m_pStageInfo = &*found;
    m_rules = UnblockBoard(*m_pStageInfo);
    // Testing the width is enough, since the rules set both sides to 0 when either is unusable.
    // Dropping the record then makes hasStage() false.
    if (m_rules.width() == 0) {
        logError("### UNBLOCK: {} stage {} has no board ###", kStageFile, m_nStageNum);
        m_pStageInfo = nullptr;
        return;
    }
    const float v = GameBase::fnScreenViewSizeScale();
    const float side = kUnblockBoardSide * v;
    // The smaller ratio wins, so that the longer side fills the board and the other still fits.
    // With v = 1, a board 6 wide and 5 high gives 576/864 = 0.667 and 576/720 = 0.8; s is 0.667, a
    // cell measures 96 and the cells cover 576 by 480.
    const float s = std::min(side / std::floor(kUnblockCellImage * static_cast<float>(m_rules.width())),
                             side / std::floor(kUnblockCellImage * static_cast<float>(m_rules.height())));
    const Size layer = getContentSize();
    const Vec2 origin = director().getVisibleOrigin();
    m_pTileParent->setScale(1);
    m_pTileParent->setPosition(
        {kUnblockBoardShare.x * layer.width + origin.x, kUnblockBoardShare.y * layer.height + origin.y});
    logDebug("### unblock scale = {}, size w = {}, h = {} m_pTileParent pos x = {}, y = {} ###", 1 / s, layer.width,
             layer.height, m_pTileParent->getPosition().x, m_pTileParent->getPosition().y);
    // Cut to the cells exactly, so that a block sliding out past the frame disappears at the
    // board's edge.
    m_pClippingNode->setStencil(stencilOf(
        Size{static_cast<float>(m_rules.width()), static_cast<float>(m_rules.height())} * (kUnblockCellImage * s)));
    // Rows outside, columns inside: buildCell appends, and indexOf counts on y * width + x. With
    // the loops exchanged, records and rules would disagree about the cells.
    for (int y = 0; y < m_rules.height(); ++y)
        for (int x = 0; x < m_rules.width(); ++x) buildCell({x, y}, s);
    fnCreateEdge();
    // Ids start at 1, as the rules number the records. An id that holds no cell on the board draws
    // nothing.
    for (int id = 1; id <= std::ssize(m_pStageInfo->data); ++id) fnCreateObjectAtStage(id);
    // Blocks bought away in this stage stay away when it is played again.
    for (const int id : m_vecHintBlockID) removeBlockPictures(id);
    // Comes last because the hand is placed by the blocks still on the board. It starts with block
    // 2, and fnTutorialAction falls back to step 1 when that block's two ends are not found.
    if (m_nStageNum == 1) {
        m_nTutorialStep = 2;
        fnTutorialAction();
    }
}

void UnblockGamePlay::buildCell(UnblockPoint cell, float s) {
    tagUNBLOCKTILEINFO& tile = m_vecTileInfo.emplace_back();
    const float c = kUnblockCellImage * s;
    tile.vMapPos = cell;
    // The cell's centre: with s = 0.667 the pitch c is 96, and cell (2,0) lies at (240, 48).
    tile.vPos = {(static_cast<float>(cell.x) + kHalf) * c, (static_cast<float>(cell.y) + kHalf) * c};
    tile.fScale = s;
    if (auto base = frame(kBaseImage)) {
        base->setAnchorPoint({kHalf, kHalf});
        base->setPosition(tile.vPos);
        base->setScale(s);
        base->setVisible(false);
        tile.pTileSprite = m_pTileParent->addChild(std::move(base), kBaseZ);
    }
}

// The distance between neighbouring cells on the board node. When the base picture could not be
// made, the nominal cell size stands in for its width, so the result stays usable.
float UnblockGamePlay::cellPitch(const tagUNBLOCKTILEINFO& tile) const {
    const float width = tile.pTileSprite ? tile.pTileSprite->getContentSize().width : kUnblockCellImage;
    return width * tile.fScale;
}

std::optional<std::size_t> UnblockGamePlay::indexOf(UnblockPoint p) const {
    // The sizes differ while buildCell is still filling the records; without this test a point
    // inside the board could index past their end.
    if (!m_rules.contains(p) || m_vecTileInfo.size() != m_rules.cells().size()) return std::nullopt;
    return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(m_rules.width()) + static_cast<std::size_t>(p.x);
}

const tagUNBLOCKTILEINFO* UnblockGamePlay::tileAt(UnblockPoint p) const {
    const auto index = indexOf(p);
    return index ? &m_vecTileInfo[*index] : nullptr;
}

// Null for a point off the board or while the records are incomplete. The pointer holds until
// m_vecTileInfo grows or is cleared, so it must not be kept across a stage change.
tagUNBLOCKTILEINFO* UnblockGamePlay::cellAt(UnblockPoint p) {
    const auto index = indexOf(p);
    return index ? &m_vecTileInfo[*index] : nullptr;
}

// Needs the cell records in place. A skin other than kPaperSkin leaves the inner cells without an
// edge picture.
void UnblockGamePlay::fnCreateEdge() {
    if (!m_pStageInfo) return;
    const UnblockPoint goal = m_rules.goal();
    const bool paper = GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin;
    const auto put = [this](tagUNBLOCKTILEINFO& tile, const std::string& image, float rotation, int z) -> Sprite* {
        auto sprite = frame(image);
        if (!sprite) return nullptr;
        sprite->setAnchorPoint({kHalf, kHalf});
        sprite->setPosition(tile.vPos);
        sprite->setScale(tile.fScale);
        sprite->setRotation(rotation);
        return m_pTileParent->addChild(std::move(sprite), z);
    };
    for (tagUNBLOCKTILEINFO& tile : m_vecTileInfo) {
        const EdgePiece edge = edgeOf(tile.vMapPos, m_rules.width(), m_rules.height());
        if (!edge.image) {
            if (paper) tile.pEdgeSprite = put(tile, kInnerImage, 0, kEdgeZ);
            continue;
        }
        tile.pEdgeSprite = put(tile, edge.image, edge.rotation, kEdgeZ);
        // The marker takes the turn of the frame piece under it, so it faces the same side. It is
        // reached for outer cells alone: a goal on an inner cell has left the loop body above.
        if (tile.vMapPos == goal) tile.pEntrySprite = put(tile, "unblock_block_entry.png", edge.rotation, kEntryZ);
    }
}

// Draws the block from the rules rather than from the record, so cells that lie off the board or
// belong to an earlier block get no picture here.
void UnblockGamePlay::fnCreateObjectAtStage(int blockId) {
    const std::vector<UnblockPoint> cells = m_rules.cellsOf(blockId);
    if (cells.empty()) return;
    const UnblockPiece& first = m_rules.at(cells.front());
    const bool horizontal = first.axis == kAxisHorizontal;
    const bool goal = first.role == kRoleGoal;
    const UnblockPoint exit = m_rules.goal();
    const int last = (horizontal ? m_rules.width() : m_rules.height()) - 1;
    // Which end of the block's axis the exit lies at. For a horizontal block on a board 6 wide, an
    // exit at x = 5 sets exitHigh and one at x = 0 sets exitLow.
    const bool exitHigh = (horizontal ? exit.x : exit.y) == last;
    const bool exitLow = (horizontal ? exit.x : exit.y) == 0;
    for (const UnblockPoint cell : cells) {
        tagUNBLOCKTILEINFO* tile = cellAt(cell);
        if (!tile) continue;
        const UnblockPiece& piece = m_rules.at(cell);
        // Ends are the cells at either extreme of the block; the lower one is mirrored to face the other way.
        const bool high = cell == cells.back(), low = cell == cells.front();
        const bool end = piece.part == kPartEnd;
        // Only ordinary blocks carry the colour in the name: the end of a vertical one, colour 2,
        // is unblock_move_end_off0002.png.
        const std::string image = goal ? fmt::format("unblock_goal_{}_off.png", end ? "end" : "mid")
                                       : fmt::format("unblock_move_{}_off{:04d}.png", end ? "end" : "mid", piece.color);
        // The circle goes on the one end that faces the exit, never on a middle piece.
        if (goal && end && ((high && exitHigh) || (low && exitLow)))
            if (auto circle = frame("unblock_goal_circle_off.png")) {
                circle->setAnchorPoint({kHalf, kHalf});
                circle->setPosition(tile->vPos);
                circle->setScale(tile->fScale);
                tile->pGoalCircleSprite = m_pClippingNode->addChild(std::move(circle), kGoalCircleZ);
            }
        auto sprite = frame(image);
        // A missing picture skips this cell alone; its pointer stays null, which the code that
        // moves or removes pictures checks for.
        if (!sprite) continue;
        sprite->setAnchorPoint({kHalf, kHalf});
        sprite->setPosition(tile->vPos);
        // A hair longer along the block, so that its pieces overlap and no seam shows between them.
        sprite->setScale(tile->fScale * kUnblockPieceStretch, tile->fScale);
        // A turn of 270 points the picture's right side up, one of 90 points it down for the lower
        // end. The half turn between them also exchanges the block's left and right sides, and the
        // vertical flip below exchanges them back.
        if (!horizontal) sprite->setRotation(end && low ? 90 : 270);
        if (end && low) (horizontal ? sprite->setFlippedX(true) : sprite->setFlippedY(true));
        tile->pBlockSprite = m_pClippingNode->addChild(std::move(sprite), kPieceZ);
    }
}

// The pictures are found through the block's cells, so they must go before removeBlock wipes its
// id from the rules. For a block already gone, nothing happens.
void UnblockGamePlay::removeBlockPictures(int blockId) {
    for (const UnblockPoint cell : m_rules.cellsOf(blockId))
        if (tagUNBLOCKTILEINFO* tile = cellAt(cell))
            for (Sprite** sprite : {&tile->pBlockSprite, &tile->pGoalCircleSprite}) {
                if (*sprite) (*sprite)->removeFromParent();
                *sprite = nullptr;
            }
    m_rules.removeBlock(blockId);
}

void UnblockGamePlay::fnDestroy() {
    // Skipped when fnInit never ran, as fnStageInit needs both nodes. After it, the steps below
    // find nothing left, and a repeated fnDestroy, such as the destructor's, is harmless.
    if (m_pTileParent) fnStageInit(false);
    removeTutorialHand();
    for (tagUNBLOCKTILEINFO& tile : m_vecTileInfo) tile.remove();
    m_vecTileInfo.clear();
    m_vecUndoInfo.clear();
}

void UnblockGamePlay::fnGameVisible() {
    if (m_pTileParent) m_pTileParent->setVisible(true);
    if (m_pClippingNode) m_pClippingNode->setVisible(true);
}

} // namespace lumidor
