/*
 * Plays a stage's gift as one timed run of 2.5 s on a sliding panel, with the box, the coin and
 * two captions as its children. initUI builds the nodes once and leaves the popup hidden. UIShow
 * puts them back to their starting state and starts separate action chains, which keep in step
 * only through the time constants. It also switches touch input off; the last step of the panel's
 * chain calls End_Action, which switches it on again, tells the stage host and hides the popup.
 */
#include "ui/result/UIEffect_GiftBox.h"

#include "core/GameManager.h"
#include "core/StageHost.h"
#include "core/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "platform/GameJniHelper.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "ui/PopupKit.h"

namespace lumidor {
namespace {

constexpr float kOverlayScale = 30;
constexpr int kOverlayZ = 1;
constexpr int kPanelZ = 2;
constexpr int kCaptionZ = 10;
constexpr int kBoxZ = 12;
constexpr int kCoinZ = 13;
constexpr Vec2 kPanelStart{240, 200};
constexpr Vec2 kPanelLeave{240, 900};
constexpr float kCaptionSize = 40;
constexpr float kFirstCaptionX = 180;
constexpr float kSecondCaptionShift = -60;
constexpr float kBoxShift = 165;
constexpr int kFirstText = 89;
constexpr int kSecondText = 90;
constexpr int kGiftCoins = 5;

constexpr float kFade = 0.3F;
constexpr float kOvershoot = 1.1F;
constexpr float kUndershoot = 0.95F;
constexpr float kSettle = 0.1F;
constexpr float kWobble = 10;
constexpr float kWobbleStep = 0.1F;
constexpr int kWobbles = 3;
/// The box is gone at 1.1 s, when the coin comes in.
constexpr float kCoinAt = 1.1F;
// Falls 0.15 s after the coin starts to come in at 1.1 s, so the words change just after the box
// has gone. Moving kCoinAt means moving this too.
constexpr float kCaptionSwap = 1.25F;
constexpr float kPanelMove = 0.5F;
// With a move of 0.5 s on either side, the run lasts 0.5 + 1.5 + 0.5 = 2.5 s. The hold must
// outlast the coin's entry at 1.1 s and the caption swap at 1.25 s.
constexpr float kPanelHold = 1.5F;

} // namespace

void UIEffect_GiftBox::initUI() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if ((m_pOverlay = addChild(images.fnCreateImgAtCash("black_popup_small.png"), kOverlayZ))) {
        m_pOverlay->setPosition(gridPoint(kPopupCentre));
        m_pOverlay->setScale(kOverlayScale);
    }
    if ((m_pPanel = addChild(images.fnCreateImg("ui/giftget_back.png"), kPanelZ))) {
        m_pPanel->setPosition(gridPoint(kPanelStart));
        const Size panel = m_pPanel->getContentSize();
        GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
        auto first = labels.fnLabelCreate(uiText(kFirstText), "bold", kCaptionSize);
        first->setPosition({kFirstCaptionX, panel.height / 2});
        m_pFirstCaption = m_pPanel->addChild(std::move(first), kCaptionZ);
        auto second = labels.fnLabelCreate(uiText(kSecondText), "bold", kCaptionSize);
        second->setPosition({panel.width / 2 + kSecondCaptionShift, panel.height / 2});
        m_pSecondCaption = m_pPanel->addChild(std::move(second), kCaptionZ);
        // Box and coin share one spot, and the coin has the higher z, so it seems to come out of
        // the box.
        const Vec2 boxAt{panel.width / 2 + kBoxShift, panel.height / 2};
        if ((m_pBox = m_pPanel->addChild(images.fnCreateImg("ui/giftbox_middle.png"), kBoxZ)))
            m_pBox->setPosition(boxAt);
        if ((m_pCoin = m_pPanel->addChild(images.fnCreateImg("ui/giftget_coin.png"), kCoinZ)))
            m_pCoin->setPosition(boxAt);
    }
    setVisible(false);
}

void UIEffect_GiftBox::UIShow() {
    m_bAnimating = true;
    setVisible(true);
    GameJniHelper::getShareGameJniHelper()->fnGameAnalyticsResourceEventJNI(GAME_ANALYTICS_FLOW_TYPE::Source, "Coin",
                                                                            kGiftCoins, "reward", "stageClear");
    if (m_pPanel) {
        // The previous run ended at the leave point, so position and opacity are reset before the
        // new chain starts.
        m_pPanel->stopAllActions();
        m_pPanel->setOpacity(0);
        m_pPanel->setPosition(gridPoint(kPanelStart));
        m_pPanel->runAction(
            sequence({spawn(fadeIn(kFade), easeBackOut(moveTo(kPanelMove, gridPoint(kPopupCentre)))), delay(kPanelHold),
                      easeBackIn(moveTo(kPanelMove, gridPoint(kPanelLeave))), call([this] { End_Action(); })}));
    }
    if (m_pFirstCaption) {
        m_pFirstCaption->stopAllActions();
        m_pFirstCaption->setVisible(true);
        m_pFirstCaption->runAction(sequence(delay(kCaptionSwap), hide()));
    }
    if (m_pSecondCaption) {
        m_pSecondCaption->stopAllActions();
        // The opposite of the state the last run left: by its end the first caption was hidden and
        // the second shown.
        m_pSecondCaption->setVisible(false);
        m_pSecondCaption->runAction(sequence(delay(kCaptionSwap), show()));
    }
    if (m_pBox) {
        m_pBox->stopAllActions();
        // The last wobble step leaves the box turned by +10 degrees, so a second show has to
        // straighten it first.
        m_pBox->setRotation(0);
        m_pBox->setScale(kPopInStartScale);
        m_pBox->setOpacity(0);
        std::vector<Action> steps{spawn(fadeIn(kFade), scaleTo(kFade, kOvershoot)), scaleTo(kSettle, kUndershoot),
                                  scaleTo(kSettle, 1)};
        for (int i = 0; i < kWobbles; ++i) {
            steps.push_back(rotateTo(kWobbleStep, -kWobble));
            steps.push_back(rotateTo(kWobbleStep, kWobble));
        }
        // A fade of no length makes the box vanish at once. The steps before it add up to 0.3 +
        // 0.1 + 0.1 + 6 * 0.1 = 1.1 s, which is kCoinAt.
        steps.push_back(fadeOut(0));
        m_pBox->runAction(sequence(std::move(steps)));
    }
    if (m_pCoin) {
        m_pCoin->stopAllActions();
        m_pCoin->setOpacity(0);
        m_pCoin->setScale(kPopInStartScale);
        m_pCoin->runAction(popIn(kCoinAt));
    }
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->setTouchEnabled(false);
}

// Runs as the last step of the panel's chain. Input comes back before the host is told, so
// whatever the host does next starts with touch enabled.
void UIEffect_GiftBox::End_Action() {
    m_bAnimating = false;
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->setTouchEnabled(true);
    // A board whose clear waits for this celebration goes on with it.
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    if (StageHost* host = manager ? manager->stageHost() : nullptr) host->rewardClosed();
    setVisible(false);
}

void UIEffect_GiftBox::UITouchEnded(const Touch& /*touch*/) {
    playClick();
    // A tap during the run clicks but does not cut it short, so End_Action still gets to notify
    // the host.
    if (!m_bAnimating) setVisible(false);
}

void UIEffect_GiftBox::menuCloseCallback_Ok() {
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    // Touch is off from UIShow until End_Action, so this way of closing does nothing while the run
    // lasts.
    if (!ui || !ui->isTouchEnabled()) return;
    playClick();
    setVisible(false);
}

} // namespace lumidor
