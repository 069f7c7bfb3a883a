#include "ui/meta/UIPopup_GoogleSignIn.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/Director.h"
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

namespace lumidor {
namespace {

constexpr int kSignInText = 92;
constexpr float kSignInSize = 33;
constexpr Vec2 kSignInPlace{240, 530};
/// The lines under the button stand on a board of their own, drawn on a canvas of the design screen that is
/// stretched over the visible area as the grid is, so it holds their places on every screen shape.
constexpr const char* kBoardImage = "ui/board_popup_signin.png";
constexpr Vec2 kBoardPlace{240, 400};
constexpr int kBoardZ = 1;

struct LineSpec {
    int text;
    bool bold;
    float size;
    float y;
    bool warm;
};
constexpr std::array<LineSpec, 4> kLines{{
    {69, true, 36, 450, true},
    {70, false, 30, 400, false},
    {71, false, 30, 350, false},
    {79, false, 30, 300, true},
}};

// Each element slides in from the right after its own wait.
constexpr float kStartX = 740;
constexpr float kRestX = 240;
constexpr float kSlideTime = 0.3F;
constexpr float kTitleWait = 0.1F;
constexpr float kSignInWait = 0.2F;
constexpr float kFirstLineWait = 0.3F;
constexpr float kOtherLinesWait = 0.4F;
constexpr float kCloseWait = 0.5F;

void slideIn(Node* node, float y, float wait) {
    if (!node) return;
    node->stopAllActions();
    node->setOpacity(0);
    node->setPosition(gridPoint({kStartX, y}));
    node->runAction(
        sequence(delay(wait), spawn(fadeIn(kSlideTime), easeBackOut(moveTo(kSlideTime, gridPoint({kRestX, y}))))));
}

} // namespace

void UIPopup_GoogleSignIn::initUI() {
    // Like the other side popups, the screen behind takes the skin's own wash: night's deep one, paper's light one.
    m_pDimmer = meta::addDimmer(*this);
    if (auto board = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kBoardImage)) {
        const Size canvas = board->getContentSize();
        const Size visible = director().getVisibleSize();
        board->setPosition(gridPoint(kBoardPlace));
        board->setScale(visible.width / canvas.width, visible.height / canvas.height);
        m_pBoard = addChild(std::move(board), kBoardZ);
    }
    m_pTitle = meta::addTitle(*this, 0);
    m_pSignIn = meta::addMenuItem(
        *this, meta::fileLooks("ui/slot_popup_red0001.png", "ui/slot_popup_red0002.png"),
        [this] { menuCloseCallback_SoundOn(); }, kSignInPlace);
    m_pSignInCaption =
        meta::addLabel(*this, uiText(kSignInText), "bold", kSignInSize, gridPoint(kSignInPlace), meta::kCaptionZ);
    meta::paintSignInCaption(m_pSignInCaption);
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const LineSpec& line = kLines[i];
        m_lines[i] = meta::addLabel(*this, uiText(line.text), line.bold ? "bold" : "", line.size,
                                    gridPoint({kRestX, line.y}), meta::kCaptionZ);
        // On the board the lines keep the skin's text colour; the warm ones take the light that each skin can read.
        if (line.warm) m_lines[i]->setColor(GameLabelMgr::warmCaptionColour());
    }
    m_pClose = meta::addMenuItem(
        *this, meta::sheetLooks("btn_popup_c0001.png", "btn_popup_c0001.png"), [this] { menuCloseCallback_Cancel(); },
        meta::kClosePlace);
}

void UIPopup_GoogleSignIn::UIShow() {
    slideIn(m_pBoard, kBoardPlace.y, kSignInWait);
    slideIn(m_pTitle, meta::kTitlePlace.y, kTitleWait);
    slideIn(m_pSignIn, kSignInPlace.y, kSignInWait);
    slideIn(m_pSignInCaption, kSignInPlace.y, kSignInWait);
    for (std::size_t i = 0; i < kLines.size(); ++i)
        slideIn(m_lines[i], kLines[i].y, i == 0 ? kFirstLineWait : kOtherLinesWait);
    slideIn(m_pClose, meta::kClosePlace.y, kCloseWait);
    setVisible(true);
}

void UIPopup_GoogleSignIn::menuCloseCallback_SoundOn() {
    logDebug("### menuCloseCallback_SoundOn 1 ###");
    if (!meta::touchingManager()) return;
    playClick();
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    if (manager && manager->IsGoogleLogin()) {
        setVisible(false);
        return;
    }
    if (!callHost(host_method::GoogleSignin, false)) {
        logInfo("### GoogleSignin JNI No Call ###");
        return;
    }
    // The prompt stays until the host reports the sign-in, which hides it.
    store().setBool("IsGoogleLogin", true);
    store().commit();
}

void UIPopup_GoogleSignIn::menuCloseCallback_Cancel() {
    if (!meta::touchingManager()) return;
    playClick();
    setVisible(false);
}

} // namespace lumidor
