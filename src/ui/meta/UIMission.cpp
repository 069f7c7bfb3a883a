/*
 * Builds the missions list, with one row for each mission kind, and pays the coin rewards of
 * completed tiers. initUI makes the nodes, setShow_MissionUI slides them in and starts the coin
 * ticker, and setting_Mission fills the rows from the current tiers and progress. A claim, from
 * one row or from the get-all button, changes which tier is current, so both paths run
 * setting_Mission again and then save. The tab bar, made on demand by fnMissionTapInit, pushes the
 * header's row and the list down; rowPlace and listHome add those drops, so later slides end at
 * the lowered places.
 */
#include "ui/meta/UIMission.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Saturating.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"
#include "platform/GameJniHelper.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "present/TextFormat.h"
#include "ui/PopupKit.h"
#include "ui/meta/MetaKit.h"
#include "ui/meta/MissionLadder.h"
#include "ui/select/UIMainHud.h"

#include <fmt/format.h>

#include <initializer_list>

namespace lumidor {
namespace {

constexpr int kTitleText = 72;
constexpr int kGetAllText = 73;
constexpr int kCompleteText = 74;
constexpr int kCounterStartText = 15;
constexpr int kRewardTitleText = 390;
constexpr int kMissionRewardKind = 1;
/// The reward board stands a little below the centre, clear of the row that was claimed.
constexpr Vec2 kRewardBoardOffset{0, -40};

constexpr Vec2 kTitlePlace{240, 763};
constexpr Vec2 kIconPlace{70, 685};
constexpr Vec2 kCounterPlace{130, 685};
constexpr Vec2 kGetAllPlace{360, 685};
constexpr Vec2 kCoinPlace{420, 761};
constexpr Vec2 kListPlace{240, 400};
constexpr float kCloseY = 87;
// Header places are written on a grid 800 high and turned into scene points by gridPoint;
// makeRoomForTabBar uses the same height to turn measured sizes back into grid points.
constexpr float kGridHeight = 800;
/// Where each part waits, off its place, before the entrance brings it in.
constexpr float kTitleStartY = 883;
constexpr float kCloseStartY = -73;
constexpr float kCoinStartY = 881;
constexpr float kIconStartX = 570;
constexpr float kCounterStartX = 630;
constexpr float kGetAllStartX = 860;
// Added to a point that gridPoint has already converted, so this is in scene units, unlike the
// start places above it.
constexpr float kListShift = 1020;

constexpr float kTitleSize = 40;
constexpr float kCounterSize = 30;
constexpr float kCounterGap = 8;
constexpr float kGetAllSize = 29;
/// The share of the get-all button that its caption may fill, clear of the rounded ends.
constexpr float kGetAllRoom = 0.72F;
constexpr float kCoinSize = 30;
constexpr float kNameSize = 34;
constexpr float kSmallSize = 23;
constexpr Size kTextBox{400, 48};
constexpr Size kRewardBox{100, 48};
constexpr Rgb kGreyCaption{170, 170, 170};
constexpr Rgb kPaperGreyCaption{96, 100, 106};
constexpr Rgb kPaperInk{86, 92, 99};
constexpr Rgb kCompleteColour{208, 36, 95};

/// Rows overlap a little: each steps by this share of the slot's height.
constexpr float kRowStep = 0.84F;
// Shrinks the row step and the parts of a row together on a narrow screen, so the rows keep their
// overlap.
constexpr float kNarrowScale = 0.91F;
constexpr int kSlotColours = 9;
constexpr float kDesignHeight = 1280;

/// A row's parts, by their offset from its centre on a normal and on a narrow screen.
struct RowOffset {
    float dx;
    float narrowDx;
    float dy;
};
constexpr RowOffset kNameAt{5, 9.1F, 20};
constexpr RowOffset kDescriptionAt{5, 9.1F, -25};
// From here on, the narrow offset of each part to the right is the normal one times kNarrowScale,
// as in 198 * 0.91 = 180.18. The numbers are written out, so a new scale means working them out
// again.
constexpr RowOffset kCoinIconAt{198, 180.18F, 20};
constexpr RowOffset kRewardAt{278, 252.98F, 20};
constexpr RowOffset kNumberAt{224, 203.84F, -25};
constexpr RowOffset kIconAt{-245, -218.4F, 0};
constexpr RowOffset kClearAt{220, 200.2F, 0};

constexpr float kBlinkTime = 0.4F;
constexpr float kBlinkRest = 0.3F;
constexpr float kCoinTick = 0.1F;
/// The coin label counts up by one near its target and by five further off.
constexpr int kNearCoins = 11;
constexpr int kFarStep = 5;

// The kinds from 0 to 9 and those from 21 up have numbered pictures; missionIcon gives the kinds
// between them a general one.
constexpr int kFirstGameIconKind = 0;
constexpr int kLastGameIconKind = 9;
constexpr int kLaterGameIconKind = 21;
constexpr int kLaterGameIconOffset = 10;
/// Game icons are drawn for the game list; in a row they are fitted to this side.
constexpr float kMissionIconSide = 84;

constexpr Vec2 kTabBarPlace{240, 707.2F};
constexpr float kTabBarStartX = 1260;
constexpr int kTabBarZ = 101;
constexpr float kTabBarDelay = 0.1F;
constexpr float kTabBarSwing = 1;
constexpr float kTabBarPeriod = 1;
constexpr std::array<float, 2> kTabAcross{0.27F, 0.73F};
constexpr std::array<int, 2> kTabTexts{244, 245};
constexpr float kTabTextSize = 36;
constexpr float kTabMarkAcross = 1.1F;
/// The room, in grid points, between the tab bar and the header's row beneath it, and between that row and the list.
constexpr float kTabBarGap = 4;
/// The tabs are 1, the daily summary, and 2, the missions list.
constexpr int kMissionsTab = 2;

/// The coin burst: each coin scatters in three shrinking hops, waits a little, then flies to the coin label.
constexpr int kBurstZ = 1000;
constexpr int kBurstSpread = 70;
constexpr int kBurstLowHop = 30;
constexpr int kBurstHighHop = 80;
constexpr float kFirstHopTime = 0.6F;
constexpr float kSecondHopTime = 0.3F;
constexpr float kThirdHopTime = 0.2F;
constexpr float kBurstLongestWait = 0.7F;
constexpr float kBurstFlyTime = 0.7F;
constexpr Vec2 kBurstFirstBend{200, 0};
constexpr Vec2 kBurstSecondBend{300, 200};

// Without a game manager the screen counts as normal. initUI and buildRow both ask this, and they
// need the same answer: one sizes the list's inside and the other places rows in it.
bool narrow() {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    return manager && manager->getiPhoneX();
}

// Shrinks the list on a screen lower than 1280 and never enlarges it: a visible height of 1024
// gives 0.8, one of 1600 gives 1.
float listScale() {
    return std::min(1.0F, director().getVisibleSize().height / kDesignHeight);
}

UIManager* popups() {
    return UIManager::_sm_SharedUIManager;
}

// Kind 0 takes picture 0001 and kind 9 takes 0010; kind 21 goes on at 0011, since 21 - 10 = 11.
// Kinds 10 to 20, and a negative kind, fall through to the skin's general icon.
std::string missionIcon(int kind) {
    if (kind >= kFirstGameIconKind && kind <= kLastGameIconKind)
        return fmt::format("New_Resource/ui/title_gameicon_b{:04d}.png", kind + 1);
    if (kind >= kLaterGameIconKind)
        return fmt::format("New_Resource/ui/title_gameicon_b{:04d}.png", kind - kLaterGameIconOffset);
    return isPaperSkin() ? "New_Resource/ui/icon_mission_b.png" : "New_Resource/ui/icon_mission_a.png";
}

// Night's tabs are deep, paper's light cards: the shown tab's caption is white or ink, the other's a dimmer one.
Rgb tabCaption(bool shown) {
    if (isPaperSkin()) return shown ? kPaperInk : kPaperGreyCaption;
    return shown ? kWhite : kGreyCaption;
}

void whiteOnPaper(Label* label) {
    if (label && isPaperSkin()) label->setColor(kWhite);
}

// The words, rank and reward are joined by underscores into one value, so a tier of rank 2 that
// pays 10 coins ends in "_2_10".
void sendMissionEvent(const MissionData& tier) {
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog(
        "Mission", "Mission",
        fmt::format("{}_{}_{}", uiText(tier.MissionNameIndex), mission::rank(tier), tier.RewardCount), "Empty", "Empty",
        "Empty", "Empty");
}

} // namespace

// The header comes first and the rows last, because setting_Mission at the end writes into labels
// that buildRow leaves empty.
void UIMission::initUI() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const int skin = images.getSkinIndex();
    // Other skins get no background picture here, and m_pBackground is then not set by this
    // method.
    if (skin == kNightSkin || skin == kPaperSkin) {
        m_pBackground = addChild(skin == kPaperSkin ? images.fnCreateImgAtCash("package_bg.png")
                                                    : images.fnCreateImg("New_Resource/ui/package_bg.png"),
                                 0);
        if (m_pBackground) {
            const Size visible = director().getVisibleSize();
            const Size own = m_pBackground->getContentSize();
            // The picture is stretched to twice the visible size on each axis: 480 by 800 on a
            // screen of 720 by 1280 gets scales of 3 and 3.2. Being centred, it reaches half a
            // screen past every edge. An empty picture is left unscaled, which avoids a division
            // by zero.
            if (own.width > 0 && own.height > 0)
                m_pBackground->setScale(2 * visible.width / own.width, 2 * visible.height / own.height);
            m_pBackground->setPosition(director().getVisibleOrigin() + visible.asVec2() * 0.5F);
        }
    }
    buildHeader();

