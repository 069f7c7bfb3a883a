/*
 * Builds and tears down the board of one stage: a node holding the pictures of the cells, the
 * caption, the grid lines and the tutorial hand. fnInit makes that node once, and fnStageCreate
 * then checks the stage record, turns it into LinkRules and makes one tile record per cell in
 * index order. The first tile sets the cell size that later placement depends on. The scene nodes
 * own the pictures and the records hold raw pointers to them, so fnDestroy must run before a board
 * is built again, as fnRestart does.
 */
#include "games/link/vuveridur/GamePlay.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

constexpr int kCaptionText = 486;
constexpr float kCaptionSize = 26;
/// The caption stands higher once the language changed, clear of the longer texts some languages have.
constexpr float kRebuiltCaptionLift = 50;
constexpr std::uint8_t kPaperDotOpacity = 255;
constexpr std::uint8_t kNightDotOpacity = 120;
constexpr std::size_t kFirstPackageGridStages = 10;
constexpr Rgb kGridLineColor{123, 123, 63};
constexpr std::uint8_t kGridLineOpacity = 100;
constexpr const char* kTutorialHand = "game/Vevuzivo/tuto_hand0002.png";
/// The fingertip in the hand's picture.
constexpr Vec2 kTutorialFingertip{0.16875F, 0.74375F};
constexpr int kTutorialHandZ = 1000;
/// A cell's picture size when the tile picture is missing, so that the board can still be played.
constexpr float kNominalTile = 144;

// Sizes of the cell's pictures against the cell, where the night skin scales them to the cell's height.
constexpr float kBulbGlassShare = 1.682F;
// Given at picture scale: makeBulb multiplies it by the cell scale before taking it off the cell's
// side, so at a scale of 0.5 it takes off 15.
constexpr float kBulbRim = 30;
constexpr float kDotShare = 0.1184F;
constexpr float kTouchCircleShare = 0.55F;
constexpr float kCornerShare = 0.17F;
constexpr float kEndShare = 0.34F;
constexpr float kStraightShare = 0.335F;
constexpr float kPaperDotScale = 0.3F;
constexpr float kNightHintIconScale = 1.1F;
constexpr float kRingStartScale = 0.3F;
constexpr float kGlowAGrowth = 0.2F;
constexpr float kNightStraightSize = 48;
constexpr float kPaperStraightSize = 56;

// The z-orders of a cell's pictures on the board.
constexpr int kTileZ = 0;
constexpr int kDotZ = 1;
constexpr int kStraightZ = 2;
constexpr int kPieceZ = 3;
constexpr int kBulbOffZ = 5;
constexpr int kBulbOnZ = 6;
constexpr int kGlowAZ = 7;
constexpr int kGlowBZ = 8;
constexpr int kHintIconZ = 8;
constexpr int kTouchCircleZ = 10;
constexpr int kRingZ = -1;
constexpr int kRippleZ = 1000;

// The pattern arrives as a parameter, so fmt can check it only at run time, and it must hold one
// integer field. With "bulb_off{:04d}.png" the color 3 gives "bulb_off0003.png".
std::string colored(const char* pattern, int color) {
    return fmt::format(fmt::runtime(pattern), color);
}

// Takes the pointer by reference so that the caller's own field becomes null too; a second call
// then does nothing.
void remove(Sprite*& image) {
    if (image) image->removeFromParent();
    image = nullptr;
}

} // namespace

// Takes the cell's pictures off a board that lives on. The ring and the two glows are left out of
// the list because makeBulb hangs them under m_pBulbOn, so they leave with it. The straight piece
// has another type than the Sprite fields and is removed by itself.
tagTILEINFO::~tagTILEINFO() {
    for (Sprite** image : {&m_pTile, &m_pBulbOff, &m_pDotA, &m_pDotB, &m_pLineCorner, &m_pLineEnd, &m_pTouchCircle,
                           &m_pHintIcon, &m_pBulbOn})
        remove(*image);
    if (m_pLineStraight) m_pLineStraight->removeFromParent();
}

