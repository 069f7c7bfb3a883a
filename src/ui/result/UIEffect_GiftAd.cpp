/*
 * Plays the gift of coins as one timed show: a box pops in and wobbles, the coin and its amount
 * take its place, rays fan out behind, then the thanks, the caption and the OK button follow.
 * initUI builds the nodes once and leaves them hidden; UIShow resets them and starts their actions
 * together, so only the delays keep the parts in order. The last ray's sequence sets the whole fan
 * turning. OK hides the popup and passes on the coin count that UIShow stored.
 */
#include "ui/result/UIEffect_GiftAd.h"

#include "core/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "ui/PopupKit.h"

#include <fmt/format.h>

namespace lumidor {
namespace {

constexpr float kBackdropScale = 25;
// Higher numbers lie in front: the rays fan out behind the box, the coin covers both, and the
// thanks lies over them all.
constexpr int kBackdropZ = 1;
constexpr int kButtonZ = 2;
constexpr int kCaptionZ = 10;
constexpr int kRayZ = 11;
constexpr int kBoxZ = 12;
constexpr int kCoinZ = 13;
constexpr int kThanksZ = 14;
constexpr Vec2 kCaptionAt{240, 280};
constexpr Vec2 kOkAt{240, 163};
constexpr Vec2 kGiftAt{240, 570};
constexpr Vec2 kThanksAt{240, 360};
constexpr float kCaptionSize = 40;
constexpr float kAmountSize = 50;
constexpr int kCoinsHereText = 88;
constexpr int kTwentyCoinsText = 52;
constexpr int kTwentyCoins = 20;
constexpr int kRayVariants = 6;
constexpr Vec2 kBottomCentre{0.5F, 0};
constexpr Vec2 kTopCentre{0.5F, 1};

// The box's steps add up to 0.3 + 0.1 + 0.1 + 6 * 0.1 = 1.1 seconds, which is kCoinAt. Change one
// of these times and kCoinAt has to follow, or the box and the coin overlap or leave a gap.
constexpr float kBoxFade = 0.3F;
constexpr float kBoxOvershoot = 1.1F;
constexpr float kBoxUndershoot = 0.95F;
constexpr float kBoxSettle = 0.1F;
constexpr float kWobble = 10;
constexpr float kWobbleStep = 0.1F;
constexpr int kWobbles = 3;
/// When the box gives way to the coin, and the coin and its amount come in.
constexpr float kCoinAt = 1.1F;
constexpr float kAmountFade = 0.3F;
constexpr float kRaysAt = 1.3F;
constexpr float kRayStagger = 0.075F;
constexpr float kRayHold = 0.1F;
constexpr float kRayStep = 20;
constexpr float kRayTurnWait = 0.3F;
constexpr float kThanksWait = 1.4F;
/// The thanks is a word of the language tables over its picture's light, and fades in as the picture pops in.
constexpr int kThanksText = 47;
constexpr float kThanksSize = 64;
constexpr float kThanksFade = 0.3F;
constexpr float kCaptionWait = 1.5F;
constexpr float kOkWait = 1.6F;

} // namespace

void UIEffect_GiftAd::initUI() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if (auto backdrop = images.fnCreateImgAtCash("black_popup_small.png")) {
        backdrop->setPosition(gridPoint(kPopupCentre));
        backdrop->setScale(kBackdropScale);
        m_pBackdrop = addChild(std::move(backdrop), kBackdropZ);
    }
    auto caption = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(uiText(kCoinsHereText), "", kCaptionSize);
    caption->setPosition(gridPoint(kCaptionAt));
    m_pCaption = addChild(std::move(caption), kCaptionZ);
    auto* container = addChild(std::make_unique<Node>(), kButtonZ);
    if (auto ok = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn("ui/btn_ok0001.png", "ui/btn_ok0002.png")) {
        ok->setPosition(gridPoint(kOkAt));
        ok->addTouchEventListener([this](Button&, TouchEventType type) {
            if (type == TouchEventType::Ended) menuCloseCallback_Ok();
        });
        m_pOkBtn = container->addChild(std::move(ok));
    }
    for (int i = 0; i < kRays; ++i) {
        // The pictures are used in turn, so index 7 takes number 0001 again.
        auto ray = images.fnCreateImg(fmt::format("ui/eff_rotateglow{:04d}.png", i % kRayVariants));
        if (!ray) continue;
        // Anchored at its foot on the gift's place, each ray turns about that point and the rays
        // spread from it like a fan.
        ray->setAnchorPoint(kBottomCentre);
        ray->setPosition(gridPoint(kGiftAt));
        ray->setVisible(false);
        m_aRays[static_cast<std::size_t>(i)] = addChild(std::move(ray), kRayZ);
    }
    if ((m_pGiftBox = addChild(images.fnCreateImg("ui/giftbox_big.png"), kBoxZ)))
        m_pGiftBox->setPosition(gridPoint(kGiftAt));
    if ((m_pCoin = addChild(images.fnCreateImg("ui/coin_big_event.png"), kCoinZ))) {
        m_pCoin->setPosition(gridPoint(kGiftAt));
        // The 5 only stands in until UIShow writes the real amount. The label is a child of the
        // coin, hangs from its lower edge and grows with it as it pops in.
        auto amount = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate("5", "bold", kAmountSize);
        amount->setAnchorPoint(kTopCentre);
        amount->setPosition({m_pCoin->getContentSize().width / 2, 0});
        addSoftShadow(amount.get());
        m_pAmount = m_pCoin->addChild(std::move(amount), 1);
    }
    if ((m_pThanks = addChild(images.fnCreateImg("ui/text_thanks.png"), kThanksZ))) {
        m_pThanks->setPosition(gridPoint(kThanksAt));
        m_pThanksWord = addPraiseWord(*m_pThanks, uiText(kThanksText), kThanksSize);
        m_pThanksWord->setOpacity(0);
    }
    setVisible(false);
}

