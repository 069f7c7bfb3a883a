/*
 * Builds a SLIDE stage and takes it down again. fnInit makes the board node once and hands over to
 * fnStageCreate, which a restart also calls: it works out the stage number, tears down the
 * previous tiles, checks the record, builds the rules and then the pictures of each tile.
 * m_vecTileInfo and the rules' tiles share one index, so they are made and cleared together. The
 * board node owns the pictures, and the tile records hold plain pointers to them. Board and
 * background outlive a stage, so each build puts back what the clear did to them.
 */
#include "games/rearrange/slide/SlideGamePlay.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

constexpr const char* kBaseImage = "game/slideplay/tile_base.png";
constexpr const char* kBackgroundImage = "game/slideplay/bg_01.png";
constexpr const char* kStageFile = "data/Slide.csv";
constexpr int kPictureSets = 6;
constexpr float kBackgroundGrowth = 1.015F;
constexpr float kHalf = 0.5F;
constexpr float kQuarterTurn = 90;
constexpr int kTutorialStage = 1;

// Draw order among the board's children, higher values on top: lit pictures lie over their unlit
// ones, and the glows over the bulbs.
enum SlideZ {
    kBaseZ = 0,
    kBlockZ,
    kBlockOnZ,
    kLineOffZ,
    kLineMidZ,
    kLineOnZ,
    kBulbEndOffZ = 7,
    kBulbNormalZ,
    kBulbOnZ,
    kGlowAZ,
    kGlowBZ
};
// Negative, so the background lies behind the tiles although it is a child of the same board node.
constexpr int kBackgroundZ = -1;

std::unique_ptr<Sprite> image(const std::string& path, bool additive = false) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImg(path, additive);
}

// The lit line grows over its picture: a bar along a straight or a bulb's stub, a sector round a curve's corner.
std::unique_ptr<Sprite> lightImage(const std::string& path, ProgressTimer::Type kind) {
    // Loaded for its sprite frame and dropped on return. A failed load gives null, which
    // buildTile's put hands on as a null pointer.
    const std::unique_ptr<Sprite> picture = image(path);
    if (!picture) return nullptr;
    return std::make_unique<ProgressTimer>(picture->getSpriteFrame(), kind);
}

std::string inSet(const char* pattern, int set) {
    // The pattern arrives as a plain pointer, which fmt cannot check at compile time, so runtime()
    // leaves the check to the call. Set 3 turns {:04d} into 0003.
    return fmt::format(fmt::runtime(pattern), set);
}

bool paperSkin() {
    return GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin;
}

} // namespace

// Works through the addresses of the fields so that each one ends up null, which makes a second
// call do nothing.
void tagSLIDETILEINFO::remove() {
    for (Sprite** sprite : {&pBase, &pBlock, &pBlockOn, &pLineOff, &pLineMid, &pLineOn, &pBulbEndOff, &pBulbNormal,
                            &pBulbOn, &pGlowA, &pGlowA2, &pGlowB}) {
        if (*sprite) (*sprite)->removeFromParent();
        *sprite = nullptr;
    }
}

std::unique_ptr<GameLayer> makeSlideGame() {
    return std::make_unique<SlideGamePlay>();
}

SlideGamePlay::SlideGamePlay() = default;

SlideGamePlay::~SlideGamePlay() {
    fnDestroy();
}

// Without the test a second call would lay another board over the first. With it, a repeated call
// just builds the stage anew.
void SlideGamePlay::fnInit() {
    const float s = GameBase::fnScreenViewSizeScale();
    if (!m_pBoardNode) {
        auto board = std::make_unique<Node>();
        board->setAnchorPoint({kHalf, kHalf});
        board->setContentSize(Size{kSlideBoardSide, kSlideBoardSide} * s);
        board->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kSlideBoardCentre, kDesignSize));
        board->setScale(kSlideBoardScale);
        m_pBoardNode = addChild(std::move(board));
    }
    m_nCurrentStageIndex = 1;
    fnStageCreate(false);
}

// Searches by stage number rather than by place in the list, so order and gaps do not matter. Null
// means that there is no game data or no stage of that number.
const tagSLIDESTAGEDATA* SlideGamePlay::record() const {
    const GameData* data = GameData::getShareGameData();
    if (!data) return nullptr;
    const auto& stages = data->fnGetSlideStageList();
    const auto at = std::ranges::find_if(
        stages, [this](const tagSLIDESTAGEDATA& stage) { return stage.stage == m_nCurrentStageIndex; });
    return at == stages.end() ? nullptr : &*at;
}

// Also false after a missing or refused stage, since m_pStageData is null then.
bool SlideGamePlay::fnIsTutorial() const {
    return m_pStageData && m_pStageData->stage == kTutorialStage;
}

