// The roulette's construction, its showings, the choice views, the start by video and the closing.
#include "ui/result/UIGameResultGift.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "ui/PopupKit.h"
#include "ui/RewardKit.h"
#include "ui/result/UIGameResult.h"
#include "ui/result/UIGameResultGiftLayout.h"

namespace lumidor {

using namespace roulette;

// Destroying an item takes its nodes off whatever they hang on, so clearing m_vecItems is enough
// to wipe the prizes of the last play from the board.
UIGameResultGift::tagROULETEITEM::~tagROULETEITEM() {
    for (Node* node : {icon, picture, label}) removeNode(node);
}

// The starting mode is drawn at random, but fnGameResultRouletteShow flips it before showing
// anything. A start at kWheelMode therefore means that the gift box is the first offer after a
// clear.
UIGameResultGift::UIGameResultGift() : m_nMode(kWheelMode + GameMath::fnRandom(0, 1)) {}

UIGameResultGift::~UIGameResultGift() {
    // The items' nodes hang on the board, which goes with the popup; they are let go first.
    m_vecItems.clear();
}

// Builds every node once; the later showings merely move, hide and animate them. m_bEventBuilt has
// to be set before the four builders run, because each of them reads it, either to decide whether
// the event marks exist or to shift its nodes by eventOffset.
void UIGameResultGift::initUI() {
    setAnchorPoint({0, 0});
    setContentSize(visibleSize());
    setPosition({0, 0});
    GameData::getShareGameData()->fnReadRouleteData();
    // This is a snapshot for the layout. The showings ask rewardEventRuns() again, so marks built
    // here disappear once the event ends, while an event that begins after this point gets no
    // marks in this popup.
    m_bEventBuilt = rewardEventRuns();
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // A picture that cannot be made leaves its member null and its block is skipped. The same
    // pattern runs through all the builders, which is why the showings test each node before
    // touching it.
    if ((m_pOverlay = addChild(images.fnCreateImgAtCash("black_popup_small.png"), kOverlayZ))) {
        m_pOverlay->setPosition(gridPoint(kPopupCentre));
        m_pOverlay->setScale(kOverlayScale);
    }
    // The title label is a child of its backing and is made inside this block, so without the
    // backing m_pTitleLabel stays null too.
    if ((m_pTitleBack = addChild(images.fnCreateImg("New_Resource/ui/roulette_title_back.png")))) {
        m_pTitleBack->setPosition(designPoint(kTitleAt));
        m_pTitleBack->setScale(screenScale());
        auto title = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(uiText(kWheelTitle), "bold", kTitleSize);
        paintLabel(*title, kWhite);
        title->setPosition(centreOf(*m_pTitleBack));
        m_pTitleLabel = m_pTitleBack->addChild(std::move(title));
    }
    buildEventMarks();
    buildButtons();
    buildWheel();
    buildGiftBox();
}

void UIGameResultGift::buildEventMarks() {
    if (!m_bEventBuilt) return;
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // Event number 2 selects the new year picture and word; any other running event gets the
    // double-reward pair.
    const bool newYear = GameData::getShareGameData()->fnGetCurrentEventInfo() == 2;
    if ((m_pEventText = addChild(images.fnCreateImg(newYear ? "New_Resource/ui/event_text_newyear.png"
                                                            : "New_Resource/ui/event_text_double.png")))) {
        m_pEventText->setPosition(designPoint(kEventTextAt));
        m_pEventText->setScale(screenScale());
        m_pEventWord =
            addPraiseWord(*m_pEventText, uiText(newYear ? kNewYearEventWord : kBonusEventWord), kEventWordSize);
        // The word starts transparent and has a fade of its own in showEventText, apart from the
        // one its parent picture runs.
        m_pEventWord->setOpacity(0);
    }
    if ((m_pEventMark = addChild(images.fnCreateImg("New_Resource/ui/event_marka.png")))) {
        m_pEventMark->setPosition(designPoint(kEventMarkAt));
        m_pEventMark->setScale(screenScale());
    }
    auto label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(uiText(kEventMarkText), "", kEventMarkSize);
    label->setPosition(designPoint(kEventLabelAt));
    paintLabel(*label, kWhite);
    addSoftShadow(label.get());
    if (latinLineHeight()) label->setLineHeight(kEventLineHeight);
    // Both lines fit the round middle of the seal, as wide as its inner circle is where they stand; a longer
    // text comes to rest smaller.
    m_fEventWordsRest = kEventWordsFit;
    // A chord at distance h from the centre of a circle of radius r is 2 * sqrt(r * r - h * h)
    // long. With r = 50 and h = 30 it is 80; a margin of 4 on both sides leaves 72, so a text 100
    // wide may rest at 0.72 at most, or at kEventWordsFit if that is smaller.
    if (m_pEventMark) {
        const Size text = label->getTextSize();
        // The mark still has the screenScale() given above, so this is the seal's inner radius at
        // the size where startEventMarks lets it settle, not at its building size.
        const float radius = kSealInnerRadius * kEventMarkRest * m_pEventMark->getScale();
        // Half the height of one line, which for two lines is the distance from the seal's middle
        // to the middle of either line. The line count is held at 1 or more so that a label
        // reporting no lines cannot divide by zero.
        const float halfLine =
            0.5F * kEventWordsFit * text.height / static_cast<float>(std::max(1, label->getLineCount()));
        // The inner maximum keeps the root defined when a line is so tall that it lies outside the
        // circle; the chord is then 0.
        const float chord = 2 * std::sqrt(std::max(0.0F, radius * radius - halfLine * halfLine));
        if (text.width > 0) m_fEventWordsRest = std::min(kEventWordsFit, (chord - 2 * kSealMargin) / text.width);
    }
    m_pEventLabel = addChild(std::move(label));
}

void UIGameResultGift::buildButtons() {
    GameButtonMgr& buttons = *GameButtonMgr::getShareGameButtonMgr();
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    // The spin button, its grey twin and the reward button all stand on this one spot, so whoever
    // shows one of them has to hide the other two.
    const Vec2 lowAt = designPoint(kLowButtonAt + eventOffset(m_bEventBuilt));
    if ((m_pSpinBtn = addChild(buttons.fnCreateBtn("ui/btn_popup_e0001.png", "ui/btn_popup_e0002.png")))) {
        m_pSpinBtn->setPosition(lowAt);
        m_pSpinBtn->setScale(screenScale());
        onEnded(*m_pSpinBtn, [this] { CBRouletteBtn(); });
        auto caption = labels.fnLabelCreate(uiText(kSpinText), "bold", kSpinSize);
        paintLabel(*caption, kWhite);
        caption->setPosition(centreOf(*m_pSpinBtn));
        m_pSpinBtn->addChild(std::move(caption));
    }
    // A plain picture without a handler, so a tap on the grey twin starts nothing. It is hidden
    // until a spin button that cannot be pressed is wanted.
    if ((m_pGreySpinBtn = addChild(images.fnCreateImg("ui/btn_popup_e_gray.png")))) {
        m_pGreySpinBtn->setPosition(lowAt);
        m_pGreySpinBtn->setScale(screenScale());
        auto caption = labels.fnLabelCreate(uiText(kSpinText), "bold", kSpinSize);
        paintLabel(*caption, isPaperSkin() ? kPaperGreyCaption : kGreyCaption);
        caption->setPosition(centreOf(*m_pGreySpinBtn));
        m_pGreySpinBtn->addChild(std::move(caption));
        m_pGreySpinBtn->setVisible(false);
    }
    if ((m_pRewardBtn = addChild(buttons.fnCreateBtn("ui/btn_popup_e0001.png", "ui/btn_popup_e0001.png")))) {
        m_pRewardBtn->setPosition(lowAt);
        m_pRewardBtn->setScale(screenScale());
        onEnded(*m_pRewardBtn, [this] { CBADSBtn(); });
    }
    if ((m_pCloseBtn = addChild(
             buttons.fnCreateBtn("btn_popup_close0001.png", "btn_popup_close0001.png", "", TextureResType::SheetFrame),
             kCloseZ))) {
        m_pCloseBtn->setPosition(designPoint(kCloseAt));
        m_pCloseBtn->setScale(screenScale());
        m_pCloseBtn->setColor(kCloseTint);
        onEnded(*m_pCloseBtn, [this] { CBCloseBtn(); });
    }
    if ((m_pStartBtn = addChild(
             buttons.fnCreateBtn("btn_popup_d0001.png", "btn_popup_d0002.png", "", TextureResType::SheetFrame)))) {
        m_pStartBtn->setPosition(designPoint(kStartAt));
        m_pStartBtn->setScale(screenScale());
        onEnded(*m_pStartBtn, [this] { CBRouletteStartBtn(); });
        const Size size = m_pStartBtn->getContentSize();
        // The film icon and the caption are placed by fractions of the button's width, so they
        // keep their places if the button art changes size.
        if (Sprite* movie = m_pStartBtn->addChild(images.fnCreateImg("New_Resource/ui/roulette_reward_hint_movie.png")))
            movie->setPosition({kStartIconX * size.width, size.height / 2});
        auto caption = labels.fnLabelCreate(uiText(kWheelStartText), "bold", kStartSize);
        paintLabel(*caption, kWhite);
        caption->setPosition({kStartLabelX * size.width, size.height / 2});
        addSoftShadow(caption.get());
        // Kept because fnGameResultRouletteShow changes the wording to suit the wheel or the box
        // at each offer.
        m_pStartLabel = m_pStartBtn->addChild(std::move(caption));
    }
}

// The wheel and the gift box are buttons themselves, so a tap on the picture does the same as the
// button below it. Returns null when the button cannot be made, and the calling builder then
// stops, leaving all the parts that would hang on it null.
Button* UIGameResultGift::addPickButton(const char* image) {
    Button* button = addChild(GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(image, image));
    if (!button) return nullptr;
    button->setPosition(designPoint(kWheelAt + eventOffset(m_bEventBuilt)));
    button->setScale(screenScale());
    onEnded(*button, [this] { fnRouleteChoiseViewTouch(); });
    return button;
}

void UIGameResultGift::buildWheel() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if (!(m_pWheel = addPickButton("New_Resource/ui/roulette_board_a.png"))) return;
    const Size size = m_pWheel->getContentSize();
    const Vec2 centre{size.width / 2, size.height / 2};
    // This inner board alone is rotated. The middle, lamps, result panel and arrow are children of
    // m_pWheel instead, so they stand still while it turns beneath them.
    if ((m_pTurningBoard = m_pWheel->addChild(images.fnCreateImg("New_Resource/ui/roulette_board_b.png"))))
        m_pTurningBoard->setPosition(centre);
    if (Sprite* middle = m_pWheel->addChild(images.fnCreateImg("ui/giftbox_middle.png"))) {
        middle->setPosition(centre);
        if (isPaperSkin()) middle->setScale(kPaperMiddleScale);
    }
    // The radius is a share of the wheel's width, in the wheel's own coordinates, so the lamp ring
    // follows the wheel when it is scaled.
    const float radius = (isPaperSkin() ? kPaperLampRadius : kLampRadius) * size.width;
    for (int i = 0; i < kLampCount; ++i) {
        const Vec2 at = GameMath::fnGetCoordinates(centre, kFirstLampAngle + kLampStep * static_cast<float>(i), radius);
        auto& pair = m_aLamps[static_cast<std::size_t>(i)];
        // Both colours of a lamp are laid on the same spot and blinking swaps which one is
        // visible. The pair's index is the colour that startLamps uses.
        pair[0] = m_pWheel->addChild(isPaperSkin() ? images.fnCreateImg("New_Resource/ui/roulette_icon_lamp_red.png")
                                                   : images.fnCreateImgAtCash("package_slot_light0010.png"));
        pair[1] = m_pWheel->addChild(isPaperSkin() ? images.fnCreateImg("New_Resource/ui/roulette_icon_lamp_blue.png")
                                                   : images.fnCreateImgAtCash("package_slot_light0002.png"));
        for (std::size_t colour = 0; colour < 2; ++colour)
            if (Sprite* lamp = pair[colour]) {
                lamp->setPosition(at);
                // Even places begin with colour 0 and odd places with colour 1: for i = 1 the
                // first test is false, which matches colour 1. startLamps relies on the same rule.
                lamp->setVisible((i % 2 == 0) == (colour == 0));
            }
    }
    if ((m_pResultPanel =
             m_pWheel->addChild(images.fnCreateImg("New_Resource/ui/roulette_reward_back.png"), kResultPanelZ)))
        m_pResultPanel->setPosition(centre);
    if ((m_pArrow = m_pWheel->addChild(images.fnCreateImg("New_Resource/ui/roulette_arrow.png"), kArrowZ))) {
        m_pArrow->setAnchorPoint(kArrowAnchor);
        m_pArrow->setPosition({size.width / 2, kArrowHeight * size.height});
    }
}

