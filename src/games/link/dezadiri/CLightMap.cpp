// The board's set-up: tiles, the map and its objects, the fit to the screen, and the solved-board test.
#include "games/link/dezadiri/CLightMap.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/TableFile.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "games/link/dezadiri/DezAdiriGameManager.h"
#include "games/link/dezadiri/DezArt.h"
#include "platform/GameJniHelper.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "present/GameSound.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {

using namespace dezadiri;

namespace {

// Tiles stay translucent when shown: 100 on the 0 to 255 opacity scale.
constexpr int kTileOpacity = 100;
constexpr float kGlowLift = 7;
constexpr float kGlowInnerScale = 0.8F;
constexpr std::uint8_t kGlowInnerOpacity = 100;
// Measured in the frame sprite's own points, because the face is added to the frame and not to the
// board. kLabelPosition works the same way.
constexpr Vec2 kFacePosition{72, 77};
constexpr int kFaceZBase = 1000;
constexpr Vec2 kLabelPosition{72, 78.69F};
constexpr float kLabelSize = 36;
// The span in design points that the board may fill. Resize_Map holds both the width and the
// height to it.
constexpr float kFitWidth = 680;
constexpr float kFitLift = 46;
/// Stages of the first package whose tiles show the board's extent.
constexpr int kFirstTiledStage = 3;
constexpr int kLastTiledStage = 9;

// Null when no host manager exists, so each use tests the pointer or falls back to a default:
// colour 0 in createObject, scale 1 in Resize_Map.
DezAdiriGameManager* host() {
    return DezAdiriGameManager::_sm_SharedDezadiriGameManager;
}

} // namespace

// The anchor at the lower corner makes a board point p land at position + p * scale, which
// fitPosition relies on. Each cell also learns its own coordinates here, because wires keep only
// MapInfo pointers and LineInfo::wire() reads the coordinates back through them.
CLightMap::CLightMap() {
    setAnchorPoint({0, 0});
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) m_MapInfo[x][y].cell = {x, y};
}

CLightMap::~CLightMap() = default;

// Builds the board in a fixed order: tiles, map, tutorial, then fit. The argument only picks the
// map file; every stage rule on this board reads m_nStage, which comes from the save. The result
// of Read_MapInfo is not used: without objects, Resize_Map finds nothing to fit and the rest of
// the set-up still runs.
void CLightMap::initLightMap(int stage) {
    const UserSaveData& saved = *UserSaveData::getInstance();
    m_nPackage = saved.m_nPackage;
    m_nStage = saved.m_nStage;
    // The flag goes to the host before it is set back to true, so a false given through setIsReset
    // holds for this one call.
    if (DezAdiriGameManager* owner = host()) owner->Change_BackGround_Image(m_bIsReset);
    m_bIsReset = true;
    if (GameManager* manager = GameManager::_sm_SharedGameManager)
        manager->setStartTime(static_cast<std::uint32_t>(wallTime()));
    // Tiles must exist before Resize_Map, since showTilesIn dereferences every entry of m_pTileImg
    // without a test.
    createTiles();
    logDebug("Read_MapInfo IN");
    Read_MapInfo(fmt::format("map/{}/{}", m_nPackage, stage));
    logDebug("Read_MapInfo END");
    setupTutorial();
    // A scale of 0 asks for the computed fit; a positive one would be taken as it is.
    Resize_Map(0);
    if (GameManager* manager = GameManager::_sm_SharedGameManager) {
        manager->setbIsNowPackageClear(false);
        manager->setbIsFirstStageClear(false);
    }
    if (UIManager* ui = UIManager::_sm_SharedUIManager)
        if (Hud* hud = ui->hud()) {
            hud->setting_ReFlash_Hint_Count();
            hud->Undo_Controller(false);
            hud->StartAction_HintBtn();
        }
    sendJoinEvent();
}

