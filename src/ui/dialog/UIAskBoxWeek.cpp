// The ask box's weekly gift: seven day slots, today's lit, paid plainly by any open slot or Back, doubled by a video.
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Saturating.h"
#include "platform/GameJniHelper.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/TextFormat.h"
#include "ui/PopupKit.h"
#include "ui/RewardKit.h"
#include "ui/dialog/UIAskBox.h"
#include "ui/dialog/UIAskBoxKit.h"
#include "ui/select/UIMainHud.h"

#include <fmt/format.h>

#include <initializer_list>

namespace lumidor {
namespace {

using namespace askbox;

// Days are counted from 0 in the code and the store, so the seventh day is index 6. Only the label
// on a slot adds 1.
constexpr int kLastDay = UIAskBox::kDays - 1;
constexpr int kDayCoins = 50;
constexpr int kLastDayCoins = 300;
/// Days 1 to 4 on the upper row, 5 to 7 on the lower; day 7 is twice as wide.
constexpr std::array<Vec2, UIAskBox::kDays> kSlotAt{
    {{-210, 110}, {-70, 110}, {70, 110}, {210, 110}, {-210, -70}, {-70, -70}, {140, -70}}};
// Coin and amount places are measured inside the slot's own button, not on the board, and the wide
// last slot has its own pair.
constexpr Vec2 kCoinAt{50, 60};
constexpr Vec2 kLastCoinAt{110, 60};
constexpr Vec2 kAmountAt{107, 60};
constexpr Vec2 kLastAmountAt{177, 60};
constexpr float kDayLabelY = 123;
constexpr float kCoinScale = 0.96F;
constexpr float kDayLabelSize = 30;
constexpr float kAmountSize = 40;
constexpr int kSlotZ = 4;
constexpr int kCoinZ = 6;
constexpr int kLabelZ = 100;
constexpr Vec2 kVideoAt{0, -225};
constexpr Vec2 kVideoIconAt{-40, -225};
constexpr Vec2 kCaptionAt{37.5F, -225};
constexpr Vec2 kHeadlineAt{0, 247.5F};
constexpr float kCaptionSize = 45;
constexpr float kHeadlineSize = 30;
constexpr float kGlowFade = 0.5F;
constexpr float kHighlightFade = 0.7F;
constexpr float kHighlightRest = 0.2F;
constexpr Rgb kPaidGrey{170, 170, 170};

constexpr int kWeekGiftTitle = 65;
constexpr int kDoubleText = 42;
constexpr int kDoubleCaption = 63;
constexpr int kHeadlineText = 64;
constexpr int kDayText = 769;
constexpr int kAttendanceWhere = 1;

// Takes the zero-based day: 0 to 5 give 50 and 6 gives 300, so a full week pays 6 * 50 + 300 = 600
// coins. The slot labels and both payments read it, which keeps the number shown equal to the
// number paid.
int coinsFor(int day) {
    return day == kLastDay ? kLastDayCoins : kDayCoins;
}

// Picks between a picture held as a frame in a sheet and one loaded from its own file. Only the
// night skin's plain disabled slot takes the second way.
std::unique_ptr<Sprite> slotLook(const std::string& name, bool frame) {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    return frame ? images.fnCreateImgAtCash(name) : images.fnCreateImg(name);
}

} // namespace

// Builds the seven slots, the video button and the two labels once, all hidden at the end, because
// the same board also serves the other types of the ask box.
void UIAskBox::init_Week_Reward() {
    for (int day = 0; day < kDays; ++day) buildWeekSlot(day);
    Sprite& board = *m_pBoard;
    const Vec2 c = board.getContentSize().centre();
    m_pWeekVideo = addButton(board, "btn_popup_d0001.png", "btn_popup_d0002.png", TextureResType::SheetFrame,
                             c + kVideoAt, kSlotZ, [this] { menuCloseCallback_WeekReward_Ads(); });
    if (m_pWeekVideo) {
        m_pWeekVideo->setVisible(false);
        // The blinking glow belongs to the night skin alone. It is a child of the video button at
        // a negative depth, so it shows and hides along with the button.
        if (!isPaperSkin())
            if (Sprite* glow =
                    addImage(*m_pWeekVideo, "ui/btn_popup_d.png", false, m_pWeekVideo->getContentSize().centre(), -1))
                glow->runAction(repeatForever(sequence(fadeOut(kGlowFade), fadeIn(kGlowFade))));
    }
    m_pWeekCaption = addLabel(board, uiText(kDoubleCaption), "bold", kCaptionSize, c + kCaptionAt, kLabelZ);
    captionStyle(m_pWeekCaption);
    m_pWeekHeadline = addLabel(board, uiText(kHeadlineText), "bold", kHeadlineSize, c + kHeadlineAt, kLabelZ);
    captionStyle(m_pWeekHeadline);
    Week_Reward_VisibleControll(false);
}

// Makes one slot and records its parts in m_aWeek. It only prepares the looks; which of them are
// visible is decided by Week_Reward_VisibleControll at each showing.
void UIAskBox::buildWeekSlot(int day) {
    const bool last = day == kLastDay;
    const bool paper = isPaperSkin();
    const bool todayAtStart = storedWeekGiftDay() == day;
    // The paper skin marks today's slot in its own picture; the night skin lights it with the highlight alone.
    std::string normal = last ? "reward_slot_white_b.png" : "reward_slot_white_a.png";
    if (paper && todayAtStart) normal = last ? "reward_slot_pink_on.png" : "reward_slot_blue_on.png";
    const std::string disabled = last    ? "reward_slot_pink_on.png"
                                 : paper ? "reward_slot_blue_off.png"
                                         : "New_Resource/ui/reward_slot_blue_off.png";
    const bool disabledIsFrame = last || paper;
    // The normal picture is made twice because the button owns each of its looks separately.
    // Pressing therefore changes nothing, and the third look appears once the day is paid and the
    // button disabled.
    auto button = std::make_unique<Button>(
        Looks{slotLook(normal, true), slotLook(normal, true), slotLook(disabled, disabledIsFrame)});
    // Without a picture the slot is dropped and its button pointer stays unset, which
    // Week_Reward_VisibleControll tests before it touches the other parts.
    if (!button->getNormalImage()) return;
    // Each slot calls the same handler with no day number: the gift paid is the one the store says
    // is next, whichever open slot was tapped.
    button->addTouchEventListener([this](Button&, TouchEventType event) {
        if (event == TouchEventType::Ended) menuCloseCallback_WeekReward();
    });
    const Vec2 c = m_pBoard->getContentSize().centre();
    button->setPosition(c + kSlotAt[static_cast<std::size_t>(day)]);
    button->setVisible(false);
    tagWEEKSLOT& slot = m_aWeek[static_cast<std::size_t>(day)];
    slot.button = m_pBoard->addChild(std::make_unique<Menu>(), kSlotZ)->addChild(std::move(button));

    Button& face = *slot.button;
    const Size size = face.getContentSize();
    const Vec2 middle = size.centre();
    if ((slot.back =
             addImage(face, last ? "reward_slot_pink_back.png" : "reward_slot_blue_back.png", true, middle, 0))) {
        if (paper) slot.back->setBlendMode(BlendMode::Add);
        slot.back->setVisible(false);
    }
    const std::string highlight = paper ? (last ? "reward_slot_pink_screen.png" : "reward_slot_blue_screen.png")
                                        : (last ? "reward_slot_pink_on.png" : "reward_slot_blue_on.png");
    if ((slot.highlight = addImage(face, highlight, true, middle, 1))) {
        if (paper) slot.highlight->setBlendMode(BlendMode::Add);
        slot.highlight->setVisible(false);
    }
    const Vec2 coinAt = last ? kLastCoinAt : kCoinAt;
    if ((slot.coin = addImage(face, "icon_coin_b.png", true, coinAt, kCoinZ))) slot.coin->setScale(kCoinScale);
    // The grey coin lies exactly over the bright one, and the two are shown in turn according to
    // whether the day is paid.
    if ((slot.coinOff = addImage(face, "icon_coin_b_off.png", true, coinAt, kCoinZ))) {
        slot.coinOff->setScale(kCoinScale);
        slot.coinOff->setVisible(false);
    }
    slot.day =
        addLabel(face, formatText(uiText(kDayText), day + 1), "bold", kDayLabelSize, {middle.x, kDayLabelY}, kLabelZ);
    slot.amount =
        addLabel(face, std::to_string(coinsFor(day)), "bold", kAmountSize, last ? kLastAmountAt : kAmountAt, kLabelZ);
    for (Label* label : {slot.day, slot.amount}) captionStyle(label);
}

// Prepares the box for the weekly gift. beginType runs first, and the flag reset after it allows
// one video reward for this showing.
void UIAskBox::setting_AskBox_WeekReward() {
    beginType(kWeekReward, kWeekGiftTitle, true);
    m_bWeekVideoTaken = false;
    if (m_pVideoIcon) {
        m_pVideoIcon->setPosition(m_pBoard->getContentSize().centre() + kVideoIconAt);
        m_pVideoIcon->setVisible(true);
    }
    Week_Reward_VisibleControll(true);
    const std::tm now = localTime(wallTime());
    // tm_mon counts from 0, hence the added 1: the fifth of March is sent as "3m5d".
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog(
        "Attendance", "Day", fmt::format("{}m{}d", now.tm_mon + 1, now.tm_mday));
}

// Accepts a video reward only while the weekly gift is the type on show, and only once per
// showing. The first call sets the flag and returns true, and a repeated report gets false until
// setting_AskBox_WeekReward clears it.
bool UIAskBox::fnTakeVideoReward() {
    if (m_nPopupType != kWeekReward || m_bWeekVideoTaken) return false;
    m_bWeekVideoTaken = true;
    return true;
}

// Hides the weekly parts, or shows them and redraws every slot from the stored day. With a stored
// day of 3, slots 0 to 2 are disabled with grey coins, slot 3 is lit, and slots 4 to 6 stay open
// and unlit.
void UIAskBox::Week_Reward_VisibleControll(bool show) {
    for (const tagWEEKSLOT& slot : m_aWeek) setShown(slot.button, show);
    for (Node* element : std::initializer_list<Node*>{m_pWeekVideo, m_pWeekCaption, m_pWeekHeadline})
        setShown(element, show);
    if (!show) return;
    const int next = storedWeekGiftDay();
    const bool paper = isPaperSkin();
    for (int i = 0; i < kDays; ++i) {
        const tagWEEKSLOT& slot = m_aWeek[static_cast<std::size_t>(i)];
        if (!slot.button) continue;
        setShown(slot.back, false);
        if (slot.highlight) {
            // The fade repeats forever, so the one from an earlier showing must be stopped before
            // today's slot starts another; two at once would fight over the opacity.
            slot.highlight->stopAllActions();
            slot.highlight->setVisible(false);
        }
        const bool paid = i < next;
        slot.button->setEnabled(!paid);
        setShown(slot.coinOff, paid);
        setShown(slot.coin, !paid);
        // Paper's day cards are light, so their labels keep the ink there, paid or not.
        for (Label* label : {slot.day, slot.amount}) {
            if (paper)
                GameLabelMgr::getShareGameLabelMgr()->fnColorChange(label);
            else if (label)
                label->setColor(paid ? kPaidGrey : kWhite);
        }
        // Everything below applies to today's slot alone, so it runs at most once in the loop.
        if (i != next) continue;
        setShown(slot.back, !paper);
        if (slot.highlight) {
            slot.highlight->setVisible(true);
            // A fade stopped midway leaves the picture partly transparent, so it is made opaque
            // again before the new one begins.
            slot.highlight->setOpacity(255);
            slot.highlight->runAction(
                repeatForever(sequence(fadeTo(kHighlightFade, 0), fadeTo(kHighlightFade, 255), delay(kHighlightRest))));
        }
        if (m_pWeekCaption) {
            m_pWeekCaption->setString(uiText(kDoubleText));
            if (paper) m_pWeekCaption->setColor(kWhite);
            addSoftShadow(m_pWeekCaption);
        }
    }
}

// Both ways of taking the gift and the video request come through here. The commit also writes out
// whatever the caller has set in the store just before, such as the next day's number.
void UIAskBox::markVisited() const {
    markWeekGiftTaken(wallTime());
    store().commit();
}

// Grants the coins, plays and reports the gain, and moves the stored day on without committing.
// The caller works out both arguments from the stored day: after day index 2 the store holds 3,
// and after index 6 it starts again at 0.
void UIAskBox::payWeekGift(int coins, bool last) {
    grantCoins(coins, false);
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->Make_Get_Action(nullptr, coins, false, false, 0);
    if (GameManager* manager = GameManager::_sm_SharedGameManager)
        manager->fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE::Get, eFIREBASE_COIN_CHANGE_KIND::Attendance, coins);
    const int next = storedWeekGiftDay();
    // Saved with the day it marks, by markVisited, which every taker of the gift calls next: saved apart, a kill
    // between the two would leave today's gift to be taken again.
    store().setInt("WeekRewardNumber", last ? 0 : next + 1);
}

