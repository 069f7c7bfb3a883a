// What a roulette prize gives and how the player takes it: the result panel, the reward button, the payments, the
// hints for the running game and the coin fly.
#include "ui/result/UIGameResultGift.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/TextFormat.h"
#include "ui/PopupKit.h"
#include "ui/RewardKit.h"
#include "ui/result/UIGameResultGiftLayout.h"

#include <fmt/format.h>

namespace lumidor {

using namespace roulette;

namespace {

// Indexes into m_aResultNodes, which has six places, so a new value here needs a larger array.
// fnResultBoardShow brings in whatever stands there and skips the null entries.
enum ResultNode { kIcon, kSmallPicture, kRightPicture, kResultLabel, kMark, kMarkLabel };

constexpr const char* kHintArrow = "New_Resource/ui/roulette_reward_hint_arrow.png";
constexpr const char* kMovieIcon = "New_Resource/ui/roulette_reward_hint_movie.png";

// Tells the two coin pictures whose amount hangs 15 below the icon instead of 35. The whole path
// is compared, so a renamed image falls back to the wider gap.
bool newYearCoin(const std::string& image) {
    return image == "New_Resource/ui/newyear_roulette_reward_coin_e.png" ||
           image == "New_Resource/ui/newyear_roulette_reward_coin_f.png";
}

// Adds German to the languages of latinLineHeight for the text on the event seal. Without a game
// manager the label keeps its own line height.
bool eventLineHeight() {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    return latinLineHeight() || (manager && manager->currentLanguage() == "de");
}

// The label comes back without a parent; the caller owns it until it is moved into addChild.
std::unique_ptr<Label> whiteLabel(const std::string& text, const std::string& style, float size) {
    auto label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text, style, size);
    paintLabel(*label, kWhite);
    return label;
}

int eventPercent() {
    return GameData::getShareGameData()->fnGetEventPercent();
}

} // namespace

// Forgets the nodes without removing them. It belongs after the panel's children have been
// removed, since fnResultBoardShow would otherwise run actions on nodes that are gone.
void UIGameResultGift::clearResultNodes() {
    m_aResultNodes.fill(nullptr);
    m_pResultRay = nullptr;
}

// Puts the event seal and its text on an icon as two siblings at the same point with the same
// wobble, so the words stay on the seal. The picture won from the box is kept out of
// m_aResultNodes: it fades in by itself, and fnResultBoardShow would blank its seal and fade it in
// again a second later.
void UIGameResultGift::addIconEventMark(Node& icon, Vec2 at, float scale, const std::string& text, float textSize) {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if (Sprite* mark = icon.addChild(images.fnCreateImg("New_Resource/ui/event_marka.png"))) {
        mark->setPosition(at);
        mark->setScale(scale);
        mark->runAction(markWobble(kMarkWobble, kMarkWobbleRest));
        if (&icon != m_pWonPicture) m_aResultNodes[kMark] = mark;
    }
    auto label = whiteLabel(text, "bold", textSize);
    label->setPosition(at);
    // The text has its own fixed scale, apart from the scale given for the seal; textSize is what
    // fits it to a smaller one.
    label->setScale(kEventWordsFit);
    addSoftShadow(label.get());
    if (eventLineHeight()) label->setLineHeight(kEventLineHeight);
    label->runAction(markWobble(kMarkWobble, kMarkWobbleRest));
    Label* added = icon.addChild(std::move(label));
    if (&icon != m_pWonPicture) m_aResultNodes[kMarkLabel] = added;
}

