#include "core/UIManager.h"

#include "core/GameManager.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "platform/GameJniHelper.h"
#include "present/GameImageMgr.h"

#include <algorithm>

namespace lumidor {
namespace {

using P = Popup;

constexpr int kFrontBase = 3000;
/// Above every popup that is not of the front set, below the front set's lowest place.
constexpr int kCoinFlightZ = kFrontBase - 10;
constexpr int kNoNetworkTitle = 249;
constexpr int kNoNetworkText = 250;
constexpr float kOpaque = 255;
constexpr Vec2 kScreenCentreOnGrid{240, 400};
constexpr float kCutCloseTime = 0.18F;
constexpr float kCutHoldTime = 0.36F;
constexpr float kCutOpenTime = 0.36F;
constexpr float kCutDimmerLead = 0.9F;
constexpr float kCutDimmerTime = 0.27F;
// The cut's picture holds only its opening and a rim of the frame around it. The rest of the frame, out to the side it
// had, is one colour: stretched from a corner of the rim, it draws the same pixels from a hundredth of the memory.
constexpr float kCutFrameSide = 1000;
constexpr float kCutRimCorner = 2;
// The stretched pieces reach this far over the rim, whose colour they are, so that no seam can open between them.
constexpr float kCutRimOverlap = 2;

// clang-format off
// popup, z, front, front check, modal, gate exempt, initialised before attached, covers
constexpr std::array<PopupRow, kPopupCount> kRows{{
    {P::GameSelect,        900,   false, false, false, true,  false, false},
    {P::SelectPackage,     901,   false, false, false, true,  false, false},
    {P::SelectStage,       902,   false, false, false, false, false, false},
    {P::MainHud,           1000,  false, false, false, true,  false, false},
    {P::EffectGiftAd,      1012,  true,  true,  true,  false, false, true},
    {P::EffectGiftBox,     1012,  false, false, true,  false, false, false},
    {P::EffectPackClear,   1012,  false, false, true,  false, false, false},
    {P::GameResult,        1003,  false, false, false, false, false, false},
    {P::PopupOption,       1004,  false, false, true,  false, false, true},
    {P::PopupGoogle,       1005,  false, false, true,  false, false, true},
    {P::PopupShop,         1500,  true,  true,  true,  false, false, true},
    {P::PopupGoogleSignIn, 1007,  false, false, true,  false, false, true},
    {P::AskBox,            3000,  true,  true,  true,  false, false, false},
    {P::TermsOfUse,        0,     false, false, true,  false, false, true},
    {P::Tutorial,          2019,  false, false, true,  false, false, true},
    {P::Mission,           1010,  false, false, true,  false, false, true},
    {P::LanguageChange,    1012,  false, false, true,  false, false, true},
    {P::BluePopupBox,      1013,  true,  true,  true,  false, false, false},
    {P::GameResultGift,    1014,  false, false, true,  true,  false, false},
    {P::MessageBox,        20000, true,  true,  true,  true,  false, false},
    {P::ThemeChange,       1012,  false, false, false, false, false, false},
    {P::MoreGame,          1016,  false, false, false, false, true,  false},
    {P::DailyMission,      1016,  false, false, true,  false, false, true},
    {P::LevelUpReward,     1017,  false, false, true,  false, false, false},
    {P::WhitePopupBox,     1018,  true,  false, true,  false, true,  false},
    {P::Album,             2018,  false, false, true,  false, true,  true},
    {P::SkinChange,        2019,  false, false, true,  false, true,  true},
    {P::Experience,        2020,  false, false, true,  false, true,  false},
}};
// clang-format on

constexpr bool rowsInSlotOrder() {
    for (int i = 0; i < kPopupCount; ++i)
        if (static_cast<int>(kRows[static_cast<std::size_t>(i)].popup) != i) return false;
    return true;
}
static_assert(rowsInSlotOrder(), "each popup's row stands in its slot");

/// The front set in the order the lift counts it.
constexpr std::array kFrontSet{P::AskBox,    P::BluePopupBox,  P::EffectGiftAd,
                               P::PopupShop, P::WhitePopupBox, P::MessageBox};

/// The screens that start-up makes, in order, whether each starts hidden and the step of the loading log it closes
/// (0 for none); the others come on first use.
struct StartScreen {
    Popup popup;
    bool hidden;
    int logStep;
};
constexpr std::array<StartScreen, 4> kStartScreens{
    {{P::GameSelect, false, 3}, {P::MainHud, false, 4}, {P::PopupShop, true, 5}, {P::Mission, true, 0}}};

/// Spreads the rim of the cut's square opening out to the whole frame, in four pieces that move and scale with it.
void spreadCutFrame(Sprite& opening) {
    const SpriteFrame& picture = opening.getSpriteFrame();
    const SpriteFrame rim{picture.texture, {picture.rect.origin, {kCutRimCorner, kCutRimCorner}}};
    const float side = opening.getContentSize().width;
    const float reach = (kCutFrameSide - side) / 2;
    const float across = reach + kCutRimOverlap;
    for (const Rect& piece : {Rect{{-reach, -reach}, {across, kCutFrameSide}},
                              Rect{{side - kCutRimOverlap, -reach}, {across, kCutFrameSide}},
                              Rect{{0, -reach}, {side, across}}, Rect{{0, side - kCutRimOverlap}, {side, across}}}) {
        auto sprite = std::make_unique<Sprite>(rim);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(piece.origin);
        sprite->setContentSize(piece.size);
        opening.addChild(std::move(sprite));
    }
}

} // namespace

const std::array<PopupRow, kPopupCount> kPopupTable = kRows;

const PopupRow& popupRow(Popup popup) {
    return kPopupTable[static_cast<std::size_t>(popup)];
}

namespace {

std::array<PopupCreator, kPopupCount>& creators() {
    static std::array<PopupCreator, kPopupCount> table{};
    return table;
}

} // namespace

void registerPopup(Popup popup, PopupCreator create) {
    creators()[static_cast<std::size_t>(popup)] = create;
}

PopupCreator popupCreator(Popup popup) {
    return creators()[static_cast<std::size_t>(popup)];
}

UIManager* UIManager::_sm_SharedUIManager = nullptr;

UIManager::UIManager() {
    if (!_sm_SharedUIManager) _sm_SharedUIManager = this;
}

UIManager::~UIManager() {
    if (_sm_SharedUIManager == this) _sm_SharedUIManager = nullptr;
}

void UIManager::fnUILoading() {
    logDebug("### fnUILoading 1 ###");
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    for (const char* sheet :
         {"New_Resource/ui/ui02", "New_Resource/ui/ui03", "New_Resource/ui/ui04", "New_Resource/ui/ui05",
          "New_Resource/ui/ui06", "New_Resource/ui/daily_medal", "New_Resource/ui/hud", "New_Resource/ui/dialog"}) {
        // Each popup sheet arrives with the popups that draw from it.
        const std::string plist = std::string(sheet) + ".plist";
        if (files().exists(images->fnTransformToFitTheTheme(plist)))
            images->fnImageFileReadPlist(plist, std::string(sheet) + ".png");
        else
            logDebug("### no popup sheet {} yet ###", sheet);
    }
    listenForInput();
    createCutOverlays();
    logDebug("### fnUILoading 2 ###");
    _pParentGameManager = dynamic_cast<GameManager*>(getParent());
    for (const auto& [screen, hidden, logStep] : kStartScreens) {
        createPopup(screen, hidden);
        if (logStep != 0) logDebug("### fnUILoading {} ###", logStep);
    }
    setTouchEnabled(true);
    setShowAskBox_WeekReward(true);
    logDebug("### fnUILoading 6 ###");
    logDebug("### fnUILoading 7 ###");
    checkNetwork();
}

void UIManager::createCutOverlays() {
    for (Sprite* old : {m_pCutImage, m_pCutDimmer})
        if (old) old->removeFromParent();
    auto place = [this](const char* file) -> Sprite* {
        std::unique_ptr<Sprite> overlay = GameImageMgr::getShareGameImageMgr()->fnCreateImg(file);
        if (!overlay) return nullptr;
        overlay->setAnchorPoint({0.5F, 0.5F});
        overlay->setPosition(GameManager::Change_Position(kScreenCentreOnGrid));
        overlay->setScale(kCutOpenScale);
        overlay->setVisible(false);
        return addChild(std::move(overlay), kCutZOrder);
    };
    m_pCutImage = place("ui/eff_change_01.png");
    if (m_pCutImage) spreadCutFrame(*m_pCutImage);
    m_pCutDimmer = place("ui/black_popup_small_b.png");
}

void UIManager::checkNetwork() {
    if (GameJniHelper::getShareGameJniHelper()->fnNetworkState() || !_pParentGameManager) return;
    // Opaque and still, with the button that opens the Wi-Fi settings.
    fnOneBtnMessagePopupShow(_pParentGameManager->textAt(kNoNetworkTitle), _pParentGameManager->textAt(kNoNetworkText),
                             kOpaque, false, true);
}

UIBase* UIManager::createPopup(Popup which, bool hidden) {
    if (UIBase* existing = popup(which)) return existing;
    const PopupRow& row = popupRow(which);
    const PopupCreator create = popupCreator(row.popup);
    if (!create || row.z == 0) return nullptr;
    std::unique_ptr<UIBase> made = create();
    if (!made) return nullptr;
    UIBase* attached = attachMade(which, std::move(made), row.z);
    if (hidden) attached->setVisible(false);
    return attached;
}

UIBase* UIManager::attachMade(Popup which, std::unique_ptr<UIBase> made, int z) {
    // Some popups lay themselves out before they are in the tree, the others once they are.
    const bool before = popupRow(which).initBeforeAttach;
    if (before) made->initUI();
    UIBase* attached = addChild(std::move(made), z);
    m_popups[index(which)] = attached;
    if (!before) attached->initUI();
    return attached;
}

void UIManager::attachPopup(Popup which, std::unique_ptr<UIBase> made) {
    removePopup(which);
    if (!made) return;
    m_popups[index(which)] = addChild(std::move(made), popupRow(which).z);
}

void UIManager::removePopup(Popup which) {
    UIBase*& slot = m_popups[index(which)];
    if (!slot) return;
    // The slot is cleared first, so nothing reaches the popup while it goes.
    UIBase* leaving = slot;
    slot = nullptr;
    leaving->removeFromParent();
}

bool UIManager::isShown(Popup which) const {
    const UIBase* shown = popup(which);
    return shown && shown->isVisible();
}

bool UIManager::isPassedOverByTouches(const Node* child) const {
    return child == popup(P::MainHud) || child == m_pCutImage || child == m_pCutDimmer || child == m_pCoinFlights;
}

template <class Test>
bool UIManager::visibleAbove(const Node* child, Test test) const {
    bool above = false;
    for (const Node* other : const_cast<UIManager*>(this)->getChildren()) {
        if (other == child) {
            above = true;
            continue;
        }
        if (!above || !other->isVisible()) continue;
        const bool passes = std::ranges::any_of(kPopupTable, [this, other, &test](const PopupRow& row) {
            const UIBase* shown = popup(row.popup);
            return shown == other && test(row, *shown);
        });
        if (passes) return true;
    }
    return false;
}

bool UIManager::isBeneathModal(const Node* child) const {
    return visibleAbove(
        child, [](const PopupRow& row, const UIBase& shown) { return row.modal && shown.holdsTouchesWhileVisible(); });
}

bool UIManager::isCovered(const Node* child) const {
    return visibleAbove(child, [](const PopupRow& row, const UIBase&) { return row.covers; });
}

Node& UIManager::coinFlightLayer() {
    if (!m_pCoinFlights) m_pCoinFlights = addChild(std::make_unique<Node>(), kCoinFlightZ);
    // Over a popup that fills the screen, such as the shop with its own counter, which the coins then reach; a
    // dialog lifted in front of it stands above them still.
    int z = kCoinFlightZ;
    for (const PopupRow& row : kPopupTable)
        if (row.covers && isShown(row.popup)) z = std::max(z, popup(row.popup)->getLocalZOrder());
    if (z != kCoinFlightZ || m_pCoinFlights->getLocalZOrder() != z) m_pCoinFlights->setLocalZOrder(z);
    return *m_pCoinFlights;
}

bool UIManager::onTouchBegan(const Touch& touch) {
    // Removal frees a node only at the frame's end, so the copy stays valid while handlers hide or remove popups.
    for (Node* child : getChildren()) {
        if (!child->isVisible() || isPassedOverByTouches(child) || isBeneathModal(child)) continue;
        auto* offered = dynamic_cast<UIBase*>(child);
        if (offered && offered->UITouchBegan(touch)) break;
    }
    return true;
}

void UIManager::onTouchEnded(const Touch& touch) {
    for (Node* child : getChildren()) {
        if (!child->isVisible() || isPassedOverByTouches(child) || isBeneathModal(child)) continue;
        if (auto* offered = dynamic_cast<UIBase*>(child)) offered->UITouchEnded(touch);
    }
}

bool UIManager::IsPopupTouched() const {
    return std::ranges::any_of(kPopupTable, [this](const PopupRow& row) {
        const UIBase* shown = popup(row.popup);
        return row.modal && shown && shown->isVisible() && shown->holdsTouchesWhileVisible();
    });
}

void UIManager::fnUIFrontSetting(Node* node) {
    int count = kFrontBase;
    bool inFrontSet = false;
    for (const Popup member : kFrontSet) {
        UIBase* other = popup(member);
        if (other && other == node) inFrontSet = true;
        if (other && other != node && other->isVisible()) ++count;
    }
    if (inFrontSet) node->setLocalZOrder(count + 1);
}

bool UIManager::fnUIFrontCheckTouch(const Node* node) const {
    const auto inCheckSet = [this, node](const PopupRow& row) { return row.frontCheck && popup(row.popup) == node; };
    if (!node || std::ranges::none_of(kPopupTable, inCheckSet)) return true;
    return std::ranges::any_of(kPopupTable, [this, node](const PopupRow& row) {
        const UIBase* other = popup(row.popup);
        return row.frontCheck && other && other != node && other->getLocalZOrder() > node->getLocalZOrder();
    });
}

bool UIManager::getPossible_ChildUIOpen(const UIBase* asking) const {
    const auto exempt = [this](const Node* child) {
        return std::ranges::any_of(
            kPopupTable, [this, child](const PopupRow& row) { return row.gateExempt && popup(row.popup) == child; });
    };
    for (Node* child : const_cast<UIManager*>(this)->getChildren()) {
        if (!child->isVisible() || child == asking || child == m_pCoinFlights || exempt(child)) continue;
        return fnUIFrontCheckTouch(asking);
    }
    return false;
}

bool UIManager::fnOtherUIOpenCheck(int where) const {
    if (isShown(P::LanguageChange)) return false;
    return where == 1 || !isShown(P::GameResultGift);
}

void UIManager::PlayBackCutAction(float t) {
    if (m_bSkinChanging) return;
    stopAllActions();
    logDebug("### PlayBackCutAction in ###");
    if (m_pCutImage) {
        m_pCutImage->setScale(kCutOpenScale);
        m_pCutImage->runAction(sequence({show(), scaleTo(kCutCloseTime, kCutClosedScale), delay(kCutHoldTime),
                                         scaleTo(kCutOpenTime, kCutOpenScale), hide(), scaleTo(0, kCutClosedScale),
                                         call([this] { PlayBackCutActionEnd(); })}));
    } else {
        // Without its picture the cut still lasts as long, so that input comes back at the same moment.
        runAction(
            sequence({delay(kCutCloseTime + kCutHoldTime + kCutOpenTime), call([this] { PlayBackCutActionEnd(); })}));
    }
    if (m_pCutDimmer)
        m_pCutDimmer->runAction(sequence({delay(kCutDimmerLead * t), show(), delay(kCutDimmerTime), hide()}));
    setTouchEnabled(false);
}

} // namespace lumidor