void UIAskBox::menuCloseCallback_WeekReward() {
    if (!acceptsTouches() || !isVisible()) return;
    // Both counters are read before payWeekGift, which overwrites the stored day; read afterwards,
    // the amount and the reported count would belong to tomorrow.
    const int next = storedWeekGiftDay();
    const int counted = store().getInt("StaticWeekRewardNumber");
    const int coins = coinsFor(next);
    payWeekGift(coins, next == kLastDay);
    // The running count does not restart with the week. If it is 0 it is seeded from the day: with
    // day index 3 the result is 4 and "4_50" is sent. With a count of 7 and day index 0 it becomes
    // 8, sent as "8_50".
    const int paidDays = saturatingAdd(counted != 0 ? counted : next, 1);
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog("DailyGift", "DailyGift",
                                                                      fmt::format("{}_{}", paidDays, coins));
    store().setInt("StaticWeekRewardNumber", paidDays);
    markVisited();
    GameManager* manager = GameManager::_sm_SharedGameManager;
    if (manager) manager->fnFirstGoogleLogin();
    setVisible(false);
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->fnLastGameStartPopup();
    if (manager) manager->fnXMasTopDecoVisible(false);
}

// Pays no coins and does not move the stored day. It marks the visit and asks for the video,
// leaving the box open.
void UIAskBox::menuCloseCallback_WeekReward_Ads() {
    if (!acceptsTouches() || !isVisible()) return;
    markVisited();
    GameManager* manager = GameManager::_sm_SharedGameManager;
    if (!manager) return;
    requestRewardVideo(kAttendanceWhere, true);
    manager->fnXMasTopDecoVisible(false);
}