    auto list =
        std::make_unique<ScrollView>(Size{director().getVisibleSize().width, kGridHeight - meta::bannerHeight()});
    list->setAnchorPoint({0.5F, 0.5F});
    list->setPosition(listHome());
    list->setScrollBar({.width = 4, .color = {255, 255, 255, 255}, .fromCorner = {2, 2}});
    list->setBounceEnabled(true);
    list->setScale(listScale());
    m_pList = addChild(std::move(list));

    // This sprite is made only to be measured and goes away when initUI returns. Its height sets
    // the row step; with the picture missing the height is 0, and all rows land on the list's top
    // edge.
    const std::unique_ptr<Sprite> measure = images.fnCreateImg("New_Resource/ui/package_slot_on0001.png");
    m_fSlotHeight = measure ? measure->getContentSize().height : 0;
    const std::vector<int> kinds = mission::kindsInTable();
    m_nRows = static_cast<int>(kinds.size());
    const float factor = narrow() ? kNarrowScale : 1;
    // One step per row: a slot 150 high steps by 126, so ten rows need 1260, or 1146.6 with the
    // narrow factor.
    m_pList->setInnerContainerSize(
        {m_pList->getContentSize().width, factor * kRowStep * m_fSlotHeight * static_cast<float>(m_nRows)});
    // Read back from the view after the size is set, because buildRow counts down from the top
    // edge that the view really has.
    const Size inner = m_pList->getInnerContainerSize();
    // Rows are stored by index in m_rows, which therefore needs room for every kind in the table.
    for (int i = 0; i < m_nRows; ++i) buildRow(m_rows[static_cast<std::size_t>(i)], i, inner);
    m_pList->jumpToTop();
    setting_Mission();
}

