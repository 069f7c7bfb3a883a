/*
 * Serves many kinds of popup with a single board. initUI builds the elements of all kinds once and
 * leaves the box hidden; UIShowWith then picks a kind, whose setup calls beginType to hide
 * everything that belongs to a kind and afterwards shows what it needs. The kind is remembered in
 * m_nPopupType, and the shared Yes and No handlers and the back key read it to decide what a press
 * does. Pictures and buttons may be absent when their art cannot be loaded, so element pointers
 * are allowed to be null and are filtered or checked before use.
 */
#include "ui/dialog/UIAskBox.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/Addresses.h"
#include "data/CGameDataMgr.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "platform/Host.h"
#include "platform/HostMethods.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "ui/PopupKit.h"
#include "ui/dialog/UIAskBoxKit.h"

#include <initializer_list>

namespace lumidor {
namespace {

using namespace askbox;

constexpr float kDimmerScale = 25;
constexpr std::uint8_t kDimmerOpacity = 204;
constexpr int kDimmerZ = 0;
constexpr int kBoardZ = 1;

// Names ending in At are offsets from the centre of the parent, in its own units; names ending in
// Share are fractions of the parent's width and height, counted from its lower left corner.
constexpr Vec2 kTitleAt{0, 351};
constexpr Vec2 kBodyShare{0.5F, 0.437F};
constexpr float kBody2Share = 0.442F;
constexpr float kBody2Lift = 5;
constexpr Vec2 kGiftAt{0, 150};
constexpr Vec2 kRightAt{150, -225};
constexpr Vec2 kCentreAt{0, -225};
constexpr Vec2 kLeftAt{-150, -225};
constexpr Vec2 kCloseShare{0.85F, 0.775F};
constexpr Vec2 kResumeNoteAt{0, -82.5F};
constexpr Vec2 kTitleLogoAt{0, 135};
constexpr Vec2 kSingleLogoAt{0, 130};
constexpr Vec2 kStarArtAt{0, 135};
constexpr Vec2 kBannerAt{0, 67.5F};
constexpr Vec2 kBannerMarkShare{0.93F, 0.9F};
// A point of the popup grid, unlike the offsets above, so it has to be converted into the board's
// space before use.
constexpr Vec2 kGameEndLogoOnGrid{240, 490};

constexpr float kTitleSize = 47;
constexpr float kBodySize = 33;
constexpr float kBody2Size = 28;
constexpr float kCaptionSize = 35;
constexpr float kResumeCaptionSize = 37;
constexpr float kResumeNoteSize = 33;
/// Body texts wrap within the panel's inner width.
constexpr float kBodyWidth = 560;
constexpr float kBannerMarkScale = 0.65F;
// Seconds for one full turn of the mark.
constexpr float kBannerMarkTurn = 11;

constexpr int kTitleZ = 48;
constexpr int kBodyZ = 49;
constexpr int kCaptionZ = 100;
constexpr int kPictureZ = 5;

// Indices into the language table, read through uiText.
constexpr int kWatchingText = 1;
constexpr int kYesText = 2;
constexpr int kNoText = 3;
constexpr int kContinueText = 32;
constexpr int kGameEndTitle = 43;
constexpr int kGameEndText = 44;
constexpr int kLastPackTitle = 54;
constexpr int kLastPackText = 55;
constexpr int kQuitText = 186;
constexpr int kStayText = 187;
constexpr int kOkText = 293;

GameManager* hub() {
    return GameManager::_sm_SharedGameManager;
}

} // namespace

namespace askbox {

void colourTitle(Label* title, bool gold) {
    // Under the paper skin white and gold would vanish on the white card, so titles take its ink and a deep amber.
    constexpr Rgb kPaperGold{154, 92, 0};
    constexpr Rgb kPaperInk{86, 92, 99};
    if (!title) return;
    if (isPaperSkin())
        title->setColor(gold ? kPaperGold : kPaperInk);
    else
        title->setColor(gold ? kGold : kWhite);
}

// Meant for captions on buttons; the shade serves as both the edge and the shadow.
void captionStyle(Label* label) {
    constexpr Rgba kShade{0, 0, 0, 85};
    GameLabelMgr::getShareGameLabelMgr()->fnCreateOutLine(label, kShade, 1, kShade, {1.3F, -1.3F});
}

// The parent owns the label; the pointer returned is for later changes of text, colour and
// visibility, and lasts as long as the label stays in the tree.
Label* addLabel(Node& parent, const std::string& text, const std::string& style, float size, Vec2 at, int z, Size box) {
    auto label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text, style, size, box);
    label->setPosition(at);
    return parent.addChild(std::move(label), z);
}

// Null when the button or its normal picture cannot be made, and then nothing is added to the
// parent. The callback runs on release, at the Ended event, not when the finger goes down.
Button* addButton(Node& parent, const std::string& normal, const std::string& pressed, TextureResType type, Vec2 at,
                  int z, std::function<void()> onPress) {
    auto button = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(normal, pressed, {}, type);
    if (!button || !button->getNormalImage()) return nullptr;
    button->setPosition(at);
    // The handler is moved into the listener, so it lives as long as the button does. Handlers
    // that capture the box rely on the button being a descendant of it.
    button->addTouchEventListener([onPress = std::move(onPress)](Button&, TouchEventType event) {
        if (event == TouchEventType::Ended) onPress();
    });
    // Each button stands in a group of its own, as the board's layers are ordered by group.
    auto* group = parent.addChild(std::make_unique<Menu>(), z);
    return group->addChild(std::move(button));
}

// The frame flag chooses the loader: true goes through fnCreateImgAtCash, false through
// fnCreateImg with a path. Null when the picture cannot be made.
Sprite* addImage(Node& parent, const std::string& path, bool frame, Vec2 at, int z) {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    std::unique_ptr<Sprite> image = frame ? images.fnCreateImgAtCash(path) : images.fnCreateImg(path);
    if (!image) return nullptr;
    image->setPosition(at);
    return parent.addChild(std::move(image), z);
}

} // namespace askbox

