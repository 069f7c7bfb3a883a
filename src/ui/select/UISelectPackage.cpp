/*
 * Builds and runs the package list: a scrolling column of slots under a tab bar, where a tap opens
 * a package or asks to unlock it. initUI makes the slots and the bar once; after that a tab switch
 * shows the slots of one tab and hides the others. A locked package raises a question through
 * askToOpen, which stores the package and shows a dark cover, and fnPackageUnlockBuyCheck takes
 * the answer. The cover's visibility also serves as the mark of an open question. Packages count
 * from zero here, but GameData's package checks and the save count from one.
 */
#include "ui/select/UISelectPackage.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/ScrollView.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameSound.h"
#include "ui/select/SelectScreen.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

constexpr float kListHeight = 750;
constexpr Vec2 kListOnGrid{0, 160};
// Rows stand 93 percent of a slot's height apart, so neighbouring slot pictures overlap by 7
// percent.
constexpr float kRowPitch = 0.93F;
constexpr float kRowsOfHeight = 10;
constexpr float kNarrowScale = 0.91F;
constexpr float kTitleOffset = -70;
constexpr float kStageIconOffset = 130;
constexpr float kCounterOffset = 220;
constexpr float kGlowOffset = -293;
constexpr float kGlowDrop = 30;
constexpr Size kTitleBox{400, 48};
constexpr float kTitleSize = 41;
constexpr float kCounterSize = 28;
constexpr float kCaptionSize = 36;
// Slots are created with texts counted from here; setting_UI puts the game's own package name in
// when it shows a tab.
constexpr int kFirstPackageName = 130;
constexpr int kFirstTabCaption = 406;
constexpr int kSecondTabCaption = 401;
constexpr int kPackageKind = 5;
constexpr int kTabKind = 6;
constexpr Vec2 kCoverOnGrid{240, 400};
constexpr float kCoverScale = 25;
/// Over the list and the tab bar.
constexpr int kCoverZ = 1;
constexpr float kTabBarGap = 30;
constexpr float kTabGridY = 688;
constexpr float kTabDelay = 0.1F;
constexpr float kTabTime = 1.0F;
constexpr float kTabPeriod = 1.0F;
constexpr float kTabCentre = 240;

constexpr Rgb kNightSelected = kWhite;
constexpr Rgb kNightUnselected{166, 166, 166};
// Paper's tabs are light cards: ink on the one shown, a softer ink on the other, both readable.
constexpr Rgb kPaperSelected{86, 92, 99};
constexpr Rgb kPaperUnselected{100, 96, 90};

/// Where a tab-bar part starts and ends its slide, in grid x, by skin.
struct TabSlide {
    float nightFrom, nightTo, paperFrom, paperTo;
    float from(bool paper) const { return paper ? paperFrom : nightFrom; }
    float to(bool paper) const { return paper ? paperTo : nightTo; }
};
// At night each tab is placed by its centre, at 131.6 and 349.4. On paper both end at 240, where
// the first tab's right edge meets the second's left edge, because fnPackageTapBarInit anchors
// them by those edges.
constexpr TabSlide kTab1Slide{1151.6F, 131.6F, 1262, 240};
constexpr TabSlide kTab2Slide{1370.4F, 349.4F, 1260, 240};
constexpr TabSlide kBackSlide{1260, 240, 1260, 240};
constexpr TabSlide kCaption1Slide{1149.6F, 129.6F, 1149.6F, 129.6F};
constexpr TabSlide kLoneCaptionSlide{1260, 240, 1260, 240};
constexpr TabSlide kCaption2Slide{1370.4F, 350.4F, 1370.4F, 350.4F};

// Dereferences the hub without a test, so it may be called just where the hub is known to exist.
// setting_UI checks for that before it starts.
GameManager& manager() {
    return *select::hub();
}

EN_GAME_NAME selectedGame() {
    const GameManager* hub = select::hub();
    return hub ? hub->getEN_Select_Game() : NO_GAME;
}

bool paper() {
    return select::skinIndex() == kPaperSkin;
}

bool narrow() {
    const GameManager* hub = select::hub();
    return hub && hub->getiPhoneX();
}