void UIMission::buildHeader() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    auto title = labels.fnLabelCreate(uiText(kTitleText), "bold", kTitleSize);
    title->setPosition(gridPoint(kTitlePlace));
    m_pTitle = addChild(std::move(title), 100);
    if ((m_pMissionIcon = addChild(images.fnCreateImg("New_Resource/ui/icon_mission_a.png"), 0)))
        m_pMissionIcon->setPosition(gridPoint(kIconPlace));
    auto counter = labels.fnLabelCreate(uiText(kCounterStartText), "", kCounterSize);
    // The count rides on its icon, starting just past its edge, so that a narrow screen cannot run them together.
    if (m_pMissionIcon) {
        const Size icon = m_pMissionIcon->getContentSize();
        counter->setAnchorPoint({0, 0.5F});
        counter->setPosition({icon.width + kCounterGap, icon.height / 2});
        m_pCounter = m_pMissionIcon->addChild(std::move(counter));
    } else {
        // Without its icon the counter is the popup's own child. setting_UI and makeRoomForTabBar
        // look at its parent to tell whether they must move it themselves or it rides along with
        // the icon.
        counter->setPosition(gridPoint(kCounterPlace));
        m_pCounter = addChild(std::move(counter), 100);
    }

    const GameButtonMgr& buttons = *GameButtonMgr::getShareGameButtonMgr();
    if (auto close =
            buttons.fnCreateBtn("btn_popup_c0001.png", "btn_popup_c0001.png", {}, TextureResType::SheetFrame)) {
        // Lifted by the banner's height to stand clear of it: a banner of 50 grid points puts the
        // button at 137. setting_UI ends its slide at the same sum, so the two must change
        // together.
        close->setPosition(gridPoint({kTitlePlace.x, kCloseY + meta::bannerHeight()}));
        close->addTouchEventListener([this](Button&, TouchEventType type) {
            if (type == TouchEventType::Ended) menuCloseCallback_Cancel();
        });
        m_pCloseBtn = addChild(std::move(close), 3);
    }
    if (auto getAll = buttons.fnCreateBtn("New_Resource/ui/btn_getall0001.png", "New_Resource/ui/btn_getall0002.png",
                                          "New_Resource/ui/btn_getall_off.png")) {
        getAll->setPosition(gridPoint(kGetAllPlace));
        getAll->addTouchEventListener([this](Button&, TouchEventType type) {
            if (type == TouchEventType::Ended) menuCloseCallback_GetAll();
        });
        m_pGetAllBtn = addChild(std::move(getAll), 3);
    }
    // The caption is a child of the popup and not of the button, so whatever moves or hides the
    // button has to do the same to the caption, as setting_UI, makeRoomForTabBar and
    // fnMissionUISetting do.
    auto caption = labels.fnLabelCreate(uiText(kGetAllText), "", kGetAllSize);
    caption->setPosition(gridPoint(kGetAllPlace));
    // The bounding box takes in the button's scale: a button 200 wide leaves 144 for the words.
    if (m_pGetAllBtn) GameLabelMgr::fnFitWidth(caption.get(), kGetAllRoom * m_pGetAllBtn->getBoundingBox().size.width);
    whiteOnPaper(caption.get());
    m_pGetAllLabel = addChild(std::move(caption), 100);

    auto coins = labels.fnLabelCreate("0", "bold", kCoinSize);
    coins->setPosition(gridPoint(kCoinPlace));
    m_pCoinLabel = addChild(std::move(coins), 100);
    // As a child of the label the icon follows its slides by itself, but a text of another width
    // needs placeCoinIcon again.
    m_pCoinIcon = m_pCoinLabel->addChild(images.fnCreateImgAtCash("icon_coin_a0001.png"), 100);
    placeCoinIcon();
}