// Null entries are left out, so callers can use each node without a check, and the list is empty
// after destroy.
std::vector<Node*> tagEVENTPOPUP::nodes() const {
    std::vector<Node*> all;
    for (Node* node : std::initializer_list<Node*>{text, time, eventTitle})
        if (node) all.push_back(node);
    for (Sprite* icon : icons)
        if (icon) all.push_back(icon);
    return all;
}

// The loop runs over a copy of the pointers, so removing nodes does not disturb it. The members
// are cleared afterwards because the removed nodes may be gone; a second call then finds nothing
// to do.
void tagEVENTPOPUP::destroy() {
    for (Node* node : nodes()) node->removeFromParent();
    text = time = eventTitle = nullptr;
    icons = {};
}

UIAskBox::~UIAskBox() {
    // This body runs before the base class is torn down, so the event's nodes can still be taken
    // out of the tree in the normal way.
    if (m_pEvent) m_pEvent->destroy();
}

// The frame has to come first, because the other builders place their elements on the board
// without checking for it. Without the board's picture nothing more is built and the box stays
// hidden.
void UIAskBox::initUI() {
    buildFrame();
    if (!m_pBoard) {
        setVisible(false);
        return;
    }
    buildButtons();
    buildPictures();
    buildReview();
    buildVideoOffer();
    init_Week_Reward();
    fnEventInfoPopupInit();
    setVisible(false);
}

void UIAskBox::buildFrame() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if (auto dimmer = images.fnCreateImgAtCash("black_popup_small.png")) {
        dimmer->setPosition(gridPoint(kPopupCentre));
        dimmer->setScale(kDimmerScale);
        dimmer->setColor(kBlack);
        dimmer->setOpacity(kDimmerOpacity);
        m_pDimmer = addChild(std::move(dimmer), kDimmerZ);
    }
    if (auto board = images.fnCreateImg("ui/board_popup_pause0001.png")) {
        board->setPosition(gridPoint(kPopupCentre));
        // A screen shorter or narrower than the design shrinks the board about its middle, so its frame stays whole;
        // the dimmer keeps its size and still covers the screen.
        board->setScale(GameMath::fnScreenViewSizeScale());
        m_pBoard = addChild(std::move(board), kBoardZ);
    }
}

