/*
 * Turns image names, text indices and grid places into finished nodes: a maker asks the shared
 * image, label or button manager for a part, places it and moves it into the parent. The plain
 * pointers handed back do not own their node, so they must not be used once the parent has dropped
 * it. When an image cannot be had, the makers that depend on it return null or 0 instead of
 * failing, and callers have to test for that. rowImageHeight supplies the button height from which
 * rowPlace works out the rows.
 */
#include "ui/meta/MetaKit.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/ScrollView.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "ui/PopupKit.h"

#include <algorithm>

namespace lumidor::meta {
namespace {

constexpr float kDimmerScale = 25;
constexpr float kTitleSize = 40;
constexpr int kTitleZ = 48;
constexpr float kDesignHeight = 1280;
constexpr float kDesignWidth = 720;
constexpr ScrollView::ScrollBar kListBar{.width = 4, .color = {255, 255, 255, 255}, .fromCorner = {2, 2}};

constexpr float kEntranceWait = 0.5F;
constexpr float kEntranceTime = 1;
constexpr float kEntrancePeriod = 1;
constexpr float kIconGap = 5;
constexpr float kIconLift = 2;
constexpr Rgb kSignInOnNight{255, 138, 150};
constexpr Rgb kSignInOnPaper{184, 40, 63};

} // namespace

Sprite* addDimmer(Node& parent) {
    std::unique_ptr<Sprite> dimmer = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("black_popup_small.png");
    if (!dimmer) return nullptr;
    dimmer->setPosition(director().getVisibleOrigin() + director().getVisibleSize().asVec2() * 0.5F);
    dimmer->setScale(kDimmerScale);
    return parent.addChild(std::move(dimmer), 0);
}

Label* addTitle(Node& parent, int text) {
    auto title = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text ? uiText(text) : std::string(), "bold",
                                                                     kTitleSize, {}, HAlign::Centre, VAlign::Bottom);
    title->setPosition(gridPoint(kTitlePlace));
    return parent.addChild(std::move(title), kTitleZ);
}

// Without a normal look no menu is made and the result is null, so a missing image costs the popup
// one item only.
MenuItem* addMenuItem(Node& parent, Looks looks, std::function<void()> action, Vec2 gridPlace) {
    if (!looks.normal) return nullptr;
    auto item = std::make_unique<MenuItem>(std::move(looks), [action = std::move(action)](MenuItem&) { action(); });
    item->setPosition(gridPoint(gridPlace));
    // The menu sits at (0, 0) so that the item's grid position holds unchanged in the parent's
    // coordinates.
    auto menu = std::make_unique<Menu>();
    menu->setPosition({0, 0});
    // The item's address is taken before the menu is moved into the parent; the move passes
    // ownership on but leaves the item where it is.
    MenuItem* made = menu->addChild(std::move(item));
    parent.addChild(std::move(menu), kMenuZ);
    return made;
}

Looks sheetLooks(const std::string& normal, const std::string& pressed) {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    return {images.fnCreateImgAtCash(normal), images.fnCreateImgAtCash(pressed), nullptr};
}

Looks fileLooks(const std::string& normal, const std::string& pressed) {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    return {images.fnCreateImg(normal), images.fnCreateImg(pressed), nullptr};
}

std::unique_ptr<Button> makeButton(const std::string& normal, const std::string& pressed, bool sheet,
                                   std::function<void(TouchEventType)> action) {
    auto button = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        normal, pressed, {}, sheet ? TextureResType::SheetFrame : TextureResType::File);
    if (!button) return nullptr;
    // An empty action gets no listener, because calling an empty std::function throws.
    if (action)
        button->addTouchEventListener([action = std::move(action)](Button&, TouchEventType type) { action(type); });
    return button;
}

ScrollView* addList(Node& parent, float viewHeight, float innerHeight) {
    const Size visible = director().getVisibleSize();
    // A screen shorter or narrower than the design shrinks the rows, which are drawn for its full width; the list
    // still spans the screen, so that it cuts no row short.
    const float scale = std::min({1.0F, visible.height / kDesignHeight, visible.width / kDesignWidth});
    // The width is divided by the scale so that setScale brings it back to the screen's: on a
    // screen of 720 by 960 the scale is 0.75, the list 960 wide and drawn 720 wide. viewHeight is
    // not divided, so it shrinks with the scale.
    auto list = std::make_unique<ScrollView>(Size{visible.width / scale, viewHeight});
    list->setAnchorPoint({0.5F, 0.5F});
    list->setPosition(gridPoint(kPopupCentre));
    list->setScrollBar(kListBar);
    list->setBounceEnabled(true);
    list->setScale(scale);
    list->setInnerContainerSize({visible.width / scale, innerHeight});
    return parent.addChild(std::move(list), 0);
}

float rowImageHeight() {
    // The sprite is made only to be measured and is freed on return.
    const std::unique_ptr<Sprite> row =
        GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("slot_popup_yellow0001.png");
    return row ? row->getContentSize().height : 0;
}

Vec2 rowPlace(Size inner, float buttonHeight, int row) {
    // Rows count down from the top of the inner area. With an inner height of 500 and buttons of
    // 100, row 0 is centred at 450 and row 1 at 450 - (100 - 20) = 370.
    return {inner.width / 2, inner.height - buttonHeight / 2 - (buttonHeight - kRowOverlap) * static_cast<float>(row)};
}

UIManager* touchingManager() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    return ui && ui->isTouchEnabled() ? ui : nullptr;
}

Label* addLabel(Node& parent, const std::string& text, const std::string& style, float size, Vec2 place, int z) {
    auto label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text, style, size);
    label->setPosition(place);
    return parent.addChild(std::move(label), z);
}

void paintWhite(Label* label) {
    if (!label) return;
    label->setColor(kWhite);
    label->setTextColor(Rgba(kWhite));
}

void paintSignInCaption(Label* label) {
    if (!label) return;
    if (isPaperSkin()) {
        label->setColor(kWhite);
        label->setTextColor(Rgba(kSignInOnPaper));
    } else {
        label->setColor(kSignInOnNight);
    }
}

float bannerHeight() {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    return manager ? manager->getBannerHeight() : 0;
}

bool touchesOn() {
    return touchingManager() != nullptr;
}

// The part has to stand at its starting point already, since moveTo leaves from wherever the node
// is; it arrives 1.5 seconds after the start.
Action entrance(Vec2 to) {
    return sequence({delay(kEntranceWait), easeElasticOut(moveTo(kEntranceTime, to), kEntrancePeriod)});
}

void placeCoinIcon(const Label& counter, Sprite* icon) {
    // The position is in the counter's own coordinates, so the icon must be its child, and a new
    // text needs a new call. An icon 30 wide goes to x = -5 - 15 = -20.
    if (icon)
        icon->setPosition(
            {-kIconGap - icon->getContentSize().width / 2, counter.getContentSize().height / 2 + kIconLift});
}

} // namespace lumidor::meta