// Makes the parts of one row around a common centre and leaves the changing texts empty;
// setting_Mission fills them and chooses which parts show.
void UIMission::buildRow(MissionRow& row, int index, Size inner) {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    // Slot pictures are numbered from 1 to 9, so row 8 takes colour 9 and row 9 starts again at 1.
    const int colour = index % kSlotColours + 1;
    const bool thin = narrow();
    const float h = m_fSlotHeight;
    const auto i = static_cast<float>(index);
    // With a slot 100 high in an inside 840 high, row 0 is centred at 790 and row 1 at 706. On a
    // narrow screen both the step and the first half slot shrink, to 76.44 and 45.5.
    const Vec2 centre{inner.width / 2, thin ? inner.height - kNarrowScale * (kRowStep * h * i + 0.5F * h)
                                            : inner.height - kRowStep * h * i - 0.5F * h};
    // Only the sideways offset has a narrow form; the upright one is used as it is on both
    // screens.
    const auto at = [&](RowOffset offset) { return centre + Vec2{thin ? offset.narrowDx : offset.dx, offset.dy}; };
    row.kind = mission::kindAtRow(index);

    if (auto fill = images.fnCreateImg(fmt::format("New_Resource/ui/package_slot_gage{:04d}.png", colour))) {
        auto gauge = std::make_unique<ProgressTimer>(fill->getSpriteFrame(), ProgressTimer::Type::Bar);
        // The midpoint on the left edge and a change rate along x alone make the bar grow from
        // left to right at its full height.
        gauge->setMidpoint({0, 0.5F});
        gauge->setBarChangeRate({1, 0});
        gauge->setPercentage(100);
        gauge->setPosition(centre);
        row.gauge = m_pList->addChild(std::move(gauge), 0);
    }
    if (auto slot = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
            fmt::format("New_Resource/ui/package_slot_on{:04d}.png", colour),
            fmt::format("New_Resource/ui/package_slot_on_touch{:04d}.png", colour))) {
        slot->setPosition(centre);
        // The listener keeps a reference to the row itself, so the entries of m_rows must stay
        // where they are in memory as long as the button lives.
        slot->addTouchEventListener([this, &row](Button&, TouchEventType type) {
            if (type == TouchEventType::Ended) touchEvent_Button(row);
        });
        row.slot = m_pList->addChild(std::move(slot), 1);
    }
    const auto text = [&](float size, const std::string& style, Size box, RowOffset offset, int z, bool shaded) {
        // A text with a box is written from the left, so names of different lengths start on one
        // line; one without a box is centred on its place.
        auto label = labels.fnLabelCreate("", style, size, box, box.width > 0 ? HAlign::Left : HAlign::Centre);
        label->setPosition(at(offset));
        if (shaded) addSoftShadow(label.get());
        return m_pList->addChild(std::move(label), z);
    };
    const auto picture = [&](std::unique_ptr<Sprite> made, RowOffset offset, int z) {
        if (made) made->setPosition(at(offset));
        return m_pList->addChild(std::move(made), z);
    };
    row.name = text(kNameSize, "bold", kTextBox, kNameAt, 2, true);
    row.description = text(kSmallSize, "", kTextBox, kDescriptionAt, 3, true);
    row.coinIcon = picture(images.fnCreateImgAtCash("icon_coin_a0001.png"), kCoinIconAt, 4);
    row.reward = text(kNameSize, "bold", kRewardBox, kRewardAt, 5, false);
    // Two plates and two texts share this place. setting_Mission shows one pair at a time: the
    // count while a tier is running, the complete label once it can be claimed.
    row.numberBack = picture(images.fnCreateImg("New_Resource/ui/slot_numberback_b.png"), kNumberAt, 6);
    row.completeNumberBack = picture(images.fnCreateImg("New_Resource/ui/slot_numberback_bt.png"), kNumberAt, 6);
    row.progress = text(kSmallSize, "", {}, kNumberAt, 7, false);
    // The count stands on a coloured plate; the paper skin's cards are white, so its other row texts keep their ink.
    whiteOnPaper(row.progress);
    row.icon = picture(images.fnCreateImg(missionIcon(row.kind)), kIconAt, 8);
    // The longer side is fitted and the shape kept: an icon of 168 by 120 gets scale 0.5 and is
    // drawn 84 by 60.
    if (row.icon) {
        const Size own = row.icon->getContentSize();
        if (const float side = std::max(own.width, own.height); side > 0) row.icon->setScale(kMissionIconSide / side);
    }
    row.clearMark = picture(images.fnCreateImg("New_Resource/ui/icon_clear_font0001.png"), kClearAt, 9);
    row.completeLabel = text(kSmallSize, "", {}, kNumberAt, 10, false);
    if (row.completeLabel) {
        row.completeLabel->setString(uiText(kCompleteText));
        row.completeLabel->setColor(kCompleteColour);
    }
    // Comes last and multiplies the scale a part already has, so that the icon keeps its fit: 0.5
    // becomes 0.455. Setting 0.91 outright would undo it.
    if (thin)
        for (Node* part : std::initializer_list<Node*>{row.gauge, row.slot, row.name, row.description, row.coinIcon,
                                                       row.reward, row.numberBack, row.completeNumberBack, row.progress,
                                                       row.icon, row.clearMark, row.completeLabel})
            if (part) part->setScale(part->getScale() * kNarrowScale);
}

