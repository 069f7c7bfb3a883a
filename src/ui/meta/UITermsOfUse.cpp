/*
 * Builds the popup once in initUI and keeps its whole state in the visibility of its nodes: no
 * flag records a tick. A press on a box goes through tick or untick to showBox, then to
 * fnAgreeGate, which reads both rows back and swaps the faded agree picture for the real button.
 * UIShow puts that state back to unticked, so it belongs after initUI and before the player's
 * first press. Agree stores the consent and hands over to the next box, while decline stores
 * nothing and asks the host to end the game.
 */
#include "ui/meta/UITermsOfUse.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/Addresses.h"
#include "engine/Services.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "platform/Host.h"
#include "platform/HostMethods.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "ui/PopupKit.h"
#include "ui/meta/MetaKit.h"

#include <fmt/format.h>

#include <initializer_list>

namespace lumidor {
namespace {

/// The room kept clear beside the board on a screen narrower than it.
constexpr float kBoardMargin = 6;
// Numbers handed to uiText. The terms and privacy ones serve twice, joined in the title and alone
// as the names of the rows.
constexpr int kTermsText = 225;
constexpr int kPrivacyText = 226;
constexpr int kReadText = 227;
constexpr int kAgreeText = 228;
constexpr int kDeclineText = 229;
constexpr float kDimmerScale = 25;
// The dimmer only sets the room back a little, so the card stands in the lamp's light of the picture behind.
constexpr std::uint8_t kRoomDimmerOpacity = 40;
// The answer that waits for both ticks is faded, so it does not read as the same button as its neighbour; its
// caption stays readable, in a deep ink on the paper skin's faded picture.
constexpr std::uint8_t kWaitingOpacity = 110;
constexpr Rgb kWaitingInk{58, 63, 69};
constexpr float kTitleSize = 36;
constexpr float kRowTextSize = 34;
constexpr float kReadSize = 32;
constexpr float kAnswerSize = 37;
// Places as shares of the board.
constexpr float kTitleY = 0.712F;
constexpr float kTermsY = 0.595F;
constexpr float kPrivacyY = 0.51F;
constexpr float kBoxX = 0.165F;
constexpr float kLabelX = 0.242F;
constexpr float kMoreX = 0.806F;
// Unlike the shares around it, this is a length in the board's own units, kept free between a
// row's name and its read button.
constexpr float kRowGap = 16;
// The faded picture, the agree button and their caption all use this place, so nothing moves when
// the two swap.
constexpr Vec2 kAgreeAt{0.31F, 0.39F};
constexpr Vec2 kDeclineAt{0.69F, 0.39F};

} // namespace

// When the whole popup goes, its rows were already released by its own destructor, and this second
// release finds nothing but null pointers.
UITermsOfUse::tagUISlot::~tagUISlot() {
    release();
}

void UITermsOfUse::tagUISlot::release() {
    // The read caption is not in the list because it is a child of the read button and leaves with
    // it; only its pointer is cleared below.
    for (Node* part : std::initializer_list<Node*>{ticked, empty, more, label})
        if (part) part->removeFromParent();
    ticked = empty = more = nullptr;
    label = moreCaption = nullptr;
}

// The tick is read from the screen: a row counts as ticked just while its empty box exists and is
// hidden. Hiding that box for another reason would therefore pass for consent.
bool UITermsOfUse::tagUISlot::isEmpty() const {
    // A row without its empty box counts as empty, so that agree never shows for a half-built popup.
    return !empty || empty->isVisible();
}

UITermsOfUse::~UITermsOfUse() {
    // The rows stand on the board, so they go before it.
    m_terms.release();
    m_privacy.release();
    // The title, the answer buttons and their captions are children of the board and leave with
    // it.
    for (Node* part : std::initializer_list<Node*>{m_pLoading, m_pDimmer, m_pBoard})
        if (part) part->removeFromParent();
}

void UITermsOfUse::initUI() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if (auto loading = images.fnCreateImg("loadingpage.png")) {
        loading->setPosition(gridPoint(kPopupCentre));
        m_pLoading = addChild(std::move(loading), 0);
    }
    if (auto dimmer = images.fnCreateImgAtCash("black_popup_small.png")) {
        dimmer->setPosition(gridPoint(kPopupCentre));
        dimmer->setScale(kDimmerScale);
        dimmer->setOpacity(kRoomDimmerOpacity);
        if (isPaperSkin()) dimmer->setColor(kBlack);
        m_pDimmer = addChild(std::move(dimmer), 0);
    }
    auto board = images.fnCreateImg("New_Resource/ui/board_popup_policy.png");
    // Without the board the rows, buttons and captions all stay null. The null checks in UIShow,
    // showBox and paintAgreeCaption cover that case.
    if (!board) return;
    board->setPosition(gridPoint(kPopupCentre));
    // A screen narrower or shorter than the design shrinks the board about its middle, so its frame stays whole.
    board->setScale(std::min(GameMath::fnScreenViewSizeScale(),
                             GameMath::fnFitVisibleWidth(board->getContentSize().width, kBoardMargin)));
    m_pBoard = addChild(std::move(board), 0);
    const Size size = m_pBoard->getContentSize();
    // Turns shares into places in the board's own units, so they hold whatever scale was set
    // above. On a board of 400 by 600, kAgreeAt becomes (124, 234).
    const auto at = [size](float x, float y) { return Vec2{size.width * x, size.height * y}; };

