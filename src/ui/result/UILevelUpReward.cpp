/*
 * Pays the level-up coins and stages their reveal. initUI builds the pictures and buttons; UIShow
 * grants the reward, starts the looping title and shakes the lid, whose action ends in
 * fnBoxLibOpenAction, where the light, sparkles and coin appear. The close path and the video path
 * meet in closeAndGoOn, which hides the popup and lets CBNextStage move the game on after a delay.
 * m_nReward ties these steps together: UIShow sets it, fnADSResult multiplies it and CBNextStage
 * passes it to the coin flight, so it has to keep its value until then.
 */
#include "ui/result/UILevelUpReward.h"

#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "ui/PopupKit.h"
#include "ui/RewardKit.h"
#include "ui/result/UIGameResultGiftLayout.h"

#include <fmt/format.h>

#include <array>
#include <vector>

namespace lumidor {

using namespace roulette;

namespace {

constexpr Vec2 kDimmerAt{360, 640};
constexpr Vec2 kLevelUpCloseAt{621, 974};
/// The box stands at this point of the popup itself, not of the design space.
constexpr Vec2 kBoxAt{361, 583};
constexpr Vec2 kLevelUpTitleAt{360, 1105};
constexpr float kTitleScale = 2;
constexpr float kFrameTime = 0.125F;
// Seconds the finished title stands before the burst repeats. The player, the still picture and
// the word all wait this long, which keeps their loops equal.
constexpr float kTitleRest = 1;
/// The title's word, from the language tables, bursts in with its light: its size and how much of it shows at the end
/// of each frame, as the level-up family draws the light.
constexpr int kLevelUpText = 768;
constexpr float kLevelUpTextSize = 52;
/// The title is drawn twice its size and bursts past it, so its word keeps well inside its light.
constexpr float kTitleWordRoom = 290;
struct BurstStep {
    // A factor on the label's fitted scale, not a scale of its own: 1.14 overshoots the resting
    // size by 14 percent before the last rows settle at 1.
    float grow;
    float seen;
};
// One row for each title frame. With fewer rows than kTitleFrames the rest would be filled with
// zeros, and the word would shrink to nothing at the end of the burst.
constexpr std::array<BurstStep, UILevelUpReward::kTitleFrames> kTitleBurst{{{0.3F, 0.2F},
                                                                            {0.5F, 0.5F},
                                                                            {0.72F, 0.8F},
                                                                            {0.92F, 1},
                                                                            {1.08F, 1},
                                                                            {1.14F, 1},
                                                                            {1.1F, 1},
                                                                            {1.03F, 1},
                                                                            {0.98F, 1},
                                                                            {0.97F, 1},
                                                                            {0.99F, 1},
                                                                            {1, 1}}};
constexpr Vec2 kButtonAt{360, 264};
// Both x values are fractions of the button's width. The icon ends at the first and the label
// starts at the second, so a button 400 wide has the icon's right edge at 196 and the text from
// 222, a gap of 26.
constexpr float kVideoIconX = 0.49F;
constexpr float kVideoLabelX = 0.555F;
constexpr float kVideoLabelSize = 38;
constexpr Rgba kAmountEdge{29, 36, 82, 255};
constexpr int kAmountEdgeWidth = 3;
constexpr float kOkLabelSize = 38;
constexpr int kOkText = 363;
constexpr int kParticlesZ = 50;
constexpr float kCoinScale = 1.2F;
constexpr float kAmountSize = 50;
constexpr float kLevelUpAmountBelow = 20;
constexpr float kOpenAfterShake = 1;
constexpr float kCoinRiseTime = 0.5F;
constexpr float kCoinRise = 150;
/// From this level on the video offer replaces the plain OK.
constexpr int kVideoFromLevel = 10;
/// The video pays the reward five times more: six times in all, as the button says.
constexpr int kVideoTimes = 5;

// Hangs a pulsing picture behind the button as its child, so it moves, scales and hides with the
// button. One pulse takes twice kGlowPulse, and it repeats for as long as the glow lives.
void glowUnder(Button& button) {
    if (Sprite* glow =
            button.addChild(GameImageMgr::getShareGameImageMgr()->fnCreateImg("ui/btn_popup_e.png"), kBehind)) {
        glow->setPosition(centreOf(button));
        glow->runAction(repeatForever(sequence(fadeOut(kGlowPulse), fadeIn(kGlowPulse))));
    }
}

} // namespace

void UILevelUpReward::initUI() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const int skin = images.getSkinIndex();
    // Stays null for a skin other than these two, and the popup then has no dimmer; the test on
    // addChild's result covers that case.
    std::unique_ptr<Sprite> dimmer;
    if (skin == kNightSkin)
        dimmer = images.fnCreateImg("New_Resource/ui/package_bg.png");
    else if (skin == kPaperSkin)
        dimmer = images.fnCreateImgAtCash("package_bg.png");
    if ((m_pDimmer = addChild(std::move(dimmer)))) {
        const Size visible = visibleSize();
        const Size own = m_pDimmer->getContentSize();
        m_pDimmer->setPosition(designPoint(kDimmerAt));
        // The guard avoids a division by zero for a picture without a size. Width and height are
        // stretched separately to twice the visible area: a picture 360 wide on a visible width of
        // 720 gets an x scale of 4.
        if (own.width > 0 && own.height > 0) {
            m_pDimmer->setScaleX(2 * visible.width / own.width);
            m_pDimmer->setScaleY(2 * visible.height / own.height);
        }
    }
    if ((m_pCloseBtn =
             addChild(GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
                          "btn_popup_close0001.png", "btn_popup_close0001.png", "", TextureResType::SheetFrame),
                      kCloseZ))) {
        m_pCloseBtn->setPosition(designPoint(kLevelUpCloseAt));
        m_pCloseBtn->setScale(screenScale());
        m_pCloseBtn->setColor(kCloseTint);
        onEnded(*m_pCloseBtn, [this] { CBCloseBtn(); });
    }
    buildBox();
    buildTitle();
    buildButtons();
}

