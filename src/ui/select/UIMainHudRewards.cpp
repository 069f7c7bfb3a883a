// The HUD's reward buttons: the roulette gift, the stage-clear reward box, and the flight of coins to the counter.
#include "core/StageHost.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "platform/GameJniHelper.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "present/GameSound.h"
#include "ui/select/HudShared.h"
#include "ui/select/UIMainHud.h"

#include <fmt/format.h>

#include <cmath>

namespace lumidor {

using namespace hud;

namespace {

// Each step adds 60 degrees in 0.2 s, so six steps make a full turn in 1.2 s.
constexpr float kWheelStep = 60;
constexpr float kWheelStepTime = 0.2F;
constexpr int kLampCount = 11;
// Eleven lamps 30 degrees apart run from 120 to 420 degrees, which is 60 on the next turn. The
// twelfth place, at 90 degrees, stays empty.
constexpr float kFirstLampAngle = 120;
constexpr float kLampAngleStep = 30;
constexpr float kLampRing = 0.42F;
constexpr float kPaperLampScale = 0.25F;
constexpr float kLampBlink = 0.6F;
constexpr Vec2 kRouletteEventPlace{-3, 75};
constexpr float kRouletteEventScale = 0.43F;
constexpr float kRouletteEventTextSize = 32;

constexpr float kRewardCountSize = 26;
// Both the coins paid and the number the reward popup shows come from this constant, so they
// cannot drift apart.
constexpr int kRewardWhenFull = 20;
constexpr int kClaimText = 74;
constexpr int kRewardTitle = 235;
constexpr int kRewardText = 361;
constexpr int kBoxNoticeTitle = 520;
constexpr int kBoxNoticeText = 521;
constexpr int kRewardPopupKind = 10;
constexpr int kBoxNoticeKind = 3;
// The full box's word is lit, as a prize is, and shrinks to the plate between its round ends.
constexpr Rgba kFullCountColor{255, 210, 63, 255};
constexpr float kCountWidest = 72;
constexpr float kGlowScale = 0.3F;
constexpr std::uint8_t kGlowOpacity = 204;
constexpr float kGlowTurn = 30;

constexpr int kCoinFlyIcons = 10;
// A draw from this spread less kBurstHalf centres the burst on zero: a draw of 0 gives -70, and
// one of 140 gives 70.
constexpr int kBurstSpread = 140;
constexpr int kBurstHalf = 70;
constexpr int kLowestHop = 30;
constexpr int kHighestHop = 80;
constexpr float kBurstTime = 0.9F;
constexpr float kSecondHopTime = 0.5F;
constexpr float kThirdHopTime = 0.3F;
constexpr float kMostWait = 1.2F;
constexpr float kFlightTime = 1.2F;
constexpr Vec2 kFirstControl{200, 0};
constexpr Vec2 kSecondControl{300, 200};
constexpr Vec2 kCoinCounterOnGrid{420, 761};
// Equal to kBurstTime, so the moving sound starts as the first hop ends.
constexpr float kCoinSoundDelay = 0.9F;
/// One raw output of the generator as a fraction of its range.
constexpr double kRawScale = 1.0 / 4294967296.0;

void outline(Label* label) {
    GameLabelMgr::getShareGameLabelMgr()->fnCreateOutLine(label, {0, 0, 0, 85}, 0, {0, 0, 0, 85}, {2, -2});
}

bool eventRunning() {
    const int event = GameData::getShareGameData()->fnGetCurrentEventInfo();
    return event == 1 || event == 2;
}

// The cycle opens with a delay, not with a change, so the caller must first set the node to the
// state named by shownFirst. Each state then holds 0.6 s, and a full cycle takes 1.2 s.
Action blinkFrom(bool shownFirst) {
    return repeatForever(shownFirst ? sequence({delay(kLampBlink), hide(), delay(kLampBlink), show()})
                                    : sequence({delay(kLampBlink), show(), delay(kLampBlink), hide()}));
}

StageHost* stageHost() {
    const GameManager* manager = hub();
    return manager ? manager->stageHost() : nullptr;
}

/// The stages of a game's first package that teach it never offer the roulette outside daily play.
bool rouletteBarred() {
    // The package number is one-based here. A missing host counts as a teaching stage, so the
    // first package offers nothing until the host can answer; from package 2 on the host is not
    // asked.
    const UserSaveData& saved = *UserSaveData::getInstance();
    const StageHost* host = stageHost();
    return saved.m_nPackage <= 1 && (!host || host->teachesStage(saved.m_nStage));
}

// Both reward buttons refuse taps while this holds. Without a host there is no board to wait for,
// so the answer is false.
bool boardClearing() {
    const StageHost* host = stageHost();
    return host && host->solved();
}

} // namespace

// Builds the button afresh on each call and leaves it hidden; fnRouleteBtnShow decides when it is
// seen. The lamps, the wheel and the event mark are children of the button, so they move and go
// with it.
void UIMainHud::fnRouletBtnInit() {
    // The button's parent is the Menu made below, so removing the parent takes the old menu along
    // instead of leaving an empty one in the HUD. The event picture and label go with it, hence
    // their pointers are cleared too.
    if (m_pRouletteGiftBtn) m_pRouletteGiftBtn->getParent()->removeFromParent();
    m_pRouletteGiftBtn = nullptr;
    m_pRouletteEventImg = nullptr;
    m_pRouletteEventLabel = nullptr;
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const std::string board = "New_Resource/ui/roulette_icon_board_a.png";
    std::unique_ptr<Sprite> normal = images.fnCreateImg(board);
    // With the board picture missing the three pointers stay null, and the methods that use them
    // test for that.
    if (!normal) return;
    auto item = std::make_unique<MenuItem>(Looks{std::move(normal), images.fnCreateImg(board)},
                                           [this](MenuItem&) { menuCloseCallback_RouleteGift(); });
    item->setPosition(grid(kRoulettePlace));
    auto menu = std::make_unique<Menu>();
    m_pRouletteGiftBtn = menu->addChild(std::move(item));
    addChild(std::move(menu), 3);
    const Size size = m_pRouletteGiftBtn->getContentSize();
    const Vec2 centre = size.asVec2() * 0.5F;
    if (Sprite* wheel = addFile(*m_pRouletteGiftBtn, "New_Resource/ui/roulette_icon_board_b.png", centre, -1))
        wheel->runAction(repeatForever(rotateBy(kWheelStepTime, kWheelStep)));
    const bool paper = images.getSkinIndex() == kPaperSkin;
    for (int k = 0; k < kLampCount; ++k) {
        const float angle = kFirstLampAngle + kLampAngleStep * static_cast<float>(k);
        const Vec2 point = GameMath::fnGetCoordinates(centre, angle, kLampRing * size.width);
        // A red and a blue lamp share each point in opposite phases, so one of them is lit at a
        // time. At k = 0 red starts shown and blue hidden; at k = 1 blue starts shown and red
        // hidden.
        for (const bool red : {true, false}) {
            Sprite* lamp = addFile(*m_pRouletteGiftBtn,
                                   red ? "New_Resource/ui/roulette_icon_lamp_red.png"
                                       : "New_Resource/ui/roulette_icon_lamp_blue.png",
                                   point);
            if (!lamp) continue;
            if (paper) lamp->setScale(kPaperLampScale);
            // Neighbours blink opposite, so the ring seems to turn.
            const bool shownFirst = red == (k % 2 == 0);
            // The starting state has to agree with the argument of blinkFrom, or the first change
            // would do nothing and the pair would fall out of phase.
            lamp->setVisible(shownFirst);
            lamp->runAction(blinkFrom(shownFirst));
        }
    }
    // The mark is made just when an event runs at build time. fnRouleteBtnShow asks again at each
    // call, so a mark made here is hidden once the event is over.
    if (eventRunning()) {
        if ((m_pRouletteEventImg =
                 addFile(*m_pRouletteGiftBtn, "New_Resource/ui/event_marka.png", kRouletteEventPlace)))
            m_pRouletteEventImg->setScale(kRouletteEventScale);
        std::unique_ptr<Label> x2 =
            GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate("X2", "bold", kRouletteEventTextSize);
        outline(x2.get());
        x2->setColor(kWhite);
        x2->setPosition(kRouletteEventPlace);
        m_pRouletteEventLabel = m_pRouletteGiftBtn->addChild(std::move(x2));
    }
    m_pRouletteGiftBtn->setVisible(false);
    if (m_pRouletteEventImg) m_pRouletteEventImg->setVisible(false);
    if (m_pRouletteEventLabel) m_pRouletteEventLabel->setVisible(false);
}

// The request is granted in daily play, or on a stage that rouletteBarred lets through. The event
// mark follows the button, and needs a running event besides.
void UIMainHud::fnRouleteBtnShow(bool show) {
    const bool on = show && (playMode() == eGAME_TYPE::DailyMission || !rouletteBarred());
    if (m_pRouletteGiftBtn) m_pRouletteGiftBtn->setVisible(on);
    const bool mark = on && eventRunning();
    if (m_pRouletteEventImg) m_pRouletteEventImg->setVisible(mark);
    if (m_pRouletteEventLabel) m_pRouletteEventLabel->setVisible(mark);
    // The roulette popup is told to hide whichever way the button goes, since a new offer begins
    // with the popup shut.
    if (UIManager* ui = popups()) ui->fnpRouletteShow(false, eROULETE_WHERE_TYPE::None);
}

// The button's own visibility is the record of the offer; no separate flag has to be kept in step
// with it.
bool UIMainHud::isRouletteOffered() const {
    return m_pRouletteGiftBtn && m_pRouletteGiftBtn->isVisible();
}

// Opens the roulette and takes the offer back by hiding the button and its mark, so one offer
// opens it once until fnRouleteBtnShow grants another.
void UIMainHud::menuCloseCallback_RouleteGift() {
    const GameManager* manager = hub();
    // The manager is tested before it is asked about the tutorial, so without one the tap is
    // dropped.
    if (!inputOn() || !nothingInFront() || !noBlockingPopup() || boardClearing() || !manager ||
        manager->fnTutorialCheck())
        return;
    playClick();
    if (UIManager* ui = popups()) ui->fnpRouletteShow(true, eROULETE_WHERE_TYPE::Hud);
    for (Node* node : std::initializer_list<Node*>{m_pRouletteGiftBtn, m_pRouletteEventImg, m_pRouletteEventLabel})
        if (node) node->setVisible(false);
}

// Puts the box together off the scene and adds it at the end. The HUD keeps plain pointers to the
// button and its count label, while the scene tree owns them.
void UIMainHud::fnStageClearRewardInit() {
    std::unique_ptr<Button> box = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        "ui/stage_reward_blank.png", "ui/stage_reward_blank.png", "", TextureResType::File);
    // The places below are fractions of the button's size, so a button without its picture is
    // dropped and the HUD gains nothing.
    if (!box || !box->getNormalImage()) return;
    box->setAnchorPoint({0.5F, 0.5F});
    box->setPosition(design(kStageRewardPlace));
    box->setScale(GameMath::fnScreenViewSizeScale());
    // One tap pays once: its first event acts, whether or not a popup then stands in front of the rest.
    box->addTouchEventListener([this](Button&, TouchEventType type) {
        if (type == TouchEventType::Began) CBStageClearRewardBtn();
    });
    const Size size = box->getContentSize();
    // The number plate and the count share this place. For a box of 100 by 100 it is {66, 53}.
    const Vec2 plate{0.7F * size.width - 4, 0.55F * size.height - 2};
    addFile(*box, "ui/stage_reward_numberback.png", plate);
    std::unique_ptr<Label> count = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate("0/10", "", kRewardCountSize);
    if (GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin)
        paint(*count, kWhite);
    else
        outline(count.get());
    count->setPosition(plate);
    m_pStageRewardCountLabel = box->addChild(std::move(count));
    box->setVisible(false);
    m_pStageRewardBtn = addChild(std::move(box), 0);
}

