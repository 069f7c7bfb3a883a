/*
 * Shows the day's missions as a step with a gauge, reward markers and one button that either pays
 * a reward or starts the next game. Each path that draws first takes a fresh snapshot from
 * todaysDailyStep, so nothing of the day is kept between calls except m_bAllClear. UIShow sets the
 * whole view at once. When a step moves on, fnNextStepShow plays the old one out,
 * fnChangeInfomation brings the new one in, and fnNextStepActionComplete gives the button back,
 * chained by timed actions. The members are raw pointers into the scene tree, so a part that is
 * removed must have its pointer cleared in the same place.
 */
#include "ui/meta/UIDailyMission.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Saturating.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "ui/PopupKit.h"
#include "ui/RewardKit.h"
#include "ui/meta/MetaKit.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

namespace lumidor {
namespace {

/// The page of the medal, its glow and leaves, drawn only on a day whose steps are all done.
constexpr const char* kMedalSheet = "New_Resource/ui/daily_medal.png";
constexpr int kTitleText = 244;
constexpr int kStartText = 353;
// First of a run of texts, one per step: step 1 reads 354 and step 2 reads 355.
constexpr int kFirstStepText = 354;
constexpr int kLaterText = 357;
constexpr int kRewardCaptionText = 363;
constexpr int kHintText = 350;
constexpr int kDoneText = 246;
constexpr int kTomorrowText = 247;
// Base of the game names, indexed by the zero-based game number: game 3 reads text 203.
constexpr int kGameNameText = 200;
constexpr int kRewardTitleText = 235;
constexpr int kRewardBodyText = 361;
constexpr int kDailyRewardKind = 2;
// Slots under the gauge. Reward numbers wrap at this count, so number 6 hangs where number 1 does.
constexpr int kMissionsPerStep = 5;

// Places in the 720 by 1280 design space.
constexpr Vec2 kCentre{360, 640};
constexpr float kCloseY = 149;
constexpr Vec2 kTitleAt{360, 1220};
constexpr Vec2 kCoinAt{630, 1217};
constexpr Vec2 kStartAt{360, 293};
constexpr Vec2 kGaugeAt{360, 538};
constexpr Vec2 kGameNameAt{360, 635};
constexpr Vec2 kHintAt{360, 1027};
constexpr Vec2 kTabAt{360, 1106};
constexpr Vec2 kCongratsAt{360, 1050};
constexpr Vec2 kDoneAt{360, 950};
constexpr Vec2 kTomorrowAt{360, 344};
constexpr Vec2 kGameIconAt{360, 830};
constexpr Vec2 kClearIconAt{360, 666};
constexpr Vec2 kLeavesAt{360, 536};
constexpr float kGameIconScale = 1.2F;
constexpr float kGameIconPeak = 1.44F;
constexpr float kScreenWidth = 720;
constexpr float kDrop = 100;

constexpr float kTitleSize = 40;
constexpr float kCoinSize = 30;
constexpr float kCaptionSize = 37;
constexpr float kGameNameSize = 32;
constexpr float kHintSize = 24;
constexpr float kStepSize = 32;
constexpr float kBigSize = 40;
constexpr float kAmountSize = 23;
constexpr Rgb kGreyCaption{166, 166, 166};

// Markers hang under the gauge, one slot of five per mission number.
constexpr float kMarkerPitch = 108;
// Half the pitch, which puts each marker in the middle of its slot: 54 for the first, 486 for the
// fifth.
constexpr float kMarkerFirst = 54;
constexpr float kMarkerTop = -5;
constexpr float kMarkerCoinScale = 1.06F;
// This and the next two are shares of the tag's own size, so they hold if the tag picture changes
// size.
constexpr Vec2 kMarkerCoinAt{0.5F, 0.558F};
constexpr Vec2 kMarkerCheckAt{0.694F, 0.653F};
constexpr Vec2 kMarkerAmountAt{0.5F, 0.195F};

// Measured in the clear icon's own space, since the stars are its children and move with it.
constexpr std::array<Vec2, 3> kStarAt{{{60, 80}, {400, 248}, {100, 340}}};
// No delay may exceed kStarCycle: the rest of the cycle is waited out as kStarCycle minus the
// delay, which for the first star is exactly zero.
constexpr std::array<float, 3> kStarDelay{1.5F, 0.0F, 1.0F};
constexpr float kStarCycle = 1.5F;
constexpr float kStarScale = 1.7F;
constexpr int kLeafCount = 5;

UIManager* popups() {
    return UIManager::_sm_SharedUIManager;
}

// May come back null. Callers hand the result straight to addChild and test what that returns, so
// a missing picture leaves its member null instead of stopping the build.
std::unique_ptr<Sprite> sheet(const std::string& name) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(name);
}

std::unique_ptr<Sprite> file(const std::string& name) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImg(name);
}