void UILevelUpReward::buildBox() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // Lid, light and particles are children of the box, so without its picture none of them is
    // made and their pointers stay null. UIShow and fnBoxLibOpenAction test for that.
    if (!(m_pBox = addChild(images.fnCreateImg("New_Resource/ui/biggiftbox_down.png")))) return;
    m_pBox->setPosition(kBoxAt);
    m_pBox->setScale(screenScale());
    const Size box = m_pBox->getContentSize();
    // Lid and light share this point, kLidSink below the box's top edge, and both are anchored at
    // their bottom centre. The lid therefore overlaps the rim and the light rises from the same
    // spot. UIShow computes the point again for the lid, so a change here belongs there too.
    const Vec2 lidAt{box.width / 2, box.height - kLidSink};
    if ((m_pLid = m_pBox->addChild(images.fnCreateImg("New_Resource/ui/biggiftbox_up.png")))) {
        m_pLid->setAnchorPoint(kBottomCentre);
        m_pLid->setPosition(lidAt);
    }
    if ((m_pLight = m_pBox->addChild(images.fnCreateImg("New_Resource/ui/biggiftbox_light.png"), kBehind))) {
        m_pLight->setAnchorPoint(kBottomCentre);
        m_pLight->setPosition(lidAt);
        m_pLight->setVisible(false);
    }
    if ((m_pParticles =
             m_pBox->addChild(images.fnParticleCreateImg("Particles/giftbox_particle.plist"), kParticlesZ))) {
        m_pParticles->setAnchorPoint(kBottomCentre);
        m_pParticles->setPosition({box.width / 2, box.height});
        m_pParticles->setVisible(false);
    }
}

