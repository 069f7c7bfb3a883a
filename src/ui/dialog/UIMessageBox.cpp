#include "ui/dialog/UIMessageBox.h"

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "platform/GameJniHelper.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "ui/PopupKit.h"

#include <algorithm>
#include <initializer_list>

namespace lumidor {
namespace {

constexpr float kDimmerScale = 25;
constexpr std::uint8_t kDimmerOpacity = 127;
// In the panel's top right corner, beside the title.
constexpr Vec2 kCloseAt{0.865F, 0.686F};
constexpr Vec2 kButtonAt{0.5F, 0.338F};
constexpr Vec2 kTitleAt{0.5F, 0.686F};
constexpr Vec2 kBodyAt{0.5F, 0.515F};
constexpr float kCaptionSize = 38;
constexpr float kTitleSize = 48;
constexpr float kBodySize = 40;
constexpr int kTitleZ = 48;
constexpr int kBodyZ = 49;
constexpr int kOkText = 293;
constexpr int kWifiText = 251;
/// The sliding board comes in from one screen width to the right.
constexpr float kSlideDistance = 720;
constexpr float kSlideTime = 1;
constexpr float kSlidePeriod = 1;
/// The body wraps within the panel drawn in the middle of the board's canvas.
constexpr float kBodyWidthShare = 0.75F;

Vec2 at(const Sprite& board, Vec2 share) {
    const Size size = board.getContentSize();
    return {size.width * share.x, size.height * share.y};
}

} // namespace

UIMessageBox::~UIMessageBox() {
    fnDestroy();
}

void UIMessageBox::fnDestroy() {
    for (Node* part : std::initializer_list<Node*>{m_pCloseBtn, m_pButton, m_pTitle, m_pBody, m_pDimmer, m_pBoard})
        if (part) part->removeFromParent();
    m_pCloseBtn = m_pButton = nullptr;
    m_pTitle = m_pBody = m_pCaption = nullptr;
    m_pDimmer = m_pBoard = nullptr;
}

void UIMessageBox::initUI() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if (auto dimmer = images.fnCreateImgAtCash("black_popup_small.png")) {
        dimmer->setPosition(gridPoint(kPopupCentre));
        dimmer->setScale(kDimmerScale);
        // The box often opens over another dimmed popup; paper's own light wash keeps the two from stacking into black.
        dimmer->setOpacity(kDimmerOpacity);
        m_pDimmer = addChild(std::move(dimmer), 0);
    }
    auto board = images.fnCreateImg("ui/board_popup_reward.png");
    if (!board) {
        setVisible(false);
        return;
    }
    board->setPosition(gridPoint(kPopupCentre));
    board->setScale(GameMath::fnScreenViewSizeScale());
    m_pBoard = addChild(std::move(board), 0);

    const GameButtonMgr& buttons = *GameButtonMgr::getShareGameButtonMgr();
    if (auto cross =
            buttons.fnCreateBtn("btn_popup_close0001.png", "btn_popup_close0001.png", {}, TextureResType::SheetFrame)) {
        cross->setPosition(at(*m_pBoard, kCloseAt));
        cross->addTouchEventListener([this](Button&, TouchEventType type) {
            if (type == TouchEventType::Ended) CBCloseBtn();
        });
        m_pCloseBtn = m_pBoard->addChild(std::move(cross));
    }
    if (auto button = buttons.fnCreateBtn("ui/btn_popup_e0001.png", "ui/btn_popup_e0002.png")) {
        button->setPosition(at(*m_pBoard, kButtonAt));
        button->addTouchEventListener([this](Button&, TouchEventType type) {
            if (type == TouchEventType::Ended) CBBtn();
        });
        m_pButton = m_pBoard->addChild(std::move(button));
        const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
        auto caption = labels.fnLabelCreate(uiText(kOkText), "", kCaptionSize);
        caption->setPosition(m_pButton->getContentSize().centre());
        if (isPaperSkin()) caption->setColor(kWhite);
        m_pCaption = m_pButton->addChild(std::move(caption));
    }
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    auto title = labels.fnLabelCreate("", "bold", kTitleSize);
    title->setPosition(at(*m_pBoard, kTitleAt));
    m_pTitle = m_pBoard->addChild(std::move(title), kTitleZ);
    const Size boardSize = m_pBoard->getContentSize();
    auto body = labels.fnLabelCreate("", "", kBodySize, {boardSize.width * kBodyWidthShare, 0});
    body->setPosition(at(*m_pBoard, kBodyAt));
    m_pBody = m_pBoard->addChild(std::move(body), kBodyZ);
    setVisible(false);
}

void UIMessageBox::UIShowWith(const PopupContent& content) {
    fnBluePopupShow(content.title, content.text, {}, static_cast<float>(content.value), content.flag,
                    content.type == static_cast<int>(MessageKind::Network));
}

void UIMessageBox::fnBluePopupShow(const std::string& title, const std::string& text, Vec2 offset, float dimOpacity,
                                   bool slide, bool settingsMode) {
    if (m_pDimmer) {
        m_pDimmer->setOpacity(static_cast<std::uint8_t>(std::clamp(dimOpacity, 0.0F, 255.0F)));
        m_pDimmer->setVisible(true);
    }
    if (m_pBoard) {
        const Vec2 home = gridPoint(kPopupCentre) + offset;
        m_pBoard->setVisible(true);
        m_pBoard->setOpacity(255);
        m_pBoard->stopAllActions();
        if (slide) {
            m_pBoard->setPosition(home + Vec2{kSlideDistance, 0});
            m_pBoard->runAction(easeElasticOut(moveTo(kSlideTime, home), kSlidePeriod));
        } else {
            m_pBoard->setPosition(home);
        }
    }
    if (m_pTitle) m_pTitle->setString(title);
    if (m_pBody) m_pBody->setString(text);
    if (m_pCaption) m_pCaption->setString(uiText(settingsMode ? kWifiText : kOkText));
    m_bSettingsMode = settingsMode;
    if (m_pCloseBtn) m_pCloseBtn->setVisible(settingsMode);
}

void UIMessageBox::UIShow() {
    if (!m_pBoard) return;
    m_pBoard->runAction(popupArrival());
}

void UIMessageBox::CBBtn() {
    if (m_bSettingsMode) GameJniHelper::getShareGameJniHelper()->fnWifiSettingWindowOpen();
    setVisible(false);
}

void UIMessageBox::CBCloseBtn() {
    setVisible(false);
}

} // namespace lumidor
