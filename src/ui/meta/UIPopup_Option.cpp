/*
 * Builds the options popup as a scrolling list of rows from a fixed table, slides it in, and turns
 * row taps into stored settings, host calls or other screens. initUI has to run first, as the
 * other methods work on the widgets it creates. A switch row is two buttons at one place, and
 * which of them is visible is the switch state that the toggles read back. Taps reach CBOptionBtn,
 * which chooses the action by row id, while the switches themselves are found by list position. A
 * toggle writes its flag to the store, swaps the buttons and then tells GameManager, if there is
 * one.
 */
#include "ui/meta/UIPopup_Option.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/ScrollView.h"
#include "platform/Host.h"
#include "platform/HostMethods.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "ui/PopupKit.h"
#include "ui/meta/MetaKit.h"

#include <fmt/format.h>

#include <initializer_list>

namespace lumidor {
namespace {

constexpr int kTitleText = 10;
constexpr float kListHeight = 800;
constexpr float kMinInner = 800;
constexpr float kRowTextSize = 34;
constexpr Vec2 kListPlace{240, 400};
constexpr Vec2 kTitleAbove{240, 883};
constexpr Vec2 kCloseBelow{240, -73};
constexpr float kArriveWait = 0.5F;
constexpr float kArriveTime = 1.0F;
constexpr float kArrivePeriod = 1.0F;
constexpr float kListSlide = 500;
constexpr float kListTime = 0.5F;
// Row geometry, as shares of the row button.
constexpr Vec2 kIconAt{0.18F, 0.5F};
constexpr Vec2 kPaperTextAt{0.3F, 0.5F};
constexpr Vec2 kNightTextAt{0.58F, 0.5F};
constexpr Vec2 kCheckAt{0.9F, 0.5F};
constexpr Vec2 kNewMarkAt{0.87F, 0.5F};
constexpr float kNewMarkNudge = 2;
constexpr float kNewMarkScale = 0.52F;
// The word is a child of the mark, which is itself scaled: 1.93 × 0.52 is about 1, so the word
// ends up near its natural size.
constexpr float kNewTextScale = 1.93F;
constexpr int kReminderCount = 28;
constexpr OptionRowId kSkinRowId = OptionRowId::Skin;

struct RowSpec {
    OptionRowId id;
    bool isSwitch;
    int text;
    const char* icon;
};

// Table order is list order. Sound and Push must stay first and second, because kSoundRow (0) and
// kPushRow (1) address them by position, not by id.
constexpr std::array<RowSpec, UIPopup_Option::kMaxRows> kRowSpecs{{
    {OptionRowId::Sound, true, 27, "ui/icon_option_sound0001.png"},
    {OptionRowId::Push, true, 82, "ui/icon_option_noti0001.png"},
    {OptionRowId::Language, false, 325, "ui/icon_option_language.png"},
    {OptionRowId::Skin, false, 599, "New_Resource/ui/icon/icon_option_skin0001.png"},
    {OptionRowId::Account, false, 51, "New_Resource/ui/icon/btn_google0001.png"},
    {OptionRowId::Support, false, 28, "ui/icon_option_support.png"},
}};

// Turns a share of the node's size into a point inside it: {0.9, 0.5} on a 400 by 100 button gives
// (360, 50).
Vec2 share(const Node& node, Vec2 at) {
    const Size size = node.getContentSize();
    return {size.width * at.x, size.height * at.y};
}

} // namespace

// The row buttons' handlers hold a bare pointer to this popup, so the list that carries them is
// detached when the popup goes.
UIPopup_Option::~UIPopup_Option() {
    if (m_pList) m_pList->removeFromParent();
}

// Meant to run once per popup: m_nRows is not reset here, and m_rows has room for just kMaxRows
// entries.
void UIPopup_Option::initUI() {
    m_pDimmer = meta::addDimmer(*this);
    m_pTitle = meta::addTitle(*this, kTitleText);
    m_pCloseItem = meta::addMenuItem(
        *this, meta::sheetLooks("btn_popup_c0001.png", "btn_popup_c0001.png"), [this] { menuCloseCallback_Cancel(); },
        meta::kClosePlace);
    const float rowHeight = meta::rowImageHeight();
    // The inner height allows for kMaxRows rows even when the account row is left out. With a row
    // step of 120 the rows need 720 and the minimum of 800 holds; with 150 they need 900 and the
    // list scrolls.
    m_pList = meta::addList(*this, kListHeight,
                            std::max(kMinInner, (rowHeight - meta::kRowOverlap) * static_cast<float>(kMaxRows)));
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    // Without a manager the edition can't be asked, and the account row is kept.
    const bool withAccount = !manager || manager->getBuildCategory() != eBUILD_CATEGORY::NoAccount;
    for (const RowSpec& spec : kRowSpecs) {
        if (spec.id == OptionRowId::Account && !withAccount) continue;
        // The position advances only for rows that are made, so skipping Account leaves no gap:
        // Support moves from position 5 to 4.
        makeRow(m_nRows++, spec.id, spec.isSwitch, spec.text, spec.icon);
    }
    // The store keeps "off" flags while showSwitch takes "on", hence the negation.
    showSwitch(kSoundRow, !store().getBool("IsSoundOff"));
    showSwitch(kPushRow, !store().getBool("IsPushOff"));
}

// Needs m_pList, whose inner size places the row. Buttons are dressed while still owned here, then
// handed to the list; the record keeps plain pointers, which stay null for a button that wasn't
// made.
void UIPopup_Option::makeRow(int position, OptionRowId id, bool isSwitch, int text, const char* icon) {
    tagROW& record = m_rows[static_cast<std::size_t>(position)];
    const bool paper = isPaperSkin();
    const auto handler = [this, id](TouchEventType type) { CBOptionBtn(id, type); };
    const char* lit = isSwitch ? "slot_popup_yellow" : "slot_popup_green";
    std::unique_ptr<Button> main =
        paper ? meta::makeButton("New_Resource/ui/slot_popup_on0001.png", "New_Resource/ui/slot_popup_on0002.png",
                                 false, handler)
              : meta::makeButton(fmt::format("{}0001.png", lit), fmt::format("{}0002.png", lit), true, handler);
    // Plain rows get no off button, so the loop below skips the empty pointer and record.off stays
    // null.
    std::unique_ptr<Button> off =
        isSwitch ? meta::makeButton("ui/slot_popup_gray0001.png", "ui/slot_popup_gray0002.png", false, handler)
                 : nullptr;
    const Size inner = m_pList->getInnerContainerSize();
    for (auto* button : {&main, &off}) {
        if (!*button) continue;
        Button& made = **button;
        made.setPosition(meta::rowPlace(inner, made.getContentSize().height, position));
        // Paper uses one card image for lit switches and plain rows alike, so the check icon is
        // what marks a row as a switch and shows its state.
        if (paper && isSwitch) {
            GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
            if (auto check = images.fnCreateImg(button == &main ? "New_Resource/ui/icon_check_on.png"
                                                                : "New_Resource/ui/icon_check_off.png")) {
                check->setAnchorPoint({1, 0.5F});
                check->setPosition(share(made, kCheckAt));
                made.addChild(std::move(check));
            }
        }
        if (id == kSkinRowId && button == &main) {
            GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
            if (auto mark = images.fnCreateImg("New_Resource/ui/event_markb.png")) {
                mark->setPosition(share(made, kNewMarkAt) + Vec2{kNewMarkNudge, 0});
                mark->setScale(kNewMarkScale);
                if (auto word = images.fnCreateImg("New_Resource/ui/icon_new_font.png")) {
                    word->setPosition(mark->getContentSize().centre());
                    word->setScale(kNewTextScale);
                    mark->addChild(std::move(word));
                }
                made.addChild(std::move(mark));
            }
        }
        dressButton(made, button == &off, text, icon);
    }
    if (main) record.main = m_pList->addChild(std::move(main));
    if (off) record.off = m_pList->addChild(std::move(off));
}

void UIPopup_Option::dressButton(Button& button, bool off, int text, const char* icon) const {
    const bool paper = isPaperSkin();
    Sprite* picture = nullptr;
    if (auto made = GameImageMgr::getShareGameImageMgr()->fnCreateImg(icon)) {
        made->setPosition(share(button, kIconAt));
        picture = button.addChild(std::move(made));
    }
    auto label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(uiText(text), "bold", kRowTextSize, {},
                                                                     HAlign::Left, VAlign::Top);
    if (paper) {
        // Anchored at its left edge, the caption starts at 30% of the width whatever its length.
        label->setAnchorPoint({0, 0.5F});
        label->setPosition(share(button, kPaperTextAt));
    } else {
        label->setPosition(share(button, kNightTextAt));
    }
    Label* caption = button.addChild(std::move(label));
    // Paper's rows are light cards whose ink stays readable while off: the empty ring beside it shows the switch.
    if (!off || paper) return;
    if (picture) picture->setColor(meta::kOffGrey);
    caption->setColor(meta::kOffCaption);
}

void UIPopup_Option::UIShow() {
    if (m_pTitle) {
        m_pTitle->setPosition(gridPoint(kTitleAbove));
        m_pTitle->runAction(sequence(delay(kArriveWait),
                                     easeElasticOut(moveTo(kArriveTime, gridPoint(meta::kTitlePlace)), kArrivePeriod)));
    }
    if (m_pCloseItem) {
        m_pCloseItem->setPosition(gridPoint(kCloseBelow));
        m_pCloseItem->runAction(sequence(
            delay(kArriveWait), easeElasticOut(moveTo(kArriveTime, gridPoint(meta::kClosePlace)), kArrivePeriod)));
    }
    if (m_pList) {
        m_pList->stopAllActions();
        // The 500 offset is added after the grid conversion, so it isn't scaled with the grid.
        m_pList->setPosition(gridPoint(kListPlace) + Vec2{kListSlide, 0});
        m_pList->setOpacity(0);
        m_pList->runAction(spawn(fadeIn(kListTime), easeBackOut(moveTo(kListTime, gridPoint(kListPlace)))));
    }
    setVisible(true);
}

// Puts everything at its resting place at once. The list's slide is stopped and its opacity
// restored, since a fade cut short would leave it partly transparent.
void UIPopup_Option::fnNoActionUIShow() {
    if (m_pTitle) m_pTitle->setPosition(gridPoint(meta::kTitlePlace));
    if (m_pCloseItem) m_pCloseItem->setPosition(gridPoint(meta::kClosePlace));
    if (m_pList) {
        m_pList->stopAllActions();
        m_pList->setPosition(gridPoint(kListPlace));
        m_pList->setOpacity(255);
    }
    setVisible(true);
}

void UIPopup_Option::menuCloseCallback_Cancel() {
    UIManager* ui = meta::touchingManager();
    if (!ui || !ui->fnOtherUIOpenCheck(0)) return;
    playClick();
    setVisible(false);
}

void UIPopup_Option::CBOptionBtn(OptionRowId id, TouchEventType type) {
    // One tap reports several touch stages; acting on more than the last would flip a switch more
    // than once.
    if (type != TouchEventType::Ended) return;
    UIManager* ui = meta::touchingManager();
    if (!ui || !ui->fnOtherUIOpenCheck(0) || ui->getPossible_ChildUIOpen(this)) return;
    // The click comes first, so that turning sounds off still clicks and turning them on is silent.
    playClick();
    switch (id) {
    case OptionRowId::Sound: toggleSound(); break;
    case OptionRowId::Push: togglePush(); break;
    case OptionRowId::Language: ui->setShow_LanguageUI(true); break;
    case OptionRowId::Support:
        logInfo("menuCloseCallback_Email Call");
        callHost(host_method::getAdId);
        break;
    case OptionRowId::Account: ui->setShow_Popup_Google(true); break;
    case OptionRowId::Skin:
        // Unlike the language and account rows, this one hides the options before opening the next
        // screen.
        setVisible(false);
        ui->fnSKinShow(true);
        break;
    }
}

// Reads the state from the main button's visibility; a row without a main button counts as off.
bool UIPopup_Option::switchOn(int position) const {
    const Button* main = row(position).main;
    return main && main->isVisible();
}

void UIPopup_Option::showSwitch(int position, bool on) {
    const tagROW& record = row(position);
    if (record.main) record.main->setVisible(on);
    if (record.off) record.off->setVisible(!on);
}

void UIPopup_Option::toggleSound() {
    // Read before showSwitch changes it. From on, turnOff is true: "IsSoundOff" is stored as true
    // and the off button appears. The choice is saved even when there is no manager.
    const bool turnOff = switchOn(kSoundRow);
    store().setBool("IsSoundOff", turnOff);
    store().commit();
    showSwitch(kSoundRow, !turnOff);
    if (GameManager* manager = GameManager::_sm_SharedGameManager) manager->setSoundOff(turnOff);
}

void UIPopup_Option::togglePush() {
    const bool turnOff = switchOn(kPushRow);
    store().setBool("IsPushOff", turnOff);
    store().commit();
    showSwitch(kPushRow, !turnOff);
    GameManager* manager = GameManager::_sm_SharedGameManager;
    if (!manager) return;
    manager->setPushOff(turnOff);
    if (!turnOff) {
        manager->fnNotificationSetting();
        return;
    }
    // Cancels by the decimal strings "1" to "28", both ends included; a reminder under another id
    // isn't reached by this loop.
    for (int id = 1; id <= kReminderCount; ++id) manager->fnLocalNotificationCancelJNI(fmt::format("{}", id));
}

} // namespace lumidor
