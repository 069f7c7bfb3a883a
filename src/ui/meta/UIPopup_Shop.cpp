#include "ui/meta/UIPopup_Shop.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "ui/PopupKit.h"
#include "ui/RewardKit.h"
#include "ui/meta/MetaKit.h"
#include "ui/select/UIMainHud.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

constexpr int kTitleText = 9;
constexpr int kFreeCoinKind = 3;
constexpr int kFreeCoins = 25;
/// The offer's title, the one the album's offer of the same coins shows.
constexpr int kFreeCoinTitle = 581;
/// That coins ran short; the offer of the video and its button's caption.
constexpr int kShortText = 231;
constexpr int kOfferText = 57;
constexpr int kWatchText = 181;
/// The place of the shop's videos, as the analytics name them.
constexpr int kShopVideoPlace = 4;
/// The edition that has no shop screen.
constexpr int kNoShopEdition = 2;

constexpr float kBackdropScale = 25;
constexpr Vec2 kTitleAt{240, 763};
constexpr float kTitleStartY = 883;
constexpr float kCloseY = 87;
constexpr float kCloseStartY = -73;
constexpr Vec2 kCoinAt{420, 761};
constexpr float kCoinStartY = 881;
constexpr float kTitleSize = 40;
constexpr Size kTitleBox{480, 45};
constexpr float kCoinSize = 30;
constexpr int kTitleZ = 48;
constexpr int kMenuZ = 3;
constexpr int kCoinZ = 100;
constexpr float kTickInterval = 0.5F;
constexpr Vec2 kShortAt{240, 560};
constexpr Vec2 kOfferAt{240, 470};
constexpr Vec2 kVideoAt{240, 385};
constexpr float kShortSize = 36;
constexpr float kOfferSize = 28;
constexpr float kWatchSize = 34;
/// The movie icon and the caption after it stand together in the middle of the video button, at this height of it,
/// with this gap between them and taking no more than this share of its width.
constexpr float kVideoRowHeight = 0.52F;
constexpr float kMovieGap = 14;
constexpr float kVideoRowShare = 0.8F;
/// The offer's lines may be no wider than the grid less a margin each side.
constexpr float kLineWidth = 440;
constexpr Rgb kWarmLight{255, 210, 63};

} // namespace

void UIPopup_Shop::initUI() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if ((m_pBackdrop = addChild(images.fnCreateImgAtCash("black_popup_small.png"), 0))) {
        m_pBackdrop->setPosition(director().getVisibleOrigin() + director().getVisibleSize().asVec2() * 0.5F);
        m_pBackdrop->setScale(kBackdropScale);
    }
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    auto title = labels.fnLabelCreate(uiText(kTitleText), "bold", kTitleSize, kTitleBox);
    title->setPosition(gridPoint(kTitleAt));
    m_pTitle = addChild(std::move(title), kTitleZ);
    if (auto close = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn("btn_popup_c0001.png", "btn_popup_c0002.png",
                                                                         {}, TextureResType::SheetFrame)) {
        close->setPosition(gridPoint({kTitleAt.x, kCloseY + meta::bannerHeight()}));
        close->addTouchEventListener([this](Button&, TouchEventType type) {
            if (type == TouchEventType::Ended) menuCloseCallback_Cancel();
        });
        m_pCloseBtn = addChild(std::move(close), kMenuZ);
    }
    auto coins = labels.fnLabelCreate("1000", "bold", kCoinSize, {}, HAlign::Left, VAlign::Top);
    coins->setPosition(gridPoint(kCoinAt));
    m_pCoinLabel = addChild(std::move(coins), kCoinZ);
    m_pCoinIcon = m_pCoinLabel->addChild(images.fnCreateImgAtCash("icon_coin_a0001.png"), kCoinZ);
    buildVideoOffer();
    setting_Have_Coin_LB(false);
    setVisible(false);
}

