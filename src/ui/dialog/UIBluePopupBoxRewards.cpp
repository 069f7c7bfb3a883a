// The coin rewards of the blue popup: the small board of a mission reward and of the free-coin offer, the celebration
// of a daily or stage-clear reward, their payouts on close and after a video.
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "platform/GameJniHelper.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/TextFormat.h"
#include "ui/PopupKit.h"
#include "ui/RewardKit.h"
#include "ui/dialog/UIBluePopupBox.h"

#include <fmt/format.h>

namespace lumidor {
namespace {

constexpr Vec2 kCloseAt{0.865F, 0.686F};
constexpr Vec2 kVideoAt{0.5F, 0.348F};
constexpr Vec2 kCoinIconAt{0.4F, 0.515F};
constexpr float kCoinIconScale = 0.88F;
// The amount begins this far right of the coin's rim.
constexpr float kAmountGap = 12;
constexpr float kAmountSize = 60;
constexpr int kAmountZ = 49;
// The film icon stands further left for free coins, because the word from kCollectText needs more
// room than "X2".
constexpr float kMissionIconX = 0.45F;
constexpr float kFreeCoinIconX = 0.25F;
constexpr float kMissionCaptionX = 0.56F;
constexpr float kFreeCoinCaptionX = 0.59F;
constexpr int kCollectText = 388;

// The celebration: everything pops in on its own beat after the gift box has shaken and gone.
constexpr Vec2 kCelebrationCloseAt{0.85F, 0.79F};
constexpr Vec2 kCelebrationVideoAt{0.5F, 0.2031F};
constexpr Vec2 kCongratsAt{0.5F, 0.9F};
constexpr Vec2 kGiftAt{0.5F, 0.6125F};
constexpr Vec2 kCelebrationTextAt{0.5F, 0.35F};
constexpr float kCelebrationTextSize = 40;
constexpr float kButtonsWait = 1.6F;
constexpr float kGlowWait = 2.1F;
constexpr float kCongratsWait = 1.4F;
// The moment the gift box is gone: giftBoxShake runs 0.3 + 0.1 + 0.1 + 3 x 2 x 0.1 = 1.1 seconds,
// and the coin then takes its place. A change to the pop, the settling or the shakes has to move
// this beat too.
constexpr float kCoinWait = 1.1F;
constexpr float kTextWait = 1.5F;
constexpr int kCongratsZ = 48;
constexpr int kCelebrationTextZ = 49;
constexpr float kPop = 0.3F;
constexpr float kOvershoot = 1.1F;
constexpr float kUndershoot = 0.95F;
constexpr float kSettle = 0.1F;
constexpr float kShake = 10;
constexpr float kShakeStep = 0.1F;
constexpr int kShakes = 3;
// Eighteen rays, 20 degrees apart, close the circle: 18 x 20 = 360. This count and kRayStep have
// to change together.
constexpr int kRays = 18;
constexpr int kRayVariants = 6;
constexpr float kRayStep = 20;
// The last ray, number 17, shows at 1.25 + 17 x 0.05 = 2.1 seconds, the same moment at which
// kGlowWait brings the glow of the video button.
constexpr float kRaysAt = 1.25F;
constexpr float kRayStagger = 0.05F;
constexpr float kRayHold = 0.1F;
constexpr float kRayTurnWait = 0.3F;
constexpr int kRayZ = -1;
constexpr Vec2 kBottomCentre{0.5F, 0};
constexpr Vec2 kTopCentre{0.5F, 1};
constexpr float kCoinAmountX = 0.485F;
constexpr float kCoinAmountDrop = 20;
constexpr float kCoinAmountSize = 45;
constexpr float kAmountFade = 0.3F;
constexpr float kEventMarkRight = 10;
constexpr float kEventMarkDrop = 25;
// Small enough for both lines to stay inside the seal.
constexpr float kEventTextSize = 26;
constexpr int kEventText = 446;
constexpr int kEventPercent = 100;
constexpr float kWobble = 8;
constexpr float kWobbleStep = 0.1F;
constexpr float kWobbleRest = 1;

constexpr float kMissionPopupWait = 0.5F;
constexpr int kDailyNoticeTitle = 82;
constexpr int kDailyNoticeText = 540;
constexpr float kNoticeDimmer = 127.5F;

// Asked afresh at each use, so showing, closing and paying follow the event state of that moment,
// not that of the request. Event numbers other than 1 and 2 do not count.
bool eventRuns() {
    const int event = GameData::getShareGameData()->fnGetCurrentEventInfo();
    return event == 1 || event == 2;
}

// May be null, as may popups(), so the uses in this file test the pointer first.
GameManager* hub() {
    return GameManager::_sm_SharedGameManager;
}

UIManager* popups() {
    return UIManager::_sm_SharedUIManager;
}

/// Coins flying to the HUD's counter; they change no coins.
void fly(int count, bool queued = false, bool bonus = false) {
    if (UIManager* ui = popups()) ui->Make_Get_Action(nullptr, count, queued, bonus, 0);
}

void coinEvent(eFIREBASE_COIN_CHANGE_KIND cause, int amount) {
    if (GameManager* manager = hub()) manager->fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE::Get, cause, amount);
}

void videoAnalytics(int amount) {
    GameJniHelper::getShareGameJniHelper()->fnGameAnalyticsResourceEventJNI(GAME_ANALYTICS_FLOW_TYPE::Source, "Coin",
                                                                            amount, "reward", "videoAd");
}

/// A gift box pops in, shakes and vanishes at once.
Action giftBoxShake() {
    std::vector<Action> steps{spawn(fadeIn(kPop), scaleTo(kPop, kOvershoot)), scaleTo(kSettle, kUndershoot),
                              scaleTo(kSettle, 1)};
    for (int shake = 0; shake < kShakes; ++shake) {
        steps.push_back(rotateTo(kShakeStep, -kShake));
        steps.push_back(rotateTo(kShakeStep, kShake));
    }
    // A fade of no length hides the box at one stroke, still turned by the last shake. The sprite
    // stays in m_pBigIcon, merely clear.
    steps.push_back(fadeTo(0, 0));
    return sequence(std::move(steps));
}

// The three turns add up to zero, 8 - 16 + 8, so the mark is back at its angle before the rest and
// does not drift over repeats. The middle turn covers twice the angle in twice the time, which
// keeps the speed even.
Action wobble() {
    return repeatForever(sequence({rotateBy(kWobbleStep, kWobble), rotateBy(2 * kWobbleStep, -2 * kWobble),
                                   rotateBy(kWobbleStep, kWobble), delay(kWobbleRest)}));
}

// Turns shares into the node's own units for placing its children: a share of 0.45 on a button 300
// wide gives x = 135.
Vec2 shareOf(const Node& node, Vec2 of) {
    const Size size = node.getContentSize();
    return {size.width * of.x, size.height * of.y};
}

} // namespace