// Shows the box and also redraws it from the saved count. CBStageClearRewardBtn therefore calls it
// again after paying, to turn the full look back into a count.
void UIMainHud::fnStageClearRewardShow(bool show) {
    if (!m_pStageRewardBtn) return;
    m_pStageRewardBtn->setVisible(show);
    if (!show) return;
    // The picture differs between a filling and a full box, and the glow is made for a full one
    // alone, so both are taken down first. Clearing the pointers matters most for the glow: a
    // filling box makes no new one to replace it.
    for (Sprite** old : {&m_pStageRewardBoxImg, &m_pStageRewardGlow}) {
        if (!*old) continue;
        (*old)->stopAllActions();
        (*old)->removeFromParent();
        *old = nullptr;
    }
    const int count = UserSaveData::getInstance()->m_nStageClearCount;
    // A count at the limit or beyond it is full; one below it still shows numbers.
    // CBStageClearRewardBtn uses the same limit, so the look and the payment agree.
    const bool full = count > kMaxStageClearCount - 1;
    const Size size = m_pStageRewardBtn->getContentSize();
    const Vec2 picture{0.2F * size.width + 3, 0.55F * size.height};
    m_pStageRewardBoxImg = addFile(
        *m_pStageRewardBtn, full ? "ui/stage_reward_giftbox_b.png" : "ui/stage_reward_giftbox_a.png", picture, 2);
    if (full && m_pStageRewardBoxImg) {
        // The swing ends at 0 degrees so that the loop starts again upright. The shake takes 0.55
        // s and the bounce 1.6 s with its rest; with the two pauses one round lasts 3.65 s.
        const Action shake = sequence({rotateTo(0.1F, -10), rotateTo(0.1F, 10), rotateTo(0.1F, -10), rotateTo(0.1F, 10),
                                       rotateTo(0.1F, -10), rotateTo(0.05F, 0)});
        const Action bounce =
            sequence({scaleTo(0.1F, 1.3F), scaleTo(0.2F, 1.0F), scaleTo(0.1F, 1.3F), scaleTo(0.2F, 1.0F), delay(1.0F)});
        m_pStageRewardBoxImg->runAction(repeatForever(sequence({shake, delay(0.5F), bounce, delay(1.0F)})));
    }
    if (full) {
        if (std::unique_ptr<Sprite> glow =
                GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("eff_rotatelt0001.png")) {
            glow->setPosition(picture + Vec2{0, -3});
            glow->setScale(kGlowScale);
            glow->setOpacity(kGlowOpacity);
            glow->runAction(repeatForever(sequence({delay(0.1F), rotateTo(kGlowTurn, 180), rotateTo(kGlowTurn, 360)})));
            m_pStageRewardGlow = m_pStageRewardBtn->addChild(std::move(glow), -1);
        }
    }
    if (!m_pStageRewardCountLabel) return;
    // The full look leaves an endless fade on the label. Stopping it midway would leave the text
    // faint, so the opacity is put back by hand.
    m_pStageRewardCountLabel->stopAllActions();
    m_pStageRewardCountLabel->setOpacity(255);
    if (!full) {
        m_pStageRewardCountLabel->setString(fmt::format("{}/{}", count, kMaxStageClearCount));
        // The fit depends on the width of the text, so it has to follow setString.
        GameLabelMgr::fnFitWidth(m_pStageRewardCountLabel, kCountWidest);
        paint(*m_pStageRewardCountLabel, kWhite);
        return;
    }
    m_pStageRewardCountLabel->setString(text(kClaimText));
    GameLabelMgr::fnFitWidth(m_pStageRewardCountLabel, kCountWidest);
    paint(*m_pStageRewardCountLabel,
          GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin ? Rgba(kWhite) : kFullCountColor);
    m_pStageRewardCountLabel->runAction(repeatForever(sequence({fadeOut(0.4F), fadeIn(0.4F), delay(0.3F)})));
}