std::unique_ptr<Label> label(const std::string& text, const std::string& style, float size) {
    return GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text, style, size);
}

// Accepts null because a picture may be missing and parts such as the leaves come and go during
// the screen's life.
template <class Part>
void setShown(Part* part, bool shown) {
    if (part) part->setVisible(shown);
}

Action fadeInLater(float wait, float time) {
    return sequence({delay(wait), fadeIn(time)});
}

// Events 1 and 2 double the coins of a daily reward; other values pay it plain.
bool eventDoubles() {
    const int event = GameData::getShareGameData()->fnGetCurrentEventInfo();
    return event == 1 || event == 2;
}

} // namespace

// Looks at the rewards alone. Unlike payableNow it doesn't ask whether the step is finished, so it
// can be true while payableNow returns null.
bool DailyStepState::anyDue() const {
    return std::ranges::any_of(rewards, [this](const tagDAILYMISSIONREWARDINFO& reward) { return due(reward); });
}

// The result points into this object's own rewards, so it is valid only while the snapshot lives.
// With 5 missions, 3 done goes on to look for a due reward, while 0 or 5 done gives null. The test
// for missions above zero also keeps the remainder from dividing by zero.
const tagDAILYMISSIONREWARDINFO* DailyStepState::payableNow() const {
    // A finished step is paid by the game manager alone, so its unclaimed mid-step reward lapses.
    if (missions <= 0 || done % missions == 0) return nullptr;
    // The first due reward in table order wins, so one press pays one reward.
    for (const tagDAILYMISSIONREWARDINFO& reward : rewards)
        if (due(reward)) return &reward;
    return nullptr;
}

std::optional<DailyStepState> todaysDailyStep() {
    CGameDataMgr& tables = *CGameDataMgr::getShareGameDataManager();
    const tagDAILYMISSIONDATA* record = tables.fnGetDailyMissionData();
    // A day whose record lists no missions has nothing to count or show.
    if (!record || record->Mission.empty()) return std::nullopt;
    DailyStepState day;
    // The step also picks the tab's text, so a stored 0 is read as 1 and anything too high as the
    // last step.
    day.step = std::clamp(tables.getDailyMissionClearStep(), 1, kDailySteps);
    day.list = record->Mission;
    day.missions = static_cast<int>(day.list.size());
    // A plain count, which the views then use as the index of the next mission. That fits only
    // while missions are finished in list order.
    day.done = static_cast<int>(std::ranges::count_if(day.list, &tagBASICDAILYMISSION::done));
    const GameData& data = *GameData::getShareGameData();
    day.paid = data.fnGetDailyMissionRewardNumber();
    for (const tagDAILYMISSIONREWARDINFO* reward : data.fnGetCurrentStepDailyReward(day.step))
        if (reward) day.rewards.push_back(*reward);
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    // Taken from the manager's flag, not worked out from the counts above; without a manager the
    // day counts as not cleared.
    day.allClear = manager && manager->getDailyMissionCompleteReward();
    return day;
}

// Builds the parts that last for the screen's life. What depends on the day, such as the markers,
// centre icon and leaves, is made later by the show methods.
void UIDailyMission::initUI() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const int skin = images.getSkinIndex();
    // Only these two skins get a background of their own here; with others m_pBackground stays
    // null.
    if (skin == kNightSkin || skin == kPaperSkin) {
        m_pBackground =
            addChild(skin == kPaperSkin ? sheet("package_bg.png") : file("New_Resource/ui/package_bg.png"), 0);
        if (m_pBackground) {
            const Size visible = director().getVisibleSize();
            const Size own = m_pBackground->getContentSize();
            // Each axis is stretched by itself to twice the visible size: a picture 360 wide on a
            // visible width of 720 gets a scale of 4. A picture without a size is left unscaled,
            // as it would divide by zero.
            if (own.width > 0 && own.height > 0)
                m_pBackground->setScale(2 * visible.width / own.width, 2 * visible.height / own.height);
            m_pBackground->setPosition(designPoint(kCentre));
        }
    }
    auto title = label(uiText(kTitleText), "bold", kTitleSize);
    title->setPosition(designPoint(kTitleAt));
    // On a narrow screen the title shrinks with it, clear of the coin counter beside it.
    title->setScale(GameMath::fnScreenViewSizeScale());
    m_pTitle = addChild(std::move(title));
    auto coins = label("", "bold", kCoinSize);
    coins->setPosition(designPoint(kCoinAt));
    m_pCoinLabel = addChild(std::move(coins));
    // A child of the label, so it moves with it; fnHaveCoinSetting places it once there is an
    // amount to stand beside.
    m_pCoinIcon = m_pCoinLabel->addChild(sheet("icon_coin_a0001.png"));
    buildButtons();
    buildStepParts();
}

