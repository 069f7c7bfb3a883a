/*
 * Builds the board and the tray of the cell-piece games and fills them with the pieces of the
 * chosen stage. fnInit makes the two grids of tiles once; fnCreateStage then runs for each new or
 * restarted stage, empties the old one through fnDestroy, reads and checks the record, makes the
 * pictures and centres both nodes. The grids own the tiles, and the pieces, the drag and the clear
 * hold plain pointers into them. The sprites belong to the node tree, so a tile's pointers are set
 * to null when its pictures are removed. Piece numbers are shared by m_vecPiece and m_board, which
 * are filled in the same order.
 */
#include "games/fit/cell/CellPieceGame.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <climits>

namespace lumidor {
namespace cell {
namespace {

constexpr const char* kTickName = "fnTick";
constexpr Size kBoardSize{584, 548};
constexpr int kBoardZ = 1;
constexpr int kTrayZ = 2;
// Below the orders of the board and the tray, so the backdrop is drawn behind both.
constexpr int kTrayBackZ = -1;
// The layers inside the board and the tray, from the back to the front: outlines, shadow, shade,
// hint, the piece itself, the lock and then the pictures of the clear, which have to cover
// everything before them.
constexpr int kBackZ = 0;
constexpr int kBackBZ = 1;
constexpr int kShadowZ = 2;
constexpr int kShadeZ = 3;
constexpr int kHintZ = 4;
constexpr int kTrayCellZ = 5;
constexpr int kLockZ = 7;
constexpr int kClearColorZ = 8;
constexpr int kClearOffZ = 9;
constexpr int kClearOff2Z = 10;
constexpr int kClearOnZ = 11;
constexpr int kHandZ = 100;
// The point of the hand picture that is laid on the piece and glides to the target, as a share of
// its width and height.
constexpr Vec2 kHandAnchor{0.16875F, 0.74375F};
constexpr Rgb kPaperShade{82, 89, 107};
constexpr Rgb kBlack{0, 0, 0};
constexpr std::uint8_t kPaperTrayShade = 20;
/// REZIVIVEDUZ's tray keeps this much room around its pieces (one cell) and fills this share of its backdrop.
constexpr float kTrayMargin = 68;
constexpr float kTrayFill = 0.97F;
// The first colour is drawn from 1 to this number and then used, less one, as an index into the
// partner table, so the two must have the same length.
constexpr int kClearColours = 10;
/// Each first clear colour's partner for the second wave.
constexpr std::array kClearPartner{4, 5, 9, 1, 2, 10, 12, 4, 3, 6};
/// Piece numbers run 1 to 12, over the path colours of the line games.
constexpr int kPieceColours = 12;

// Takes the pointer by reference so that it is null afterwards. A second call then does nothing,
// and the null tests elsewhere can be relied on.
void removeSprite(Sprite*& sprite) {
    if (sprite) sprite->removeFromParent();
    sprite = nullptr;
}

GridCell gridOf(Vec2 cell) {
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

std::vector<GridCell> gridsOf(const std::vector<Vec2>& cells) {
    std::vector<GridCell> grid(cells.size());
    std::ranges::transform(cells, grid.begin(), gridOf);
    return grid;
}

// The middle of the box around the tiles, not their average: tiles at x 0, 10 and 50 give 25, not
// 20. The list should not be empty, and placeBoardAndTray tests for that first.
Vec2 centreOf(const std::vector<tagCELLTILEINFO*>& tiles) {
    Vec2 low{1e9F, 1e9F}, high{-1e9F, -1e9F};
    for (const tagCELLTILEINFO* tile : tiles) {
        low = {std::min(low.x, tile->m_vPos.x), std::min(low.y, tile->m_vPos.y)};
        high = {std::max(high.x, tile->m_vPos.x), std::max(high.y, tile->m_vPos.y)};
    }
    return {(low.x + high.x) / 2, (low.y + high.y) / 2};
}

} // namespace

// Piece numbers start at 1 and the colour table at 0, so number 12 reads entry 11. Any number
// outside 1 to 12 gives white.
Rgb fnGetColorValue(int n) {
    return n >= 1 && n <= kPieceColours ? GameData::fnGetColorForIndex(n - 1) : Rgb{255, 255, 255};
}

tagCELLTILEINFO::~tagCELLTILEINFO() {
    clearStage();
    for (Sprite** sprite : {&m_pBackB, &m_pBack, &m_pLock}) removeSprite(*sprite);
}

// Removes what belongs to one stage. The outlines and the lock are left alone; fnCreateStage
// replaces those itself, and the destructor removes them.
void tagCELLTILEINFO::clearStage() {
    for (Sprite** sprite : {&m_pCell, &m_pHint, &m_pFlash, &m_pShade, &m_pShadow, &m_pClearOff, &m_pClearOff2,
                            &m_pClearOn, &m_pClearColor, &m_pClearColor2})
        removeSprite(*sprite);
}

CellPieceGame::~CellPieceGame() {
    unschedule(kTickName);
    fnDestroy();
    // The tiles are cleared here, while the board and tray nodes still exist. Their destructors
    // remove sprites from those nodes, which the base class destroys after this body.
    m_vecBoardTile.clear();
    m_vecTrayTile.clear();
}

std::string CellPieceGame::image(const char* name) const {
    return fmt::format("{}{}", m_look.folder, name);
}

// The number is padded to four digits and put right behind the name: block_off with 3 becomes
// block_off0003.png in the game's folder.
std::string CellPieceGame::numbered(const char* name, int n) const {
    return fmt::format("{}{}{:04d}.png", m_look.folder, name, n);
}

bool CellPieceGame::paperSkin() const {
    return GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin;
}

// Gives null if the picture cannot be made, so whoever uses the pointer has to test it. The parent
// owns the sprite.
Sprite* CellPieceGame::addPicture(Node& parent, const std::string& file, Vec2 at, float scale, int z) {
    auto sprite = GameImageMgr::getShareGameImageMgr()->fnCreateImg(file);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint({0.5F, 0.5F});
    sprite->setPosition(at);
    sprite->setScale(scale);
    return parent.addChild(std::move(sprite), z);
}

void CellPieceGame::fnInit() {
    // A board that exists means the work is done, so a second call neither doubles the grids nor
    // schedules another tick.
    if (m_pBoard) return;
    const float s = GameBase::fnScreenViewSizeScale();
    auto board = std::make_unique<Node>();
    board->setAnchorPoint({0.5F, 0.5F});
    board->setContentSize(kBoardSize * s);
    m_pBoard = addChild(std::move(board), kBoardZ);
    // The grids must exist before the stage, which looks up its tiles in them and hangs pictures
    // at their places.
    makeGrids();
    fnCreateStage();
    schedule(kTickName, [this](float dt) { fnTick(dt); });
}

void CellPieceGame::makeGrids() {
    const float s = GameBase::fnScreenViewSizeScale();
    const CellGeometry& g = m_look.geometry;
    // Odd columns are raised by the lift, even ones are not. With a scale of 1, a pitch of 60 by
    // 70, a lift of 35 and no origin, cell (1, 2) lies at (60, 2 * 70 + 35) = (60, 175). The
    // origin is added without the screen scale.
    const auto place = [s](GridCell c, Vec2 pitch, float lift, Vec2 origin) {
        return Vec2{pitch.x * s * static_cast<float>(c.x) + origin.x,
                    pitch.y * s * static_cast<float>(c.y) + lift * s * static_cast<float>(c.x % 2) + origin.y};
    };
    // The column loop is the outer one, and coveredTiles and the clear waves rely on that order.
    // The number of rows is asked for per column, since columns may differ in height.
    for (int x = 0; x < g.boardColumns; ++x)
        for (int y = 0; y < g.rowsOf(x, g.boardRows); ++y) {
            auto tile = std::make_unique<tagCELLTILEINFO>();
            tile->m_vMapPos = {x, y};
            tile->m_vPos = place({x, y}, m_look.boardPitch, m_look.boardOddLift, m_look.boardOrigin);
            tile->m_fScale = s;
            m_vecBoardTile.push_back(std::move(tile));
        }
    for (int x = 0; x < g.trayColumns; ++x)
        for (int y = 0; y < g.rowsOf(x, g.trayRows); ++y) {
            auto tile = std::make_unique<tagCELLTILEINFO>();
            tile->m_vMapPos = {x, y};
            tile->m_vPos = place({x, y}, m_look.trayPitch, m_look.trayOddLift, m_look.trayOrigin);
            tile->m_fScale = m_look.trayCellScale * s;
            m_vecTrayTile.push_back(std::move(tile));
        }
}

// Null means the cell is not on the grid. Callers that use the result without a test depend on the
// stage check in readStage.
tagCELLTILEINFO* CellPieceGame::boardTile(GridCell cell) const {
    for (const auto& tile : m_vecBoardTile)
        if (tile->m_vMapPos == cell) return tile.get();
    return nullptr;
}

tagCELLTILEINFO* CellPieceGame::trayTile(GridCell cell) const {
    for (const auto& tile : m_vecTrayTile)
        if (tile->m_vMapPos == cell) return tile.get();
    return nullptr;
}

// Empties the stage but keeps the tiles themselves, so their places need not be worked out again.
// With m_bValid false, touches start no drag and no hint is offered until a stage has been built.
void CellPieceGame::fnDestroy() {
    m_vecPiece.clear();
    m_board = CellBoard();
    m_bValid = false;
    m_vecClearTile.clear();
    for (const auto& tile : m_vecBoardTile) tile->clearStage();
    for (const auto& tile : m_vecTrayTile) tile->clearStage();
    removeSprite(m_pTutoHand);
    // A drag held across a rebuild would move pictures of the stage that went.
    m_nDragPiece = -1;
    m_nDragFrom = 0;
    m_vecDragTile.clear();
    m_vecDragShape.clear();
    m_bounce = CellBounce();
}

void CellPieceGame::fnGameVisible() {
    if (m_pBoard) m_pBoard->setVisible(true);
}

void CellPieceGame::fnResetMap(bool keepHints) {
    // The hints are noted by piece id before the rebuild, because fnCreateStage throws away the
    // board that knows them. They are shown again once the new pieces have their hint pictures.
    std::vector<int> hinted;
    for (int i = 0; i < m_board.pieceCount(); ++i)
        if (m_board.hinted(i)) hinted.push_back(m_board.piece(i).id);
    fnCreateStage();
    if (!keepHints) return;
    for (const int id : hinted)
        if (const auto piece = m_board.pieceOfId(id)) showHint(*piece);
}

std::optional<CellStage> CellPieceGame::readStage() {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    // Without a game manager the first stage is used.
    m_nStageNum = manager ? stageNumber(manager->getEN_Select_Package(), manager->getEN_Select_Stage()) : 1;
    CellStage stage{.number = m_nStageNum, .locks = {}, .pieces = {}};
    bool found = false;
    // The two games keep their records in different types. Both branches turn them into the same
    // CellStage, so the rest of the class need not know which game runs. A fixed piece becomes a
    // decoy, and its board cells are dropped.
    if (m_look.game == HONEYCELL) {
        const GameBase* host = GameBase::getShareGameBase();
        if (const tagHCMAPDATA* record = host ? host->fnGetMapInfoAtStageNum_Honeycell(m_nStageNum) : nullptr) {
            found = true;
            stage.locks = gridsOf(record->locks);
            for (const tagHCBASICOBJ& piece : record->pieces)
                stage.pieces.push_back({.id = piece.id,
                                        .decoy = piece.fixed,
                                        .targets = piece.fixed ? std::vector<GridCell>{} : gridsOf(piece.cells),
                                        .tray = gridsOf(piece.trayCells)});
        }
    } else {
        const auto& list = GameData::getShareGameData()->fnGetSquareMapList();
        const auto record = std::ranges::find(list, m_nStageNum, &tagSQUAREMAPDATA::Stage);
        if (record != list.end()) {
            found = true;
            stage.locks = gridsOf(record->Lock);
            for (const tagSQUAREBASICOBJ& piece : record->Data)
                stage.pieces.push_back(
                    {.id = piece.m_nID,
                     .decoy = piece.m_bFixed,
                     .targets = piece.m_bFixed ? std::vector<GridCell>{} : gridsOf(piece.m_vecBoardPos),
                     .tray = gridsOf(piece.m_vecTrayPos)});
        }
    }
    // A missing record and one that fails the check end the same way: a line in the log and no
    // stage, which fnCreateStage handles by leaving the game unplayable.
    if (!found) {
        logError("### {}: {} has no stage {} ###", m_look.name, m_look.stageFile, m_nStageNum);
        return std::nullopt;
    }
    // A record that breaks a rule would index missing cells or clear at once: it is no stage.
    const std::vector<std::string> faults = cellStageFaults(stage, m_look.geometry);
    if (!faults.empty()) {
        logError("### {}: stage {} of {} cannot be played: {} ###", m_look.name, m_nStageNum, m_look.stageFile,
                 faults.front());
        return std::nullopt;
    }
    return stage;
}

void CellPieceGame::fnCreateStage() {
    fnDestroy();
    // A clear still under way belongs to the board that goes.
    stopAllActions();
    // The clear also runs actions on these nodes, the board's way to the result place and the
    // tray's fade, which would go on moving the new stage.
    for (Node* node : {m_pBoard, m_pTray, static_cast<Node*>(m_pTrayBack)})
        if (node) node->stopAllActions();
    m_bComplete = false;
    // The first blink of a hint waits a second after the stage appears.
    m_fBlinkWait = 1;
    m_nBlinkAngle = 0;
    m_nTutoStep = 0;
    m_nTutoPieceId = 0;
    m_vecTutoPlaced.clear();
    const float s = GameBase::fnScreenViewSizeScale();
    // Every cell gets its outlines and its lock, all hidden. The targets and locks of the stage
    // decide below which of them are shown.
    for (const auto& tile : m_vecBoardTile) {
        for (Sprite** sprite : {&tile->m_pBack, &tile->m_pBackB, &tile->m_pLock}) removeSprite(*sprite);
        tile->m_pBack = addPicture(*m_pBoard, image("block_a_back.png"), tile->m_vPos, s, kBackZ);
        if (m_look.secondOutline)
            tile->m_pBackB = addPicture(*m_pBoard, image("block_a_backb.png"), tile->m_vPos, s, kBackBZ);
        tile->m_pLock = addPicture(*m_pBoard, image("block_lock.png"), tile->m_vPos, s, kLockZ);
        for (Sprite* sprite : {tile->m_pBack, tile->m_pBackB, tile->m_pLock})
            if (sprite) sprite->setVisible(false);
    }
    removeSprite(m_pTrayBack);
    if (auto back = GameImageMgr::getShareGameImageMgr()->fnCreateImg(image("smallblock_back.png"))) {
        back->setAnchorPoint({0.5F, 0.5F});
        back->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), m_look.trayBackPlace, kDesignSize));
        back->setContentSize(back->getContentSize() * s);
        // The tray node is made once, along with the first backdrop that can be made, and then
        // kept. If the picture has never been there, the tray stays null and no stage is started.
        if (!m_pTray) {
            auto tray = std::make_unique<Node>();
            tray->setAnchorPoint({0.5F, 0.5F});
            tray->setContentSize(back->getContentSize() * s);
            m_pTray = addChild(std::move(tray), kTrayZ);
        }
        m_pTrayBack = addChild(std::move(back), kTrayBackZ);
    }
    if (m_pTrayBack) m_pTrayBack->setOpacity(255);
    std::optional<CellStage> stage = readStage();
    // The board is still placed, so the screen looks settled, but m_bValid stays false and nothing
    // can be picked up.
    if (!stage || !m_pTray) {
        placeBoardAndTray();
        return;
    }
    m_board = CellBoard(*stage, m_look.geometry);
    m_bValid = true;
    for (const GridCell lock : stage->locks)
        if (tagCELLTILEINFO* tile = boardTile(lock); tile && tile->m_pLock) tile->m_pLock->setVisible(true);
    // One pair of colours serves the whole board: a first colour of 3 brings 9 for the second
    // wave, and 7 brings 12.
    const int c1 = GameMath::fnRandomNumber(1, kClearColours).front();
    const int c2 = kClearPartner[static_cast<std::size_t>(c1 - 1)];
    for (const CellPiece& piece : stage->pieces) {
        // The reference holds for this round of the loop, since adding the next piece may move the
        // vector's contents.
        tagCELLOBJECTINFO& made = m_vecPiece.emplace_back();
        made.m_nId = piece.id;
        made.m_bDecoy = piece.decoy;
        for (const GridCell c : piece.targets) {
            tagCELLTILEINFO* tile = boardTile(c);
            made.m_vecBoardTile.push_back(tile);
            makeTargetPictures(*tile, piece.id, c1, c2, piece.decoy);
        }
        for (const GridCell c : piece.tray) {
            tagCELLTILEINFO* tile = trayTile(c);
            made.m_vecTrayTile.push_back(tile);
            makeTrayPictures(*tile, piece.id);
        }
    }
    // The nodes are placed before the hand starts, because fnTutorialHandMove works out its way in
    // world coordinates from where they stand.
    placeBoardAndTray();
    if (fnIsTutorial()) {
        if (auto hand = GameImageMgr::getShareGameImageMgr()->fnCreateImg(m_look.hand)) {
            hand->setAnchorPoint(kHandAnchor);
            m_pTutoHand = addChild(std::move(hand), kHandZ);
        }
        fnTutorialHandMove();
    }
}