void CLightMap::sendJoinEvent() const {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    if (!manager) return;
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog(
        "Join_Event", "Try_Event",
        stageLabel(manager->getEN_Select_Game(), manager->getEN_Select_Package(), manager->getEN_Select_Stage()));
}

// Lays the checkerboard: cell (0,0) has an even sum and takes kTileA, cell (0,1) an odd one and
// takes kTileB. The tiles start hidden, and showTilesIn later reveals those within the objects'
// extent. The growing child count serves as the z order, so a later tile lies above the earlier
// ones.
void CLightMap::createTiles() {
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            Sprite* tile = addChild(lightImage((x + y) % 2 == 0 ? kTileA : kTileB), getChildrenCount());
            tile->setVisible(false);
            tile->setOpacity(kTileOpacity);
            tile->setPosition(cellCentre({x, y}));
            m_pTileImg[x][y] = tile;
            // The touch area is centred on the cell's grid point: column 2 covers 1.5 to 2.5 times
            // kCellPoints.
            m_MapInfo[x][y].rtArea = {{x * kCellPoints - kCellPoints / 2.0F, y * kCellPoints - kCellPoints / 2.0F},
                                      {kCellPoints, kCellPoints}};
        }
}

// Loads one enciphered stage file and fills the board from it. A missing file shows a message box
// and returns false with the board untouched. Records that the parser skipped are only logged, and
// the rest of the stage is still built.
bool CLightMap::Read_MapInfo(const std::string& name) {
    const std::string file = name + ".map";
    if (!files().exists(file)) {
        logError("### stage map {} (package {}, stage {}) is missing ###", file, m_nPackage, m_nStage);
        director().messageBox().show("Name fail", "file name error");
        return false;
    }
    const StageMap map = parseStageMap(loadText(file, TableForm::Enciphered));
    if (map.skippedRecords > 0)
        logError("### stage map {} (package {}, stage {}): {} records left out ###", file, m_nPackage, m_nStage,
                 map.skippedRecords);
    // Objects come before wires, because placeStartWires reads the state of each start cell and
    // changes the pictures of each end cell. It also copies from the solution list, so the
    // solution wires must be complete by then.
    for (const MapObject& object : map.objects) createObject(object);
    for (const Wire& wire : map.wires) createSolutionWire(wire);
    if (m_nPackage == 1 && m_nStage == kTutorialStartWireStage) placeStartWires();
    if (map.objects.empty())
        logError("### stage map {} (package {}, stage {}) holds no object ###", file, m_nPackage, m_nStage);
    return !map.objects.empty();
}