// The start button and its grey twin share one place and take turns. The grey one is a plain
// sprite without a listener, so while it stands there nothing can be pressed.
void UIDailyMission::buildButtons() {
    const GameButtonMgr& buttons = *GameButtonMgr::getShareGameButtonMgr();
    const float scale = GameMath::fnScreenViewSizeScale();
    const float banner = meta::bannerHeight();
    if (auto close =
            buttons.fnCreateBtn("btn_popup_c0001.png", "btn_popup_c0001.png", {}, TextureResType::SheetFrame)) {
        close->setScale(scale);
        close->setPosition(designPoint({kCentre.x, kCloseY + banner}));
        close->addTouchEventListener([this](Button&, TouchEventType type) {
            // Acts on release, and asks at that moment whether touches are on, not when the finger
            // went down.
            if (type == TouchEventType::Ended && meta::touchesOn()) CBCloseBtn();
        });
        m_pCloseBtn = addChild(std::move(close));
    }
    if (auto start = buttons.fnCreateBtn("ui/btn_popup_e0001.png", "ui/btn_popup_e0002.png")) {
        start->setScale(scale);
        start->setPosition(designPoint(kStartAt));
        start->addTouchEventListener([this](Button&, TouchEventType type) {
            if (type == TouchEventType::Ended && meta::touchesOn()) CBDailyMissionStartBtn();
        });
        m_pStartBtn = addChild(std::move(start));
        const Vec2 middle = m_pStartBtn->getContentSize().centre();
        // The pressed picture lies behind the button at order -1 and pulses, one second per round,
        // as a glow around it.
        if ((m_pStartGlow = m_pStartBtn->addChild(file("ui/btn_popup_e0002.png"), -1))) {
            m_pStartGlow->setPosition(middle);
            m_pStartGlow->runAction(repeatForever(sequence({fadeOut(0.5F), fadeIn(0.5F)})));
        }
        auto caption = label(uiText(kStartText), "bold", kCaptionSize);
        caption->setPosition(middle);
        if (isPaperSkin()) caption->setColor(kWhite);
        m_pCaption = m_pStartBtn->addChild(std::move(caption));
    }
    if ((m_pGreyBtn = addChild(file("ui/btn_popup_e_gray.png")))) {
        m_pGreyBtn->setScale(scale);
        m_pGreyBtn->setPosition(designPoint(kStartAt));
        m_pGreyBtn->setVisible(false);
        auto later = label(uiText(kLaterText), "bold", kCaptionSize);
        later->setPosition(m_pGreyBtn->getContentSize().centre());
        later->setColor(kGreyCaption);
        m_pGreyBtn->addChild(std::move(later));
    }
}

void UIDailyMission::buildStepParts() {
    if ((m_pGaugeBack = addChild(sheet("daily_daily_gage_back.png")))) m_pGaugeBack->setPosition(designPoint(kGaugeAt));
    // Only the frame is taken from this sprite; the sprite itself is dropped at the end of the
    // block.
    if (std::unique_ptr<Sprite> fill = sheet("daily_daily_gage_gage.png")) {
        auto gauge = std::make_unique<ProgressTimer>(fill->getSpriteFrame(), ProgressTimer::Type::Bar);
        // The midpoint at the left edge and a change rate on x alone make the bar fill from left
        // to right.
        gauge->setMidpoint({0, 0.5F});
        gauge->setBarChangeRate({1, 0});
        gauge->setPosition(designPoint(kGaugeAt));
        // A sibling of the gauge's back, not its child, so hiding or moving the back doesn't
        // affect it and it must be shown and hidden on its own.
        m_pGauge = addChild(std::move(gauge), 1);
    }
    auto name = label("", "bold", kGameNameSize);
    name->setPosition(designPoint(kGameNameAt));
    m_pGameName = addChild(std::move(name));
    auto hint = label(uiText(kHintText), "", kHintSize);
    hint->setPosition(designPoint(kHintAt));
    m_pHintLabel = addChild(std::move(hint));
    if ((m_pTab = addChild(file("New_Resource/ui/package_tap_a.png")))) {
        m_pTab->setPosition(designPoint(kTabAt));
        auto step = label(uiText(kFirstStepText), "bold", kStepSize);
        step->setPosition(m_pTab->getContentSize().centre());
        addSoftShadow(step.get());
        // Hangs on the tab, so its positions are in the tab's space and it hides with the tab.
        m_pStepLabel = m_pTab->addChild(std::move(step));
    }
    if ((m_pCongrats = addChild(file("ui/text_congrats.png")))) m_pCongrats->setPosition(designPoint(kCongratsAt));
    auto done = label(uiText(kDoneText), "", kBigSize);
    done->setPosition(designPoint(kDoneAt));
    m_pDoneLabel = addChild(std::move(done), 1);
    auto tomorrow = label(uiText(kTomorrowText), "", kBigSize);
    tomorrow->setPosition(designPoint(kTomorrowAt));
    m_pTomorrowLabel = addChild(std::move(tomorrow), 1);
}