// Drops the pointers without touching the pictures, so that the destructor finds nothing to
// remove. A picture field added to the record has to be cleared here as well.
void tagTILEINFO::forget() {
    m_pTile = m_pBulbOff = m_pBulbOn = m_pBulbEffect = m_pBulbGlowA = m_pBulbGlowB = nullptr;
    m_pDotA = m_pDotB = m_pLineCorner = m_pLineEnd = m_pTouchCircle = m_pHintIcon = nullptr;
    m_pLineStraight = nullptr;
}

std::unique_ptr<GameLayer> makeVuveridurGame() {
    return std::make_unique<GamePlay>();
}

// The dot opacity is chosen once, when the layer is made, while makeTile asks paperSkin() afresh
// for each tile. paperSkin() reads only the image manager, so it can be called before the other
// members are set up.
GamePlay::GamePlay() : m_nDotOpacity(paperSkin() ? kPaperDotOpacity : kNightDotOpacity) {}

GamePlay::~GamePlay() {
    // The layer's children go with it; only the records are dropped here.
    for (auto& cell : m_vecTileInfo) cell->forget();
    m_vecTileInfo.clear();
}

Hud* GamePlay::hud() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    return ui ? ui->hud() : nullptr;
}

// False as well when the index names the paper skin but no current skin is loaded; the drawing
// code then takes its other branch.
bool GamePlay::paperSkin() const {
    return GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin &&
           GameImageMgr::getShareGameImageMgr()->getCurrentSkin();
}

// The board node is made only on the first call. Passing false drops the hint colors of an earlier
// stage.
void GamePlay::fnInit() {
    if (!m_pTileParent) {
        auto board = std::make_unique<Node>();
        const float v = GameBase::fnScreenViewSizeScale();
        board->setAnchorPoint({0.5F, 0.5F});
        board->setContentSize(Size{kLinkBoardSide, kLinkBoardSide} * v);
        board->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kLinkBoardCentre, kDesignSize));
        m_pTileParent = addChild(std::move(board), 0);
    }
    fnStageCreate(false);
}

bool GamePlay::fnIsTutorial() const {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    return manager && manager->getEN_Select_Package() == 0 && manager->getEN_Select_Stage() == 1;
}

void GamePlay::fnGameVisible() {
    if (m_pTileParent) m_pTileParent->setVisible(true);
}

// The order matters: fnHintMapPosSave runs while the rules and tiles still exist, since fnDestroy
// drops both. Passing true keeps m_vecHintColor, from which fnStageCreate draws the hint lines
// again at its end.
void GamePlay::fnRestart() {
    fnHintMapPosSave();
    fnDestroy();
    fnStageCreate(true);
}

// Sets the caption's bottom middle on the board's top edge, raised by lift, and leaves it hidden.
// It overwrites m_pCaption without removing an older label, so callers must have done that, and
// the board node must exist.
void GamePlay::makeCaption(float lift) {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    auto label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        manager ? manager->textAt(kCaptionText) : "", "bold", kCaptionSize, {}, HAlign::Centre, VAlign::Bottom, false);
    const Size board = m_pTileParent->getContentSize();
    label->setAnchorPoint({0.5F, 0});
    label->setPosition({board.width / 2, board.height + lift});
    label->setVisible(false);
    label->setColor(GameLabelMgr::warmCaptionColour());
    m_pCaption = m_pTileParent->addChild(std::move(label), 0);
}

void GamePlay::fnChangeLanguage() {
    if (!m_pTileParent) return;
    // Visibility has to be read before the old label goes, since makeCaption returns a hidden one.
    const bool shown = m_pCaption && m_pCaption->isVisible();
    if (m_pCaption) m_pCaption->removeFromParent();
    makeCaption(kRebuiltCaptionLift);
    m_pCaption->setVisible(shown);
}

