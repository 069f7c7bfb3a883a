// FILL_ONE_LINE's board: the frame, the grid of cells at the largest stage size, their backs, and the build of a stage
// from its record.
#include "engine/base/Saturating.h"
#include "games/path/fillonline/FillImages.h"
#include "games/path/fillonline/FillOneLineGamePlay.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "data/GameData.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace lumidor {
namespace {

// Builds a stage of the board and takes it down again. fnInit makes the frame, the map node inside
// it and one tile record per cell of the largest grid, and these records are reused from stage to
// stage. fnStageCreate then resets the tiles, checks the record, hands its cells to FillRules as
// the solution and lays the used tiles out in solution order. m_vecStageTile points into
// m_vecTileInfo, so it must be cleared before the records go. Tile backs have to exist before a
// stage is laid out, because the tile size is read from their picture.
constexpr const char* kStageFile = "fillonline.csv";

// Upper bound of the random pick in fnStageInit. The picked number goes into the picture names, so
// raising it calls for a full set of pictures for each new number.
constexpr int kColourSets = 12;
constexpr std::uint8_t kNightBackOpacity = 25;
constexpr std::uint8_t kBurstOpacity = 200;
// Drawing order among the map node's children. Hint pieces sit at 3, between lines and bursts, and
// the clear effect and the tutorial hand use 5 to 7, so a new layer has to fit around those too.
constexpr int kBackZ = 0;
constexpr int kBlockZ = 1;
constexpr int kLineZ = 2;
constexpr int kBurstZ = 4;
constexpr int kTutorialStage = 1;

// Takes the slot by reference and nulls it after detaching the sprite, so no pointer to a removed
// sprite stays behind. An empty slot is fine.
void drop(Sprite*& slot) {
    if (slot) slot->removeFromParent();
    slot = nullptr;
}

} // namespace

// Detaches each sprite from its parent, so the sprites must still be alive here. When they are not
// to be touched, forget() has to run first. A new sprite slot belongs in both lists.
tagFILLTILEINFO::~tagFILLTILEINFO() {
    for (Sprite** slot :
         {&m_pBack, &m_pBlockStart, &m_pBlockEnd, &m_pBlockMiddle, &m_pBlockCurve, &m_pLineStart, &m_pLineEnd,
          &m_pLineMiddle, &m_pLineCurve, &m_pHintBlock, &m_pHintEnd, &m_pStartOn, &m_pClearBlock, &m_pClearGlow})
        drop(*slot);
}

// Nulls the slots without detaching anything, which leaves the destructor with nothing to remove.
void tagFILLTILEINFO::forget() {
    for (Sprite** slot :
         {&m_pBack, &m_pBlockStart, &m_pBlockEnd, &m_pBlockMiddle, &m_pBlockCurve, &m_pLineStart, &m_pLineEnd,
          &m_pLineMiddle, &m_pLineCurve, &m_pHintBlock, &m_pHintEnd, &m_pStartOn, &m_pClearBlock, &m_pClearGlow})
        *slot = nullptr;
}

FillOneLineGamePlay::~FillOneLineGamePlay() {
    // The layer's children go with it; only the records are dropped here.
    for (auto& tile : m_vecTileInfo) tile->forget();
}

void FillOneLineGamePlay::fnInit() {
    const float s = GameBase::fnScreenViewSizeScale();
    if (!m_pBoardNode) {
        auto frame = std::make_unique<Node>();
        frame->setAnchorPoint({0.5F, 0.5F});
        frame->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kFillBoardCentre, kDesignSize));
        frame->setContentSize({kFillBoardSize.width * s, kFillBoardSize.height * s});
        m_pBoardNode = addChild(std::move(frame));
    }
    // The map is centred in the frame and later takes the size of the stage, so scaling it in
    // fitMap keeps it centred.
    if (!m_pMapNode) {
        auto map = std::make_unique<Node>();
        map->setAnchorPoint({0.5F, 0.5F});
        map->setPosition(m_pBoardNode->getContentSize().asVec2() * 0.5F);
        m_pMapNode = m_pBoardNode->addChild(std::move(map));
    }
    m_sizeGrid = GameData::getShareGameData()->fnGetFillMaxSize();
    // Row by row, the order that tileAt's index relies on.
    for (int row = 0; row < static_cast<int>(m_sizeGrid.height); ++row)
        for (int col = 0; col < static_cast<int>(m_sizeGrid.width); ++col) {
            auto tile = std::make_unique<tagFILLTILEINFO>();
            tile->m_vMapPos = {col, row};
            m_vecTileInfo.push_back(std::move(tile));
        }
    // The order matters: fnTileCreate sets m_sizeTile, which fnStageCreate uses to place the
    // cells.
    fnTileCreate();
    fnStageCreate(false);
}

