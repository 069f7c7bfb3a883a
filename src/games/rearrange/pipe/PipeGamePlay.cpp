#include "games/rearrange/pipe/PipeGamePlay.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <numeric>

namespace lumidor {
namespace {

using namespace pipe;

constexpr const char* kTile = "game/pipeplay/pipe_tile.png";
constexpr const char* kBackground = "game/pipeplay/pipe_bg_01.png";
constexpr const char* kBulbOff = "game/pipeplay/pipe_bulb_off{:04d}.png";
constexpr const char* kBulbArrow = "game/pipeplay/pipe_bulb_arrow{:04d}.png";
constexpr const char* kBulbOn = "game/pipeplay/pipe_bulb_on{:04d}.png";
constexpr const char* kLineEnd = "game/pipeplay/pipe_line_end_{:04d}.png";
constexpr const char* kGlowB = "game/pipeplay/pipe_bulb_glow_b.png";
constexpr const char* kOffPictures[] = {nullptr,
                                        "game/pipeplay/pipe_line_goal_off.png",
                                        "game/pipeplay/pipe_line_goal_off.png",
                                        "game/pipeplay/pipe_line_straight_off.png",
                                        "game/pipeplay/pipe_line_curve_off.png",
                                        "game/pipeplay/pipe_line_cross_off.png"};
constexpr const char* kOnPictures[] = {nullptr,
                                       "game/pipeplay/pipe_line_goal_on{:04d}.png",
                                       "game/pipeplay/pipe_line_goal_on{:04d}.png",
                                       "game/pipeplay/pipe_line_straight_on{:04d}.png",
                                       "game/pipeplay/pipe_line_curve_on{:04d}.png",
                                       "game/pipeplay/pipe_line_cross_on{:04d}.png"};
constexpr const char* kHintMarks[] = {nullptr,
                                      nullptr,
                                      nullptr,
                                      "game/pipeplay/pipe_hint_straight.png",
                                      "game/pipeplay/pipe_hint_curve.png",
                                      "game/pipeplay/pipe_hint_cross.png"};

constexpr Vec2 kBoardCentre{360, 700};
constexpr float kBoardSide = 710;
constexpr float kBoardScale = 0.95F;
constexpr float kCellsShare = 0.95F;
constexpr int kBackgroundZ = 1;
constexpr int kTileZ = 3;
constexpr int kSourceZ = 4;
constexpr int kGoalZ = 5;
constexpr int kGoalLightZ = 6;
constexpr int kGoalGlowZ = 7;
constexpr int kLineZ = 9;
constexpr Rgb kDarkPipe{140, 145, 151};
constexpr int kColourPictures = 10;
constexpr int kColourDrawTries = 5000;

/// Colour pictures that stand too close to each one, by skin, so that no two sources look alike.
constexpr std::array<std::array<int, 2>, kColourPictures> kNightExclusions{
    {{5, 0}, {5, 8}, {7, 10}, {7, 10}, {1, 2}, {8, 0}, {10, 3}, {2, 0}, {10, 3}, {9, 3}}};
constexpr std::array<std::array<int, 2>, kColourPictures> kPaperExclusions{
    {{2, 8}, {1, 8}, {9, 10}, {8, 3}, {1, 2}, {1, 8}, {10, 3}, {1, 2}, {10, 3}, {9, 3}}};

using ColourOrder = std::array<int, kColourPictures>;
/// Stands in an exclusion for no colour at all.
constexpr int kNoColour = 0;

bool isAway(unsigned away, int colour) {
    return (away >> colour & 1U) != 0;
}

/// The colour at place n of the order once the colours put away are taken out of it; n is below the number left.
int nthLeft(const ColourOrder& order, unsigned away, int n) {
    for (const int colour : order)
        if (!isAway(away, colour) && n-- == 0) return colour;
    return order.back();
}

float angleOf(int rot) {
    return static_cast<float>(rot * 90);
}

} // namespace

std::unique_ptr<GameLayer> makePipeGame() {
    return std::make_unique<PipeGamePlay>();
}

PipeGamePlay::~PipeGamePlay() {
    removeTutorialHand();
    destroyTiles();
}

bool PipeGamePlay::paperSkin() const {
    return GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin;
}

Hud* PipeGamePlay::hud() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    return ui ? ui->hud() : nullptr;
}

int PipeGamePlay::img(int colour) const {
    return colour >= 1 && colour <= std::ssize(m_vecColor) ? m_vecColor[static_cast<std::size_t>(colour - 1)] : 0;
}