    m_pTitle = meta::addLabel(*m_pBoard, fmt::format("{} & {}", uiText(kTermsText), uiText(kPrivacyText)), "",
                              kTitleSize, at(0.5F, kTitleY));
    makeRow(m_terms, Document::Terms, kTermsY);
    makeRow(m_privacy, Document::Privacy, kPrivacyY);

    if (auto grey = images.fnCreateImg("ui/btn_popup_a0001.png")) {
        grey->setPosition(at(kAgreeAt.x, kAgreeAt.y));
        grey->setOpacity(kWaitingOpacity);
        m_pAgreeImage = m_pBoard->addChild(std::move(grey));
    }
    if (auto agree = meta::makeButton("btn_popup_b0001.png", "btn_popup_b0002.png", true,
                                      [this](TouchEventType type) { CBAgreeBtn(type); })) {
        agree->setPosition(at(kAgreeAt.x, kAgreeAt.y));
        m_pAgree = m_pBoard->addChild(std::move(agree));
    }
    // The caption hangs on the board and not on the button, so one label serves both the faded
    // picture and the button.
    m_pAgreeCaption = meta::addLabel(*m_pBoard, uiText(kAgreeText), "", kAnswerSize, at(kAgreeAt.x, kAgreeAt.y));
    if (auto decline = meta::makeButton("ui/btn_popup_a0001.png", "ui/btn_popup_a0001.png", false,
                                        [this](TouchEventType type) { CBDisAgreeBtn(type); })) {
        decline->setPosition(at(kDeclineAt.x, kDeclineAt.y));
        m_pDisagree = m_pBoard->addChild(std::move(decline));
    }
    m_pDisagreeCaption =
        meta::addLabel(*m_pBoard, uiText(kDeclineText), "", kAnswerSize, at(kDeclineAt.x, kDeclineAt.y));
    // The paper skin's answer buttons are coloured, so their captions are white there.
    if (isPaperSkin())
        for (Label* caption : {m_pAgreeCaption, m_pDisagreeCaption}) meta::paintWhite(caption);
}

// Needs m_pBoard. Each box's handler undoes what the box shows: a press on the ticked one unticks
// the row, a press on the empty one ticks it.
void UITermsOfUse::makeRow(tagUISlot& row, Document document, float y) {
    const Size size = m_pBoard->getContentSize();
    const bool terms = document == Document::Terms;
    row.ticked = m_pBoard->addChild(meta::makeButton(
        "New_Resource/ui/btn_check0002.png", "New_Resource/ui/btn_check0002.png", false,
        [this, terms](TouchEventType type) { terms ? CBTermsOfServiceBtn(type) : CBPrivacyPolicyBtn(type); }));
    row.empty = m_pBoard->addChild(
        meta::makeButton("New_Resource/ui/btn_check0001.png", "New_Resource/ui/btn_check0001.png", false,
                         [this, terms](TouchEventType type) {
                             terms ? CBTermsOfServiceBtnUnActivity(type) : CBPrivacyPolicyBtnUnActivity(type);
                         }));
    // Both boxes stand on the same spot; which of them shows is left to showBox, first called from
    // UIShow.
    for (Button* box : {row.ticked, row.empty})
        if (box) box->setPosition({size.width * kBoxX, size.height * y});
    row.label = meta::addLabel(*m_pBoard, uiText(terms ? kTermsText : kPrivacyText), "", kRowTextSize,
                               {size.width * kLabelX, size.height * y});
    // Anchored at its left edge, so the name starts at kLabelX whatever its length; the width
    // worked out below counts from there.
    row.label->setAnchorPoint({0, 0.5F});
    row.more = m_pBoard->addChild(meta::makeButton(
        "New_Resource/ui/btn_more_line.png", "New_Resource/ui/btn_more_line.png", false,
        [this, terms](TouchEventType type) { terms ? CBTermsOfServiceMoreBtn(type) : CBPrivacyPolicyMoreBtn(type); }));
    if (row.more) {
        row.more->setPosition({size.width * kMoreX, size.height * y});
        // The caption is centred on the button's normal picture, or on the button's own size when
        // it has none.
        const Node* face = row.more->getNormalImage();
        const Vec2 centre = face ? face->getContentSize().centre() : row.more->getContentSize().centre();
        row.moreCaption = meta::addLabel(*row.more, uiText(kReadText), "", kReadSize, centre);
        row.moreCaption->setColor(GameLabelMgr::warmCaptionColour());
        // The row's name shrinks to the room left of its read button.
        const float moreLeft = row.more->getPosition().x - 0.5F * row.more->getContentSize().width;
        // On a board 500 wide the name starts at 121 and the read button is centred at 403. If
        // that button is 100 wide, its left edge is at 353 and the name gets 353 - 121 - 16 = 216.
        GameLabelMgr::fnFitWidth(row.label, moreLeft - row.label->getPosition().x - kRowGap);
    }
}