void UIAskBox::buildButtons() {
    Sprite& board = *m_pBoard;
    const Size size = board.getContentSize();
    const Vec2 c = size.centre();
    // The title starts empty; beginType fills and colours it for each kind.
    m_pTitle = addLabel(board, "", "bold", kTitleSize, c + kTitleAt, kTitleZ);
    m_pBody = addLabel(board, uiText(kWatchingText), "", kBodySize,
                       {size.width * kBodyShare.x, size.height * kBodyShare.y}, kBodyZ, {kBodyWidth, 0});
    // Sits a little off the first body text. On a board 800 high the first is at 349.6 and this
    // one at 353.6 + 5 = 358.6, so a kind is expected to show one or the other.
    m_pBody2 = addLabel(board, uiText(kWatchingText), "", kBody2Size,
                        {size.width / 2, size.height * kBody2Share + kBody2Lift}, kBodyZ, {kBodyWidth, 0});
    m_pGiftBig = addImage(board, "ui/giftbox_big.png", false, c + kGiftAt, 1);

    // These captions are children of the board and not of their buttons, so a button and its
    // caption have to be shown and hidden as a pair. Their high layer keeps them above the
    // buttons.
    const auto caption = [&board](const std::string& text, float fontSize, Vec2 at) {
        Label* label = addLabel(board, text, "bold", fontSize, at, kCaptionZ);
        label->setColor(kWhite);
        captionStyle(label);
        return label;
    };
    // The three Yes buttons share one handler, as do the No and close buttons; what a press means
    // comes from the popup type and not from the button.
    const auto yes = [this] { menuCloseCallback_Yes(); };
    const auto no = [this] { menuCloseCallback_No(); };
    m_pYesRight = addButton(board, "btn_popup_b0001.png", "btn_popup_b0002.png", TextureResType::SheetFrame,
                            c + kRightAt, 2, yes);
    m_pYesRightCaption = caption(uiText(kYesText), kCaptionSize, c + kRightAt);
    m_pYesCentre = addButton(board, "btn_popup_b0001.png", "btn_popup_b0002.png", TextureResType::SheetFrame,
                             c + kCentreAt, 2, yes);
    m_pYesCentreCaption = caption(uiText(kYesText), kCaptionSize, c + kCentreAt);
    m_pClose = addButton(board, "btn_popup_close0001.png", "btn_popup_close0001.png", TextureResType::SheetFrame,
                         {size.width * kCloseShare.x, size.height * kCloseShare.y}, 2, no);
    m_pYesWide = addButton(board, "ui/btn_popup_e0001.png", "ui/btn_popup_e0001.png", TextureResType::File,
                           c + kCentreAt, 2, yes);
    if (m_pYesWide) {
        // This caption is a child of its button and is shown and hidden with it, which is why
        // typedElements does not list it.
        m_pYesWideCaption = addLabel(*m_pYesWide, uiText(kYesText), "bold", kCaptionSize,
                                     m_pYesWide->getContentSize().centre(), kCaptionZ);
        m_pYesWideCaption->setColor(kWhite);
        captionStyle(m_pYesWideCaption);
    }
    m_pNoLeft =
        addButton(board, "btn_popup_a0001.png", "btn_popup_a0002.png", TextureResType::SheetFrame, c + kLeftAt, 3, no);
    m_pNoLeftCaption = caption(uiText(kNoText), kCaptionSize, c + kLeftAt);
    // Stands at the same point as the centre and wide Yes buttons. They do not collide as long as
    // each kind shows only one of them after beginType has hidden them all.
    m_pResume = addButton(board, "btn_popup_a0001.png", "btn_popup_a0002.png", TextureResType::SheetFrame,
                          c + kCentreAt, 4, [this] { menuCloseCallback_Resume(); });
    m_pResumeCaption = caption(uiText(kContinueText), kResumeCaptionSize, c + kCentreAt);
    m_pResumeNote =
        addLabel(board, uiText(kLastPackText), "", kResumeNoteSize, c + kResumeNoteAt, kCaptionZ, {kBodyWidth, 0});
}