// Only the x of the converted point is kept; the bar's height on screen comes from tabBarHeight.
float gridX(float x) {
    return GameManager::Change_Position({x, kTabGridY}).x;
}

void showNode(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

} // namespace

// A game has a single tab when its rule list holds exactly one tab's worth of entries. A game with
// no rules has a count of 0 and therefore counts as having two tabs.
bool hasSecondTab(EN_GAME_NAME game) {
    const auto& rules = GameData::getShareGameData()->fnGetPackageOpenList();
    const auto found = std::ranges::find(rules, static_cast<int>(game), &tagPACKAGEOPENCONDITION::Game);
    const std::size_t count = found == rules.end() ? 0 : found->m_vecData.size();
    return count != kPackagesPerTab;
}

// The package counts from zero. A game without data, or a package outside its name list, gives an
// empty string.
std::string packageName(EN_GAME_NAME game, EN_PACKAGE_NAME package) {
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
    if (!info || package < 0 || package >= static_cast<int>(info->PackageNameIndex.size())) return {};
    return select::text(info->PackageNameIndex[static_cast<std::size_t>(package)]);
}

// True when each stage of the package has been cleared for the tab the package belongs to. With 50
// stages, 49 cleared is still false.
bool packageComplete(EN_GAME_NAME game, EN_PACKAGE_NAME package) {
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
    // A stage count below one is refused here, since the final comparison would otherwise call an
    // empty package complete.
    if (!info || info->StageCount < 1 || package < 0 || package >= std::min(info->PackageCount, kMaxPackages))
        return false;
    const bool second = package >= kPackagesPerTab;
    const UserSaveData& saved = *UserSaveData::getInstance();
    int cleared = 0;
    for (int stage = 1; stage <= info->StageCount; ++stage) {
        const int digit = saved.stageState(game, package, stage);
        // The two tabs record their clears with different digits. A stage cleared for the other
        // tab alone does not count, while one cleared for both counts in either.
        if (digit == eCLEAR_BOTH || digit == (second ? eCLEAR_SECOND_TAB : eCLEAR_FIRST_TAB)) ++cleared;
    }
    return cleared >= info->StageCount;
}

// Loads a slot picture just to measure it, so the layout follows the artwork. A missing picture
// gives 0.
float UISelectPackage::slotPictureHeight() const {
    const std::unique_ptr<Sprite> measure =
        GameImageMgr::getShareGameImageMgr()->fnCreateImg("New_Resource/ui/package_slot_on0001.png");
    return measure ? measure->getContentSize().height : 0;
}

// The list comes first, since the slots are added to it and the cover made by fnPackageTapBarInit
// needs it.
void UISelectPackage::initUI() {
    select::fitToVisibleHeight(*this);
    m_pBackground = addChild(select::makeBackground(), 0);

    auto list = std::make_unique<ScrollView>(Size{director().getVisibleSize().width, kListHeight});
    list->setAnchorPoint(kAnchorLowerLeft);
    list->setPosition(GameManager::Change_Position(kListOnGrid));
    list->setScrollBar({.width = 4, .color = {255, 255, 255, 255}, .fromCorner = {2, 2}});
    list->setBounceEnabled(true);
    m_pList = addChild(std::move(list));
    const float h = slotPictureHeight();
    // For a slot 100 high the content is 930 high, or 846.3 on the narrow layout. placeSlot
    // applies the same factors, so the rows and the content shrink together.
    const float inner = (narrow() ? kNarrowScale : 1) * kRowPitch * kRowsOfHeight * h;
    m_pList->setInnerContainerSize({m_pList->getContentSize().width, inner});
    const Size content = m_pList->getInnerContainerSize();

    for (int p = 0; p < kMaxPackages; ++p) {
        // The slot is taken by reference because makeSlot hands that reference to the button's
        // listener, and its number has to be set before makeSlot picks pictures by it.
        SelectPackageInfo& slot = m_slots[static_cast<std::size_t>(p)];
        slot.package = p;
        makeSlot(slot, content.width, content.height, h);
    }
    fnPackageTapBarInit();
}

