// The home screen's daily-mission strip, with its gauge, reward markers and celebration, and the event banner.
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/ScrollView.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "present/TextFormat.h"
#include "ui/meta/UIDailyMission.h"
#include "ui/select/SelectScreen.h"
#include "ui/select/UIGameSelect.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

// Number of markers side by side on the gauge; dailyMarkerLook starts again at the left after this
// many.
constexpr int kMissionsPerStep = 5;
constexpr float kMarkerX = 39;
// Five markers stand at x = 39, 119, 199, 279 and 359 on the gauge's background.
constexpr float kMarkerPitch = 80;
constexpr float kMarkerDrop = -3;
// Below this level the strip shows its other icon without a glow, and a tap brings a notice
// instead of the missions.
constexpr int kDailyLevel = 10;
// The place at creation only. fnDailyMissionShow moves the strip to kStripShownAt, lower by
// kNoAccountDrop in the NoAccount edition.
constexpr Vec2 kStripAt{360, 1104};
constexpr Vec2 kStripShownAt{360, 1166};
constexpr float kNoAccountDrop = 72;
constexpr float kStripNarrowScale = 0.92F;
constexpr float kListGap = 30;
// The medal, the icon and the title sit in the strip's pocket, which spans 22 to 186 of its width.
constexpr Vec2 kMedalAt{104, 76};
// The caption keeps clear of the icon above it, in scripts whose glyphs stand as high as capitals too.
constexpr Vec2 kIconAt{104, 86};
constexpr Vec2 kTitleAt{104, 36};
// A title longer than the pocket is set smaller.
constexpr float kTitleWidest = 152;
constexpr Vec2 kGaugeAt{407, 110};
constexpr Vec2 kStepAt{219, 78};
constexpr float kCongratsX = 0.58F;
constexpr float kCongratsScale = 0.56F;
constexpr int kTitleText = 244;
constexpr int kCongratsText = 246;
constexpr int kCompleteText = 357;
// Base of the step texts: step 1 reads text 394.
constexpr int kStepTexts = 393;
constexpr int kLevelNoticeText = 490;
constexpr int kEventText = 38;
constexpr int kLevelNotice = 8;
constexpr Rgb kStepColour{192, 229, 59};
constexpr Rgba kShadow{0, 0, 0, 85};
constexpr Size kShadowOffset{2, -2};
constexpr std::array<Vec2, 3> kTwinkleAt{{{5, 24}, {108, 62}, {20, 85}}};
constexpr std::array<float, 3> kTwinkleDelay{1.5F, 0.0F, 1.0F};
// Rest shared out around a twinkle's motion, partly before and partly after it. No entry of
// kTwinkleDelay may exceed it, or the closing delay would be negative.
constexpr float kTwinkleCycle = 1.5F;
constexpr float kTwinkleScale = 0.5F;
constexpr Vec2 kCoinAt{36, 43};
constexpr Vec2 kCheckAt{50, 47};
constexpr Vec2 kAmountAt{36, 13};
constexpr float kCoinScale = 0.66F;
constexpr int kBurstStars = 6;
// Only the converted x is used; bannerPlace takes y from the list's floor.
constexpr Vec2 kBannerOnGrid{240, 690};
constexpr Rgb kBannerColour{255, 204, 50};
// The time left stands in the dark tab at the banner's top.
constexpr float kBannerTextAt = 0.675F;

bool paper() {
    return select::skinIndex() == kPaperSkin;
}

std::unique_ptr<Sprite> frame(const std::string& name) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(name);
}

std::unique_ptr<Label> centred(const std::string& text, float size, const std::string& style = "") {
    return GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text, style, size, {}, HAlign::Centre, VAlign::Centre);
}

void shadowed(Label* label) {
    GameLabelMgr::getShareGameLabelMgr()->fnCreateOutLine(label, kShadow, 0, kShadow, kShadowOffset);
}

