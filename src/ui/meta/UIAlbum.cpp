/*
 * Runs the photo album: a two-column list of cells, and a detail view in which a second frame of
 * the chosen photo grows out of its cell. initUI builds the fixed controls, and UIShow clears the
 * state and fills the list again. CBPhotoBtn opens the detail, CBPhotoUnlockBtn buys its next
 * layer and CBBackBtn shrinks it back into the list. m_pOpenPhoto links these steps: it is set
 * while a detail exists, and the timer's fnTick reads it to run the flicker and to choose the
 * unlock button. The button handlers pass gatesPass before they act.
 */
#include "ui/meta/UIAlbum.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/DesignRecords.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"
#include "platform/GameJniHelper.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "present/GameSound.h"
#include "present/TextFormat.h"
#include "ui/PopupKit.h"
#include "ui/meta/AlbumLayout.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {

float album::bannerHeight() {
    return GameManager::_sm_SharedGameManager ? GameManager::_sm_SharedGameManager->getBannerHeight() : 0;
}

namespace {

using namespace album;

constexpr float kBackdropCover = 1.5F;
constexpr Vec2 kBackAt{90, 149};
constexpr Vec2 kGaugeAt{360, 375};
constexpr Vec2 kUnlockAt{360, 272};
constexpr Vec2 kDetailAt{360, 773};
constexpr float kListWidth = 654;
constexpr float kListTopGap = 55;
constexpr float kListBottomGap = 66;
constexpr float kTitleSize = 40;
constexpr float kCoinSize = 30;
constexpr float kButtonTextSize = 30;
// The shares are fractions of the button's width, so caption and price keep their places if the
// image changes size.
constexpr float kCaptionShare = 0.31F;
constexpr float kCaptionShift = 17;
constexpr float kPriceShare = 0.88F;
constexpr float kPriceIconGap = 8;
constexpr float kCoinIconGap = 5;
constexpr float kCoinIconLift = 2;
// Dimmer than a live caption, yet still readable on the button.
constexpr Rgb kGreyCaption{160, 164, 190};
// The two bars overlap, with the current one in front. The next bar reaches one layer farther, so
// just that extra piece shows behind it and blinks.
constexpr int kGaugeBackZ = 100;
constexpr int kNextBarZ = 101;
constexpr int kBarZ = 102;
constexpr int kUnlockZ = 103;
constexpr int kListZ = 100;
/// A list photo is drawn at 0.44 of its frame, with a 23-point margin around each.
constexpr float kCellScale = 0.44F;
constexpr float kCellMargin = 23;
/// The row pitch when the frame image cannot be read.
constexpr float kFallbackRowPitch = 346.96F;
constexpr float kZoomTime = 0.3F;
constexpr float kBlinkOut = 0.3F;
constexpr float kBlinkRest = 0.2F;
constexpr float kBlinkIn = 0.25F;
constexpr int kTitleText = 600;
constexpr int kUnlockText = 597;
constexpr int kLockedTitle = 173;
constexpr int kLockedText = 594;
constexpr int kFreeCoinTitle = 581;
constexpr int kPhotoLockedKind = 11;
constexpr int kFreeCoinsKind = 3;
constexpr int kFreeCoins = 25;
constexpr std::uint8_t kFullOpacity = 255;
// fnTick applies one entry a tick. The last is 255, which leaves the picture opaque; a table
// shorter than kFlickerSteps would be filled up with 0 and end transparent.
constexpr int kOpacityTable[UIAlbum::kFlickerSteps] = {0,  255, 2,  4, 3,   0,   251, 246, 245, 251, 7,
                                                       23, 33,  27, 0, 213, 173, 164, 211, 58,  186, 255};
constexpr const char* kFrameImage = "img/album/box_646_684.png";

// Controls that belong to the foot of the screen pass withBanner, which lifts them by the banner's
// height before the design point is mapped to the screen.
Vec2 onScreen(Vec2 design, bool withBanner = false) {
    return designPoint({design.x, design.y + (withBanner ? bannerHeight() : 0)});
}

int heldCoins() {
    return UserSaveData::getInstance()->m_nCoin;
}

// A negative price stands for no price and is shown as a dash.
std::string priceText(const tagALBUMDATA& row) {
    const int price = albumNextPrice(row);
    return price < 0 ? std::string("-") : formatText("%d", price);
}

// One round takes 0.3 + 0.2 + 0.25 + 0.2 = 0.95 seconds and repeats until stopped. Stop a node's
// actions before starting this again, or two rounds would pull at the same opacity.
Action blinking() {
    return repeatForever(
        sequence(fadeTo(kBlinkOut, 0), delay(kBlinkRest), fadeTo(kBlinkIn, kFullOpacity), delay(kBlinkRest)));
}

// Hides the node at once and shows it when the photo's zoom has ended. The return is an action of
// the node itself, so stopAllActions cancels it.
void showAfterZoom(Node* node) {
    if (!node) return;
    node->setVisible(false);
    node->runAction(sequence(delay(kZoomTime), show()));
}

void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

std::unique_ptr<ProgressTimer> gaugeBar() {
    const SpriteFrame frame =
        GameImageMgr::getShareGameImageMgr()->frameOf(albumPaintedPath("img/album/i_gauge_on.png"));
    if (!frame.texture) return nullptr;
    auto bar = std::make_unique<ProgressTimer>(frame, ProgressTimer::Type::Bar);
    // The bar is pinned at its left edge and changes along x only, so it fills from left to right.
    bar->setMidpoint({0, 0.5F});
    bar->setBarChangeRate({1, 0});
    return bar;
}

} // namespace

