// The offers of the blue popup before something locked: a package or the second tab for coins, a game for coins,
// and the notice that daily missions need a higher level.
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/UserSaveData.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "ui/PopupKit.h"
#include "ui/dialog/UIBluePopupBox.h"

#include <fmt/format.h>

namespace lumidor {
namespace {

constexpr Vec2 kCloseAt{0.865F, 0.686F};
constexpr Vec2 kPayAt{0.5F, 0.348F};
constexpr Vec2 kLockAt{0.5F, 0.57F};
constexpr float kLockScale = 1.5F;
constexpr Vec2 kGameIconAt{0.5F, 0.56F};
constexpr float kGameIconScale = 0.78F;
constexpr float kLimitTextSize = 28;
constexpr float kOkCaptionSize = 38;
constexpr int kUnlockPackageText = 400;
constexpr int kUnlockGameText = 597;
constexpr float kPriceCoinX = 0.62F;
constexpr float kPayCaptionX = 0.31F;
constexpr float kPayNudge = 17;
constexpr float kPriceGap = 10;
constexpr float kPriceHeight = 0.45F;
constexpr float kPaySize = 30;
// The caption keeps this clear of the price's coin, and shrinks to the room that leaves it.
constexpr float kPayClearance = 8;
constexpr Vec2 kMiddleLeft{0, 0.5F};
/// The first stages of a bought game count as cleared, as the try-out has shown them.
constexpr int kTriedStages = 5;

UIManager* popups() {
    return UIManager::_sm_SharedUIManager;
}

} // namespace

void UIBluePopupBox::fnBluePopupExrtaPackageUnlock(const std::string& title, const std::string& text, Vec2 offset,
                                                   int price) {
    clearPictures();
    // The package list stays in sight under the night skin's offer.
    showDimmer(isPaperSkin());
    showBoard(offset);
    showOn(m_pCloseBtn, kCloseAt);
    showOn(m_pVideoBtn, kPayAt);
    if (m_pVideoGlow) m_pVideoGlow->setVisible(true);
    setTitle(title, kTitleSize, kTitleAt);
    setBigIcon(GameImageMgr::getShareGameImageMgr()->fnCreateImg("New_Resource/ui/package_icon_lock.png"), kLockAt,
               kLockScale);
    setText(text, kTextSize, kTextAt);
    hideVideoParts();
    removeButtonCaptions();
    payButton(kUnlockPackageText, price);
}

void UIBluePopupBox::fnBluePopupDailyMissionLimit(const std::string& title, const std::string& text) {
    clearPictures();
    showDimmer(true);
    showBoard({});
    showOn(m_pVideoBtn, kPayAt);
    setTitle(title, kTitleSize, kTitleAt);
    setBigIcon(GameImageMgr::getShareGameImageMgr()->fnCreateImg("New_Resource/ui/package_icon_lock.png"), kLockAt,
               kLockScale);
    setText(text, kLimitTextSize, kTextAt);
    hideVideoParts();
    removeButtonCaptions();
    if (m_pVideoBtn) m_pOkCaption = captionOn(*m_pVideoBtn, kOkText, kOkCaptionSize);
}

void UIBluePopupBox::fnGameUnlock(const std::string& title, const std::string& text, int game) {
    clearPictures();
    showDimmer(true);
    showBoard({});
    showOn(m_pCloseBtn, kCloseAt);
    showOn(m_pVideoBtn, kPayAt);
    if (m_pVideoGlow) m_pVideoGlow->setVisible(true);
    setTitle(title, kTitleSize, kTitleAt);
    if (game >= 0 && game < kGameCount)
        setBigIcon(
            GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(fmt::format("title_gameicon{:04d}.png", game + 1)),
            kGameIconAt, kGameIconScale);
    setText(text, kTextSize, kTextAt);
    hideVideoParts();
    removeButtonCaptions();
    payButton(kUnlockGameText,
              CGameDataMgr::getShareGameDataManager()->fnHowMuchGameOpenCoinCost(static_cast<EN_GAME_NAME>(game)));
}

void UIBluePopupBox::payButton(int caption, int price) {
    if (!m_pVideoBtn) return;
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    const Size button = m_pVideoBtn->getContentSize();
    auto coin = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("icon_coin_b.png");
    if (!coin) return;
    coin->setPosition({kPriceCoinX * button.width + kPayNudge, button.height / 2});
    m_pPriceCoin = m_pVideoBtn->addChild(std::move(coin));
    m_pCaption = captionOn(*m_pVideoBtn, caption, kPaySize);
    m_pCaption->setPosition({kPayCaptionX * button.width + kPayNudge, button.height / 2});
    const Size coinSize = m_pPriceCoin->getContentSize();
    const float coinLeft = m_pPriceCoin->getPosition().x - 0.5F * coinSize.width * m_pPriceCoin->getScale();
    GameLabelMgr::fnFitWidth(m_pCaption, 2 * (coinLeft - m_pCaption->getPosition().x - kPayClearance));
    auto amount = labels.fnLabelCreate(fmt::format("{}", price), "", kPaySize, {}, HAlign::Left);
    amount->setAnchorPoint(kMiddleLeft);
    amount->setPosition({coinSize.width + kPriceGap, kPriceHeight * coinSize.height});
    if (isPaperSkin()) amount->setColor(kWhite);
    m_pPrice = m_pPriceCoin->addChild(std::move(amount));
}

void UIBluePopupBox::payForPackage() {
    UIManager* ui = popups();
    UserSaveData& saved = *UserSaveData::getInstance();
    if (!ui) return;
    if (saved.m_nCoin < m_nAmount) {
        // The offer stays under the shop, and comes back once the player has the coins.
        ui->setShow_Popup_Shop(true, true);
        return;
    }
    if (ui->fnPackageUnlockBuyCheck(true)) {
        saved.m_nCoin -= m_nAmount;
        saved.Save_UserDataLight();
    }
    fnBluePopupClose();
}

void UIBluePopupBox::payForGame() {
    UIManager* ui = popups();
    GameManager* manager = GameManager::_sm_SharedGameManager;
    if (!ui || !manager) return;
    const auto game = static_cast<EN_GAME_NAME>(m_nAmount);
    CGameDataMgr& data = *CGameDataMgr::getShareGameDataManager();
    UserSaveData& saved = *UserSaveData::getInstance();
    if (saved.m_nCoin < data.fnHowMuchGameOpenCoinCost(game)) {
        ui->setShow_Popup_Shop(true, true);
        return;
    }
    data.fnGameOpenUseCoin(game);
    ui->fnUpdateGameSelectUnlock();
    fnBluePopupClose();
    if (ui->fnGetScreenViewType() != kInStageMode) return;
    // Bought at the try-out's result screen: play goes on in normal mode with the next stage.
    manager->setGameType(eGAME_TYPE::Normal);
    const EN_GAME_NAME selected = manager->getEN_Select_Game();
    if (selected >= 0 && selected < kGameCount)
        for (int stage = 1; stage <= kTriedStages; ++stage) {
            signed char& digit = saved.m_cStageState[selected][0][stage - 1];
            if (digit == eCLEAR_NONE) digit = eCLEAR_FIRST_TAB;
        }
    saved.Save_Now_GameData();
    manager->startNextStage();
    ui->setTouchEnabled(false);
}

} // namespace lumidor
