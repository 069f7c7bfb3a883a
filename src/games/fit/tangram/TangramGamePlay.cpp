/*
 * Builds, rebuilds and tears down one tangram stage: the board with its frame, the tray, the
 * pieces and their blinking hint outlines. fnInit makes the lasting board and tray nodes, and
 * fnStageCreate then clears the last stage through fnStageInit, looks up the record, fixes the
 * cell sizes, builds the pieces and fits the tray around them. The scene nodes own the sprites
 * while m_pStageInfo owns the piece records that point at them, so the records must go while the
 * board and tray still stand. Hint order and hinted ids are kept by piece id outside those
 * records, which lets them outlive a rebuild.
 */
#include "games/fit/tangram/TangramGamePlay.h"

#include "core/GameManager.h"
#include "data/GameData.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "platform/GameJniHelper.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lumidor {

std::unique_ptr<GameLayer> makeTangramGame() {
    return std::make_unique<tangram::TangramGamePlay>();
}

namespace tangram {
namespace {

constexpr const char* kStageFile = "data/TangramData.csv";
constexpr const char* kTile = "game/tangram/tangram_tile.png";
constexpr const char* kBack = "game/tangram/tangram_back.png";
constexpr const char* kBorderCurve = "game/tangram/tangram_back_border_curve.png";
constexpr const char* kBorderStraight = "game/tangram/tangram_back_border_straight.png";
constexpr const char* kPatternFormat = "game/tangram/tangram_tile_b{:04d}.png";

constexpr int kBackZ = 0;
constexpr int kBoardZ = 1;
constexpr int kTrayZ = 1;
// Inside a clip the pattern lies over the coloured tile, so the tile must keep the lower value.
constexpr int kTileZ = 1;
constexpr int kPatternZ = 2;
constexpr int kHintZ = 2;

/// The tray grid is fitted inside this box, 10 points in from the tray's lower-left corner.
constexpr Size kTrayGridBox{700, 260};
constexpr float kTrayGridInset = 10;
/// The pieces' box is fitted into this, and centred on the tray's anchor box.
constexpr Size kTrayFit{660, 220};

/// The frame is five pieces a side whatever the board, drawn for a pitch of 114.
constexpr int kFrameCells = 5;
constexpr float kFramePitch = 114;
// Anchors in the border pictures' own points. fnEdgeCreate divides them by the picture's size, so
// they must be changed together with the art.
constexpr Vec2 kCurveAnchor{78, 57};
constexpr Vec2 kStraightAnchor{57, 57};

constexpr Rgb kPaperBoard{73, 80, 96};
constexpr std::uint8_t kFullOpacity = 255;
constexpr int kNoBrightness = -1;
constexpr int kBrightest = 150;
constexpr std::uint8_t kDimmestTile = 40;
// Added to the dimmest value, this gives 190 as the tile's strongest opacity, reached at
// brightness 0.
constexpr float kTileOpacityRange = 150;

constexpr std::uint8_t kHintOpacity = 127;
constexpr float kHintIn = 0.5F;
constexpr float kHintHold = 0.1F;
constexpr float kHintOut = 0.8F;

// Falls back to 0 when there is no image manager or no current skin, so callers can compare it or
// multiply by it without a check.
int skinIndex() {
    const GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    return images && images->getCurrentSkin() ? images->getCurrentSkin()->index : 0;
}

// Centre anchor and half-size position cancel out, so the clip's lower-left corner falls on its
// parent's. The outline and everything put into the clip can therefore use the parent's
// coordinates unchanged, provided that size is the parent's content size.
std::unique_ptr<ClippingNode> clipOver(const std::vector<Vec2>& outline, Size size) {
    auto stencil = std::make_unique<DrawNode>();
    stencil->drawPolygon(outline);
    auto clip = std::make_unique<ClippingNode>(std::move(stencil));
    clip->setAnchorPoint({0.5F, 0.5F});
    clip->setContentSize(size);
    clip->setPosition(size.asVec2() * 0.5F);
    return clip;
}

/// Fades every picture of the node as one, from the first one's opacity: a hint outline's tile and patterns blink
/// together, and a single action does it for all of them.
Action fadePicturesTo(float duration, std::uint8_t opacity) {
    // The outer function reads the starting opacity and the inner one applies each step. With no
    // pictures the start equals the goal, so nothing is read from an empty list. Only the alpha of
    // the mix is used; the two whites are there to fill its colour part.
    return tween(duration, [opacity](Node& node) {
        const std::vector<Node*> pictures = node.getChildren();
        const std::uint8_t from = pictures.empty() ? opacity : pictures.front()->getOpacity();
        return [opacity, from, &node](float t) {
            const std::uint8_t now = mixColors({kWhite, from}, {kWhite, opacity}, t).a;
            for (Node* picture : node.getChildren()) picture->setOpacity(now);
        };
    });
}

// One round lasts 1.4 seconds: 0.5 up to opacity 127, 0.1 held, 0.8 down to 0. Ending at 0 lets
// the next round start without a jump.
Action hintBlink() {
    return repeatForever(sequence({easeSineIn(fadePicturesTo(kHintIn, kHintOpacity)), delay(kHintHold),
                                   easeSineIn(fadePicturesTo(kHintOut, 0))}));
}

} // namespace

// The pointers here do not own their nodes, so dropping the record alone would leave its pictures
// on the screen. Pattern sprites are children of the clips and must be removed first, because
// removing a clip takes its children with it and would leave these pointers dangling. The hint
// tile needs no line of its own, as it goes with the hint clip.
tagTANGRAMOBJINFO::~tagTANGRAMOBJINFO() {
    for (Sprite* sprite : m_vecPatternSpr) sprite->removeFromParent();
    for (Sprite* sprite : m_vecHintPatternSpr) sprite->removeFromParent();
    if (m_pPreview) m_pPreview->removeFromParent();
    if (m_pClip) m_pClip->removeFromParent();
    if (m_pHintClip) m_pHintClip->removeFromParent();
}

// The clip's parent is the one record of where a piece is, so moving a piece between tray and
// board means changing its parent. A piece without a clip counts as off the board.
bool tagTANGRAMOBJINFO::onBoard(const Node* board) const {
    return m_pClip && board && m_pClip->getParent() == board;
}

// Works out the point size of a board cell and of a tray step. The tray has square steps, and its
// grid is fitted whole into kTrayGridBox by the tighter of width and height.
void tagTANGRAMSTAGEINFO::fnSetMapPos(Size mapSize, float boardW, float boardH, float trayW, float scale) {
    m_sizeMap = mapSize;
    m_sizeCell = {boardW / mapSize.width, boardH / mapSize.height};
    // This first step size cancels out below: k divides by gw and gh, which both contain c, so c *
    // k depends on the box and the map alone. trayW must still not be zero, or the divisions lose
    // their meaning.
    const float c = trayW / (kTrayStepsPerColumn * mapSize.width);
    // Tray keys start at 0 and include the last one, so there is one more grid position than the
    // highest key. Hence the extra step here, against the limits in fnMapPosToRealPos.
    const float gw = c * (kTrayStepsPerColumn * mapSize.width + 1), gh = c * (2 * mapSize.height + kTrayExtraRows);
    const float k = std::min(kTrayGridBox.width * scale / gw, kTrayGridBox.height * scale / gh);
    m_sizeTrayCell = {c * k, c * k};
    m_vTrayOrigin = {(kTrayGridBox.width * scale - gw * k) / 2 + kTrayGridInset,
                     (kTrayGridBox.height * scale - gh * k) / 2 + kTrayGridInset};
}

// Turns a corner key into points within the board or the tray. Keys name grid corners, not cells,
// so the upper limits are included: on a board 5 wide, x = 5 is the right edge. A key outside the
// grid gives a default Vec2 without any report. Needs fnSetMapPos to have run.
Vec2 tagTANGRAMSTAGEINFO::fnMapPosToRealPos(Vec2 key, bool board) const {
    const float columns = board ? m_sizeMap.width : kTrayStepsPerColumn * m_sizeMap.width;
    const float rows = board ? m_sizeMap.height : 2 * m_sizeMap.height + kTrayExtraRows - 1;
    if (key.x < 0 || key.y < 0 || key.x > columns || key.y > rows) return {};
    if (board) return {m_sizeCell.width * key.x, m_sizeCell.height * key.y};
    return m_vTrayOrigin + Vec2{m_sizeTrayCell.width * key.x, m_sizeTrayCell.height * key.y};
}

// Keeps the order of the keys, which matters because the result is used as a polygon's outline.
std::vector<Vec2> tagTANGRAMSTAGEINFO::positionsOf(const std::vector<Vec2>& keys, bool board) const {
    std::vector<Vec2> positions;
    positions.reserve(keys.size());
    for (const Vec2 key : keys) positions.push_back(fnMapPosToRealPos(key, board));
    return positions;
}

TangramGamePlay::~TangramGamePlay() {
    fnDestroy();
}

// Nodes that exist already are kept, so a repeated call just starts the stage afresh, with its
// hints forgotten.
void TangramGamePlay::fnInit() {
    const float s = GameMath::fnScreenViewSizeScale();
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if (!m_pTileParent) {
        auto board = std::make_unique<Node>();
        board->setAnchorPoint({0.5F, 0.5F});
        board->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kBoardCentre, kDesignSize));
        board->setContentSize({kBoardSide * s, kBoardSide * s});
        m_pTileParent = addChild(std::move(board), kBoardZ);
        if (auto tile = images.fnCreateImg(kTile)) {
            tile->setAnchorPoint({0, 0});
            // The scale is the wanted size in points, which fills the board exactly when the tile
            // picture is one point a side. fnStageCreate and the hint tiles size it the same way.
            tile->setScale(kBoardSide * s, kBoardSide * s);
            m_pBoardTile = m_pTileParent->addChild(std::move(tile), 0);
        }
    }
    if (!m_pTray) {
        auto tray = std::make_unique<Node>();
        tray->setAnchorPoint({0.5F, 0.5F});
        tray->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kTrayCentre, kDesignSize));
        tray->setContentSize({kTraySize.width * s, kTraySize.height * s});
        m_pTray = addChild(std::move(tray), kTrayZ);
    }
    fnStageCreate(false);
}

