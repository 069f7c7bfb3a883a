/*
 * Runs one reusable popup board that serves many kinds of message, each a request with a kind,
 * texts, an offset and an amount. The shared parts are built once and hidden; showing a request
 * resets them all and then lets the kind's own method dress the board. A request that covers
 * another puts it on a stack, and closing brings the covered one back before the box finally
 * hides. The two button sides, close and confirm, both branch on the kind on show, and a video's
 * reward comes back through fnTakeVideoReward.
 */
#include "ui/dialog/UIBluePopupBox.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "ui/PopupKit.h"

#include <initializer_list>

namespace lumidor {
namespace {

/// The room kept clear beside the board on a screen narrower than it.
constexpr float kBoardMargin = 6;
// Out of 255, so four fifths opaque.
constexpr std::uint8_t kPaperDimmerOpacity = 204;
constexpr float kBackdropScale = 30;
// Places from here to kMiddleLeft are shares of the parent's width and height, resolved by
// share(), so they hold for any picture size.
constexpr Vec2 kFirstCloseAt{0.865F, 0.776F};
constexpr Vec2 kFirstVideoAt{0.5F, 0.328F};
constexpr Vec2 kOkAt{0.5F, 0.35F};
constexpr Vec2 kMiddle{0.5F, 0.5F};
constexpr Vec2 kVideoIconAt{0.45F, 0.5F};
constexpr Vec2 kVideoCaptionAt{0.53F, 0.5F};
constexpr Vec2 kMiddleRight{1, 0.5F};
constexpr Vec2 kMiddleLeft{0, 0.5F};
constexpr float kVideoCaptionSize = 38;
constexpr float kGlowBlink = 0.5F;
constexpr int kGlowZ = -1;
constexpr int kNoVideoTitle = 249;
constexpr int kNoVideoText = 250;
constexpr float kOpaque = 255;
constexpr Vec2 kSwing{225, 400};
constexpr float kSwingOut = 0.25F;
constexpr float kSwingBack = 0.15F;
constexpr int kTitleZ = 48;
constexpr int kTextZ = 49;
/// Texts wrap within the panel drawn in the middle of the board's canvas.
constexpr float kTextWidthShare = 0.75F;
// A title keeps this far from the close cross beside it, and shrinks to the room that leaves it on both sides.
constexpr float kTitleClearance = 16;
constexpr float kTitleWidthShare = 0.9F;
/// The places of a video as the analytics event names them.
constexpr int kVideoPlaceDaily = 2;
constexpr int kVideoPlaceGlobal = 3;
constexpr int kVideoPlaceShop = 4;

// Turns a share into a point of the node's own space: {0.5, 0.35} on a node 600 by 400 gives (300,
// 140).
Vec2 share(const Node& node, Vec2 of) {
    const Size size = node.getContentSize();
    return {size.width * of.x, size.height * of.y};
}

UIManager* popups() {
    return UIManager::_sm_SharedUIManager;
}

} // namespace

UIBluePopupBox::~UIBluePopupBox() {
    for (Sprite* ray : m_vecRays) ray->stopAllActions();
}

// The order matters: fnPlusCoinSetLoading hangs its icon and caption on the video button that
// fnBasicPopupSetLoading makes.
void UIBluePopupBox::initUI() {
    fnBasicPopupSetLoading();
    fnPlusCoinSetLoading();
    setVisible(false);
}

// Creates the parts that live as long as the box. If a picture is absent its pointer stays unset,
// and without the board no button is made at all, so the other methods test these pointers before
// use.
void UIBluePopupBox::fnBasicPopupSetLoading() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if (auto backdrop = images.fnCreateImg("ui/black_popup_small_b.png")) {
        backdrop->setPosition(gridPoint(kPopupCentre));
        backdrop->setScale(kBackdropScale);
        m_pBackdrop = addChild(std::move(backdrop), 0);
    }
    if (auto dimmer = makeDimmer(kPaperDimmerOpacity)) m_pDimmer = addChild(std::move(dimmer), 0);
    auto board = images.fnCreateImg("ui/board_popup_reward.png");
    if (!board) return;
    board->setPosition(gridPoint(kPopupCentre));
    m_pBoard = addChild(std::move(board), 0);

