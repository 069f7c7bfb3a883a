// The HUD's figures: level, experience gauge and coins each frame, and the marks on the album and mission buttons.
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "ui/select/HudShared.h"
#include "ui/select/UIMainHud.h"

#include <fmt/format.h>

namespace lumidor {

using namespace hud;

namespace {

constexpr float kVideoJumpWait = 10;
constexpr float kVideoJumpTime = 1.3F;
constexpr float kVideoJumpHeight = 20;
constexpr int kVideoJumps = 2;
constexpr std::uint8_t kAlbumLockedOpacity = 63;
constexpr std::uint8_t kOpaque = 255;

/// The "!" on a button: a swell and settle, then a rest; 1.3 s a cycle.
Action markPulse() {
    return repeatForever(sequence({scaleTo(0.4F, 1.4F), scaleTo(0.1F, 0.8F), scaleTo(0.1F, 1.05F), scaleTo(0.1F, 0.95F),
                                   scaleTo(0.1F, 1.0F), delay(0.5F)}));
}

// A pulse can be cut at any size, up to 1.4, so the scale returns to 1 after the stop. Calling
// this again with on set restarts the swell from the beginning.
void pulseOrHide(Sprite* mark, bool on) {
    if (!mark) return;
    mark->setVisible(on);
    mark->stopAllActions();
    mark->setScale(1);
    if (on) mark->runAction(markPulse());
}

} // namespace

void UIMainHud::setting_Info(float /*dt*/) {
    writeLevel();
    // While the coins are locked the counter keeps its old number, and the album mark and the
    // popups' coin update wait with it.
    if (m_pCoinLabel && !m_bCoinLock) {
        const int coins = UserSaveData::getInstance()->m_nCoin;
        // Compared before m_nShownCoins is overwritten below, so the mark's pulse restarts only
        // when the amount changes and not on every frame.
        if (coins != m_nShownCoins) fnAlbumIndicatorVisible();
        m_pCoinLabel->setString(fmt::format("{}", coins));
        m_nShownCoins = coins;
        if (UIManager* ui = popups()) ui->fnHodingCoinUpdate();
    }
    placeCoinIcon();
    if (m_pVideoBtn) {
        // Runs each frame, so disabling this button elsewhere lasts only until the next call.
        if (!m_pVideoBtn->isEnabled()) m_pVideoBtn->setEnabled(true);
        // Set up once. Restarting it each frame would reset the 10 s wait and the button would
        // never jump; one cycle takes 11.3 s.
        if (!m_bVideoBtnJump) {
            const Vec2 place = m_pVideoBtn->getPosition();
            m_pVideoBtn->stopAllActions();
            m_pVideoBtn->setPosition(bottomBar(kVideoX));
            m_pVideoBtn->runAction(repeatForever(
                sequence({delay(kVideoJumpWait), jumpTo(kVideoJumpTime, place, kVideoJumpHeight, kVideoJumps)})));
            m_bVideoBtnJump = true;
        }
    }
    GameData::getShareGameData()->fneventInfoTime();
}

void UIMainHud::setting_ReFlash_Exp_HintCount() {
    writeLevel();
    if (!m_pCoinLabel) return;
    placeCoinIcon();
    logDebug("### coins {} ###", UserSaveData::getInstance()->m_nCoin);
    logDebug("### coin counter x = {:f}, y = {:f}, width = {:f} ###", m_pCoinLabel->getPosition().x,
             m_pCoinLabel->getPosition().y, m_pCoinLabel->getContentSize().width);
}

void UIMainHud::fnRefresh() {
    setting_ReFlash_Hint_Count();
    setting_ReFlash_Exp_HintCount();
}

void UIMainHud::fnAlbumIndicatorVisible() {
    if (m_pAlbumIndication) pulseOrHide(m_pAlbumIndication, GameData::getShareGameData()->fnAlbumObjOpenCheck());
}

// Only the look changes: a locked album is drawn at 63 of 255, about a quarter, yet still takes
// the tap so that menuCloseCallback_Album can show its notice.
void UIMainHud::fnAlbumActivate() {
    if (m_pAlbumBtn)
        m_pAlbumBtn->setOpacity(GameData::getShareGameData()->fnAlbumLockCheck() ? kOpaque : kAlbumLockedOpacity);
}

void UIMainHud::fnMissionIndicatorAction(bool on) {
    pulseOrHide(m_pMissionIndication, on);
}

} // namespace lumidor