// Builds the pictures of one map object and stores them in its cell. The first object on a cell
// wins: a second record for it is dropped, which keeps m_nLightCount right and the stored sprite
// pointers from being overwritten.
void CLightMap::createObject(const MapObject& object) {
    MapInfo& cell = m_MapInfo[object.cell.x][object.cell.y];
    if (isObject(cell.nState)) return;
    cell.nState = object.state;
    cell.nNumber = object.number;
    const int colour = host() ? host()->getBackGroundIndex() : 0;
    const Vec2 centre = cellCentre(object.cell);
    const bool battery = object.state == kBattery;
    std::unique_ptr<Sprite> body = lightImage(battery ? batteryImage(colour) : bulbImage(colour));
    std::unique_ptr<Sprite> frame = atlasCut(kLightAtlas, battery ? kAtlasBattery : kAtlasUnder);
    // In the early stages of the first package the battery exists in the rules but is not drawn.
    // With its frame hidden, it also drops out of the extent that Resize_Map fits.
    if (battery && m_nPackage == 1 && m_nStage < kTutorialShownBatteryStage) {
        body->setVisible(false);
        frame->setVisible(false);
    }
    if (!battery) {
        std::unique_ptr<Sprite> glowA = lightImage(kGlowOuter);
        std::unique_ptr<Sprite> glowC = lightImage(kGlowInner);
        glowC->setScale(kGlowInnerScale);
        // A question bulb gets a black inner glow at full opacity; every other bulb keeps its
        // colour and gets a faint one.
        if (object.state == kQuestion)
            glowC->setColor({0, 0, 0});
        else
            glowC->setOpacity(kGlowInnerOpacity);
        ++m_nLightCount;
        glowA->setVisible(false);
        glowC->setVisible(false);
        glowA->setColor({255, 255, 255});
        glowA->setPosition({centre.x, centre.y + kGlowLift});
        glowC->setPosition({centre.x, centre.y + kGlowLift});
        cell.pGlowA = addChild(std::move(glowA), kZGlowOuter);
        cell.pGlowC = addChild(std::move(glowC), kZGlowInner);
    }
    frame->setColor({255, 255, 255});
    frame->setPosition(centre);
    cell.pFrameImg = addChild(std::move(frame), kZFrame);
    body->setPosition(centre);
    cell.pObjectImg = addChild(std::move(body), kZObject);
    if (!battery) {
        // The face hangs on the frame with a z of at least 1000, above the number label at 1, so
        // it covers the number once shown.
        std::unique_ptr<Sprite> face = atlasCut(kFaceImage, kFaceRect);
        face->setPosition(kFacePosition);
        face->setVisible(false);
        cell.pFaceImg = cell.pFrameImg->addChild(std::move(face), kFaceZBase + getChildrenCount());
    }
    // A number of 0 or less gets no label, so pNumberLabel stays null and its users test for that.
    if (cell.nNumber > 0) {
        std::unique_ptr<Label> label =
            GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate("", "bold", kLabelSize, {}, HAlign::Left, VAlign::Top);
        label->setPosition(kLabelPosition);
        label->setTextColor({255, 255, 255, 255});
        // The number stands on the coloured bulb, so it is white in both skins.
        label->setColor({255, 255, 255});
        // The question mark hides the number from the player only; nNumber keeps it, and
        // currentGrid passes it to the rules.
        label->setString(isQuestion(cell.nState) ? "?" : std::to_string(cell.nNumber));
        cell.pNumberLabel = cell.pFrameImg->addChild(std::move(label), 1);
    }
}

// Adds a hidden wire of the solution. m_lines owns the record through a unique_ptr, so the raw
// pointer in m_vecHintLineInfo stays valid when m_lines grows. Type and both ends must be set
// before addLineImage, which reads all three.
void CLightMap::createSolutionWire(const Wire& wire) {
    auto& line = *m_lines.emplace_back(std::make_unique<LineInfo>());
    line.nLineType = wire.type;
    line.pStartInfo = &m_MapInfo[wire.start.x][wire.start.y];
    line.pEndInfo = &m_MapInfo[wire.end.x][wire.end.y];
    line.pLineImg = addLineImage(line, kHintLineAtlas, kZSolutionWire, false);
    setLineImage(line, true);
    m_vecHintLineInfo.push_back(&line);
}

// Lays the solution's wires that start at a battery as if the player had placed them. A solution
// wire with the battery at its end is passed over. Each gets a record of its own with the default
// single type, whatever the solution's type, and none enters the undo list.
void CLightMap::placeStartWires() {
    for (const LineInfo* solution : std::vector(m_vecHintLineInfo)) {
        if (solution->pStartInfo->nState != kBattery) continue;
        auto& line = *m_lines.emplace_back(std::make_unique<LineInfo>());
        line.pStartInfo = solution->pStartInfo;
        line.pEndInfo = solution->pEndInfo;
        line.pLineImg = addLineImage(line, kLineAtlas, kZPlacedWire, true);
        setLineImage(line, false);
        MapInfo& end = *line.pEndInfo;
        // The end bulb's look is set by hand here, as no power flow runs in this method.
        if (end.pFrameImg) end.pFrameImg->setTextureRect(kAtlasMet);
        if (end.pGlowA) end.pGlowA->setVisible(true);
        if (end.pNumberLabel) end.pNumberLabel->setString(" ");
        m_vecLineInfo.push_back(&line);
    }
}