void UIGameResultGift::buildGiftBox() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if (!(m_pGiftBox = addPickButton("New_Resource/ui/biggiftbox_down.png"))) return;
    const Size box = m_pGiftBox->getContentSize();
    if ((m_pLid = m_pGiftBox->addChild(images.fnCreateImg("New_Resource/ui/biggiftbox_up.png")))) {
        // k tells where along the lid's width the box's centre line falls. With k = 0.6 and a lid
        // 200 wide, the lid's anchor goes to x = 120 on the box and m_fLidHinge becomes 20, the
        // distance of that point from the lid's middle.
        const float k = isPaperSkin() ? kPaperLidCentre : kLidCentre;
        m_fLidHinge = (k - 0.5F) * m_pLid->getContentSize().width;
        // The resting place is remembered because both gift box showings put the lid back here
        // before it shakes again.
        m_lidPlace = {k * m_pLid->getContentSize().width, box.height - kLidSink};
        m_pLid->setAnchorPoint(kBottomCentre);
        m_pLid->setPosition(m_lidPlace);
    }
    if ((m_pLight = m_pGiftBox->addChild(images.fnCreateImg("New_Resource/ui/biggiftbox_light.png"), kBehind))) {
        m_pLight->setAnchorPoint(kBottomCentre);
        // Without a lid the box's own width serves as the measure, so the light can still be
        // placed.
        m_pLight->setPosition({kLidCentre * (m_pLid ? m_pLid->getContentSize().width : box.width), box.height});
        m_pLight->setVisible(false);
    }
}