void TangramGamePlay::fnDestroy() {
    // Must come before the nodes are removed, since it destroys the pieces, whose sprites hang
    // under the board and the tray. While the board stands it may also build a backdrop; the list
    // below is read afterwards and so includes it.
    fnStageInit(false);
    for (Node* node : std::initializer_list<Node*>{m_pTileParent, m_pTrayBack, m_pTray})
        if (node) node->removeFromParent();
    m_pTileParent = m_pTray = nullptr;
    m_pTrayBack = m_pBoardTile = nullptr;
    m_vecBorder.clear();
}

void TangramGamePlay::fnGameVisible() {
    if (m_pTileParent) m_pTileParent->setVisible(true);
}

bool TangramGamePlay::fnIsTutorial() const {
    return m_pStageData && m_pStageData->stage == 1;
}

// Returns the layer to an empty stage, with board and tray back in place. With keepHints the hint
// order and the hinted ids survive, for a rebuild of the same stage.
void TangramGamePlay::fnStageInit(bool keepHints) {
    // A rebuild ends whatever the last build still had running: its clear, its hand, its flashes.
    stopAllActions();
    // The clear hands the board to a motion that takes it away and hides the tray, so place, scale
    // and visibility are all set again here.
    if (m_pTileParent) {
        m_pTileParent->stopAllActions();
        m_pTileParent->setScale(1);
        m_pTileParent->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kBoardCentre, kDesignSize));
        m_pTileParent->setVisible(true);
    }
    if (m_pTray) {
        // Undoes fitTray, which moves the anchor and the scale but not the position. If the old
        // anchor stayed, a stage that fails to load would leave the tray shifted.
        m_pTray->setAnchorPoint({0.5F, 0.5F});
        m_pTray->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kTrayCentre, kDesignSize));
        m_pTray->setScale(1);
        m_pTray->setVisible(true);
    }
    // The backdrop belongs to the night skin alone; without a board (after fnDestroy) nothing is built.
    if (m_pTileParent && skinIndex() == kPaperSkin) {
        if (m_pTrayBack) m_pTrayBack->removeFromParent();
        m_pTrayBack = nullptr;
    } else if (m_pTileParent) {
        // Built once and then reused between stages; the clear merely hides it, so it is shown
        // again below.
        if (!m_pTrayBack)
            if (auto back = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kBack)) {
                back->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kTrayCentre, kDesignSize));
                back->setScale(GameMath::fnScreenViewSizeScale());
                m_pTrayBack = addChild(std::move(back), kBackZ);
            }
        if (m_pTrayBack) m_pTrayBack->setVisible(true);
    }
    if (m_pTutoHand) m_pTutoHand->removeFromParent();
    // Destroys the pieces and, through their destructor, their sprites. m_pDragPiece may point at
    // one of them and is cleared below.
    m_pStageInfo.reset();
    for (Sprite* sprite : m_vecBorder) sprite->removeFromParent();
    m_vecBorder.clear();
    m_pStageData = nullptr;
    m_pDragPiece = nullptr;
    m_pTutoHand = nullptr;
    m_vLastTouch = {-1, -1};
    m_tTouchMoveAllPos = {};
    m_nTutoPieceId = 0;
    if (!keepHints) {
        m_vecHintOrder.clear();
        m_vecHintedId.clear();
    }
}