std::string PipeGamePlay::litPicture(int type, int colour) const {
    return type > kNothing && type <= kCrossPiece ? fmt::format(fmt::runtime(kOnPictures[type]), img(colour)) : "";
}

void PipeGamePlay::fnInit() {
    if (!m_pBoardNode) {
        auto board = std::make_unique<Node>();
        board->setAnchorPoint({0.5F, 0.5F});
        m_pBoardNode = addChild(std::move(board));
    }
    fnStageCreate(false);
}

void PipeGamePlay::fnGameVisible() {
    if (m_pBoardNode) m_pBoardNode->setVisible(true);
}

void PipeGamePlay::fnDestroy() {
    removeTutorialHand();
    destroyTiles();
}

Vec2 PipeGamePlay::cellCentre(int tile) const {
    const tagPIPEGAMETILEINFO& info = m_vecTileInfo[static_cast<std::size_t>(tile)];
    return m_pBoardNode->getNodeToParentTransform().apply(info.vPos);
}

void PipeGamePlay::destroyTile(tagPIPEGAMETILEINFO& info) {
    // A hint mark is a child of its pipe picture: it goes first, so nothing touches it after its parent went.
    for (Sprite*& mark : info.pHintMark)
        if (mark) mark->removeFromParent();
    info.pHintMark = {};
    for (Sprite* sprite : {info.pTileSprite, info.pSourceSprite, info.pGoalSprite, info.pGlowA, info.pGoalLight,
                           info.pGlowB2, info.pGoalGlow})
        if (sprite) sprite->removeFromParent();
    for (int l = 0; l < kLayers; ++l) {
        if (info.pLineOn[l]) info.pLineOn[l]->removeFromParent();
        if (info.pLineOff[l]) info.pLineOff[l]->removeFromParent();
        if (info.pFlowTimer[l]) info.pFlowTimer[l]->removeFromParent();
    }
    info = {};
}

void PipeGamePlay::destroyTiles() {
    for (tagPIPEGAMETILEINFO& info : m_vecTileInfo) destroyTile(info);
    m_vecTileInfo.clear();
}

void PipeGamePlay::fnStageInit(bool keep) {
    removeTutorialHand();
    // The layer's own delays go too: a pending replay or end of turn must never run on the rebuilt board.
    stopAllActions();
    const float side = kBoardSide * GameBase::fnScreenViewSizeScale();
    m_pBoardNode->stopAllActions();
    m_pBoardNode->setContentSize({side, side});
    m_pBoardNode->setPosition(GameMath::fnDisPlaySizeToPos(getContentSize(), kBoardCentre, kDesignSize));
    m_pBoardNode->setScale(kBoardScale);
    m_pBoardNode->setVisible(true);
    if (paperSkin()) {
        if (!m_pBackground)
            if (auto background = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kBackground)) {
                background->setPosition({side / 2, side / 2});
                m_pBackground = m_pBoardNode->addChild(std::move(background), kBackgroundZ);
            }
        if (m_pBackground) m_pBackground->setVisible(true);
    } else if (m_pBackground) {
        m_pBackground->removeFromParent();
        m_pBackground = nullptr;
    }
    destroyTiles();
    m_listUndoInfo.clear();
    m_vecNewLitGoal.clear();
    m_vecLastFills.clear();
    if (!keep) {
        m_vecHintTile.clear();
        m_vecColor.clear();
    }
    m_bTileTurning = m_bClearStart = m_bHintAction = m_bHasStage = false;
    m_pCues = nullptr;
    m_nLitSoundCount = 0;
    m_nTutorialStep = -1;
    m_rules = {};
    if (Hud* panel = hud()) panel->Undo_Controller(false);
}

void PipeGamePlay::drawColours(int sources) {
    const auto& exclusions = paperSkin() ? kPaperExclusions : kNightExclusions;
    // A large board may make every try before it takes the plain order, so a try works on ten numbers on the stack
    // and the set of colours put away, a bit each.
    ColourOrder order{};
    for (int attempt = 0; attempt <= kColourDrawTries; ++attempt) {
        std::iota(order.begin(), order.end(), 1);
        GameMath::fnShuffle(order);
        unsigned away = 0;
        int left = kColourPictures;
        // What is left only ever shrinks, so a try is lost as soon as no more colours than sources are left.
        for (int source = 0; source < sources && left > sources; ++source)
            for (const int close : exclusions[static_cast<std::size_t>(nthLeft(order, away, source) - 1)])
                if (close != kNoColour && !isAway(away, close)) {
                    away |= 1U << close;
                    --left;
                }
        if (left > sources) {
            m_vecColor.clear();
            std::ranges::copy_if(order, std::back_inserter(m_vecColor),
                                 [&](int colour) { return !isAway(away, colour); });
            return;
        }
    }
    m_vecColor = GameMath::fnRandomNumber(1, kColourPictures);
}

