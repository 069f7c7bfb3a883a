/*
 * Builds the board from a stage line, resets it for a new stage or a restart, and turns its
 * sprites into the plain points and index pairs the rules work on. fnInit makes the board node and
 * calls fnStageInit, which puts the board back in place, empties it with init_Stage and fills it
 * through Load_Map, Make_Line and makePoint. The board node owns the sprites, while
 * m_vecPointSprite and m_vecLineInfo hold bare pointers to them, so a sprite and its entry must go
 * together. m_bStageLoaded turns true only after a stage has passed the checks, and touch, hints
 * and the solved state depend on it.
 */
#include "games/rearrange/uncross/UnCrossGamePlay.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumidor {
namespace {

constexpr const char* kStageFile = "data/uncross.csv";
constexpr const char* kLine = "game/uncross/uncross_line.png";
constexpr const char* kCircle = "game/uncross/uncross_circle.png";
constexpr const char* kBurst = "game/uncross/uncross_circle_action.png";
constexpr const char* kGlowA = "game/uncross/uncross_circle_glow_a.png";
constexpr const char* kGlowB = "game/uncross/uncross_circle_glow_b.png";

constexpr int kBoardZ = 1;
constexpr int kLineZ = 10;
constexpr int kPointZ = 100;
constexpr float kTickInterval = 0.1F;
constexpr float kBurstScale = 0.1F;
constexpr std::uint8_t kGlowAOpacity = 200;
constexpr std::uint8_t kGlowBOpacity = 180;
/// The lines grow out of their left ends in a wave from the board's bottom-left corner.
constexpr float kWaveSpeed = 2000;
constexpr float kGrowTime = 0.5F;
constexpr float kPi = 3.141592F;

// getLineColor uses one index for both palettes, so the two must keep the same length.
constexpr std::array<Rgb, 6> kPaperColours{
    {{149, 186, 72}, {56, 114, 221}, {58, 168, 95}, {105, 109, 189}, {35, 200, 183}, {74, 80, 96}}};
constexpr std::array<Rgb, 6> kColours{
    {{255, 244, 117}, {100, 211, 251}, {192, 229, 59}, {48, 217, 172}, {65, 128, 247}, {60, 215, 106}}};

// Gives an angle from 0 to 180 degrees. The vector is taken from the end with the higher y to the
// lower one, so swapping the ends changes nothing, except that a level line gives 0 one way and
// 180 the other. For (0, 0) and (100, 100) it is (-0.707, -0.707), and acos(-0.707) is 135
// degrees. The clamp keeps a rounding error just past 1 from making acos return NaN.
float lineRotation(Vec2 a, Vec2 b) {
    const Vec2 v = (a.y < b.y ? a - b : b - a).normalized();
    return std::acos(std::clamp(v.x, -1.0F, 1.0F)) * 180 / kPi;
}

} // namespace

std::unique_ptr<GameLayer> makeUnCrossGame() {
    return std::make_unique<UnCrossGamePlay>();
}

UnCrossGamePlay::UnCrossGamePlay() : m_lineColor(getLineColor()) {}

UnCrossGamePlay::~UnCrossGamePlay() {
    // The scheduled lambda holds this, so it must not outlive the layer.
    unschedule("tick");
}

Rgb UnCrossGamePlay::getLineColor() const {
    const GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    const bool paper = images && images->getCurrentSkin() && images->getCurrentSkin()->index == kPaperSkin;
    const auto pick = static_cast<std::size_t>(GameMath::fnRandom(0, static_cast<int>(kColours.size()) - 1));
    return paper ? kPaperColours[pick] : kColours[pick];
}

void UnCrossGamePlay::fnInit() {
    // The board is made only when there is none, so fnInit can run again after fnDestroy has set
    // the pointer to null.
    if (!m_pBoardNode) {
        const float s = GameBase::fnScreenViewSizeScale();
        auto board = std::make_unique<Node>();
        board->setAnchorPoint({0.5F, 0.5F});
        board->setContentSize({kUncrossDesignWidth * s, kUncrossDesignHeight * s});
        board->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kUncrossBoardCentre, kDesignSize));
        m_pBoardNode = addChild(std::move(board), kBoardZ);
    }
    fnStageInit(false);
    schedule(
        "tick", [this](float dt) { tick(dt); }, kTickInterval);
}

void UnCrossGamePlay::fnGameVisible() {
    if (m_pBoardNode) m_pBoardNode->setVisible(true);
}