void UILevelUpReward::buildTitle() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // The player starts on the first frame, hidden, so that its word has the frames' size to stand in.
    auto player = images.fnCreateImg("ui/levelup/levelup_font_a0001.png");
    // An empty sprite stands in when the first frame is missing, so the word and the animation
    // still have a node to run on.
    m_pTitlePlayer = addChild(player ? std::move(player) : std::make_unique<Sprite>());
    m_pTitlePlayer->setPosition(designPoint(kLevelUpTitleAt));
    m_pTitlePlayer->setScale(kTitleScale * screenScale());
    m_pTitlePlayer->setVisible(false);
    m_pTitlePlayerWord = addPraiseWord(*m_pTitlePlayer, uiText(kLevelUpText), kLevelUpTextSize);
    GameLabelMgr::fnFitWidth(m_pTitlePlayerWord, kTitleWordRoom);
    // The still picture for the rest between bursts. It has the player's place and scale, so the
    // change from one to the other in UIShow does not jump.
    if ((m_pTitleImage = addChild(images.fnCreateImg("ui/levelup/levelup_font_b0012.png")))) {
        m_pTitleImage->setPosition(designPoint(kLevelUpTitleAt));
        m_pTitleImage->setScale(kTitleScale * screenScale());
        GameLabelMgr::fnFitWidth(addPraiseWord(*m_pTitleImage, uiText(kLevelUpText), kLevelUpTextSize), kTitleWordRoom);
    }
}

void UILevelUpReward::buildButtons() {
    GameButtonMgr& buttons = *GameButtonMgr::getShareGameButtonMgr();
    GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    if ((m_pVideoBtn = addChild(buttons.fnCreateBtn("ui/btn_popup_e0001.png", "ui/btn_popup_e0001.png")))) {
        m_pVideoBtn->setPosition(designPoint(kButtonAt));
        m_pVideoBtn->setScale(screenScale());
        onEnded(*m_pVideoBtn, [this] { CBADSBtn(); });
        const Size size = m_pVideoBtn->getContentSize();
        if (Sprite* icon = m_pVideoBtn->addChild(
                GameImageMgr::getShareGameImageMgr()->fnCreateImg("New_Resource/ui/roulette_reward_hint_movie.png"))) {
            icon->setAnchorPoint({1, 0.5F});
            icon->setPosition({kVideoIconX * size.width, size.height / 2});
        }
        // This fixed text has to agree with kVideoTimes: the one share paid in UIShow plus the
        // five from the video make six. Changing the factor means changing the text.
        auto times = labels.fnLabelCreate("X6", "bold", kVideoLabelSize);
        times->setAnchorPoint({0, 0.5F});
        times->setPosition({kVideoLabelX * size.width, size.height / 2});
        addSoftShadow(times.get());
        if (isPaperSkin()) paintLabel(*times, kWhite);
        // The move leaves the local pointer empty, so shadow, colour and position are set before
        // it.
        m_pVideoBtn->addChild(std::move(times));
        glowUnder(*m_pVideoBtn);
    }
    if ((m_pOkBtn = addChild(buttons.fnCreateBtn("ui/btn_popup_e0001.png", "ui/btn_popup_e0001.png")))) {
        m_pOkBtn->setPosition(designPoint(kButtonAt));
        m_pOkBtn->setScale(screenScale());
        onEnded(*m_pOkBtn, [this] { CBCloseBtn(); });
        auto caption = labels.fnLabelCreate(uiText(kOkText), "bold", kOkLabelSize);
        caption->setPosition(centreOf(*m_pOkBtn));
        if (isPaperSkin()) paintLabel(*caption, kWhite);
        m_pOkBtn->addChild(std::move(caption));
        glowUnder(*m_pOkBtn);
    }
}

