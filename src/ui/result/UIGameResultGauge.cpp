// The result screen's experience gauge with its flying stars and level-ups, and its daily-mission box.
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/Achievements.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "platform/GameJniHelper.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "ui/PopupKit.h"
#include "ui/result/UIGameResult.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

// These places count from the gauge holder's origin. The level number shares the star's x and has
// a higher z, so it is drawn on the star.
constexpr Vec2 kBarAt{-1, 1};
constexpr Vec2 kStarAt{-220, 5};
constexpr Vec2 kLevelAt{-220, -2};
constexpr float kLevelSize = 34;
constexpr int kLevelZ = 21;
constexpr Vec2 kLevelUpCaptionAt{0, 50};
/// The caption's word, from the language tables, on its picture's light.
constexpr int kLevelUpText = 768;
constexpr float kLevelUpTextSize = 52;
constexpr int kLevelUpCaptionZ = 1000;
// Counted from the level-up: the caption appears after 1.8 s and goes at 2.8 s.
constexpr float kLevelUpCaptionWait = 1.8F;
constexpr float kLevelUpCaptionShown = 1;
/// The gift box overlaps the gauge's end by a few points and sits a little below its middle.
constexpr float kGiftBoxOverlap = 7;
constexpr float kGiftBoxHeightShare = 0.45F;
constexpr float kGiftLidDrop = 2;
constexpr float kGiftPulseScale = 1.1F;
constexpr float kGiftPulseTime = 0.2F;
/// The least room between the gauge, with its star and gift box, and the screen's sides.
constexpr float kGaugeSideMargin = 12;

// Just the x is used; the height comes from the UI manager when the stars start.
constexpr Vec2 kFlightFrom{360, 640};
constexpr int kStars = 5;
constexpr float kStarStagger = 0.2F;
constexpr float kStarFlight = 0.5F;
constexpr float kStarFade = 0.4F;
constexpr float kStarGrow = 0.3F;
// About 30 percent of 255; the fade in flight brings a star to full.
constexpr std::uint8_t kStarOpacity = 76;
constexpr Vec2 kStarBend1{-200, 0};
constexpr Vec2 kStarBend2{-300, -200};
/// The last star's wait and flight: the gauge fills in as many ticks.
constexpr float kFlightTime = (kStars - 1) * kStarStagger + kStarFlight;
constexpr Vec2 kBurstLift{0, 3};
constexpr float kBurstFrom = 0.7F;
constexpr float kBurstTo = 1.3F;
constexpr float kBurstGrow = 0.45F;
constexpr float kBurstIn = 0.1F;
constexpr float kBurstHold = 0.1F;
constexpr float kBurstOut = 0.25F;
constexpr float kRewardWindowDelay = 0.5F;

constexpr Vec2 kDailyBoxAt{360, 513};
constexpr Vec2 kDailyIconAt{144, 94};
constexpr Vec2 kDailyTitleAt{140, 47};
constexpr Vec2 kDailyStepAt{219, 97};
constexpr Vec2 kDailyGaugeAt{410, 138};
constexpr float kDailyTextSize = 28;
constexpr Rgb kDailyStepColour{192, 229, 59};
constexpr int kDailyTitle = 244;
constexpr int kDailyStepTexts = 393;
constexpr float kDailyBoxDelay = 0.5F;
constexpr float kDailyBoxOpen = 0.3F;
constexpr float kDailyWait = 0.2F;
// Added once per tick whatever the time between ticks, so a rise of 20 percent takes 20 ticks.
constexpr float kDailyStepPercent = 1;
constexpr int kRewardsPerStep = 5;
constexpr float kRewardPitch = 80;
constexpr Vec2 kRewardFirstAt{39, -11};
constexpr Vec2 kRewardCoinAt{40, 48};
constexpr float kRewardCoinScale = 0.8F;
constexpr Vec2 kRewardCheckAt{58, 58};
constexpr Vec2 kRewardAmountAt{40, 18};
constexpr float kRewardAmountSize = 18;
constexpr float kRewardPulseScale = 1.1F;
constexpr float kRewardPulseTime = 0.3F;
constexpr float kRewardPulseRest = 0.1F;