void UIBluePopupBox::fnBluePopupGlobalMissionReward(const std::string& title, Vec2 offset, int amount) {
    smallRewardBoard(title, offset, amount);
}

void UIBluePopupBox::fnBluePopupShop(const std::string& title, Vec2 offset, int amount) {
    smallRewardBoard(title, offset, amount);
}

// Tells its two kinds apart by m_nKind, not by a parameter, so the kind has to be set before a
// builder runs. The amount is just shown here; payVideoReward is what grants coins.
void UIBluePopupBox::smallRewardBoard(const std::string& title, Vec2 offset, int amount) {
    clearPictures();
    showDimmer(true);
    showBoard(offset);
    showOn(m_pCloseBtn, kCloseAt);
    showOn(m_pVideoBtn, kVideoAt);
    if (m_pVideoGlow) m_pVideoGlow->setVisible(true);
    setTitle(title, kTitleSize, kTitleAt);
    setBigIcon(GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("icon_coin_c.png"), kCoinIconAt, kCoinIconScale);
    if (m_pBigIcon && m_pBoard) {
        auto label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(fmt::format("+ {}", amount), "", kAmountSize);
        const Vec2 icon = m_pBigIcon->getPosition();
        // The bounding box takes in the icon's scale, so the amount starts beside the visible rim:
        // an icon centred at 200 and drawn 88 wide ends at 244, and the text begins at 256.
        const float rim = m_pBigIcon->getBoundingBox().maxX();
        label->setAnchorPoint({0, 0.5F});
        label->setPosition({rim + kAmountGap, icon.y});
        // The amount label goes into m_pText, so textLabel() returns it for these kinds. The board
        // owns it.
        m_pText = m_pBoard->addChild(std::move(label), kAmountZ);
    }
    const bool freeCoins = m_nKind == eBLUE_FREE_COIN;
    if (m_pVideoBtn && m_pVideoIcon) {
        m_pVideoIcon->setVisible(true);
        m_pVideoIcon->setPosition(shareOf(*m_pVideoBtn, {freeCoins ? kFreeCoinIconX : kMissionIconX, 0.5F}));
    }
    if (m_pVideoBtn && m_pVideoCaption) {
        m_pVideoCaption->setVisible(true);
        m_pVideoCaption->setString(freeCoins ? uiText(kCollectText) : "X2");
        // "X2" starts beside the film icon; a word is centred in the room right of it.
        m_pVideoCaption->setAnchorPoint(freeCoins ? Vec2{0.5F, 0.5F} : Vec2{0, 0.5F});
        m_pVideoCaption->setPosition(shareOf(*m_pVideoBtn, {freeCoins ? kFreeCoinCaptionX : kMissionCaptionX, 0.5F}));
        if (isPaperSkin()) m_pVideoCaption->setColor(kWhite);
    }
    removeButtonCaptions();
}