UIAlbum::UIAlbum() {
    schedule(
        "album", [this](float) { fnTick(); }, kTickInterval);
}

UIAlbum::~UIAlbum() {
    // The timer goes first, because its tick reads the records released below. The key must match
    // the one given in the constructor.
    unschedule("album");
    m_pOpenPhoto.reset();
    m_vecCells.clear();
    m_pScene.reset();
}

// A true result also promises that the UIManager exists, so handlers use it afterwards without a
// test. The click is played last, which keeps a press refused here silent.
bool UIAlbum::gatesPass(bool openCheck) const {
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    if (!ui) return false;
    // Back and close leave this check out by passing false.
    if (openCheck && !ui->fnOtherUIOpenCheck(0)) return false;
    if (!ui->isTouchEnabled() || ui->getPossible_ChildUIOpen(this)) return false;
    playClick();
    return true;
}

// Builds one of two buttons that share a place, the live or the grey one. The price label is
// handed out through the last argument, which stays untouched when the button cannot be made.
Button* UIAlbum::addUnlockButton(const std::string& normal, const std::string& pressed, bool grey, Label** price) {
    auto button = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(normal, pressed);
    if (!button) return nullptr;
    button->setPosition(onScreen(kUnlockAt, true));
    button->setScale(GameMath::fnScreenViewSizeScale());
    button->addTouchEventListener([this, grey](Button&, TouchEventType type) {
        if (type != TouchEventType::Ended) return;
        if (grey)
            CBPhotoUnlockGrayBtn();
        else
            CBPhotoUnlockBtn();
    });
    const Size size = button->getContentSize();
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    auto caption = labels.fnLabelCreate(uiText(kUnlockText), "", kButtonTextSize);
    caption->setPosition({kCaptionShare * size.width + kCaptionShift, size.height / 2});
    if (grey) caption->setColor(kGreyCaption);
    // Comes after the grey so that on the paper skin white wins for both buttons.
    if (isPaperSkin()) caption->setColor(kWhite);
    button->addChild(std::move(caption));
    auto label = labels.fnLabelCreate("50000", "", kButtonTextSize);
    // Anchored at its right edge, the price grows to the left as it gets longer. The coin icon is
    // its child at a negative x and so keeps its gap to the first digit.
    label->setAnchorPoint({1, 0.5F});
    label->setPosition({kPriceShare * size.width, size.height / 2});
    if (isPaperSkin()) label->setColor(kWhite);
    *price = button->addChild(std::move(label));
    if (auto icon = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("icon_coin_b.png")) {
        icon->setAnchorPoint({1, 0.5F});
        icon->setPosition({-kPriceIconGap, (*price)->getContentSize().height / 2});
        (*price)->addChild(std::move(icon));
    }
    Button* placed = addChild(std::move(button), kUnlockZ);
    // Stays hidden until a detail with layers left to buy is open.
    placed->setVisible(false);
    return placed;
}