// Stretches one piece of wire art between two cell centres. Equal x means a vertical wire, drawn
// by turning the art 90 degrees; anything else is taken as horizontal. The scale is the distance
// over kCellPoints, so centres three cells apart give 3. An end that lies before the start gives a
// negative scale, which mirrors the picture but keeps its length. The midpoint is cut to whole
// points.
Sprite* CLightMap::addLineImage(const LineInfo& line, const std::string& file, int z, bool visible) {
    std::unique_ptr<Sprite> image = atlasCut(file, wireWeight(line.nLineType) == 2 ? doubleCut(file) : kAtlasFirst);
    const Vec2 a = cellCentre(line.pStartInfo->cell);
    const Vec2 b = cellCentre(line.pEndInfo->cell);
    if (a.x == b.x) {
        image->setPosition({a.x, std::trunc(a.y + (b.y - a.y) * 0.5F)});
        image->setScaleX((b.y - a.y) / kCellPoints);
        image->setRotation(90);
    } else {
        image->setPosition({std::trunc(a.x + (b.x - a.x) * 0.5F), a.y});
        image->setScaleX((b.x - a.x) / kCellPoints);
    }
    image->setVisible(visible);
    return addChild(std::move(image), z);
}

// Changes only the cut within the texture, never the texture itself, so hint must match the atlas
// the image was made from: true for solution wires, false for placed ones.
void CLightMap::setLineImage(LineInfo& line, bool hint) {
    if (!line.pLineImg) return;
    const std::string& file = hint ? kHintLineAtlas : kLineAtlas;
    line.pLineImg->setTextureRect(wireWeight(line.nLineType) == 2 ? doubleCut(file) : kAtlasFirst);
}

// Finds the bounding box of the object centres, in points and in cell indices. The bounds start
// inverted, at 1000 and 0, so they mean something only when any is true. An object centred on 0 is
// still right, since maximum and index already start at 0. With visibleOnly, a cell without a
// visible frame is left out.
CLightMap::Extent CLightMap::objectExtent(bool visibleOnly) const {
    Extent extent;
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            const MapInfo& cell = m_MapInfo[x][y];
            const bool counted = cell.nState == kBattery || cell.nState == kBulb || cell.nState == kQuestion;
            if (!counted || (visibleOnly && (!cell.pFrameImg || !cell.pFrameImg->isVisible()))) continue;
            const Vec2 centre = cellCentre({x, y});
            extent.any = true;
            if (centre.x < extent.minX) extent.minX = centre.x, extent.minXi = x;
            if (centre.x > extent.maxX) extent.maxX = centre.x, extent.maxXi = x;
            if (centre.y < extent.minY) extent.minY = centre.y, extent.minYi = y;
            if (centre.y > extent.maxY) extent.maxY = centre.y, extent.maxYi = y;
        }
    return extent;
}

// Bounds are inclusive, and tiles outside are hidden again. Objects spanning columns 1 to 3 and
// rows 2 to 4 show nine tiles.
void CLightMap::showTilesIn(const Extent& extent) {
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y)
            m_pTileImg[x][y]->setVisible(x >= extent.minXi && x <= extent.maxXi && y >= extent.minYi &&
                                         y <= extent.maxYi);
}

// Gives the layer position that puts the middle of the extent at the middle of the visible area,
// raised by kFitLift. With a visible width of 720, origin 0, an extent from 100 to 500 and scale
// 0.5, x is 360 - 300 * 0.5 = 210.
Vec2 CLightMap::fitPosition(const Extent& extent, float scale) const {
    const Size visible = director().getVisibleSize();
    const Vec2 origin = director().getVisibleOrigin();
    return {visible.width * 0.5F - (extent.minX + extent.maxX) / 2 * scale + origin.x,
            visible.height * 0.5F + kFitLift - (extent.minY + extent.maxY) / 2 * scale + origin.y};
}