// Gives the record of the selected package and stage, or null when there is no manager, no such
// stage or a record that stageProblem rejects. The result points into the game data's stage list
// and is not a copy.
const tagTANGRAMSTAGEDATA* TangramGamePlay::findStage() const {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    if (!manager) return nullptr;
    const int number = stageNumber(manager->getEN_Select_Package(), manager->getEN_Select_Stage());
    const auto& stages = GameData::getShareGameData()->fnGetTangramStageList();
    const auto found = std::ranges::find(stages, number, &tagTANGRAMSTAGEDATA::stage);
    if (found == stages.end()) {
        logError("### TANGRAM: {} has no stage {} ###", kStageFile, number);
        return nullptr;
    }
    // A record the rules cannot play is treated as missing: an empty board that takes no touch and never clears.
    if (const std::string problem = stageProblem(*found); !problem.empty()) {
        logError("### TANGRAM: stage {} of {} cannot be played: {} ###", number, kStageFile, problem);
        return nullptr;
    }
    return &*found;
}

// The order matters: the board's size comes before the frame and the cell sizes, patterns and
// colours before the pieces that look them up by id, and all pieces before fitTray measures them.
// When no record is found, the method ends with m_pStageInfo null.
void TangramGamePlay::fnStageCreate(bool keepHints) {
    fnStageInit(keepHints);
    if (!m_pTileParent || !m_pTray) return;
    m_pStageData = findStage();
    if (!m_pStageData) return;
    const float s = GameMath::fnScreenViewSizeScale();
    m_pStageInfo = std::make_unique<tagTANGRAMSTAGEINFO>();
    // Both lists are indexed by piece id minus one and drawn again at each build, so a rebuilt
    // piece may change its look.
    m_pStageInfo->m_vecPattern = GameMath::fnRandomNumber(1, kPatterns);
    m_pStageInfo->m_vecColor = GameMath::fnRandomNumber(1, kColoursPerSkin);
    const float w = m_pStageData->size.width;
    // Whole points a cell, so that every corner and every area of the board is exact.
    const float side = w * std::floor(kBoardSide * s / w);
    // fnEdgeCreate and the hint clips read this size, so it must be set first. As an example, 500
    // points for 7 columns give 71 points a cell and a side of 497. The centre anchor keeps the
    // smaller board in the middle.
    m_pTileParent->setContentSize({side, side});
    fnEdgeCreate();
    if (m_pBoardTile) {
        m_pBoardTile->setScale(side, side);
        // The paper skin has a fixed, opaque board. Other skins use a black tile whose opacity
        // fnTick takes from the screen's brightness.
        if (skinIndex() == kPaperSkin) {
            m_pBoardTile->setColor(kPaperBoard);
            m_pBoardTile->setOpacity(kFullOpacity);
        } else {
            m_pBoardTile->setColor(kBlack);
            fnTick();
        }
    }
    m_pStageInfo->fnSetMapPos(m_pStageData->size, side, side, m_pTray->getContentSize().width, s);
    for (const tagTANGRAMOBJECTINFO& record : m_pStageData->Data) buildPiece(record);
    fitTray();
    // Empty after a fresh start, while a rebuild that keeps hints goes on with the order it has.
    // The order holds piece ids, drawn from 1 to the number of pieces, so a stage's ids must run
    // over that range. Decoys are taken out because they have no place in the solution.
    if (m_vecHintOrder.empty()) {
        m_vecHintOrder = GameMath::fnRandomNumber(1, static_cast<int>(m_pStageInfo->m_vecObject.size()));
        for (const auto& piece : m_pStageInfo->m_vecObject)
            if (piece->m_bDecoy) std::erase(m_vecHintOrder, piece->m_nId);
    }
    if (fnIsTutorial()) fnTutorialHandMove();
    readySparePatterns();
}