// The order matters: the list's height is measured from the title and the close button, and the
// coin setting at the end needs its label and icon.
void UIAlbum::initUI() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const GameButtonMgr& buttons = *GameButtonMgr::getShareGameButtonMgr();
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    const float s = GameMath::fnScreenViewSizeScale();
    const Size visible = director().getVisibleSize();

    const auto cover = [&](Sprite& backdrop) {
        const Size size = backdrop.getContentSize();
        backdrop.setPosition(onScreen({360, 640}));
        // The larger ratio makes the image cover both directions, with half as much again to
        // spare: a 100 by 100 image on a 720 by 1280 screen is scaled by 12.8 * 1.5 = 19.2. An
        // image without a size is left unscaled, as the ratios would divide by zero.
        if (size.width > 0 && size.height > 0)
            backdrop.setScale(kBackdropCover * std::max(visible.width / size.width, visible.height / size.height));
    };
    // The list fills the screen, so the screens behind would show through the dimmer between its photos: an
    // opaque layer lies under it.
    if (auto opaque = images.fnCreateImg("ui/black_popup_small_b.png")) {
        cover(*opaque);
        addChild(std::move(opaque), 0);
    }
    if (auto backdrop = images.fnCreateImgAtCash("black_popup_small.png")) {
        // Paper keeps the backdrop its own light colour, so the album lies on paper like its other screens.
        cover(*backdrop);
        m_pBackdrop = addChild(std::move(backdrop), 0);
    }
    const auto addButton = [&](const char* normal, const char* pressed, Vec2 at, float scale,
                               void (UIAlbum::*press)()) {
        auto button = buttons.fnCreateBtn(normal, pressed, {}, TextureResType::SheetFrame);
        if (!button) return static_cast<Button*>(nullptr);
        button->setPosition(at);
        button->setScale(scale);
        button->addTouchEventListener([this, press](Button&, TouchEventType type) {
            // Acts on the release only, so the other touch events of a press do nothing.
            if (type == TouchEventType::Ended) (this->*press)();
        });
        return addChild(std::move(button), 0);
    };
    m_pCloseBtn =
        addButton("btn_popup_c0001.png", "btn_popup_c0001.png", onScreen(kCloseAt, true), s, &UIAlbum::CBCloseBtn);
    m_pBackBtn = addButton("btn_back_b0001.png", "btn_back_b0002.png", onScreen(kBackAt, true), s, &UIAlbum::CBBackBtn);
    setShown(m_pBackBtn, false);

    auto title = labels.fnLabelCreate(uiText(kTitleText), "bold", kTitleSize);
    title->setPosition(onScreen(kTitleAt));
    m_pTitle = addChild(std::move(title), 0);
    m_pHelpBtn = addButton("btn_help0001.png", "btn_help0002.png", onScreen(kHelpAt), 1, &UIAlbum::CBPhotoHelpBtn);

    auto coins = labels.fnLabelCreate("", "bold", kCoinSize, {}, HAlign::Left, VAlign::Top);
    if (!isPaperSkin()) coins->setColor(kWhite);
    m_pCoinLabel = addChild(std::move(coins), 0);
    m_pCoinIcon = m_pCoinLabel->addChild(images.fnCreateImgAtCash("icon_coin_a0001.png"));

    if (auto back = images.fnCreateImg(albumPaintedPath("img/album/i_gauge_off.png"))) {
        back->setPosition(onScreen(kGaugeAt, true));
        back->setScale(s);
        back->setVisible(false);
        m_pGaugeBack = addChild(std::move(back), kGaugeBackZ);
    }
    for (auto [bar, z] : {std::pair{&m_pBar, kBarZ}, std::pair{&m_pNextBar, kNextBarZ}}) {
        auto made = gaugeBar();
        if (!made) continue;
        made->setPosition(onScreen(kGaugeAt, true));
        made->setScale(s);
        made->setVisible(false);
        *bar = addChild(std::move(made), z);
    }
    m_pUnlockBtn = addUnlockButton("ui/btn_popup_g0001.png", "ui/btn_popup_g0002.png", false, &m_pPrice);
    m_pUnlockGrayBtn = addUnlockButton("ui/btn_popup_g_gray.png", "ui/btn_popup_g_gray.png", true, &m_pGreyPrice);

    const float titleY = m_pTitle->getPosition().y;
    const float closeY = m_pCloseBtn ? m_pCloseBtn->getPosition().y : onScreen(kCloseAt, true).y;
    // The space between title and close button, less their gaps and half the banner, is divided by
    // the scale because the list is scaled afterwards. With the title at 1100, the close button at
    // 100 and no banner, 1100 - 55 - 166 = 879 points are free; at a scale of 0.5 the list is made
    // 1758 high.
    const float height = (titleY - kListTopGap - (closeY + kListBottomGap) - bannerHeight() / 2) / s;
    // The floor of 1 keeps the view from a zero or negative height on a very short screen.
    auto list = std::make_unique<ScrollView>(Size{kListWidth, std::max(height, 1.0F)});
    list->setAnchorPoint({0.5F, 0.5F});
    list->setPosition(onScreen({360, bannerHeight() / 2 + kListCentreY}));
    list->setScale(s);
    list->setScrollBar({.width = 4, .color = {255, 255, 255, 255}, .fromCorner = {2, 2}});
    list->setBounceEnabled(true);
    m_pList = addChild(std::move(list), kListZ);
    const auto& rows = GameData::getShareGameData()->fnGetAlbumDataList();
    const int count = static_cast<int>(rows.size());
    // An odd photo takes a row of its own: 7 photos need 3 + 1 = 4 rows.
    const int listRows = count / 2 + count % 2;
    const SpriteFrame frame = images.frameOf(kFrameImage);
    const float frameHeight = frame ? frame.rect.size.height : 0;
    // A frame 684 high gives 684 * 0.44 + 2 * 23 = 346.96, the same as the fallback.
    const float pitch = frameHeight > 0 ? frameHeight * kCellScale + 2 * kCellMargin : kFallbackRowPitch;
    m_pList->setInnerContainerSize({kListWidth, static_cast<float>(listRows) * pitch});

    fnHaveCoinSetting();
    fnOpenDirectInit();
}