constexpr Vec2 kTopCentre{0.5F, 1};
constexpr Vec2 kLeftCentre{0, 0.5F};
constexpr Vec2 kBottomCentre{0.5F, 0};

// The midpoint at x 0 pins the left end, and the change rate lets the width alone follow the
// percentage. Without a texture there is no bar, so callers test the result.
std::unique_ptr<ProgressTimer> leftToRightBar(const SpriteFrame& frame) {
    if (!frame.texture) return nullptr;
    auto bar = std::make_unique<ProgressTimer>(frame, ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0.5F});
    bar->setBarChangeRate({1, 0});
    return bar;
}

// Reads the saved experience, which already holds this clear's gain. It is therefore the level
// after the whole gain, not one the bar is just passing.
int currentLevel() {
    return CGameDataMgr::getShareGameDataManager()->getLevel_at_Exp(UserSaveData::getInstance()->m_nExp);
}

} // namespace

UIGameResult::tagUIDAILYMISSIONREWARD::~tagUIDAILYMISSIONREWARD() {
    for (Node* node : std::initializer_list<Node*>{back, coin, check, amount})
        if (node) node->removeFromParent();
}

void UIGameResult::buildGauge() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    m_pGaugeHolder = addChild(std::make_unique<Node>());
    m_pGaugeHolder->setPosition(gridPoint(kGaugeHolderAt));
    // The back is added before the bar and the star, so they are drawn over it.
    m_pGaugeBack = m_pGaugeHolder->addChild(images.fnCreateImg("New_Resource/ui/gage_big_back.png"));
    if (auto bar = leftToRightBar(images.frameOf("New_Resource/ui/gage_big_gage.png"))) {
        bar->setPercentage(GaugeFill::kFull);
        bar->setPosition(kBarAt);
        m_pGaugeBar = m_pGaugeHolder->addChild(std::move(bar));
    }
    if ((m_pStarIcon = m_pGaugeHolder->addChild(images.fnCreateImg("New_Resource/ui/gage_big_star.png"))))
        m_pStarIcon->setPosition(kStarAt);
    // The "10" is a filler; showRecordedGain or standStill writes the real level before the gauge
    // is seen.
    auto level = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate("10", "bold", kLevelSize);
    if (isPaperSkin()) level->setColor(kWhite);
    level->setPosition(kLevelAt);
    m_pLevelLabel = m_pGaugeHolder->addChild(std::move(level), kLevelZ);
    if ((m_pLevelUpCaption =
             m_pGaugeHolder->addChild(images.fnCreateImg("ui/levelup/levelup_font_b0012.png"), kLevelUpCaptionZ))) {
        m_pLevelUpCaption->setPosition(kLevelUpCaptionAt);
        addPraiseWord(*m_pLevelUpCaption, uiText(kLevelUpText), kLevelUpTextSize);
        m_pLevelUpCaption->setVisible(false);
    }
    // Needs m_pGaugeBack, since the gift box hangs on it.
    fnLevelUpEffectBoxInit();
    m_pGaugeHolder->setVisible(false);
}

// Finds how far the gauge reaches to each side of the holder and shrinks it until the tighter side
// fits. With a back 480 wide, a box of 100 and a star of 60, it reaches 240 + 100 - 7 = 333 right
// and 220 + 30 = 250 left. With x at 250 on a screen 500 wide, the right side allows 238 / 333,
// about 0.71, and the left 238 / 250, about 0.95, so 0.71 is used. The clamp stops it growing past
// 1 or turning negative.
float UIGameResult::gaugeFit() const {
    if (!m_pGaugeBack) return 1;
    const float half = m_pGaugeBack->getContentSize().width / 2;
    const float right = half + (m_pGiftBox ? m_pGiftBox->getContentSize().width - kGiftBoxOverlap : 0);
    const float left = std::max(half, m_pStarIcon ? -kStarAt.x + m_pStarIcon->getContentSize().width / 2 : 0);
    // Measured from the visible left edge, because the visible area need not start at 0.
    const float x = gridPoint(kGaugeHolderAt).x - director().getVisibleOrigin().x;
    const float width = director().getVisibleSize().width;
    return std::clamp(std::min((width - kGaugeSideMargin - x) / right, (x - kGaugeSideMargin) / left), 0.0F, 1.0F);
}