// Expects a board without tiles, because makeTile appends to m_vecTileInfo. A missing or
// unplayable record is logged and ends the build after the caption is made but before any rules or
// cells are.
void GamePlay::fnStageCreate(bool keepHints) {
    if (!m_pTileParent) return;
    if (!keepHints) m_vecHintColor.clear();
    removeMarkers();
    m_bStageEnd = m_bCompleteRun = m_bResultShown = false;
    m_nTouchEndCount = 0;
    m_nTutorialStep = 0;
    m_pTutorialDot = nullptr;
    m_pTileParent->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kLinkBoardCentre, kDesignSize));
    // cellCentre multiplies the board's size by this scale, so it must be back at 1 before tiles
    // are placed. On a board 1000 wide the middle is then 500; a leftover scale of 0.5 would put
    // it at 250.
    m_pTileParent->setScale(1);
    makeCaption(0);

    const GameManager* manager = GameManager::_sm_SharedGameManager;
    GameData& data = *GameData::getShareGameData();
    const tagBAGICDATA* record = data.fnGetCurrentBagicData();
    // The file name and the stage number below serve only the log messages; the record itself has
    // already been fetched.
    const std::string file = data.getPackList().empty()
                                 ? "data/datafile.csv"
                                 : fmt::format("data/{}.csv", data.getPackList().front().datafilename);
    const int stage = manager ? stageNumber(manager->getEN_Select_Package(), manager->getEN_Select_Stage()) : 0;
    if (!record) {
        logError("### VUVERIDUR: {} has no stage {} ###", file, stage);
        return;
    }
    if (const std::string problem = LinkRules::stageProblem(*record); !problem.empty()) {
        logError("### VUVERIDUR: stage {} of {} cannot be played: {} ###", stage, file, problem);
        return;
    }
    m_pTileParent->setVisible(true);
    if (GameBase* host = GameBase::getShareGameBase()) host->fnChangeMapImg();
    // The rules come before the tiles, which read their cells from them, and index 0 comes first
    // because it sets the cell size for the rest.
    m_pRules = std::make_unique<LinkRules>(*record, fnIsTutorial());
    for (int index = 0; index < m_pRules->columns() * m_pRules->rows(); ++index) makeTile(index);
    // Drawn after the tiles, since the lines are laid out from the cell size that the first tile
    // sets.
    if (manager && manager->getEN_Select_Package() == 0 && record->stage <= static_cast<int>(kFirstPackageGridStages))
        makeGridLines();
    if (fnIsTutorial()) {
        auto hand = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kTutorialHand);
        if (hand) hand->setAnchorPoint(kTutorialFingertip);
        m_pTutorialHand = m_pTileParent->addChild(std::move(hand), kTutorialHandZ);
        m_pTutorialDot = m_pRules->pathOf(m_pRules->tutorialColor());
        if (m_pTutorialDot) fnTutorialHandAction();
    }
    refresh();
    // Walks a copy, so that a change to m_vecHintColor during fnHintLineDraw cannot invalidate the
    // loop.
    for (const int color : std::vector<int>(m_vecHintColor)) fnHintLineDraw(color);
}

// p.y picks the place along the width and p.x the place along the height, so the two are swapped
// against screen axes. The cells are centred as a block: with 5 columns of width 200 on a board
// 1000 wide at scale 1, p.y = 0 gives 500 - 400 = 100 and p.y = 4 gives 900. Without rules it
// counts one column and one row.
Vec2 GamePlay::cellCentre(GridPos p) const {
    const Size board = m_pTileParent->getContentSize();
    const float k = m_pTileParent->getScale();
    const int nx = m_pRules ? m_pRules->columns() : 1;
    const int ny = m_pRules ? m_pRules->rows() : 1;
    // Rows run along x and columns up.
    return {static_cast<float>(p.y) * m_fCellWidth +
                (board.width * k / 2 - m_fCellWidth * static_cast<float>(nx - 1) / 2),
            static_cast<float>(p.x) * m_fCellHeight +
                (board.height * k / 2 - m_fCellHeight * static_cast<float>(ny - 1) / 2)};
}