// Drops the open detail and what belongs to it before the cells are built anew, so that nothing
// from the last visit carries over.
void UIAlbum::UIShow() {
    m_pOpenPhoto.reset();
    hideDetailControls();
    setShown(m_pBackBtn, false);
    m_bPurchase = false;
    m_bDetailOpen = false;
    m_nGaugeTicks = 0;
    m_vecCells.clear();
    const auto& rows = GameData::getShareGameData()->fnGetAlbumDataList();
    const int count = static_cast<int>(rows.size());
    const int listRows = count / 2 + count % 2;
    // Walks the sort places instead of the table, so the cells are made in display order however
    // the table is sorted. A place without a photo stays empty, and of two photos with the same
    // place the first is taken.
    for (int sort = 0; sort < 2 * listRows; ++sort) {
        const auto found = std::ranges::find(rows, sort, &tagALBUMDATA::SortIndex);
        if (found != rows.end()) fnScrollPhotoSetting(&*found);
    }
    for (const auto& cell : m_vecCells) {
        cell->fnPhotoShow();
        cell->fnIndicatorVisible();
    }
    if (m_pList) {
        // The list may still be disabled from a zoom back that did not finish.
        m_pList->setEnabled(true);
        m_pList->jumpToTop();
    }
    setShown(m_pCloseBtn, true);
    fnOpenDirectAction();
}