void UIGameResult::fnLevelUpEffectBoxInit() {
    if (!m_pGaugeBack) return;
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    auto box = images.fnCreateImg("New_Resource/ui/biggiftboxicon_down.png");
    if (!box) return;
    const Size back = m_pGaugeBack->getContentSize();
    // With a back 480 wide and a box of 100 the centre is at 480 + 50 - 7 = 523, so the box's left
    // edge lies at 473, inside the gauge's end.
    box->setPosition(
        {back.width + box->getContentSize().width / 2 - kGiftBoxOverlap, back.height * kGiftBoxHeightShare});
    m_pGiftBox = m_pGaugeBack->addChild(std::move(box));
    fnLevelUpEffectBoxLibActionStop();
}

// Puts a fresh lid on the box in place of the old one, both when the box is built and when a
// showing has no level reward to wait for.
void UIGameResult::fnLevelUpEffectBoxLibActionStop() {
    if (!m_pGiftBox) return;
    if (m_pGiftLid) m_pGiftLid->removeFromParent();
    // Cleared before the new picture is asked for, so a failure below leaves no pointer to the
    // removed lid.
    m_pGiftLid = nullptr;
    auto lid = GameImageMgr::getShareGameImageMgr()->fnCreateImg("New_Resource/ui/biggiftboxicon_up.png");
    if (!lid) return;
    const Size box = m_pGiftBox->getContentSize();
    // With the anchor at its lower edge, the lid stands on the box's top, sunk in by 2 points.
    lid->setAnchorPoint(kBottomCentre);
    lid->setPosition({box.width / 2, box.height - kGiftLidDrop});
    m_pGiftLid = m_pGiftBox->addChild(std::move(lid));
}

// The gift box isn't listed: it is a child of the back and disappears with it. Parts whose picture
// couldn't be made are null and are skipped.
void UIGameResult::showGaugeParts(bool show) {
    for (Node* part : std::initializer_list<Node*>{m_pGaugeBack, m_pGaugeBar, m_pStarIcon, m_pLevelLabel})
        if (part) part->setVisible(show);
}

void UIGameResult::fnEXPUpdateEffectStart() {
    if (UIManager* ui = UIManager::_sm_SharedUIManager)
        ui->fnGameResultEXPUpdateEffect({designPoint(kFlightFrom).x, ui->fResultUICenterValue()});
    // Holds the bar still until the first star has landed and CBActionCompleteImageRelese clears
    // the flag.
    m_bStarEffect = true;
}

void UIGameResult::fnEXPUpdateEffect(Vec2 from) {
    if (!m_bAddExp) return;
    // The stars are children of the screen and not of the holder, so the icon's place is turned
    // into world coordinates. That place depends on the holder's scale, which is still growing in
    // the first 0.3 s; stars sent sooner would aim at a point the icon then moves away from.
    const Vec2 target =
        m_pStarIcon ? m_pStarIcon->getParent()->convertToWorldSpace(m_pStarIcon->getPosition()) : Vec2{};
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    for (int i = 0; i < kStars; ++i) {
        auto star = images.fnCreateImg("New_Resource/ui/gage_big_star.png");
        if (!star) continue;
        star->setPosition(from);
        star->setVisible(false);
        star->setOpacity(kStarOpacity);
        star->setScale(0);
        Sprite* flying = addChild(std::move(star));
        // Star i waits i * 0.2 s and flies 0.5 s, so the five land at 0.5, 0.7, 0.9, 1.1 and 1.3
        // s. The bend points are offsets from the start. The burst comes before the removal, which
        // has to be the last step because it takes the node away.
        flying->runAction(sequence({delay(static_cast<float>(i) * kStarStagger), show(),
                                    spawn(bezierTo(kStarFlight, from + kStarBend1, from + kStarBend2, target),
                                          fadeIn(kStarFade), scaleTo(kStarGrow, 1)),
                                    call([this] { CBExpUpdateStarEffectAnimation(); }),
                                    callWithNode([this](Node& node) { CBActionCompleteImageRelese(node); })}));
    }
    // Spreads the fill over the 1.3 s of flight. Rounding matters, as cutting off a float quotient
    // just below a whole number would lose a tick; a tick of 0.05 s, for example, would give 26.
    m_gauge.setSpeedFor(static_cast<int>(std::lround(kFlightTime / kGaugeTick)));
}