void FillOneLineGamePlay::fnTileCreate() {
    if (!m_pMapNode) return;
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const bool night = images.getSkinIndex() == kNightSkin;
    for (auto& tile : m_vecTileInfo) {
        drop(tile->m_pBack);
        auto back = images.fnCreateImg(fillimages::kBack);
        if (!back) continue;
        back->setAnchorPoint({0.5F, 0.5F});
        back->setPosition({0, 0});
        if (night) back->setOpacity(kNightBackOpacity);
        // All backs share one picture, so each pass stores the same size. If no picture loads, the
        // size is left as it was.
        m_sizeTile = back->getContentSize();
        tile->m_pBack = m_pMapNode->addChild(std::move(back), kBackZ);
    }
}

// The format is chosen at run time, hence fmt::runtime. Colour set 7 turns "{:04d}" into 0007.
std::string FillOneLineGamePlay::pieceImage(const char* format) const {
    return fmt::format(fmt::runtime(format), m_nColorNum);
}

// Replaces the slot's sprite with a new hidden one at the origin; fnStageCreate moves it to its
// cell. With an empty path or no map node the old sprite stays, but when the picture fails to load
// the slot ends up null, so users of a slot test it first.
void FillOneLineGamePlay::fnImgReleaseAndLoading(Sprite*& slot, const std::string& path, int zOrder) {
    if (path.empty() || !m_pMapNode) return;
    drop(slot);
    auto sprite = GameImageMgr::getShareGameImageMgr()->fnCreateImg(path);
    if (!sprite) return;
    sprite->setAnchorPoint({0.5F, 0.5F});
    sprite->setPosition({0, 0});
    sprite->setVisible(false);
    slot = m_pMapNode->addChild(std::move(sprite), zOrder);
}

void FillOneLineGamePlay::fnStageInit(bool keepHints) {
    if (m_pBoardNode) {
        // Actions stop before position and scale are put back, otherwise one still running could
        // move the board again.
        m_pBoardNode->stopAllActions();
        m_pBoardNode->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kFillBoardCentre, kDesignSize));
        m_pBoardNode->setScale(1);
        m_pBoardNode->setVisible(true);
    }
    // Must come before the pieces load, since pieceImage reads it. The whole stage shares one
    // colour set.
    m_nColorNum = GameMath::fnRandom(1, kColourSets);
    for (auto& tile : m_vecTileInfo) {
        if (tile->m_pBack) {
            tile->m_pBack->setVisible(false);
            tile->m_pBack->setPosition({0, 0});
        }
        fnImgReleaseAndLoading(tile->m_pBlockStart, pieceImage(fillimages::kStart), kBlockZ);
        fnImgReleaseAndLoading(tile->m_pBlockEnd, pieceImage(fillimages::kEnd), kBlockZ);
        fnImgReleaseAndLoading(tile->m_pBlockMiddle, pieceImage(fillimages::kMiddle), kBlockZ);
        fnImgReleaseAndLoading(tile->m_pBlockCurve, pieceImage(fillimages::kCurve), kBlockZ);
        fnImgReleaseAndLoading(tile->m_pLineStart, fillimages::kLineStart, kLineZ);
        fnImgReleaseAndLoading(tile->m_pLineEnd, fillimages::kLineEnd, kLineZ);
        fnImgReleaseAndLoading(tile->m_pLineMiddle, fillimages::kLineMiddle, kLineZ);
        fnImgReleaseAndLoading(tile->m_pLineCurve, fillimages::kLineCurve, kLineZ);
        // fnHintImgSetting fills only empty slots, so a hint piece kept here would carry the old
        // colour and shape into the new stage.
        for (Sprite** slot : {&tile->m_pHintBlock, &tile->m_pHintEnd, &tile->m_pClearBlock, &tile->m_pClearGlow})
            drop(*slot);
        fnImgReleaseAndLoading(tile->m_pStartOn, pieceImage(fillimages::kBurst), kBurstZ);
        if (tile->m_pStartOn) {
            tile->m_pStartOn->setScale(1);
            tile->m_pStartOn->setOpacity(kBurstOpacity);
        }
        if (!keepHints) tile->m_bHint = false;
        tile->m_bFill = false;
        tile->m_bHintShow = false;
    }
    drop(m_pTutorialHand);
    m_nTutorialStep = 0;
    m_vecStageTile.clear();
}