// Entry point for both uses. From the Hud the wheel goes straight into play and m_nMode is left
// alone; after a clear, one of the two offers is shown and waits for the start button or a tap on
// the picture.
void UIGameResultGift::fnGameResultRouletteShow(eROULETE_WHERE_TYPE where) {
    m_eWhere = where;
    for (Node* node : std::initializer_list<Node*>{m_pWheel, m_pGiftBox})
        if (node) node->setVisible(false);
    if (where == eROULETE_WHERE_TYPE::Hud) {
        // The choice view runs first for its resets: it drops the old items, restarts the lamps
        // and hides the event text. fnGameResultGiftStartShow then lays the play view over it.
        fnRouleteChoiseShow();
        fnGameResultGiftStartShow();
        return;
    }
    // The offers after a clear take turns, whether the last one was taken or not.
    if (m_nMode == kWheelMode) {
        m_nMode = kBoxMode;
        fnGiftBoxChoiseShow();
    } else {
        m_nMode = kWheelMode;
        fnRouleteChoiseShow();
    }
    if (m_pOverlay) m_pOverlay->setVisible(false);
    if (m_pStartBtn) {
        m_pStartBtn->setVisible(true);
        // Stopping the old actions first keeps a pop left from an earlier showing from fighting
        // the new one over scale and opacity.
        m_pStartBtn->stopAllActions();
        m_pStartBtn->setScale(0);
        m_pStartBtn->setOpacity(0);
        const float rest = kStartRestScale * screenScale();
        m_pStartBtn->runAction(
            sequence(delay(kChoiceWait),
                     spawn(sequence(scaleTo(kChoiceGrow, kChoiceOvershoot * rest), scaleTo(kChoiceSettle, rest)),
                           fadeIn(kChoiceFade))));
    }
    if (m_pStartLabel) m_pStartLabel->setString(uiText(m_nMode == kBoxMode ? kBoxStartText : kWheelStartText));
    // These belong to the play and result views. Hiding m_pSpinBtn matters beyond looks, since
    // fnRouleteChoiseViewTouch reads the visible buttons to tell what a tap means.
    for (Node* node : std::initializer_list<Node*>{m_pTitleBack, m_pTitleLabel, m_pSpinBtn, m_pGreySpinBtn,
                                                   m_pRewardBtn, m_pCloseBtn, m_pResultPanel})
        if (node) node->setVisible(false);
}