// Creates the parts of one slot and places them. Which of them are seen is settled later by
// setting_UI, from the state of the package.
void UISelectPackage::makeSlot(SelectPackageInfo& slot, float width, float height, float slotHeight) {
    // The remainder makes the second tab reuse the first one's colours and rows. Both tabs' slots
    // lie at the same places, so setting_UI must hide one set before it shows the other.
    const int colour = slot.package % kPackagesPerTab + 1;
    const int row = slot.package % kPackagesPerTab;
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    std::unique_ptr<Button> button = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        fmt::format("New_Resource/ui/package_slot_on{:04d}.png", colour),
        fmt::format("New_Resource/ui/package_slot_on_touch{:04d}.png", colour));
    // The listener keeps a reference into m_slots, so the slots must stay where they are for as
    // long as the button lives.
    button->addTouchEventListener([this, &slot](Button&, TouchEventType type) { touchEvent_Button(slot, type); });
    std::unique_ptr<Label> title = labels.fnLabelCreate(select::text(kFirstPackageName + slot.package), "", kTitleSize,
                                                        kTitleBox, HAlign::Left, VAlign::Centre);
    std::unique_ptr<Label> counter = labels.fnLabelCreate("0/50", "", kCounterSize);
    select::whiteOnPaper(title.get());
    select::whiteOnPaper(counter.get());

    slot.button = m_pList->addChild(std::move(button));
    slot.title = m_pList->addChild(std::move(title));
    slot.stageIcon = m_pList->addChild(images.fnCreateImgAtCash("package_icon_stage.png"));
    slot.counter = m_pList->addChild(std::move(counter));
    slot.trophy = m_pList->addChild(images.fnCreateImgAtCash(
        slot.package < kPackagesPerTab ? "package_icon_trophy.png" : "package_icon_trophy_b.png"));
    slot.lock = m_pList->addChild(images.fnCreateImg("New_Resource/ui/package_icon_lock.png"));
    slot.openLock = m_pList->addChild(images.fnCreateImg("New_Resource/ui/package_icon_lock_open.png"));
    const std::string glow = fmt::format("New_Resource/ui/package_slot_gage{:04d}.png", colour);
    // Two copies of one glow lie at the same place, and playUnlock fades them together for a
    // stronger light. They start at opacity 0.
    for (Sprite** part : {&slot.glowA, &slot.glowB}) {
        *part = m_pList->addChild(images.fnCreateImg(glow), -1);
        if (!*part) continue;
        (*part)->setAnchorPoint({0, 1});
        (*part)->setOpacity(0);
        (*part)->setPosition(
            {width / 2 + kGlowOffset, height - kRowPitch * slotHeight * static_cast<float>(row) - kGlowDrop});
    }
    // This multiplies the scale a part already has, so it belongs here, where it runs once per
    // slot, and not in placeSlot, which runs again at each showing.
    if (narrow())
        for (Node* part : std::initializer_list<Node*>{slot.button, slot.title, slot.stageIcon, slot.counter,
                                                       slot.trophy, slot.lock, slot.openLock})
            if (part) part->setScale(part->getScale() * kNarrowScale);
    placeSlot(slot, width, height, slotHeight);
    // placeSlot leaves the open lock out, so it is laid over the closed one here.
    if (slot.openLock && slot.lock) slot.openLock->setPosition(slot.lock->getPosition());
}

// Rows are measured down from the top of the content. With a content height of 930 and a slot
// height of 100, row 2 is centred at 930 - 186 - 50 = 694. On the narrow layout, 846.3 high, it is
// at 846.3 - 0.91 * 236, about 631.5.
void UISelectPackage::placeSlot(SelectPackageInfo& slot, float width, float height, float slotHeight) const {
    const auto row = static_cast<float>(slot.package % kPackagesPerTab);
    const float factor = narrow() ? kNarrowScale : 1;
    const float y = narrow() ? height - kNarrowScale * (kRowPitch * slotHeight * row + slotHeight / 2)
                             : height - kRowPitch * slotHeight * row - slotHeight / 2;
    const float middle = width / 2;
    if (slot.button) slot.button->setPosition({middle, y});
    if (slot.title) slot.title->setPosition({middle + factor * kTitleOffset, y});
    if (slot.stageIcon) slot.stageIcon->setPosition({middle + factor * kStageIconOffset, y});
    // The counter, the trophy and the lock share one place, as setting_UI lets one of them stand
    // there at a time.
    for (Node* part : std::initializer_list<Node*>{slot.counter, slot.trophy, slot.lock})
        if (part) part->setPosition({middle + factor * kCounterOffset, y});
}