// The board takes ownership and the returned pointer is only a view of the picture. A missing
// picture gives null, which goes into the record as it is, so users of the fields must test them.
Sprite* GamePlay::addToBoard(std::unique_ptr<Sprite> image, Vec2 at, int z, float scale, bool shown) {
    if (!image) return nullptr;
    image->setPosition(at);
    image->setScale(scale);
    image->setVisible(shown);
    return m_pTileParent->addChild(std::move(image), z);
}

// The scale worked out from the unlit picture is stored in m_fBulbScale and used for the lit one
// too, so both cover the same area only if their pictures have the same size.
void GamePlay::makeBulb(tagTILEINFO& t, const LinkCell& cell, Vec2 centre) {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const float s = m_fCellScale;
    const float cw = m_fCellWidth;
    const float ch = m_fCellHeight;
    const bool paper = paperSkin();
    const auto add = [&](std::unique_ptr<Sprite> image, int z, float scale, bool shown) {
        return addToBoard(std::move(image), centre, z, scale, shown);
    };
    const int color = cell.color;
    auto off = images.fnCreateImg(colored("game/Vevuzivo/bulb_off{:04d}.png", color));
    if (off) {
        // Measured before the picture is moved to the board. The night skin takes the smaller of
        // the fits in width and height, so that the bulb stays inside the cell's shorter side
        // before the glass share enlarges it. Under any other skin but paper, m_fBulbScale keeps
        // the value it had.
        const Size bulb = off->getContentSize();
        if (paper)
            t.m_fBulbScale = s;
        else if (images.getSkinIndex() == kNightSkin)
            t.m_fBulbScale = kBulbGlassShare * std::min(GameMath::fnChildScale(cw - kBulbRim * s, bulb.width),
                                                        GameMath::fnChildScale(ch - kBulbRim * s, bulb.height));
    }
    t.m_pBulbOff = add(std::move(off), kBulbOffZ, t.m_fBulbScale, true);
    t.m_pBulbOn =
        add(images.fnCreateImg(colored("game/Vevuzivo/bulb_on{:04d}.png", color)), kBulbOnZ, t.m_fBulbScale, false);
    t.m_pHintIcon = add(images.fnCreateImg(colored("game/Vevuzivo/icon_hint{:04d}.png", color)), kHintIconZ,
                        paper ? s : kNightHintIconScale * s, false);
    if (t.m_pBulbOn) {
        const Vec2 middle = t.m_pBulbOn->getContentSize().centre();
        // Places a hidden effect at the middle of the lit bulb's picture, in that picture's own
        // coordinates rather than the board's.
        const auto child = [&](std::unique_ptr<Sprite> image, int z, float scale) -> Sprite* {
            if (!image) return nullptr;
            image->setPosition(middle);
            image->setScale(scale);
            image->setVisible(false);
            return t.m_pBulbOn->addChild(std::move(image), z);
        };
        // True for the bulb that stands on the start cell of its color's path; it only decides
        // which folder the paper skin's ring picture comes from.
        const bool first = m_pRules->lineOf(color) && m_pRules->pathOf(color) &&
                           m_pRules->pathOf(color)->m_vStartPos.x == static_cast<float>(cell.pos.x) &&
                           m_pRules->pathOf(color)->m_vStartPos.y == static_cast<float>(cell.pos.y);
        if (paper)
            t.m_pBulbEffect = child(
                images.fnCreateImg(colored(
                    first ? "game/Vevuzivo/eff_circle{:04d}.png" : "game/Vevuzivo/play/eff_circle{:04d}.png", color)),
                kRingZ, kRingStartScale);
        else {
            t.m_pBulbGlowA = child(images.fnCreateImg("game/Vevuzivo/bulb_glow_a.png", true), kGlowAZ,
                                   t.m_fBulbScale + kGlowAGrowth);
            t.m_pBulbGlowB = child(images.fnCreateImg("game/Vevuzivo/bulb_glow_b.png", true), kGlowBZ, t.m_fBulbScale);
        }
    }
}