void UIAlbum::fnScrollPhotoSetting(const tagALBUMDATA* row) {
    if (!row || !m_pList) return;
    auto frame = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(kFrameImage, kFrameImage);
    if (!frame) return;
    auto cell = std::make_unique<tagPHOTOINO>();
    cell->m_pRow = row;
    const Size inner = m_pList->getInnerContainerSize();
    const Size size = frame->getContentSize();
    const int sort = row->SortIndex;
    // Even places go left of the middle and odd ones right. With a frame 646 wide the offset is
    // 142.12 + 23 = 165.12, which puts the centres at 161.88 and 492.12 in the 654-wide list.
    const float across = kCellScale * size.width / 2 + kCellMargin;
    const float x = sort % 2 == 1 ? inner.width / 2 + across : inner.width / 2 - across;
    // Two photos a row, in their sort order.
    const int listRow = sort / 2;
    // Measured downwards from the top of the inner area: with a frame 684 high the first row's
    // centre lies 173.48 below it, and each further row another 323.96.
    const float y = inner.height - ((kCellScale * size.height + kCellMargin) * static_cast<float>(listRow) +
                                    kCellScale * size.height / 2 + kCellMargin);
    frame->setPosition({x, y});
    // The listener keeps the photo's index and not its cell, because UIShow replaces the cells;
    // the cell is looked up at the press.
    const int index = row->Index;
    frame->addTouchEventListener([this, index](Button&, TouchEventType type) {
        if (type == TouchEventType::Ended) CBPhotoBtn(index);
    });
    frame->setScale(kCellScale);
    cell->m_pFrame = m_pList->addChild(std::move(frame));
    cell->fnPhotoSetting(false, -1);
    m_vecCells.push_back(std::move(cell));
}

tagPHOTOINO* UIAlbum::listCellOf(int index) const {
    for (const auto& cell : m_vecCells)
        if (cell->m_pRow && cell->m_pRow->Index == index) return cell.get();
    return nullptr;
}

// The detail's frame is a child of the album and not of the list, so it can leave the list's view
// and stay visible when the list is hidden.
std::unique_ptr<tagPHOTOINO> UIAlbum::makeDetail(const tagALBUMDATA* row, Vec2 at, float scale) {
    auto frame = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(kFrameImage, kFrameImage);
    if (!frame) return nullptr;
    auto cell = std::make_unique<tagPHOTOINO>();
    cell->m_pRow = row;
    frame->setPosition(at);
    frame->setScale(scale);
    cell->m_pFrame = addChild(std::move(frame));
    // Numbers the details, so that a delayed call can tell whether the one it was started for is
    // still the latest.
    ++m_nDetailSerial;
    return cell;
}

void UIAlbum::hideDetailControls() {
    for (Node* each : {static_cast<Node*>(m_pBar), static_cast<Node*>(m_pNextBar), static_cast<Node*>(m_pGaugeBack),
                       static_cast<Node*>(m_pUnlockBtn), static_cast<Node*>(m_pUnlockGrayBtn)})
        if (each) {
            // Also cancels a showAfterZoom still waiting, which would bring the control back after
            // the detail has been left.
            each->stopAllActions();
            each->setVisible(false);
        }
}

void UIAlbum::setPrices(const tagALBUMDATA& row) {
    for (Label* price : {m_pPrice, m_pGreyPrice}) {
        if (!price) continue;
        // The text is set before the icons are placed, since their height follows the label's new
        // size.
        price->setString(priceText(row));
        for (Node* icon : price->getChildren()) icon->setPosition({-kPriceIconGap, price->getContentSize().height / 2});
    }
}

void UIAlbum::blinkNextBar() {
    if (!m_pNextBar) return;
    m_pNextBar->stopAllActions();
    m_pNextBar->setOpacity(kFullOpacity);
    m_pNextBar->runAction(blinking());
}

