/*
 * Offers a locked game in a popup: buy it with coins, or try it out, with or without a video
 * first. initUI builds the board and its buttons; fnExperienceShow must then name the game, since
 * it fills in the icon, message and price and picks which try button is seen. The callbacks act on
 * the game remembered there and do nothing while touch input is off. Buying unlocks the game and
 * carries try-out clears into the save, while both try-out paths meet in fnExperienceGameStart,
 * which sets the selection and opens the stage list.
 */
#include "ui/result/UIExperience.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "platform/GameJniHelper.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "present/TextFormat.h"
#include "ui/PopupKit.h"
#include "ui/RewardKit.h"
#include "ui/result/UIGameResultGiftLayout.h"

#include <fmt/format.h>

namespace lumidor {

using roulette::centreOf;
using roulette::onEnded;
using roulette::removeNode;

namespace {

/// The room kept clear beside the board on a screen narrower than it.
constexpr float kBoardMargin = 6;
constexpr float kDimmerScale = 25;
// 204 of 255 is 80 percent, so the screen behind still shows faintly through the black.
constexpr std::uint8_t kPaperDimmerOpacity = 204;
constexpr Vec2 kBoardAt{360, 640};
constexpr int kDimmerZ = 0;
constexpr int kBoardZ = 1;
// These places are fractions of the board's size, counted from its lower left corner, and share
// turns them into points. On a board 600 wide, 0.865 gives x = 519.
constexpr Vec2 kCloseAt{0.865F, 0.765F};
constexpr Vec2 kTitleAt{0.5F, 0.765F};
constexpr Vec2 kIconAt{0.5F, 0.63F};
constexpr Vec2 kMessageAt{0.5F, 0.515F};
constexpr Vec2 kBuyAt{0.5F, 0.422F};
constexpr Vec2 kTryAt{0.5F, 0.322F};
constexpr float kIconScale = 0.78F;
constexpr float kTitleSize = 48;
constexpr float kMessageSize = 24;
constexpr float kButtonTextSize = 30;
/// Captions and icons stand a little right of their share of the button, past its rounded end.
constexpr float kButtonInset = 17;
// Fractions of the button's width, with kButtonInset added afterwards. On a button 300 wide the
// caption's centre is at 0.31 * 300 + 17 = 110 and the coin's at 0.62 * 300 + 17 = 203.
constexpr float kCaptionX = 0.31F;
constexpr float kCoinX = 0.62F;
constexpr float kMarkX = 0.73F;
constexpr float kPriceGap = 10;
/// The coin and the video mark are drawn for the HUD; on the button they stand a little smaller, so the price fits.
constexpr float kCoinScale = 0.8F;
constexpr float kMarkScale = 0.75F;
constexpr float kPriceY = 0.45F;
/// The least room between a caption and the coin or video mark after it.
constexpr float kCaptionGap = 10;
constexpr int kTitleText = 173;
constexpr int kMessageText = 174;
constexpr int kTryText = 585;
constexpr int kBuyText = 597;

Vec2 share(Size size, Vec2 fraction) {
    return {fraction.x * size.width, fraction.y * size.height};
}

// Button texts are painted white on the paper skin; on the night skin they keep the colour the
// label manager gives them.
std::unique_ptr<Label> caption(const std::string& text, float size) {
    auto label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text, "", size);
    if (isPaperSkin()) paintLabel(*label, kWhite);
    return label;
}

/// A caption stands centred at its place; a long word shrinks so that it ends short of the icon after it.
void fitBefore(Label* words, const Sprite& icon) {
    if (!words) return;
    // Words and icon must already have their position, and the icon its scale. Take words centred
    // at 110 and an icon at 203, 50 wide and scaled by 0.8: its left edge is 203 - 20 = 183, so
    // the width allowed is 2 * (183 - 10 - 110) = 126. The words then end at 173, 10 short of the
    // icon.
    const float iconLeft = icon.getPosition().x - icon.getScaleX() * icon.getContentSize().width / 2;
    GameLabelMgr::fnFitWidth(words, 2 * (iconLeft - kCaptionGap - words->getPosition().x));
}

// A missing UIManager counts as input off, so a callback that passes this check may use the
// manager without testing it again.
bool inputOn() {
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    return ui && ui->isTouchEnabled();
}

} // namespace