void UIGameResult::CBExpUpdateStarEffectAnimation() {
    auto glow = GameImageMgr::getShareGameImageMgr()->fnCreateImg("ui/levelup/levelup_glow0005.png");
    if (!glow) return;
    const Vec2 icon = m_pStarIcon ? m_pStarIcon->getPosition() : Vec2{};
    glow->setPosition((m_pGaugeHolder ? m_pGaugeHolder->convertToWorldSpace(icon) : icon) + kBurstLift);
    glow->setOpacity(0);
    glow->setScale(kBurstFrom);
    // The z of -1 draws the glow behind the screen's other children.
    Sprite* burst = addChild(std::move(glow), -1);
    // The fades and the hold add up to 0.1 + 0.1 + 0.25 = 0.45 s, the same as the growth, so the
    // glow is removed just as it reaches full size.
    burst->runAction(spawn(easeSineOut(scaleTo(kBurstGrow, kBurstTo)),
                           sequence({fadeIn(kBurstIn), delay(kBurstHold), fadeOut(kBurstOut),
                                     callWithNode([this](Node& node) { CBActionCompleteImageRelese(node); })})));
}

// Ends both the stars and their glows. The first star to land releases the bar; later calls clear
// a flag that is already false.
void UIGameResult::CBActionCompleteImageRelese(Node& node) {
    m_bStarEffect = false;
    node.removeFromParent();
}

void UIGameResult::tick_for_percent_action(float /*dt*/) {
    if (!isVisible()) {
        unschedule("tick_for_percent_action");
        return;
    }
    // Tested before the star flag: when no experience was gained no star flies, so nothing would
    // clear that flag and the tick would wait on.
    if (!m_gauge.filling()) {
        // The reward window follows half a second after the bar has come to rest.
        if (m_gauge.levelEnd) runAfter(kRewardWindowDelay, [this] { CBLevelUpRewardUIOpen(); });
        unschedule("tick_for_percent_action");
        return;
    }
    if (m_bStarEffect) return;
    // A true result means the bar has passed a level's end; the number and the effects change
    // before the bar is drawn at its new place.
    if (m_gauge.advance()) onLevelWrapped();
    if (m_pGaugeBar) m_pGaugeBar->setPercentage(m_gauge.percent);
}

void UIGameResult::onLevelWrapped() {
    const int level = currentLevel();
    if (m_pLevelLabel) m_pLevelLabel->setString(fmt::format("{}", level));
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog_int("User_Level", "User_LevelUp", level);
    if (m_pLevelUpCaption) {
        // Another level-up during the wait starts the caption's 1.8 s over again, so two runs
        // don't overlap.
        m_pLevelUpCaption->stopAllActions();
        m_pLevelUpCaption->setVisible(false);
        m_pLevelUpCaption->runAction(
            sequence({delay(kLevelUpCaptionWait), show(), delay(kLevelUpCaptionShown), hide()}));
    }
    if (m_pGiftBox) {
        // Stopped first so that pulses of two level-ups don't pile up. The new one beats every 0.4
        // s until the next showing resets the box.
        m_pGiftBox->stopAllActions();
        m_pGiftBox->runAction(
            repeatForever(sequence(scaleTo(kGiftPulseTime, kGiftPulseScale), scaleTo(kGiftPulseTime, 1))));
    }
    if (GameManager* manager = GameManager::_sm_SharedGameManager)
        manager->fnLeaderBoardUpdate(std::string(kPlayerLevelBoard), level);
}