// Hiding stops here without ending the ticker, which takes itself off the schedule at its next
// tick. Showing refreshes the rows as well, since progress may have changed while the popup was
// hidden.
void UIMission::setShow_MissionUI(bool show) {
    setVisible(show);
    if (!show) return;
    setting_UI();
    setting_Mission();
    schedule(
        "tick_for_Mission", [this](float) { tick_for_Mission(); }, kCoinTick);
}

void UIMission::setting_UI() {
    const auto slide = [](Node* part, Vec2 from, Vec2 to) {
        if (!part) return;
        // A slide left over from an earlier showing would go on pulling the part, so it is ended
        // before the part is put at its start.
        part->stopAllActions();
        part->setPosition(gridPoint(from));
        part->runAction(meta::entrance(gridPoint(to)));
    };
    // The list does not go through slide: listHome already gives a scene point, and its scale is
    // set again from the present screen height.
    if (m_pList) {
        const Vec2 home = listHome();
        m_pList->stopAllActions();
        m_pList->setPosition(home + Vec2{kListShift, 0});
        m_pList->setScale(listScale());
        m_pList->runAction(meta::entrance(home));
    }
    slide(m_pTitle, {kTitlePlace.x, kTitleStartY}, kTitlePlace);
    slide(m_pCloseBtn, {kTitlePlace.x, kCloseStartY}, {kTitlePlace.x, kCloseY + meta::bannerHeight()});
    slide(m_pMissionIcon, rowPlace({kIconStartX, kIconPlace.y}), rowPlace(kIconPlace));
    if (m_pCounter && m_pCounter->getParent() == this)
        slide(m_pCounter, rowPlace({kCounterStartX, kCounterPlace.y}), rowPlace(kCounterPlace));
    slide(m_pGetAllBtn, rowPlace({kGetAllStartX, kGetAllPlace.y}), rowPlace(kGetAllPlace));
    slide(m_pGetAllLabel, rowPlace({kGetAllStartX, kGetAllPlace.y}), rowPlace(kGetAllPlace));
    setting_Have_Coin_LB();
}

// Brings each row into one of three states: cleared, running or ready to claim. The number of
// ready rows then drives the counter, the get-all button and the marks outside the list. Call it
// after anything that changes progress or claims a tier, because row.tier is renewed here.
void UIMission::setting_Mission() {
    int complete = 0;
    for (int i = 0; i < m_nRows; ++i) {
        MissionRow& row = m_rows[static_cast<std::size_t>(i)];
        if (row.kind < 0) continue;
        // All parts that depend on the state are hidden first, so each branch below needs to show
        // only its own.
        for (Node* part :
             std::initializer_list<Node*>{row.coinIcon, row.progress, row.numberBack, row.completeNumberBack,
                                          row.reward, row.clearMark, row.completeLabel})
            if (part) part->setVisible(false);
        row.tier = mission::currentTier(row.kind);
        // A cleared kind keeps the words of its last tier.
        const MissionData* words = row.tier ? row.tier : mission::tierBefore(row.kind);
        if (words) {
            if (row.name) row.name->setString(uiText(words->MissionNameIndex));
            if (row.description)
                row.description->setString(formatText(uiText(words->MissionTextIndex), words->ClearLimitCount));
        }
        // No current tier means that the kind is cleared. Its gauge is not touched here; buildRow
        // starts it full.
        if (!row.tier) {
            if (row.clearMark) row.clearMark->setVisible(true);
            continue;
        }
        if (row.coinIcon) row.coinIcon->setVisible(true);
        if (row.reward) {
            row.reward->setVisible(true);
            row.reward->setString(fmt::format("{}", row.tier->RewardCount));
        }
        const int progress = mission::progress(*row.tier);
        const int limit = row.tier->ClearLimitCount;
        if (progress < limit) {
            if (row.numberBack) row.numberBack->setVisible(true);
            if (row.progress) {
                row.progress->setVisible(true);
                row.progress->setString(fmt::format("{}/{}", progress, limit));
            }
            // A progress of 3 out of 20 gives 15 percent. The test on the limit keeps a zero from
            // being divided by.
            if (row.gauge) row.gauge->setPercentage(limit > 0 ? 100.0F * static_cast<float>(progress) / limit : 100);
            // Ends the blinking that a finished tier may have left on the now hidden label.
            if (row.completeLabel) row.completeLabel->stopAllActions();
            continue;
        }
        if (row.completeNumberBack) row.completeNumberBack->setVisible(true);
        if (row.completeLabel) {
            row.completeLabel->setVisible(true);
            // Every refresh passes here, so the old blink is ended and full opacity put back
            // first; otherwise blinks would pile up or start half faded. One round lasts 0.4 + 0.4
            // + 0.3 = 1.1 seconds.
            row.completeLabel->stopAllActions();
            row.completeLabel->setOpacity(255);
            row.completeLabel->runAction(
                repeatForever(sequence({fadeTo(kBlinkTime, 0), fadeTo(kBlinkTime, 255), delay(kBlinkRest)})));
        }
        if (row.gauge) row.gauge->setPercentage(100);
        ++complete;
    }
    const bool any = complete > 0;
    showClaimable(any);
    if (m_pGetAllLabel) {
        // Paper's disabled button is pale, so its caption is written in grey ink there and not in white.
        if (any)
            m_pGetAllLabel->setColor(kWhite);
        else
            m_pGetAllLabel->setColor(isPaperSkin() ? kPaperGreyCaption : kGreyCaption);
    }
    if (m_pGetAllBtn) m_pGetAllBtn->setEnabled(any);
    // Counts the rewards waiting to be claimed, not the missions cleared: 2 ready rows out of 12
    // read "2/12", and go back to "0/12" once claimed if no next tier is complete.
    if (m_pCounter) m_pCounter->setString(fmt::format("{}/{}", complete, m_nRows));
}