void SlideGamePlay::fnStageCreate(bool /*restart*/) {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    // Numbers run on through the packages: stage 7 of package 0 is 7, and stage 7 of package 1 is
    // kStagesPerPackage + 7.
    m_nCurrentStageIndex =
        manager ? manager->getEN_Select_Package() * kStagesPerPackage + manager->getEN_Select_Stage() : 1;
    const tagSLIDESTAGEDATA* stage = record();
    // Has to come before the rules are built, because they are given whatever cells m_pHintData
    // still holds.
    if (m_pHintData && m_pHintData->nStageIndex != m_nCurrentStageIndex) {
        m_nHintCount = 0;
        m_pHintData.reset();
    }
    // Runs ahead of the checks below, so a refused stage does not leave the previous one's tiles
    // on the board.
    fnDestroy();
    m_pStageData = stage;
    m_pTouchTile.reset();
    setUndoButton();
    m_bGlowStart = m_bDragReset = false;
    m_pCues = nullptr;
    m_nMoveCount = m_nTileConnectCount = m_nDragDirect = 0;
    m_posTouchStart = {};
    if (!stage) {
        // A missing stage leaves the board empty: nothing to touch, nothing to clear, nothing saved.
        logError("### SLIDE: {} has no stage {} ###", kStageFile, m_nCurrentStageIndex);
        return;
    }
    if (const std::string problem = slideStageProblem(*stage); !problem.empty()) {
        // A stage that cannot be played is left empty, as a missing one is.
        logError("### SLIDE: stage {} of {} cannot be played: {} ###", m_nCurrentStageIndex, kStageFile, problem);
        // With this pointer null, fnIsTutorial, fnChangeLanguage and fnFireBaseLog all treat the
        // layer as having no stage.
        m_pStageData = nullptr;
        return;
    }
    const float s = GameBase::fnScreenViewSizeScale();
    if (!m_pBackground && paperSkin())
        if (auto background = image(kBackgroundImage)) {
            background->setAnchorPoint({kHalf, kHalf});
            background->setPosition(m_pBoardNode->getContentSize().centre());
            background->setScale(s * kBackgroundGrowth);
            m_pBackground = m_pBoardNode->addChild(std::move(background), kBackgroundZ);
        }
    // fnBlockAnimation fades the background out and hides it, so opacity and visibility are both
    // restored. The skin is asked again because it may have changed since the picture was made.
    if (m_pBackground) {
        m_pBackground->stopAllActions();
        m_pBackground->setVisible(paperSkin());
        m_pBackground->setOpacity(255);
    }
    // The clear glides the board away. Its actions must stop before the board is placed, or a move
    // still running would carry it off again.
    m_pBoardNode->stopAllActions();
    m_pBoardNode->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kSlideBoardCentre, kDesignSize));
    m_pBoardNode->setScale(kSlideBoardScale);
    // Drawn once per build, so that the lines, bulbs and movable blocks of a stage come from the
    // same set.
    m_nPictureSet = GameMath::fnRandom(1, kPictureSets);
    m_pRules = std::make_unique<SlideRules>(*stage, m_pHintData ? m_pHintData->vecCell : std::vector<SlideCell>{});
    Size base;
    if (auto probe = image(kBaseImage)) base = probe->getContentSize();
    m_vecTileInfo.resize(m_pRules->tiles().size());
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) buildTile(i, base);
    // Comes after the tile loop because the hand and the dot are placed by the tiles' posScreen.
    if (fnIsTutorial()) makeTutorial();
    showWalk(m_pRules->walk());
}