void showNode(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// One pulse lasts 0.3 + 0.2 + 1.0 + 0.2 = 1.7 seconds. It has no end, so the glow's actions must
// be stopped before another fade is started on it.
Action medalGlowPulse() {
    return repeatForever(sequence(fadeIn(0.3F), delay(0.2F), fadeOut(1.0F), delay(0.2F)));
}

int playerLevel() {
    return CGameDataMgr::getShareGameDataManager()->getLevel_at_Exp(UserSaveData::getInstance()->m_nExp);
}

} // namespace

// Mission, done and paid all count from 1 across the steps of the day. Mission 7 stands at (7 - 1)
// % 5 = 1, so x is 119. With 7 done and 6 paid it pulses; once 7 is paid it is checked and still.
DailyMarkerLook dailyMarkerLook(int mission, int done, int paid, bool allComplete) {
    return {.x = kMarkerX + kMarkerPitch * static_cast<float>((mission - 1) % kMissionsPerStep),
            .pulses = !allComplete && mission == done && paid < done,
            .checked = mission <= done && mission <= paid};
}

// Builds the strip anew, and may be called again to replace an existing one. Nodes are created in
// their resting state, and the closing call to fnDailyMissionShow picks which are visible and
// fills in texts and markers.
void UIGameSelect::fnDailyMissionBtnInit() {
    // Must come before the strip is removed: the markers hang on its gauge, and their stored
    // pointers would outlive them.
    deleteRewards();
    if (m_pStrip) m_pStrip->removeFromParent();
    m_pStrip = nullptr;
    m_pGaugeBack = nullptr;
    m_pGauge = nullptr;
    std::unique_ptr<Button> strip = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        "daily_title_back0001.png", "daily_title_back0002.png", {}, TextureResType::SheetFrame);
    // Hung by the middle of its top edge, so its lower edge lies stripHeight below its position.
    // The list's height is worked out from that.
    strip->setAnchorPoint({0.5F, 1});
    strip->setPosition(GameMath::fnDisPlaySizeToPos(kStripAt));
    if (narrowScreen()) strip->setScale(kStripNarrowScale);
    strip->addTouchEventListener([this](Button&, TouchEventType type) { CBDailyMissionBtn(type); });
    m_pStrip = addChild(std::move(strip));
    const Size size = m_pStrip->getContentSize();
    const float w = size.width;
    const float h = size.height;

    // The pressed face laid over the strip serves as its glow. It starts transparent, and fades
    // bring it up.
    if ((m_pStripGlow = m_pStrip->addChild(frame("daily_title_back0002.png")))) {
        m_pStripGlow->setPosition({w / 2, h / 2});
        m_pStripGlow->setOpacity(0);
    }
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if ((m_pCongrats = m_pStrip->addChild(
             images.fnCreateImg(paper() ? "New_Resource/ui/text_congrats_mission.png" : "ui/text_congrats.png"), 1))) {
        // The resting place, equal to the end of the move in fnDailyMissionAllCompeteAction.
        // Change both together, or the picture will rest elsewhere after the celebration.
        m_pCongrats->setPosition({kCongratsX * w, 0.6F * h + 2});
        m_pCongrats->setScale(kCongratsScale);
    }
    std::unique_ptr<Label> congrats = centred(select::text(kCongratsText), 27);
    congrats->setTextColor(Rgba(kWhite));
    congrats->setPosition({kCongratsX * w, 0.3F * h + 2});
    m_pCongratsLabel = m_pStrip->addChild(std::move(congrats), 1);

    // The glow and the twinkles are children of the medal, so hiding the medal hides them as well.
    if ((m_pMedal = m_pStrip->addChild(frame("daily_title_icon.png")))) {
        m_pMedal->setPosition(kMedalAt);
        m_pMedal->setVisible(false);
        const Vec2 middle = m_pMedal->getContentSize().asVec2() * 0.5F;
        if ((m_pMedalGlow = m_pMedal->addChild(frame("daily_title_icon_glow.png")))) m_pMedalGlow->setPosition(middle);
        for (std::size_t i = 0; i < m_twinkles.size(); ++i) {
            if (!(m_twinkles[i] = m_pMedal->addChild(frame("daily_title_icon_twinkle.png")))) continue;
            m_twinkles[i]->setPosition(kTwinkleAt[i]);
        }
        startTwinkles();
    }
    // Goes over the addresses of the two members so that each receives its own node. Both icons
    // share one place, and fnDailyMissionShow shows at most one of them.
    for (auto [icon, name] :
         {std::pair{&m_pLowLevelIcon, "daily_title_iconc.png"}, std::pair{&m_pStripIcon, "daily_title_iconb.png"}}) {
        if (!(*icon = m_pStrip->addChild(frame(name)))) continue;
        (*icon)->setPosition(kIconAt);
        (*icon)->setVisible(false);
    }
    std::unique_ptr<Label> title = centred(select::text(kTitleText), 24);
    title->setPosition(kTitleAt);
    m_pTitleLabel = m_pStrip->addChild(std::move(title));
    if (paper())
        m_pTitleLabel->setTextColor(Rgba(kWhite));
    else
        shadowed(m_pTitleLabel);

    if ((m_pGaugeBack = m_pStrip->addChild(frame("daily_title_gage_back.png")))) m_pGaugeBack->setPosition(kGaugeAt);
    if (std::unique_ptr<Sprite> fill = frame("daily_title_gage_gage.png")) {
        auto gauge = std::make_unique<ProgressTimer>(fill->getSpriteFrame(), ProgressTimer::Type::Bar);
        gauge->setPosition(kGaugeAt);
        // A midpoint at the left edge and a change rate in x alone make the bar grow from left to
        // right.
        gauge->setMidpoint({0, 0.5F});
        gauge->setBarChangeRate({1, 0});
        m_pGauge = m_pStrip->addChild(std::move(gauge), 1);
    }
    std::unique_ptr<Label> step = centred("Step 1", 24);
    // Anchored at its left edge, so a longer step text grows to the right only.
    step->setAnchorPoint({0, 0.5F});
    step->setPosition(kStepAt);
    if (paper()) {
        step->setTextColor(Rgba(kWhite));
    } else {
        step->setColor(kStepColour);
        shadowed(step.get());
    }
    m_pStepLabel = m_pStrip->addChild(std::move(step), 1);
    fnDailyMissionShow(true);
}