void UIAskBox::buildPictures() {
    Sprite& board = *m_pBoard;
    const Vec2 c = board.getContentSize().centre();
    m_pTitleLogo = addImage(board, "ui/title_logo_all0001.png", false, c + kTitleLogoAt, kPictureZ);
    m_pSingleLogo = addImage(board, "New_Resource/ui/title_logo_nl.png", false, c + kSingleLogoAt, kPictureZ);
    m_pStarArt = addImage(board, "ui/review_star.png", false, c + kStarArtAt, kPictureZ);

    // The banner of the maker's other game; the edition without it shows the game's own logo, which does nothing.
    const bool plain = hub() && hub()->getBuildCategory() == eBUILD_CATEGORY::NoAccount;
    if (plain) {
        m_pBanner = addButton(board, "ui/title_logo_all0001.png", "ui/title_logo_all0001.png", TextureResType::File,
                              c + kBannerAt, 4, [] {});
        return;
    }
    m_pBanner =
        addButton(board, "New_Resource/ui/popup_bannerimg_shape.png", "New_Resource/ui/popup_bannerimg_shape.png",
                  TextureResType::File, c + kBannerAt, 4, [this] { menuCloseCallback_MoreGameBtn(); });
    if (!m_pBanner) return;
    const Size size = m_pBanner->getContentSize();
    // Near the banner's upper right corner: on a banner of 400 by 100 it is the point (372, 90).
    const Vec2 corner{size.width * kBannerMarkShare.x, size.height * kBannerMarkShare.y};
    if (Sprite* mark = addImage(*m_pBanner, "New_Resource/ui/event_markb.png", false, corner, 1)) {
        mark->setScale(kBannerMarkScale);
        // The instant turn back to 0 after each round keeps the angle from growing without end;
        // 360 and 0 look the same, so no jump is seen.
        mark->runAction(repeatForever(sequence(rotateBy(kBannerMarkTurn, 360), rotateTo(0, 0))));
    }
    // A child of the banner and not of the mark, so the icon stands still while the mark turns
    // beneath it.
    addImage(*m_pBanner, "New_Resource/ui/icon_new_font.png", false, corner, 2);
}

// Everything that some kinds show and others do not. beginType hides exactly this list, so a new
// element has to be added here or it stays visible when the next kind opens. The title is left out
// because every kind has one.
std::vector<Node*> UIAskBox::typedElements() const {
    std::vector<Node*> all{m_pBody,
                           m_pBody2,
                           m_pGiftBig,
                           m_pYesRight,
                           m_pYesRightCaption,
                           m_pYesCentre,
                           m_pYesCentreCaption,
                           m_pClose,
                           m_pYesWide,
                           m_pNoLeft,
                           m_pNoLeftCaption,
                           m_pResume,
                           m_pResumeCaption,
                           m_pResumeNote,
                           m_pTitleLogo,
                           m_pSingleLogo,
                           m_pStarArt,
                           m_pBanner,
                           m_pLater,
                           m_pQuestion,
                           m_pReasonsHeading,
                           m_pReasonLine,
                           m_pGiftIcon,
                           m_pLight,
                           m_pWatch,
                           m_pVideoClose,
                           m_pVideoIcon,
                           m_pVideoText,
                           m_pVideoCaption,
                           m_pWeekVideo,
                           m_pWeekCaption,
                           m_pWeekHeadline};
    for (std::size_t i = 0; i < kStars; ++i) all.insert(all.end(), {m_aStars[i], m_aLitStars[i], m_aReasons[i]});
    for (const tagWEEKSLOT& slot : m_aWeek) all.push_back(slot.button);
    if (m_pEvent)
        for (Node* node : m_pEvent->nodes()) all.push_back(node);
    // Elements whose art was missing, or that were never built, are null; dropping them here lets
    // beginType call each entry directly.
    std::erase(all, nullptr);
    return all;
}