    const GameButtonMgr& buttons = *GameButtonMgr::getShareGameButtonMgr();
    const auto wire = [this](Button& button, bool closeSide) { listen(button, closeSide); };
    if (auto cross =
            buttons.fnCreateBtn("btn_popup_close0001.png", "btn_popup_close0001.png", {}, TextureResType::SheetFrame)) {
        wire(*cross, true);
        m_pCloseBtn = m_pBoard->addChild(std::move(cross));
        placeOn(m_pCloseBtn, kFirstCloseAt);
    }
    if (auto video = buttons.fnCreateBtn("ui/btn_popup_e0001.png", "ui/btn_popup_e0002.png")) {
        wire(*video, false);
        m_pVideoBtn = m_pBoard->addChild(std::move(video));
        placeOn(m_pVideoBtn, kFirstVideoAt);
        // The blink is started once and never restarted; showing a request only changes whether
        // the glow is visible.
        if (auto glow = images.fnCreateImg("ui/btn_popup_e.png")) {
            glow->setPosition(share(*m_pVideoBtn, kMiddle));
            glow->runAction(repeatForever(sequence(fadeOut(kGlowBlink), fadeIn(kGlowBlink))));
            m_pVideoGlow = m_pVideoBtn->addChild(std::move(glow), kGlowZ);
        }
    }
    if (auto ok = buttons.fnCreateBtn("btn_popup_b0001.png", "btn_popup_b0001.png", {}, TextureResType::SheetFrame)) {
        wire(*ok, false);
        m_pOkBtn = m_pBoard->addChild(std::move(ok));
        placeOn(m_pOkBtn, kOkAt);
    }
}

// The icon ends at 0.45 of the button's width and the caption begins at 0.53, through their right
// and left anchors. On a button 200 wide that is 90 and 106, so the gap stays the same however
// wide either of them is.
void UIBluePopupBox::fnPlusCoinSetLoading() {
    if (!m_pVideoBtn) return;
    if (auto icon =
            GameImageMgr::getShareGameImageMgr()->fnCreateImg("New_Resource/ui/roulette_reward_hint_movie.png")) {
        icon->setAnchorPoint(kMiddleRight);
        icon->setPosition(share(*m_pVideoBtn, kVideoIconAt));
        m_pVideoIcon = m_pVideoBtn->addChild(std::move(icon));
    }
    auto caption = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate("X2", "", kVideoCaptionSize, {}, HAlign::Left);
    caption->setAnchorPoint(kMiddleLeft);
    caption->setPosition(share(*m_pVideoBtn, kVideoCaptionAt));
    addSoftShadow(caption.get());
    m_pVideoCaption = m_pVideoBtn->addChild(std::move(caption));
}

void UIBluePopupBox::UIShowWith(const PopupContent& content) {
    fnBluePopupShow(content.title, content.text, content.type, content.offset, content.value, content.flag);
}

// Puts a request on show over whatever is there. If A is on show and B of another kind arrives, A
// goes to the front of the stack and B becomes current; closing B brings A back. Because new
// entries go to the front, the one covered last returns first.
void UIBluePopupBox::fnBluePopupShow(const std::string& title, const std::string& text, int kind, Vec2 offset,
                                     int amount, bool /*flag*/, bool second) {
    if (m_current) {
        m_requestStack.push_front(std::move(*m_current));
        m_current.reset();
    }
    tagBLUEPOPUPREQUEST request{
        .kind = kind, .title = title, .text = text, .offset = offset, .amount = amount, .second = second};
    // A second request of the kind on show is not recorded: only the one it covers comes back.
    if (m_nKind == eBLUE_NONE || m_nKind != kind) m_current = request;
    // Clears the previous request's parts before the new ones are made, since build only adds and
    // reveals.
    fnBluePopupShowInit();
    setVisible(true);
    m_nKind = kind;
    m_nAmount = amount;
    // Built from the local copy, because m_current is left empty when the kind repeats.
    build(request);
}