// Starts the twinkles from a known state. Earlier actions are stopped first, so repeated calls do
// not pile up.
void UIGameSelect::startTwinkles() {
    for (std::size_t i = 0; i < m_twinkles.size(); ++i) {
        Sprite* twinkle = m_twinkles[i];
        if (!twinkle) continue;
        // The wait before and the rest after add up to 1.5, so each twinkle repeats every 1.3 +
        // 1.5 = 2.8 seconds. Fade and turn keep in step, and the three stay shifted against each
        // other by their delays.
        const float wait = kTwinkleDelay[i];
        twinkle->stopAllActions();
        twinkle->setScale(kTwinkleScale);
        twinkle->setOpacity(0);
        twinkle->runAction(repeatForever(
            sequence(delay(wait), fadeIn(0.2F), delay(0.1F), fadeOut(1.0F), delay(kTwinkleCycle - wait))));
        twinkle->runAction(repeatForever(sequence(delay(wait), rotateBy(1.3F, 120), delay(kTwinkleCycle - wait))));
    }
}

void UIGameSelect::deleteRewards() {
    // The background goes last because the other parts are its children; removing it first would
    // leave their pointers stale.
    for (tagUIDAILYMISSIONREWARD& marker : m_vecRewards)
        for (Node* part : std::initializer_list<Node*>{marker.coin, marker.check, marker.amount, marker.back})
            if (part) part->removeFromParent();
    m_vecRewards.clear();
}

