// VUVERIDUR's effects around the lines: the clear and the board's way to the result screen, the blinking marks of
// cells left empty with the caption, and the tutorial hand.
#include "games/link/vuveridur/GamePlay.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

#include <algorithm>
#include <array>

namespace lumidor {
namespace {

constexpr float kHudLeaves = 0.3F;
constexpr float kResultFollows = 0.7F;
constexpr float kBoardFade = 0.5F;
constexpr std::uint8_t kFlickerFrom = 150;
constexpr std::uint8_t kFlickerLow = 10;
constexpr std::uint8_t kFlickerHigh = 180;

// The order is the cycle fnNotAllFillChangeColor walks. It finds its place by value, so the
// colours must differ from one another, and the random pick in fnFilDotAction counts on there
// being three.
constexpr std::array<Rgb, 3> kMarkerColours{{{240, 10, 10}, {40, 190, 190}, {255, 219, 38}}};
constexpr const char* kMarkerImage = "game/Vevuzivo/dot_c.png";
constexpr std::uint8_t kMarkerOpacity = 204;
constexpr int kMarkerZ = 50;
constexpr float kMarkerBlink = 0.15F;
constexpr float kMarkerSpread = 0.01F;
/// Few empty cells blink nearly together; many spread their blinks wider.
constexpr int kFewEmptyCells = 5;
constexpr int kFewSpread = 10;
constexpr int kManySpread = 40;
constexpr int kNotFilledNotice = 1;
constexpr int kNotFilledTitle = 56;
constexpr int kNotFilledText = 486;
constexpr const char* kNotFilledPicture = "ui/howto_numberlink_small.png";
constexpr float kMarkersLinger = 2;

constexpr float kHandGlide = 0.35F;
constexpr float kHandRest = 0.875F;

UIManager* popups() {
    return UIManager::_sm_SharedUIManager;
}

} // namespace

void GamePlay::solvedStage() {
    // The tutorial hand goes at its next step; the pack's record of the stage is marked cleared.
    m_pTutorialDot = nullptr;
    GameData::getShareGameData()->fnClearSave();
}

// The cues are kept by pointer and used again 0.3 and 1 second later, so they must outlive the
// whole clear. The pointer has to be set before fnCompleteAction starts those delays.
void GamePlay::playClearEffect(ClearCues& cues) {
    m_pCues = &cues;
    m_pCues->winSound();
    fnCompleteAction();
}

void GamePlay::fnCompleteAction() {
    for (auto& t : m_vecTileInfo)
        if (t->m_pDotB) {
            // Ripples still running from the last drawn line would otherwise play on through the
            // clear.
            t->m_pDotB->stopAllActions();
            t->m_pDotB->setVisible(false);
        }
    const bool paper = paperSkin();
    for (const LinkLine& line : m_pRules->lines()) {
        if (!m_pRules->isComplete(line)) continue;
        for (const int end : {line.cells.front(), line.cells.back()}) {
            // The ring is restarted even if one is still spreading from the last touch, so all the
            // bulbs answer together.
            if (paper)
                ringBulb(end, true);
            else
                flashBulb(end);
        }
    }
    ClearCues::holdInput();
    // Both delays start now, so the HUD goes at 0.3 seconds and the result follows at 0.3 + 0.7 =
    // 1 second, although it is queued first.
    runAction(sequence({delay(kHudLeaves + kResultFollows), call([this] { CBfnNextStage(); })}));
    runAction(sequence({delay(kHudLeaves), call([this] { fnUIClose(); })}));
    m_bCompleteRun = true;
}

void GamePlay::fnUIClose() {
    m_pCues->clearAction();
}

void GamePlay::CBfnNextStage() {
    m_bStageEnd = true;
    fnGamePlayResultProduction();
}

void GamePlay::fnGamePlayResultProduction() {
    // fnProductionEnd sets this flag, so a second call cannot send the board away twice.
    if (m_bResultShown) return;
    // The result screen comes in as the board starts to move; the roulette follows when it is due.
    m_pCues->leave(*m_pTileParent, kVuveridurRow.result);
    fnProductionEnd();
    // Only the tiles, dots, hint icons and grid lines fade. The coloured lines and the bulbs are
    // not among them and stay on the board as it leaves.
    for (auto& t : m_vecTileInfo)
        for (Sprite* image : {t->m_pTile, t->m_pDotA, t->m_pHintIcon})
            if (image) image->runAction(fadeOut(kBoardFade));
    for (Sprite* line : m_vecGridLine) line->runAction(fadeOut(kBoardFade));
    ClearCues::holdInput();
}

void GamePlay::fnProductionEnd() {
    // Each lit bulb flickers on its own rhythm, drawn once, so the board seems to breathe behind the result.
    for (auto& t : m_vecTileInfo) {
        Sprite* glow = t->m_pBulbGlowA;
        if (!glow) continue;
        // The added tenth keeps the wait above zero: a draw of 0 waits 0.1 seconds, a draw of 3
        // waits 0.4. The fades below last at least 0.4 seconds in the same way.
        const float wait = static_cast<float>(GameMath::fnRandom(0, 9)) * 0.1F + 0.1F;
        const float down = static_cast<float>(GameMath::fnRandom(0, 4)) * 0.1F + 0.4F;
        const float up = static_cast<float>(GameMath::fnRandom(0, 4)) * 0.1F + 0.4F;
        glow->setOpacity(kFlickerFrom);
        glow->setVisible(true);
        glow->runAction(repeatForever(sequence({delay(wait), fadeTo(down, kFlickerLow), fadeTo(up, kFlickerHigh)})));
    }
    m_bResultShown = true;
}

// Puts a blinking marker on each empty cell, shows the caption and, in the first packages, a
// notice that explains the rule.
void GamePlay::fnFilDotAction() {
    if (!m_pTileParent || !m_pRules) return;
    std::vector<int> empty;
    for (int index = 0; index < static_cast<int>(m_pRules->cells().size()); ++index)
        if (m_pRules->cell(index).color == 0) empty.push_back(index);
    // With no empty cell the range below would run from 0 to -1, and neither caption nor notice
    // has anything to tell.
    if (empty.empty()) return;
    const int count = static_cast<int>(empty.size());
    for (const int i : GameMath::fnRandomNumber(0, count - 1)) {
        const int cell = empty[static_cast<std::size_t>(i)];
        const tagTILEINFO& t = tile(cell);
        auto marker = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kMarkerImage);
        // A cell whose marker image cannot be made is skipped; the others still get theirs.
        if (!marker) continue;
        const Rgb colour = kMarkerColours[static_cast<std::size_t>(GameMath::fnRandom(0, 2))];
        marker->setAnchorPoint({0.5F, 0.5F});
        marker->setPosition(t.m_pDotA ? t.m_pDotA->getPosition() : cellCentre(m_pRules->cell(cell).pos));
        marker->setOpacity(kMarkerOpacity);
        marker->setScale(t.m_pTile ? t.m_pTile->getScale() : m_fCellScale);
        marker->setColor(colour);
        // Drawn once for each marker, which then keeps its rhythm. A spread of 10 gives a round of
        // 10 * 0.01 + 0.15 = 0.25 seconds, a spread of 40 one of 0.55.
        const int spread = GameMath::fnRandom(0, count < kFewEmptyCells ? kFewSpread : kManySpread);
        Sprite* added = m_pTileParent->addChild(std::move(marker), kMarkerZ);
        added->runAction(
            repeatForever(sequence({show(), delay(static_cast<float>(spread) * kMarkerSpread + kMarkerBlink), hide(),
                                    call([this, added] { fnNotAllFillChangeColor(added); })})));
        // The colour is stored beside the sprite because each round looks up the marker by its
        // pointer and steps on from that colour.
        m_vecNotAllFill.push_back({added, colour, cell});
    }
    if (m_pCaption) m_pCaption->setVisible(true);
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    if (manager && manager->getEN_Select_Package() <= 1 && popups())
        popups()->fnWhitePopupShow(kNotFilledNotice, manager->textAt(kNotFilledTitle), manager->textAt(kNotFilledText),
                                   kNotFilledPicture);
}

