/*
 * Builds a popup with a sign-in row, an achievements row, a leaderboard row and a close button,
 * and keeps the rows in step with the login state. initUI stacks two buttons in each row, one per
 * state, and Change_Btn_Google decides which of the pair is visible. UIShow moves the parts to
 * their starting places, slides them in and refreshes the state, so initUI has to come first.
 * Presses go to the host through callHost, while the login state is asked of GameManager each time
 * it is needed.
 */
#include "ui/meta/UIPopup_Google.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "platform/Host.h"
#include "platform/HostMethods.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "ui/PopupKit.h"
#include "ui/meta/MetaKit.h"

#include <initializer_list>

namespace lumidor {
namespace {

constexpr int kTitleText = 51;
constexpr int kSignInText = 92;
constexpr int kSignOutText = 93;
constexpr int kAchieveText = 33;
constexpr int kLeaderText = 34;
constexpr float kCaptionSize = 34;
// These three places hold only from initUI to the first UIShow, which stacks the rows afresh and
// takes just the x of the achievements and leaderboard places.
constexpr Vec2 kSignInPlace{240, 500};
constexpr Vec2 kAchievePlace{240, 400};
constexpr Vec2 kLeaderPlace{240, 303};
constexpr float kCaptionX = 280;
constexpr float kIconX = 100;
// The slide-in: every row comes from the right and settles stacked upwards from the leaderboard row.
constexpr float kEnglishCaptionX = 280;
constexpr float kOtherCaptionX = 240;
constexpr Vec2 kTitleAbove{240, 883};
constexpr float kLeaderY = 340;
constexpr float kLeaderStartX = 800;
constexpr float kLeaderIconStartX = 660;
// Added to the caption's resting x, so the start depends on the language: 280 + 560 = 840 for
// English, 240 + 560 = 800 otherwise.
constexpr float kLeaderCaptionLead = 560;
constexpr float kAchieveStartX = 740;
constexpr float kAchieveIconStartX = 600;
constexpr float kAchieveCaptionLead = 500;
constexpr float kSignInStartX = 740;
// Added after gridPoint has converted the row's height, so this gap, like kCloseDrop, is in screen
// units and not grid points.
constexpr float kRowGap = 35;
constexpr float kCloseDrop = 160;
constexpr float kSignInRestX = 240;
constexpr float kArriveWait = 0.5F;
constexpr float kArriveTime = 1.0F;
constexpr float kArrivePeriod = 1.0F;

// Stopping the running actions first keeps a second UIShow from leaving two moves pulling at one
// node. The node rests for 0.5 s and then moves for 1 s, so it settles after 1.5 s.
void arrive(Node* node, Vec2 screenTarget) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(sequence(delay(kArriveWait), easeElasticOut(moveTo(kArriveTime, screenTarget), kArrivePeriod)));
}

void place(Node* node, Vec2 screen) {
    if (node) node->setPosition(screen);
}

float heightOf(const Node* node) {
    return node ? node->getContentSize().height : 0;
}

// Returns null when the image cannot be made; place, arrive, heightOf and tintRow all accept a
// null icon.
Sprite* addIcon(Node& parent, const char* file, Vec2 gridPlace) {
    auto icon = GameImageMgr::getShareGameImageMgr()->fnCreateImg(file);
    if (!icon) return nullptr;
    icon->setPosition(gridPoint(gridPlace));
    return parent.addChild(std::move(icon), meta::kCaptionZ);
}

Label* addCaption(Node& parent, const std::string& text, Vec2 gridPlace) {
    Label* label = meta::addLabel(parent, text, "bold", kCaptionSize, gridPoint(gridPlace), meta::kCaptionZ);
    addSoftShadow(label);
    return label;
}

GameManager* hub() {
    return GameManager::_sm_SharedGameManager;
}

// Also false while there is no manager, which gives the popup its signed-out look.
bool signedIn() {
    return hub() && hub()->IsGoogleLogin();
}

} // namespace

// The icons belong to their parent and these members only point at them, so code that removes an
// icon earlier must also null its member.
UIPopup_Google::~UIPopup_Google() {
    for (Node* part : std::initializer_list<Node*>{m_pAchieveIcon, m_pLeaderIcon})
        if (part) part->removeFromParent();
}

// The skin is read once, when the item is built; the handler is called through the captured popup
// pointer.
MenuItem* UIPopup_Google::addLitItem(void (UIPopup_Google::*action)(), Vec2 at) {
    Looks looks = isPaperSkin() ? meta::fileLooks("New_Resource/ui/slot_popup_on0001.png",
                                                  "New_Resource/ui/slot_popup_on0002.png")
                                : meta::sheetLooks("slot_popup_yellow0001.png", "slot_popup_yellow0002.png");
    return meta::addMenuItem(
        *this, std::move(looks), [this, action] { (this->*action)(); }, at);
}