// Brings the strip to the state of the day's missions: the medal when the final reward is taken,
// otherwise the gauge with its step. It then rebuilds the markers, moves the strip and fits the
// list under it. Without a record or a manager it changes nothing.
void UIGameSelect::fnDailyMissionShow(bool slideIn) {
    CGameDataMgr& data = *CGameDataMgr::getShareGameDataManager();
    const GameManager* manager = select::hub();
    // The step is 0 before the day's missions are drawn; then there is no record and the strip stays as it is.
    const tagDAILYMISSIONDATA* record = data.fnGetDailyMissionData();
    if (!record || !manager) return;
    const int missions = static_cast<int>(record->Mission.size());
    // Counts the done missions of the current step only; earlier steps are added below.
    const auto done = static_cast<int>(std::ranges::count(record->Mission, true, &tagBASICDAILYMISSION::done));
    const int step = data.getDailyMissionClearStep();
    const bool allComplete = manager->getDailyMissionCompleteReward();

    if (m_pStripGlow) m_pStripGlow->stopAllActions();
    // Hides everything that depends on state, so that each branch below only has to show what it
    // needs.
    for (Node* node : std::initializer_list<Node*>{m_pMedal, m_pStripIcon, m_pLowLevelIcon, m_pStripGlow, m_pCongrats,
                                                   m_pCongratsLabel, m_pGaugeBack, m_pGauge, m_pStepLabel})
        showNode(node, false);
    if (allComplete) {
        // The popup that the strip opens shows the day's medal.
        readyDailyMedalSoon();
        if (m_pMedalGlow) {
            // Ends a pulse left from an earlier call, which would run against the new one.
            m_pMedalGlow->stopAllActions();
            m_pMedalGlow->setOpacity(0);
            m_pMedalGlow->runAction(medalGlowPulse());
        }
        showNode(m_pMedal, true);
        if (m_pStepLabel) m_pStepLabel->setString(select::text(kCompleteText));
        showNode(m_pTitleLabel, false);
        showNode(m_pCongrats, true);
        showNode(m_pCongratsLabel, true);
    } else {
        for (Node* node : std::initializer_list<Node*>{m_pGaugeBack, m_pGauge, m_pStepLabel}) showNode(node, true);
        if (playerLevel() < kDailyLevel) {
            showNode(m_pLowLevelIcon, true);
        } else {
            showNode(m_pStripIcon, true);
            if (m_pStripGlow) {
                m_pStripGlow->setVisible(true);
                m_pStripGlow->setOpacity(0);
                // Flashes every 2 seconds: 0.2 up, 0.1 held, 0.4 down and 1.3 dark.
                m_pStripGlow->runAction(
                    repeatForever(sequence(fadeTo(0.2F, 255), delay(0.1F), fadeTo(0.4F, 0), delay(1.3F))));
            }
        }
        if (m_pStepLabel) m_pStepLabel->setString(select::text(kStepTexts + step));
        showNode(m_pTitleLabel, true);
    }
    if (allComplete)
        startTwinkles();
    else
        for (Sprite* twinkle : m_twinkles)
            if (twinkle) twinkle->stopAllActions();
    // The width is fitted after each change of text, since a new text may be longer than the last.
    if (m_pTitleLabel) {
        m_pTitleLabel->setString(select::text(allComplete ? kCompleteText : kTitleText));
        GameLabelMgr::fnFitWidth(m_pTitleLabel, kTitleWidest);
    }
    // Two of five missions done gives 40. An empty list gives 0 and avoids a division by zero.
    if (m_pGauge) m_pGauge->setPercentage(missions > 0 ? 100.0F * static_cast<float>(done) / missions : 0);

    // Markers need the gauge's background as parent, and the rest places the strip itself, so
    // without either node there is nothing more to do.
    if (!m_pStrip || !m_pGaugeBack) return;
    deleteRewards();
    // Turns the step's count into the day's running number, which reward numbers are compared
    // with. Three of five done in step 2 gives 3 + 1 * 5 = 8.
    const int reached = done + (step - 1) * missions;
    const int paid = GameData::getShareGameData()->fnGetDailyMissionRewardNumber();
    for (const tagDAILYMISSIONREWARDINFO* reward : GameData::getShareGameData()->fnGetCurrentStepDailyReward(step)) {
        if (!reward) continue;
        const DailyMarkerLook look = dailyMarkerLook(reward->m_nRewardNumber, reached, paid, allComplete);
        tagUIDAILYMISSIONREWARD marker;
        // The other parts hang on this background, so without it the marker is left out as a
        // whole.
        if (!(marker.back = m_pGaugeBack->addChild(frame("daily_title_reward_back.png")))) continue;
        marker.back->setAnchorPoint({0.5F, 1});
        marker.back->setPosition({look.x, kMarkerDrop});
        // Swells to 1.1 and back every 0.8 seconds. The markers are rebuilt on each call, so the
        // pulse disappears with the old marker once the reward is paid.
        if (look.pulses)
            marker.back->runAction(
                repeatForever(sequence(scaleTo(0.3F, 1.1F), delay(0.1F), scaleTo(0.3F, 1.0F), delay(0.1F))));
        if ((marker.coin = marker.back->addChild(frame("icon_coin_a0001.png")))) {
            marker.coin->setPosition(kCoinAt);
            marker.coin->setScale(kCoinScale);
        }
        if ((marker.check = marker.back->addChild(frame("daily_title_reward_check.png")))) {
            marker.check->setPosition(kCheckAt);
            marker.check->setVisible(look.checked);
        }
        std::unique_ptr<Label> amount = centred(fmt::format("{}", reward->m_nRewardCoin), 16, "bold");
        amount->setPosition(kAmountAt);
        if (!paper()) shadowed(amount.get());
        marker.amount = marker.back->addChild(std::move(amount));
        // Kept so that deleteRewards can remove the marker on the next call.
        m_vecRewards.push_back(marker);
    }

    Vec2 place = GameMath::fnDisPlaySizeToPos(kStripShownAt);
    if (manager->getBuildCategory() == eBUILD_CATEGORY::NoAccount) place.y -= kNoAccountDrop;
    // Turns a screen height into this screen's own coordinates, which are moved and scaled. With
    // the screen at y = 46 and scale 0.8, 1166 becomes (1166 - 46) / 0.8 = 1400.
    place.y = (place.y - getPosition().y) / getScale();
    m_pStrip->stopAllActions();
    if (slideIn)
        select::slideIn(*m_pStrip, place);
    else
        m_pStrip->setPosition(place);
    // The list reaches from its own bottom to 30 under the strip. With the strip at 1166 and 150
    // high and the list at 160, that is 1166 - 150 - 30 - 160 = 826. The target place is used
    // because the strip may still be sliding, and a negative height is cut to 0.
    if (m_pList)
        m_pList->setContentSize({m_pList->getContentSize().width,
                                 std::max(0.0F, place.y - stripHeight() - kListGap - m_pList->getPosition().y)});
}