// Hides the mission window for the celebration; dailyRewardFollowUp schedules its return after the
// close or the video. The save at the end runs as the reward is shown and waits for neither.
void UIBluePopupBox::fnBluePopupDailyMissionReward(const std::string& text, Vec2 offset, int amount) {
    if (UIManager* ui = popups()) ui->setShow_MissionUI(false);
    celebration(text, offset, amount);
    CGameDataMgr::getShareGameDataManager()->fnDailyMissionFirstRewardUserDefaultSave();
}

void UIBluePopupBox::fnBluePopupStageClearReward(const std::string& text, int amount) {
    celebration(text, {}, amount);
}

// Builds the whole scene at once and lets delayed actions reveal it: gift box at 0, coin at 1.1,
// rays from 1.25, congratulation at 1.4, text at 1.5, buttons at 1.6 and glow at 2.1 seconds. An
// element added without its own beat would stand there from the start.
void UIBluePopupBox::celebration(const std::string& text, Vec2 offset, int amount) {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    const bool daily = m_nKind == eBLUE_DAILY_MISSION_REWARD;
    clearPictures();
    showBackdrop();
    showDimmer(true, kWhite);
    // The board's own picture stays clear; only what stands on it shows.
    showBoard(daily ? offset : Vec2{}, 0);
    if (!m_pBoard) return;
    showOn(m_pCloseBtn, kCelebrationCloseAt);
    startPopIn(m_pCloseBtn, kButtonsWait);
    showOn(m_pVideoBtn, kCelebrationVideoAt);
    startPopIn(m_pVideoBtn, kButtonsWait);
    // The glow comes late, and only if the celebration is still on show by then.
    const int kind = m_nKind;
    runAction(sequence(delay(kGlowWait), call([this, kind] {
                           if (m_nKind == kind && m_pVideoGlow) m_pVideoGlow->setVisible(true);
                       })));
    if ((m_pCongrats = m_pBoard->addChild(images.fnCreateImg("ui/text_congrats.png"), kCongratsZ))) {
        placeOn(m_pCongrats, kCongratsAt);
        startPopIn(m_pCongrats, kCongratsWait);
    }
    // A stage clear uses the event box under either skin, a daily reward just under paper.
    const bool eventBox = !daily || isPaperSkin();
    if ((m_pBigIcon =
             m_pBoard->addChild(images.fnCreateImg(eventBox ? "ui/giftbox_event_big.png" : "ui/giftbox_big.png")))) {
        placeOn(m_pBigIcon, kGiftAt);
        // Clear and small to begin with, because giftBoxShake starts by fading and scaling in;
        // otherwise the box would first be seen in full.
        m_pBigIcon->setOpacity(0);
        m_pBigIcon->setScale(kPopInStartScale);
        m_pBigIcon->runAction(giftBoxShake());
    }
    if ((m_pCoin = m_pBoard->addChild(images.fnCreateImg("ui/coin_big_event.png")))) {
        placeOn(m_pCoin, kGiftAt);
        startPopIn(m_pCoin, kCoinWait);
        const Vec2 centre = shareOf(*m_pCoin, {0.5F, 0.5F});
        for (int m = 0; m < kRays; ++m) {
            auto ray = images.fnCreateImg(fmt::format("ui/eff_rotateglow{:04d}.png", m % kRayVariants));
            if (!ray) continue;
            // Anchored at its foot, a ray turns about the coin's centre and points outward. Ray 7,
            // for example, stands at 140 degrees and uses picture 7 % 6 = 1,
            // eff_rotateglow0001.png.
            ray->setAnchorPoint(kBottomCentre);
            ray->setPosition(centre);
            ray->setRotation(kRayStep * static_cast<float>(m));
            ray->setVisible(false);
            std::vector<Action> steps{delay(kRaysAt + kRayStagger * static_cast<float>(m)), show(), delay(kRayHold)};
            // The last ray starts the turning, once the ones before it have been revealed. By then
            // m_vecRays is filled, as the loop ends long before this delay does.
            if (m == kRays - 1) steps.push_back(call([this] { CBBulePopupDailyMissionCoinEffectAction(); }));
            ray->runAction(sequence(std::move(steps)));
            m_vecRays.push_back(m_pCoin->addChild(std::move(ray), kRayZ));
        }
        auto label =
            labels.fnLabelCreate(fmt::format("+{}", amount), "bold", kCoinAmountSize, {}, HAlign::Left, VAlign::Top);
        label->setAnchorPoint(kTopCentre);
        label->setPosition({m_pCoin->getContentSize().width * kCoinAmountX, -kCoinAmountDrop});
        addSoftShadow(label.get());
        label->setOpacity(0);
        label->runAction(sequence(delay(kCoinWait), fadeIn(kAmountFade)));
        m_pCoin->addChild(std::move(label), 1);
        if (eventRuns()) {
            const Size coin = m_pCoin->getContentSize();
            const Vec2 markAt{coin.width + kEventMarkRight, coin.height - kEventMarkDrop};
            auto bonus = labels.fnLabelCreate(formatText(uiText(kEventText), kEventPercent), "bold", kEventTextSize);
            addSoftShadow(bonus.get());
            if (isPaperSkin()) bonus->setColor(kWhite);
            // The casts give the braced list one element type. Its entries are evaluated from left
            // to right, so the picture is added before the text and lies under it.
            for (Node* mark :
                 {static_cast<Node*>(m_pCoin->addChild(images.fnCreateImg("New_Resource/ui/event_marka.png"))),
                  static_cast<Node*>(m_pCoin->addChild(std::move(bonus)))}) {
                if (!mark) continue;
                mark->setPosition(markAt);
                startPopIn(mark, kCoinWait);
                mark->runAction(wobble());
            }
        }
    }
    setText(text, kCelebrationTextSize, kCelebrationTextAt);
    if (m_pText) {
        m_pText->setLocalZOrder(kCelebrationTextZ);
        startPopIn(m_pText, kTextWait);
    }
    if (m_pVideoIcon) {
        m_pVideoIcon->setVisible(true);
        m_pVideoIcon->setPosition(shareOf(*m_pVideoBtn, {kMissionIconX, 0.5F}));
        startPopIn(m_pVideoIcon, kButtonsWait);
    }
    if (m_pVideoCaption) {
        m_pVideoCaption->setString("X2");
        m_pVideoCaption->setAnchorPoint({0, 0.5F});
        m_pVideoCaption->setVisible(true);
        m_pVideoCaption->setPosition(shareOf(*m_pVideoBtn, {kMissionCaptionX, 0.5F}));
        if (isPaperSkin()) m_pVideoCaption->setColor(kWhite);
        startPopIn(m_pVideoCaption, kButtonsWait);
    }
    removeButtonCaptions();
}