// Each part is made only while its pointer is null, so another call adds no doubles and just
// renews the scale.
void UISelectPackage::fnPackageTapBarInit() {
    const bool onPaper = paper();
    const GameButtonMgr& buttons = *GameButtonMgr::getShareGameButtonMgr();
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const auto tabButton = [&](const char* picture, Vec2 anchor, ePACKAGE_TAP tab) {
        std::unique_ptr<Button> made = buttons.fnCreateBtn(picture, picture);
        made->setAnchorPoint(anchor);
        // Tab 0 stands for the picture of the tab already shown. It gets no listener, so tapping
        // the current tab switches nothing.
        if (tab != 0)
            made->addTouchEventListener([this, tab](Button&, TouchEventType type) { CBPackageBtn(tab, type); });
        return made;
    };
    const Vec2 rightEdge = onPaper ? Vec2{1, 0.5F} : kAnchorCentre;
    const Vec2 leftEdge = onPaper ? Vec2{0, 0.5F} : kAnchorCentre;
    const char* on = "New_Resource/ui/package_tap_on.png";
    const char* off = "New_Resource/ui/package_tap_off.png";
    const char* back = "New_Resource/ui/package_tap_back.png";
    const auto addTabs = [&] {
        if (!m_pTab1Selected) m_pTab1Selected = addChild(tabButton(on, rightEdge, 0));
        if (!m_pTab1Button) m_pTab1Button = addChild(tabButton(off, rightEdge, kFirstTab));
        if (!m_pTab2Selected)
            m_pTab2Selected = addChild(tabButton(onPaper ? "New_Resource/ui/package_tap_on2.png" : on, leftEdge, 0));
        if (!m_pTab2Button) m_pTab2Button = addChild(tabButton(off, leftEdge, kSecondTab));
    };
    const auto addBacks = [&] {
        if (!m_pSingleTabBack) m_pSingleTabBack = addChild(images.fnCreateImg(back));
        if (!m_pTabBack) m_pTabBack = addChild(images.fnCreateImg(back));
    };
    // The paper tabs stand on their backing; the night backing is a rim drawn over them.
    if (onPaper) {
        addBacks();
        addTabs();
    } else {
        addTabs();
        addBacks();
    }
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    if (!m_pTab1Caption)
        m_pTab1Caption = addChild(labels.fnLabelCreate(select::text(kFirstTabCaption), "", kCaptionSize));
    if (!m_pTab2Caption)
        m_pTab2Caption = addChild(labels.fnLabelCreate(select::text(kSecondTabCaption), "", kCaptionSize));
    // The tabs are drawn for the design's width; a narrower screen shrinks them about their places.
    const float fit = std::min(1.0F, director().getVisibleSize().width / select::kDesignWidth);
    for (Node* part : std::initializer_list<Node*>{m_pTab1Selected, m_pTab1Button, m_pTab2Selected, m_pTab2Button,
                                                   m_pSingleTabBack, m_pTabBack, m_pTab1Caption, m_pTab2Caption})
        if (part) part->setScale(fit);
    // The cover dims the whole screen behind a question, the tab bar too, which still takes its touches.
    if (!m_pCover && m_pList) {
        m_pCover = addChild(images.fnCreateImgAtCash("black_popup_small.png"), kCoverZ);
        if (m_pCover) {
            m_pCover->setPosition(GameManager::Change_Position(kCoverOnGrid));
            m_pCover->setScale(kCoverScale);
            m_pCover->setVisible(false);
        }
    }
}

// The bar stands above the list: with the list at y 160 and a tab 60 high, its centre is at 160 +
// 750 + 30 + 30 = 970. setTabLook and fnPackageTapShow both take their y from here, so captions
// and tabs stay level.
float UISelectPackage::tabBarHeight() const {
    const float half = m_pTab1Selected ? m_pTab1Selected->getContentSize().height / 2 : 0;
    return (m_pList ? m_pList->getPosition().y : 0) + kListHeight + half + kTabBarGap;
}