void SlideGamePlay::buildTile(int index, Size base) {
    const SlideTile& rule = m_pRules->tiles()[static_cast<std::size_t>(index)];
    tagSLIDETILEINFO& tile = m_vecTileInfo[static_cast<std::size_t>(index)];
    const Size board = m_pBoardNode->getContentSize();
    const int rows = m_pRules->rows(), columns = m_pRules->columns();
    // One scale serves both directions, the smaller of the two, so the cells keep their shape.
    const float k = std::min(GameMath::fnChildScale(board.width, base.width * static_cast<float>(columns)),
                             GameMath::fnChildScale(board.height, base.height * static_cast<float>(rows)));
    const float tw = base.width * k, th = base.height * k;
    tile.fScale = k;
    // Centres the grid on the board: three columns of width 100 on a board 600 wide stand at 200,
    // 300 and 400. A higher row gives a higher y, which agrees with SlideRules::neighbour, where
    // Up adds a row.
    tile.posScreen = {
        board.width / 2 - tw * static_cast<float>(columns - 1) / 2 + tw * static_cast<float>(rule.cell.column),
        board.height / 2 - th * static_cast<float>(rows - 1) / 2 + th * static_cast<float>(rule.cell.row)};
    // A picture that failed to load becomes a null pointer in the tile, which is why the code that
    // uses these fields tests them first.
    const auto put = [&](std::unique_ptr<Sprite> sprite, int z, bool visible, bool turned) -> Sprite* {
        if (!sprite) return nullptr;
        sprite->setAnchorPoint({kHalf, kHalf});
        sprite->setPosition(tile.posScreen);
        sprite->setScale(k);
        // Rotations 1 to 4 give 0, 90, 180 and 270 degrees, in step with the sides that
        // SlideRules::openSides lists. A piece taken off by a hint has rotation 0 and is not
        // turned.
        if (turned && rule.piece.rotate >= 1 && rule.piece.rotate <= 4)
            sprite->setRotation(kQuarterTurn * static_cast<float>(rule.piece.rotate - 1));
        sprite->setVisible(visible);
        return m_pBoardNode->addChild(std::move(sprite), z);
    };
    tile.pBase = put(image(kBaseImage), kBaseZ, false, false);
    const int set = m_nPictureSet;
    // Goes by the piece on the cell, not by the cell's answer. A piece without a line gets no line
    // pictures.
    switch (rule.piece.lineType) {
    case kSlideStartBulb:
    case kSlideEndBulb: {
        const bool start = rule.piece.lineType == kSlideStartBulb;
        tile.pLineOff = put(image("game/slideplay/slide_line_goal_off.png"), kLineOffZ, true, true);
        tile.pLineMid = put(image(inSet("game/slideplay/slide_line_goal_mid{:04d}.png", set)), kLineMidZ, false, true);
        // Kept as a Sprite pointer although it is a ProgressTimer, so the clear has to cast it
        // back before it can fill it.
        tile.pLineOn =
            put(lightImage(inSet("game/slideplay/slide_line_goal_on{:04d}.png", set), ProgressTimer::Type::Bar),
                kLineOnZ, false, true);
        if (!start) tile.pBulbEndOff = put(image("game/slideplay/slide_bulb_end_off.png"), kBulbEndOffZ, true, true);
        tile.pBulbNormal = put(image(inSet(start ? "game/slideplay/slide_bulb_start_normal{:04d}.png"
                                                 : "game/slideplay/slide_bulb_end_normal{:04d}.png",
                                           set)),
                               kBulbNormalZ, rule.answerType == kSlideStartBulb, true);
        tile.pBulbOn = put(image(inSet("game/slideplay/slide_bulb_on{:04d}.png", set)), kBulbOnZ, false, true);
        tile.pGlowA = put(image("game/slideplay/slide_bulb_glow_a.png", true), kGlowAZ, false, true);
        // The same picture at the same depth as pGlowA. During the clear pGlowA stays on as the
        // steady glow, while this one swells and fades.
        tile.pGlowA2 = put(image("game/slideplay/slide_bulb_glow_a.png", true), kGlowAZ, false, true);
        tile.pGlowB = put(image("game/slideplay/slide_bulb_glow_b.png", true), kGlowBZ, false, true);
        break;
    }
    case kSlideStraight:
    case kSlideCurve: {
        const char* kind = rule.piece.lineType == kSlideStraight ? "straight" : "curvea";
        tile.pLineOff = put(image(fmt::format("game/slideplay/slide_line_{}_off.png", kind)), kLineOffZ, true, true);
        tile.pLineMid =
            put(image(fmt::format("game/slideplay/slide_line_{}_mid{:04d}.png", kind, set)), kLineMidZ, false, true);
        tile.pLineOn = put(
            lightImage(fmt::format("game/slideplay/slide_line_{}_on{:04d}.png", kind, set),
                       rule.piece.lineType == kSlideStraight ? ProgressTimer::Type::Bar : ProgressTimer::Type::Radial),
            kLineOnZ, false, true);
        break;
    }
    default: break;
    }
    if (rule.piece.lineType == kSlideStartBulb)
        tile.pBlock = put(image("game/slideplay/slide_block_start.png"), kBlockZ, true, false);
    else if (rule.piece.lineType == kSlideEndBulb)
        tile.pBlock = put(image("game/slideplay/slide_block_end.png"), kBlockZ, true, false);
    else if (rule.piece.blockType == kSlideLockedBlock)
        tile.pBlock = put(image("game/slideplay/slide_block_lock.png"), kBlockZ, true, false);
    else if (rule.piece.blockType == kSlideMovableBlock) {
        tile.pBlock = put(image(inSet("game/slideplay/slide_block_basic{:04d}.png", set)), kBlockZ, true, false);
        tile.pBlockOn =
            put(image(inSet("game/slideplay/slide_block_basic_on{:04d}.png", set)), kBlockOnZ, false, false);
    }
}

// Snaps the piece's pictures to this tile's cell. Actions are stopped first, or a slide still
// under way would pull a picture off its place again.
void SlideGamePlay::placePiece(int index) {
    tagSLIDETILEINFO& tile = m_vecTileInfo[static_cast<std::size_t>(index)];
    for (Sprite** sprite : tile.piece())
        if (*sprite) {
            (*sprite)->stopAllActions();
            (*sprite)->setPosition(tile.posScreen);
        }
}

// The pictures must go before the vector is cleared: it holds the pointers to them, and without
// those they would stay on the board. The board node and its background are kept for the next
// stage.
void SlideGamePlay::fnDestroy() {
    for (tagSLIDETILEINFO& tile : m_vecTileInfo) tile.remove();
    m_vecTileInfo.clear();
    m_pRules.reset();
    removeTutorial();
}

void SlideGamePlay::fnGameVisible() {
    if (m_pBoardNode) m_pBoardNode->setVisible(true);
}

} // namespace lumidor