// Gives null outside the largest grid, which may be wider than the current stage. On a grid 5
// wide, column 2 of row 3 is index 3 * 5 + 2 = 17.
tagFILLTILEINFO* FillOneLineGamePlay::tileAt(FillCell cell) const {
    if (cell.col < 0 || cell.row < 0 || cell.col >= static_cast<int>(m_sizeGrid.width) ||
        cell.row >= static_cast<int>(m_sizeGrid.height))
        return nullptr;
    const int index = cell.row * static_cast<int>(m_sizeGrid.width) + cell.col;
    return m_vecTileInfo[static_cast<std::size_t>(index)].get();
}

// Returns the record for m_nStageNum only if its cells form one unbroken path inside the board
// that enters no cell twice. Otherwise it logs the first reason found and returns null.
// fnStageCreate relies on this when it dereferences tileAt without a test.
const tagFILLBASICDATA* FillOneLineGamePlay::playableRecord() const {
    const tagFILLBASICDATA* record = GameData::getShareGameData()->fnFillMapData(m_nStageNum);
    // Returns null itself, so a failed check can log and leave in one statement.
    const auto refuse = [this](std::string_view why) -> const tagFILLBASICDATA* {
        logError("### {} stage {}: {}; the stage cannot be played ###", kStageFile, m_nStageNum, why);
        return nullptr;
    };
    if (!record) return refuse("no such stage");
    if (record->size.width > kFillMostSide || record->size.height > kFillMostSide)
        return refuse(fmt::format("the board is larger than {} by {}", kFillMostSide, kFillMostSide));
    if (record->data.size() < 2) return refuse("fewer than two cells");
    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < record->data.size(); ++i) {
        const FillCell cell{static_cast<int>(record->data[i].x), static_cast<int>(record->data[i].y)};
        // Two limits apply: the stage's own size and, through tileAt, the grid for which tiles
        // exist.
        if (cell.col >= saturatingInt(record->size.width) || cell.row >= saturatingInt(record->size.height) ||
            !tileAt(cell))
            return refuse(fmt::format("cell {} is outside the board", i + 1));
        // insert reports false in second when the cell is already in the set. Cells are counted
        // from 1 in the messages, so index 2 is logged as cell 3.
        if (!seen.insert({cell.col, cell.row}).second) return refuse(fmt::format("cell {} comes twice", i + 1));
        if (i > 0) {
            const FillCell before{static_cast<int>(record->data[i - 1].x), static_cast<int>(record->data[i - 1].y)};
            if (fillStepCode(before, cell) < 0)
                return refuse(fmt::format("cells {} and {} are not side by side", i, i + 1));
        }
    }
    return record;
}