// Adds the visible tabs to the area the base class lets through, so a tab can be reached even
// where the base would refuse the point. Hidden tabs are left out, since they lie under the shown
// ones.
bool UISelectPackage::passesTouchToChildren(Vec2 world) const {
    const auto onTab = [world](const Button* tab) { return tab && tab->isVisible() && tab->covers(world); };
    return UIBase::passesTouchToChildren(world) || onTab(m_pTab1Button) || onTab(m_pTab2Button) ||
           onTab(m_pTab1Selected) || onTab(m_pTab2Selected);
}

// The stored pending package is no sign of an open question, because it keeps its value after the
// answer.
bool UISelectPackage::questionOpen() const {
    return m_pCover && m_pCover->isVisible();
}

// Showing the screen goes through the whole tab routine with the tab last used, so locks, counts
// and names are read anew. Hiding just turns it off.
void UISelectPackage::setShow_SelectPackageUI(bool show) {
    setVisible(show);
    if (show) fnPackageTapShow(m_nCurrentTab);
}

// Shows a tab with the bar's entrance. fnPackageUISetting alone changes the tab without it, which
// is what a tap on a tab uses.
void UISelectPackage::fnPackageTapShow(ePACKAGE_TAP tab) {
    const float y = tabBarHeight();
    // This has to run before the slide: setTabLook puts captions at their final places, and the
    // loop below then moves them back to the start.
    fnPackageUISetting(tab);
    const bool onPaper = paper();
    const bool second = hasSecondTab(selectedGame());
    const std::initializer_list<std::pair<Node*, TabSlide>> parts{
        {m_pTab1Selected, kTab1Slide},
        {m_pTab1Button, kTab1Slide},
        {m_pTab2Selected, kTab2Slide},
        {m_pTab2Button, kTab2Slide},
        {m_pTabBack, kBackSlide},
        {m_pSingleTabBack, kBackSlide},
        {m_pTab1Caption, second ? kCaption1Slide : kLoneCaptionSlide},
        {m_pTab2Caption, kCaption2Slide}};
    // Hidden parts slide too. A later tab switch changes little but visibility, so it relies on
    // them standing at their end places already.
    for (const auto& [part, slide] : parts) {
        if (!part) continue;
        // A slide still running from an earlier showing is stopped first, or two moves would pull
        // at the same part.
        part->stopAllActions();
        part->setPosition({gridX(slide.from(onPaper)), y});
        part->runAction(
            sequence(delay(kTabDelay), easeElasticOut(moveTo(kTabTime, {gridX(slide.to(onPaper)), y}), kTabPeriod)));
    }
    if (onPaper) logDebug("### uiselectPackage tap x = {} ###", gridX(kTabCentre));
}

// Closes an old question, asks a new one if the second tab is locked, then draws the tab. A locked
// tab is drawn even so, behind the cover; refusing the question leads back to the first tab in
// fnPackageUnlockBuyCheck.
void UISelectPackage::fnPackageUISetting(ePACKAGE_TAP tab) {
    const EN_GAME_NAME game = selectedGame();
    UIManager* ui = select::popups();
    // A tab switch ends a question that is still open, so that a second one never stacks over it and takes its
    // package away; it is closed once, so that a request waiting behind it stays.
    if (tab == kFirstTab || questionOpen()) {
        if (ui) ui->fnBluePopupClose();
        showNode(m_pCover, false);
    }
    if (tab != kFirstTab && !GameData::getShareGameData()->fnPackageTapOpenCheck(game)) {
        // The first package of the second tab holds the tab's price and texts.
        askToOpen(game, kPackagesPerTab, kTabKind);
    }
    // Both calls below read the current tab from this member, so it is set before them.
    m_nCurrentTab = tab;
    setting_UI(true);
    setTabLook(game);
}