// Shows the node at nothing, waits, then grows it past its size and lets it settle while it fades
// in. peak and rest are multiples of screenScale(): with 1.2, 1 and a screen scale of 0.5 the node
// goes from 0 to 0.6 and back to 0.5.
void UIGameResultGift::popChoice(Node* node, Vec2 at, float peak, float rest) {
    node->setVisible(true);
    node->stopAllActions();
    node->setPosition(at);
    node->setScale(0);
    node->setOpacity(0);
    node->runAction(sequence(delay(kChoiceWait), spawn(sequence(scaleTo(kChoiceGrow, peak * screenScale()),
                                                                scaleTo(kChoiceSettle, rest * screenScale())),
                                                       fadeIn(kChoiceFade))));
}

void UIGameResultGift::fnRouleteChoiseShow() {
    // The prizes of the previous play leave the board here, so the offer shows it bare.
    m_vecItems.clear();
    if (m_pWheel) popChoice(m_pWheel, gridPoint(kWheelChoiceAt), kWheelChoicePeak, kWheelChoiceRest);
    if (m_pTurningBoard) {
        m_pTurningBoard->stopAllActions();
        m_pTurningBoard->setRotation(0);
        // Each pass adds one slot's angle to the last, so the board creeps on without jumping
        // back. fnRouleteShow stops this and sets the angle to 0 again.
        m_pTurningBoard->runAction(repeatForever(rotateBy(kChoiceTurnTime, kRouletteSlotAngle)));
    }
    showEventText(false);
    startEventMarks();
    startLamps();
}

