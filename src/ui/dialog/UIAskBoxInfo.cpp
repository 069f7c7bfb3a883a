// The ask box's video offers and time-outs, the running event's details with their countdown, and the link to the
// stand-alone edition of a game.
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/TextFormat.h"
#include "ui/PopupKit.h"
#include "ui/dialog/UIAskBox.h"
#include "ui/dialog/UIAskBoxKit.h"

#include <fmt/format.h>

#include <initializer_list>

namespace lumidor {
namespace {

using namespace askbox;

// The vectors named At are offsets that the builders add to the board's centre, so they hold
// whatever the size of the board's image.
constexpr Vec2 kGiftIconAt{0, 105};
constexpr Vec2 kWatchAt{0, -225};
constexpr Vec2 kVideoCloseAt{270, 353};
constexpr Vec2 kVideoIconAt{-120, -225};
constexpr Vec2 kVideoTextAt{0, -105};
constexpr Vec2 kVideoCaptionAt{40, -225};
constexpr float kVideoTextSize = 33;
constexpr float kVideoCaptionSize = 37;
// The light turns behind the gift at the same point, so it needs the lower z; the video icon
// shares the gift's 6 to stay above the watch button's 4.
constexpr int kGiftIconZ = 6;
constexpr int kLightZ = 5;
constexpr int kWatchZ = 4;
constexpr int kCaptionZ = 100;
constexpr float kWobble = 5;
constexpr float kWobbleStep = 0.2F;
constexpr float kWobbleRest = 1;
constexpr float kLightTurn = 10;

constexpr Vec2 kEventTextAt{0, 250};
constexpr Vec2 kEventTimeAt{0, 200};
constexpr Vec2 kEventTitleAt{-10, 351};
constexpr Vec2 kFirstIconAt{-170, 110};
constexpr float kIconPitch = 138;
// Measured from the icon's right edge to the centre of its text, so it is also half the room the
// text has before the gap is taken off.
constexpr float kIconTextReach = 170;
/// An icon's text is centred past the icon; a longer language shrinks rather than run into it.
constexpr float kIconTextGap = 12;
constexpr float kEventTextSize = 40;
constexpr float kEventTimeSize = 28;
constexpr float kEventTitleSize = 44;
constexpr float kEventTitleClearance = 16;
constexpr float kIconTextSize = 28;
constexpr int kEventTitleZ = 48;
constexpr float kSingleLogoScale = 0.7F;
constexpr float kLatinLineHeight = 36.7F;

constexpr int kWatchingText = 1;
constexpr int kFreeCoinsTitle = 21;
constexpr int kEventEndsText = 38;
constexpr int kVideoText = 57;
constexpr int kVideoCaption = 58;
constexpr int kBoostTitle = 59;
constexpr int kTimeOutText = 60;
constexpr int kTimeOutOkTitle = 61;
constexpr int kTimeOutOkText = 62;
constexpr int kWatchText = 181;
constexpr int kNoThanksText = 180;
// Base of a run of texts: the game's number is added to it, so game 3 is titled by text 203.
constexpr int kGameNameTexts = 200;
constexpr int kSingleGameText = 384;
constexpr int kSingleGameButton = 391;
constexpr int kEventText = 441;
constexpr int kFirstIconText = 442;
constexpr int kFirstEventTitle = 440;
constexpr int kNewYearEventTitle = 447;

Label* captionLabel(Node& parent, int text, float size, Vec2 at) {
    Label* label = addLabel(parent, uiText(text), "bold", size, at, kCaptionZ);
    label->setColor(kWhite);
    captionStyle(label);
    return label;
}

} // namespace

// Needs the board to exist already. The animations start here and repeat for good, so a set-up
// only has to switch visibility.
void UIAskBox::buildVideoOffer() {
    Sprite& board = *m_pBoard;
    const Vec2 c = board.getContentSize().centre();
    // A missing image gives null and skips its animation. One wobble takes four steps of 0.2 and a
    // rest of 1, 1.8 in all, and ends at angle 0 so that the next begins upright.
    if ((m_pGiftIcon = addImage(board, "icon_popup_giftbox.png", true, c + kGiftIconAt, kGiftIconZ)))
        m_pGiftIcon->runAction(
            repeatForever(sequence({rotateTo(kWobbleStep, kWobble), rotateTo(kWobbleStep, -kWobble),
                                    rotateTo(kWobbleStep, kWobble), rotateTo(kWobbleStep, 0), delay(kWobbleRest)})));
    // A relative turn adds up from one repeat to the next, so the light keeps going round instead
    // of jumping back.
    if ((m_pLight = addImage(board, "eff_rotatelt0001.png", true, c + kGiftIconAt, kLightZ)))
        m_pLight->runAction(repeatForever(rotateBy(1, kLightTurn)));
    m_pWatch = addButton(board, "btn_popup_d0001.png", "btn_popup_d0002.png", TextureResType::SheetFrame, c + kWatchAt,
                         kWatchZ, [this] { menuCloseCallback_Watch(); });
    m_pVideoClose = addButton(board, "btn_popup_close0001.png", "btn_popup_close0001.png", TextureResType::SheetFrame,
                              c + kVideoCloseAt, kWatchZ, [this] { menuCloseCallback_WatchExit(); });
    // The icon and the caption are children of the board, not of the watch button, so hiding or
    // moving the button does not carry them along.
    m_pVideoIcon =
        addImage(board, "New_Resource/ui/roulette_reward_hint_movie.png", false, c + kVideoIconAt, kGiftIconZ);
    // The line stands on the board, not on a button, so it keeps the skin's ink.
    m_pVideoText = addLabel(board, uiText(kVideoText), "bold", kVideoTextSize, c + kVideoTextAt, kCaptionZ);
    captionStyle(m_pVideoText);
    m_pVideoCaption = captionLabel(board, kVideoCaption, kVideoCaptionSize, c + kVideoCaptionAt);
}

// beginType hides every typed element first, so whatever this offer needs must be in the list
// below; an element added to buildVideoOffer stays hidden until it is listed here too.
void UIAskBox::setting_AskBox_FreeADs() {
    beginType(kFreeCoins, kBoostTitle, true);
    for (Node* element : std::initializer_list<Node*>{m_pGiftIcon, m_pLight, m_pWatch, m_pVideoClose, m_pVideoIcon,
                                                      m_pVideoText, m_pVideoCaption})
        setShown(element, true);
    if (m_pVideoIcon) m_pVideoIcon->setPosition(m_pBoard->getContentSize().centre() + kVideoIconAt);
}

void UIAskBox::setting_AskBox_AD() {
    beginType(kVideoOffer, kFreeCoinsTitle, false);
    setShown(m_pGiftBig, true);
    // The third text is the body, after the captions of Yes and No.
    showYesNo(kWatchText, kNoThanksText, kWatchingText);
}

void UIAskBox::setting_AskBox_AD_TimeOut() {
    beginType(kTimeOut, kBoostTitle, false);
    showYesNo(kWatchText, kNoThanksText, kTimeOutText);
}

void UIAskBox::setting_AskBox_AD_TimeOut_OK() {
    beginType(kTimeOutOk, kTimeOutOkTitle, false);
    showYesNo(kWatchText, kNoThanksText, kTimeOutOkText);
}

void UIAskBox::menuCloseCallback_Watch() {
    // The popup manager's direct start is the one video request: it tests input, asks the host and hides this box.
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->Show_Direct_Video();
    // A request that is turned down leaves the box up, and the decoration then stays as it is.
    if (!isVisible())
        if (GameManager* manager = GameManager::_sm_SharedGameManager) manager->fnXMasTopDecoVisible(false);
}

void UIAskBox::menuCloseCallback_WatchExit() {
    if (!acceptsTouches()) return;
    close();
}

void UIAskBox::fnEventInfoPopupInit() {
    // The struct holds plain pointers, so replacing it alone would leave the old nodes on the
    // board under the new ones. The icons' texts are not recorded, since they are children of the
    // icons.
    if (m_pEvent) m_pEvent->destroy();
    m_pEvent = std::make_unique<tagEVENTPOPUP>();
    Sprite& board = *m_pBoard;
    const Vec2 c = board.getContentSize().centre();
    m_pEvent->text = addLabel(board, uiText(kEventText), "", kEventTextSize, c + kEventTextAt, 0);
    // The event text only fills the label until fnEventTimeUpdate writes the first countdown.
    m_pEvent->time = addLabel(board, uiText(kEventText), "", kEventTimeSize, c + kEventTimeAt, 0);
    m_pEvent->eventTitle = addLabel(board, "", "bold", kEventTitleSize, c + kEventTitleAt, kEventTitleZ);
    for (int i = 0; i < tagEVENTPOPUP::kIcons; ++i) {
        // The three icons stand at 110, -28 and -166 from the centre in y.
        const Vec2 at = c + kFirstIconAt - Vec2{0, kIconPitch * static_cast<float>(i)};
        Sprite* icon = addImage(board, fmt::format("New_Resource/ui/event/event_double_icon_{}.png", i), false, at, 0);
        m_pEvent->icons[static_cast<std::size_t>(i)] = icon;
        // An icon that failed to load leaves its place empty, text and all.
        if (!icon) continue;
        const Size size = icon->getContentSize();
        // The position is in the icon's own space. The width limit is 2 * (170 - 12) = 316, which
        // keeps the centred text 12 clear of the icon.
        GameLabelMgr::fnFitWidth(addLabel(*icon, uiText(kFirstIconText + i), "bold", kIconTextSize,
                                          {size.width + kIconTextReach, size.height / 2}, 0),
                                 2 * (kIconTextReach - kIconTextGap));
    }
}

void UIAskBox::fnEventInfoPopupShow() {
    beginType(kEventInfo, 0, true);
    // The panel has its own title, so the shared one is hidden again; this must follow beginType,
    // which shows it.
    setShown(m_pTitle, false);
    if (m_pEvent)
        for (Node* node : m_pEvent->nodes()) node->setVisible(true);
    setShown(m_pClose, true);
    if (!m_pEvent || !m_pEvent->eventTitle) return;
    // Any other event number leaves the title's text as it was, which is empty after
    // fnEventInfoPopupInit.
    const int event = GameData::getShareGameData()->fnGetCurrentEventInfo();
    if (event == 1) m_pEvent->eventTitle->setString(uiText(kFirstEventTitle));
    if (event == 2) m_pEvent->eventTitle->setString(uiText(kNewYearEventTitle));
    colourTitle(m_pEvent->eventTitle, true);
    // The title shrinks to the room that the close cross beside it leaves on both sides.
    Label* title = m_pEvent->eventTitle;
    if (m_pClose && title->getParent()) {
        // The cross's left edge goes through world space into the space of the title's parent,
        // where it can be compared with the title's position. With the edge 240 right of the
        // centre and the title at -10, the width is 2 * (240 + 10 - 16) = 468. The text must be
        // set before this fit.
        const Rect close = m_pClose->getWorldBoundingBox();
        const float left = title->getParent()->convertToNodeSpace({close.minX(), close.centre().y}).x;
        GameLabelMgr::fnFitWidth(title, 2 * (left - title->getPosition().x - kEventTitleClearance));
    }
}

// Changes only the text, never what is shown, so a tick may arrive while the box is of another
// type; without a panel it does nothing.
void UIAskBox::fnEventTimeUpdate(const std::string& timeLeft) {
    if (!m_pEvent || !m_pEvent->time) return;
    m_pEvent->time->setString(fmt::format("({})", formatText(uiText(kEventEndsText), timeLeft)));
}

void UIAskBox::fnGoSingleGame(int game) {
    beginType(kSingleGame, kGameNameTexts + game, true);
    setShown(m_pYesWide, true);
    setShown(m_pClose, true);
    setText(m_pYesWideCaption, uiText(kSingleGameButton));
    setShown(m_pBody2, true);
    setText(m_pBody2, uiText(kSingleGameText));
    if (const GameManager* manager = GameManager::_sm_SharedGameManager; manager && m_pBody2) {
        const std::string& language = manager->currentLanguage();
        // Only these two languages get the set line height; the others keep the one the label has.
        if (language == "en" || language == "pt") m_pBody2->setLineHeight(kLatinLineHeight);
    }
    if (m_pSingleLogo) {
        m_pSingleLogo->setVisible(true);
        m_pSingleLogo->setScale(kSingleLogoScale);
    }
}

} // namespace lumidor