// Each animated node is stopped and put back before its new actions start, so a second gift does
// not mix with what is left of the first.
void UIEffect_GiftAd::UIShow(int coins, bool /*fromMission*/) {
    setVisible(true);
    m_nGiftCoin = coins;
    if (m_pGiftBox) {
        m_pGiftBox->stopAllActions();
        m_pGiftBox->setOpacity(0);
        m_pGiftBox->setScale(kPopInStartScale);
        // The last wobble leaves the box tilted by 10 degrees when it vanishes, so it is set
        // upright for the next show.
        m_pGiftBox->setRotation(0);
        std::vector<Action> steps{spawn(fadeIn(kBoxFade), scaleTo(kBoxFade, kBoxOvershoot)),
                                  scaleTo(kBoxSettle, kBoxUndershoot), scaleTo(kBoxSettle, 1)};
        for (int wobble = 0; wobble < kWobbles; ++wobble) {
            steps.push_back(rotateTo(kWobbleStep, -kWobble));
            steps.push_back(rotateTo(kWobbleStep, kWobble));
        }
        // A fade of no length: the box is gone at once, just as the coin begins to pop in.
        steps.push_back(fadeTo(0, 0));
        m_pGiftBox->runAction(sequence(std::move(steps)));
    }
    if (m_pCoin) {
        m_pCoin->stopAllActions();
        m_pCoin->setOpacity(0);
        m_pCoin->setScale(kPopInStartScale);
        m_pCoin->runAction(popIn(kCoinAt));
    }
    if (m_pAmount) {
        m_pAmount->stopAllActions();
        m_pAmount->setOpacity(0);
        m_pAmount->setString(fmt::format("+{}", coins));
        m_pAmount->runAction(sequence(delay(kCoinAt), fadeIn(kAmountFade)));
    }
    if (m_pThanks) m_pThanks->setVisible(true);
    // A gift of exactly 20 coins has its own caption; any other amount gets the general one.
    if (m_pCaption) m_pCaption->setString(uiText(coins == kTwentyCoins ? kTwentyCoinsText : kCoinsHereText));
    for (int i = 0; i < kRays; ++i) {
        Sprite* ray = m_aRays[static_cast<std::size_t>(i)];
        if (!ray) continue;
        ray->stopAllActions();
        ray->setRotation(static_cast<float>(i) * kRayStep);
        ray->setVisible(false);
        // Ray i appears at 1.3 + i * 0.075 seconds, so the one with index 4 shows at 1.6.
        std::vector<Action> steps{delay(kRaysAt + static_cast<float>(i) * kRayStagger), show(), delay(kRayHold)};
        // Only the last ray carries the call, so the fan starts to turn once the rays have had
        // their turn to appear.
        if (i == kRays - 1) steps.push_back(call([this] { CBBulePopupDailyMissionCoinEffectAction(); }));
        ray->runAction(sequence(std::move(steps)));
    }
    // The closing parts come in 0.1 seconds apart: the thanks at 1.4, the caption at 1.5 and OK at
    // 1.6.
    startPopIn(m_pThanks, kThanksWait);
    if (m_pThanksWord) {
        m_pThanksWord->stopAllActions();
        m_pThanksWord->setOpacity(0);
        m_pThanksWord->runAction(sequence({delay(kThanksWait), fadeIn(kThanksFade)}));
    }
    startPopIn(m_pCaption, kCaptionWait);
    startPopIn(m_pOkBtn, kOkWait);
}

// Every ray gets the same endless turn at the same moment, which keeps the fan evenly spread. The
// turn takes no time, so the rays jump 20 degrees every 0.3 seconds, each landing where its
// neighbour's angle was. UIShow has to stop these actions, as they never end by themselves.
void UIEffect_GiftAd::CBBulePopupDailyMissionCoinEffectAction() {
    for (Sprite* ray : m_aRays)
        if (ray) ray->runAction(repeatForever(sequence(delay(kRayTurnWait), rotateBy(0, kRayStep))));
}

bool UIEffect_GiftAd::UITouchBegan(const Touch&) {
    return m_pBackdrop && m_pBackdrop->isVisible();
}

void UIEffect_GiftAd::UITouchEnded(const Touch& /*touch*/) {
    // Only OK closes the gift; a tap elsewhere just clicks.
    if (isVisible()) playClick();
}

void UIEffect_GiftAd::menuCloseCallback_Ok() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    // While the manager has touches switched off, the press is dropped without a click and the
    // gift stays open.
    if (!ui || !ui->isTouchEnabled()) return;
    playClick();
    ui->Refrech_Coins_UI();
    setVisible(false);
    // The coins were added by whoever paid them; this only shows them flying home.
    ui->Make_Get_Action(nullptr, m_nGiftCoin, true, false, 0);
}

} // namespace lumidor