void readyDailyMedalSoon() {
    director().prepareSoon(GameImageMgr::getShareGameImageMgr()->frameOf(kMedalSheet).texture);
}

// Also called after a reward is paid, so it must be able to redraw over a view that is already up.
// It sets the final state directly, without the transitions of fnNextStepShow.
void UIDailyMission::UIShow() {
    m_bAllClear = false;
    // The medal may be earned during this visit.
    readyDailyMedalSoon();
    const std::optional<DailyStepState> day = todaysDailyStep();
    if (!day) {
        // No missions today, as the home list's strip says too: nothing to start, the view of a day that is done.
        showAllClearView();
        setShown(m_pHintLabel, false);
        return;
    }
    // The division is sound because todaysDailyStep gives no day without missions. With 2 of 5
    // done the gauge stands at 40.
    fnSetDailyMissionProgressPercent(100.0F * static_cast<float>(day->done) / static_cast<float>(day->missions));
    removeLeaves();
    if (day->allClear)
        showAllClearView();
    else
        showStepView(*day);
    // Built even on a cleared day: the markers are children of the gauge's back and stay hidden
    // with it.
    if (m_pGaugeBack) buildMarkers(*day, false);
    setShown(m_pHintLabel, !day->allClear);
    if (m_pStepLabel) m_pStepLabel->setString(uiText(kFirstStepText + day->step - 1));
    fnHaveCoinSetting();
}

// One button serves two purposes, and only its caption tells the player which: a due reward or a
// finished step shows the reward text, otherwise the start text.
void UIDailyMission::showStepView(const DailyStepState& day) {
    setAllClearPartsShown(false);
    setShown(m_pGreyBtn, false);
    const bool due = day.anyDue();
    const bool finished = day.done >= day.missions;
    // With all 5 of 5 done, index 5 would lie past the end, so the last mission's game stands in.
    const int game = finished ? day.list.back().game : day.list[static_cast<std::size_t>(day.done)].game;
    // With every mission done and nothing due the name stays as it was: the last game's, from its own showing.
    if (due || !finished) setGameName(game);
    setCentreIcon(game);
    if (m_pCaption) m_pCaption->setString(uiText(due || finished ? kRewardCaptionText : kStartText));
    setShown(m_pStartBtn, true);
    setStepViewShown(true);
}

// The order matters: makeClearIcon must run before the star action, which hangs its stars on the
// new icon and pulses the new glow.
void UIDailyMission::showAllClearView() {
    setAllClearPartsShown(true);
    // The name is made only in buildStepParts, so from here on it stays gone. The code that
    // touches it must expect null.
    if (m_pGameName) m_pGameName->removeFromParent();
    m_pGameName = nullptr;
    makeClearIcon();
    // The glow's pulse comes with the stars, once.
    fnDailyMissionAllClearIconStarAction();
    for (Sprite* leaf : m_aLeaves) setShown(leaf, true);
    setShown(m_pStartBtn, false);
    setShown(m_pGreyBtn, false);
    setStepViewShown(false);
}

// Replaces whatever stands in the centre, game icon or older clear icon. The glow and stars are
// the icon's children and leave with it, which is why both pointers are cleared together.
void UIDailyMission::makeClearIcon() {
    if (m_pCentreIcon) m_pCentreIcon->removeFromParent();
    m_pCentreIcon = m_pClearGlow = nullptr;
    if ((m_pCentreIcon = addChild(sheet("daily_daily_clearicon.png")))) {
        m_pCentreIcon->setPosition(designPoint(kClearIconAt));
        if ((m_pClearGlow = m_pCentreIcon->addChild(sheet("daily_daily_clearicon_glow.png"), -1))) {
            m_pClearGlow->setPosition(m_pCentreIcon->getContentSize().centre());
            // Starts unseen; the pulse in fnDailyMissionAllClearIconStarAction begins with a
            // fade-in.
            m_pClearGlow->setOpacity(0);
        }
    }
    removeLeaves();
    // Pictures are numbered from one, so k of 0 loads leaf0001. A leaf whose picture is missing
    // stays null and is skipped by the loops over m_aLeaves.
    for (int k = 0; k < kLeafCount; ++k)
        if ((m_aLeaves[static_cast<std::size_t>(k)] =
                 addChild(sheet(fmt::format("daily_daily_clearicon_leaf000{}.png", k + 1)))))
            m_aLeaves[static_cast<std::size_t>(k)]->setPosition(designPoint(kLeavesAt));
}