// Has to run before a kind shows its own elements, since it hides them all. It also sets the type
// that the button handlers read, stops what m_pLater was running for an earlier kind, and turns on
// the decoration that close turns off again.
void UIAskBox::beginType(int type, int titleText, bool gold) {
    m_nPopupType = type;
    for (Node* element : typedElements()) element->setVisible(false);
    if (m_pLater) m_pLater->stopAllActions();
    setShown(m_pTitle, true);
    setText(m_pTitle, uiText(titleText));
    colourTitle(m_pTitle, gold);
    if (GameManager* manager = hub()) manager->fnXMasTopDecoVisible(true);
}

// Only shows and never hides, so it relies on beginType having cleared the board. The Yes text
// goes to the right button and the No text to the left one.
void UIAskBox::showYesNo(int yesText, int noText, int bodyText) {
    for (Node* element : std::initializer_list<Node*>{m_pYesRight, m_pYesRightCaption, m_pNoLeft, m_pNoLeftCaption})
        setShown(element, true);
    setText(m_pYesRightCaption, uiText(yesText));
    setText(m_pNoLeftCaption, uiText(noText));
    // Zero stands for no body text, so entry 0 of the language table cannot be used as a body
    // here.
    if (bodyText == 0) return;
    setShown(m_pBody, true);
    setText(m_pBody, uiText(bodyText));
}

// The value in the content is read only for kSingleGame. An unknown type is logged and changes
// nothing, so the box keeps the elements and the type of the popup before it.
void UIAskBox::UIShowWith(const PopupContent& content) {
    switch (content.type) {
    case kResume: setting_AskBox_Resume(); break;
    case kVideoOffer: setting_AskBox_AD(); break;
    case kTimeOut: setting_AskBox_AD_TimeOut(); break;
    case kTimeOutOk: setting_AskBox_AD_TimeOut_OK(); break;
    case kGameEnd: setting_AskBox_Game_End(); break;
    case kReviewFirst: setting_AskBox_Review_First(); break;
    case kReviewOk: setting_AskBox_Review_Ok(); break;
    case kReviewNo: setting_AskBox_Review_No(); break;
    case kFreeCoins: setting_AskBox_FreeADs(); break;
    case kWeekReward: setting_AskBox_WeekReward(); break;
    case kSingleGame: fnGoSingleGame(content.value); break;
    case kEventInfo: fnEventInfoPopupShow(); break;
    default: logInfo("### no ask box of type {} ###", content.type); break;
    }
}

void UIAskBox::setting_AskBox_Resume() {
    beginType(kResume, kLastPackTitle, false);
    for (Node* element : std::initializer_list<Node*>{m_pTitleLogo, m_pResume, m_pResumeCaption, m_pResumeNote})
        setShown(element, true);
}

void UIAskBox::setting_AskBox_Game_End() {
    beginType(kGameEnd, kGameEndTitle, false);
    setShown(m_pBanner, true);
    // Staying is the Yes answer, which merely closes the box; quitting is the No answer, which
    // menuCloseCallback_No treats specially for this type.
    showYesNo(kStayText, kQuitText, 0);
    setText(m_pBody, uiText(kGameEndText));
    if (m_pTitleLogo) m_pTitleLogo->setPosition(m_pBoard->convertToNodeSpace(gridPoint(kGameEndLogoOnGrid)));
}

// A message has no type of its own: the type already set stays in force, and the handlers go on
// acting by it. Text 0 is a mere filler for the title, replaced by the caller's title straight
// away.
void UIAskBox::fnOneBtnMessagePopupShow(const std::string& title, const std::string& body) {
    const int type = m_nPopupType;
    beginType(type, 0, true);
    m_nPopupType = type;
    setText(m_pTitle, title);
    for (Node* element : std::initializer_list<Node*>{m_pTitleLogo, m_pYesCentre, m_pYesCentreCaption, m_pBody})
        setShown(element, true);
    setText(m_pYesCentreCaption, uiText(kOkText));
    setText(m_pBody, body);
}