void UILevelUpReward::UIShow() {
    GameData& data = *GameData::getShareGameData();
    // With nothing owed the popup hides itself and leaves before any coins are granted or any
    // action is started.
    if (!data.fnLevelUpRewardCheck(false)) {
        setVisible(false);
        return;
    }
    setVisible(true);
    // Read before the save update at the end of this method and kept, because the video bonus and
    // the coin flight need the same amount later.
    m_nReward = data.fnLevelUpRewardCoinValue();
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if (m_pTitlePlayer && m_pTitleImage) {
        // Frames that cannot be found are left out, and the played time follows the number found.
        // All twelve take 1.5 seconds; ten would take 1.25.
        std::vector<SpriteFrame> frames;
        for (int i = 1; i <= kTitleFrames; ++i)
            if (SpriteFrame frame = images.frameOf(fmt::format("ui/levelup/levelup_font_a00{:02d}.png", i)))
                frames.push_back(frame);
        const float played = kFrameTime * static_cast<float>(frames.size());
        // The title loops never end by themselves, so a second showing has to stop the old ones or
        // two loops would fight over the same sprite.
        m_pTitlePlayer->stopAllActions();
        m_pTitleImage->stopAllActions();
        m_pTitlePlayer->runAction(
            repeatForever(sequence({show(), animate(frames, kFrameTime, true), hide(), delay(kTitleRest)})));
        // The mirror image of the player's loop: hidden while the frames play, shown while the
        // player is hidden. With twelve frames both last 2.5 seconds, and a change to one sequence
        // has to be made in the other as well.
        m_pTitleImage->runAction(repeatForever(sequence({hide(), delay(played), show(), delay(kTitleRest)})));
        if (m_pTitlePlayerWord) {
            // The word keeps step with the frames: the same two instant steps, one move a frame, and the rest.
            // Its size at rest is the one that fits its room.
            GameLabelMgr::fnFitWidth(m_pTitlePlayerWord, kTitleWordRoom);
            // Taken after the fit, since the label may still carry a scale from an earlier burst,
            // and every step below multiplies this value.
            const float rest = m_pTitlePlayerWord->getScaleX();
            std::vector<Action> burst{scaleTo(0, rest * kTitleBurst[0].grow), fadeTo(0, 0)};
            // Each step ends on its row's values. In the first 0.125 seconds the word holds 0.3 of
            // its resting size while it fades in to a fifth; by 0.25 seconds it has reached half
            // of both. The loop stops with the frames found, so the word never outlasts the
            // picture.
            for (std::size_t i = 0; i < frames.size() && i < kTitleBurst.size(); ++i)
                burst.push_back(spawn(
                    scaleTo(kFrameTime, rest * kTitleBurst[i].grow),
                    fadeTo(kFrameTime, static_cast<std::uint8_t>(kTitleBurst[i].seen * static_cast<float>(kOpaque)))));
            burst.push_back(delay(kTitleRest));
            m_pTitlePlayerWord->stopAllActions();
            m_pTitlePlayerWord->runAction(repeatForever(sequence(std::move(burst))));
        }
    }
    // The lid goes back to its closed pose first, whatever the last opening left. The call at the
    // end of its sequence is what opens the box, so the coin and the lights wait for the shake and
    // one more second.
    if (m_pBox && m_pLid) {
        const Size box = m_pBox->getContentSize();
        m_pLid->stopAllActions();
        m_pLid->setAnchorPoint(kBottomCentre);
        m_pLid->setPosition({box.width / 2, box.height - kLidSink});
        m_pLid->setRotation(0);
        m_pLid->runAction(sequence({giftLidShake(), delay(kOpenAfterShake), call([this] { fnBoxLibOpenAction(); })}));
    }
    if (m_pBox) {
        // The amount is a child of the coin and goes with it, so both pointers are cleared before
        // a new pair is made. The new coin starts transparent behind the box, level with its top
        // edge, ready to rise.
        removeNode(std::exchange(m_pCoin, nullptr));
        m_pAmount = nullptr;
        if ((m_pCoin = m_pBox->addChild(images.fnCreateImg("New_Resource/ui/roulette_reward_coin_c.png"), kBehind))) {
            const Size box = m_pBox->getContentSize();
            m_pCoin->setPosition({box.width / 2, box.height});
            m_pCoin->setScale(kCoinScale);
            m_pCoin->setOpacity(0);
            auto amount = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(fmt::format("+ {}", m_nReward), "bold",
                                                                              kAmountSize);
            amount->setPosition({m_pCoin->getContentSize().width / 2, -kLevelUpAmountBelow});
            amount->setOpacity(0);
            addSoftShadow(amount.get());
            // The night's beam of light behind the amount is bright, so a white figure needs a dark edge there.
            if (!isPaperSkin()) amount->enableOutline(kAmountEdge, kAmountEdgeWidth);
            m_pAmount = m_pCoin->addChild(std::move(amount));
        }
    }
    for (Node* node : std::initializer_list<Node*>{m_pLight, m_pParticles})
        if (node) node->setVisible(false);
    const int level = CGameDataMgr::getShareGameDataManager()->getLevel_at_Exp(UserSaveData::getInstance()->m_nExp);
    // Both buttons stand at the same place, so exactly one may show: level 9 gets the OK, level 10
    // the video. The close cross stays for both.
    if (m_pVideoBtn) m_pVideoBtn->setVisible(level >= kVideoFromLevel);
    if (m_pOkBtn) m_pOkBtn->setVisible(level < kVideoFromLevel);
    // The coins are the player's from this moment; closing only shows them flying home.
    grantCoins(m_nReward, false);
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->fnUpdateCoinLock();
    data.fnLevelUpRewardSaveUpdate();
}