void UIGameResultGift::fnGiftBoxChoiseShow() {
    if (m_pGiftBox) popChoice(m_pGiftBox, designPoint(kBoxChoiceAt), kBoxChoicePeak, kBoxChoiceRest);
    if (m_pLid) {
        m_pLid->stopAllActions();
        // Anchor, place and angle are all restored, because the lid is the same node in every
        // showing and has to shake from its closed pose.
        m_pLid->setAnchorPoint(kBottomCentre);
        m_pLid->setPosition(m_lidPlace);
        m_pLid->setRotation(0);
        m_pLid->runAction(repeatForever(sequence(giftLidShake(), delay(kLidShakeRest))));
    }
    for (Node* node : std::initializer_list<Node*>{m_pTitleBack, m_pTitleLabel, m_pLight})
        if (node) node->setVisible(false);
    // The member is emptied in the same step that removes the picture, so no pointer to the
    // removed node is left behind.
    removeNode(std::exchange(m_pWonPicture, nullptr));
    showEventText(false);
    startEventMarks();
}

// Shared by both choice views. The marks are null if no event ran at building time, and are hidden
// if the event has ended since.
void UIGameResultGift::startEventMarks() {
    const bool event = rewardEventRuns();
    if (m_pEventMark) {
        m_pEventMark->stopAllActions();
        m_pEventMark->setVisible(event);
        if (event) {
            m_pEventMark->setScale(0);
            m_pEventMark->setOpacity(0);
            const float rest = kEventMarkRest * screenScale();
            m_pEventMark->runAction(
                sequence(delay(kChoiceWait),
                         spawn(sequence(scaleTo(kChoiceGrow, kChoiceOvershoot * rest), scaleTo(kChoiceSettle, rest)),
                               fadeIn(kChoiceFade))));
            // Runs beside the pop above, on the same node. After a full turn the angle is set back
            // to 0 at once, which cannot be seen but keeps it from growing with every round.
            m_pEventMark->runAction(
                repeatForever(sequence(rotateBy(kEventMarkTurnTime, kFullTurnDegrees), rotateTo(0, 0))));
        }
    }
    if (m_pEventLabel) {
        m_pEventLabel->stopAllActions();
        m_pEventLabel->setVisible(event);
        if (event) {
            m_pEventLabel->setScale(0);
            m_pEventLabel->setOpacity(0);
            // m_fEventWordsRest is already a finished scale, measured against the seal at its
            // screen size, so it is not multiplied by screenScale() as the seal's own scale is.
            m_pEventLabel->runAction(
                sequence(delay(kChoiceWait), spawn(sequence(scaleTo(kChoiceGrow, kChoiceOvershoot * m_fEventWordsRest),
                                                            scaleTo(kChoiceSettle, m_fEventWordsRest)),
                                                   fadeIn(kChoiceFade))));
            addSoftShadow(m_pEventLabel);
        }
    }
}