void CellPieceGame::makeTargetPictures(tagCELLTILEINFO& tile, int id, int c1, int c2, bool decoy) {
    if (decoy) return;
    for (Sprite* sprite : {tile.m_pBack, tile.m_pBackB})
        if (sprite) sprite->setVisible(true);
    const bool paper = paperSkin();
    const float scale = tile.m_fScale;
    tile.m_pShade = addPicture(*m_pBoard, image("block_a.png"), tile.m_vPos, scale, kShadeZ);
    if (tile.m_pShade) {
        tile.m_pShade->setColor(paper ? kPaperShade : kBlack);
        if (paper && m_look.zoomsTray) tile.m_pShade->setOpacity(kPaperTrayShade);
    }
    tile.m_pShadow = addPicture(*m_pBoard, m_look.shadow, tile.m_vPos, scale, kShadowZ);
    if (tile.m_pShadow) tile.m_pShadow->setColor(paper && m_look.zoomsTray ? kPaperShade : kBlack);
    // The hint wears the piece's own colour, while the pictures after it wear the clear's. The
    // second and third waves share c2, so the last wave lights up the same colour that the second
    // one left.
    tile.m_pHint = addPicture(*m_pBoard, numbered("block_off", id), tile.m_vPos, scale, kHintZ);
    tile.m_pClearOff = addPicture(*m_pBoard, numbered("block_off", c1), tile.m_vPos, scale, kClearOffZ);
    tile.m_pClearOff2 = addPicture(*m_pBoard, numbered("block_off", c2), tile.m_vPos, scale, kClearOff2Z);
    tile.m_pClearOn = addPicture(*m_pBoard, numbered("block_on", c2), tile.m_vPos, scale, kClearOnZ);
    tile.m_pClearColor = addPicture(*m_pBoard, image("block_color.png"), tile.m_vPos, scale, kClearColorZ);
    tile.m_pClearColor2 = addPicture(*m_pBoard, image("block_color.png"), tile.m_vPos, scale, kClearColorZ);
    tile.m_nClearColor = c1;
    tile.m_nClearColor2 = c2;
    // The hint is hidden twice over: showHint makes it visible, but it stays clear until tickBlink
    // raises its opacity on a rising moment.
    if (tile.m_pHint) tile.m_pHint->setOpacity(0);
    for (Sprite* sprite :
         {tile.m_pHint, tile.m_pClearOff, tile.m_pClearOff2, tile.m_pClearOn, tile.m_pClearColor, tile.m_pClearColor2})
        if (sprite) sprite->setVisible(false);
}

