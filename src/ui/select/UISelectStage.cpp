/*
 * Draws the stage list from saved progress and turns a tap into a started stage. Slots are built
 * once, hidden or shown afterwards, and laid out again on each showing, so nothing about progress
 * is kept between showings. Two pure functions turn saved clears into slot states, and the layout
 * code applies those states to one of two scroll views, the package grid or the try-out row. Game,
 * package and game type are read from the game manager, and the tapped stage is written back to
 * it. The views must exist before a layout, and the content size must be set before slots are
 * placed, because positions count down from the content's top.
 */
#include "ui/select/UISelectStage.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/ScrollView.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "ui/select/SelectScreen.h"

#include <algorithm>

namespace lumidor {
namespace {

constexpr int kColumns = 5;
// Serves both as the height of the two views and as the least height of their content, so short
// content never scrolls.
constexpr float kViewHeight = 860;
constexpr Vec2 kViewOnGrid{0, 160};
constexpr float kViewGlobalZ = 200;
constexpr float kColumnMargin = 50;
// Rows are placed at this share of a slot's unscaled height on every screen; the narrow value
// below enters only the height of the grid's content.
constexpr float kRowPitch = 0.93F;
constexpr float kNarrowRowPitch = 0.95F;
constexpr float kNarrowScale = 0.91F;
/// Where the lock and the number sit above the slot's middle in the night skin, as divisors of its height.
constexpr float kLockDivisor = 2.3F;
constexpr float kNumberDivisor = 2.14F;
constexpr float kCentreDivisor = 2;
constexpr float kNumberSize = 42;
constexpr const char* kMeasuredSlot = "New_Resource/ui/stage_slot_0001.png";

// One saved digit covers both tabs: a stage cleared only on the first tab counts as uncleared when
// the second tab asks.
bool ownDigit(int digit, bool secondTab) {
    return digit == eCLEAR_BOTH || digit == (secondTab ? eCLEAR_SECOND_TAB : eCLEAR_FIRST_TAB);
}

// Without a manager the normal layout is used.
bool narrow() {
    const GameManager* manager = select::hub();
    return manager && manager->getiPhoneX();
}

// Builds a picture only to read its unscaled height and drops it on return. A missing picture
// gives 0, which leaves the content at the height of the view.
float measuredSlotHeight() {
    const std::unique_ptr<Sprite> measure = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kMeasuredSlot);
    return measure ? measure->getContentSize().height : 0;
}

} // namespace

// On either tab, stages that are cleared, cleared, uncleared, cleared, uncleared, uncleared become
// Cleared, Cleared, Now, Cleared, Now, Locked: a gap in the clears leaves more than one stage
// playable. Slots past the stage count stay Off, and a stage without a digit counts as uncleared.
std::vector<StageSlotState> gridSlotStates(const std::vector<int>& digits, bool secondTab, int stageCount, int slots) {
    // A negative count would turn into a huge size in the cast, so it is raised to 0 first.
    std::vector<StageSlotState> states(static_cast<std::size_t>(std::max(slots, 0)), StageSlotState::Off);
    const auto cleared = [&](int i) {
        return i >= 0 && i < static_cast<int>(digits.size()) &&
               ownDigit(digits[static_cast<std::size_t>(i)], secondTab);
    };
    for (int i = 0; i < std::min(stageCount, slots); ++i)
        states[static_cast<std::size_t>(i)] = cleared(i)                 ? StageSlotState::Cleared
                                              : i == 0 || cleared(i - 1) ? StageSlotState::Now
                                                                         : StageSlotState::Locked;
    return states;
}

// Two clears in five slots give Cleared, Cleared, Now, Locked, Locked; five or more clears leave
// no Now slot.
std::vector<StageSlotState> tryOutSlotStates(int cleared, int slots) {
    std::vector<StageSlotState> states;
    states.reserve(static_cast<std::size_t>(std::max(slots, 0)));
    for (int i = 0; i < slots; ++i)
        states.push_back(i < cleared    ? StageSlotState::Cleared
                         : i == cleared ? StageSlotState::Now
                                        : StageSlotState::Locked);
    return states;
}