void PipeGamePlay::fnStageCreate(bool keep) {
    fnStageInit(keep);
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    m_nStageNum = manager ? stageNumber(manager->getEN_Select_Package(), manager->getEN_Select_Stage()) : 1;
    const auto& stages = GameData::getShareGameData()->fnGetPipeStageList();
    const auto record = std::ranges::find(stages, m_nStageNum, &tagPIPESTAGEINFO::stage);
    if (record == stages.end()) {
        // Without its record the stage shows an empty board that takes no touch and never clears.
        logError("data/pipedata.csv: no PIPE stage {}", m_nStageNum);
        return;
    }
    if (!keep) {
        const int sources = static_cast<int>(
            std::ranges::count_if(record->data, [](const tagPIPETILEINFO& t) { return t.m_nType0 == kSource; }));
        drawColours(sources);
        if (GameBase* host = GameBase::getShareGameBase()) host->fnChangeMapImg();
    }
    m_rules = PipeRules(*record);
    const bool anySource =
        std::ranges::any_of(m_rules.tiles(), [](const PipeTile& t) { return t.layer[0].type == kSource; });
    if (!m_rules.complete() || !anySource) {
        logError("data/pipedata.csv: PIPE stage {} has a tile outside its board or no source", m_nStageNum);
        m_rules = {};
        return;
    }
    m_bHasStage = true;
    buildCells();
    for (const int tile : m_rules.recordTiles()) buildRecordTile(tile);
    m_bStageBuilding = true;
    for (const int tile : m_vecHintTile) fnUseHintTile(tile, true);
    fnConnectCheck();
    fnTutorialInit();
    fnTutorialActionPosition();
    m_bStageBuilding = false;
}

void PipeGamePlay::buildCells() {
    const float side = m_pBoardNode->getContentSize().width;
    auto probe = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kTile);
    const float t = probe ? probe->getContentSize().width : 0;
    const int w = m_rules.width(), h = m_rules.height();
    const float s = std::min(GameMath::fnChildScale(kCellsShare * side, t * static_cast<float>(w)),
                             GameMath::fnChildScale(kCellsShare * side, t * static_cast<float>(h)));
    if (m_pBackground) {
        const float width = m_pBackground->getContentSize().width;
        if (width > 0) m_pBackground->setScale((t * s * static_cast<float>(w) + 1) / width);
    }
    m_vecTileInfo.assign(m_rules.tiles().size(), {});
    for (int i = 0; i < std::ssize(m_rules.tiles()); ++i) {
        const PipeTile& tile = m_rules.tiles()[i];
        tagPIPEGAMETILEINFO& info = m_vecTileInfo[static_cast<std::size_t>(i)];
        info.fScale = s;
        info.vPos = {side / 2 - t * s * static_cast<float>(w - 1) / 2 + static_cast<float>(tile.x) * t * s,
                     side / 2 - t * s * static_cast<float>(h - 1) / 2 + static_cast<float>(tile.y) * t * s};
        info.pTileSprite = addPicture(kTile, i, kTileZ, 0);
        if (info.pTileSprite) info.pTileSprite->setVisible(false);
    }
}

Sprite* PipeGamePlay::addPicture(const std::string& path, int tile, int z, int rot, bool additive) {
    auto sprite = GameImageMgr::getShareGameImageMgr()->fnCreateImg(path, additive);
    if (!sprite) return nullptr;
    const tagPIPEGAMETILEINFO& info = m_vecTileInfo[static_cast<std::size_t>(tile)];
    sprite->setPosition(info.vPos);
    sprite->setScale(info.fScale);
    sprite->setRotation(angleOf(rot));
    return m_pBoardNode->addChild(std::move(sprite), z);
}