// Plays the celebration over the finished strip. It sets the opacity of the medal and the
// congratulations but does not make them visible, so fnDailyMissionShow must have shown them with
// the reward taken.
void UIGameSelect::fnDailyMissionAllCompeteAction() {
    const GameManager* manager = select::hub();
    if (manager && manager->getDailyMissionCompleteReward() && m_pStrip) {
        const Size size = m_pStrip->getContentSize();
        if (m_pMedal) {
            // The medal starts three times as large and transparent and lands after 0.1 + 1.0 =
            // 1.1 seconds. Only then does the follow-up run.
            m_pMedal->setScale(3.0F);
            m_pMedal->setOpacity(0);
            m_pMedal->runAction(sequence(delay(0.1F), spawn(fadeIn(0.6F), easeExponentialIn(scaleTo(1.0F, 1.0F))),
                                         call([this] { fnDailyMissionAllCompleteActionEnd(); })));
        }
        if (m_pMedalGlow) {
            // The endless pulse would fight with this single fade over the opacity; it is started
            // again once the medal has landed.
            m_pMedalGlow->stopAllActions();
            m_pMedalGlow->setOpacity(0);
            m_pMedalGlow->runAction(sequence(delay(0.1F), fadeIn(0.6F)));
        }
        if (m_pCongrats) {
            m_pCongrats->setOpacity(0);
            // Drops from 0.9 to 0.6 of the strip's height. On a strip 150 high that is from 137 to
            // 92.
            m_pCongrats->setPosition({kCongratsX * size.width, 0.9F * size.height + 2});
            m_pCongrats->runAction(
                spawn(moveTo(0.4F, {kCongratsX * size.width, 0.6F * size.height + 2}), fadeIn(0.4F)));
        }
        if (m_pCongratsLabel) {
            m_pCongratsLabel->setOpacity(0);
            // Rises from the lower edge to its resting place, done after 0.3 + 0.4 = 0.7 seconds.
            m_pCongratsLabel->setPosition({kCongratsX * size.width, 2});
            m_pCongratsLabel->runAction(sequence(
                delay(0.3F), spawn(fadeIn(0.4F), moveTo(0.4F, {kCongratsX * size.width, 0.3F * size.height + 2}))));
        }
        // Begins at 1.0 second, just before the medal lands, and is over at 2.0. The same sequence
        // runs on two overlays, so they light up together.
        const Action flash = sequence(delay(1.0F), fadeIn(0.2F), fadeOut(0.8F), hide());
        if (m_pStripGlow) {
            m_pStripGlow->stopAllActions();
            m_pStripGlow->setVisible(true);
            m_pStripGlow->setOpacity(0);
            m_pStripGlow->runAction(flash);
        }
        // A passing overlay that strengthens the flash. No member keeps it, so it has to remove
        // itself at the end.
        if (Sprite* second = m_pStrip->addChild(frame("daily_title_back0002.png"))) {
            second->setPosition({size.width / 2, size.height / 2});
            second->setOpacity(0);
            second->runAction(sequence(flash, callWithNode([](Node& node) { fnDeleteImg(&node); })));
        }
    }
    // Kept dark during the landing; fnDailyMissionMedalStarEffect brings them back about 3.1
    // seconds after the start.
    for (Sprite* twinkle : m_twinkles) showNode(twinkle, false);
    if (!m_pMedal) return;
    const Vec2 middle = m_pMedal->getContentSize().asVec2() * 0.5F;
    for (int k = 0; k < kBurstStars; ++k) {
        std::unique_ptr<Sprite> star = frame("daily_title_icon_twinkle.png");
        if (!star) continue;
        star->setPosition(middle);
        star->setVisible(false);
        star->setScale(static_cast<float>(GameMath::fnRandom(7, 9)) / 10);
        // Gives each star its own sector of 60 out of 360, so the burst spreads to all sides: star
        // 2 flies at an angle from 120 up to 179. The distance from the medal's middle starts at
        // 40.
        const Vec2 target = GameMath::fnGetCoordinates(middle, static_cast<float>(60 * k + GameMath::fnRandom(0, 59)),
                                                       static_cast<float>(40 + GameMath::fnRandom(0, 49)));
        // The stars appear at 1.2 seconds, just after the medal has landed, fly for 0.4 while
        // fading, and then remove themselves.
        star->runAction(sequence(delay(1.2F), show(),
                                 spawn(easeSineOut(moveTo(0.4F, target)), sequence(delay(0.1F), fadeOut(0.3F))),
                                 callWithNode([](Node& node) { fnDeleteImg(&node); })));
        // Runs beside the flight without an end of its own; it stops when the star is removed.
        star->runAction(repeatForever(rotateBy(0.3F, static_cast<float>(GameMath::fnRandom(20, 59)))));
        m_pMedal->addChild(std::move(star));
    }
}