MenuItem* UIPopup_Google::addGreyItem(void (UIPopup_Google::*action)(), Vec2 at) {
    return meta::addMenuItem(
        *this, meta::fileLooks("ui/slot_popup_gray0001.png", "ui/slot_popup_gray0002.png"),
        [this, action] { (this->*action)(); }, at);
}

void UIPopup_Google::initUI() {
    m_pDimmer = meta::addDimmer(*this);
    m_pTitle = meta::addTitle(*this, kTitleText);
    const auto red = [] { return meta::fileLooks("ui/slot_popup_red0001.png", "ui/slot_popup_red0002.png"); };
    m_pSignIn = meta::addMenuItem(
        *this, red(), [this] { menuCloseCallback_GoogleSignIn(); }, kSignInPlace);
    m_pSignOut = meta::addMenuItem(
        *this, red(), [this] { menuCloseCallback_GoogleSignOut(); }, kSignInPlace);
    m_pStatus = meta::addLabel(*this, "", "bold", kCaptionSize, gridPoint(kSignInPlace), meta::kCaptionZ);
    meta::paintSignInCaption(m_pStatus);
    addSoftShadow(m_pStatus);

    m_pAchieve = addLitItem(&UIPopup_Google::menuCloseCallback_AchieveOn, kAchievePlace);
    m_pAchieveOff = addGreyItem(&UIPopup_Google::menuCloseCallback_AchieveOff, kAchievePlace);
    m_pAchieveLabel = addCaption(*this, uiText(kAchieveText), {kCaptionX, kAchievePlace.y});
    m_pAchieveIcon = addIcon(*this, "ui/icon_google_achievement.png", {kIconX, kAchievePlace.y});
    m_pLeader = addLitItem(&UIPopup_Google::menuCloseCallback_LeaderOn, kLeaderPlace);
    m_pLeaderOff = addGreyItem(&UIPopup_Google::menuCloseCallback_LeaderOff, kLeaderPlace);
    m_pLeaderLabel = addCaption(*this, uiText(kLeaderText), {kCaptionX, kLeaderPlace.y});
    m_pLeaderIcon = addIcon(*this, "ui/icon_google_leaderboard.png", {kIconX, kLeaderPlace.y});
    m_pClose = meta::addMenuItem(
        *this, meta::sheetLooks("btn_popup_c0001.png", "btn_popup_c0001.png"), [this] { menuCloseCallback_Cancel(); },
        meta::kClosePlace);
    // Comes last because Change_Btn_Google skips null parts: a button built after it would miss
    // its state.
    Change_Btn_Google(signedIn());
}

// Works in two passes, first every start place and then every slide, since a move sets out from
// wherever its node stands. The rows stack upwards from the leaderboard row, each lifted by the
// height of the icon below it.
void UIPopup_Google::UIShow() {
    const GameManager* manager = hub();
    const float captionX = manager && manager->currentLanguage() == "en" ? kEnglishCaptionX : kOtherCaptionX;
    place(m_pTitle, gridPoint(kTitleAbove));
    for (Node* item : std::initializer_list<Node*>{m_pLeader, m_pLeaderOff})
        place(item, gridPoint({kLeaderStartX, kLeaderY}));
    place(m_pLeaderIcon, gridPoint({kLeaderIconStartX, kLeaderY}));
    place(m_pLeaderLabel, gridPoint({captionX + kLeaderCaptionLead, kLeaderY}));

    const float leaderY = gridPoint({0, kLeaderY}).y;
    // With an icon 90 high the achievements row stands 90 + 35 = 125 above the leaderboard row;
    // with no icon the step is just 35.
    const float achieveY = leaderY + heightOf(m_pLeaderIcon) + kRowGap;
    // Converts x only, because screenY is already a screen value and would be converted twice by
    // gridPoint.
    const auto atY = [](float gridX, float screenY) { return Vec2{gridPoint({gridX, 0}).x, screenY}; };
    for (Node* item : std::initializer_list<Node*>{m_pAchieve, m_pAchieveOff})
        place(item, atY(kAchieveStartX, achieveY));
    place(m_pAchieveIcon, atY(kAchieveIconStartX, achieveY));
    place(m_pAchieveLabel, atY(captionX + kAchieveCaptionLead, achieveY));

    const float signInY = achieveY + heightOf(m_pAchieveIcon) + kRowGap;
    // The status caption shares the buttons' x, as this row has no icon to make room for.
    for (Node* item : std::initializer_list<Node*>{m_pSignIn, m_pSignOut, m_pStatus})
        place(item, atY(kSignInStartX, signInY));
    place(m_pClose, gridPoint(meta::kClosePlace) - Vec2{0, kCloseDrop});

    arrive(m_pTitle, gridPoint(meta::kTitlePlace));
    for (Node* item : std::initializer_list<Node*>{m_pSignIn, m_pSignOut, m_pStatus})
        arrive(item, atY(kSignInRestX, signInY));
    for (Node* item : std::initializer_list<Node*>{m_pAchieve, m_pAchieveOff})
        arrive(item, atY(kAchievePlace.x, achieveY));
    arrive(m_pAchieveIcon, atY(kIconX, achieveY));
    arrive(m_pAchieveLabel, atY(captionX, achieveY));
    for (Node* item : std::initializer_list<Node*>{m_pLeader, m_pLeaderOff})
        arrive(item, gridPoint({kLeaderPlace.x, kLeaderY}));
    arrive(m_pLeaderIcon, gridPoint({kIconX, kLeaderY}));
    arrive(m_pLeaderLabel, gridPoint({captionX, kLeaderY}));
    arrive(m_pClose, gridPoint(meta::kClosePlace));
    setVisible(true);
    // The login state may have changed while the popup was hidden, so the look is set again on
    // each show.
    Change_Btn_Google(signedIn());
}