// Works from the mission table instead of the rows, so the marks can be renewed without rewriting
// the list.
void UIMission::setting_Mission_for_MainHud() {
    showClaimable(mission::anyClaimable());
}

// Gives one answer to both the main HUD's indicator and the tab bar's mark, so the two agree. The
// cast yields null when the HUD popup is not there, and the mark is null until the tab bar is
// made.
void UIMission::showClaimable(bool any) {
    if (UIManager* ui = popups())
        if (auto* hud = dynamic_cast<UIMainHud*>(ui->popup(Popup::MainHud))) hud->fnMissionIndicatorAction(any);
    if (m_tabBar.mark) m_tabBar.mark->setVisible(any);
}

// Writes the full total at once, so a count that was still running has nothing left to add. The
// icon is placed after the text, whose width decides where it stands.
void UIMission::setting_Have_Coin_LB() {
    if (!m_pCoinLabel) return;
    m_pCoinLabel->stopAllActions();
    m_pCoinLabel->setPosition(gridPoint({kCoinPlace.x, kCoinStartY}));
    m_pCoinLabel->setString(fmt::format("{}", UserSaveData::getInstance()->m_nCoin));
    m_pCoinLabel->runAction(meta::entrance(gridPoint(kCoinPlace)));
    placeCoinIcon();
}

void UIMission::fnUpdateCoin() {
    if (!m_pCoinLabel) return;
    m_pCoinLabel->setString(fmt::format("{}", UserSaveData::getInstance()->m_nCoin));
    placeCoinIcon();
}

void UIMission::placeCoinIcon() {
    if (m_pCoinLabel) meta::placeCoinIcon(*m_pCoinLabel, m_pCoinIcon);
}

// Runs every 0.1 seconds while the popup is visible, but moves the number only after
// Delete_ActionImage has raised m_bCounting.
void UIMission::tick_for_Mission() {
    if (!isVisible()) {
        unschedule("tick_for_Mission");
        return;
    }
    if (!m_bCounting || !m_pCoinLabel) return;
    const int coins = UserSaveData::getInstance()->m_nCoin;
    // The label's own text is the state of the count, so it must hold a bare number.
    const int shown = std::atoi(m_pCoinLabel->getString().c_str());
    // From 100 to 120 the label goes 105, 110 and then up by ones, 12 ticks in all. A step of five
    // is taken only when at least 11 are missing, so it cannot overshoot. A total that has fallen
    // is shown at once.
    if (shown < coins)
        m_pCoinLabel->setString(fmt::format("{}", coins - shown < kNearCoins ? shown + 1 : shown + kFarStep));
    else if (shown > coins)
        m_pCoinLabel->setString(fmt::format("{}", coins));
    else
        m_bCounting = false;
    placeCoinIcon();
}

// Touches on a row without a finished tier do nothing, though its button stays enabled.
void UIMission::touchEvent_Button(MissionRow& row) {
    if (!meta::touchesOn() || !row.tier || !mission::complete(*row.tier)) return;
    // Bound to the tier's record and not to row.tier, which setting_Mission below replaces with
    // the next tier.
    const MissionData& tier = *row.tier;
    playClick();
    sendMissionEvent(tier);
    UIManager* ui = popups();
    ui->fnUpdateCoinLock();
    ui->fnBluePopupShow(kMissionRewardKind, uiText(kRewardTitleText), "", tier.RewardCount, false, kRewardBoardOffset);
    mission::claim(tier);
    setting_Mission();
    // Saved after the claim, so that what is stored already includes it.
    UserSaveData::getInstance()->Save_MissionData_Server();
}

void UIMission::menuCloseCallback_Cancel() {
    if (!meta::touchesOn()) return;
    playClick();
    setVisible(false);
}

void UIMission::menuCloseCallback_GetAll() {
    if (!meta::touchesOn()) return;
    playClick();
    // claimNext adds to this sum, so it has to start from zero on each press.
    m_nGetAllCoins = 0;
    get_All();
}

// Claims at most one tier and tells whether it did. It asks for the current tier afresh instead of
// using row.tier, which is out of date between claims. The loop in get_All ends only because a
// claimed tier stops being current.
bool UIMission::claimNext() {
    for (const int kind : mission::kindsInTable()) {
        const MissionData* tier = mission::currentTier(kind);
        if (!tier || !mission::complete(*tier)) continue;
        sendMissionEvent(*tier);
        // The sum stops at the largest int instead of wrapping to a negative number, which get_All
        // would take for no reward.
        m_nGetAllCoins = saturatingAdd(m_nGetAllCoins, tier->RewardCount);
        mission::claim(*tier);
        return true;
    }
    return false;
}