// Needs m_pOpenPhoto to be set already, because the height of its frame decides where the gauge
// goes, and a photo with a layer still to buy.
void UIAlbum::showGauge(const tagALBUMDATA& row) {
    const float s = GameMath::fnScreenViewSizeScale();
    const float layers = static_cast<float>(row.OpenNeedCoin.size());
    const int progress = albumProgress(row);
    const float frameHeight =
        m_pOpenPhoto && m_pOpenPhoto->m_pFrame ? m_pOpenPhoto->m_pFrame->getContentSize().height : 0;
    const float frameBottom = onScreen(kDetailAt, true).y - frameHeight / 2 * s;
    const float buttonHeight = m_pUnlockBtn ? m_pUnlockBtn->getContentSize().height : 0;
    const float buttonTop = onScreen(kUnlockAt, true).y + buttonHeight / 2 * s;
    // Halfway between the photo's lower edge and the button's upper edge: with these at 431 and
    // 317 the gauge lies at 374.
    const float y = (frameBottom + buttonTop) / 2;
    for (ProgressTimer* bar : {m_pBar, m_pNextBar}) {
        if (!bar) continue;
        bar->stopAllActions();
        bar->setPosition({bar->getPosition().x, y});
        // With 1 of 4 layers open the front bar stands at a quarter and the next bar at a half of
        // kFullGauge.
        bar->setPercentage(static_cast<float>(bar == m_pBar ? progress : progress + 1) / layers * kFullGauge);
        showAfterZoom(bar);
    }
    if (m_pNextBar) {
        m_pNextBar->setOpacity(kFullOpacity);
        m_pNextBar->runAction(blinking());
    }
    if (m_pGaugeBack) {
        m_pGaugeBack->setPosition({m_pGaugeBack->getPosition().x, y});
        showAfterZoom(m_pGaugeBack);
    }
    const bool affordable = heldCoins() >= albumNextPrice(row);
    setShown(affordable ? m_pUnlockGrayBtn : m_pUnlockBtn, false);
    showAfterZoom(affordable ? m_pUnlockBtn : m_pUnlockGrayBtn);
    // From here on fnTick decides between the two unlock buttons.
    m_bDetailOpen = true;
    setPrices(row);
}

void UIAlbum::CBPhotoBtn(int index) {
    if (!gatesPass(true)) return;
    m_pOpenPhoto.reset();
    const tagPHOTOINO* cell = listCellOf(index);
    if (!cell || !cell->m_pFrame) return;
    const tagALBUMDATA& row = *cell->m_pRow;
    UIManager* ui = UIManager::_sm_SharedUIManager;
    // A photo still locked only brings up a popup naming the level it needs; the list stays as it
    // is.
    if (!albumOpen(row)) {
        ui->fnBluePopupShow(kPhotoLockedKind, uiText(kLockedTitle), formatText(uiText(kLockedText), row.OpenLevel), 0,
                            false);
        return;
    }
    // The cell's place is taken through world space into the album's, which accounts for the
    // list's scrolling and scale. The detail starts there at the cell's drawn size, so it seems to
    // grow out of the list.
    const Vec2 from =
        convertToNodeSpace(cell->m_pFrame->getParent()->convertToWorldSpace(cell->m_pFrame->getPosition()));
    m_pOpenPhoto = makeDetail(cell->m_pRow, from, kCellScale * GameMath::fnScreenViewSizeScale());
    if (!m_pOpenPhoto) return;
    m_pOpenPhoto->m_pFrame->runAction(
        spawn(scaleTo(kZoomTime, GameMath::fnScreenViewSizeScale()), moveTo(kZoomTime, onScreen(kDetailAt, true))));
    m_pOpenPhoto->fnPhotoSetting(true, -1);
    if (Label* name = m_pOpenPhoto->m_pName)
        name->runAction(spawn(moveTo(kZoomTime, {name->getPosition().x, kDetailNameY}), scaleTo(kZoomTime, 1)));
    // Must come before showGauge, whose delayed shows and blinking it would otherwise stop.
    hideDetailControls();
    if (!albumComplete(row)) showGauge(row);
    setShown(m_pList, false);
    setShown(m_pCloseBtn, false);
    setShown(m_pBackBtn, true);
}