// Fills the result panel while it is hidden, before the wheel starts to turn; fnResultBoardShow
// reveals it after the stop. The result is stored before the panel is checked, so the reward
// button and the payment work even without a panel.
void UIGameResultGift::fnRouleteResultSettting(const tagROULETEDATA* row) {
    m_pResult = row;
    if (!m_pResultPanel) return;
    m_pResultPanel->setVisible(false);
    m_pResultPanel->removeAllChildren();
    clearResultNodes();
    if (!row) return;
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const Size panel = m_pResultPanel->getContentSize();
    if ((m_pResultRay = m_pResultPanel->addChild(images.fnCreateImgAtCash("eff_rotatelt0001.png"))))
        m_pResultRay->setPosition(centreOf(*m_pResultPanel));
    const bool event = rewardEventRuns();
    auto icon = row->img1.empty() ? nullptr : images.fnCreateImg(row->img1);
    Sprite* shown = nullptr;
    switch (row->rewardtype) {
    case kCoinReward: {
        // Without its picture a coin prize shows nothing but the ray, as the amount and the seal
        // are children of the icon. The prize itself is unaffected, since payment reads the row.
        if (!icon) break;
        icon->setPosition({panel.width / 2, kCoinIconY * panel.height});
        icon->setScale(kIconScale);
        shown = m_pResultPanel->addChild(std::move(icon));
        const Size size = shown->getContentSize();
        if (event)
            addIconEventMark(*shown, {size.width + 35, size.height - 30}, kMarkScale,
                             formatText(uiText(kEventPercentText), eventPercent()), kMarkTextSize);
        auto amount = whiteLabel(fmt::format("+{}", row->rewardvalue), "bold", kResultAmountSize);
        amount->setAnchorPoint({0.5F, 1});
        // The amount's top edge hangs below the icon's bottom edge, in the icon's own points, so
        // the icon's scale of 1.2 widens the gap as well: 35 becomes 42 on the panel.
        amount->setPosition({size.width / 2, -(newYearCoin(row->img1) ? kNewYearAmountBelow : kAmountBelow)});
        m_aResultNodes[kResultLabel] = shown->addChild(std::move(amount));
        break;
    }
    // Shows a trade: img2, the arrow, then img1. On a panel 400 wide img2 ends at 180, the arrow
    // is centred at 200 and img1 begins at 204. The kRightPicture entry is thus the left one of
    // the pair, placed by its right edge. A missing icon does not stop the other two.
    case kVideoHintReward: {
        if (icon) {
            icon->setAnchorPoint({0, 0.5F});
            icon->setPosition({0.51F * panel.width, panel.height / 2});
            shown = m_pResultPanel->addChild(std::move(icon));
            const Size size = shown->getContentSize();
            if (event)
                addIconEventMark(*shown, {size.width - 15, size.height - 15}, kSmallMarkScale, "X2",
                                 kSmallMarkTextSize);
        }
        if (Sprite* arrow = m_pResultPanel->addChild(images.fnCreateImg(kHintArrow))) {
            arrow->setPosition(centreOf(*m_pResultPanel));
            arrow->setRotation(90);
            arrow->setScale(kHintArrowScale);
            m_aResultNodes[kSmallPicture] = arrow;
        }
        if (!row->img2.empty())
            if (Sprite* right = m_pResultPanel->addChild(images.fnCreateImg(row->img2))) {
                right->setAnchorPoint({1, 0.5F});
                right->setPosition({0.45F * panel.width, panel.height / 2});
                right->setScale(kIconScale);
                m_aResultNodes[kRightPicture] = right;
            }
        break;
    }
    // Half-price and free hints share this face, as does a type without a case of its own.
    default: {
        if (!icon) break;
        icon->setPosition(centreOf(*m_pResultPanel));
        icon->setScale(kIconScale);
        shown = m_pResultPanel->addChild(std::move(icon));
        const Size size = shown->getContentSize();
        // In an event the X2 seal takes the icon's corner, and the case ends before the badge and
        // the word are added. The X2 stands for the second hint that the grant methods give during
        // an event.
        if (event) {
            addIconEventMark(*shown, {size.width - 15, size.height - 15}, kSmallMarkScale, "X2", kSmallMarkTextSize);
            break;
        }
        const Vec2 corner{0.85F * size.width, 0.9F * size.height};
        if (!row->img2.empty())
            if (Sprite* small = shown->addChild(images.fnCreateImg(row->img2))) {
                small->setPosition(corner);
                small->setScale(kSmallPictureScale);
                m_aResultNodes[kSmallPicture] = small;
            }
        // The word goes under the icon, as a coin prize's amount does, since the badge in the corner would cover it.
        auto label = whiteLabel(uiText(row->label), "bold", kHintWordSize);
        label->setAnchorPoint({0.5F, 1});
        label->setPosition({size.width / 2, -kHintWordBelow});
        m_aResultNodes[kResultLabel] = shown->addChild(std::move(label));
        break;
    }
    }
    // Stored once for all cases. It stays null when the picture could not be made.
    m_aResultNodes[kIcon] = shown;
}