void UnCrossGamePlay::fnDestroy() {
    stopAllActions();
    endDrag();
    if (m_pBoardNode) m_pBoardNode->removeFromParent();
    // Removing the board takes its children along, so every pointer to a point, a line or the hand
    // has to be dropped here as well.
    m_pBoardNode = nullptr;
    // Everything on the board went with it.
    m_pTutorialHand = nullptr;
    m_vecLineInfo.clear();
    m_vecPointSprite.clear();
    m_nHintCount = 0;
    m_bComplete = false;
    m_bStageLoaded = false;
}

void UnCrossGamePlay::endDrag() {
    m_pTouchPoint = nullptr;
    m_bTouchMove = false;
}

void UnCrossGamePlay::fnStageInit(bool keepHints) {
    // This also drops a clear that playClearEffect has queued on the layer, which would otherwise
    // burst the points of the new stage.
    stopAllActions();
    if (m_pBoardNode) {
        // The clear hands this node over to be moved to the result screen, so its actions, scale,
        // place and visibility are put back before new lines are drawn on it.
        m_pBoardNode->stopAllActions();
        m_pBoardNode->setScale(1);
        m_pBoardNode->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kUncrossBoardCentre, kDesignSize));
        m_pBoardNode->setVisible(true);
    }
    // Emptying first means the board is bare and marked as not loaded even when Load_Map returns
    // at once on a stage number below 1.
    init_Stage();
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    Load_Map(manager ? lumidor::stageNumber(manager->getEN_Select_Package(), manager->getEN_Select_Stage()) : 1);
    // The hints bought earlier in the stage come back as they went, and are not bought again.
    if (keepHints) {
        // Use_Hint raises the count itself, so the count starts again from zero: with 2 hints
        // given, replaying on top of the old value would leave 4. Each replay picks its point from
        // the freshly loaded layout.
        const int given = m_nHintCount;
        m_nHintCount = 0;
        for (int i = 0; i < given; ++i) Use_Hint();
    }
}

// Leaves m_nHintCount alone, because fnStageInit reads it afterwards to replay the hints, and
// keeps the tutorial hand, which setting_tuto shows again or hides.
void UnCrossGamePlay::init_Stage() {
    // A drag in progress holds a point that is about to go.
    endDrag();
    m_bComplete = false;
    m_bStageLoaded = false;
    for (const auto& line : m_vecLineInfo)
        if (line->m_pLine) line->m_pLine->removeFromParent();
    m_vecLineInfo.clear();
    for (Sprite* point : m_vecPointSprite) point->removeFromParent();
    m_vecPointSprite.clear();
}

void UnCrossGamePlay::Load_Map(int stageNum) {
    if (stageNum < 1 || !m_pBoardNode) return;
    m_nStageNum = stageNum;
    // The colour is picked before any sprite is made, so the points, their bursts and the lines
    // share it. Check_CrossLine later paints lines that no longer cross back to it.
    m_lineColor = getLineColor();
    init_Stage();
    const std::vector<std::string>& stages = GameData::getShareGameData()->fnGetUncrossLineList();
    if (stageNum > std::ssize(stages)) {
        logError("### UNCROSS: {} has no stage {} ###", kStageFile, stageNum);
        // With no points on the board this call only hides a hand left from an earlier stage.
        setting_tuto();
        return;
    }
    const std::vector<UncrossEnds> ends = readUncrossLine(stages[static_cast<std::size_t>(stageNum - 1)]);
    if (const std::string problem = uncrossLineProblem(ends); !problem.empty()) {
        // A stage that cannot be played is left empty: no touch, no hint and no clear.
        logError("### UNCROSS: stage {} of {} cannot be played: {} ###", stageNum, kStageFile, problem);
        setting_tuto();
        return;
    }
    const float s = GameBase::fnScreenViewSizeScale();
    for (const UncrossEnds& e : ends)
        Make_Line({static_cast<float>(e.x1) * s, static_cast<float>(e.y1) * s},
                  {static_cast<float>(e.x2) * s, static_cast<float>(e.y2) * s});
    m_bStageLoaded = true;
    // Paints the lines that cross from the start. The count is ignored, so loading never marks a
    // stage as solved.
    Check_CrossLine();
    // The hand is placed from the fourth point, so the points must exist by now.
    setting_tuto();
}