// Makes the record and pictures of one cell. Calls must run from index 0 upward on an empty list,
// so that a record's position in m_vecTileInfo equals its cell index; the record is added even
// when pictures are missing.
void GamePlay::makeTile(int index) {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const LinkCell& cell = m_pRules->cell(index);
    auto made = std::make_unique<tagTILEINFO>();
    tagTILEINFO& t = *made;
    auto tileImage = images.fnCreateImg("game/Vevuzivo/tile.png");
    if (index == 0) {
        const Size board = m_pTileParent->getContentSize();
        const Size tw = tileImage ? tileImage->getContentSize() : Size{kNominalTile, kNominalTile};
        // One scale serves both axes, the smaller of the two fits, so the whole grid stays on the
        // board and cells keep the tile picture's proportions.
        m_fCellScale = std::min(GameMath::fnChildScale(board.width, tw.width * static_cast<float>(m_pRules->columns())),
                                GameMath::fnChildScale(board.height, tw.height * static_cast<float>(m_pRules->rows())));
        m_fCellWidth = m_fCellScale * tw.width;
        m_fCellHeight = m_fCellScale * tw.height;
    }
    const float s = m_fCellScale;
    const float cw = m_fCellWidth;
    const float ch = m_fCellHeight;
    const bool paper = paperSkin();
    const Vec2 centre = cellCentre(cell.pos);
    const auto add = [&](std::unique_ptr<Sprite> image, int z, float scale, bool shown) {
        return addToBoard(std::move(image), centre, z, scale, shown);
    };

    if (cell.bulb) makeBulb(t, cell, centre);
    if (!paper) {
        auto circle = images.fnCreateImg("game/Vevuzivo/touch_circle_a.png");
        if (circle)
            t.m_fTouchCircleScale = GameMath::fnChildScale(kTouchCircleShare * ch, circle->getContentSize().height);
        t.m_pTouchCircle = add(std::move(circle), kTouchCircleZ, t.m_fTouchCircleScale, false);
    }
    auto dot = images.fnCreateImg("game/Vevuzivo/dot_a.png");
    // On paper the stored scale is not the one drawn at first: with s = 1.5 the dot appears at
    // 0.45 while m_fDotScale holds 1.5. In the other skins both are the same.
    t.m_fDotScale = paper ? s : (dot ? GameMath::fnChildScale(kDotShare * ch, dot->getContentSize().height) : 0);
    // A bulb's cell gets a dot too, but hidden.
    t.m_pDotA = add(std::move(dot), kDotZ, paper ? kPaperDotScale * s : t.m_fDotScale, !cell.bulb);
    if (t.m_pDotA) t.m_pDotA->setOpacity(m_nDotOpacity);
    // Bulb cells get no ripple dot, corner or end piece, so code that uses these fields must allow
    // for their absence.
    if (!cell.bulb) {
        t.m_pDotB = add(images.fnCreateImg("game/Vevuzivo/dot_b.png", true), kRippleZ, t.m_fDotScale, false);
        auto corner = images.fnCreateImg("game/Vevuzivo/line_circle_rect0001.png");
        const float cornerScale =
            paper ? s : (corner ? GameMath::fnChildScale(kCornerShare * ch, corner->getContentSize().height) : 0);
        if (corner) corner->setAnchorPoint({0.5F, 1});
        t.m_pLineCorner = add(std::move(corner), kPieceZ, cornerScale, false);
        auto end = images.fnCreateImg("game/Vevuzivo/line_circle_hori0001.png");
        const float endScale =
            paper ? s : (end ? GameMath::fnChildScale(kEndShare * ch, end->getContentSize().height) : 0);
        if (end) end->setAnchorPoint({0, 0.5F});
        t.m_pLineEnd = add(std::move(end), kPieceZ, endScale, false);
    }
    const float inset = paper ? kPaperStraightSize : kNightStraightSize;
    auto straight = images.fnScale9SpriteCreateImg("game/Vevuzivo/line_straight0001.png", {{0, 0}, {inset, inset}},
                                                   {{0, 0}, {inset, inset}});
    if (straight) {
        // Pinned by the middle of its left edge to the cell's centre and one cell wide, the piece
        // reaches the centre of the next cell along x. Outside the paper skin a cell 200 high
        // gives a thickness of 67.
        straight->setAnchorPoint({0, 0.5F});
        straight->setPosition(centre);
        straight->setContentSize({cw, paper ? s * straight->getContentSize().height : kStraightShare * ch});
        straight->setVisible(false);
        t.m_nStraightColor = 1;
        t.m_pLineStraight = m_pTileParent->addChild(std::move(straight), kStraightZ);
    }
    // The tile picture is handed over last because index 0 measures it above. It stays on the
    // board with opacity 0, so it covers nothing.
    t.m_pTile = add(std::move(tileImage), kTileZ, s, true);
    if (t.m_pTile) t.m_pTile->setOpacity(0);
    m_vecTileInfo.push_back(std::move(made));
}