void UILevelUpReward::fnBoxLibOpenAction() {
    if (!m_pBox) return;
    if (m_pLid) openGiftLid(*m_pLid, {-0.06F * m_pLid->getContentSize().width, m_pLid->getContentSize().height});
    if (m_pLight) lightGiftBox(*m_pLight);
    // Rise and fade run together for half a second and leave the coin 150 above the box's top
    // edge, in the box's own units. The amount rides along as a child and has its own fade because
    // it was made transparent separately.
    if (m_pCoin) m_pCoin->runAction(spawn(moveBy(kCoinRiseTime, {0, kCoinRise}), fadeIn(kCoinRiseTime)));
    if (m_pAmount) m_pAmount->runAction(fadeIn(kCoinRiseTime));
    if (m_pParticles) m_pParticles->setVisible(true);
}

void UILevelUpReward::closeAndGoOn() {
    fnGameBoardVisibe();
    // The popup is already hidden when this runs, so CBNextStage must not depend on its being
    // visible.
    runAfter(kNextStageDelay, [this] { CBNextStage(); });
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->fnLevelUpRewardVisible(false);
}

void UILevelUpReward::CBCloseBtn() {
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    // Once the popup is hidden the visibility test turns further taps and back keys away, so one
    // showing does not schedule the next stage twice.
    if (!ui || !ui->isTouchEnabled() || !isVisible()) return;
    playClick();
    closeAndGoOn();
}

bool UILevelUpReward::fnCloseByBack() {
    CBCloseBtn();
    // The answer is true even when CBCloseBtn refused to close.
    return true;
}

void UILevelUpReward::fnGameBoardVisibe() {
    showRunningBoard();
}

void UILevelUpReward::CBNextStage() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (!ui) return;
    // On the selection screen only the level-up picture has to go. Elsewhere the result popup is
    // sent an empty touch, as if the player had tapped it, and its own touch handling takes over.
    if (ui->fnGetScreenViewType() == kGameSelectMode)
        ui->fnLevelUpImgVisible(false);
    else if (UIBase* result = ui->popup(Popup::GameResult))
        result->UITouchEnded(Touch{});
    ui->Make_Get_Action(nullptr, m_nReward, true, false, 0);
}

void UILevelUpReward::CBADSBtn() {
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    if (!ui || !ui->isTouchEnabled()) return;
    playClick();
    // Nothing is paid here. The bonus comes through fnTakeVideoReward, which calls fnADSResult.
    requestRewardVideo(0);
}

bool UILevelUpReward::fnTakeVideoReward() {
    fnADSResult();
    return true;
}

void UILevelUpReward::fnADSResult() {
    // Adds to what UIShow already granted: a reward of 100 gets 500 more, 600 in all.
    grantCoins(kVideoTimes * m_nReward, false);
    closeAndGoOn();
}

} // namespace lumidor
