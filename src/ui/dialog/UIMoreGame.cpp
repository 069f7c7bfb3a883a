#include "ui/dialog/UIMoreGame.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/Addresses.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "ui/PopupKit.h"

namespace lumidor {
namespace {

constexpr std::uint8_t kPaperDimmerOpacity = 204;
constexpr Vec2 kCloseAt{0.865F, 0.776F};
constexpr Vec2 kStoreAt{0.5F, 0.328F};
constexpr Vec2 kTitleAt{0.5F, 0.776F};
constexpr int kTitleText = 412;
constexpr int kCaptionText = 413;
constexpr float kTitleSize = 48;
constexpr float kCaptionSize = 45;
constexpr int kTitleZ = 48;
constexpr int kGlowZ = -1;
constexpr float kGlowBlink = 0.5F;
/// The other game, by its key in the table of addresses.
constexpr const char* kOtherGame = "caskfall";

Vec2 at(const Node& board, Vec2 share) {
    const Size size = board.getContentSize();
    return {size.width * share.x, size.height * share.y};
}

} // namespace

void UIMoreGame::initUI() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    const GameButtonMgr& buttons = *GameButtonMgr::getShareGameButtonMgr();
    if (auto dimmer = makeDimmer(kPaperDimmerOpacity)) m_pDimmer = addChild(std::move(dimmer), 0);
    auto board = images.fnCreateImg("ui/board_popup_newgame.png");
    if (!board) return;
    board->setPosition(gridPoint(kPopupCentre));
    board->setScale(GameMath::fnScreenViewSizeScale());
    m_pBoard = addChild(std::move(board), 0);
    if (auto cross =
            buttons.fnCreateBtn("btn_popup_close0001.png", "btn_popup_close0001.png", {}, TextureResType::SheetFrame)) {
        cross->setPosition(at(*m_pBoard, kCloseAt));
        cross->addTouchEventListener([this](Button&, TouchEventType type) { CBCloseBtn(type); });
        m_pCloseBtn = m_pBoard->addChild(std::move(cross));
    }
    if (auto store = buttons.fnCreateBtn("ui/btn_popup_e0001.png", "ui/btn_popup_e0002.png")) {
        store->setPosition(at(*m_pBoard, kStoreAt));
        store->addTouchEventListener([this](Button&, TouchEventType type) { CBBtn(type); });
        m_pStoreBtn = m_pBoard->addChild(std::move(store));
        const Vec2 middle = m_pStoreBtn->getContentSize().centre();
        if (auto glow = images.fnCreateImg("ui/btn_popup_e.png")) {
            glow->setPosition(middle);
            glow->runAction(repeatForever(sequence(fadeOut(kGlowBlink), fadeIn(kGlowBlink))));
            m_pStoreBtn->addChild(std::move(glow), kGlowZ);
        }
        auto caption = labels.fnLabelCreate(uiText(kCaptionText), "", kCaptionSize);
        caption->setColor(kWhite);
        addSoftShadow(caption.get());
        caption->setPosition(middle);
        m_pCaption = m_pStoreBtn->addChild(std::move(caption));
    }
    auto title = labels.fnLabelCreate(uiText(kTitleText), "bold", kTitleSize);
    // Night's banner is deep and paper's light, so the title is white only on night.
    if (!isPaperSkin()) title->setColor(kWhite);
    addSoftShadow(title.get());
    title->setPosition(at(*m_pBoard, kTitleAt));
    m_pTitle = m_pBoard->addChild(std::move(title), kTitleZ);
}

void UIMoreGame::CBCloseBtn(TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    setVisible(false);
}

void UIMoreGame::CBBtn(TouchEventType type) {
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    GameManager* manager = GameManager::_sm_SharedGameManager;
    // Like the other notices, the promotion plays no click of its own.
    if (type != TouchEventType::Ended || !ui || !ui->isTouchEnabled() || !manager) return;
    // Coming back from the store is no return from a video.
    manager->setIsNoShowAdResume(true);
    manager->fnOpenURL(storePage(kOtherGame));
    setVisible(false);
}

} // namespace lumidor
