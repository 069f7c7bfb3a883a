#include "ui/meta/UILanguageChange.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/ScrollView.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "ui/PopupKit.h"
#include "ui/meta/MetaKit.h"

#include <algorithm>
#include <string_view>

namespace lumidor {
namespace {

constexpr int kTitleText = 325;
constexpr float kTitleSize = 40;
constexpr Size kTitleBox{480, 45};
constexpr int kTitleZ = 48;
constexpr Vec2 kBackPlace{60, 87};
/// The list shows six whole rows; the other two are a scroll away.
constexpr int kRowsInView = 6;
constexpr int kRowZ = 3;
constexpr int kLabelZ = 4;
constexpr float kLabelSize = 33;
constexpr Size kLabelBox{460, 50};
constexpr float kPaperLabelX = 0.53F;
constexpr Vec2 kCheckAt{0.3F, 0.5F};
// The list jumps by percent of its scroll range.
constexpr float kFullPercent = 100;

struct LanguageRow {
    std::string_view code;
    int text;
};
constexpr std::array<LanguageRow, UILanguageChange::kRows> kLanguageRows{{
    {"de", 500},
    {"en", 501},
    {"es", 502},
    {"ja", 503},
    {"ko", 504},
    {"pt", 505},
    {"ru", 506},
    {"zh", 507},
}};

/// Rows overlap by their clear edges, so each stands this far below the one before.
float rowStep() {
    return meta::rowImageHeight() - meta::kRowOverlap;
}

std::string currentCode() {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    return manager ? manager->currentLanguage() : std::string();
}

} // namespace

UILanguageChange::~UILanguageChange() {
    if (m_pList) m_pList->removeFromParent();
}

void UILanguageChange::initUI() {
    m_pDimmer = meta::addDimmer(*this);
    auto title = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(uiText(kTitleText), "bold", kTitleSize, kTitleBox);
    title->setPosition(gridPoint(meta::kTitlePlace));
    m_pTitle = addChild(std::move(title), kTitleZ);
    m_pBack = meta::addMenuItem(
        *this, meta::sheetLooks("btn_back_b0001.png", "btn_back_b0002.png"), [this] { menuCloseCallback_Cancel(); },
        kBackPlace);
    // The view holds whole rows, and the list ends half an overlap past the last row's step, so that at rest, at
    // either end or a row further in, the edges of the view fall between two cards.
    const float pitch = rowStep();
    m_pList = meta::addList(*this, pitch * kRowsInView, pitch * kRows + meta::kRowOverlap / 2);
    const Size inner = m_pList->getInnerContainerSize();
    const bool paper = isPaperSkin();
    for (int r = 0; r < kRows; ++r) {
        const auto at = static_cast<std::size_t>(r);
        auto lit = paper ? meta::makeButton("New_Resource/ui/slot_popup_on0001.png",
                                            "New_Resource/ui/slot_popup_on0002.png", false, nullptr)
                         : meta::makeButton("slot_popup_yellow0001.png", "slot_popup_yellow0002.png", true, nullptr);
        float rowY = inner.height;
        if (lit) {
            const Vec2 place = meta::rowPlace(inner, lit->getContentSize().height, r);
            lit->setPosition(place);
            rowY = place.y;
            if (paper)
                if (auto check =
                        GameImageMgr::getShareGameImageMgr()->fnCreateImg("New_Resource/ui/icon_check_01.png")) {
                    const Size size = lit->getContentSize();
                    check->setPosition({size.width * kCheckAt.x, size.height * kCheckAt.y});
                    lit->addChild(std::move(check));
                }
            m_highlights[at] = m_pList->addChild(std::move(lit), kRowZ);
        }
        auto pick = meta::makeButton("ui/slot_popup_gray0001.png", "ui/slot_popup_gray0002.png", false,
                                     [this, r](TouchEventType type) { CBLanguageChoise(r, type); });
        if (pick) {
            // The row's place follows the lit row's step, so both buttons stand on one line.
            const float step =
                m_highlights[at] ? m_highlights[at]->getContentSize().height : pick->getContentSize().height;
            pick->setPosition(
                {inner.width / 2, inner.height - step / 2 - (step - meta::kRowOverlap) * static_cast<float>(r)});
            rowY = pick->getPosition().y;
            m_choices[at] = m_pList->addChild(std::move(pick), kRowZ);
        }
        auto label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(uiText(kLanguageRows[at].text), "bold",
                                                                         kLabelSize, kLabelBox);
        label->setPosition({paper ? inner.width * kPaperLabelX : inner.width / 2, rowY});
        // Paper's rows are light cards, so their names keep the labels' ink there.
        if (!paper) label->setColor(kWhite);
        addSoftShadow(label.get());
        m_labels[at] = m_pList->addChild(std::move(label), kLabelZ);
    }
    markCurrent(false);
}

void UILanguageChange::UIShow() {
    markCurrent(true);
}

void UILanguageChange::markCurrent(bool jump) {
    const std::string current = currentCode();
    for (int r = 0; r < kRows; ++r) {
        const auto at = static_cast<std::size_t>(r);
        const bool here = kLanguageRows[at].code == current;
        if (here && jump) scrollToShow(r);
        if (m_highlights[at]) m_highlights[at]->setVisible(here);
        if (m_choices[at]) m_choices[at]->setVisible(!here);
    }
}

void UILanguageChange::scrollToShow(int row) {
    if (!m_pList) return;
    // The top row in view: the first, unless the row would then lie below the view.
    const int top = std::clamp(row - (kRowsInView - 1), 0, kRows - kRowsInView);
    const float offset = top == 0 ? 0 : rowStep() * static_cast<float>(top) + meta::kRowOverlap / 2;
    const float range = m_pList->getInnerContainerSize().height - m_pList->getContentSize().height;
    m_pList->jumpToPercentVertical(range > 0 ? std::min(kFullPercent, offset / range * kFullPercent) : 0);
}

void UILanguageChange::CBLanguageChoise(int row, TouchEventType type) {
    if (type != TouchEventType::Ended || row < 0 || row >= kRows) return;
    UIManager* ui = meta::touchingManager();
    GameManager* manager = GameManager::_sm_SharedGameManager;
    if (!ui || !manager) return;
    playClick();
    const std::string code(kLanguageRows[static_cast<std::size_t>(row)].code);
    manager->fnChangeLangeuage(code);
    manager->fnChangeLanguageUIUpdate();
    // This list and the button being handled are replaced here; nothing below touches them.
    ui->fnLanguageChange(true);
    if (GameBase* host = GameBase::getShareGameBase()) host->fnChangeLanguage();
    manager->ShowProgress(false);
}

void UILanguageChange::menuCloseCallback_Cancel() {
    if (!meta::touchingManager()) return;
    playClick();
    setVisible(false);
}

} // namespace lumidor
