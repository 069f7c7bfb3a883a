/*
 * Builds a stage's maze on one board node, and takes it down again for a restart, another stage or
 * the end of the game. A stage line is read and checked, then turned into SplatRules, whose cell
 * size and centres place the floor, walls, paint and ball. The node tree owns the sprites, while
 * the members hold plain pointers that must be dropped when their sprites go. The rules pointer
 * also marks a playable stage: where the line is bad, or a paint or ball picture is missing, it
 * stays null. The board must have its size before the rules are made, and the maze is centred
 * after its walls stand.
 */
#include "games/path/rollersplat/RollerSplatGamePlay.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "data/GameData.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

// Named in log messages; the lines themselves come from GameData.
constexpr const char* kStageFile = "data/rollersplat.csv";
constexpr const char* kFloor = "game/rollersplat/splat_tile.png";
constexpr const char* kWall = "game/rollersplat/splat_wall.png";
constexpr const char* kPaintPattern = "game/rollersplat/splat_bottom_a000{}.png";
constexpr int kPaintKinds = 3;
constexpr const char* kBallPattern = "game/rollersplat/splat_ball000{}.png";
constexpr const char* kBallParticle = "Particles/rollersplat_particle_texture2.plist";
constexpr const char* kBallShadow = "game/rollersplat/splat_ball_shadow.png";
constexpr const char* kTailPattern = "game/rollersplat/splat_ball_tail000{}.png";
constexpr const char* kPaintFramePattern = "game/rollersplat/splat_ball_paint{:04d}.png";
constexpr int kPaintFrames = 10;
constexpr float kPaintFrameSide = 210;
constexpr float kShadowDrop = 6;

constexpr int kBoardZ = 1;
// Floor, walls and paint share this level, and the ball lies above them at 2.
constexpr int kFloorZ = 0;
constexpr int kBallZ = 2;
constexpr int kBallParticleZ = 1000;
constexpr int kBallUnderZ = -1;

// Removing a sprite from its parent ends its life here, so the pointers are cleared at once.
void removeAll(std::vector<Sprite*>& sprites) {
    for (Sprite* sprite : sprites) sprite->removeFromParent();
    sprites.clear();
}

} // namespace

std::unique_ptr<GameLayer> makeRollerSplatGame() {
    return std::make_unique<RollerSplatGamePlay>();
}

RollerSplatGamePlay::~RollerSplatGamePlay() {
    // The scheduled call captures this, so it is withdrawn before the members go.
    unschedule("tick");
    m_vecPaintFrame.clear();
}

// False as well when no skin is current.
bool RollerSplatGamePlay::paperSkin() const {
    const GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    return images.getCurrentSkin() && images.getCurrentSkin()->index == kPaperSkin;
}

// The board is made once and reused if it already exists. The tick is scheduled last, after the
// first stage has been set up.
void RollerSplatGamePlay::fnInit() {
    if (!m_pBoardNode) {
        auto board = std::make_unique<Node>();
        board->setAnchorPoint({0.5F, 0.5F});
        board->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kSplatBoardCentre, kDesignSize));
        board->setTilt(kSplatBoardTilt);
        m_pBoardNode = addChild(std::move(board), kBoardZ);
    }
    Loading_AnimationImage();
    fnStageInit(false);
    schedule("tick", [this](float dt) { tick(dt); });
}

void RollerSplatGamePlay::Loading_AnimationImage() {
    // Kept for the object's life, so that a paint burst never waits for its pictures.
    if (!m_vecPaintFrame.empty()) return;
    TextureCache& textures = director().textures();
    for (int i = 1; i <= kPaintFrames; ++i) {
        SpriteFrame frame = textures.frameOfFile(
            GameImageMgr::getShareGameImageMgr()->fnTransformToFitTheTheme(fmt::format(kPaintFramePattern, i)));
        // A frame that did not load is stored without a rectangle, so that picture i still sits at
        // index i - 1.
        if (frame) frame.rect = {{0, 0}, {kPaintFrameSide, kPaintFrameSide}};
        m_vecPaintFrame.push_back(std::move(frame));
    }
}

