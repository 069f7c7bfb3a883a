/*
 * Builds and tears down the picture of a one-line puzzle: a board node that carries a grid of
 * tiles, the stage's bulbs and its lines. fnInit makes the board, drag line and tiles once;
 * fnStageCreate then runs for each stage, turning its record into a rules object and drawing one
 * picture entry for each bulb and line that object lists. The picture vectors run parallel to the
 * rules' lists, so showLines can copy the rules' state by index. clearStage drops pictures and
 * rules together, which keeps the two in step.
 */
#include "games/path/oneline/GamePlayOneLine.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace lumidor {
namespace {

constexpr const char* kTileImage = "game/OneLine/play/tile.png";
constexpr const char* kDragImage = "game/OneLine/play/oneline_line_drag.png";
constexpr const char* kBulbOnImage = "game/OneLine/play/oneline_bulb_on{:04d}.png";
constexpr const char* kBulbOffImage = "game/OneLine/play/oneline_bulb_off{:04d}.png";
constexpr const char* kBulbActionImage = "game/OneLine/play/oneline_bulb_action{:04d}.png";
constexpr const char* kGlowAImage = "game/OneLine/play/oneline_bulb_glow_a.png";
constexpr const char* kGlowBImage = "game/OneLine/play/oneline_bulb_glow_b.png";
constexpr const char* kLitImage = "game/OneLine/play/oneline_line_straight{:04d}.png";
constexpr const char* kDottedLitImage = "game/OneLine/play/oneline_line_straight_dot{:04d}.png";
constexpr const char* kGrayImage = "game/OneLine/play/oneline_line_gray_normal720.png";
constexpr const char* kDottedGrayImage = "game/OneLine/play/oneline_line_gray_dot720.png";
constexpr const char* kArrowImage = "game/OneLine/play/oneline_arrow.png";
constexpr const char* kStageFile = "data/OneLine.csv";

// Draw order on the board. Lines run from bulb centre to bulb centre, so they lie below the bulbs,
// which hide their ends; a lit line (6) covers its gray one (5), a lit bulb (11) its unlit one
// (10), and the number (14) stays above the glows.
constexpr int kBoardZ = 1;
constexpr int kTileZ = 2;
constexpr int kGrayZ = 5;
constexpr int kLitZ = 6;
constexpr int kDragZ = 7;
constexpr int kArrowZ = 8;
constexpr int kRingZ = 9;
constexpr int kBulbOffZ = 10;
constexpr int kBulbOnZ = 11;
constexpr int kGlowAZ = 12;
constexpr int kGlowBZ = 13;
constexpr int kNumberZ = 14;

constexpr std::uint8_t kGlowAOpacity = 150;
constexpr std::uint8_t kGlowBOpacity = 180;
constexpr const char* kNumberFont = "fonts/Poppins-Medium.ttf";
constexpr float kNumberSize = 28;
constexpr Vec2 kNumberOffset{0, -2};
constexpr Rgba kNumberShade{0, 0, 0, 170};
constexpr Vec2 kNumberShadowOffset{2, -2};

constexpr float kBulbGrow = 0.3F;
constexpr float kGrayFadeIn = 0.5F;
// Longer than both kBulbGrow and kGrayFadeIn, so m_bStartAction falls only after the bulbs have
// grown and the lines have faded in.
constexpr float kStartAnimation = 0.6F;
/// The arrow sits halfway along its line, clear of the bulbs that would hide it near either end of a short line.
constexpr float kArrowAlong = 0.5F;
constexpr float kHalf = 0.5F;
/// A small figure is drawn larger, up to this much, so that it fills the board; a margin of bulbs' room stays free.
constexpr float kMostFigureZoom = 2;
// Room kept free on one side of the figure, two cell pitches before the screen scale;
// oneLineFigureZoom takes it twice for each axis.
constexpr float kFigureMargin = 2 * kOneLineCellPitch;
constexpr int kTutorialStage = 1;
constexpr int kTutorialCaption = 15;

float scale() {
    return GameBase::fnScreenViewSizeScale();
}

std::unique_ptr<Sprite> image(const std::string& path, bool additive = false, bool polygon = false) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImg(path, additive, polygon);
}

// The pattern arrives as a variable, so fmt has to parse it at run time. Set 3 with the lit bulb's
// pattern ends in "oneline_bulb_on0003.png".
std::string colored(const char* pattern, int set) {
    return fmt::format(fmt::runtime(pattern), set);
}

} // namespace