// The markers and the step label need no call of their own: they hide with the gauge's back and
// the tab they hang on.
void UIDailyMission::setStepViewShown(bool shown) {
    setShown(m_pGaugeBack, shown);
    setShown(m_pGauge, shown);
    setShown(m_pTab, shown);
}

void UIDailyMission::setAllClearPartsShown(bool shown) {
    setShown(m_pCongrats, shown);
    setShown(m_pDoneLabel, shown);
    setShown(m_pTomorrowLabel, shown);
}

// Games count from zero but their pictures from one, so game 12 loads title_gameicon0013.png. The
// icon is always made anew, which also drops actions still running on the old one.
void UIDailyMission::setCentreIcon(int game) {
    if (m_pCentreIcon) m_pCentreIcon->removeFromParent();
    m_pCentreIcon = m_pClearGlow = nullptr;
    if ((m_pCentreIcon = addChild(sheet(fmt::format("title_gameicon{:04d}.png", game + 1))))) {
        m_pCentreIcon->setPosition(designPoint(kGameIconAt));
        m_pCentreIcon->setScale(kGameIconScale);
    }
}

void UIDailyMission::setGameName(int game) {
    if (!m_pGameName) return;
    m_pGameName->setString(uiText(kGameNameText + game));
    addSoftShadow(m_pGameName);
}

void UIDailyMission::removeMarkers() {
    // Removing the tag takes its coin, check and amount along. The list must then be cleared, as
    // its pointers no longer lead to parts on the screen.
    for (const tagUIDAILYMISSIONREWARD& marker : m_vecRewards)
        if (marker.back) marker.back->removeFromParent();
    m_vecRewards.clear();
}

void UIDailyMission::removeLeaves() {
    // Taken by reference so that the slot in the array is cleared, not a copy of it.
    for (Sprite*& leaf : m_aLeaves) {
        if (leaf) leaf->removeFromParent();
        leaf = nullptr;
    }
}

// The gauge's back must exist; both callers test it first. The parameter hides the fadeIn action
// inside this method, so the fade below goes through fadeInLater.
void UIDailyMission::buildMarkers(const DailyStepState& day, bool fadeIn) {
    removeMarkers();
    for (const tagDAILYMISSIONREWARDINFO& reward : day.rewards) {
        tagUIDAILYMISSIONREWARD marker;
        // A marker without its tag picture is left out, and the remaining rewards are still drawn.
        if (!(marker.back = m_pGaugeBack->addChild(sheet("daily_daily_reward_back.png")))) continue;
        const int number = reward.m_nRewardNumber;
        marker.back->setAnchorPoint({0.5F, 1});
        // Number 3 gives 2 * 108 + 54 = 270, and number 8 lands on the same spot, since 7 % 5 is
        // also 2.
        marker.back->setPosition(
            {static_cast<float>((number - 1) % kMissionsPerStep) * kMarkerPitch + kMarkerFirst, kMarkerTop});
        // Only the marker whose number has just been reached and not yet paid beats, in rounds of
        // 0.8 seconds.
        if (!day.allClear && day.reached() == number && day.paid < number)
            marker.back->runAction(
                repeatForever(sequence({scaleTo(0.3F, 1.1F), delay(0.1F), scaleTo(0.3F, 1.0F), delay(0.1F)})));
        const Size size = marker.back->getContentSize();
        const auto at = [&](Vec2 share) { return Vec2{size.width * share.x, size.height * share.y}; };
        if ((marker.coin = marker.back->addChild(sheet("icon_coin_a0001.png")))) {
            marker.coin->setScale(kMarkerCoinScale);
            marker.coin->setPosition(at(kMarkerCoinAt));
        }
        if ((marker.check = marker.back->addChild(sheet("daily_daily_reward_check.png")))) {
            marker.check->setPosition(at(kMarkerCheckAt));
            marker.check->setVisible(day.paidOut(reward));
        }
        auto amount = label(fmt::format("{}", reward.m_nRewardCoin), "bold", kAmountSize);
        amount->setPosition(at(kMarkerAmountAt));
        // The amount stands on the tag's coloured plate, in either skin.
        amount->setColor(kWhite);
        addSoftShadow(amount.get());
        marker.amount = marker.back->addChild(std::move(amount));
        // Each part gets its own fade, the tag included, just as fnNextStepShow fades the four out
        // one by one.
        if (fadeIn)
            for (Node* part : std::initializer_list<Node*>{marker.back, marker.coin, marker.check, marker.amount})
                if (part) {
                    part->setOpacity(0);
                    part->runAction(fadeInLater(0.3F, 0.3F));
                }
        m_vecRewards.push_back(marker);
    }
}

void UIDailyMission::fnHaveCoinSetting() {
    if (!m_pCoinLabel) return;
    m_pCoinLabel->setPosition(designPoint(kCoinAt));
    m_pCoinLabel->setString(fmt::format("{}", UserSaveData::getInstance()->m_nCoin));
    m_pCoinLabel->setPosition(designPoint(kCoinAt));
    meta::placeCoinIcon(*m_pCoinLabel, m_pCoinIcon);
}