// Rebuilds the reward button's face for the current prize, so it must run after m_pResult is set.
// Each face has to match what CBADSBtn does for the same reward type; change the two together.
void UIGameResultGift::fnADSBtnSetting() {
    if (!m_pRewardBtn || !m_pResult) return;
    // The button's own looks stay; what the last prize put on it goes.
    for (Node* child : m_pRewardBtn->getChildren())
        if (child != m_pRewardBtn->getNormalImage()) child->removeFromParent();
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const Size size = m_pRewardBtn->getContentSize();
    const Vec2 middle{size.width / 2, size.height / 2};
    const auto caption = [&](std::unique_ptr<Label> label, Vec2 at, Vec2 anchor, bool shadow) {
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        if (shadow) addSoftShadow(label.get());
        m_pRewardBtn->addChild(std::move(label));
    };
    // Places the video icon by its right edge, at a fraction of the button's width. On a button
    // 300 wide, 0.49 ends the icon at 147, and the multiplier's text begins at 166.5.
    const auto movie = [&](float x) {
        if (Sprite* icon = m_pRewardBtn->addChild(images.fnCreateImg(kMovieIcon))) {
            icon->setAnchorPoint({1, 0.5F});
            icon->setPosition({x * size.width, size.height / 2});
        }
    };
    const tagROULETEDATA& row = *m_pResult;
    int glows = 1;
    switch (row.rewardtype) {
    case kCoinReward:
        glows = 2;
        // A multiplier below 2 means there is no video to watch: the plain caption is shown, and
        // CBADSBtn pays at once. With 3 the button shows the video icon and X3.
        if (row.adsvalue < 2) {
            caption(whiteLabel(uiText(kRewardText), "bold", kButtonTextSize), middle, {0.5F, 0.5F}, false);
        } else {
            movie(0.49F);
            caption(whiteLabel(fmt::format("X{}", row.adsvalue), "bold", kButtonVideoTextSize),
                    {0.555F * size.width, size.height / 2}, {0, 0.5F}, true);
        }
        break;
    case kVideoHintReward:
        glows = 2;
        movie(0.25F);
        // Centred in the part right of the icon, so that a longer word stays on the button.
        caption(whiteLabel(uiText(kRewardText), "bold", kButtonVideoTextSize), {0.57F * size.width, size.height / 2},
                {0.5F, 0.5F}, true);
        break;
    case kHalfPriceHintReward: {
        if (Sprite* coin =
                m_pRewardBtn->addChild(isPaperSkin() ? images.fnCreateImgAtCash("icon_coin_c.png")
                                                     : images.fnCreateImg("New_Resource/ui/icon_coin_c.png"))) {
            coin->setPosition({kHalfPriceCoinX * size.width, size.height / 2});
            coin->setScale(kCoinIconButtonScale);
        }
        if (Sprite* arrow = m_pRewardBtn->addChild(images.fnCreateImg(kHintArrow))) {
            arrow->setPosition({0.6F * size.width, size.height / 2});
            arrow->setRotation(90);
            const Size own = arrow->getContentSize();
            // The prices are children of the arrow, which is turned by 90, so each is turned back
            // by -90 to read level. For the same reason their y runs along the button's width: 50
            // ends before the arrow's tail and 25 begins past its tip.
            for (const auto& [text, anchor, at] :
                 {std::tuple{kFullPriceHint, Vec2{1, 0.5F}, Vec2{0.35F * own.height, -20}},
                  std::tuple{kHalfPriceHint, Vec2{0, 0.5F}, Vec2{0.35F * own.height, own.width + 28}}}) {
                auto price = whiteLabel(fmt::format("{}", text), "bold", kButtonTextSize);
                price->setAnchorPoint(anchor);
                price->setPosition(at);
                price->setRotation(-90);
                arrow->addChild(std::move(price));
            }
        }
        if (Sprite* strike = m_pRewardBtn->addChild(images.fnCreateImg("New_Resource/ui/event_markd.png"))) {
            strike->setPosition({kHalfPriceStrikeX * size.width, size.height / 2});
            strike->setScale(kEventMarkButtonScale);
        }
        break;
    }
    default: caption(whiteLabel(uiText(kRewardText), "bold", kButtonTextSize), middle, {0.5F, 0.5F}, false); break;
    }
    // The glows lie on the same spot and pulse together, so a second one makes the light stronger.
    // They sit behind the face and take a second for each fade out and in.
    for (int i = 0; i < glows; ++i)
        if (Sprite* glow = m_pRewardBtn->addChild(images.fnCreateImg("ui/btn_popup_e.png"), kBehind)) {
            glow->setPosition(middle);
            glow->runAction(repeatForever(sequence(fadeOut(kGlowPulse), fadeIn(kGlowPulse))));
        }
}