// Sends each kind to the method that dresses the board, passing only the fields that kind uses. An
// unlisted kind draws nothing, and the board stays hidden as fnBluePopupShowInit left it.
void UIBluePopupBox::build(const tagBLUEPOPUPREQUEST& request) {
    const auto& [kind, title, text, offset, amount, second] = request;
    switch (kind) {
    case eBLUE_GLOBAL_MISSION_REWARD: fnBluePopupGlobalMissionReward(title, offset, amount); break;
    case eBLUE_DAILY_MISSION_REWARD: fnBluePopupDailyMissionReward(text, offset, amount); break;
    case eBLUE_FREE_COIN: fnBluePopupShop(title, offset, amount); break;
    case eBLUE_PACKAGE_UNLOCK:
    case eBLUE_SECOND_TAB_UNLOCK: fnBluePopupExrtaPackageUnlock(title, text, offset, amount); break;
    case eBLUE_DAILY_MISSION_LIMIT: fnBluePopupDailyMissionLimit(title, text); break;
    case eBLUE_GAME_UNLOCK: fnGameUnlock(title, text, amount); break;
    case eBLUE_STAGE_CLEAR_REWARD: fnBluePopupStageClearReward(text, amount); break;
    case eBLUE_PHOTO_LOCKED: fnBluePopupAlbumUnlock(title, text); break;
    case eBLUE_ALBUM_OPENED: fnBluePopupAlbumFirstOpen(); break;
    case eBLUE_SKINS_OFFERED: fnBluePopupFirstSkin(); break;
    case eBLUE_SKINS_LATER: fnBluePopupFirstSkinNoClick(); break;
    case eBLUE_ALBUM_LOCKED: fnBluePopupAlbumLock(); break;
    default: break;
    }
}

// Brings the shared parts back to a neutral state: permanent parts are hidden, while the texts and
// extra buttons made for one request are removed. Anything a kind needs must be shown again by its
// own method.
void UIBluePopupBox::fnBluePopupShowInit() {
    if (m_pDimmer) {
        m_pDimmer->setVisible(false);
        if (isPaperSkin()) {
            m_pDimmer->setColor(kBlack);
            m_pDimmer->setOpacity(kPaperDimmerOpacity);
        }
    }
    if (m_pBoard) {
        m_pBoard->setVisible(false);
        // Shrunk as the screen is, and further where that still leaves the frame wider than a narrow screen.
        m_pBoard->setScale(std::min(GameMath::fnScreenViewSizeScale(),
                                    GameMath::fnFitVisibleWidth(m_pBoard->getContentSize().width, kBoardMargin)));
        m_pBoard->setPosition(gridPoint(kPopupCentre));
    }
    for (Node* part : std::initializer_list<Node*>{m_pBackdrop, m_pCloseBtn, m_pVideoBtn, m_pVideoIcon, m_pVideoCaption,
                                                   m_pPriceCoin, m_pOkCaption, m_pOkBtn, m_pVideoGlow})
        if (part) part->setVisible(false);
    for (Node* part :
         std::initializer_list<Node*>{m_pTitle, m_pText, m_pCaption, m_pExtraBtn1, m_pExtraBtn2, m_pCongrats})
        if (part) part->removeFromParent();
    // The nodes were just removed, so the pointers are cleared to keep the next reset from
    // removing them a second time.
    m_pTitle = m_pText = m_pCaption = nullptr;
    m_pExtraBtn1 = m_pExtraBtn2 = nullptr;
    m_pCongrats = nullptr;
}