void UIDailyMission::fnSetDailyMissionProgressPercent(float percent) {
    if (m_pGauge) m_pGauge->setPercentage(percent);
}

// The flag tells the game selection whether the day's completion was played during this visit. It
// is cleared after being passed on, so the same completion isn't reported at the next close.
void UIDailyMission::CBCloseBtn() {
    playClick();
    UIManager* ui = popups();
    ui->fnDailyMissionVisible(false);
    ui->fnGameSelectDailyMissionReset(m_bAllClear);
    m_bAllClear = false;
}

// Reads the day again at the press, since the caption may be older than the progress. A payable
// reward goes first, and that press starts no game.
void UIDailyMission::CBDailyMissionStartBtn() {
    playClick();
    const std::optional<DailyStepState> day = todaysDailyStep();
    if (!day) return;
    if (const tagDAILYMISSIONREWARDINFO* reward = day->payableNow()) {
        GameManager& manager = *GameManager::_sm_SharedGameManager;
        if (CGameDataMgr::getShareGameDataManager()->fnGetCompleteStep().size() >=
            static_cast<std::size_t>(kDailySteps)) {
            // Set before the UIShow below, which reads the manager's flag to choose its view.
            manager.setDailyMissionCompleteReward(true);
            store().setBool("m_isDailyMissionCompleteReward", true);
        }
        // Stored before the redraw, whose snapshot reads the paid number again for the markers'
        // checks and beat.
        GameData::getShareGameData()->fnSetDailuMissionRewardNumber(day->reached());
        const bool doubled = eventDoubles();
        UserSaveData& saved = *UserSaveData::getInstance();
        // Doubling stops at the type's limit instead of overflowing; a reward of 50 adds 100
        // during a doubling event. The coins must be added before the save that follows.
        saved.addCoins(doubled ? saturatingTimes(reward->m_nRewardCoin, 2) : reward->m_nRewardCoin);
        saved.Save_UserDataLight();
        UIManager* ui = popups();
        ui->fnUpdateCoinLock();
        // Receives the plain amount and the doubling as a separate flag, not the doubled sum.
        ui->fnBluePopupShow(kDailyRewardKind, uiText(kRewardTitleText), uiText(kRewardBodyText), reward->m_nRewardCoin,
                            doubled);
        UIShow();
        return;
    }
    // The screen hides only if the manager really started a game; otherwise it stays up for the
    // player.
    if (GameManager::_sm_SharedGameManager->fnDailyMissionStart(false)) setVisible(false);
}

// First half of the change of step: the old view leaves while the snapshot already describes the
// day as it now stands. The button is grey throughout, so no press can fall into the change.
void UIDailyMission::fnNextStepShow() {
    const std::optional<DailyStepState> day = todaysDailyStep();
    if (!day) {
        // No missions today, as the home list's strip says too: nothing to start, the view of a day that is done.
        showAllClearView();
        setShown(m_pHintLabel, false);
        return;
    }
    fnSetDailyMissionProgressPercent(100.0F * static_cast<float>(day->done) / static_cast<float>(day->missions));
    // These markers only fade; they stay in the list until fnChangeInfomation builds the new ones.
    for (const tagUIDAILYMISSIONREWARD& marker : m_vecRewards)
        for (Node* part : std::initializer_list<Node*>{marker.back, marker.coin, marker.check, marker.amount})
            if (part) part->runAction(sequence({delay(0.4F), fadeOut(0.3F)}));
    removeLeaves();
    setShown(m_pHintLabel, !day->allClear);
    if (day->allClear) {
        setShown(m_pStartBtn, false);
        setShown(m_pGreyBtn, false);
        setAllClearPartsShown(true);
        if (m_pDoneLabel) m_pDoneLabel->setVisible(false);
        if (m_pTomorrowLabel) m_pTomorrowLabel->setVisible(false);
        setStepViewShown(false);
    } else {
        setShown(m_pStartBtn, false);
        setShown(m_pGreyBtn, true);
        // Ends half a screen left of the tab's left edge, 1.5 seconds after the start, the longest
        // of the leaving moves.
        if (m_pStepLabel && m_pTab)
            m_pStepLabel->runAction(
                sequence({delay(0.5F), moveTo(1.0F, {-kScreenWidth / 2, m_pTab->getContentSize().height / 2})}));
        if (m_pGaugeBack) {
            m_pGaugeBack->setVisible(true);
            m_pGaugeBack->runAction(
                sequence({delay(0.4F), spawn(fadeOut(0.3F), moveTo(0.5F, designPoint(kGaugeAt) - Vec2{0, kDrop}))}));
        }
        setShown(m_pGauge, true);
        setShown(m_pTab, true);
        setAllClearPartsShown(false);
    }
    if (m_pCentreIcon) m_pCentreIcon->removeFromParent();
    m_pCentreIcon = m_pClearGlow = nullptr;
    if (!day->allClear) {
        // The icon that leaves is the last cleared game's, not the next one the snapshot points
        // to.
        const std::string last = CGameDataMgr::getShareGameDataManager()->fnLastClearGameIconName();
        if ((m_pCentreIcon = addChild(sheet(last)))) {
            m_pCentreIcon->setPosition(designPoint(kGameIconAt));
            m_pCentreIcon->setScale(kGameIconScale);
            // Swells from 1.2 to 1.44 and then shrinks to nothing; 0.1 + 0.4 seconds match the 0.5
            // of the fade beside it.
            m_pCentreIcon->runAction(sequence(
                {delay(0.2F), spawn(fadeOut(0.5F), sequence({scaleTo(0.1F, kGameIconPeak), scaleTo(0.4F, 0)}))}));
        }
    }
    if (m_pGameName) {
        if (day->allClear)
            m_pGameName->setVisible(false);
        else
            m_pGameName->runAction(sequence({delay(0.3F), fadeOut(0.3F)}));
    }
    // A cleared day goes on at once. Otherwise the 1.8 seconds let the label's slide of 1.5 finish
    // before the texts and markers are swapped.
    if (day->allClear)
        fnChangeInfomation();
    else
        runAction(sequence({delay(1.8F), call([this] { fnChangeInfomation(); })}));
}