void UIExperience::initUI() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if ((m_pDimmer = addChild(images.fnCreateImgAtCash("black_popup_small.png"), kDimmerZ))) {
        m_pDimmer->setPosition(gridPoint(kPopupCentre));
        m_pDimmer->setScale(kDimmerScale);
        if (isPaperSkin()) {
            m_pDimmer->setColor({0, 0, 0});
            m_pDimmer->setOpacity(kPaperDimmerOpacity);
        }
    }
    if ((m_pBoard = addChild(images.fnCreateImg("ui/board_popup_start.png"), kBoardZ))) {
        m_pBoard->setPosition(designPoint(kBoardAt));
        // A screen narrower or shorter than the design shrinks the board about its middle, so its frame stays whole.
        m_pBoard->setScale(std::min(GameMath::fnScreenViewSizeScale(),
                                    GameMath::fnFitVisibleWidth(m_pBoard->getContentSize().width, kBoardMargin)));
        // The unscaled size is right here: children are placed in the board's own space and shrink
        // along with it.
        const Size board = m_pBoard->getContentSize();
        if ((m_pCloseBtn = m_pBoard->addChild(GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
                 "btn_popup_close0001.png", "btn_popup_close0001.png", "", TextureResType::SheetFrame)))) {
            m_pCloseBtn->setPosition(share(board, kCloseAt));
            onEnded(*m_pCloseBtn, [this] { CBCloseBtn(); });
        }
        auto title = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(uiText(kTitleText), "bold", kTitleSize);
        title->setPosition(share(board, kTitleAt));
        m_pTitle = m_pBoard->addChild(std::move(title));
        auto message = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate("", "", kMessageSize);
        message->setPosition(share(board, kMessageAt));
        m_pMessage = m_pBoard->addChild(std::move(message));
        buildBuyButton(board);
        // Both try buttons are built on the same place. fnExperienceShow leaves just one of them
        // visible when both exist.
        m_pVideoBtn = buildTryButton(board, true);
        m_pStartBtn = buildTryButton(board, false);
        if (m_pVideoBtn) onEnded(*m_pVideoBtn, [this] { CBADSForOpenExperienceBtn(); });
        if (m_pStartBtn) onEnded(*m_pStartBtn, [this] { CBOpenExperienceBtn(); });
    }
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->fnStageUILoad();
}

void UIExperience::buildBuyButton(Size board) {
    m_pBuyBtn = m_pBoard->addChild(
        GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn("ui/btn_popup_e0001.png", "ui/btn_popup_e0002.png"));
    // Without the button there is no price label either, so m_pPrice stays as it was and
    // fnExperienceShow checks it before writing.
    if (!m_pBuyBtn) return;
    m_pBuyBtn->setPosition(share(board, kBuyAt));
    onEnded(*m_pBuyBtn, [this] { CBpBuyGameBtn(); });
    const Size button = m_pBuyBtn->getContentSize();
    auto words = caption(uiText(kBuyText), kButtonTextSize);
    words->setPosition({kCaptionX * button.width + kButtonInset, button.height / 2});
    Label* buyCaption = m_pBuyBtn->addChild(std::move(words));
    Sprite* coin = m_pBuyBtn->addChild(GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("icon_coin_b.png"));
    if (!coin) return;
    coin->setPosition({kCoinX * button.width + kButtonInset, button.height / 2});
    coin->setScale(kCoinScale);
    fitBefore(buyCaption, *coin);
    // The price is a child of the coin, so it moves and shrinks with it: text of size 30 shows at
    // 30 * 0.8 = 24. Anchored at its left edge, it grows to the right, and a longer number does
    // not run back over the coin.
    auto price = caption("", kButtonTextSize);
    price->setAnchorPoint({0, 0.5F});
    price->setPosition({coin->getContentSize().width + kPriceGap, kPriceY * coin->getContentSize().height});
    m_pPrice = coin->addChild(std::move(price));
}

Button* UIExperience::buildTryButton(Size board, bool withMark) {
    Button* button = m_pBoard->addChild(
        GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn("ui/btn_popup_e_btn_02.png", "ui/btn_popup_e_btn_01.png"));
    if (!button) return nullptr;
    button->setPosition(share(board, kTryAt));
    const Size size = button->getContentSize();
    auto words = caption(uiText(kTryText), kButtonTextSize);
    // With the mark, the caption moves left to make room for it; without, it stands in the middle
    // of the button.
    words->setPosition(withMark ? Vec2{kCaptionX * size.width + kButtonInset, size.height / 2} : centreOf(*button));
    Label* tryCaption = button->addChild(std::move(words));
    if (withMark)
        if (Sprite* mark =
                button->addChild(GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("btn_adv0001.png"))) {
            mark->setPosition({kMarkX * size.width + kButtonInset, size.height / 2});
            mark->setScale(kMarkScale);
            fitBefore(tryCaption, *mark);
        }
    return button;
}