// A tap on a filling box explains it in a notice, and a tap on a full one pays. Both need the same
// quiet HUD: input on, nothing in front and no board being cleared.
void UIMainHud::CBStageClearRewardBtn() {
    if (!inputOn() || !nothingInFront() || !noBlockingPopup() || boardClearing()) return;
    playClick();
    UIManager* ui = popups();
    UserSaveData& saved = *UserSaveData::getInstance();
    if (saved.m_nStageClearCount <= kMaxStageClearCount - 1) {
        if (ui)
            ui->fnWhitePopupShow(kBoxNoticeKind, text(kBoxNoticeTitle), text(kBoxNoticeText),
                                 "ui/giftbox_event_big_popup.png");
        return;
    }
    // The coins are credited and saved before the count is reset. The reset must come before
    // fnStageClearRewardShow, which reads the count again and would otherwise draw the box full.
    saved.addCoins(kRewardWhenFull);
    saved.Save_UserDataLight();
    saved.fnStageClearCountInit();
    if (ui) ui->fnUpdateCoinLock();
    fnStageClearRewardShow(true);
    if (ui) ui->fnBluePopupShow(kRewardPopupKind, text(kRewardTitle), text(kRewardText), kRewardWhenFull, false);
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog("Stage_Reward", "Stage_Reward", "1");
}