// Second half of the change. It takes its own snapshot, as time may have passed since the first
// half.
void UIDailyMission::fnChangeInfomation() {
    const std::optional<DailyStepState> day = todaysDailyStep();
    if (!day) return;
    removeLeaves();
    if (day->allClear) {
        if (m_pGameName) m_pGameName->removeFromParent();
        m_pGameName = nullptr;
        makeClearIcon();
        setShown(m_pStartBtn, false);
        setShown(m_pGreyBtn, false);
        setAllClearPartsShown(true);
        setStepViewShown(false);
        // Comes last because it moves parts that the calls above have just made or shown.
        fnDailyMissionAllClearIconAction();
        return;
    }
    if (m_pGaugeBack) buildMarkers(*day, true);
    const bool finished = day->done >= day->missions;
    const int game = finished ? day->list.back().game : day->list[static_cast<std::size_t>(day->done)].game;
    if (!finished) setGameName(game);
    setCentreIcon(game);
    if (m_pCaption) m_pCaption->setString(uiText(finished ? kRewardCaptionText : kStartText));
    if (m_pStepLabel && m_pTab) {
        const Size tab = m_pTab->getContentSize();
        m_pStepLabel->setString(uiText(kFirstStepText + day->step - 1));
        // Ends what is left of the slide to the left, so the label can enter from half a screen
        // right of the tab's centre: on a tab 300 wide, from 510 to 150.
        m_pStepLabel->stopAllActions();
        m_pStepLabel->setPosition({tab.width / 2 + kScreenWidth / 2, tab.height / 2});
        m_pStepLabel->runAction(easeElasticOut(moveTo(1.0F, {tab.width / 2, tab.height / 2}), 1.0F));
    }
    if (m_pCentreIcon) {
        // Starts at nothing, overshoots to 1.44 and settles at 1.2; 0.3 + 0.2 seconds again equal
        // the fade.
        m_pCentreIcon->setScale(0);
        m_pCentreIcon->setOpacity(0);
        m_pCentreIcon->runAction(
            sequence({delay(0.6F),
                      spawn(fadeIn(0.5F), sequence({scaleTo(0.3F, kGameIconPeak), scaleTo(0.2F, kGameIconScale)}))}));
    }
    if (m_pGameName) {
        m_pGameName->stopAllActions();
        m_pGameName->setOpacity(0);
        m_pGameName->runAction(fadeInLater(0.9F, 0.5F));
    }
    if (m_pGaugeBack) {
        m_pGaugeBack->stopAllActions();
        m_pGaugeBack->setVisible(true);
        // Picks up 100 below its place, at design height 438, where the first half left it.
        m_pGaugeBack->setPosition(designPoint(kGaugeAt) - Vec2{0, kDrop});
        m_pGaugeBack->runAction(sequence({delay(0.3F), spawn(fadeIn(0.3F), moveTo(0.3F, designPoint(kGaugeAt)))}));
    }
    setShown(m_pGauge, true);
    setShown(m_pTab, true);
    setAllClearPartsShown(false);
    // The last arrival is the game name, done at 0.9 + 0.5 = 1.4 seconds, so the button returns at
    // 1.6 to a settled view.
    runAction(sequence({delay(1.6F), call([this] { fnNextStepActionComplete(); })}));
}