// Runs when the medal has landed: the glow takes up its pulse at once, and the twinkles follow 2
// seconds later.
void UIGameSelect::fnDailyMissionAllCompleteActionEnd() {
    runAction(sequence(delay(2.0F), call([this] { fnDailyMissionMedalStarEffect(); })));
    if (m_pMedalGlow) m_pMedalGlow->runAction(medalGlowPulse());
}

// Only visibility changes here; the twinkles' motion is started by startTwinkles.
void UIGameSelect::fnDailyMissionMedalStarEffect() {
    for (Sprite* twinkle : m_twinkles) showNode(twinkle, true);
}

void UIGameSelect::fnDeleteImg(Node* node) {
    if (node) node->removeFromParent();
}

// From level 10 on the tap opens the missions; below that it shows a notice. The click sounds in
// both cases, even if a manager is missing and nothing opens.
void UIGameSelect::CBDailyMissionBtn(TouchEventType type) {
    if (!select::buttonPasses(type)) return;
    select::playClick();
    GameManager* manager = select::hub();
    UIManager* ui = select::popups();
    if (!manager || !ui) return;
    if (playerLevel() >= kDailyLevel) {
        manager->fnFirstADSStageCheck();
        ui->fnDailyMissionVisible(true);
    } else {
        ui->fnBluePopupShow(kLevelNotice, select::text(kTitleText), select::text(kLevelNoticeText), 0, false);
    }
}