// Ends the request on show. With covered requests waiting, the front one is shown again in full
// and the box stays visible; with none, the kind, the amount and the video flag are cleared and
// the box hides.
void UIBluePopupBox::fnBluePopupClose() {
    logDebug("### fnBluePopupClose ###");
    for (Sprite* ray : m_vecRays) ray->stopAllActions();
    if (!m_requestStack.empty()) {
        logDebug("### fnBluePopupClose 2 ###");
        // Emptied first, or fnBluePopupShow would take the request being closed for a covered one
        // and put it back on the stack.
        m_current.reset();
        // Moved out before the pop, because fnBluePopupShow takes the texts by reference and may
        // itself push onto the stack.
        tagBLUEPOPUPREQUEST next = std::move(m_requestStack.front());
        m_requestStack.pop_front();
        fnBluePopupShow(next.title, next.text, next.kind, next.offset, next.amount, false, next.second);
    } else {
        logDebug("### fnBluePopupClose  1 ###");
        m_nKind = eBLUE_NONE;
        m_nAmount = 0;
        m_current.reset();
        setVisible(false);
        // A video asked for and never reported must not pay into a later request.
        if (GameManager* hub = GameManager::_sm_SharedGameManager) hub->setBluePopupADSReward(false);
    }
    logDebug("### fnBluePopupClose 3 ###");
}

// Moves the board out to one side in 0.25 seconds and back to the centre in 0.15. It ends at the
// plain centre, without any offset given to showBoard.
void UIBluePopupBox::UIShow() {
    if (!m_pBoard) return;
    m_pBoard->runAction(sequence(moveTo(kSwingOut, gridPoint(kSwing)), moveTo(kSwingBack, gridPoint(kPopupCentre))));
}

// Claims the touch only while the board is visible, so the box lets touches by when nothing is
// drawn.
bool UIBluePopupBox::UITouchBegan(const Touch&) {
    return m_pBoard && m_pBoard->isVisible();
}

// Back does the same as the cross, including what each kind adds to closing, and always counts as
// handled.
bool UIBluePopupBox::fnCloseByBack() {
    CBCloseBtn();
    return true;
}

bool UIBluePopupBox::fnTakeVideoReward() {
    fnRewardCoin();
    return true;
}

// Closing means more than hiding for some kinds. Cases that return leave the closing to the method
// they call or do it themselves; those that break do their extra step and then share the close at
// the end.
void UIBluePopupBox::CBCloseBtn() {
    switch (m_nKind) {
    case eBLUE_GLOBAL_MISSION_REWARD:
    case eBLUE_DAILY_MISSION_REWARD:
    case eBLUE_STAGE_CLEAR_REWARD: closeReward(); return;
    case eBLUE_PACKAGE_UNLOCK:
    case eBLUE_SECOND_TAB_UNLOCK:
        if (UIManager* ui = popups()) ui->fnPackageUnlockBuyCheck(false);
        break;
    case eBLUE_GAME_UNLOCK:
        if (UIManager* ui = popups()) ui->setShow_GameSelectUI(true);
        break;
    case eBLUE_ALBUM_OPENED: albumShowcaseLater(); return;
    case eBLUE_SKINS_OFFERED:
        // Closed before the follow-up is shown, so the offer is not stacked beneath it and does
        // not come back when the follow-up closes.
        fnBluePopupClose();
        fnBluePopupShow("", "", eBLUE_SKINS_LATER, {}, 0, false, false);
        return;
    default: break;
    }
    fnBluePopupClose();
}

bool UIBluePopupBox::actionAllowed() const {
    // Input alone decides: the box stands above what opened it, and a notice lifted over it once (the network notice)
    // keeps its height after closing, which the manager's gate would read as covering the box for good.
    const UIManager* ui = popups();
    return ui && ui->isTouchEnabled();
}