void UIDailyMission::fnNextStepActionComplete() {
    setShown(m_pStartBtn, true);
    if (m_pStartGlow) {
        // Without this the new pulse would run against the one from buildButtons. It begins dark
        // and fades in, so the glow rises with the button's return.
        m_pStartGlow->stopAllActions();
        m_pStartGlow->setOpacity(0);
        m_pStartGlow->runAction(repeatForever(sequence({fadeIn(0.5F), fadeOut(0.5F)})));
    }
    setShown(m_pGreyBtn, false);
}

// Plays the day's completion, and does nothing unless the manager's flag is set. This is where
// m_bAllClear becomes true; a plain UIShow of a cleared day leaves it false.
void UIDailyMission::fnDailyMissionAllClearIconAction() {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    if (!manager || !manager->getDailyMissionCompleteReward()) return;
    m_bAllClear = true;
    setShown(m_pGreyBtn, false);
    setAllClearPartsShown(true);
    setStepViewShown(false);
    // Stops older moves first, so that two don't pull at one part, then puts the part at its start
    // and slides it home after the wait.
    const auto arrive = [](Node* part, Vec2 from, Vec2 to, float wait) {
        if (!part) return;
        part->stopAllActions();
        part->setPosition(from);
        part->runAction(sequence({delay(wait), easeExponentialOut(moveTo(1.0F, to))}));
    };
    if (m_pCentreIcon) {
        const Vec2 home = designPoint(kClearIconAt);
        m_pCentreIcon->stopAllActions();
        m_pCentreIcon->setPosition(home + Vec2{0, kDrop});
        m_pCentreIcon->setOpacity(0);
        m_pCentreIcon->runAction(sequence({delay(0.7F), spawn(fadeIn(0.45F), moveTo(0.45F, home))}));
    }
    // The two lines cross the screen from opposite sides, one from the right and one from the
    // left, with the same timing.
    arrive(m_pCongrats, designPoint(kCongratsAt) + Vec2{kScreenWidth, 0}, designPoint(kCongratsAt), 0.3F);
    arrive(m_pDoneLabel, designPoint(kDoneAt) - Vec2{kScreenWidth, 0}, designPoint(kDoneAt), 0.3F);
    if (m_pTomorrowLabel) {
        const Vec2 home = designPoint(kTomorrowAt);
        m_pTomorrowLabel->stopAllActions();
        m_pTomorrowLabel->setPosition(home - Vec2{0, 2 * kDrop});
        m_pTomorrowLabel->setOpacity(0);
        m_pTomorrowLabel->runAction(
            sequence({delay(1.5F), spawn(fadeIn(0.3F), easeExponentialOut(moveTo(0.5F, home)))}));
    }
    // Timed to the icon, which begins to appear at 0.7 seconds. The stars are its children, so it
    // must already exist.
    runAction(sequence({delay(0.65F), call([this] { fnDailyMissionAllClearIconStarAction(); })}));
    for (std::size_t k = 0; k < m_aLeaves.size(); ++k) {
        Sprite* leaf = m_aLeaves[k];
        if (!leaf) continue;
        leaf->stopAllActions();
        leaf->setOpacity(0);
        // Leaves open one after another: the first waits 0.9 + 0.15 = 1.05 seconds and the fifth
        // 1.65.
        leaf->runAction(sequence({delay(0.9F), delay(0.15F * static_cast<float>(k + 1)), fadeIn(0.3F)}));
    }
}

// Adds stars and a pulse to what is already there and removes nothing, so call it once for each
// makeClearIcon.
void UIDailyMission::fnDailyMissionAllClearIconStarAction() {
    if (m_pClearGlow)
        m_pClearGlow->runAction(repeatForever(sequence({fadeIn(0.3F), delay(0.2F), fadeOut(1.0F), delay(0.2F)})));
    if (!m_pCentreIcon) return;
    for (std::size_t k = 0; k < kStarAt.size(); ++k) {
        Sprite* star = m_pCentreIcon->addChild(sheet("daily_title_icon_twinkle.png"));
        if (!star) continue;
        const float wait = kStarDelay[k];
        star->setPosition(kStarAt[k]);
        star->setOpacity(0);
        star->setScale(kStarScale);
        // Whatever its delay, a star's round lasts 1.3 + 1.5 = 2.8 seconds, so the three keep
        // their offsets. The turn in the next action has the same round, and its 1.3 seconds cover
        // exactly the time the star is visible.
        star->runAction(
            repeatForever(sequence({delay(wait), fadeIn(0.2F), delay(0.1F), fadeOut(1.0F), delay(kStarCycle - wait)})));
        star->runAction(repeatForever(sequence({delay(wait), rotateBy(1.3F, 120), delay(kStarCycle - wait)})));
    }
}

} // namespace lumidor