// Each row has separate lit and grey buttons but just one icon and one caption, so those two must
// be recoloured when the state changes.
void UIPopup_Google::tintRow(Sprite* icon, Label* label, bool on) const {
    // Paper's rows are light cards whose ink icons and captions stay as drawn, on or off.
    if (isPaperSkin()) {
        if (icon) icon->setColor(kWhite);
        GameLabelMgr::getShareGameLabelMgr()->fnColorChange(label);
        return;
    }
    if (icon) icon->setColor(on ? kWhite : meta::kOffGrey);
    if (label) label->setColor(on ? kWhite : meta::kOffCaption);
}

// Changes the look only, not the login itself. One caption serves both sign-in buttons: text 93
// when signed in, text 92 when not.
void UIPopup_Google::Change_Btn_Google(bool in) {
    if (m_pSignIn) m_pSignIn->setVisible(!in);
    if (m_pSignOut) m_pSignOut->setVisible(in);
    if (m_pStatus) m_pStatus->setString(uiText(in ? kSignOutText : kSignInText));
    for (MenuItem* live : {m_pAchieve, m_pLeader})
        if (live) live->setVisible(in);
    for (MenuItem* grey : {m_pAchieveOff, m_pLeaderOff})
        if (grey) grey->setVisible(!in);
    tintRow(m_pAchieveIcon, m_pAchieveLabel, in);
    tintRow(m_pLeaderIcon, m_pLeaderLabel, in);
}

// Switches the achievements row alone; the next Change_Btn_Google, such as the one in UIShow,
// overrides it.
void UIPopup_Google::Change_Btn_Achieve(bool on) {
    if (m_pAchieve) m_pAchieve->setVisible(on);
    if (m_pAchieveOff) m_pAchieveOff->setVisible(!on);
    tintRow(m_pAchieveIcon, m_pAchieveLabel, on);
}

void UIPopup_Google::menuCloseCallback_GoogleSignIn() {
    if (!meta::touchingManager()) return;
    playClick();
    // When the manager already reports a login, the look just catches up and the host is not asked
    // again.
    if (signedIn()) {
        Change_Btn_Google(true);
        return;
    }
    if (!callHost(host_method::GoogleSignin, false)) {
        logInfo("### GoogleSignin JNI No Call ###");
        return;
    }
    // Reached only when callHost returned true, so a refused call leaves the stored flag as it
    // was.
    store().setBool("IsGoogleLogin", true);
    store().commit();
    // The look stays until the host answers.
    if (GameManager* manager = hub()) manager->Init_GoogleLogin_LoadData();
}

void UIPopup_Google::menuCloseCallback_GoogleSignOut() {
    if (!meta::touchingManager()) return;
    playClick();
    // The host is called only while signed in, and the stored flag is cleared only if that call
    // returns true.
    if (signedIn() && callHost(host_method::GoogleSignout)) {
        store().setBool("IsGoogleLogin", false);
        store().commit();
    }
    Change_Btn_Google(false);
}

void UIPopup_Google::menuCloseCallback_AchieveOn() {
    if (!meta::touchingManager()) return;
    playClick();
    // The state is checked again at the press, since the login may have ended after the lit button
    // was last shown.
    if (signedIn()) callHost(host_method::ShowAchievement);
}

void UIPopup_Google::menuCloseCallback_LeaderOn() {
    if (!meta::touchingManager()) return;
    playClick();
    if (signedIn()) callHost(host_method::fnLeaderboardShowJNI);
}

// Only hides the popup; its parts stay built, so UIShow can bring it back without another initUI.
void UIPopup_Google::menuCloseCallback_Cancel() {
    if (!meta::touchingManager()) return;
    playClick();
    setVisible(false);
}

} // namespace lumidor