// Chooses which parts of the bar are seen and how the captions are tinted, from the game and
// m_nCurrentTab.
void UISelectPackage::setTabLook(EN_GAME_NAME game) {
    const bool onPaper = paper();
    const Rgb selected = onPaper ? kPaperSelected : kNightSelected;
    const Rgb unselected = onPaper ? kPaperUnselected : kNightUnselected;
    const float y = tabBarHeight();
    showNode(m_pTabBack, true);
    // With a single tab the bar is one backing with one caption in its middle, and the tab buttons
    // are hidden, so there is nothing to switch.
    if (!hasSecondTab(game)) {
        showNode(m_pSingleTabBack, true);
        for (Node* part : std::initializer_list<Node*>{m_pTab1Selected, m_pTab1Button, m_pTab2Selected, m_pTab2Button,
                                                       m_pTab2Caption})
            showNode(part, false);
        if (m_pTab1Caption) {
            m_pTab1Caption->setVisible(true);
            m_pTab1Caption->setPosition({gridX(kTabCentre), y});
            m_pTab1Caption->setColor(selected);
        }
        return;
    }
    const bool first = m_nCurrentTab == kFirstTab;
    showNode(m_pSingleTabBack, false);
    // Each tab has a lit picture and a button at the same place, and one of the two is shown. The
    // button is the one that listens, so the other tab alone can be chosen.
    showNode(m_pTab1Selected, first);
    showNode(m_pTab1Button, !first);
    showNode(m_pTab2Selected, !first);
    showNode(m_pTab2Button, first);
    if (m_pTab1Caption) {
        m_pTab1Caption->setVisible(true);
        // A single-tab game seen earlier may have left this caption in the middle, so it is sent
        // back to its own place. The night value serves both skins, as the caption's slide is the
        // same in each.
        if (first) m_pTab1Caption->setPosition({gridX(kCaption1Slide.nightTo), y});
        m_pTab1Caption->setColor(first ? selected : unselected);
    }
    if (m_pTab2Caption) {
        m_pTab2Caption->setVisible(true);
        m_pTab2Caption->setColor(first ? unselected : selected);
    }
}

// With slideIn the tab is drawn anew: slots placed, names set, list scrolled to the top and slid
// in. Without it the slots are refreshed where they are, so the player keeps the scroll position,
// and a package just bought plays its unlocking.
void UISelectPackage::setting_UI(bool slideIn) {
    const EN_GAME_NAME game = selectedGame();
    if (!m_pList || !select::hub()) return;
    m_pList->setVisible(true);
    const Size content = m_pList->getInnerContainerSize();
    const float h = slideIn ? slotPictureHeight() : 0;
    for (SelectPackageInfo& slot : m_slots)
        for (Node* part : std::initializer_list<Node*>{slot.button, slot.title, slot.stageIcon, slot.counter,
                                                       slot.trophy, slot.lock, slot.openLock})
            showNode(part, false);

    GameData& data = *GameData::getShareGameData();
    // A tab shows the packages the game has, so a second tab of fewer than nine shows no empty locked rows.
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
    // A game without data is given the full number of packages; otherwise the count is held
    // between 0 and the number of slots that exist, which keeps the index into m_slots in range.
    const int packages = info ? std::clamp(info->PackageCount, 0, kMaxPackages) : kMaxPackages;
    // Tabs count from one, so tab 1 starts at package 0 and tab 2 at kPackagesPerTab.
    const int firstPackage = kPackagesPerTab * (m_nCurrentTab - 1);
    for (int p = firstPackage; p < firstPackage + kPackagesPerTab && p < packages; ++p) {
        SelectPackageInfo& slot = m_slots[static_cast<std::size_t>(p)];
        const bool open = data.fnPackageOpenCheck(game, p + 1);
        for (Node* part : std::initializer_list<Node*>{slot.button, slot.stageIcon, slot.counter, slot.title})
            showNode(part, true);
        for (Node* part : std::initializer_list<Node*>{slot.trophy, slot.lock, slot.openLock, slot.glowA, slot.glowB})
            showNode(part, false);
        // The pending package keeps its number after a purchase, so slideIn is tested as well;
        // otherwise opening the tab later would play the unlocking again.
        if (p == m_nPendingPackage && !slideIn) {
            playUnlock(slot);
        } else if (!open) {
            // The lock takes the counter's place, so the counter and the stage icon make way for
            // it, as they do for the trophy below.
            showNode(slot.lock, true);
            showNode(slot.counter, false);
            showNode(slot.stageIcon, false);
        } else if (packageComplete(game, p)) {
            showNode(slot.trophy, true);
            showNode(slot.counter, false);
            showNode(slot.stageIcon, false);
        }
        // The text is set even while the counter is hidden, so the number is right when playUnlock
        // fades it in.
        if (slot.counter) slot.counter->setString(fmt::format("{}/50", manager().GetMapClearCount(0, game, p)));
        if (slideIn) {
            placeSlot(slot, content.width, content.height, h);
            if (slot.title) slot.title->setString(packageName(game, p));
        }
    }
    if (!slideIn) return;
    // The scroll is reset and an unfinished slide stopped before the new one, so the list enters
    // from its top and with one motion.
    m_pList->jumpToTop();
    m_pList->stopAllActions();
    select::slideIn(*m_pList, GameManager::Change_Position(kListOnGrid));
}