void RollerSplatGamePlay::fnGameVisible() {
    if (m_pBoardNode) m_pBoardNode->setVisible(true);
}

void RollerSplatGamePlay::fnDestroy() {
    stopAllActions();
    if (m_pBoardNode) m_pBoardNode->removeFromParent();
    m_pBoardNode = nullptr;
    // Everything on the board went with it.
    m_pTileBack = m_pBall = m_pBallTail = nullptr;
    // Cleared without removeFromParent, since the pointers no longer lead to living sprites.
    m_vecWall.clear();
    m_vecWallShade.clear();
    m_vecEndSplat.clear();
    m_vecPaint.clear();
    m_pTutorialHand = {};
    m_pRules.reset();
}

// Puts the board back to its starting size, scale and place, then builds the selected stage. The
// reset is needed because the clear and centreMaze both move the board.
void RollerSplatGamePlay::fnStageInit(bool restart) {
    stopAllActions();
    if (m_pBoardNode) {
        // The side follows the skin, which a skin change swaps before it replays the stage.
        const float side = (paperSkin() ? kSplatPaperBoardSide : kSplatBoardSide) * GameBase::fnScreenViewSizeScale();
        // Must come before Load_Map, which derives the cell size from this width.
        m_pBoardNode->setContentSize({side, side});
        m_pBoardNode->stopAllActions();
        m_pBoardNode->setScale(kSplatBoardScale);
        m_pBoardNode->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kSplatBoardCentre, kDesignSize));
        m_pBoardNode->setVisible(true);
    }
    // Load_Map clears the board too, but not for a number below 1, where it returns first; this
    // call empties the old stage in that case as well.
    init_stage();
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    Load_Map(manager ? stageNumber(manager->getEN_Select_Package(), manager->getEN_Select_Stage()) : 1);
    // The hints bought in this stage come back for nothing: the last one rolls again.
    if (restart && m_nHintCount >= 1 && m_pRules && m_pBall) {
        // The tests above keep this from a stage that was left empty, which has no rules or no
        // ball.
        --m_nHintCount;
        giveHint();
    } else {
        m_nHintCount = 0;
    }
}

// Empties the board but keeps the node itself. It may run on a board that is already empty, as it
// does when fnStageInit and Load_Map call it in turn.
void RollerSplatGamePlay::init_stage() {
    if (m_pTileBack) m_pTileBack->removeFromParent();
    m_pTileBack = nullptr;
    removeAll(m_vecWall);
    removeAll(m_vecWallShade);
    removeAll(m_vecEndSplat);
    if (m_pBall) m_pBall->removeFromParent();
    // The tail is a child of the ball and went with it, so its pointer is just dropped.
    m_pBall = m_pBallTail = nullptr;
    removeAll(m_vecPaint);
    m_nTutorialStep = 0;
    removeTutorialHands();
    m_pRules.reset();
}