void UIMission::get_All() {
    // Each claim may make the kind's next tier current and complete too, so the walk starts over after every claim.
    while (claimNext()) {
    }
    UIManager* ui = popups();
    // The rewards of all claims are shown as one sum. With nothing earned that is skipped, but the
    // rows are still refreshed and the data saved.
    if (m_nGetAllCoins > 0) {
        ui->fnUpdateCoinLock();
        ui->Make_Get_Action(nullptr, m_nGetAllCoins, false, false, 0);
    }
    setting_Mission();
    UserSaveData::getInstance()->Save_MissionData_Server();
}

void UIMission::fnMissionTapInit() {
    // Makes the bar once; a second call would otherwise add another bar and lower the row and the
    // list again.
    if (m_tabBar.back) return;
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // Over the header's texts too: the bar covers the counter row whole rather than letting its words show through.
    Sprite* back = addChild(images.fnCreateImg("New_Resource/ui/package_tap_back.png"), kTabBarZ);
    if (!back) return;
    m_tabBar.back = back;
    back->setPosition(gridPoint(kTabBarPlace));
    // Drawn for the design's width, it shrinks on a narrower screen as on a shorter one.
    back->setScale(GameMath::fnScreenViewSizeScale());
    const Size own = back->getContentSize();
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    const GameButtonMgr& buttons = *GameButtonMgr::getShareGameButtonMgr();
    for (std::size_t i = 0; i < 2; ++i) {
        // Places inside the bar use its unscaled size, since its scale applies to its children
        // too: a bar 400 wide has its tabs at 108 and 292.
        const Vec2 at{own.width * kTabAcross[i], own.height / 2};
        const int tab = static_cast<int>(i) + 1;
        if ((m_tabBar.on[i] = back->addChild(images.fnCreateImg("New_Resource/ui/package_tap_on.png"))))
            m_tabBar.on[i]->setPosition(at);
        if (auto off =
                buttons.fnCreateBtn("New_Resource/ui/package_tap_off.png", "New_Resource/ui/package_tap_off.png")) {
            off->setPosition(at);
            off->addTouchEventListener([this, tab](Button&, TouchEventType type) { CBMIssionBtn(tab, type); });
            m_tabBar.off[i] = back->addChild(std::move(off));
        }
        auto label = labels.fnLabelCreate(uiText(kTabTexts[i]), "", kTabTextSize);
        label->setPosition(at);
        m_tabBar.label[i] = back->addChild(std::move(label), 1);
    }
    Label* right = m_tabBar.label[1];
    // The mark is a child of the missions caption, so it moves with the word: 100 wide, it puts
    // the mark at 110, ten past its end.
    if ((m_tabBar.mark = right->addChild(images.fnCreateImg("New_Resource/ui/mission_mark_exclam.png")))) {
        const Size words = right->getContentSize();
        // Hung by its left edge, so the mark stands beside the word instead of over its last letter.
        m_tabBar.mark->setAnchorPoint({0, 0.5F});
        m_tabBar.mark->setPosition({words.width * kTabMarkAcross, words.height / 2});
    }
    // Has to come after the bar is scaled and placed, because it measures the bar as drawn.
    makeRoomForTabBar();
}

// Takes and returns grid points, so its result still has to go through gridPoint. The drop is what
// makeRoomForTabBar worked out.
Vec2 UIMission::rowPlace(Vec2 place) const {
    return {place.x, place.y - m_fRowDrop};
}

Vec2 UIMission::listHome() const {
    return gridPoint(kListPlace + Vec2{0, meta::bannerHeight() - m_fListDrop});
}

// Works in grid points for the row and in scene units for the list; perGrid changes one to the
// other, 1.6 on a screen 1280 high. There a bar 112 high has a half height of 35.
void UIMission::makeRoomForTabBar() {
    const float perGrid = director().getVisibleSize().height / kGridHeight;
    const auto halfHeight = [perGrid](const Node* part) {
        return part ? part->getBoundingBox().size.height / 2 / perGrid : 0.0F;
    };
    // The bar stands on the header's row, so the row steps down below it, and the list's top below the row.
    const float rowHalf = std::max(halfHeight(m_pMissionIcon), halfHeight(m_pGetAllBtn));
    // With a bar half of 35 and a row half of 30 the row goes to 707.2 - 35 - 4 - 30 = 638.2, a
    // drop of 46.8 from 685. A row that is already low enough is not raised.
    const float rowY = kTabBarPlace.y - halfHeight(m_tabBar.back) - kTabBarGap - rowHalf;
    m_fRowDrop = std::max(0.0F, kIconPlace.y - rowY);
    if (m_pList) {
        const float listTop = listHome().y + m_pList->getBoundingBox().size.height / 2;
        // How far the list's top rises above the line one gap below the row, in scene units. It is
        // measured from listHome and not from the list's position, which may be in the middle of a
        // slide.
        const float cut = listTop - gridPoint({0, rowY - rowHalf - kTabBarGap}).y;
        if (cut > 0) {
            // The list keeps its foot and gives up the height at its top.
            const Size view = m_pList->getContentSize();
            // The cut is measured as drawn but the content size is unscaled: at scale 0.8 a cut of
            // 80 takes 100 off the height.
            m_pList->setContentSize({view.width, view.height - cut / m_pList->getScaleY()});
            // The list hangs by its centre, so losing 80 at the top moves the centre down by 40,
            // which is 25 grid points at 1.6. Dropping it by the whole cut would move its foot as
            // well.
            m_fListDrop = cut / 2 / perGrid;
        }
    }
    const auto settle = [](Node* part, Vec2 to) {
        if (!part) return;
        // A part still on its way in goes on to its new place; one at rest steps there.
        if (!part->hasRunningActions()) {
            part->setPosition(to);
            return;
        }
        part->stopAllActions();
        part->runAction(meta::entrance(to));
    };
    settle(m_pMissionIcon, gridPoint(rowPlace(kIconPlace)));
    if (m_pCounter && m_pCounter->getParent() == this) settle(m_pCounter, gridPoint(rowPlace(kCounterPlace)));
    settle(m_pGetAllBtn, gridPoint(rowPlace(kGetAllPlace)));
    settle(m_pGetAllLabel, gridPoint(rowPlace(kGetAllPlace)));
    settle(m_pList, listHome());
}