// The text appears when it is both asked for and an event runs. In every other case its actions
// are stopped, it is hidden and the method ends there.
void UIGameResultGift::showEventText(bool show) {
    if (!m_pEventText) return;
    m_pEventText->stopAllActions();
    m_pEventText->setVisible(show && rewardEventRuns());
    if (!m_pEventText->isVisible()) return;
    m_pEventText->setScale(0);
    m_pEventText->setOpacity(0);
    m_pEventText->runAction(
        spawn(sequence(scaleTo(kChoiceGrow, kChoiceOvershoot * screenScale()), scaleTo(kChoiceSettle, screenScale())),
              fadeIn(kChoiceFade)));
    if (m_pEventWord) {
        m_pEventWord->stopAllActions();
        m_pEventWord->setOpacity(0);
        m_pEventWord->runAction(fadeIn(kChoiceFade));
    }
}

void UIGameResultGift::startLamps() {
    for (int i = 0; i < kLampCount; ++i) {
        for (std::size_t colour = 0; colour < 2; ++colour) {
            Sprite* lamp = m_aLamps[static_cast<std::size_t>(i)][colour];
            if (!lamp) continue;
            // Neighbours blink out of step, and the two colours of one place in turn.
            const bool litFirst = (i % 2 == 0) == (colour == 0);
            lamp->stopAllActions();
            // The state is set outright because an earlier blink may have been stopped in either
            // half, and the loop below assumes this starting state.
            lamp->setVisible(litFirst);
            // One round lasts two kLampBlink. At place 0, colour 0 is lit for the first half and
            // dark for the second while colour 1 does the reverse, so one of the two is lit at a
            // time.
            lamp->runAction(repeatForever(sequence(
                {delay(kLampBlink), litFirst ? hide() : show(), delay(kLampBlink), litFirst ? show() : hide()})));
        }
    }
}