// Sends the coins out and holds m_bCoinLock until the first one lands, when Delete_ActionImage
// releases it. The amount has no effect on the flight.
void UIMainHud::Make_GetAction(const std::string& icon, int /*amount*/, bool bonus, int count) {
    const std::string frame = icon.empty() ? "icon_coin_b.png" : icon;
    // The caller's count is heeded for a bonus alone, and zero there means the usual ten. A
    // negative count makes no coins and ends in the branch that releases the lock at once.
    const int icons = bonus && count != 0 ? count : kCoinFlyIcons;
    const Vec2 centre = director().getVisibleSize().asVec2() * 0.5F;
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // The coins fly over the screens and the side popups but beneath a dialog in front, as the counter they fly to
    // does; without the manager they fly in the HUD itself.
    UIManager* ui = popups();
    Node& sky = ui ? ui->coinFlightLayer() : static_cast<Node&>(*this);
    int flown = 0;
    for (int i = 0; i < icons; ++i) {
        std::unique_ptr<Sprite> coin = images.fnCreateImgAtCash(frame);
        // A coin without a picture is left out and not counted, so flown tells how many will
        // really land.
        if (!coin) continue;
        ++flown;
        coin->setPosition(centre);
        // The draws stand in statements of their own, which fixes the order in which they take
        // numbers from the generator.
        const auto dx = static_cast<float>(randomInt(0, kBurstSpread) - kBurstHalf);
        const auto dy = static_cast<float>(randomInt(0, kBurstSpread) - kBurstHalf);
        const auto h = static_cast<float>(randomInt(kLowestHop, kHighestHop));
        // The raw output becomes a fraction from 0 to just under 1, which kMostWait stretches into
        // the wait: 2147483648 gives 0.5, and so 0.6 s.
        const double r = static_cast<double>(Services::current().random()()) * kRawScale;
        Sprite* flying = sky.addChild(std::move(coin));
        // The bonus mark is a child of the coin, so it flies along and is removed with it. Its top
        // edge hangs from the coin's lower edge.
        if (bonus)
            if (Sprite* mark = addFile(*flying, "New_Resource/ui/event/event_font_bonus.png",
                                       {0.5F * flying->getContentSize().width, 0}))
                mark->setAnchorPoint({0.5F, 1});
        // Each hop carries on sideways at a lower height. With dx 40 and h 60 the coin lands at
        // +40, +60 and +70 from the centre, after hops of 60, 20 and 10. The wait then spreads the
        // arrivals: the quickest coin needs 2.9 s, the slowest just under 4.1 s.
        flying->runAction(sequence(
            {jumpTo(kBurstTime, centre + Vec2{dx, dy}, h, 1),
             jumpTo(kSecondHopTime, centre + Vec2{1.5F * dx, dy}, h / 3, 1),
             jumpTo(kThirdHopTime, centre + Vec2{1.75F * dx, dy}, h / 6, 1), delay(static_cast<float>(r * kMostWait)),
             bezierTo(kFlightTime, centre + kFirstControl, centre + kSecondControl, grid(kCoinCounterOnGrid)),
             // The HUD may have been rebuilt while the coin flew; the one showing now takes it.
             call([flying] { coinLanded(flying); })}));
    }
    // The counter waits for the first coin to arrive; with none in the air it would wait for good, so it shows the
    // new total at once.
    if (flown == 0) {
        m_bCoinLock = false;
        return;
    }
    runAction(sequence({delay(kCoinSoundDelay), call([this] { fnCoinSound(); })}));
    // Setting the lock after the loop is early enough, since a flight lasts at least 2.9 s.
    m_bCoinLock = true;
}

// Looks up the HUD at landing time instead of holding a pointer to the one that launched the coin.
// If none is showing, the coin is just removed and no lock is touched.
void UIMainHud::coinLanded(Node* icon) {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (auto* hud = ui ? dynamic_cast<UIMainHud*>(ui->hud()) : nullptr)
        hud->Delete_ActionImage(icon);
    else if (icon)
        icon->removeFromParent();
}

// Of the coins in a flight, the first to land finds the lock set, plays the sound and releases it.
// The later ones find it open and are removed in silence, so ten coins make one sound.
void UIMainHud::Delete_ActionImage(Node* icon) {
    // The call comes from the coin's own last action, and the removal may end the node, so icon is
    // not used after this.
    if (icon) icon->removeFromParent();
    if (m_bCoinLock)
        if (const GameSound* sound = GameSound::getShareGameSound()) sound->fnPlaySoundEffect("Sound/get_coin.wav", 0);
    m_bCoinLock = false;
}

void UIMainHud::fnCoinSound() {
    if (const GameSound* sound = GameSound::getShareGameSound()) sound->fnPlaySoundEffect("Sound/move_coin.wav", 0);
}

} // namespace lumidor