void CLightMap::Resize_Map(float scale) {
    const Extent extent = objectExtent(true);
    // A board without a visible object has nothing to fit; its scale stays as it is.
    if (!extent.any) return;
    if (m_nPackage == 1 && m_nStage >= kFirstTiledStage && m_nStage <= kLastTiledStage) showTilesIn(extent);
    const Size visible = director().getVisibleSize();
    const float s = std::min(visible.width / kDesignSize.width, visible.height / kDesignSize.height);
    // The extent joins centres, so one more cell is added for the two outer halves. If s is 1 and
    // the sum is 850 points, kx is 680 / 850 = 0.8.
    const float kx = s * kFitWidth / (extent.maxX - extent.minX + kCellPoints);
    const float ky = s * kFitWidth / (extent.maxY - extent.minY + kCellPoints);
    logDebug("_pScrollSelectIndex->setContentSize1 = {}, {},  {}", s, kx, ky);
    const float hostScale = host() ? host()->getScale() : 1;
    // The tighter axis decides, and the cap at 1 keeps the fit from enlarging a small board. The
    // factor multiplies the current scale and the host's.
    setScale(scale > 0 ? scale : std::min(std::min(kx, ky), 1.0F) * getScale() * hostScale);
    // Must follow setScale, because the position depends on the new scale.
    setPosition(fitPosition(extent, getScale()));
}

// Unlike Resize_Map, this counts objects with hidden frames too and moves nothing; a board without
// objects answers its present position.
Vec2 CLightMap::get_Resize_MapPosition() {
    const Extent extent = objectExtent(false);
    return extent.any ? fitPosition(extent, getScale()) : getPosition();
}

// Frees the placed wire records but keeps the solution's. The slots of m_vecLineInfo are set to
// null and not erased, so the list keeps its length and readers must skip nulls, as placedWires
// does. The undo list is emptied because its entries could point at freed records.
void CLightMap::RemoveMap() {
    for (LineInfo*& line : m_vecLineInfo) {
        std::erase_if(m_lines, [line](const auto& owned) { return owned.get() == line; });
        line = nullptr;
    }
    m_vecUndoLineInfo.clear();
}

// Runs the solved test on the wires as they lie and, from kFirstCaptionedStage on, captions a
// cut-off group. Callers that must not touch the HUD use solvedByRules.
bool CLightMap::Check_Light_Connected() {
    const SolvedTest test = testSolved(currentGrid(), placedWires());
    if (test.cutOff && m_nStage >= kFirstCaptionedStage) caption(eTUTO_CAPTION::CutOff);
    return test.solved;
}

bool CLightMap::solvedByRules() const {
    return testSolved(currentGrid(), placedWires()).solved;
}

// Leaves out null slots, so an index here need not match one in m_vecLineInfo.
std::vector<Wire> CLightMap::placedWires() const {
    std::vector<Wire> wires;
    for (const LineInfo* line : m_vecLineInfo)
        if (line) wires.push_back(line->wire());
    return wires;
}

// A copy for the rules to work on; changes to it reach the board only when written back, as
// Check_Line_Connection does.
Grid CLightMap::currentGrid() const {
    Grid grid{};
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) grid[x][y] = {m_MapInfo[x][y].nState, m_MapInfo[x][y].nNumber};
    return grid;
}

int CLightMap::endsAtCell(const MapInfo& cell) const {
    return endsAt(placedWires(), cell.cell);
}

// Does nothing while there is no UI manager or HUD.
void CLightMap::caption(eTUTO_CAPTION code) const {
    if (UIManager* ui = UIManager::_sm_SharedUIManager)
        if (Hud* hud = ui->hud()) hud->Tutorial_LB_setting(static_cast<int>(code));
}

} // namespace lumidor