// The cell is what a drag carries off. The shade lies under it and never moves, so it marks the
// place while the piece is away.
void CellPieceGame::makeTrayPictures(tagCELLTILEINFO& tile, int id) {
    tile.m_pCell = addPicture(*m_pTray, numbered("block_off", id), tile.m_vPos, tile.m_fScale, kTrayCellZ);
    tile.m_pShade = addPicture(*m_pTray, image("block_a.png"), tile.m_vPos, tile.m_fScale, kShadeZ);
    if (!tile.m_pShade) return;
    if (paperSkin()) {
        tile.m_pShade->setColor(kPaperShade);
        tile.m_pShade->setOpacity(kPaperTrayShade);
    } else {
        tile.m_pShade->setColor(kBlack);
    }
}

void CellPieceGame::placeBoardAndTray() {
    const Size screen = getContentSize();
    const Vec2 boardPlace = GameMath::fnDisPlaySizeToPos(screen, m_look.boardPlace, kDesignSize);
    const Vec2 trayPlace = GameMath::fnDisPlaySizeToPos(screen, m_look.trayPlace, kDesignSize);
    std::vector<tagCELLTILEINFO*> targets, trayCells;
    for (const tagCELLOBJECTINFO& piece : m_vecPiece) {
        if (!piece.m_bDecoy) targets.insert(targets.end(), piece.m_vecBoardTile.begin(), piece.m_vecBoardTile.end());
        trayCells.insert(trayCells.end(), piece.m_vecTrayTile.begin(), piece.m_vecTrayTile.end());
    }
    // Scale, anchor and position go back to their plain values first. The last clear may have
    // moved and scaled the board, and the measuring below depends on where the node stands.
    m_pBoard->setVisible(true);
    m_pBoard->setScale(m_look.boardScale);
    m_pBoard->setAnchorPoint({0.5F, 0.5F});
    m_pBoard->setPosition(boardPlace);
    // Without targets the board keeps its place.
    if (!targets.empty()) {
        const Vec2 centre = centreOf(targets);
        // The anchor is put below the middle of the targets by the raise. On a board of 584 by 548
        // with the middle at (292, 300) and a raise of 26 it is (0.5, 274 / 548 = 0.5), so the
        // middle shows 26 above the board's place at a scale of 1.
        if (m_look.anchorsBoard) {
            const Size size = m_pBoard->getContentSize();
            m_pBoard->setAnchorPoint({centre.x / size.width, (centre.y - m_look.targetsRaise) / size.height});
        } else {
            // Here the anchor stays in the middle and the board is moved by the error: if its
            // place is (320, 600) and the targets show at (300, 630), it shifts by (20, -30) and
            // then up by the raise.
            const Vec2 onScreen = m_pBoard->convertToWorldSpace(centre);
            m_pBoard->setPosition(boardPlace + (boardPlace - onScreen) + Vec2{0, m_look.targetsRaise});
        }
    }
    if (!m_pTray) return;
    // The clear fades the tray out, so a new stage has to bring it back.
    m_pTray->setOpacity(255);
    m_pTray->setScale(1);
    m_pTray->setAnchorPoint({0.5F, 0.5F});
    m_pTray->setPosition(trayPlace);
    m_fTrayZoom = 1;
    if (trayCells.empty()) return;
    const Vec2 centre = centreOf(trayCells);
    if (m_look.zoomsTray && m_pTrayBack) {
        float w = 0, h = 0;
        // The greatest distance between two cells in each direction gives the width and height of
        // all pieces together, measured from centre to centre. The margin below adds the cell that
        // this leaves out.
        for (const tagCELLTILEINFO* a : trayCells)
            for (const tagCELLTILEINFO* b : trayCells) {
                w = std::max(w, std::abs(a->m_vPos.x - b->m_vPos.x));
                h = std::max(h, std::abs(a->m_vPos.y - b->m_vPos.y));
            }
        const float s = GameBase::fnScreenViewSizeScale();
        const Size back = m_pTrayBack->getContentSize();
        // The tighter direction decides, and the tray is never made smaller. A backdrop of 600 by
        // 250 and pieces spanning 332 by 132 give 600 / 400 = 1.5 and 250 / 200 = 1.25, so the
        // zoom is 0.97 * 1.25, about 1.21.
        m_fTrayZoom = std::max(
            1.0F, kTrayFill * std::min(back.width * s / (w + kTrayMargin), back.height * s / (h + kTrayMargin)));
        const Size size = m_pTray->getContentSize();
        m_pTray->setScale(m_fTrayZoom);
        // With the anchor on the middle of the pieces, the zoom grows around that point and it
        // stays on the tray's place.
        m_pTray->setAnchorPoint({centre.x / size.width, centre.y / size.height});
        return;
    }
    // As with the board, the tray is measured where it stands and moved by the difference, so the
    // middle of its pieces lands on its place.
    const Vec2 onScreen = m_pTray->convertToWorldSpace(centre);
    m_pTray->setPosition(trayPlace + (trayPlace - onScreen));
}

} // namespace cell

// The makers hand over ownership as a plain GameLayer, so the caller need not know the class
// behind it.
std::unique_ptr<GameLayer> makeHoneycellGame() {
    return std::make_unique<GamePlayHoneycell>();
}

std::unique_ptr<GameLayer> makeSquareGame() {
    return std::make_unique<SquareGamePlay>();
}

} // namespace lumidor