Sprite* UnCrossGamePlay::makePoint(Vec2 at) {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    auto point = images.fnCreateImg(kCircle);
    if (!point) return nullptr;
    point->setScale(GameBase::fnScreenViewSizeScale());
    point->setColor(m_lineColor);
    point->setPosition(at);
    const Vec2 centre = point->getContentSize().centre();
    if (auto burst = images.fnCreateImg(kBurst)) {
        // The clear looks the three children up by these names, so renaming one here would
        // silently drop its effect. Glow1 and Glow2 stay hidden until then, while Glow3 shows from
        // the start.
        burst->setName("Glow1");
        burst->setColor(m_lineColor);
        burst->setScale(kBurstScale);
        burst->setVisible(false);
        burst->setPosition(centre);
        point->addChild(std::move(burst), kPointZ);
    }
    if (auto glow = images.fnCreateImg(kGlowA)) {
        glow->setName("Glow2");
        glow->setBlendMode(BlendMode::Add);
        glow->setOpacity(kGlowAOpacity);
        glow->setVisible(false);
        glow->setPosition(centre);
        point->addChild(std::move(glow), kPointZ);
    }
    if (auto glow = images.fnCreateImg(kGlowB)) {
        glow->setName("Glow3");
        glow->setBlendMode(BlendMode::Add);
        glow->setOpacity(kGlowBOpacity);
        glow->setPosition(centre);
        point->addChild(std::move(glow), kPointZ);
    }
    Sprite* added = m_pBoardNode->addChild(std::move(point), kPointZ);
    // The order of this list matters: rulesBoard hands out its positions as point indexes, and the
    // tutorial picks its point by index.
    m_vecPointSprite.push_back(added);
    return added;
}

void UnCrossGamePlay::Make_Line(Vec2 a, Vec2 b) {
    auto line = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kLine);
    if (!line) return;
    line->setColor(m_lineColor);
    auto record = std::make_unique<LineInfo_Uncross>();
    record->m_pLine = m_pBoardNode->addChild(std::move(line), kLineZ);
    // Lines share a point when their ends have exactly the same position, which works because
    // equal file coordinates go through the same scaling. Lines (0, 0)-(10, 0) and (10, 0)-(10,
    // 10) therefore make three points, not four.
    const auto find = [this](Vec2 at, const Sprite* notThis) -> Sprite* {
        for (Sprite* point : m_vecPointSprite)
            if (point != notThis && point->getPosition() == at) return point;
        return nullptr;
    };
    record->m_pPointA = find(a, nullptr);
    record->m_pPointB = find(b, record->m_pPointA);
    if (!record->m_pPointA) record->m_pPointA = makePoint(a);
    if (!record->m_pPointB) record->m_pPointB = makePoint(b);
    setting_Line_Sprite_For_Make(*record->m_pLine, a, b);
    m_vecLineInfo.push_back(std::move(record));
}

void UnCrossGamePlay::setting_Line_Sprite(Sprite& line, Vec2 a, Vec2 b) {
    line.setPosition(a - (a - b) * 0.5F);
    line.setRotation(lineRotation(a, b));
    line.setScaleX(a.distance(b));
}

void UnCrossGamePlay::setting_Line_Sprite_For_Make(Sprite& line, Vec2 a, Vec2 b) const {
    const Vec2 middle = a - (a - b) * 0.5F;
    // The line starts with no size at its left end and reaches its middle and full length
    // together, so that end seems to stand still. The delay follows the middle's distance along x
    // plus y: a middle at (300, 500) waits 800 / 2000 = 0.4 s.
    line.setScale(0);
    line.setPosition(a.x < b.x ? a : b);
    line.setRotation(lineRotation(a, b));
    line.runAction(sequence(delay((middle.x + middle.y) / kWaveSpeed),
                            spawn(moveTo(kGrowTime, middle), scaleTo(kGrowTime, a.distance(b), 1))));
}

// Points and lines keep the order of the two member lists, so a red flag or a hint index from the
// rules can be used directly on m_vecLineInfo or m_vecPointSprite.
UncrossBoard UnCrossGamePlay::rulesBoard() const {
    UncrossBoard board;
    for (const Sprite* point : m_vecPointSprite) board.points.push_back(point->getPosition());
    const auto indexOf = [this](const Sprite* point) {
        return static_cast<int>(std::ranges::find(m_vecPointSprite, point) - m_vecPointSprite.begin());
    };
    for (const auto& line : m_vecLineInfo) board.lines.emplace_back(indexOf(line->m_pPointA), indexOf(line->m_pPointB));
    return board;
}

} // namespace lumidor
