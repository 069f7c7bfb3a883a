#include "ui/dialog/UISkinChange.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "ui/PopupKit.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

constexpr Vec2 kCentre{360, 640};
constexpr Vec2 kBackAt{360, 149};
constexpr Vec2 kTitleAt{360, 1220};
constexpr Vec2 kListAt{360, 690};
constexpr int kTitleText = 599;
constexpr float kTitleSize = 40;
constexpr float kListWidth = 654;
/// The list keeps clear of the title above it and of the back button below it.
constexpr float kBelowTitle = 55;
constexpr float kAboveBack = 66;
constexpr int kListZ = 100;
/// Rows stand this far apart; the list leaves twice that under each row.
constexpr float kRowGap = 23;
constexpr float kRowRoom = 46;
constexpr float kNameSize = 40;
constexpr Rgb kNightNameOnPaper{86, 92, 99};

} // namespace

void UISkinChange::initUI() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    const Size visible = director().getVisibleSize();
    const float scale = GameMath::fnScreenViewSizeScale();
    setContentSize(visible);
    if (auto dimmer = images.fnCreateImgAtCash("black_popup_small.png")) {
        const Size own = dimmer->getContentSize();
        dimmer->setPosition(designPoint(kCentre));
        dimmer->setScale(
            std::max(visible.width / std::max(own.width, 1.0F), visible.height / std::max(own.height, 1.0F)));
        m_pDimmer = addChild(std::move(dimmer), 0);
    }
    if (auto back = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn("btn_popup_c0001.png", "btn_popup_c0001.png",
                                                                        {}, TextureResType::SheetFrame)) {
        back->setPosition(designPoint(kBackAt));
        back->setScale(scale);
        back->addTouchEventListener([this](Button&, TouchEventType type) { CBCloseBtn(type); });
        m_pBack = addChild(std::move(back));
    }
    auto title = labels.fnLabelCreate(uiText(kTitleText), "bold", kTitleSize);
    title->setPosition(designPoint(kTitleAt));
    m_pTitle = addChild(std::move(title));

    const float backY = m_pBack ? m_pBack->getPosition().y : designPoint(kBackAt).y;
    const float height = (m_pTitle->getPosition().y - kBelowTitle - (backY + kAboveBack)) / scale;
    auto list = std::make_unique<ScrollView>(Size{kListWidth, std::max(height, 1.0F)});
    list->setAnchorPoint({0.5F, 0.5F});
    list->setPosition(designPoint(kListAt));
    list->setScrollBar({.width = 4, .color = {255, 255, 255, 255}, .fromCorner = {2, 2}});
    list->setBounceEnabled(true);
    list->setScale(scale);
    m_pList = addChild(std::move(list), kListZ);

    const std::vector<tagSKININFO>& skins = images.getSkinList();
    const std::unique_ptr<Sprite> measure = images.fnCreateImg("New_Resource/ui/skin/img_list_01.png");
    const float rowHeight = measure ? measure->getContentSize().height : 0;
    m_pList->setInnerContainerSize({kListWidth, (rowHeight + kRowRoom) * static_cast<float>(skins.size())});
    for (int order = 0; order < static_cast<int>(skins.size()); ++order) {
        const auto found = std::ranges::find(skins, order, &tagSKININFO::sortindex);
        if (found != skins.end()) fnScrollSkinSetting(&*found);
    }
}

void UISkinChange::fnScrollSkinSetting(const tagSKININFO* skin) {
    if (!skin || !m_pList) return;
    const std::string picture = fmt::format("New_Resource/ui/skin/img_list_{:02d}.png", skin->index + 1);
    auto button = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(picture, picture);
    if (!button) return;
    const Size inner = m_pList->getInnerContainerSize();
    const float h = button->getContentSize().height;
    button->setPosition(
        {inner.width / 2, inner.height - ((h + kRowGap) * static_cast<float>(skin->sortindex) + h / 2)});
    const int index = skin->index;
    button->addTouchEventListener([this, index](Button&, TouchEventType type) { CBSkinChangeBtn(index, type); });
    auto name = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(uiText(skin->name), "bold", kNameSize);
    name->setPosition(button->getContentSize().centre());
    // Each name is drawn on its own skin's picture, so it takes that skin's text colour.
    const int current = GameImageMgr::getShareGameImageMgr()->getSkinIndex();
    if (current == kPaperSkin && index == kNightSkin) name->setColor(kWhite);
    if (current != kPaperSkin && index == kPaperSkin) name->setColor(kNightNameOnPaper);
    Label* label = button->addChild(std::move(name));
    m_vecRows.push_back({.button = m_pList->addChild(std::move(button)), .name = label, .index = index});
}

void UISkinChange::CBCloseBtn(TouchEventType type) {
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    if (type != TouchEventType::Ended || !ui || !ui->isTouchEnabled()) return;
    playClick();
    setVisible(false);
}

void UISkinChange::CBSkinChangeBtn(int index, TouchEventType type) {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (type != TouchEventType::Ended || !ui || !ui->fnOtherUIOpenCheck(1) || !ui->isTouchEnabled()) return;
    playClick();
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const std::vector<tagSKININFO>& skins = images.getSkinList();
    const auto skin = std::ranges::find(skins, index, &tagSKININFO::index);
    if (skin == skins.end() || skin->index == images.getSkinIndex() || skin->folder.empty()) return;
    GameManager* manager = GameManager::_sm_SharedGameManager;
    if (manager) manager->fnChangeLanguageUIUpdate();
    // The rebuild replaces this chooser too; nothing of it is touched afterwards.
    images.fnAllImgReLoad(&*skin);
    ui->fnSkinChange();
    if (manager) manager->ShowProgress(false);
}

} // namespace lumidor