// Turns in jumps, not smoothly: after a wait of 0.3 seconds a ray moves 20 degrees at once, into
// its neighbour's place, so a full round takes 18 x 0.3 = 5.4 seconds.
void UIBluePopupBox::CBBulePopupDailyMissionCoinEffectAction() {
    for (Sprite* ray : m_vecRays) ray->runAction(repeatForever(sequence(delay(kRayTurnWait), rotateBy(0, kRayStep))));
}

// The way out without a video. It grants no coins: it starts flights, files reports and closes the
// box last, after m_nKind has been read. Kinds without a case, the free-coin offer among them,
// just close.
void UIBluePopupBox::closeReward() {
    const int amount = m_nAmount;
    switch (m_nKind) {
    case eBLUE_GLOBAL_MISSION_REWARD:
        if (amount > 0) fly(amount);
        coinEvent(eFIREBASE_COIN_CHANGE_KIND::Global, amount);
        break;
    case eBLUE_DAILY_MISSION_REWARD:
        if (amount > 0 && eventRuns()) {
            fly(amount / 2, true);
            fly(amount / 2, true, true);
        } else if (amount > 0) {
            fly(amount);
        }
        coinEvent(eFIREBASE_COIN_CHANGE_KIND::Daily, amount);
        if (UIManager* ui = popups()) ui->fnDailyMIssionNextStepActionStart();
        dailyRewardFollowUp();
        break;
    case eBLUE_STAGE_CLEAR_REWARD: fly(amount); break;
    default: break;
    }
    fnBluePopupClose();
}