// The confirm side, used by the OK button, the video button and any extra button not made for
// closing. The kind on show decides what a tap means, so all of these do the same thing within one
// request.
void UIBluePopupBox::CBBtn() {
    if (!actionAllowed()) return;
    switch (m_nKind) {
    case eBLUE_GLOBAL_MISSION_REWARD:
    case eBLUE_DAILY_MISSION_REWARD:
    case eBLUE_FREE_COIN:
    case eBLUE_STAGE_CLEAR_REWARD: requestVideo(); return;
    case eBLUE_PACKAGE_UNLOCK:
    case eBLUE_SECOND_TAB_UNLOCK: payForPackage(); return;
    case eBLUE_GAME_UNLOCK: payForGame(); return;
    case eBLUE_ALBUM_OPENED: albumShowcaseGo(); return;
    case eBLUE_SKINS_OFFERED:
        // The box closes before the skin screen opens; a covered request, if there is one, is on
        // show again by then.
        fnBluePopupClose();
        if (UIManager* ui = popups()) ui->fnSKinShow(true);
        return;
    default: fnBluePopupClose(); return;
    }
}

// Asks for a rewarded video on behalf of the kind on show. With no video ready the player gets a
// notice, and the request stays open with nothing flagged, so it can be tried again.
void UIBluePopupBox::requestVideo() {
    GameManager* hub = GameManager::_sm_SharedGameManager;
    UIManager* ui = popups();
    if (!hub || !ui) return;
    if (!hub->IsReady_Ads(0)) {
        ui->fnOneBtnMessagePopupShow(uiText(kNoVideoTitle), uiText(kNoVideoText), kOpaque, false, true);
        return;
    }
    // The stage-clear reward records no place: the video goes out under the place stored last.
    if (m_nKind == eBLUE_FREE_COIN) hub->fnFireBaseADSWatch(kVideoPlaceShop);
    if (m_nKind == eBLUE_DAILY_MISSION_REWARD) {
        hub->fnFireBaseADSWatch(kVideoPlaceDaily);
        ui->fnDailyMIssionNextStepActionStart();
    }
    if (m_nKind == eBLUE_GLOBAL_MISSION_REWARD) hub->fnFireBaseADSWatch(kVideoPlaceGlobal);
    // Raised before the video starts, so the flag is already in place when the result is reported.
    // fnBluePopupClose lowers it once no request is left.
    hub->setBluePopupADSReward(true);
    ui->Show_Direct_Video();
}

void UIBluePopupBox::placeOn(Node* element, Vec2 at) const {
    if (element && m_pBoard) element->setPosition(share(*m_pBoard, at));
}

// Stops the rays and forgets them, then removes the large icon and the coin. The pointers are
// cleared so that a second call does nothing.
void UIBluePopupBox::clearPictures() {
    for (Sprite* ray : m_vecRays) ray->stopAllActions();
    m_vecRays.clear();
    for (Sprite* picture : {m_pBigIcon, m_pCoin})
        if (picture) picture->removeFromParent();
    m_pBigIcon = m_pCoin = nullptr;
}

// Colour and opacity change only when a colour is given and the paper skin is on; the opacity
// alone has no effect. fnBluePopupShowInit sets black and the usual opacity again, so a tint lasts
// for one request.
void UIBluePopupBox::showDimmer(bool shown, std::optional<Rgb> paperColour, std::uint8_t paperOpacity) {
    if (!m_pDimmer) return;
    m_pDimmer->setVisible(shown);
    if (paperColour && isPaperSkin()) {
        m_pDimmer->setColor(*paperColour);
        m_pDimmer->setOpacity(paperOpacity);
    }
}

void UIBluePopupBox::showBackdrop() {
    if (m_pBackdrop) m_pBackdrop->setVisible(true);
}

// The offset is added to the popup centre, so a zero offset gives the usual place.
void UIBluePopupBox::showBoard(Vec2 offset, std::uint8_t opacity) {
    if (!m_pBoard) return;
    m_pBoard->setVisible(true);
    m_pBoard->setOpacity(opacity);
    m_pBoard->setPosition(gridPoint(kPopupCentre) + offset);
}