void PipeGamePlay::buildRecordTile(int tile) {
    tagPIPEGAMETILEINFO& info = m_vecTileInfo[static_cast<std::size_t>(tile)];
    const PipeLayer& layer = m_rules.tiles()[tile].layer[0];
    if (layer.type == kSource) {
        info.pSourceSprite = addPicture(fmt::format(kBulbOff, img(layer.color)), tile, kSourceZ, layer.answer);
        if (info.pSourceSprite)
            if (auto arrow =
                    GameImageMgr::getShareGameImageMgr()->fnCreateImg(fmt::format(kBulbArrow, img(layer.color)))) {
                arrow->setPosition(info.pSourceSprite->getContentSize().centre());
                info.pSourceSprite->addChild(std::move(arrow));
            }
        fnColorChange(0, tile, 0);
        fnColorChange(layer.color, tile, 0);
    } else if (layer.type == kGoal) {
        info.pGoalSprite = addPicture(fmt::format(fmt::runtime(paperSkin() ? kLineEnd : kBulbOff), img(layer.color)),
                                      tile, kGoalZ, layer.answer);
        if (!paperSkin()) {
            info.pGoalLight = addPicture(fmt::format(kBulbOn, img(layer.color)), tile, kGoalLightZ, layer.answer);
            if (info.pGoalLight) info.pGoalLight->setVisible(false);
            fnColorChange(0, tile, 0);
        }
        info.pGoalGlow = addPicture(kGlowB, tile, kGoalGlowZ, layer.answer, true);
        if (info.pGoalGlow) info.pGoalGlow->setVisible(false);
    }
}

void PipeGamePlay::fnColorChange(int colour, int tile, int layer) {
    if (tile < 0 || tile >= std::ssize(m_vecTileInfo)) return;
    tagPIPEGAMETILEINFO& info = m_vecTileInfo[static_cast<std::size_t>(tile)];
    const PipeTile& rules = m_rules.tiles()[tile];
    const int type = rules.layer[layer].type;
    const int rot = rules.layer[layer].rot;
    if (type <= kNothing || type > kCrossPiece) return;
    if (colour == 0) {
        if (type == kGoal && paperSkin()) return;
        if (info.pLineOff[layer]) {
            info.pLineOff[layer]->setRotation(angleOf(rot));
            info.pLineOff[layer]->setVisible(true);
        } else {
            info.pLineOff[layer] = addPicture(kOffPictures[type], tile, kLineZ + layer, rot);
            if (info.pLineOff[layer] && !paperSkin()) info.pLineOff[layer]->setColor(kDarkPipe);
        }
        if (rules.hint && info.pLineOff[layer]) renewHintMark(tile, layer, *info.pLineOff[layer], false);
        // The mark of the lit picture goes before the picture it belongs to.
        if (info.pLineOn[layer]) {
            if (info.pHintMark[layer] && info.pHintMark[layer]->getParent() == info.pLineOn[layer]) {
                info.pHintMark[layer]->removeFromParent();
                info.pHintMark[layer] = nullptr;
            }
            info.pLineOn[layer]->removeFromParent();
            info.pLineOn[layer] = nullptr;
        }
        return;
    }
    if (info.pLineOn[layer]) {
        if (info.pHintMark[layer] && info.pHintMark[layer]->getParent() == info.pLineOn[layer]) {
            info.pHintMark[layer]->removeFromParent();
            info.pHintMark[layer] = nullptr;
        }
        info.pLineOn[layer]->removeFromParent();
        info.pLineOn[layer] = nullptr;
    }
    info.pLineOn[layer] = addPicture(litPicture(type, colour), tile, layer == 0 ? kLineZ : kLineZ + 2, rot);
    if (!info.pLineOn[layer]) return;
    if (rules.hint) renewHintMark(tile, layer, *info.pLineOn[layer], true);
    if (info.pLineOff[layer]) info.pLineOff[layer]->setVisible(false);
}

void PipeGamePlay::renewHintMark(int tile, int layer, Sprite& parent, bool atHalf) {
    tagPIPEGAMETILEINFO& info = m_vecTileInfo[static_cast<std::size_t>(tile)];
    if (info.pHintMark[layer]) info.pHintMark[layer]->removeFromParent();
    info.pHintMark[layer] = nullptr;
    const char* picture = kHintMarks[m_rules.tiles()[tile].layer[layer].type];
    if (!picture) return;
    auto mark = GameImageMgr::getShareGameImageMgr()->fnCreateImg(picture);
    if (!mark) return;
    mark->setPosition(atHalf ? mark->getContentSize().centre() : parent.getContentSize().centre());
    info.pHintMark[layer] = parent.addChild(std::move(mark));
}

int PipeGamePlay::fnFindTileInfoAtTouch(const Touch& touch) const {
    if (!m_pBoardNode) return -1;
    const Vec2 at = m_pBoardNode->convertToNodeSpace(touch.location);
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) {
        const Sprite* hit = m_vecTileInfo[static_cast<std::size_t>(i)].pTileSprite;
        if (hit && hit->getBoundingBox().contains(at)) return i;
    }
    return -1;
}

} // namespace lumidor