// Has to run before the buttons are of use. A game without data changes nothing, so the popup
// keeps the game it had.
void UIExperience::fnExperienceShow(EN_GAME_NAME game) {
    CGameDataMgr& tables = *CGameDataMgr::getShareGameDataManager();
    const GameInfoData* info = tables.getGameInfoData_at_GameType(game);
    if (!info) return;
    m_eGame = game;
    // The icon belongs to one game and is made anew for each show. The member is emptied before
    // the node is removed, so it does not point to a removed node if the new image fails to load.
    removeNode(std::exchange(m_pIcon, nullptr));
    if (m_pBoard) {
        const Size board = m_pBoard->getContentSize();
        if ((m_pIcon = m_pBoard->addChild(GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(
                 fmt::format("title_gameicon{:04d}.png", static_cast<int>(game) + 1))))) {
            m_pIcon->setPosition(share(board, kIconAt));
            m_pIcon->setScale(kIconScale);
        }
        if (m_pMessage) m_pMessage->setString(formatText(uiText(kMessageText), tables.fnGetGameLockLevel(game)));
    }
    if (m_pPrice) m_pPrice->setString(fmt::format("{}", tables.fnHowMuchGameOpenCoinCost(game)));
    if (m_pVideoBtn && m_pStartBtn) {
        // experienceADS chooses the button: false shows the one that asks for a video, true the
        // one that starts at once.
        m_pVideoBtn->setVisible(!info->experienceADS);
        m_pStartBtn->setVisible(info->experienceADS);
    }
}

void UIExperience::CBpBuyGameBtn() {
    // The game is checked here because m_eGame later indexes the saved stage table.
    if (!inputOn() || !isGame(m_eGame)) return;
    playClick();
    CGameDataMgr& tables = *CGameDataMgr::getShareGameDataManager();
    UserSaveData& saved = *UserSaveData::getInstance();
    UIManager& ui = *UIManager::_sm_SharedUIManager;
    // Having exactly the price is enough. With less, the shop opens, nothing is spent and this
    // popup stays visible, so the player can come back to it.
    if (saved.m_nCoin < tables.fnHowMuchGameOpenCoinCost(m_eGame)) {
        ui.setShow_Popup_Shop(true, true);
        return;
    }
    // The game is opened before the selection screen is told to refresh its locks, so that the
    // refresh can find the new state.
    tables.fnGameOpenUseCoin(m_eGame);
    ui.fnUpdateGameSelectUnlock();
    if (const GameInfoData* info = tables.getGameInfoData_at_GameType(m_eGame)) {
        if (GameManager* manager = GameManager::_sm_SharedGameManager) manager->setEN_Select_Game(m_eGame);
        // The try-out's clears become the first package's progress; a stage cleared already keeps its digit.
        for (int stage = 1; stage <= info->experienceClearStage && stage <= kStagesPerPackage; ++stage)
            if (signed char& digit = saved.m_cStageState[m_eGame][0][stage - 1]; digit == 0) digit = 1;
        // Only the digits: the last played stage stays the one the player really left.
        saved.Save_GameProgress(m_eGame);
    }
    setVisible(false);
}

void UIExperience::CBADSForOpenExperienceBtn() {
    if (!inputOn()) return;
    playClick();
    // Asks for the video and leaves the popup open; the try-out itself starts in
    // fnTakeVideoReward.
    requestRewardVideo(0, true);
}

void UIExperience::CBOpenExperienceBtn() {
    if (!inputOn()) return;
    playClick();
    fnExperienceGameStart(false);
}

// The video's reward is the start of the try-out. Input is not checked here, unlike in the button
// callbacks.
bool UIExperience::fnTakeVideoReward() {
    fnExperienceGameStart(true);
    return true;
}

// The video and the plain start run the same steps. The stage table is loaded and the game,
// try-out type and package 0 are selected before the stage list opens, so the list finds them set.
void UIExperience::fnExperienceGameStart(bool /*afterVideo*/) {
    if (!isGame(m_eGame)) return;
    CGameDataMgr::getShareGameDataManager()->fnExperienceADSView(m_eGame);
    GameManager* manager = GameManager::_sm_SharedGameManager;
    if (manager) manager->fnFirstADSStageCheck();
    GameData::getShareGameData()->fnLoadStageTable(m_eGame);
    GameJniHelper::getShareGameJniHelper()->fnFerrowindFirstReport(m_eGame, 2);
    if (manager) {
        manager->setEN_Select_Game(m_eGame);
        manager->setGameType(eGAME_TYPE::TryOut);
        manager->setEN_Select_Package(0);
    }
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->setShow_SelectStageUI(true);
    setVisible(false);
}

void UIExperience::CBCloseBtn() {
    // Closing just hides the popup; the remembered game stays until the next fnExperienceShow.
    if (inputOn()) setVisible(false);
}

} // namespace lumidor