// Sets the waiting state directly instead of through fnAgreeGate, so a change to what the gate
// shows or hides has to be made here too.
void UITermsOfUse::UIShow() {
    showBox(m_terms, false);
    showBox(m_privacy, false);
    if (m_pAgreeImage) m_pAgreeImage->setVisible(true);
    if (m_pAgree) m_pAgree->setVisible(false);
    paintAgreeCaption(false);
}

// Acts on the paper skin alone; elsewhere the caption keeps its colour in both states. White is
// put on first, and the ink replaces it while agree still waits.
void UITermsOfUse::paintAgreeCaption(bool ready) {
    if (!m_pAgreeCaption) return;
    if (!isPaperSkin()) return;
    meta::paintWhite(m_pAgreeCaption);
    if (!ready) m_pAgreeCaption->setColor(kWaitingInk);
}

void UITermsOfUse::showBox(tagUISlot& row, bool ticked) {
    if (row.ticked) row.ticked->setVisible(ticked);
    if (row.empty) row.empty->setVisible(!ticked);
}

// Only the end of a touch counts. The box must change before the gate runs, since the gate reads
// the boxes' visibility.
void UITermsOfUse::tick(tagUISlot& row, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    showBox(row, true);
    fnAgreeGate();
}

void UITermsOfUse::untick(tagUISlot& row, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    showBox(row, false);
    fnAgreeGate();
}

// With the terms ticked and the privacy row empty, both is false and the faded picture stays.
// Unticking either row later takes the button away again.
void UITermsOfUse::fnAgreeGate() {
    const bool both = !m_terms.isEmpty() && !m_privacy.isEmpty();
    if (m_pAgree) m_pAgree->setVisible(both);
    if (m_pAgreeImage) m_pAgreeImage->setVisible(!both);
    paintAgreeCaption(both);
}

void UITermsOfUse::openPage(Document document) {
    GameManager* manager = GameManager::_sm_SharedGameManager;
    if (!manager) return;
    // Only the exact code KR gets the first pair of pages; every other country gets the pair
    // ending in -En. Ticking a box does not depend on having opened its page.
    const bool korea = manager->getCountry() == "KR";
    const bool terms = document == Document::Terms;
    const char* path = korea ? (terms ? "/_hello/conf/Terms_of_Service.html" : "/_hello/conf/Privacy_Agreement.html")
                             : (terms ? "/conf/Terms_of_Service-En.html" : "/conf/Privacy_Agreement-En.html");
    manager->fnOpenURL(makerPage(path));
}

void UITermsOfUse::CBTermsOfServiceMoreBtn(TouchEventType type) {
    if (type == TouchEventType::Ended) openPage(Document::Terms);
}

void UITermsOfUse::CBPrivacyPolicyMoreBtn(TouchEventType type) {
    if (type == TouchEventType::Ended) openPage(Document::Privacy);
}

// The ticks are not asked for again here; the handler relies on the gate to show its button only
// while both are set.
void UITermsOfUse::CBAgreeBtn(TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    store().setBool("TermsOfUseCheck", true);
    // Committed before the manager is looked up, so the consent is kept even if there is no
    // manager to close the popup.
    store().commit();
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (!ui) return;
    ui->fnSetTermsOfUse(false);
    ui->setShowAskBox_WeekReward(true);
}

// TermsOfUseCheck is left as it was, and the host is asked to end the game even when there is no
// manager.
void UITermsOfUse::CBDisAgreeBtn(TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->fnSetTermsOfUse(false);
    callHost(host_method::KillApp);
}

} // namespace lumidor