// Takes the span between the outermost bulb centres, already in screen scale, and returns a zoom
// from 1 to kMostFigureZoom. A span half as long as the free room gives 2, one of four fifths
// gives 1.25, and one longer than the room would give less than 1 but is held at 1, so a figure is
// never shrunk.
float oneLineFigureZoom(Size span) {
    const float margin = 2 * kFigureMargin * scale();
    const Size room = kOneLineBoardSize * scale();
    // A single bulb has no span on either axis and stays at its own size. A straight row has one
    // zero span, which is left out below to avoid dividing by zero, so the other axis alone sets
    // the limit.
    float zoom = span.width > 0 || span.height > 0 ? kMostFigureZoom : 1;
    if (span.width > 0) zoom = std::min(zoom, (room.width - margin) / span.width);
    if (span.height > 0) zoom = std::min(zoom, (room.height - margin) / span.height);
    return std::max(1.0F, zoom);
}

// Takes the pointer by reference, so the caller's own field becomes null and a second call does
// nothing.
void GamePlayOneLine::removeSprite(Sprite*& sprite) {
    if (sprite) sprite->removeFromParent();
    sprite = nullptr;
}

// The board owns these nodes and the struct only points at them, so they must be taken off here
// before the entry is dropped.
void tagBULBINFO::remove() {
    for (Sprite** sprite : {&m_pBulbOn, &m_pBulbOff, &m_pBulbAction, &m_pGlowA, &m_pGlowB})
        GamePlayOneLine::removeSprite(*sprite);
    if (m_pNumberLabel) m_pNumberLabel->removeFromParent();
    m_pNumberLabel = nullptr;
}

void tagLINEDRAWINFO::remove() {
    // The arrow is a child of its base and has to go first: removing the base would take the arrow
    // with it and leave m_pArrow pointing at a node that is gone.
    for (Sprite** sprite : {&m_pGrayLine, &m_pLightLine, &m_pArrow, &m_pArrowBase})
        GamePlayOneLine::removeSprite(*sprite);
}

std::unique_ptr<GameLayer> makeOneLineGame() {
    return std::make_unique<GamePlayOneLine>();
}

GamePlayOneLine::GamePlayOneLine() = default;

GamePlayOneLine::~GamePlayOneLine() = default;

// Gives a position in the board's coordinates with the screen scale already applied, so distances
// between two results need no further scaling. Cell (0, 0) lies at kOneLineFirstCell times the
// scale, and each column or row adds one scaled pitch.
Vec2 GamePlayOneLine::cellCentre(OneLineCell cell) {
    const float s = scale();
    return {(kOneLineFirstCell.x + kOneLineCellPitch * static_cast<float>(cell.column)) * s,
            (kOneLineFirstCell.y + kOneLineCellPitch * static_cast<float>(cell.row)) * s};
}

// The board comes first because the drag line, the tiles and the stage are all hung on it. An
// existing board or drag line is kept, while the tiles are appended anew by fnSetBaseView.
void GamePlayOneLine::fnInit() {
    if (!m_pBoardNode) {
        auto board = std::make_unique<Node>();
        board->setAnchorPoint({kHalf, kHalf});
        board->setContentSize(kOneLineBoardSize * scale());
        board->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kOneLineBoardCentre, kDesignSize));
        m_pBoardNode = addChild(std::move(board), kBoardZ);
    }
    if (!m_pDragLine)
        if (auto drag = image(kDragImage, false, true)) {
            drag->setAnchorPoint({0, kHalf});
            drag->setVisible(false);
            m_pDragLine = m_pBoardNode->addChild(std::move(drag), kDragZ);
        }
    fnSetBaseView();
    fnStageCreate(false);
    schedule(
        "oneline_tick", [this](float dt) { fnTick(dt); }, 1.0F);
}

void GamePlayOneLine::fnSetBaseView() {
    const float s = scale();
    m_vecTileInfo.reserve(static_cast<std::size_t>(kOneLineGridColumns) * static_cast<std::size_t>(kOneLineGridRows));
    // Row by row, so the tile of a cell stands at index row * kOneLineGridColumns + column. An
    // entry is added even when its picture could not be made, which keeps that index right.
    for (int row = 0; row < kOneLineGridRows; ++row)
        for (int column = 0; column < kOneLineGridColumns; ++column) {
            tagTILEONELINEINFO tile{.m_vMapPos = {column, row}, .m_pTile = nullptr};
            if (auto sprite = image(kTileImage)) {
                sprite->setAnchorPoint({kHalf, kHalf});
                sprite->setScale(kOneLineCellPitch * s);
                sprite->setPosition(cellCentre(tile.m_vMapPos));
                sprite->setVisible(false);
                tile.m_pTile = m_pBoardNode->addChild(std::move(sprite), kTileZ);
            }
            m_vecTileInfo.push_back(tile);
        }
}