// Builds one stage, counted from 1. The round's state is reset before the checks, so a stage that
// fails them does not keep a clear or a swipe from the one before.
void RollerSplatGamePlay::Load_Map(int stageNum) {
    if (stageNum < 1 || !m_pBoardNode) return;
    init_stage();
    m_nStageNum = stageNum;
    m_bClearStarted = false;
    m_pCues = nullptr;
    m_bSwipeArmed = false;
    m_nMoveDir = kSplatIdle;
    m_nTutorialStep = 0;
    // Chosen before any sprite is made, because the paint, the ball, its tail and the background
    // all take their colour from it.
    m_nColorIndex = splatColourIndexOf(stageNum);
    const std::vector<std::string>& lines = GameData::getShareGameData()->fnGetRollerSplatLineList();
    // With 12 lines, stage 12 reads index 11 and stage 13 is logged and left empty.
    if (stageNum > std::ssize(lines)) {
        logError("### ROLLER_SPLAT: {} has no stage {} ###", kStageFile, stageNum);
        return;
    }
    const SplatLine line = readSplatLine(lines[static_cast<std::size_t>(stageNum - 1)]);
    if (const std::string problem = splatLineProblem(line); !problem.empty()) {
        // A stage that cannot be played is left empty: no ball, no touch, no hint and no clear.
        logError("### ROLLER_SPLAT: stage {} of {} cannot be played: {} ###", stageNum, kStageFile, problem);
        return;
    }
    const float side = m_pBoardNode->getContentSize().width;
    // The two extra cells are the outer wall on the left and right. A maze 10 wide on the 564
    // board gets cells of 564 / 12 = 47 before the screen scale, and 55 on the 660 paper board.
    // Height plays no part.
    m_pRules = std::make_unique<SplatRules>(line, side / static_cast<float>(line.width + 2));
    make_Tile();
    make_map();
    make_Out_Tile();
    make_Out_Tile_Shadow();
    make_In_Tile();
    make_Ball();
    if (stageNum == 1) Make_tutorial();
    fnGetBGColor();
    centreMaze();
}

// Needs the rules and the board. Returns null when the picture cannot be made; otherwise the board
// owns the sprite and the caller holds a plain pointer.
Sprite* RollerSplatGamePlay::addCellSprite(const std::string& path, Vec2 at, int z) {
    auto sprite = GameImageMgr::getShareGameImageMgr()->fnCreateImg(path);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    sprite->setScale(m_pRules->cellScale());
    return m_pBoardNode->addChild(std::move(sprite), z);
}

// The floor reaches under the outer wall too. Ten by eight cells of 47 give 12 * 47 = 564 by 10 *
// 47 = 470, with the lower left corner at the board's origin.
void RollerSplatGamePlay::make_Tile() {
    const float d = m_pRules->cellSize();
    const float w = d * static_cast<float>(m_pRules->width() + 2);
    const float h = d * static_cast<float>(m_pRules->height() + 2);
    auto floor = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kFloor);
    if (!floor) return;
    floor->setScale(w, h);
    floor->setPosition({w / 2, h / 2});
    m_pTileBack = m_pBoardNode->addChild(std::move(floor), kFloorZ);
}

void RollerSplatGamePlay::make_map() {
    for (int row = 0; row < m_pRules->height(); ++row)
        for (int col = 0; col < m_pRules->width(); ++col) {
            // Floor cells get no sprite here, as the one large floor picture already covers them.
            if (m_pRules->isFloor(col, row)) continue;
            if (Sprite* wall = addCellSprite(kWall, m_pRules->centreOf(col, row), kFloorZ)) m_vecWall.push_back(wall);
            make_Dummy_Tile(col, row);
        }
}

void RollerSplatGamePlay::make_Out_Tile() {
    const int w = m_pRules->width();
    const int h = m_pRules->height();
    const auto add = [this](int col, int row) {
        if (Sprite* wall = addCellSprite(kWall, m_pRules->centreOf(col, row), kFloorZ)) m_vecWall.push_back(wall);
    };
    // These two rows include the corners, so the side columns below run from 0 to h - 1 and no
    // corner gets two walls. A 10 by 8 maze has 24 + 16 = 40 outer walls.
    for (int k = -1; k <= w; ++k) {
        add(k, -1);
        add(k, h);
    }
    for (int k = 0; k < h; ++k) {
        add(-1, k);
        add(w, k);
    }
}

// Adds one sprite for each paint cell in the order of paintCells(), so that one index fits both
// lists. Skipping a missing sprite would shift all later ones.
void RollerSplatGamePlay::make_In_Tile() {
    removeAll(m_vecPaint);
    for (const SplatCell& cell : m_pRules->paintCells()) {
        Sprite* paint = addCellSprite(fmt::format(kPaintPattern, GameMath::fnRandom(1, kPaintKinds)),
                                      m_pRules->centreOf(cell.col, cell.row), kFloorZ);
        if (!paint) {
            // Without its paint a cell could never show as painted; a board that cannot clear is no stage.
            m_pRules.reset();
            // The loop cannot go on, since its next turn would read the cell's centre through the
            // released rules.
            return;
        }
        // Hidden until the ball has painted the cell.
        paint->setVisible(false);
        paint->setColor(getMapColor());
        m_vecPaint.push_back(paint);
    }
}