// Pays the plain gift without asking whether the box is visible or takes touches, so each call
// pays a day; the caller must know that one is due. Beyond what a tapped slot does, it sends a
// resource event and starts the mission indicator on the main HUD.
void UIAskBox::menuCloseCallback_WeekReward_Normal() {
    const int next = storedWeekGiftDay();
    const int coins = coinsFor(next);
    payWeekGift(coins, next == kLastDay);
    GameJniHelper::getShareGameJniHelper()->fnGameAnalyticsResourceEventJNI(
        GAME_ANALYTICS_FLOW_TYPE::Source, "Coin", coins, "DailyCoin", fmt::format("{}coins", coins));
    markVisited();
    GameManager* manager = GameManager::_sm_SharedGameManager;
    if (manager) manager->fnFirstGoogleLogin();
    UIManager* ui = UIManager::_sm_SharedUIManager;
    // The popup can be absent or of another type; the cast then gives null and the indicator is
    // skipped.
    if (ui)
        if (auto* hud = dynamic_cast<UIMainHud*>(ui->popup(Popup::MainHud))) hud->fnMissionIndicatorAction(true);
    setVisible(false);
    if (ui) ui->fnLastGameStartPopup();
    if (manager) manager->fnXMasTopDecoVisible(false);
}

} // namespace lumidor