// Collects the textures of patterns that no piece of this stage shows and has them prepared ahead,
// since the next draw may pick them. Runs after the pieces are built, as it reads which ids exist.
void TangramGamePlay::readySparePatterns() {
    m_sparePatterns.clear();
    // One slot more than there are patterns, so a pattern's number, counted from 1, is its index.
    std::vector<bool> shown(kPatterns + 1, false);
    for (const auto& piece : m_pStageInfo->m_vecObject) {
        if (piece->m_nId < 1 || piece->m_nId > std::ssize(m_pStageInfo->m_vecPattern)) continue;
        const int number = m_pStageInfo->m_vecPattern[static_cast<std::size_t>(piece->m_nId - 1)];
        if (number >= 1 && number <= kPatterns) shown[static_cast<std::size_t>(number)] = true;
    }
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    for (int number = 1; number <= kPatterns; ++number)
        if (!shown[static_cast<std::size_t>(number)])
            if (const SpriteFrame frame = images.frameOf(fmt::format(kPatternFormat, number))) {
                director().prepareSoon(frame.texture);
                m_sparePatterns.push_back(frame.texture);
            }
}

// Hands out shared ownership, so the textures can live on after this layer is gone.
void TangramGamePlay::keepForNextStage(std::vector<std::shared_ptr<Texture>>& pictures) const {
    pictures.insert(pictures.end(), m_sparePatterns.begin(), m_sparePatterns.end());
}

