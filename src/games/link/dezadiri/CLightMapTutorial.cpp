// The tutorial of the first package: captions, the hand that shows each move, the dotted guide, the introduction of
// the first two stages, the moves each stage accepts and the slow check after every change.
#include "games/link/dezadiri/CLightMap.h"

#include "core/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "games/link/dezadiri/DezAdiriGameManager.h"
#include "games/link/dezadiri/DezArt.h"

#include <algorithm>

namespace lumidor {

using namespace dezadiri;

namespace {

// Teaches the first stages of package 1 and limits what the player may do in them. setting_tuto
// draws the prompt that fits the wires on the board and, in stage 4, the step held in
// m_nTutoPlayCount; it may be called again after each change. The tutorialRefuses functions are
// asked before a press or a change takes effect, and on a refusal they clear the selection and
// draw the prompt anew. After a change in a slow stage, Tutorial_Line_Connect_Action,
// Tutorial_Check_End_Action and Tutorial_Check_End_Action2 follow one another on timers, while
// m_bSlowCheck holds off touches.
constexpr int kLastPromptedStage = 6;
constexpr int kCaptionOnlyStage = 5;
// Stage 7 still counts as a tutorial stage, but it gets neither a caption of its own nor the hand.
constexpr int kQuietStage = 7;
constexpr float kSlideLength = 225;
constexpr float kHandShow = 0.5F;
constexpr float kHandPause = 0.2F;
constexpr float kHandFade = 0.3F;
constexpr float kHandRest = 0.7F;
constexpr float kTapStep = 0.3F;
constexpr Vec2 kSlideEffectOffset{10, -10};
constexpr Vec2 kTapEffectOffset{7, -13};
/// The guide and the wire's image stand apart by these, so both can be seen.
constexpr float kStage2Apart = 12;
constexpr float kStage3Apart = 8;
constexpr float kGuideShortScale = 0.9F;
constexpr float kIntroWait = 1.5F;
constexpr float kIntroMove = 0.2F;
constexpr float kIntroSettle = 0.4F;
constexpr float kBatteryWait = 1.7F;
constexpr float kBatteryFade = 0.3F;
constexpr float kNumberWait = 0.7F;
constexpr float kBlink = 0.2F;
constexpr float kSlowCheckFirst = 1.0F;
constexpr float kSlowCheckSecond = 0.5F;

// Fixed cells of the taught stages, not read from the map, so a changed stage layout needs changes
// here as well. kA to kE are neighbours in one row; a guide is placed on the middle cell of its
// wire, such as kC between kB and kD.
constexpr CellPos kA{0, 2}, kB{1, 2}, kC{2, 2}, kD{3, 2}, kE{4, 2}, kF{2, 3}, kG{1, 4}, kH{1, 3};

// One blink takes 0.4 seconds, so three take 1.2.
Action blink(int times) {
    return repeat(sequence({fadeOut(kBlink), fadeIn(kBlink)}), times);
}

} // namespace

bool CLightMap::tutorialStage() const {
    return m_nPackage == 1 && m_nStage >= 1 && m_nStage <= kQuietStage;
}

// True for stages 1 to 4 and 6 of package 1. Stages 5 and 7 take the immediate check in
// afterWireChange instead.
bool CLightMap::slowCheckStage() const {
    return m_nPackage == 1 && m_nStage >= 1 && m_nStage <= kLastPromptedStage && m_nStage != kCaptionOnlyStage &&
           !m_vecHintLineInfo.empty();
}

void CLightMap::setupTutorial() {
    // A stage whose map gave no solution wire has nothing to teach.
    if (!tutorialStage() || m_vecHintLineInfo.empty()) {
        caption(eTUTO_CAPTION::Hidden);
        return;
    }
    switch (m_nStage) {
    case 1:
    case 2:
        // This must come before the intro, since setting_tuto returns at once when
        // m_bNoTouchForTuto is set. Here it makes the sprites and, until m_bIsStartTuto is set,
        // keeps them hidden.
        setting_tuto();
        Tutorial_1Stage_PageMove();
        caption(m_nStage == 1 ? eTUTO_CAPTION::Stage1 : eTUTO_CAPTION::Stage2);
        break;
    case 3:
        caption(eTUTO_CAPTION::Stage3);
        setting_tuto();
        break;
    case 4:
        // The caption goes first because setting_tuto may replace it: at step 0 it puts Stage4Drag
        // in its place.
        caption(eTUTO_CAPTION::Stage4);
        setting_tuto();
        break;
    case kCaptionOnlyStage: caption(eTUTO_CAPTION::Stage5); break;
    case kLastPromptedStage:
        caption(eTUTO_CAPTION::Stage6);
        setting_tuto();
        break;
    default: break;
    }
}

// The hand itself is left visible; setting_tuto, which calls this once, decides next whether it
// stays so.
void CLightMap::createTutorialImages() {
    m_pTutoHand = addChild(lightImage(kTutoHand), kZTutoHand);
    m_pTutoHandPress = addChild(lightImage(kTutoHandPress), kZTutoHand);
    m_pTutoHandEff = addChild(lightImage(kTutoHandEffect), kZTutoHand);
    m_pTutoDotLine = addChild(lightImage(kTutoGuide), kZTutoGuide);
    m_pTutoHandPress->setVisible(false);
    m_pTutoHandEff->setVisible(false);
    m_pTutoDotLine->setVisible(false);
}

// Redraws the prompt from the present state, so callers need not know which step comes next. A
// state without a branch of its own leaves the prompt as it was.
void CLightMap::setting_tuto() {
    if (m_bNoTouchForTuto || m_vecHintLineInfo.empty()) return;
    if (m_nStage >= kQuietStage || m_nStage == kCaptionOnlyStage || m_nPackage >= 2) return;
    if (!m_pTutoHand) {
        createTutorialImages();
    } else if (m_pTutoHand->getParent() != this) {
        // Hand sprites found under another parent come back to the board, because the positions
        // set below are in the board's own coordinates.
        for (Sprite* hand : {m_pTutoHand, m_pTutoHandPress, m_pTutoHandEff}) {
            hand->moveToParent(*this);
            hand->setLocalZOrder(kZTutoHand);
        }
    }
    // Empty slots in the list do not count as wires.
    const auto n = std::ranges::count_if(m_vecLineInfo, [](const LineInfo* l) { return l != nullptr; });
    const LineInfo* first = n > 0 ? m_vecLineInfo.front() : nullptr;
    switch (m_nStage) {
    case 1:
    case 2:
        if (!m_bIsStartTuto) {
            hideTutorial();
        } else if (n == 1 && m_nStage == 2 && first->nLineType == kSingleWire) {
            stopHand(false);
            // Guide and wire move 12 each way and so stand 24 apart, showing that a second wire
            // goes beside the first. tutorialRefusesChange puts the wire's picture back when the
            // player follows.
            placeGuide(kC, false, {0, -kStage2Apart});
            moveFirstWireImage(kC, {0, kStage2Apart});
            slideHand(kB, true);
        } else if (n == 0) {
            stopHand(false);
            // The hand needs no show call here, as the loop in slideHand shows it at the start of
            // each round.
            m_pTutoHand->setVisible(false);
            placeGuide(kC, false, {});
            slideHand(kB, true);
        }
        break;
    case 3:
        if (n == 1) {
            stopHand(false);
            placeGuide(kC, true, {kStage3Apart, 0});
            moveFirstWireImage(kC, {-kStage3Apart, 0});
            slideHand(kF, false);
        } else if (n == 0) {
            stopHand(false);
            hideTutorial();
            placeGuide(kC, true, {}, kGuideShortScale);
            slideHand(kF, false);
        }
        break;
    case 4:
        // The step moves from 0 to 1 when the first wire is accepted or doubled, and from 1 to 2
        // when the double wire is lowered. The refusing functions below set it; this one merely
        // reads it.
        if (m_nTutoPlayCount == 0) {
            stopHand(true);
            caption(eTUTO_CAPTION::Stage4Drag);
            placeGuide(kD, false, {0, -kStage2Apart});
            moveFirstWireImage(kD, {0, kStage2Apart});
            slideHand(kC, true);
        } else if (m_nTutoPlayCount == 1) {
            m_pTutoDotLine->setVisible(false);
            stopHand(false);
            caption(eTUTO_CAPTION::Stage4Tap);
            tapHand(kD);
        } else if (m_nTutoPlayCount == 2) {
            stopHand(false);
            caption(eTUTO_CAPTION::Stage4Second);
            placeGuide(kB, false, {});
            slideHand(kA, true);
        }
        break;
    case kLastPromptedStage:
        if (n == 1) {
            stopHand(false);
            // The scale of 1 undoes the shorter guide of the first step, which would otherwise
            // stay at 0.9.
            placeGuide(kC, false, {}, 1);
            caption(eTUTO_CAPTION::Stage6Second);
            slideHand(kB, true);
        } else if (n == 0) {
            stopHand(false);
            hideTutorial();
            placeGuide(kH, true, {}, kGuideShortScale);
            slideHand(kG, false);
        }
        break;
    default: break;
    }
}

// Without hide, the loop on the main hand stops but the pictures stay as they are. Tapping stops
// as well, since its calls run on that same hand; a press or effect already begun plays to its
// end.
void CLightMap::stopHand(bool hide) {
    if (!m_pTutoHand) return;
    m_pTutoHand->stopAllActions();
    if (!hide) return;
    for (Sprite* hand : {m_pTutoHand, m_pTutoHandPress, m_pTutoHandEff}) {
        hand->stopAllActions();
        hand->setVisible(false);
    }
}

void CLightMap::hideTutorial() {
    if (!m_pTutoHand) return;
    stopHand(true);
    m_pTutoDotLine->setVisible(false);
}

// The guide must exist already. A scale of zero or less keeps the size it has.
void CLightMap::placeGuide(CellPos at, bool vertical, Vec2 offset, float scale) {
    m_pTutoDotLine->setVisible(true);
    m_pTutoDotLine->setRotation(vertical ? 90.0F : 0.0F);
    if (scale > 0) m_pTutoDotLine->setScale(scale);
    m_pTutoDotLine->setPosition(cellCentre(at) + offset);
}

// This shifts the picture alone; the wire's cells, and so all counting, stay the same. Without a
// first wire it does nothing.
void CLightMap::moveFirstWireImage(CellPos at, Vec2 offset) {
    if (m_vecLineInfo.empty() || !m_vecLineInfo.front() || !m_vecLineInfo.front()->pLineImg) return;
    m_vecLineInfo.front()->pLineImg->setPosition(cellCentre(at) + offset);
}

void CLightMap::slideHand(CellPos from, bool right) {
    const Size size = m_pTutoHand->getContentSize();
    // The fingertip is the picture's top left corner, so the hand stands below and right of the cell's centre.
    const Vec2 p0 = cellCentre(from) + Vec2{size.width / 2, -size.height / 2};
    m_pTutoHand->setPosition(p0);
    m_pTutoHandPress->setPosition(p0);
    // The half sizes cancel out, so the effect lands at the cell's centre plus (10, -10), by the
    // fingertip, whatever the size of the hand's picture.
    m_pTutoHandEff->setPosition(
        {p0.x - size.width / 2 + kSlideEffectOffset.x, p0.y + size.height / 2 + kSlideEffectOffset.y});
    // The hand can show a slide to the right or downwards, no other.
    const Vec2 to = p0 + (right ? Vec2{kSlideLength, 0} : Vec2{0, -kSlideLength});
    // One round lasts 2.2 seconds: 0.5 still, 0.5 sliding, 0.2 pause, 0.3 fading and 0.7 rest. The
    // fadeIn(0) after hide restores the opacity unseen, so the next round does not start with a
    // transparent hand.
    m_pTutoHand->runAction(
        repeatForever(sequence({delay(0), show(), fadeIn(0), delay(kHandShow), moveTo(kHandShow, to), delay(kHandPause),
                                fadeOut(kHandFade), hide(), fadeIn(0), moveTo(0, p0), delay(kHandRest)})));
}

void CLightMap::tapHand(CellPos at) {
    const Size size = m_pTutoHand->getContentSize();
    const Vec2 p0 = cellCentre(at) + Vec2{size.width / 2, -size.height / 2};
    m_pTutoHand->setPosition(p0);
    m_pTutoHandPress->setPosition(p0);
    m_pTutoHandEff->setPosition(
        {p0.x - size.width / 2 + kTapEffectOffset.x, p0.y + size.height / 2 + kTapEffectOffset.y});
    // A round takes 1 second. Tutorial_Hand_Control first swaps the hand for its pressed picture,
    // and 0.3 seconds later the plain hand returns as that picture goes.
    m_pTutoHand->runAction(repeatForever(sequence({call([this] { Tutorial_Hand_Control(); }), delay(kTapStep), show(),
                                                   fadeIn(0), delay(kHandShow), delay(kHandPause)})));
}

void CLightMap::Tutorial_Hand_Control() {
    for (Sprite* hand : {m_pTutoHand, m_pTutoHandPress, m_pTutoHandEff}) hand->setVisible(false);
    m_pTutoHandPress->stopAllActions();
    m_pTutoHandEff->stopAllActions();
    // The effect appears at 0.3 seconds, starts to fade at 0.6 and is gone at 0.9, just before the
    // next round of tapHand begins at 1.0.
    m_pTutoHandEff->runAction(
        sequence({delay(kTapStep), show(), delay(kTapStep), fadeOut(kTapStep), hide(), fadeIn(0)}));
    m_pTutoHandPress->runAction(sequence({show(), delay(kTapStep), hide()}));
}

// Needs at least one solution wire, which setupTutorial has checked. Touch stays closed until the
// board has moved and settled, 1.5 + 0.2 + 0.4 = 2.1 seconds in all.
void CLightMap::Tutorial_1Stage_PageMove() {
    m_bNoTouchForTuto = true;
    const Vec2 target = get_Resize_MapPosition();
    runAction(sequence({delay(kIntroWait), moveTo(kIntroMove, target), delay(kIntroSettle),
                        call([this] { Tutorial_1Stage_PageEnd(); })}));
    const LineInfo& first = *m_vecHintLineInfo.front();
    // The object at the start of the first solution wire is invisible at first and has faded in by
    // 2.0 seconds, before touch opens.
    for (Sprite* image : {first.pStartInfo->pObjectImg, first.pStartInfo->pFrameImg})
        if (image) image->runAction(sequence({fadeOut(0), delay(kBatteryWait), show(), fadeIn(kBatteryFade)}));
    // The number blinks from 0.7 to 1.9 seconds, so it too is done before play begins.
    if (Label* number = first.pEndInfo->pNumberLabel) number->runAction(sequence({delay(kNumberWait), blink(3)}));
}

void CLightMap::Tutorial_1Stage_PageEnd() {
    const Extent extent = objectExtent(true);
    if (m_nPackage == 1 && m_nStage < 10 && extent.any) showTilesIn(extent);
    if (m_pTutoDotLine) {
        m_pTutoDotLine->setVisible(true);
        m_pTutoDotLine->setPosition(cellCentre(kC));
    }
    // Both flags must change before setting_tuto: with the first still false it would hide the
    // prompt, and with the second still true it would return without drawing.
    m_bIsStartTuto = true;
    m_bNoTouchForTuto = false;
    setting_tuto();
}

void CLightMap::Tutorial_Line_Connect_Action() {
    m_bNoTouchForTuto = false;
    m_bSlowCheck = true;
    if (m_pTutoHand) m_pTutoHand->stopAllActions();
    const std::vector<Wire> wires = placedWires();
    const int modeLabel = DezAdiriGameManager::_sm_SharedDezadiriGameManager
                              ? DezAdiriGameManager::_sm_SharedDezadiriGameManager->getGameMode_Label()
                              : 0;
    bool allMet = true;
    for (auto& column : m_MapInfo)
        for (MapInfo& cell : column) {
            if (!cell.pNumberLabel) continue;
            const int c = endsAt(wires, cell.cell);
            // A question cell keeps its secret and has no say in allMet.
            if (isQuestion(cell.nState)) {
                cell.pNumberLabel->setString("?");
                continue;
            }
            // The label counts down: a bulb of 3 with 2 wire ends shows 1, and at 0 it is met.
            // With a nonzero label mode the full 3 is shown instead.
            const std::string left = std::to_string(cell.nNumber - c);
            const bool changed = cell.pNumberLabel->getString() != left;
            cell.pNumberLabel->setString(modeLabel != 0 ? std::to_string(cell.nNumber) : left);
            allMet = allMet && c == cell.nNumber;
            // Bulbs whose label already read the same are passed over, so the blink points at
            // those the last change touched.
            if (!changed) continue;
            if (cell.pGlowA && cell.pGlowA->isVisible()) cell.pGlowA->setVisible(false);
            if (modeLabel == 0) cell.pNumberLabel->runAction(sequence({show(), blink(2)}));
        }
    // Full counts alone do not win the stage. Tutorial_Check_End_Action2 lifts this block again
    // and asks Check_Light_Connected.
    if (allMet) {
        stopHand(true);
        m_bNoTouchForTuto = true;
    }
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->setTouchEnabled(false);
    runAction(sequence({delay(kSlowCheckFirst), call([this] { Tutorial_Check_End_Action(); })}));
}

void CLightMap::Tutorial_Check_End_Action() {
    Check_Line_Connection();
    if (m_nPackage == 1 && m_nStage == kLastPromptedStage) Check_Line_Count();
    runAction(sequence({delay(kSlowCheckSecond), call([this] { Tutorial_Check_End_Action2(); })}));
}

void CLightMap::Tutorial_Check_End_Action2() {
    // Must be cleared before setting_tuto, which draws nothing while it is set.
    m_bNoTouchForTuto = false;
    setting_tuto();
    // A board is cleared once, whatever arrived during the check.
    if (m_bClear || !Check_Light_Connected()) {
        m_bSlowCheck = false;
        if (!m_bClear)
            if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->setTouchEnabled(true);
        return;
    }
    // setting_tuto above may have pushed the single wire 8 to the left of its guide; the clear
    // effect should start with it back on its cell.
    if (m_nStage == 3) moveFirstWireImage(kC, {});
    m_bSlowCheck = false;
    startClearEffect();
}

// Asked for presses on objects, in stages 4 and 6 alone; cells without an object never reach it.
bool CLightMap::tutorialRefusesPress(const MapInfo& cell) {
    if (m_nPackage != 1 || (m_nStage != 4 && m_nStage != kLastPromptedStage) || m_vecHintLineInfo.empty()) return false;
    const auto n = std::ranges::count_if(m_vecLineInfo, [](const LineInfo* l) { return l != nullptr; });
    // Left empty, the list refuses all objects. That is the case in step 1 of stage 4, where the
    // player has to tap the wire and not drag.
    std::vector<CellPos> allowed;
    if (m_nStage == 4) {
        if (n > 0 && m_vecLineInfo.front()->nLineType == kSingleWire && m_nTutoPlayCount == 0)
            allowed = {kC, kE};
        else if (m_nTutoPlayCount == 2)
            allowed = {kA, kC};
    } else {
        // The first wire of stage 6 joins kB and kG, the next one kB and kD, so the allowed pair
        // changes once a wire is placed.
        allowed = n == 0 ? std::vector{kB, kG} : std::vector{kB, kD};
    }
    if (std::ranges::find(allowed, cell.cell) != allowed.end()) return false;
    clearSelection();
    setting_tuto();
    return true;
}

// Both ends must be selected already. In stage 4 an accepted first wire also moves the step to 1,
// so ask this once for a wire that is about to be made.
bool CLightMap::tutorialRefusesNewWire() {
    if (m_nPackage != 1 || m_vecHintLineInfo.empty()) return false;
    const auto n = std::ranges::count_if(m_vecLineInfo, [](const LineInfo* l) { return l != nullptr; });
    bool refused = false;
    if (m_nStage == 4) {
        if (n == 0) {
            refused = m_pSelectEndInfo->cell == kA;
            if (!refused) m_nTutoPlayCount = 1;
        } else {
            // With a wire on the board, another is accepted in step 2 alone, after the double wire
            // has been lowered.
            refused = m_nTutoPlayCount != 2;
        }
    } else if (m_nStage == kLastPromptedStage && n == 0) {
        // The opening wire of stage 6 has to join two objects that are not batteries.
        refused = m_pSelectBeginInfo->nState == kBattery || m_pSelectEndInfo->nState == kBattery;
    }
    if (refused) {
        clearSelection();
        setting_tuto();
    }
    return refused;
}

// Asked when a drag retraces an existing wire. It looks at the first wire in the list, not at the
// one dragged over. An accepted change first puts the shifted picture back on its cell.
bool CLightMap::tutorialRefusesChange() {
    if (m_nPackage != 1 || m_vecLineInfo.empty() || !m_vecLineInfo.front()) return false;
    LineInfo& first = *m_vecLineInfo.front();
    bool refused = false;
    switch (m_nStage) {
    case 2:
        if (first.nLineType == kSingleWire) moveFirstWireImage(kC, {});
        break;
    case 3: moveFirstWireImage(kC, {}); break;
    case 4:
        // Another drag over a double wire would remove it, and the lesson of lowering by a tap
        // needs it there.
        if (first.nLineType == kDoubleWire) {
            refused = true;
            break;
        }
        if (first.nLineType == kSingleWire) moveFirstWireImage(kD, {});
        m_nTutoPlayCount = 1;
        stopHand(true);
        break;
    case kLastPromptedStage: refused = true; break;
    default: break;
    }
    if (refused) {
        clearSelection();
        setting_tuto();
    }
    return refused;
}

bool CLightMap::tutorialRefusesLowering() {
    if (m_nPackage != 1 || m_nStage != 4 || m_vecLineInfo.empty() || !m_vecLineInfo.front()) return false;
    // A single wire would vanish if lowered, so the tap is refused until the wire is double.
    if (m_vecLineInfo.front()->nLineType != kDoubleWire) {
        clearSelection();
        setting_tuto();
        return true;
    }
    // The step moves on before the wire is lowered; the caller lowers it once this returns false,
    // and the next prompt asks for the second wire.
    m_nTutoPlayCount = 2;
    stopHand(true);
    if (m_pTutoDotLine) {
        m_pTutoDotLine->stopAllActions();
        m_pTutoDotLine->setVisible(false);
    }
    return false;
}

} // namespace lumidor