// With 50 stages and index 12 as the furthest clear, 13 / 5 gives 2 full rows and 50 / 5 gives 10,
// so 20 percent of the content lies above. For content of 2000 in a view of 860 that becomes 20 *
// 2000 / 1140, about 35 percent of the scroll range, or 400 units. Both divisions drop the
// remainder.
float gridScrollPercent(int furthest, int stageCount, float contentHeight, float viewHeight) {
    // The share of the content above the row that follows the furthest clear, as a share of the scroll range.
    const int above = (furthest + 1) / kColumns * (stageCount / kColumns);
    logDebug("### _pScrollSubSelect scrollToPercentVertical percent = {} ###", static_cast<float>(above));
    // Equal heights must return here too, or the division below would be by zero.
    if (contentHeight <= viewHeight) return 0;
    return static_cast<float>(above) * contentHeight / (contentHeight - viewHeight);
}

bool UISelectStage::passesTouchToChildren(Vec2 /*world*/) const {
    const UIManager* popups = UIManager::_sm_SharedUIManager;
    return !popups || !popups->IsPopupTouched();
}

void UISelectStage::initUI() {
    select::fitToVisibleHeight(*this);
    m_pBackground = addChild(select::makeBackground(), 0);
    fnScreateSelectStageScroll(_pScrollSubSelect, m_gridSlots);
    fnScreateSelectStageScroll(m_pTryOutView, m_tryOutSlots);
}

template <std::size_t N>
void UISelectStage::fnScreateSelectStageScroll(ScrollView*& view, std::array<SelectStageInfo, N>& slots) {
    auto made = std::make_unique<ScrollView>(Size{director().getVisibleSize().width, kViewHeight});
    made->setAnchorPoint(kAnchorLowerLeft);
    made->setPosition(GameManager::Change_Position(kViewOnGrid));
    made->setScrollBar({.width = 4, .color = {255, 255, 255, 255}, .fromCorner = {2, 2}});
    made->setGlobalZOrder(kViewGlobalZ);
    made->setBounceEnabled(true);
    // The node tree owns the view from here on; the member behind the reference keeps a plain
    // pointer, as the slots do for their parts.
    view = addChild(std::move(made));

    const GameButtonMgr& buttons = *GameButtonMgr::getShareGameButtonMgr();
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const float scale = narrow() ? kNarrowScale : 1;
    for (std::size_t i = 0; i < N; ++i) {
        SelectStageInfo& slot = slots[i];
        // Set before the number label is made, which prints it, and read again when the slot is
        // tapped.
        slot.stage = static_cast<int>(i) + 1;
        std::unique_ptr<Button> now =
            buttons.fnCreateBtn("New_Resource/ui/stage_slot_now_0001.png", "New_Resource/ui/stage_slot_now_0002.png");
        std::unique_ptr<Button> cleared =
            buttons.fnCreateBtn("New_Resource/ui/stage_slot_0001.png", "New_Resource/ui/stage_slot_0002.png");
        // The listener holds a reference to the slot, which stays valid because the slots live in
        // the screen's own fixed arrays and never move.
        for (Button* button : {now.get(), cleared.get()})
            button->addTouchEventListener(
                [this, &slot](Button&, TouchEventType type) { touchEvent_Button(slot, type); });
        std::unique_ptr<Sprite> lockFrame = images.fnCreateImg("New_Resource/ui/stage_slot_lock.png");
        std::unique_ptr<Sprite> lockIcon = images.fnCreateImg("New_Resource/ui/stage_icon_lock.png");
        std::unique_ptr<Label> number =
            GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(std::to_string(slot.stage), "bold", kNumberSize);
        select::whiteOnPaper(number.get());
        slot.now = view->addChild(std::move(now));
        slot.cleared = view->addChild(std::move(cleared));
        slot.lockFrame = view->addChild(std::move(lockFrame));
        slot.lockIcon = view->addChild(std::move(lockIcon));
        slot.number = view->addChild(std::move(number));
        for (Node* node :
             std::initializer_list<Node*>{slot.now, slot.cleared, slot.lockFrame, slot.lockIcon, slot.number})
            if (node) {
                // Multiplied rather than set, so a scale that the picture already carries is kept.
                node->setScale(node->getScale() * scale);
                // The view stands above the tree; its slots stand with it, or it would take their taps.
                node->setGlobalZOrder(kViewGlobalZ);
            }
    }
}