// Kind and amount are copied first, because closing may bring back a stacked request and overwrite
// both. The save comes last so that it follows the payment.
void UIBluePopupBox::fnRewardCoin() {
    const int kind = m_nKind;
    const int amount = m_nAmount;
    fnBluePopupClose();
    payVideoReward(kind, amount);
    UserSaveData::getInstance()->Save_UserDataLight();
}

// Grants what the video adds but shows the doubled sum: a global mission reward of 50 grants 50
// more, while the flight and the coin report say 100. It works from its parameters because
// fnRewardCoin has already closed the box.
void UIBluePopupBox::payVideoReward(int kind, int amount) {
    switch (kind) {
    case eBLUE_GLOBAL_MISSION_REWARD:
        grantCoins(amount, false);
        fly(2 * amount, true);
        coinEvent(eFIREBASE_COIN_CHANGE_KIND::Global, 2 * amount);
        videoAnalytics(amount);
        break;
    case eBLUE_DAILY_MISSION_REWARD:
        // In an event the opener already paid double, so the video doubles that again.
        grantCoins(eventRuns() ? 2 * amount : amount, false);
        fly(2 * amount, true);
        if (eventRuns()) fly(2 * amount, true, true);
        videoAnalytics(amount);
        coinEvent(eFIREBASE_COIN_CHANGE_KIND::Daily, 2 * amount);
        dailyRewardFollowUp();
        break;
    case eBLUE_FREE_COIN:
        grantCoins(amount, false);
        if (UIManager* ui = popups()) ui->setShow_Effect_GiftAd(true, amount, false);
        coinEvent(eFIREBASE_COIN_CHANGE_KIND::Video, amount);
        videoAnalytics(amount / 2);
        break;
    case eBLUE_STAGE_CLEAR_REWARD:
        grantCoins(amount, false);
        fly(2 * amount, true);
        break;
    default: break;
    }
}

// Shared by closeReward and payVideoReward. The return of the mission window is scheduled before
// the checks, so it does not depend on them. The notice needs a daily mission game, stage 1 and
// the in-stage view together.
void UIBluePopupBox::dailyRewardFollowUp() {
    runAction(sequence(delay(kMissionPopupWait), call([this] { fnDelayTimeSetting(); })));
    const GameManager* manager = hub();
    UIManager* ui = popups();
    if (!manager || !ui) return;
    if (manager->getGameType() == eGAME_TYPE::DailyMission && manager->getEN_Select_Stage() == 1 &&
        ui->fnGetScreenViewType() == kInStageMode)
        ui->fnOneBtnMessagePopupShow(uiText(kDailyNoticeTitle), uiText(kDailyNoticeText), kNoticeDimmer, true, false);
}

void UIBluePopupBox::fnDelayTimeSetting() {
    // Half a second has passed since the follow-up, so the box may hold another kind by now; the
    // mission window is then left as it is instead of opening during the new request.
    if (m_nKind != eBLUE_DAILY_MISSION_REWARD) return;
    if (UIManager* ui = popups()) ui->setShow_MissionUI(true);
}

} // namespace lumidor