// Must use listFloor and not listPlace, because listPlace is itself worked out from the banner's
// height.
Vec2 UIGameSelect::bannerPlace() const {
    // Under the list, where neither the daily strip nor the list covers it.
    return {GameManager::Change_Position(kBannerOnGrid).x, listFloor().y};
}

// Measures the unpressed face without the strip's scale, and gives 0 while there is no strip.
float UIGameSelect::stripHeight() const {
    const Node* face = m_pStrip ? m_pStrip->getNormalImage() : nullptr;
    return face ? face->getContentSize().height : 0;
}

// Only events 1 and 2 have a banner; with other values m_pEventBanner stays null and the list
// rests on its floor. A banner that already exists is kept.
void UIGameSelect::fnEventBannerInit() {
    const int event = GameData::getShareGameData()->fnGetCurrentEventInfo();
    if (m_pEventBanner || (event != 1 && event != 2)) return;
    const char* art = event == 1 ? "brimwick" : "newyear";
    std::unique_ptr<Button> banner = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        fmt::format("New_Resource/ui/event/package_slot_{}0001.png", art),
        fmt::format("New_Resource/ui/event/package_slot_{}0002.png", art));
    // Anchored at its lower edge, so its position is the floor it stands on, and listPlace can add
    // its full height.
    banner->setAnchorPoint({0.5F, 0});
    banner->setPosition(bannerPlace());
    banner->setScale(GameMath::fnScreenViewSizeScale());
    banner->addTouchEventListener([this](Button&, TouchEventType type) { fnOtherGameUrlOpen(type); });
    const Size size = banner->getContentSize();
    // The text is a placeholder until fnEventTimerUpdate writes the time left.
    std::unique_ptr<Label> label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        "event time 10d:4h", "bold", 20, {}, HAlign::Centre, VAlign::Bottom);
    label->setAnchorPoint({0.5F, 0});
    label->setPosition({0.5F * size.width, kBannerTextAt * size.height});
    label->setColor(kBannerColour);
    m_pBannerLabel = banner->addChild(std::move(label));
    m_pEventBanner = addChild(std::move(banner));
}

void UIGameSelect::fnEventTimerUpdate(const std::string& timeLeft) {
    // The text comes from a table, so it is filled as a text with one slot, never as a format.
    if (m_pBannerLabel) m_pBannerLabel->setString(formatText(select::text(kEventText), timeLeft));
}

// Opens the event popup through the UI manager; no address is handled here.
void UIGameSelect::fnOtherGameUrlOpen(TouchEventType type) {
    if (!select::buttonPasses(type)) return;
    if (UIManager* ui = select::popups()) ui->fnEventInfoPopupShow();
}

} // namespace lumidor