// Asks for the video and changes nothing on screen; the play follows from the reward, which comes
// in through fnTakeVideoReward. The place passed on depends on the offer being shown.
void UIGameResultGift::CBRouletteStartBtn() {
    requestRewardVideo(m_nMode == kWheelMode ? kWheelStartPlace : kBoxStartPlace);
}

// The visible button decides what the tap means: the start button during an offer, the spin button
// while the wheel waits. With neither visible, as while the gift box plays, the tap is ignored.
void UIGameResultGift::fnRouleteChoiseViewTouch() {
    if (m_pStartBtn && m_pStartBtn->isVisible()) {
        CBRouletteStartBtn();
        return;
    }
    if (m_pSpinBtn && m_pSpinBtn->isVisible()) CBRouletteBtn();
}

bool UIGameResultGift::fnTakeVideoReward() {
    fnADSReward();
    return true;
}

void UIGameResultGift::fnADSReward() {
    // The use is recorded as soon as the reward arrives, before the delay, so it stands whatever
    // happens while the rest waits.
    if (GameManager* manager = GameManager::_sm_SharedGameManager) manager->setGameResultRouleteUse(true);
    runAfter(kVideoRewardDelay, [this] { fnDelayADSReward(); });
}

// Does nothing if there is no UI manager, if the result popup is not there or if it has no prompt.
void UIGameResultGift::holdResultPrompt(bool hold) {
    // The result screen's call to tap would only mislead under a play that holds every tap.
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    if (auto* result = ui ? dynamic_cast<UIGameResult*>(ui->popup(Popup::GameResult)) : nullptr)
        if (Label* prompt = result->prompt()) prompt->setVisible(!hold);
}

// Turns the popup from an offer into a play. m_bActive stays set until fnClosing, and the result
// of the last play is forgotten before a new one begins.
void UIGameResultGift::fnGameResultGiftStartShow() {
    m_bActive = true;
    if (m_eWhere == eROULETE_WHERE_TYPE::Result) holdResultPrompt(true);
    m_pResult = nullptr;
    if (m_pCloseBtn) m_pCloseBtn->setVisible(false);
    if (m_pOverlay) m_pOverlay->setVisible(true);
    if (wheelInPlay())
        fnRouleteShow();
    else
        fnGiftBoxShow();
    // Once the start button is hidden, a tap on the picture can no longer ask for another video.
    for (Node* node : std::initializer_list<Node*>{m_pStartBtn, m_pRewardBtn, m_pResultPanel})
        if (node) node->setVisible(false);
}

// Used for the wheel and the box alike when a play begins. A pop from the choice view may still be
// running with the node at opacity 0, so its actions are stopped and full opacity is set outright,
// or the node could stay unseen.
void UIGameResultGift::enterPlay(Node* node, Vec2 at, float from) {
    node->setVisible(true);
    node->setScale(from);
    node->setOpacity(kOpaque);
    node->stopAllActions();
    node->setPosition(at + eventOffset(rewardEventRuns()));
    node->runAction(sequence(scaleTo(kPlayGrow, kPlayOvershoot * screenScale()), scaleTo(kPlaySettle, screenScale())));
}

void UIGameResultGift::fnRouleteShow() {
    if (m_pTitleBack) m_pTitleBack->setVisible(true);
    if (m_pTitleLabel) {
        m_pTitleLabel->setString(uiText(kWheelTitle));
        m_pTitleLabel->setVisible(true);
    }
    if (m_pSpinBtn) m_pSpinBtn->setVisible(true);
    if (m_pGreySpinBtn) m_pGreySpinBtn->setVisible(false);
    if (m_pWheel) enterPlay(m_pWheel, gridPoint(kWheelPlayAt), kPlayFromScale * screenScale());
    showEventText(true);
    // The seal belongs to the offer; during play the event text takes over from it.
    for (Node* node : std::initializer_list<Node*>{m_pEventMark, m_pEventLabel})
        if (node) node->setVisible(false);
    // The creeping turn of the choice view has to end here, or it would go on moving the board
    // alongside fnBoardRotation. The angle is back at 0 before the prizes are set out and the spin
    // starts idling from 0.
    if (m_pTurningBoard) {
        m_pTurningBoard->stopAllActions();
        m_pTurningBoard->setRotation(0);
    }
    fnRouleteItemUISetting(m_eWhere);
    m_spin.idle(0);
    // fnClosing stops this by the same name, so the two strings must stay equal.
    schedule("fnBoardRotation", [this](float dt) { fnBoardRotation(dt); });
}