// Makes one piece from its record, starting in the tray, together with its hint outline on the
// board. fnSetMapPos must have run, and the board must have its final size. The piece is allocated
// on its own, so the address given to fnCreateClipping stays good when ownership moves into
// m_vecObject.
void TangramGamePlay::buildPiece(const tagTANGRAMOBJECTINFO& record) {
    auto piece = std::make_unique<tagTANGRAMOBJINFO>();
    piece->m_nId = record.m_nID;
    piece->m_bDecoy = record.m_bFixed;
    piece->m_vecBoardKey = record.m_vecVertex;
    piece->m_vecTrayKey = record.m_vecFineVertex;
    piece->m_vecCurKey = piece->m_vecTrayKey;
    const std::vector<Vec2> board = m_pStageInfo->positionsOf(piece->m_vecBoardKey, true);
    // The box of the solution on the board, not of the piece's present place; it sizes the hint's
    // tile and its pattern area.
    std::tie(piece->m_vHintMin, piece->m_vHintMax) = boxOf(board);
    fnCreateClipping(piece.get(), m_pTray);
    // The hint outline waits on the board at the solution, blinking unseen until the piece is hinted.
    const Size hintSize{piece->m_vHintMax.x - piece->m_vHintMin.x, piece->m_vHintMax.y - piece->m_vHintMin.y};
    std::unique_ptr<ClippingNode> hint = clipOver(board, m_pTileParent->getContentSize());
    if (auto tile = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kTile)) {
        tile->setPosition((piece->m_vHintMin + piece->m_vHintMax) * 0.5F);
        tile->setScale(hintSize.width, hintSize.height);
        tile->setColor(fnGetColorForIndex(piece->m_nId));
        tile->setOpacity(0);
        piece->m_pHintTile = hint->addChild(std::move(tile), kTileZ);
    }
    // The plain pointer is taken before ownership moves to the board below, after which hint is
    // empty.
    piece->m_pHintClip = hint.get();
    addPattern(*piece, *hint, true, patternFactor(piece->m_vecBoardKey), piece->m_vHintMin, hintSize);
    hint->runAction(hintBlink());
    m_pTileParent->addChild(std::move(hint), kHintZ);
    // After a rebuild that kept the hints, pieces hinted earlier show their outline again at once.
    showHintOutline(*piece, std::ranges::find(m_vecHintedId, piece->m_nId) != m_vecHintedId.end());
    m_pStageInfo->m_vecObject.push_back(std::move(piece));
}