void UISelectStage::setShow_SelectStageUI(bool show) {
    UIBase::setVisible(show);
    if (show) setting_UI();
}

void UISelectStage::setting_UI() {
    const GameManager* manager = select::hub();
    // Showing the list before it is built, or without a manager, lays out nothing.
    if (!manager || !_pScrollSubSelect || !m_pTryOutView) return;
    const EN_GAME_NAME game = manager->getEN_Select_Game();
    const float slotHeight = measuredSlotHeight();
    _pScrollSubSelect->setVisible(true);
    if (manager->getGameType() == eGAME_TYPE::TryOut)
        showTryOut(game, slotHeight);
    else
        showGrid(game, manager->getEN_Select_Package(), slotHeight);
}

void UISelectStage::showGrid(EN_GAME_NAME game, EN_PACKAGE_NAME package, float slotHeight) {
    m_pTryOutView->setVisible(false);
    _pScrollSubSelect->setVisible(true);
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
    // A game without its row has nothing to list; its stages all stay off.
    const int stageCount = info ? std::clamp(info->StageCount, 0, kGridSlots) : 0;
    const float pitch = narrow() ? kNarrowRowPitch : kRowPitch;
    const float contentHeight = std::max(kViewHeight, slotHeight * pitch * static_cast<float>(stageCount) / kColumns);
    // Has to come before the slots are placed, since placeSlot measures from the top of this size.
    _pScrollSubSelect->setInnerContainerSize({_pScrollSubSelect->getContentSize().width, contentHeight});

    const UserSaveData& saved = *UserSaveData::getInstance();
    std::vector<int> digits;
    digits.reserve(static_cast<std::size_t>(stageCount));
    // Stages count from 1 but digits from 0, so stage 1 lands at index 0.
    for (int stage = 1; stage <= stageCount; ++stage) digits.push_back(saved.stageState(game, package, stage));
    const bool secondTab = package >= kPackagesPerTab;
    const std::vector<StageSlotState> states = gridSlotStates(digits, secondTab, stageCount, kGridSlots);
    // Stays 0 both with no clear and with only the first stage cleared; either way the list opens
    // at its top row.
    int furthest = 0;
    // Runs over all slots, not just the package's stages, so that slots left visible by a longer
    // package are hidden again.
    for (int i = 0; i < kGridSlots; ++i) {
        SelectStageInfo& slot = m_gridSlots[static_cast<std::size_t>(i)];
        const StageSlotState state = states[static_cast<std::size_t>(i)];
        if (state != StageSlotState::Off) placeSlot(slot, i, *_pScrollSubSelect, slotHeight);
        setState(slot, state);
        if (state == StageSlotState::Cleared) furthest = i;
    }

    // Needs the new content height, so it follows the resizing above.
    _pScrollSubSelect->jumpToPercentVertical(gridScrollPercent(furthest, stageCount, contentHeight, kViewHeight));
    select::slideIn(*_pScrollSubSelect, GameManager::Change_Position(kViewOnGrid));
}