// Looks up the stage by m_nStageNum, so that number must be set first. Null without a host or a
// matching record; callers have to test it.
const tagMAPINFO* GamePlayOneLine::record() const {
    const GameBase* host = GameBase::getShareGameBase();
    return host ? host->fnGetMapInfoAtStageNum(m_nStageNum) : nullptr;
}

bool GamePlayOneLine::fnIsTutorial() const {
    // Compares the number inside the record, not m_nStageNum, which counts on across packages.
    const tagMAPINFO* stage = record();
    return stage && stage->stage == kTutorialStage;
}

// Takes away what belongs to one stage; the board, the tiles and the drag line stay for the next.
// The pictures are removed before the vectors are cleared, since the entries hold plain pointers
// and clearing alone would leave the nodes on the board.
void GamePlayOneLine::clearStage() {
    for (tagBULBINFO& bulb : m_vecBulbInfo) bulb.remove();
    for (tagLINEDRAWINFO& line : m_vecLineDrawInfo) line.remove();
    m_vecBulbInfo.clear();
    m_vecLineDrawInfo.clear();
    m_pRules.reset();
    removeSprite(m_pTutorialHand);
}

void GamePlayOneLine::fnStageCreate(bool keepHints) {
    // centreFigure moves and enlarges the board for each figure and works from its current
    // position, so both are put back first. Otherwise the next figure would be centred on the
    // shifted place of the last one.
    m_pBoardNode->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kOneLineBoardCentre, kDesignSize));
    m_pBoardNode->setScale(1);
    m_pBoardNode->setVisible(true);
    // Read before clearStage, which destroys the rules that hold the count.
    const int replay = keepHints && m_pRules ? m_pRules->hintsGiven() : 0;
    m_vTouchMark = kNoOneLineCell;
    m_bNumberCycle = m_bHintAction = m_bCompleteAction = m_bResultProduction = m_bProductionEnd = false;
    m_fTickTime = 0;
    clearStage();
    if (m_pDragLine) m_pDragLine->setVisible(false);

    const GameManager* manager = GameManager::_sm_SharedGameManager;
    // Numbers run on through the packages: package 0 with stage 5 gives 5, package 1 with stage 5
    // gives kStagesPerPackage + 5. Without a manager the first stage is used.
    m_nStageNum = manager ? manager->getEN_Select_Package() * kStagesPerPackage + manager->getEN_Select_Stage() : 1;
    const tagMAPINFO* stage = record();
    // Leaves an empty board and no rules object, which is why showLines tests m_pRules.
    if (!stage) {
        logError("### ONELINE: {} has no stage {} ###", kStageFile, m_nStageNum);
        return;
    }
    m_nColorSeed = GameMath::fnRandom(0, std::numeric_limits<int>::max());

    // The record keeps grid cells as float vectors; the rules compare whole columns and rows, so
    // they are cast to int here.
    std::vector<OneLineCell> cells;
    for (const Vec2 bulb : stage->bulbs) cells.push_back({static_cast<int>(bulb.x), static_cast<int>(bulb.y)});
    std::vector<OneLineLine> given;
    for (const tagLINEINFO& line : stage->lines)
        given.push_back({.start = {static_cast<int>(line.from.x), static_cast<int>(line.from.y)},
                         .end = {static_cast<int>(line.to.x), static_cast<int>(line.to.y)},
                         .way = line.type});
    m_pRules = std::make_unique<OneLineRules>(cells, given);
    // A record whose lines miss their bulbs leaves nothing to draw: the board stays empty and never clears.
    if (m_pRules->empty()) logError("### ONELINE: stage {} of {} cannot be played ###", m_nStageNum, kStageFile);
    // Drawn from the rules' lists rather than the record's, so that entry i of each picture vector
    // belongs to bulb or line i of the rules.
    for (const OneLineBulb& bulb : m_pRules->bulbs()) makeBulb(bulb.cell);
    for (const OneLineLine& line : m_pRules->lines())
        fnLineDraw(bulbPosition(line.start), bulbPosition(line.end), line);
    playStartAnimation();
    if (stage->stage == kTutorialStage) setUpTutorial();
    if (m_nStageNum == kTutorialStage)
        if (UIManager* ui = UIManager::_sm_SharedUIManager)
            if (Hud* hud = ui->hud()) hud->Tutorial_LB_setting(stage->stage + kTutorialCaption);
    centreFigure();
    // The new rules start without hints, so the earlier ones are given again one at a time, after
    // all pictures are in place: a count of 3 calls giveHint three times.
    for (int i = 0; i < replay; ++i) giveHint();
}