void UIGameResult::CBLevelUpRewardUIOpen() {
    // Asked again here, because the gauge can reach a level's end with no reward due.
    if (!GameData::getShareGameData()->fnLevelUpRewardCheck(false)) return;
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->fnLevelUpRewardVisible(true);
    // Tells offerSkinsFirst to hold its notice back for this showing, while the next line lets
    // taps and the Back key through again.
    m_bLevelUpRewardOpen = true;
    m_bLevelUpRewardWait = false;
}

// Builds the box from nothing and leaves it hidden. It first drops the parts of an earlier build,
// so it can be called again. Without the back picture the pointers stay null, and the other daily
// methods test for that.
void UIGameResult::fnDailyMissionBtnInit() {
    // The slots point to nodes inside the box, so they are cleared while it still stands.
    m_vecDailyReward.clear();
    if (m_pDailyBack) m_pDailyBack->removeFromParent();
    m_pDailyBack = nullptr;
    m_pDailyStep = nullptr;
    m_pDailyGaugeBack = nullptr;
    m_pDailyBar = nullptr;
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    auto back = images.fnCreateImgAtCash("daily_result_back.png");
    if (!back) return;
    back->setAnchorPoint(kTopCentre);
    back->setScale(GameMath::fnScreenViewSizeScale());
    back->setPosition(designPoint(kDailyBoxAt));
    m_pDailyBack = addChild(std::move(back));
    if (Sprite* icon = m_pDailyBack->addChild(images.fnCreateImgAtCash("daily_result_iconb.png")))
        icon->setPosition(kDailyIconAt);
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    auto title = labels.fnLabelCreate(uiText(kDailyTitle), "", kDailyTextSize);
    title->setPosition(kDailyTitleAt);
    // A filler text; fnDailyMissionShow writes the real step.
    auto step = labels.fnLabelCreate("step 1", "", kDailyTextSize);
    step->setAnchorPoint(kLeftCentre);
    step->setPosition(kDailyStepAt);
    step->setColor(kDailyStepColour);
    for (Label* label : {title.get(), step.get()}) {
        // Runs after the step's own colour is set, so the paper skin's white wins over it.
        if (isPaperSkin()) label->setColor(kWhite);
        addSoftShadow(label);
    }
    m_pDailyBack->addChild(std::move(title));
    m_pDailyStep = m_pDailyBack->addChild(std::move(step));
    if ((m_pDailyGaugeBack = m_pDailyBack->addChild(images.fnCreateImgAtCash("daily_result_gage_back.png"))))
        m_pDailyGaugeBack->setPosition(kDailyGaugeAt);
    // Made just for its frame; the sprite itself is never added and goes at the end of this
    // method.
    const auto fill = images.fnCreateImgAtCash("daily_result_gage_gage.png");
    if (auto bar = fill ? leftToRightBar(fill->getSpriteFrame()) : nullptr) {
        bar->setPosition(kDailyGaugeAt);
        m_pDailyBar = m_pDailyBack->addChild(std::move(bar), 1);
    }
    m_pDailyBack->setVisible(false);
}