void UIAlbum::CBPhotoUnlockBtn() {
    // m_bPurchase refuses a second purchase while the first is still playing out.
    if (!gatesPass(true) || m_bPurchase || !m_pOpenPhoto || albumComplete(*m_pOpenPhoto->m_pRow)) return;
    const tagALBUMDATA* row = m_pOpenPhoto->m_pRow;
    const int price = albumNextPrice(*row);
    UIManager* ui = UIManager::_sm_SharedUIManager;
    UserSaveData& save = *UserSaveData::getInstance();
    // The balance is tested again at the press, as the button shown dates from the last tick.
    if (save.m_nCoin < price) {
        if (GameManager::_sm_SharedGameManager->getBuildCategory() != eBUILD_CATEGORY::NoAccount)
            ui->setShow_Popup_Shop(true, false);
        return;
    }
    // Read before the update, because the rebuilt detail is told below which step it comes from.
    const int before = albumProgress(*row);
    save.m_nCoin -= price;
    save.Save_UserDataLight();
    if (Hud* hud = ui->hud()) hud->setting_ReFlash_Hint_Count();
    GameData::getShareGameData()->fnAlbumDataUpdate(row->Index, before + 1);
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog(
        "Collect", "Collect_Index_Open_Coin", fmt::format("{}_{}_{}", row->Index, albumProgress(*row), save.m_nCoin),
        "Empty", "Empty", "Empty", "Empty");
    if (const GameSound* sound = GameSound::getShareGameSound()) sound->fnPlaySoundEffect("Sound/onecollect.wav");

    // The old detail goes before its successor is made. row was copied out of it earlier, so it
    // can still be used here.
    m_pOpenPhoto.reset();
    for (const auto& cell : m_vecCells) {
        if (cell->m_pRow->Index == row->Index) {
            cell->fnPhotoSetting(false, -1);
            cell->fnIndicatorVisible();
            // The new detail stands at its final place and size at once, without another zoom.
            m_pOpenPhoto = makeDetail(row, onScreen(kDetailAt, true), GameMath::fnScreenViewSizeScale());
            if (m_pOpenPhoto) m_pOpenPhoto->fnPhotoSetting(false, before);
            m_nFlickerStep = 0;
            m_bPurchase = true;
            // A photo opened since then is not the one bought.
            runAction(sequence(delay(kPurchaseTime), call([this, bought = m_nDetailSerial] {
                                   // A detail made in the meantime has raised the serial. The
                                   // closing effect is then skipped, and just the purchase lock is
                                   // released.
                                   if (bought == m_nDetailSerial)
                                       fnCompleteDecoAction();
                                   else
                                       m_bPurchase = false;
                               })));
            // The progress was raised above, so this asks about the state after the purchase: the
            // last layer removes both buttons, any other shows the next price.
            if (albumComplete(*row)) {
                setShown(m_pUnlockBtn, false);
                setShown(m_pUnlockGrayBtn, false);
            } else {
                setPrices(*row);
            }
            setShown(m_pNextBar, false);
            // The number of one-point steps that fnTick adds to the front bar: with kFullGauge at
            // 100 and 4 layers, 25 ticks.
            m_nGaugeTicks = static_cast<int>(kFullGauge) / static_cast<int>(row->OpenNeedCoin.size());
        } else {
            cell->fnIndicatorVisible();
        }
    }
}

void UIAlbum::CBPhotoUnlockGrayBtn() {
    if (!gatesPass(true) || m_bPurchase || !m_pOpenPhoto || albumComplete(*m_pOpenPhoto->m_pRow)) return;
    // The coins are compared again, so nothing is offered if the balance has come to cover the
    // price since the button was drawn.
    if (heldCoins() < albumNextPrice(*m_pOpenPhoto->m_pRow))
        UIManager::_sm_SharedUIManager->fnBluePopupShow(kFreeCoinsKind, uiText(kFreeCoinTitle), "", kFreeCoins, false);
}

void UIAlbum::CBBackBtn() {
    if (!gatesPass(false)) return;
    if (m_pList) {
        m_pList->setVisible(true);
        // Visible but disabled, so that no other photo can be pressed during the zoom back;
        // fnBackEndAction enables it again.
        m_pList->setEnabled(false);
    }
    setShown(m_pCloseBtn, true);
    hideDetailControls();
    setShown(m_pBackBtn, false);
    // Cleared before the zoom, otherwise fnTick would show an unlock button again while the photo
    // shrinks.
    m_bDetailOpen = false;
    if (!m_pOpenPhoto || !m_pOpenPhoto->m_pRow) return;
    tagPHOTOINO* cell = listCellOf(m_pOpenPhoto->m_pRow->Index);
    Button* detail = m_pOpenPhoto->m_pFrame;
    // With no cell to shrink into, the detail is dropped without a zoom and the list is released
    // here.
    if (!cell || !cell->m_pFrame || !detail) {
        m_pOpenPhoto.reset();
        if (m_pList) m_pList->setEnabled(true);
        return;
    }
    const Vec2 to = convertToNodeSpace(cell->m_pFrame->getParent()->convertToWorldSpace(cell->m_pFrame->getPosition()));
    // Hidden during the flight so that the photo is not seen twice, and shown again by
    // fnBackEndAction.
    cell->m_pFrame->setVisible(false);
    detail->setLocalZOrder(kListZ + 1);
    // Ends a zoom-in that is still running, which would pull against the way back.
    detail->stopAllActions();
    detail->runAction(
        sequence(spawn(moveTo(kZoomTime, to), scaleTo(kZoomTime, kCellScale * GameMath::fnScreenViewSizeScale())),
                 call([this, index = cell->m_pRow->Index] { fnBackEndAction(index); })));
}