// The touch's position is not looked at: while the dimmer is visible, a touch anywhere is claimed,
// on or off the board. Without the dimmer's picture none is claimed.
bool UIAskBox::UITouchBegan(const Touch&) {
    return m_pDimmer && m_pDimmer->isVisible();
}

void UIAskBox::UIShow() {
    // Only the board swings; the dimmer stays in place, so no gap opens at the screen's edge.
    if (m_pBoard) m_pBoard->runAction(popupArrival());
}

// The button handlers ask this first and ignore the press on a no. Without a UI manager the answer
// is no.
bool UIAskBox::acceptsTouches() const {
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    return ui && ui->isTouchEnabled();
}

void UIAskBox::close() {
    setVisible(false);
    // Undoes what beginType switched on, so leaving a popup should go through close and not
    // through setVisible alone.
    if (GameManager* manager = hub()) manager->fnXMasTopDecoVisible(false);
}

// The back key counts as handled in either case. The weekly reward goes through its own handler
// instead of a plain close. For kGameEnd, back closes the box and does not end the app, unlike the
// No button.
bool UIAskBox::fnCloseByBack() {
    if (m_nPopupType == kWeekReward) {
        menuCloseCallback_WeekReward_Normal();
        return true;
    }
    close();
    return true;
}

void UIAskBox::menuCloseCallback_Yes() {
    if (!acceptsTouches()) return;
    switch (m_nPopupType) {
    case kVideoOffer:
        if (GameManager* manager = hub()) manager->Show_AD_RewardVideo();
        close();
        return;
    case kTimeOut:
        // The box changes to its confirmation before the video is started and is not closed, so
        // that the confirmation is what the player finds on returning from the video.
        setting_AskBox_AD_TimeOut_OK();
        if (GameManager* manager = hub()) manager->Show_AD_RewardVideo();
        return;
    case kReviewOk:
        logInfo("menuCloseCallback_Rate Call");
        // If the host cannot open the review, the box stays and nothing is recorded, so the player
        // can try again. The flag is stored only after the call succeeded.
        if (!callHost(host_method::GoReview)) return;
        if (GameManager* manager = hub()) manager->setIsShowReview(true);
        store().setBool("IsShowReview", true);
        store().commit();
        close();
        return;
    case kSingleGame:
        if (GameManager* manager = hub()) {
            // Set before the page is opened, so that it is already in force when the player leaves
            // for the browser or store.
            manager->setIsNoShowAdResume(true);
            manager->fnOpenURL(storePage("quillmarch"));
        }
        close();
        return;
    // For the remaining types Yes means no more than closing the box.
    default: close(); return;
    }
}

void UIAskBox::menuCloseCallback_No() {
    if (!acceptsTouches()) return;
    playClick();
    if (m_nPopupType == kGameEnd) {
        logInfo("DezAdiri Exit Game");
        // Without the host's method the box stays, so the player is never left with nothing on screen.
        callHost(host_method::KillApp);
        return;
    }
    close();
}

void UIAskBox::menuCloseCallback_MoreGameBtn() {
    if (!acceptsTouches()) return;
    if (GameManager* manager = hub()) {
        manager->setIsNoShowAdResume(true);
        manager->fnOpenURL(storePage("caskfall"));
    }
    close();
}

// Leads to the stage selection for the game now selected. Without a game manager the box stays
// open; without data for the game, the saved package and stage are left as they are and the
// selection opens all the same.
void UIAskBox::menuCloseCallback_Resume() {
    if (!acceptsTouches()) return;
    playClick();
    GameManager* manager = hub();
    if (!manager) return;
    if (const GameInfoData* info =
            CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(manager->getEN_Select_Game())) {
        UserSaveData& saved = *UserSaveData::getInstance();
        // The remainder lies between 0 and 8 for a count that is not negative: 20 packages give 2,
        // and 18 give 0. Package and stage are set before the selection is shown, so that it can
        // already find them in the save.
        saved.m_nPackage = info->PackageCount % 9;
        saved.m_nStage = 1;
    }
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->setShow_SelectStageUI(true);
    close();
}

} // namespace lumidor