Vec2 GamePlayOneLine::bulbPosition(OneLineCell cell) const {
    return cellCentre(cell);
}

void GamePlayOneLine::makeBulb(OneLineCell cell) {
    const float s = scale();
    const int set = colorSet();
    const bool paper = GameImageMgr::getShareGameImageMgr()->getCurrentSkin() &&
                       GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin;
    tagBULBINFO bulb;
    // Sets up one layer of the bulb and hands it to the board. A picture that could not be made
    // yields null, so users of these fields test them first.
    const auto place = [&](std::unique_ptr<Sprite> sprite, bool visible, std::uint8_t opacity, int z) -> Sprite* {
        if (!sprite) return nullptr;
        sprite->setAnchorPoint({kHalf, kHalf});
        sprite->setPosition(cellCentre(cell));
        sprite->setScale(s);
        sprite->setVisible(visible);
        sprite->setOpacity(opacity);
        return m_pBoardNode->addChild(std::move(sprite), z);
    };
    // A bulb starts unlit: only the off picture is visible, and the lit glass, ring, glows and
    // number wait hidden on the same centre.
    bulb.m_pBulbOn = place(image(colored(kBulbOnImage, set)), false, 255, kBulbOnZ);
    bulb.m_pBulbOff = place(image(colored(kBulbOffImage, set)), true, 255, kBulbOffZ);
    bulb.m_pBulbAction = place(image(colored(kBulbActionImage, set)), false, 0, kRingZ);
    bulb.m_pGlowA = place(image(kGlowAImage, true), false, kGlowAOpacity, kGlowAZ);
    bulb.m_pGlowB = place(image(kGlowBImage, true), false, kGlowBOpacity, kGlowBZ);
    auto label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate("", kNumberFont, kNumberSize);
    label->setAnchorPoint({kHalf, kHalf});
    label->setPosition(cellCentre(cell) + kNumberOffset);
    label->setVisible(false);
    // Paper keeps its ink, which reads on the white unlit glass and on the lit colour alike; white would vanish on
    // the unlit bulbs. Night draws white numbers with a soft shadow.
    if (!paper) {
        label->enableOutline(kNumberShade, 0);
        label->enableShadow(kNumberShade, kNumberShadowOffset);
    }
    bulb.m_pNumberLabel = m_pBoardNode->addChild(std::move(label), kNumberZ);
    m_vecBulbInfo.push_back(bulb);
}

// Every picture of a line is anchored at the middle of its left edge, set on the start bulb and
// turned towards the end bulb, so only its length has to be fitted.
void GamePlayOneLine::fnLineDraw(Vec2 startPos, Vec2 endPos, const OneLineLine& line) {
    const float s = scale();
    const int set = colorSet();
    const float length = GameMath::fnDistanceOfPointInPoint(startPos, endPos);
    const float angle = GameMath::fnDegreeOfPointInPoint(startPos, endPos);
    // The first line of a double pair lights dotted and leaves its unlit line to the second.
    const bool firstOfPair = !line.hasGray;
    tagLINEDRAWINFO drawn;
    // The length already contains the screen scale, so only the height is scaled by s. Cutting
    // sets the texture rectangle to the length, 240 wide for a line of 240, and keeps dots at
    // their own size; stretching multiplies the picture's width instead, which suits a plain lit
    // line.
    const auto lay = [&](std::unique_ptr<Sprite> sprite, int z, bool cutToLength) {
        sprite->setAnchorPoint({0, kHalf});
        sprite->setPosition(startPos);
        sprite->setRotation(angle);
        sprite->setScaleY(s);
        if (cutToLength)
            sprite->setTextureRect({{0, 0}, {length, sprite->getContentSize().height}});
        else
            sprite->setScaleX(length);
        return m_pBoardNode->addChild(std::move(sprite), z);
    };
    if (line.hasGray)
        if (auto gray = image(line.passCount == 2 ? kDottedGrayImage : kGrayImage))
            drawn.m_pGrayLine = lay(std::move(gray), kGrayZ, true);
    if (auto lit = image(colored(firstOfPair ? kDottedLitImage : kLitImage, set))) {
        lit->setVisible(false);
        drawn.m_pLightLine = lay(std::move(lit), kLitZ, firstOfPair);
    }
    // One-way lines get an arrow. Its base, at zero opacity, is a carrier as long as the line: the
    // arrow sits in the base's coordinates and so takes over the line's place and angle. On a
    // carrier 300 wide it stands at x = 150, turned by 180 degrees when the way runs from end to
    // start.
    if (line.way != static_cast<int>(OneLineWay::Either))
        if (auto base = image(kGrayImage)) {
            base->setOpacity(0);
            drawn.m_pArrowBase = lay(std::move(base), kArrowZ, true);
            if (auto arrow = image(kArrowImage)) {
                const Size carrier = drawn.m_pArrowBase->getContentSize();
                const bool backwards = line.way == static_cast<int>(OneLineWay::EndToStart);
                arrow->setAnchorPoint({kHalf, kHalf});
                arrow->setRotation(backwards ? 180 : 0);
                arrow->setPosition({kArrowAlong * carrier.width, kHalf * carrier.height});
                drawn.m_pArrow = drawn.m_pArrowBase->addChild(std::move(arrow));
            }
        }
    // Added whatever pictures were made, because showLines pairs entries with the rules' lines by
    // index.
    m_vecLineDrawInfo.push_back(drawn);
}