// Covers a box with copies of the piece's pattern, starting at its lower-left corner, and leaves
// it to the clip to cut them to shape. The parameter hint decides which list remembers the
// sprites, and so whether showHintOutline can reach them.
void TangramGamePlay::addPattern(tagTANGRAMOBJINFO& piece, ClippingNode& clip, bool hint, float scale, Vec2 from,
                                 Size size) {
    const int number = m_pStageInfo && piece.m_nId >= 1 && piece.m_nId <= std::ssize(m_pStageInfo->m_vecPattern)
                           ? m_pStageInfo->m_vecPattern[static_cast<std::size_t>(piece.m_nId - 1)]
                           : 0;
    if (number == 0) return; // no pattern for an id outside the patterns
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const std::string path = fmt::format(kPatternFormat, number);
    auto probe = images.fnCreateImg(path);
    if (!probe) return;
    const float step = scale * probe->getContentSize().width;
    // Written this way round so that a step that is not a number is refused as well as zero, which
    // would break the divisions below.
    if (!(step > 0)) return;
    // The two extra copies make up for the rounding down and for the overhang at the edges. A box
    // of 100 by 60 with a step of 40 gets int(4.5) = 4 columns and int(3.5) = 3 rows. The step
    // comes from the picture's width alone, so pattern pictures are taken to be square.
    const int rows = static_cast<int>(size.height / step + 2), columns = static_cast<int>(size.width / step + 2);
    std::vector<Sprite*>& list = hint ? piece.m_vecHintPatternSpr : piece.m_vecPatternSpr;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            auto sprite = images.fnCreateImg(path);
            if (!sprite) continue;
            sprite->setPosition(from + Vec2{step * static_cast<float>(j), step * static_cast<float>(i)});
            sprite->setScale(scale);
            // Starts at 0 like the hint tile, because the blink reads one picture's opacity and
            // applies it to all.
            if (hint) sprite->setOpacity(0);
            list.push_back(clip.addChild(std::move(sprite), kPatternZ));
        }
}

// Makes the pieces' common box fill the tray's place. The anchor is a fraction of the tray's own
// size: a box from 100 to 300 in a tray 800 wide has its middle at 200, so the anchor's x is 0.25.
// The position set by fnStageInit then falls on that middle.
void TangramGamePlay::fitTray() {
    const auto& pieces = m_pStageInfo->m_vecObject;
    if (pieces.empty()) return;
    Vec2 low = pieces.front()->m_vMin, high = pieces.front()->m_vMax;
    for (const auto& piece : pieces) {
        low = {std::min(low.x, piece->m_vMin.x), std::min(low.y, piece->m_vMin.y)};
        high = {std::max(high.x, piece->m_vMax.x), std::max(high.y, piece->m_vMax.y)};
    }
    const Size tray = m_pTray->getContentSize();
    const float s = GameMath::fnScreenViewSizeScale();
    // The pieces' box, not the empty tray, stands centred at the tray's place, as large as the fit box allows.
    m_pTray->setAnchorPoint({(low.x + high.x) / 2 / tray.width, (low.y + high.y) / 2 / tray.height});
    const float width = high.x - low.x, height = high.y - low.y;
    // The tighter direction decides, and the tray may grow as well as shrink. At s = 1 a box of
    // 440 by 88 allows 1.5 and 2.5, so the scale is 1.5. A box without width or height keeps the
    // scale of 1 from fnStageInit.
    if (width > 0 && height > 0) m_pTray->setScale(std::min(kTrayFit.width * s / width, kTrayFit.height * s / height));
}