// The HUD is checked first because it offers the wheel whatever the mode says, just as
// wheelInPlay() does.
eFIREBASE_COIN_CHANGE_KIND UIGameResultGift::coinKind() const {
    if (m_eWhere == eROULETE_WHERE_TYPE::Hud) return eFIREBASE_COIN_CHANGE_KIND::Roulette1;
    return m_nMode == kBoxMode ? eFIREBASE_COIN_CHANGE_KIND::Box : eFIREBASE_COIN_CHANGE_KIND::Roulette2;
}

// Grants the coins first, so they are paid even if no manager is there to report or show them. The
// base goes to the grant, while the reported amount goes to the analytics alone; the two may
// differ, as when an event doubles the reported one.
void UIGameResultGift::pay(int base, int reported, bool bonusMarked) {
    const CoinGrant grant = grantCoins(base, true);
    m_nBaseCoins = grant.base;
    m_nBonusCoins = grant.bonus;
    if (GameManager* manager = GameManager::_sm_SharedGameManager)
        manager->fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE::Get, coinKind(), reported);
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (!ui) return;
    if (m_eWhere != eROULETE_WHERE_TYPE::Hud) {
        // After a clear the coins fly with the next stage.
        ui->fnUpdateCoinLock();
        return;
    }
    ui->Make_Get_Action(nullptr, grant.base, true, false, 0);
    // The bonus flies apart from the base. When marked, it carries the event's percentage divided
    // by ten in whole numbers, so 50 gives 5; otherwise it carries 0.
    if (rewardEventRuns())
        ui->Make_Get_Action(nullptr, grant.bonus, true, true, bonusMarked ? eventPercent() / kBonusMarkDivisor : 0);
    // At the HUD both amounts have just flown, so they are cleared and baseCoins() and
    // bonusCoins() do not offer them a second time.
    m_nBaseCoins = m_nBonusCoins = 0;
}

// Ends the play without fnClosing, so it must itself release the touches, bring back the prompt
// and stop the turn. The timer belongs to this popup, which is why the popup is hidden here and
// not removed.
void UIGameResultGift::hintAfterClose(void (UIGameResultGift::*grant)()) {
    runAfter(kHintDelay, [this, grant] { (this->*grant)(); });
    m_bActive = false;
    holdResultPrompt(false);
    unschedule("fnBoardRotation");
    setVisible(false);
}