void UIMission::CBMIssionBtn(int tab, TouchEventType type) {
    if (type == TouchEventType::Ended) fnMissionUISetting(tab);
}

// Any tab but 2 hides the missions' parts; the title, coins and close button stay on both. The
// counter is named besides its icon for the case in which it is the popup's own child.
void UIMission::fnMissionUISetting(int tab) {
    const bool missions = tab == kMissionsTab;
    for (Node* part : std::initializer_list<Node*>{m_pList, m_pCounter, m_pMissionIcon, m_pGetAllBtn, m_pGetAllLabel})
        if (part) part->setVisible(missions);
    // The lit face marks the tab shown; the other tab keeps its touchable dim face.
    const std::array<bool, 2> shown{!missions, missions};
    for (std::size_t i = 0; i < 2; ++i) {
        if (m_tabBar.on[i]) m_tabBar.on[i]->setVisible(shown[i]);
        if (m_tabBar.off[i]) m_tabBar.off[i]->setVisible(!shown[i]);
        if (m_tabBar.label[i]) m_tabBar.label[i]->setColor(tabCaption(shown[i]));
    }
}

// The faces are set even when there is no bar; only the slide from the right is skipped then.
void UIMission::fnMissionTapShow(int tab) {
    fnMissionUISetting(tab);
    if (!m_tabBar.back) return;
    m_tabBar.back->stopAllActions();
    m_tabBar.back->setPosition(gridPoint({kTabBarStartX, kTabBarPlace.y}));
    m_tabBar.back->runAction(
        sequence({delay(kTabBarDelay), easeElasticOut(moveTo(kTabBarSwing, gridPoint(kTabBarPlace)), kTabBarPeriod)}));
}

// Finds the row by its slot button and sends out one coin for each coin of the reward. An unknown
// sender, a cleared row or a reward below 1 sends none. The tier is read from the row, so the
// burst has to start before the row moves on to its next tier.
void UIMission::ClearAction_Coin(Node* sender) {
    if (!sender || !sender->getParent()) return;
    const MissionRow* owner = nullptr;
    for (const MissionRow& row : m_rows)
        if (row.slot == sender) owner = &row;
    if (!owner || !owner->tier || owner->tier->RewardCount < 1) return;
    // The slot lies in the scrolled and scaled list, so its place goes through world space to
    // reach the popup's own, where the coins are added.
    const Vec2 start = convertToNodeSpace(sender->getParent()->convertToWorldSpace(sender->getPosition()));
    const Vec2 target = gridPoint(kCoinPlace);
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    for (int i = 0; i < owner->tier->RewardCount; ++i) {
        // Over the popup's own parts, but within it, so that a dialog in front of it stays in front of them too.
        Sprite* coin = addChild(images.fnCreateImgAtCash("icon_coin_b.png"), kBurstZ);
        if (!coin) return;
        coin->setPosition(start);
        const auto dx = static_cast<float>(randomInt(-kBurstSpread, kBurstSpread));
        const auto dy = static_cast<float>(randomInt(-kBurstSpread, kBurstSpread));
        const auto hop = static_cast<float>(randomInt(kBurstLowHop, kBurstHighHop));
        // With dx 40 and hop 60 the coin moves 40, 20 and 10 sideways at heights of 60, 20 and 10.
        // The random wait spreads the arrivals: a flight lasts between 1.8 and 2.5 seconds.
        coin->runAction(sequence(
            {jumpTo(kFirstHopTime, start + Vec2{dx, dy}, hop, 1), jumpBy(kSecondHopTime, {dx / 2, 0}, hop / 3, 1),
             jumpBy(kThirdHopTime, {dx / 4, 0}, hop / 6, 1), delay(randomFloat(0, kBurstLongestWait)),
             bezierTo(kBurstFlyTime, start + kBurstFirstBend, start + kBurstSecondBend, target),
             call([this, coin] { Delete_ActionImage(coin); })}));
    }
}

void UIMission::Delete_ActionImage(Node* coin) {
    if (coin) coin->removeFromParent();
    // The first coin to land starts the label's count; later ones raise the flag again, which
    // changes nothing while it is still counting.
    m_bCounting = true;
}

} // namespace lumidor