void UIGameResultGift::fnGiftBoxShow() {
    if (m_pTitleBack) m_pTitleBack->setVisible(true);
    if (m_pTitleLabel) {
        m_pTitleLabel->setString(uiText(kBoxTitle));
        m_pTitleLabel->setVisible(true);
    }
    for (Node* node : std::initializer_list<Node*>{m_pSpinBtn, m_pGreySpinBtn})
        if (node) node->setVisible(false);
    if (m_pGiftBox) enterPlay(m_pGiftBox, designPoint(kBoxPlayAt), kPlayFromScale);
    showEventText(true);
    for (Node* node : std::initializer_list<Node*>{m_pEventMark, m_pEventLabel})
        if (node) node->setVisible(false);
    if (m_pLid) {
        m_pLid->stopAllActions();
        m_pLid->setAnchorPoint(kBottomCentre);
        m_pLid->setPosition(m_lidPlace);
        m_pLid->setRotation(0);
        m_pLid->runAction(repeatForever(sequence(giftLidShake(), delay(kLidShakeRest))));
    }
    m_vecItems.clear();
    // One item for each slot, from 0 to kRouletteSlots - 1, always taken from the Result table.
    // They are given just a row and a slot number here, as the box does not lay its prizes out on
    // a board.
    for (int slot = 0; slot < kRouletteSlots; ++slot) {
        auto item = std::make_unique<tagROULETEITEM>();
        item->row = GameData::getShareGameData()->fnGetRouletData(eROULETE_WHERE_TYPE::Result, slot);
        item->slot = slot;
        m_vecItems.push_back(std::move(item));
    }
    // The box opens by itself after the delay; both spin buttons are hidden above, so the player
    // has nothing to press.
    runAfter(kBoxOpenDelay, [this] { fnGiftBaxOpenAction(); });
}

// Ends a play from either place. After a clear it also brings the board back and books the move to
// the next stage; a Hud play skips both. The popup is hidden rather than removed, so the delayed
// CBNextStage still has its object to run on.
void UIGameResultGift::fnClosing() {
    m_bActive = false;
    holdResultPrompt(false);
    if (m_eWhere == eROULETE_WHERE_TYPE::Result) {
        fnGameBoardVisibe();
        runAfter(kNextStageDelay, [this] { CBNextStage(); });
    }
    unschedule("fnBoardRotation");
    setVisible(false);
}

void UIGameResultGift::fnGameBoardVisibe() {
    showRunningBoard();
}

void UIGameResultGift::CBNextStage() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (!ui) return;
    // Passes an empty touch to the result popup, which handles it as the tap the player could not
    // make while the play held the screen.
    if (UIBase* result = ui->popup(Popup::GameResult)) result->UITouchEnded(Touch{});
    if (m_nBaseCoins > 0) ui->Make_Get_Action(nullptr, m_nBaseCoins, true, false, 0);
    // The bonus is shown apart from the base coins, with the event's percentage turned into its
    // mark. If the event has ended by now, this part is left out.
    if (m_nBonusCoins > 0 && rewardEventRuns())
        ui->Make_Get_Action(nullptr, m_nBonusCoins, true, true,
                            GameData::getShareGameData()->fnGetEventPercent() / kBonusMarkDivisor);
    // Both amounts are cleared so that a second call shows nothing again. When there is no UI
    // manager the method has returned earlier and they are kept.
    m_nBaseCoins = m_nBonusCoins = 0;
}

} // namespace lumidor