// Runs one scene on several parts by matching delays: the closed lock goes at 0.6 s and the open
// one appears, the glow peaks around 0.75 s, and at 1.15 s the open lock leaves while the counter
// fades in. A change to one time has to be carried to the others.
void UISelectPackage::playUnlock(SelectPackageInfo& slot) {
    constexpr float kShake = 20;
    if (slot.lock) {
        slot.lock->setVisible(true);
        // The turns of -20, +40 and -20 add up to zero, so the lock ends upright. One shake takes
        // 0.2 s, and two of them fill the 0.4 s of the shrinking beside them.
        const Action shake = sequence(rotateBy(0.05F, -kShake), rotateBy(0.1F, 2 * kShake), rotateBy(0.05F, -kShake));
        slot.lock->runAction(
            sequence(spawn(repeat(shake, 2), scaleTo(0.4F, 0.8F)), delay(0.1F), scaleTo(0.1F, 0.9F), hide()));
    }
    if (slot.openLock) {
        // An earlier run leaves the open lock transparent and moved by {50, -3}, so scale, place
        // and opacity are set again before it starts.
        slot.openLock->setScale(0.9F);
        if (slot.lock) slot.openLock->setPosition(slot.lock->getPosition());
        slot.openLock->setOpacity(255);
        slot.openLock->setVisible(false);
        slot.openLock->runAction(sequence(
            delay(0.6F), show(), spawn(sequence(scaleTo(0.15F, 1.0F), scaleTo(0.1F, 0.9F)), moveBy(0.25F, {0, -3})),
            delay(0.3F), spawn(moveBy(0.2F, {50, 0}), fadeOut(0.1F))));
    }
    if (slot.glowA) {
        slot.glowA->setOpacity(0);
        slot.glowA->setVisible(true);
        // The sound is spawned beside a delay of 0.1 s, which keeps this glow in step with the
        // second one. That one waits the same time but stays silent, so the sound plays once.
        slot.glowA->runAction(
            sequence(delay(0.55F), fadeIn(0.2F), spawn(delay(0.1F), call([] { fnUnlockSound(); })), fadeOut(0.5F)));
    }
    if (slot.glowB) {
        slot.glowB->setOpacity(0);
        slot.glowB->setVisible(true);
        slot.glowB->runAction(sequence(delay(0.55F), fadeIn(0.2F), delay(0.1F), fadeOut(0.5F)));
    }
    for (Node* part : std::initializer_list<Node*>{slot.counter, slot.stageIcon}) {
        if (!part) continue;
        part->setVisible(true);
        part->setOpacity(0);
        // The wait of 1.15 s is the sum of the open lock's 0.6, 0.25 and 0.3 s, so the counter
        // comes in as the lock moves off.
        part->runAction(sequence(delay(1.15F), fadeIn(0.5F)));
    }
}

void UISelectPackage::fnUnlockSound() {
    GameSound::getShareGameSound()->fnPlaySoundEffect(kWinSound);
}

// The title, the text and the price come from the rule of the given package, while kind tells the
// popup whether a package or a whole tab is asked for. The answer comes back through
// fnPackageUnlockBuyCheck.
void UISelectPackage::askToOpen(EN_GAME_NAME game, EN_PACKAGE_NAME package, int kind) {
    const GameData& data = *GameData::getShareGameData();
    const int rule = package + 1;
    if (UIManager* ui = select::popups())
        ui->fnBluePopupShow(kind, select::text(data.fnGetPackageMessageTitleIndex(game, rule)),
                            select::text(data.fnGetPackageMessageTextIndex(game, rule)),
                            data.fnPackageOpenImmediatelyValue(game, rule), false);
    showNode(m_pCover, true);
    // fnPackageUnlockBuyCheck is not told which package was meant, so it relies on this value.
    m_nPendingPackage = package;
}