// The ball starts where the solution's first move starts. The rules are tested because
// make_In_Tile may have released them just before.
void RollerSplatGamePlay::make_Ball() {
    if (!m_pRules || m_pRules->solution().empty()) return;
    const tagSPLATMOVE& first = m_pRules->solution().front();
    const Vec2 start = m_pRules->centreOf(first.m_nCol, first.m_nRow);
    m_pBall = addCellSprite(fmt::format(kBallPattern, m_nColorIndex), start, kBallZ);
    if (!m_pBall) {
        // Without rules fnIsSolved stays false, so a stage with no ball cannot count as cleared.
        m_pRules.reset();
        return;
    }
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // The particle, shadow and tail are children of the ball, so they are placed in its own
    // unscaled units and take on its cell scale.
    const Size ball = m_pBall->getContentSize();
    if (auto particle = images.fnParticleCreateImg(kBallParticle)) {
        particle->setPosition(ball.centre());
        m_pBall->addChild(std::move(particle), kBallParticleZ);
    }
    if (auto shadow = images.fnCreateImg(kBallShadow)) {
        shadow->setAnchorPoint({0.5F, 0.5F});
        shadow->setPosition({ball.width * 0.5F, ball.height * 0.5F - kShadowDrop});
        m_pBall->addChild(std::move(shadow), kBallUnderZ);
    }
    if (auto tail = images.fnCreateImg(fmt::format(kTailPattern, m_nColorIndex))) {
        tail->setAnchorPoint({0.5F, 1.0F});
        tail->setPosition(ball.centre());
        // The tail hangs from its top edge at the ball's centre and has no length while the ball
        // rests.
        tail->setScaleY(0);
        m_pBallTail = m_pBall->addChild(std::move(tail), kBallUnderZ);
    }
    // The start point is handed to the rules first and then to Check_Tile_Filled, so the starting
    // cell is dealt with before any roll.
    m_pRules->paintNear(start);
    Check_Tile_Filled(start);
}

// Sends a tint to the host instead of returning one: white for the paper skin, the stage colour's
// tint otherwise, and nothing without a host.
void RollerSplatGamePlay::fnGetBGColor() const {
    if (GameBase* host = GameBase::getShareGameBase())
        host->fnCahngeMapImgColor(paperSkin() ? kWhite : splatBackgroundTint(m_nColorIndex));
}

// Moves the board so that the middle of its walls lands where the board's own position was. The
// cell size follows the width alone, so a 10 by 8 maze fills 470 of 564 units in height and its
// middle sits at 235, not 282.
void RollerSplatGamePlay::centreMaze() {
    if (m_vecWall.empty()) return;
    // The first wall replaces these bounds; the maxima start at 0, which relies on centres not
    // being negative.
    float minX = 10000, minY = 100000, maxX = 0, maxY = 0;
    for (const Sprite* wall : m_vecWall) {
        const Vec2 at = wall->getPosition();
        minX = std::min(minX, at.x);
        minY = std::min(minY, at.y);
        maxX = std::max(maxX, at.x);
        maxY = std::max(maxY, at.y);
    }
    // The board is tilted, so the maze's centre is found through its whole transform, not its scale alone.
    const Vec2 centre{minX + (maxX - minX) / 2, minY + (maxY - minY) / 2};
    const Vec2 world = m_pBoardNode->convertToWorldSpace(centre);
    const Vec2 placed = m_pBoardNode->getParent()->convertToWorldSpace(m_pBoardNode->getPosition());
    // If the board's position maps to height 640 and the maze's middle to 600, the board moves up
    // by 40.
    m_pBoardNode->setPosition(m_pBoardNode->getPosition() + (placed - world));
}

} // namespace lumidor