// Lays the frame on a grid of five by five squares over the board and fills just the rim: 4
// corners and 12 straight pieces. It reads the board's width, so it must run again whenever the
// side changes. The sprites go into m_vecBorder, through which the clear fades them and
// fnStageInit removes them.
void TangramGamePlay::fnEdgeCreate() {
    const float c = m_pTileParent->getContentSize().width / kFrameCells;
    logDebug("### tangram board width = {} ###", m_pTileParent->getContentSize().width);
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const int last = kFrameCells - 1;
    for (int i = 0; i < kFrameCells; ++i)
        for (int j = 0; j < kFrameCells; ++j) {
            const bool rowEdge = i == 0 || i == last, columnEdge = j == 0 || j == last;
            if (!rowEdge && !columnEdge) continue;
            const bool corner = rowEdge && columnEdge;
            // Row 0 is the bottom one. Unturned, the curve fits the top-left corner and the
            // straight piece the top side; going clockwise from there, each side or corner adds 90
            // degrees.
            float rotation = 0;
            if (corner)
                rotation = i == 0 ? (j == 0 ? 270 : 180) : (j == last ? 90 : 0);
            else if (rowEdge)
                rotation = i == 0 ? 180 : 0;
            else
                rotation = j == 0 ? 270 : 90;
            auto sprite = images.fnCreateImg(corner ? kBorderCurve : kBorderStraight);
            if (!sprite) continue;
            const Size size = sprite->getContentSize();
            const Vec2 anchor = corner ? kCurveAnchor : kStraightAnchor;
            // The anchor is also the point the sprite turns about, so it has to match the art for
            // turned pieces to meet. A picture without size keeps its default anchor, which avoids
            // a division by zero.
            if (size.width > 0 && size.height > 0)
                sprite->setAnchorPoint({anchor.x / size.width, anchor.y / size.height});
            sprite->setPosition({c / 2 + c * static_cast<float>(j), c / 2 + c * static_cast<float>(i)});
            sprite->setRotation(rotation);
            // Matches the art to the board: a board 570 wide has squares of 114, the pitch it was
            // drawn for, and gives a scale of 1.
            sprite->setScale(c / kFramePitch);
            m_vecBorder.push_back(m_pTileParent->addChild(std::move(sprite), 0));
        }
}

// Sets the board tile's opacity against the screen's brightness: the darker the screen, the
// stronger the tile. Brightness 0 gives 190, 50 gives floor(0.5 * 150 + 40) = 115, and 100 gives
// 40.
void TangramGamePlay::fnTick() {
    if (!m_pBoardTile) return;
    const int b = GameJniHelper::getShareGameJniHelper()->fnScreenBrightness();
    logDebug("### tangram screen brightness value = {} ###", b);
    // An unknown reading, or one beyond the range, gets the faintest tile instead of going through
    // the formula.
    if (b == kNoBrightness || b > kBrightest) {
        m_pBoardTile->setOpacity(kDimmestTile);
        return;
    }
    // Above 100 the host reads brighter than its own top; the tile stays at its faintest there.
    const float alpha =
        std::max(static_cast<float>(kDimmestTile),
                 std::floor((1 - static_cast<float>(std::max(b, 0)) / 100) * kTileOpacityRange + kDimmestTile));
    logDebug("### tangram changeapha = {} ###", alpha);
    m_pBoardTile->setOpacity(static_cast<std::uint8_t>(alpha));
}

// The colour table holds one block of kColoursPerSkin entries after another, counted from 1, so
// the skin's index shifts the drawn number into its block. Skin 0 uses the first block and skin 1
// the next. An id outside the list or a missing entry gives white.
Rgb TangramGamePlay::fnGetColorForIndex(int id) const {
    if (!m_pStageInfo || id < 1 || id > std::ssize(m_pStageInfo->m_vecColor)) return kWhite;
    const int key = m_pStageInfo->m_vecColor[static_cast<std::size_t>(id - 1)] + kColoursPerSkin * skinIndex();
    const auto& colours = GameData::getShareGameData()->fnGetTangramColorList();
    const auto found = std::ranges::find(colours, key, &tagTANGRAMCOLORVALUE::index);
    return found == colours.end() ? kWhite : found->color;
}

// Changes visibility and leaves opacity alone, because the blink keeps writing the opacity and
// would overrule it on its next step.
void TangramGamePlay::showHintOutline(tagTANGRAMOBJINFO& piece, bool shown) {
    if (piece.m_pHintTile) piece.m_pHintTile->setVisible(shown);
    for (Sprite* sprite : piece.m_vecHintPatternSpr) sprite->setVisible(shown);
}

} // namespace tangram
} // namespace lumidor
