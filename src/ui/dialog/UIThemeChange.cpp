#include "ui/dialog/UIThemeChange.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "ui/PopupKit.h"

#include <fmt/format.h>

namespace lumidor {
namespace {

constexpr float kDimmerScale = 25;
constexpr int kTitleText = 419;
constexpr int kFirstThemeName = 420;
constexpr float kTitleSize = 40;
constexpr Size kTitleBox{480, 45};
constexpr Vec2 kTitleAt{240, 762};
constexpr int kTitleZ = 48;
constexpr Vec2 kBackAt{60, 87};
constexpr int kBackZ = 3;
constexpr float kListHeight = 860;
constexpr float kDesignHeight = 1280;
/// Rows overlap by this much, so that their rims meet.
constexpr float kRowOverlap = 20;
constexpr int kSlotZ = 3;
constexpr int kNameZ = 4;
/// Drawn above the slots, beside the name; below them it would not be seen.
constexpr int kIconZ = 4;
constexpr float kNameSize = 33;
constexpr Size kNameBox{460, 50};
constexpr float kNameX = 0.54F;
constexpr float kIconX = 0.2F;

} // namespace

void UIThemeChange::initUI() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    const Size visible = director().getVisibleSize();
    if (auto dimmer = images.fnCreateImgAtCash("black_popup_small.png")) {
        dimmer->setPosition(director().getVisibleOrigin() + visible.asVec2() * 0.5F);
        dimmer->setScale(kDimmerScale);
        m_pDimmer = addChild(std::move(dimmer), 0);
    }
    auto title = labels.fnLabelCreate(uiText(kTitleText), "bold", kTitleSize, kTitleBox);
    title->setPosition(gridPoint(kTitleAt));
    m_pTitle = addChild(std::move(title), kTitleZ);

    auto back = std::make_unique<MenuItem>(
        Looks{images.fnCreateImgAtCash("btn_back_b0001.png"), images.fnCreateImgAtCash("btn_back_b0002.png")},
        [this](MenuItem&) { menuCloseCallback_Cancel(); });
    back->setPosition(gridPoint(kBackAt));
    auto menu = std::make_unique<Menu>();
    m_pBack = menu->addChild(std::move(back));
    addChild(std::move(menu), kBackZ);

    auto list = std::make_unique<ScrollView>(Size{visible.width, kListHeight});
    list->setAnchorPoint({0.5F, 0.5F});
    list->setPosition(gridPoint(kPopupCentre));
    list->setScrollBar({.width = 4, .color = {255, 255, 255, 255}, .fromCorner = {2, 2}});
    list->setBounceEnabled(true);
    if (visible.height / kDesignHeight < 1) list->setScale(visible.height / kDesignHeight);
    m_pList = addChild(std::move(list));
    m_pList->setInnerContainerSize({visible.width, kListHeight});
    const Size inner = m_pList->getInnerContainerSize();

    const GameButtonMgr& buttons = *GameButtonMgr::getShareGameButtonMgr();
    for (int i = 0; i < kThemes; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto selected = buttons.fnCreateBtn("slot_popup_yellow0001.png", "slot_popup_yellow0002.png", {},
                                            TextureResType::SheetFrame);
        auto choice = buttons.fnCreateBtn("ui/slot_popup_gray0001.png", "ui/slot_popup_gray0002.png");
        const float slotHeight = choice ? choice->getContentSize().height : 0;
        const float y = kListHeight - slotHeight / 2 - (slotHeight - kRowOverlap) * static_cast<float>(i);
        if (selected) {
            selected->setPosition({inner.width / 2, y});
            selected->setVisible(i == 0);
            m_aSelected[at] = m_pList->addChild(std::move(selected), kSlotZ);
        }
        if (choice) {
            choice->setPosition({inner.width / 2, y});
            choice->addTouchEventListener([this, i](Button&, TouchEventType type) { CBThemeChoise(i, type); });
            choice->setVisible(i != 0);
            m_aChoice[at] = m_pList->addChild(std::move(choice), kSlotZ);
        }
        auto name = labels.fnLabelCreate(uiText(kFirstThemeName + i), "bold", kNameSize, kNameBox);
        // Paper's rows are light cards, so their names keep the labels' ink there.
        if (!isPaperSkin()) name->setColor(kWhite);
        addSoftShadow(name.get());
        name->setPosition({kNameX * inner.width, y});
        m_aNames[at] = m_pList->addChild(std::move(name), kNameZ);
        if (auto icon = images.fnCreateImg(fmt::format("ui/icon_option_theme_{}.png", i))) {
            icon->setPosition({kIconX * inner.width, y});
            m_aIcons[at] = m_pList->addChild(std::move(icon), kIconZ);
        }
    }
}

void UIThemeChange::menuCloseCallback_Cancel() {
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    if (!ui || !ui->isTouchEnabled()) return;
    playClick();
    setVisible(false);
}

void UIThemeChange::CBThemeChoise(int row, TouchEventType type) {
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    if (type != TouchEventType::Ended || !ui || !ui->isTouchEnabled()) return;
    playClick();
    setVisible(false);
    const int theme = row + 1;
    if (GameManager* manager = GameManager::_sm_SharedGameManager) manager->fnChangeTheme(theme);
    UserSaveData::getInstance()->fnChangeTheme(theme);
}

} // namespace lumidor