void UISelectStage::showTryOut(EN_GAME_NAME game, float slotHeight) {
    m_pTryOutView->setVisible(true);
    _pScrollSubSelect->setVisible(false);
    const float rowHeight = narrow() ? slotHeight * kNarrowScale : slotHeight * kRowPitch * kNarrowScale;
    m_pTryOutView->setInnerContainerSize({m_pTryOutView->getContentSize().width, std::max(kViewHeight, rowHeight)});
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
    // A game without its row counts as having no clears, which leaves the first try-out stage
    // playable.
    const std::vector<StageSlotState> states = tryOutSlotStates(info ? info->experienceClearStage : 0, kTryOutSlots);
    for (int i = 0; i < kTryOutSlots; ++i) {
        SelectStageInfo& slot = m_tryOutSlots[static_cast<std::size_t>(i)];
        placeSlot(slot, i, *m_pTryOutView, slotHeight);
        setState(slot, states[static_cast<std::size_t>(i)]);
    }
    select::slideIn(*m_pTryOutView, GameManager::Change_Position(kViewOnGrid));
}

// Index 7 is column 2 of row 1: centred across the content and 0.93 of a slot's height below the
// first row. For a visible width of 720 the columns stand (720 - 50) / 5 = 134 apart, the outer
// ones 268 from the centre.
void UISelectStage::placeSlot(SelectStageInfo& slot, int index, const ScrollView& view, float slotHeight) const {
    const Size content = view.getInnerContainerSize();
    const float pitch = (director().getVisibleSize().width - kColumnMargin) / kColumns;
    const int column = index % kColumns;
    const int row = index / kColumns;
    const float x = content.width / 2 + static_cast<float>(column - 2) * pitch;
    // The button's own height is preferred; the measured one only stands in when the button is
    // missing.
    const float h = slot.now ? slot.now->getContentSize().height : slotHeight;
    const float top = content.height - kRowPitch * h * static_cast<float>(row);
    const bool paper = select::skinIndex() == kPaperSkin;
    for (Node* node : std::initializer_list<Node*>{slot.now, slot.cleared, slot.lockFrame})
        if (node) node->setPosition({x, top - h / 2});
    // A divisor above 2 puts the part higher than the middle: 2.3 places the lock about 0.43 of
    // the height below the slot's top, while the paper skin centres it.
    if (slot.lockIcon) slot.lockIcon->setPosition({x, top - h / (paper ? kCentreDivisor : kLockDivisor)});
    if (slot.number) slot.number->setPosition({x, top - h / (paper ? kCentreDivisor : kNumberDivisor)});
}

// Sets every part on each call, so no look survives from the slot's previous state. Off hides all
// of them, and a locked slot shows no number.
void UISelectStage::setState(SelectStageInfo& slot, StageSlotState state) {
    const auto show = [](Node* node, bool shown) {
        if (node) node->setVisible(shown);
    };
    show(slot.lockFrame, state == StageSlotState::Locked);
    show(slot.lockIcon, state == StageSlotState::Locked);
    show(slot.now, state == StageSlotState::Now);
    show(slot.cleared, state == StageSlotState::Cleared);
    show(slot.number, state == StageSlotState::Now || state == StageSlotState::Cleared);
}

void UISelectStage::touchEvent_Button(const SelectStageInfo& slot, TouchEventType type) {
    // The stage list is one of the screens that the front test passes over, so only a blocking popup stops a tap.
    if (!select::buttonPasses(type, false)) return;
    GameManager* manager = select::hub();
    if (!manager) return;
    select::playClick();
    // Stored before the start below, which is given no stage of its own.
    manager->setEN_Select_Stage(slot.stage);
    const EN_GAME_NAME game = manager->getEN_Select_Game();
    // DEZADIRI's stages are its own host's, which runs the cut itself; the game host starts the others.
    if (isGame(game)) manager->startSelectedStage();
    // The grid is hidden along with the screen; the next setting_UI shows the view it needs again.
    _pScrollSubSelect->setVisible(false);
    setVisible(false);
}

} // namespace lumidor