void UIAlbum::fnBackEndAction(int index) {
    if (tagPHOTOINO* shown = listCellOf(index); shown && shown->m_pFrame) shown->m_pFrame->setVisible(true);
    if (m_pList) m_pList->setEnabled(true);
    m_pOpenPhoto.reset();
}

// False means that no detail was open. True means the key was meant for the detail, even if
// gatesPass turned the step back down.
bool UIAlbum::fnCloseByBack() {
    if (!m_pOpenPhoto) return false;
    CBBackBtn();
    return true;
}

void UIAlbum::CBCloseBtn() {
    if (!gatesPass(false)) return;
    UIManager::_sm_SharedUIManager->fnAlbumShow(false);
}

void UIAlbum::CBPhotoHelpBtn() {
    if (!gatesPass(true)) return;
    UIManager::_sm_SharedUIManager->setShowTutorialUI(true, false, true);
}

void UIAlbum::fnPhotoInfoInit() {
    m_pOpenPhoto.reset();
    m_vecCells.clear();
    // Done after the records are dropped, since a texture still in use is not released.
    director().textures().removeUnusedTextures();
}

void UIAlbum::fnHaveCoinSetting() {
    // While m_bFlyIn is set, the label's place and text are left alone.
    if (m_bFlyIn || !m_pCoinLabel) return;
    m_pCoinLabel->setPosition(onScreen(kCoinAt));
    m_pCoinLabel->setString(formatText("%d", heldCoins()));
    // Placed after the text, as the label's height depends on it. An icon 30 wide is centred at x
    // = -5 - 15 = -20, left of the number.
    if (m_pCoinIcon)
        m_pCoinIcon->setPosition({-kCoinIconGap - m_pCoinIcon->getContentSize().width / 2,
                                  m_pCoinLabel->getContentSize().height / 2 + kCoinIconLift});
}

void UIAlbum::fnTick() {
    if (m_pOpenPhoto && m_pOpenPhoto->m_pFlicker) {
        Sprite* flicker = m_pOpenPhoto->m_pFlicker;
        logDebug("### album action check = {} ###", static_cast<int>(flicker->getOpacity()));
        if (m_nFlickerStep < kFlickerSteps)
            flicker->setOpacity(static_cast<std::uint8_t>(kOpacityTable[m_nFlickerStep]));
        // After the last step the pointer is cleared, so the opacity rests at the table's final
        // value.
        if (++m_nFlickerStep >= kFlickerSteps) m_pOpenPhoto->m_pFlicker = nullptr;
    }
    if (m_nGaugeTicks > 0 && m_pBar) {
        m_pBar->setPercentage(m_pBar->getPercentage() + 1);
        --m_nGaugeTicks;
    }
    const tagALBUMDATA* row = m_pOpenPhoto ? m_pOpenPhoto->m_pRow : nullptr;
    if (row && m_bDetailOpen && !albumComplete(*row)) {
        // Compared anew on each tick, so a change in coins swaps the buttons without a call from
        // elsewhere. A balance equal to the price is enough.
        const bool affordable = heldCoins() >= albumNextPrice(*row);
        setShown(m_pUnlockBtn, affordable);
        setShown(m_pUnlockGrayBtn, !affordable);
    } else {
        setShown(m_pUnlockBtn, false);
        setShown(m_pUnlockGrayBtn, false);
    }
}

} // namespace lumidor