// Acts on the reward button by the prize's type. Prizes that need a video just request it here and
// leave the popup open; fnDelayADSReward pays them later. A coin prize without a multiplier is
// paid at once, and a value below 1 closes without a payment.
void UIGameResultGift::CBADSBtn() {
    if (!m_pResult) return;
    const tagROULETEDATA& row = *m_pResult;
    const bool event = rewardEventRuns();
    switch (row.rewardtype) {
    case kCoinReward:
        if (row.adsvalue < 2) {
            if (row.rewardvalue >= 1) pay(row.rewardvalue, event ? 2 * row.rewardvalue : row.rewardvalue, false);
            fnClosing();
            return;
        }
        // The place tells which offer the video belongs to. The HUD comes first, then the box, and
        // what remains is the wheel after a clear.
        requestRewardVideo(m_eWhere == eROULETE_WHERE_TYPE::Hud ? kHudCoinPlace
                           : m_nMode == kBoxMode                ? kBoxResultPlace
                                                                : kWheelResultPlace);
        return;
    case kVideoHintReward: requestRewardVideo(kHintVideoPlace); return;
    case kHalfPriceHintReward:
        // Exactly 25 coins are enough. With 24 the shop opens instead, and the prize stays on show
        // so that the player can come back to it.
        if (UserSaveData::getInstance()->m_nCoin > kHalfPriceHint - 1) {
            hintAfterClose(&UIGameResultGift::fnADSAfterHalfCoinUseHint);
        } else if (UIManager* ui = UIManager::_sm_SharedUIManager) {
            ui->setShow_Popup_Shop(true, true);
        }
        return;
    case kFreeHintReward: hintAfterClose(&UIGameResultGift::fnADSAfterFreeCoinUseHint); return;
    default: fnClosing(); return;
    }
}

// Closing does not give up a coin prize or a free hint. Coins are paid without the multiplier: a
// value of 20 with adsvalue 3 pays 20 here and 60 after the video. A hint that needs a video or
// coins is dropped, and without a result the popup simply closes.
void UIGameResultGift::CBCloseBtn() {
    if (m_pResult && m_pResult->rewardtype == kCoinReward && m_pResult->rewardvalue >= 1)
        pay(m_pResult->rewardvalue, m_pResult->rewardvalue, true);
    if (m_pResult && m_pResult->rewardtype == kFreeHintReward) {
        runAfter(kHintDelay, [this] { fnADSAfterFreeCoinUseHint(); });
        m_bActive = false;
    }
    fnClosing();
}

// Handles the reward of a video. A visible start button means that the video was watched to start
// the play, so the play begins and nothing is paid; otherwise the video belongs to the prize
// already won.
void UIGameResultGift::fnDelayADSReward() {
    if (m_pStartBtn && m_pStartBtn->isVisible()) {
        fnGameResultGiftStartShow();
        return;
    }
    // A second report of the same video, before anything was won, has nothing to pay.
    if (!m_pResult) return;
    const tagROULETEDATA& row = *m_pResult;
    // The product is checked, so a zero in either the value or the multiplier pays nothing, yet
    // the popup still closes. With 20 and 3 the payment is 60, and during an event 120 is
    // reported.
    if (row.rewardtype == kCoinReward && row.rewardvalue * row.adsvalue > 0) {
        const int amount = row.rewardvalue * row.adsvalue;
        pay(amount, rewardEventRuns() ? 2 * amount : amount, true);
    } else if (row.rewardtype == kVideoHintReward) {
        // The hint is timed before fnClosing and arrives half a second later, as on the
        // hintAfterClose path.
        runAfter(kHintDelay, [this] { fnADSAfterUseHint(); });
    }
    fnClosing();
}

// Gives one hint, or two during an event, which is what the X2 seal promised. The free prize uses
// the same grant.
void UIGameResultGift::fnADSAfterUseHint() {
    giveRunningGameHint(0);
    if (rewardEventRuns()) giveRunningGameHint(0);
}

void UIGameResultGift::fnADSAfterFreeCoinUseHint() {
    fnADSAfterUseHint();
}

// The price of 25 goes with the first hint alone; the second one of an event is given with 0.
void UIGameResultGift::fnADSAfterHalfCoinUseHint() {
    giveRunningGameHint(kHalfPriceHint);
    if (rewardEventRuns()) giveRunningGameHint(0);
}

} // namespace lumidor