void UIGameResult::fnDailyMissionShow(bool show) {
    if (!m_pDailyBack) return;
    if (!show) {
        m_pDailyBack->setVisible(false);
        return;
    }
    const float s = GameMath::fnScreenViewSizeScale();
    m_pDailyBack->setVisible(false);
    m_pDailyBack->stopAllActions();
    // The parameter named show hides the action of that name, hence the full lumidor::show(). The
    // box waits 0.5 s, then opens sideways in 0.3 s to the screen's scale.
    m_pDailyBack->runAction(
        sequence({delay(kDailyBoxDelay), lumidor::show(), scaleTo(0, 0, s), scaleTo(kDailyBoxOpen, s, s)}));
    if (!CGameDataMgr::getShareGameDataManager()->fnGetDailyMissionData()) return;
    const DailyProgress progress = todaysProgress();
    // The bar starts at its state before this clear, and fnDailyMissionTick carries it on from
    // there.
    if (m_pDailyBar) m_pDailyBar->setPercentage(progress.percentBefore());
    if (m_pDailyStep) m_pDailyStep->setString(uiText(kDailyStepTexts + progress.step));
    // The slots hang on the gauge's back, and buildDailyRewards uses that pointer without testing
    // it.
    if (m_pDailyGaugeBack) buildDailyRewards(progress);
}

// Makes one slot for each reward row of the step, replacing those of the last showing. With reward
// 3 reached and 2 paid, slots 1 and 2 carry the check, slot 3 pulses to show what the tap will
// collect, and slot 4 stays plain.
void UIGameResult::buildDailyRewards(const DailyProgress& progress) {
    m_vecDailyReward.clear();
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    for (const tagDAILYMISSIONREWARDINFO* row :
         GameData::getShareGameData()->fnGetCurrentStepDailyReward(progress.step)) {
        if (!row) continue;
        const int t = row->m_nRewardNumber;
        auto slot = std::make_unique<tagUIDAILYMISSIONREWARD>();
        auto back = images.fnCreateImgAtCash("daily_result_reward_back.png");
        if (!back) continue;
        back->setAnchorPoint(kTopCentre);
        // Reward numbers count from 1 and their places repeat after five: reward 5 stands at 4 *
        // 80 + 39 = 359, and reward 7 at 1 * 80 + 39 = 119.
        back->setPosition(
            {static_cast<float>((t - 1) % kRewardsPerStep) * kRewardPitch + kRewardFirstAt.x, kRewardFirstAt.y});
        if (progress.reached() == t && t > progress.paid)
            back->runAction(
                repeatForever(sequence({scaleTo(kRewardPulseTime, kRewardPulseScale), delay(kRewardPulseRest),
                                        scaleTo(kRewardPulseTime, 1), delay(kRewardPulseRest)})));
        slot->back = m_pDailyGaugeBack->addChild(std::move(back));
        if ((slot->coin = slot->back->addChild(images.fnCreateImgAtCash("icon_coin_a0001.png")))) {
            slot->coin->setPosition(kRewardCoinAt);
            slot->coin->setScale(kRewardCoinScale);
        }
        if ((slot->check = slot->back->addChild(images.fnCreateImgAtCash("daily_result_reward_check.png")))) {
            slot->check->setPosition(kRewardCheckAt);
            // Checked only when reached and already paid, so a reward due now shows no check yet.
            slot->check->setVisible(progress.reached() >= t && t <= progress.paid);
        }
        auto amount = labels.fnLabelCreate(fmt::format("{}", row->m_nRewardCoin), "bold", kRewardAmountSize);
        amount->setPosition(kRewardAmountAt);
        addSoftShadow(amount.get());
        slot->amount = slot->back->addChild(std::move(amount));
        m_vecDailyReward.push_back(std::move(slot));
    }
}

void UIGameResult::fnDailyMissionTick(float dt) {
    // Also ends the schedule when the screen is hidden or there is no bar. A target that isn't a
    // whole step away is passed by less than one percent.
    if (!isVisible() || !m_pDailyBar || m_pDailyBar->getPercentage() >= m_fDailyTargetPercent) {
        unschedule("fnDailyMissionTick");
        return;
    }
    // Lets 0.2 s go by before the bar moves; resetForShowing sets the count back for each showing.
    if (m_fDailyWaitTime < kDailyWait) {
        m_fDailyWaitTime += dt;
        return;
    }
    m_pDailyBar->setPercentage(m_pDailyBar->getPercentage() + kDailyStepPercent);
}

} // namespace lumidor