void GamePlay::fnNotAllFillChangeColor(Sprite* marker) {
    for (tagNUMBERLINK_NOTALLFILL& each : m_vecNotAllFill) {
        if (each.m_pImg != marker) continue;
        const auto found = std::ranges::find(kMarkerColours, each.m_Color);
        if (found == kMarkerColours.end()) continue;
        // The last colour is followed by the first, so the cycle never runs off the array.
        each.m_Color = std::next(found) == kMarkerColours.end() ? kMarkerColours.front() : *std::next(found);
        marker->setColor(each.m_Color);
    }
}

// Starts no blinking itself, as the markers blink from the moment fnFilDotAction adds them; this
// only sets their removal two seconds ahead.
void GamePlay::fnNotAllFillActionStart() {
    runAfter(kMarkersLinger, [this] { fnNotAllFillActionStop(); });
}

void GamePlay::fnNotAllFillActionStop() {
    removeMarkers();
}

// Moves the hand by one cell and books its own next call. Without a path, rules or hand it removes
// the hand and books nothing, which ends the chain.
void GamePlay::fnTutorialHandAction() {
    if (!m_pTutorialDot || !m_pRules || !m_pTutorialHand) {
        if (m_pTutorialHand) m_pTutorialHand->removeFromParent();
        m_pTutorialHand = nullptr;
        return;
    }
    // The hand follows the colour the player may draw, back to an earlier one that was undone.
    if (m_pTutorialDot->m_nColor != m_pRules->tutorialColor())
        if (const tagDOTINFO* path = m_pRules->pathOf(m_pRules->tutorialColor())) {
            m_pTutorialDot = path;
            m_nTutorialStep = 0;
            // The repeated call gets past the colour test only because pathOf gives the path of
            // the colour asked for. It then starts at the first cell.
            fnTutorialHandAction();
            return;
        }
    const std::size_t i = static_cast<std::size_t>(m_nTutorialStep++);
    const std::vector<Vec2>& cells = m_pTutorialDot->m_vecMapPos;
    // A path of four cells glides at steps 0, 1 and 2; step 3 has no next cell, so the hand rests
    // 0.875 seconds and begins again. Paths of one cell or none only rest.
    if (i + 1 >= cells.size()) {
        m_nTutorialStep = 0;
        runAfter(kHandRest, [this] { fnTutorialHandAction(); });
        return;
    }
    // The next step is booked for the length of the glide, so it begins as this one ends.
    runAfter(kHandGlide, [this] { fnTutorialHandAction(); });
    const auto centreOf = [this](Vec2 p) {
        const int cell = m_pRules->cellAt({static_cast<int>(p.x), static_cast<int>(p.y)});
        return cell == kNoCell ? Vec2{} : cellCentre(m_pRules->cell(cell).pos);
    };
    // Setting the start afresh also brings the hand back to the first cell after a rest.
    m_pTutorialHand->setPosition(centreOf(cells[i]));
    m_pTutorialHand->runAction(moveTo(kHandGlide, centreOf(cells[i + 1])));
}

} // namespace lumidor