void FillOneLineGamePlay::fnStageCreate(bool keepHints) {
    // Read before m_pRules is replaced below, as the count of revealed cells would be lost with
    // the old rules.
    const int revealed = keepHints && m_pRules ? m_pRules->revealed() : 0;
    fnStageInit(keepHints);
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    // Set before playableRecord, which looks the stage up by this number. Without a manager stage
    // 1 is played.
    m_nStageNum = manager ? manager->getEN_Select_Stage() + kStagesPerPackage * manager->getEN_Select_Package() : 1;
    m_pFillBasicData = playableRecord();
    std::vector<FillCell> solution;
    if (m_pFillBasicData && m_pMapNode)
        for (const Vec2 cell : m_pFillBasicData->data)
            solution.push_back({static_cast<int>(cell.x), static_cast<int>(cell.y)});
    // Made even when the record was refused. The rules then hold an empty solution and the
    // function returns with the tiles still hidden by fnStageInit.
    m_pRules = std::make_unique<FillRules>(solution);
    m_pRules->setRevealed(revealed);
    if (solution.empty()) return;
    m_pMapNode->setContentSize(
        {m_sizeTile.width * m_pFillBasicData->size.width, m_sizeTile.height * m_pFillBasicData->size.height});
    m_pMapNode->setScale(1);
    for (std::size_t i = 0; i < solution.size(); ++i) {
        tagFILLTILEINFO& tile = *tileAt(solution[i]);
        // The cell's centre within the map node: with tiles 60 wide, column 2 lies at 2 * 60 + 30
        // = 150.
        tile.m_vScreenPos = {static_cast<float>(tile.m_vMapPos.col) * m_sizeTile.width + m_sizeTile.width / 2,
                             static_cast<float>(tile.m_vMapPos.row) * m_sizeTile.height + m_sizeTile.height / 2};
        if (tile.m_pBack) {
            tile.m_pBack->setVisible(true);
            tile.m_pBack->setPosition(tile.m_vScreenPos);
        }
        for (Sprite* piece : {tile.m_pBlockStart, tile.m_pBlockEnd, tile.m_pBlockMiddle, tile.m_pBlockCurve,
                              tile.m_pLineStart, tile.m_pLineEnd, tile.m_pLineMiddle, tile.m_pLineCurve})
            if (piece) {
                piece->setPosition(tile.m_vScreenPos);
                piece->setVisible(false);
            }
        tile.m_bHint = static_cast<int>(i) < m_pRules->revealed();
        // Entry i is the tile of solution cell i. The hints and the tutorial hand depend on this
        // match.
        m_vecStageTile.push_back(&tile);
    }
    // These calls need the tile positions and m_vecStageTile from the loop above, and the hint
    // pieces must be made before fnHintViewSetting can show them.
    fnFillTileInfoHistoryShow();
    fnHintImgSetting();
    fnHintViewSetting();
    fitMap();
    if (m_pFillBasicData->stage == kTutorialStage) fnTutorialAction();
}

// Shrinks the map to fit the frame by the smaller of the two ratios, but never enlarges it. A 720
// by 900 map in a 600 by 600 frame gets ratios 0.83 and 0.67, so it is scaled by 0.67 to 480 by
// 600.
void FillOneLineGamePlay::fitMap() {
    const Size frame = m_pBoardNode->getContentSize();
    const Size map = m_pMapNode->getContentSize();
    // A map without size would divide by zero below.
    if (map.width <= 0 || map.height <= 0) return;
    const float hs = std::min(frame.height / map.height, 1.0F);
    const float ws = std::min(frame.width / map.width, 1.0F);
    if (hs < ws) {
        m_pMapNode->setScale(hs);
        logDebug("### fHScale = {} ###", hs);
    } else {
        m_pMapNode->setScale(ws);
        logDebug("### fWScale = {} ###", ws);
    }
}

void FillOneLineGamePlay::fnDestroy() {
    m_pFillBasicData = nullptr;
    drop(m_pTutorialHand);
    // These are plain pointers to the records that the next line destroys, so they go first.
    // Destroying the records also detaches their sprites.
    m_vecStageTile.clear();
    m_vecTileInfo.clear();
    m_pRules.reset();
}

void FillOneLineGamePlay::fnGameVisible() {
    if (m_pBoardNode) m_pBoardNode->setVisible(true);
}

// Goes by the stage number in the record, so it is false while no playable record is set.
bool FillOneLineGamePlay::fnIsTutorial() const {
    return m_pFillBasicData && m_pFillBasicData->stage == kTutorialStage;
}

std::unique_ptr<GameLayer> makeFillOneLineGame() {
    return std::make_unique<FillOneLineGamePlay>();
}

} // namespace lumidor