void UIPopup_Shop::buildVideoOffer() {
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    auto fitted = [&](int text, float size, Vec2 at) {
        auto label = labels.fnLabelCreate(uiText(text), "bold", size, {}, HAlign::Centre);
        label->setPosition(gridPoint(at));
        if (const float wide = label->getContentSize().width; wide > kLineWidth) label->setScale(kLineWidth / wide);
        return addChild(std::move(label), kTitleZ);
    };
    m_pShortLabel = fitted(kShortText, kShortSize, kShortAt);
    // Coins running short is what lit the way here, so it is written in the warm light of things worth coins.
    if (!isPaperSkin()) m_pShortLabel->setColor(kWarmLight);
    m_pShortLabel->setVisible(false);
    m_pOfferLabel = fitted(kOfferText, kOfferSize, kOfferAt);
    auto video =
        GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn("ui/btn_popup_e0001.png", "ui/btn_popup_e0002.png");
    if (!video) return;
    video->setPosition(gridPoint(kVideoAt));
    video->addTouchEventListener([this](Button&, TouchEventType type) {
        if (type == TouchEventType::Ended) menuCloseCallback_FreeADs();
    });
    const Size size = video->getContentSize();
    std::unique_ptr<Sprite> movie =
        GameImageMgr::getShareGameImageMgr()->fnCreateImg("New_Resource/ui/roulette_reward_hint_movie.png");
    auto caption = labels.fnLabelCreate(uiText(kWatchText), "bold", kWatchSize, {}, HAlign::Left);
    meta::paintWhite(caption.get());
    addSoftShadow(caption.get());
    // A longer word in another language shrinks the pair rather than run into the icon or off the button.
    const float iconWidth = movie ? movie->getContentSize().width + kMovieGap : 0;
    const float row = iconWidth + caption->getContentSize().width;
    const float scale = std::min(1.0F, kVideoRowShare * size.width / row);
    float x = (size.width - row * scale) / 2;
    const float y = size.height * kVideoRowHeight;
    if (movie) {
        movie->setScale(scale);
        movie->setPosition({x + (iconWidth - kMovieGap) * scale / 2, y});
        video->addChild(std::move(movie));
        x += iconWidth * scale;
    }
    caption->setAnchorPoint({0, 0.5F});
    caption->setScale(scale);
    caption->setPosition({x, y});
    video->addChild(std::move(caption));
    m_pVideoBtn = addChild(std::move(video), kMenuZ);
}

void UIPopup_Shop::UIShow() {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    if (manager && static_cast<int>(manager->getBuildCategory()) == kNoShopEdition) {
        // This edition has no shop screen: a shortage of coins goes straight to the offer.
        setVisible(false);
        if (m_bCloseBluePopup) offerFreeCoins();
        return;
    }
    if (m_pShortLabel) m_pShortLabel->setVisible(m_bCloseBluePopup);
    schedule(
        "tick_for_shop", [this](float) { tick_for_shop(); }, kTickInterval);
    setting_Have_Coin_LB(true);
    if (m_pTitle) {
        m_pTitle->stopAllActions();
        m_pTitle->setPosition(gridPoint({kTitleAt.x, kTitleStartY}));
        m_pTitle->runAction(meta::entrance(gridPoint(kTitleAt)));
    }
    if (m_pCloseBtn) {
        m_pCloseBtn->stopAllActions();
        m_pCloseBtn->setPosition(gridPoint({kTitleAt.x, kCloseStartY}));
        m_pCloseBtn->runAction(meta::entrance(gridPoint({kTitleAt.x, kCloseY + meta::bannerHeight()})));
    }
    setVisible(true);
}

void UIPopup_Shop::setVisible(bool visible) {
    UIBase::setVisible(visible);
    if (UIManager* ui = UIManager::_sm_SharedUIManager)
        if (auto* hud = dynamic_cast<UIMainHud*>(ui->popup(Popup::MainHud))) hud->fnCoinCounterCovered(visible);
}

void UIPopup_Shop::menuCloseCallback_Cancel() {
    if (!meta::touchesOn()) return;
    playClick();
    if (m_bCloseBluePopup) offerFreeCoins();
    setVisible(false);
}

void UIPopup_Shop::offerFreeCoins() {
    if (UIManager* ui = UIManager::_sm_SharedUIManager)
        ui->fnBluePopupShow(kFreeCoinKind, uiText(kFreeCoinTitle), "", kFreeCoins, false);
}

void UIPopup_Shop::setting_Have_Coin_LB(bool animate) {
    if (!m_pCoinLabel) return;
    // The HUD refreshes the counter every frame, after the actions have moved it; that leaves a slide-in under way
    // to carry on.
    if (animate || !m_pCoinLabel->hasRunningActions()) m_pCoinLabel->setPosition(gridPoint(kCoinAt));
    m_pCoinLabel->setString(fmt::format("{}", UserSaveData::getInstance()->m_nCoin));
    if (animate) {
        m_pCoinLabel->stopAllActions();
        m_pCoinLabel->setPosition(gridPoint({kCoinAt.x, kCoinStartY}));
        m_pCoinLabel->runAction(meta::entrance(gridPoint(kCoinAt)));
    }
    meta::placeCoinIcon(*m_pCoinLabel, m_pCoinIcon);
}

void UIPopup_Shop::tick_for_shop() {
    if (!isVisible()) unschedule("tick_for_shop");
}

void UIPopup_Shop::menuCloseCallback_FreeADs() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    GameManager* manager = GameManager::_sm_SharedGameManager;
    if (!meta::touchesOn() || !ui || !manager || ui->getPossible_ChildUIOpen(this)) return;
    playClick();
    if (!manager->IsReady_Ads(0)) {
        tellNoVideoReady();
        return;
    }
    manager->fnFireBaseADSWatch(kShopVideoPlace);
    const int today = localTime(wallTime()).tm_mday;
    if (store().getInt("AD_PopupDay") == today) {
        ui->Show_Direct_Video();
        return;
    }
    ui->setShowAskBox_AD(true);
    store().setInt("AD_PopupDay", today);
}

} // namespace lumidor