// Adds the title and narrows it to the room available. The board and the close button must already
// be shown and placed, since a hidden cross is not taken into account.
void UIBluePopupBox::setTitle(const std::string& title, float size, Vec2 at) {
    if (!m_pBoard) return;
    m_pTitle = m_pBoard->addChild(GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(title, "bold", size), kTitleZ);
    placeOn(m_pTitle, at);
    float widest = m_pBoard->getContentSize().width * kTitleWidthShare;
    if (m_pCloseBtn && m_pCloseBtn->isVisible()) {
        const Rect close = m_pCloseBtn->getWorldBoundingBox();
        // The cross is measured in world space and the title placed in the board's, so its left
        // edge is converted, which also undoes the board's scale.
        const float left = m_pBoard->convertToNodeSpace({close.minX(), close.centre().y}).x;
        // Twice the room on the cross's side, since the title spreads equally both ways. On a
        // board 600 wide, with the title at 300 and the cross starting at 500, it is 2 * (500 -
        // 300 - 16) = 368, less than the general limit of 540.
        widest = std::min(widest, 2 * (left - m_pTitle->getPosition().x - kTitleClearance));
    }
    GameLabelMgr::fnFitWidth(m_pTitle, widest);
}

// Wraps at three quarters of the board's width, so 450 on a board 600 wide. The label is kept in
// m_pText, which fnBluePopupShowInit removes before the next request.
void UIBluePopupBox::setText(const std::string& text, float size, Vec2 at) {
    if (!m_pBoard) return;
    const Size box{m_pBoard->getContentSize().width * kTextWidthShare, 0};
    m_pText = m_pBoard->addChild(GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text, "", size, box), kTextZ);
    placeOn(m_pText, at);
}

// Takes over the icon, or drops it when there is no board. It does not remove an earlier icon, so
// clearPictures has to come first when one may still be there.
void UIBluePopupBox::setBigIcon(std::unique_ptr<Sprite> icon, Vec2 at, float scale) {
    if (!icon || !m_pBoard) return;
    icon->setScale(scale);
    m_pBigIcon = m_pBoard->addChild(std::move(icon));
    placeOn(m_pBigIcon, at);
}

void UIBluePopupBox::hideVideoParts() {
    for (Node* part : std::initializer_list<Node*>{m_pVideoIcon, m_pVideoCaption})
        if (part) part->setVisible(false);
}

// Removes the captions for good, where fnBluePopupShowInit merely hides them, so that a button can
// be given new ones. m_pPrice is only cleared here, without a removal of its own.
void UIBluePopupBox::removeButtonCaptions() {
    for (Node* part : std::initializer_list<Node*>{m_pPriceCoin, m_pOkCaption})
        if (part) part->removeFromParent();
    m_pPriceCoin = nullptr;
    m_pPrice = nullptr;
    m_pOkCaption = nullptr;
}

void UIBluePopupBox::showOn(Node* element, Vec2 at) const {
    if (!element) return;
    element->setVisible(true);
    placeOn(element, at);
}

// Centres a caption on the given button and returns it still owned by the button. The caller keeps
// the pointer if the caption has to be removed later.
Label* UIBluePopupBox::captionOn(Node& button, int text, float size) {
    auto caption = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(uiText(text), "", size);
    caption->setPosition(share(button, kMiddle));
    if (isPaperSkin()) caption->setColor(kWhite);
    return button.addChild(std::move(caption));
}

// The side is captured when the button is wired and the kind is read at the tap, so the permanent
// buttons need no new listener for each request.
void UIBluePopupBox::listen(Button& button, bool closeSide) {
    button.addTouchEventListener([this, closeSide](Button&, TouchEventType type) {
        if (type != TouchEventType::Ended) return;
        if (closeSide)
            CBCloseBtn();
        else
            CBBtn();
    });
}

// Wires and places a button made for one request. It does not record the result: the caller must
// keep it in m_pExtraBtn1 or m_pExtraBtn2 for fnBluePopupShowInit to remove it. Without a board
// the button is destroyed and null is returned.
Button* UIBluePopupBox::makeExtraButton(std::unique_ptr<Button> button, Vec2 at, bool closeSide) {
    if (!button || !m_pBoard) return nullptr;
    listen(*button, closeSide);
    Button* made = m_pBoard->addChild(std::move(button));
    placeOn(made, at);
    return made;
}

} // namespace lumidor