// Acts when the finger lifts, and not while a popup has the touch or a question is open; a tap
// through the cover could otherwise replace the pending package.
void UISelectPackage::touchEvent_Button(const SelectPackageInfo& slot, TouchEventType type) {
    const UIManager* ui = select::popups();
    if (type != TouchEventType::Ended || !ui || ui->IsPopupTouched() || questionOpen()) return;
    select::playClick();
    const EN_GAME_NAME game = selectedGame();
    const EN_PACKAGE_NAME p = slot.package;
    if (!GameData::getShareGameData()->fnPackageOpenCheck(game, p + 1)) {
        askToOpen(game, p, kPackageKind);
        return;
    }
    // The manager takes the number from zero and the save from one: the slot of package 4 gives 4
    // here and 5 in the save.
    manager().setEN_Select_Package(p);
    UserSaveData::getInstance()->m_nPackage = p + 1;
    setVisible(false);
    if (UIManager* opener = select::popups()) opener->setShow_SelectStageUI(true);
}

// A tap here is accepted while a question is open, and fnPackageUISetting then closes that
// question before it draws the tab.
void UISelectPackage::CBPackageBtn(ePACKAGE_TAP tab, TouchEventType type) {
    if (type != TouchEventType::Ended || !hasSecondTab(selectedGame())) return;
    fnPackageUISetting(tab);
}

// Takes the answer to the question from askToOpen and returns true only when the package was
// bought. The cover goes first, so the question counts as closed whatever follows.
bool UISelectPackage::fnPackageUnlockBuyCheck(bool confirmed) {
    showNode(m_pCover, false);
    const EN_GAME_NAME game = selectedGame();
    GameData& data = *GameData::getShareGameData();
    if (confirmed) {
        // The range is tested before the purchase, so a number past the last slot is turned down
        // without reaching GameData.
        if (m_nPendingPackage >= kMaxPackages || !data.fnBuyPackageOpen(game, m_nPendingPackage + 1)) return false;
        // Refreshing without a slide keeps the list where it is and lets the pending slot play its
        // unlocking.
        setting_UI(false);
        return true;
    }
    // After a refusal the second tab must not stay on view while it is locked, so the first is
    // shown. If the tab is open, the refusal concerned one package and the current tab stays.
    if (!data.fnPackageTapOpenCheck(game)) fnPackageUISetting(kFirstTab);
    return false;
}

// Ends running slides and puts the tabs and captions at their starting places beside the screen,
// ready for the next entrance. The list goes to its resting place instead, since select::slideIn
// handles its entrance.
void UISelectPackage::Resetting_Position() {
    const bool onPaper = paper();
    const bool second = hasSecondTab(selectedGame());
    for (Node* part : std::initializer_list<Node*>{m_pTab1Selected, m_pTab1Button, m_pTab2Selected, m_pTab2Button,
                                                   m_pTabBack, m_pTab1Caption, m_pTab2Caption})
        if (part) part->stopAllActions();
    if (m_pList) m_pList->setPosition(GameManager::Change_Position(kListOnGrid));
    // The height used here is provisional: fnPackageTapShow sets each part's y from tabBarHeight
    // before it slides.
    const auto park = [](Node* part, float x) {
        if (part) part->setPosition(GameManager::Change_Position({x, kTabGridY}));
    };
    park(m_pTab1Selected, kTab1Slide.from(onPaper));
    park(m_pTab1Button, kTab1Slide.from(onPaper));
    park(m_pTab2Selected, kTab2Slide.from(onPaper));
    park(m_pTab2Button, kTab2Slide.from(onPaper));
    park(m_pTabBack, kBackSlide.from(onPaper));
    park(m_pTab1Caption, second ? kCaption1Slide.nightFrom : kLoneCaptionSlide.nightFrom);
    park(m_pTab2Caption, kCaption2Slide.nightFrom);
}

} // namespace lumidor