// Draws one line more than there are cells in each direction: a 5 by 5 board gets 6 and 6. The
// scales passed are lengths in board units, so they give that size only with a picture one unit on
// a side.
void GamePlay::makeGridLines() {
    const float cw = m_fCellWidth;
    const float ch = m_fCellHeight;
    const int nx = m_pRules->columns();
    const int ny = m_pRules->rows();
    // The outer corner of cell (0, 0), half a cell left of and below its centre.
    const Vec2 origin = cellCentre({0, 0}) - Vec2{cw / 2, ch / 2};
    const auto line = [&](Vec2 at, float sx, float sy) {
        auto image = GameImageMgr::getShareGameImageMgr()->fnCreateImg("game/Vevuzivo/tileline.png");
        if (!image) return;
        image->setAnchorPoint({0, 0});
        image->setColor(kGridLineColor);
        image->setOpacity(kGridLineOpacity);
        image->setPosition(at);
        image->setScale(sx, sy);
        m_vecGridLine.push_back(m_pTileParent->addChild(std::move(image), 0));
    };
    for (int j = 0; j <= ny; ++j)
        line({origin.x - 1, origin.y + static_cast<float>(j) * ch - 1}, static_cast<float>(nx) * cw + 1, 2);
    for (int j = 0; j <= nx; ++j)
        line({origin.x + static_cast<float>(j) * cw - 1, origin.y - 1}, 2, static_cast<float>(ny) * ch + 1);
}

// Emptying the list makes a repeated call harmless, which matters on a restart, where both
// fnDestroy and fnStageCreate call it.
void GamePlay::removeMarkers() {
    for (tagNUMBERLINK_NOTALLFILL& marker : m_vecNotAllFill) {
        marker.m_pImg->stopAllActions();
        marker.m_pImg->removeFromParent();
    }
    m_vecNotAllFill.clear();
}

// Empties the board but keeps the board node and m_vecHintColor, which a restart uses again.
void GamePlay::fnDestroy() {
    // A rebuild during the clear stops it, so that no result comes up over the fresh board.
    stopAllActions();
    if (m_pTileParent) m_pTileParent->stopAllActions();
    // Unlike in the layer's destructor, the records are not told to forget their pictures, so
    // destroying them takes the pictures off the board.
    m_vecTileInfo.clear();
    for (Sprite* line : m_vecGridLine) line->removeFromParent();
    m_vecGridLine.clear();
    remove(m_pTutorialHand);
    if (m_pCaption) m_pCaption->removeFromParent();
    m_pCaption = nullptr;
    // Points at a path obtained from m_pRules, so it is cleared before the rules are dropped.
    m_pTutorialDot = nullptr;
    m_pRules.reset();
    removeMarkers();
}

} // namespace lumidor