void GamePlayOneLine::playStartAnimation() {
    for (const tagBULBINFO& bulb : m_vecBulbInfo)
        if (bulb.m_pBulbOff) {
            bulb.m_pBulbOff->setScale(0);
            // To the board's scale, so that the unlit bulb and the lit one over it match on every screen.
            bulb.m_pBulbOff->runAction(scaleTo(kBulbGrow, scale()));
        }
    for (const tagLINEDRAWINFO& line : m_vecLineDrawInfo)
        if (line.m_pGrayLine) {
            line.m_pGrayLine->stopAllActions();
            line.m_pGrayLine->setOpacity(0);
            line.m_pGrayLine->runAction(fadeIn(kGrayFadeIn));
        }
    // Stays set until the delayed call below runs on the layer, kStartAnimation seconds later.
    m_bStartAction = true;
    runAction(sequence({delay(kStartAnimation), call([this] {
                            m_bStartAction = false;
                            m_fTickTime = 1;
                        })}));
}

void GamePlayOneLine::centreFigure() {
    // Bulb entries exist only while the rules do, so this test also covers the use of m_pRules
    // below.
    if (m_vecBulbInfo.empty()) return;
    // The minima start at the largest float and the maxima at its negative, so the first bulb
    // replaces all four.
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (const OneLineBulb& bulb : m_pRules->bulbs()) {
        const Vec2 p = cellCentre(bulb.cell);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Touches are read through the board's own space, so the larger figure answers them where it is drawn.
    m_pBoardNode->setScale(oneLineFigureZoom({maxX - minX, maxY - minY}));
    // The middle of the box around the bulbs, not the mean of their places. For a box from (100,
    // 200) to (300, 600) the diagonals meet at (200, 400). A single bulb falls into the first case
    // and gives its own centre.
    Vec2 centre;
    if (m_vecBulbInfo.size() <= 2 && minX == maxX)
        centre = {minX, (minY + maxY) / 2};
    else if (m_vecBulbInfo.size() <= 2 && minY == maxY)
        centre = {(minX + maxX) / 2, maxY};
    else
        centre = GameMath::fnTheIntersectionOfTwoLines({minX, maxY}, {maxX, minY}, {minX, minY}, {maxX, maxY});
    // Must follow setScale, since the zoom changes where the figure's centre lands.
    const Vec2 world = m_pBoardNode->convertToWorldSpace(centre);
    const Vec2 at = m_pBoardNode->getPosition();
    // Shifts the board by the centre's offset from the board's position. With the board at (360,
    // 600) and the centre landing at (400, 580), the board goes to (320, 620), which brings the
    // centre to (360, 600).
    m_pBoardNode->setPosition(at + (at - world));
}

// Copies the rules' flags to the pictures and decides nothing itself, so it has to run after a
// change to the rules before that change can be seen.
void GamePlayOneLine::showLines() {
    if (!m_pRules) return;
    for (std::size_t i = 0; i < m_vecLineDrawInfo.size(); ++i) {
        const OneLineLine& line = m_pRules->lines()[i];
        const tagLINEDRAWINFO& drawn = m_vecLineDrawInfo[i];
        if (drawn.m_pGrayLine) drawn.m_pGrayLine->setVisible(line.grayShown);
        if (drawn.m_pLightLine) drawn.m_pLightLine->setVisible(line.lit);
    }
}

// Empties the tile list as well, because fnSetBaseView only appends and a later fnInit would
// otherwise add a second grid behind stale entries.
void GamePlayOneLine::fnDestroy() {
    clearStage();
    for (tagTILEONELINEINFO& tile : m_vecTileInfo) removeSprite(tile.m_pTile);
    m_vecTileInfo.clear();
}

void GamePlayOneLine::fnGameVisible() {
    if (m_pBoardNode) m_pBoardNode->setVisible(true);
}

} // namespace lumidor
