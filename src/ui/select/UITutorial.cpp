/*
 * Fills one popup with the how-to-play pages of the selected game, of the album, or of the
 * number-link game opened at its second picture. fnPrepare picks among the three. Texts and dimmer
 * are made once in initUI and then repainted and reworded, while page views are thrown away and
 * rebuilt, so resetDimmerAndPlace has to run before a page applies its own tint or position. The
 * kPages table is indexed by the game's enum value, so its rows must keep the enum's order. Node
 * pointers held here do not own: the scene tree does, and fnDestroy must clear them when it
 * removes the views.
 */
#include "ui/select/UITutorial.h"

#include "core/GameManager.h"
#include "core/StageHost.h"
#include "core/UIManager.h"
#include "engine/Director.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/PageView.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "present/GameSound.h"
#include "ui/select/HudShared.h"
#include "ui/select/UIMainHud.h"

#include <algorithm>

namespace lumidor {

using namespace hud;

namespace {

/// The room kept clear beside the page's text on a screen narrower than it.
constexpr float kDescMargin = 16;
// Local draw order: the dimmer lies under the back button's menu, and the texts stand above both.
// The page views leave this order and use the global kPagesGlobalZ instead.
constexpr int kDimmerZ = 1;
constexpr int kCloseZ = 2;
constexpr int kTextZ = 10;
constexpr float kDimmerScale = 25;
constexpr int kTitleText = 56;
// The places from here on are design coordinates and go through GameManager::Change_Position
// before a node gets them.
constexpr Vec2 kTutorialTitlePlace{240, 761};
constexpr float kDescSize = 32;
constexpr Size kDescBox{692, 150};
constexpr Vec2 kDescPlace{240, 670};
constexpr Vec2 kDescRaised{240, 680};
// Deep enough to read on the paper skin's light dimmer.
constexpr Rgba kTitleOnPaper{127, 54, 4, 255};
constexpr Rgba kDescOnPaper{13, 79, 108, 255};
constexpr Rgba kDescOnNight{255, 202, 38, 255};
// White would vanish on the paper skin's light dimmer.
constexpr Rgb kDotOnPaper{22, 110, 150};
constexpr float kPageWidth = 720;
// The page's height as a share of the visible height: 960 visible gives a page 525 high.
constexpr float kPageHeightShare = 0.546875F;
constexpr Vec2 kPagesCentre{240, 440};
constexpr Vec2 kTwoPagesCentre{240, 420};
constexpr float kPagesGlobalZ = 200;
constexpr float kDotSpacing = -20;
constexpr float kDotDrop = 130;
constexpr Rgb kDotColor{128, 128, 128};
constexpr Rgb kSplatDimmer{219, 223, 225};
constexpr float kShakeAside = 15;
constexpr float kShakeOut = 0.25F;
constexpr float kShakeBack = 0.15F;
constexpr int kSecondPageText = 528;
constexpr int kAlbumText = 614;
// Line height for the raised games in their listed languages, and for the album in its own longer
// list.
constexpr float kTightLine = 36.7F;
constexpr float kGermanPipeLine = 30;

// clang-format off
constexpr std::array<HowToPlayPages, kGameCount> kPages{{
    {{"ui/howtodo/howtodo_numberlink.png", "ui/howtodo/howtodo_numberlink0002.png"}, {300, kSecondPageText}, false, {}, 0},
    {{"ui/howtodo/howtodo_hexablock.png", nullptr}, {301, 0}, false, {}, 0},
    {{"ui/howtodo/howtodo_oneline.png", nullptr}, {303, 0}, false, {}, 0},
    {{"ui/howtodo/howtodo_img01.png", nullptr}, {304, 0}, false, {}, 0},
    {{"ui/howtodo/howtodo_slide01.png", nullptr}, {302, 0}, false, {}, 0},
    {{"ui/howtodo/howtodo_reziviveduz.png", nullptr}, {301, 0}, false, {}, 0},
    {{"ui/howtodo/howtodo_fill.png", nullptr}, {305, 0}, false, {}, 0},
    {{"ui/howtodo/howtodo_pipe.png", nullptr}, {306, 0}, false, {"de"}, kGermanPipeLine},
    {{"ui/howtodo/howtodo_unblock.png", nullptr}, {307, 0}, false, {}, 0},
    {{"ui/howtodo/howtodo_maze.png", nullptr}, {308, 0}, true, {"en", "pt"}, kTightLine},
    {{"ui/howtodo/howtodo_hue.png", nullptr}, {309, 0}, true, {"en", "pt"}, kTightLine},
    {{"ui/howtodo/howtodo_uncross.png", nullptr}, {323, 0}, true, {"en", "pt"}, kTightLine},
    {{"ui/howtodo/howtodo_splat.png", nullptr}, {465, 0}, true, {"en", "pt"}, kTightLine},
    {{"ui/howtodo/howtodo_tangram.png", nullptr}, {310, 0}, true, {"en", "pt"}, kTightLine},
}};
// clang-format on
constexpr std::array<const char*, 2> kAlbumPicture{"ui/howtodo/howtodo_album.png", nullptr};
constexpr std::array<const char*, 3> kAlbumTightIn{"en", "es", "pt"};

// Unfilled slots of the array are null and are skipped, so a row with an empty list matches no
// language. Without a manager the answer is false as well.
bool languageIn(const std::array<const char*, 3>& codes) {
    const GameManager* manager = hub();
    if (!manager) return false;
    return std::ranges::any_of(codes,
                               [manager](const char* code) { return code && manager->currentLanguage() == code; });
}

// Read anew on each call, so a change of skin shows the next time the popup is reset.
bool paperSkin() {
    return GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin;
}

Size pageSize() {
    return {kPageWidth, director().getVisibleSize().height * kPageHeightShare};
}

} // namespace

// Null for a value that is no game, which would otherwise index past the array, and for a game
// whose pages are not built at the moment.
PageView* UITutorial::pages(EN_GAME_NAME game) const {
    return isGame(game) ? m_pGamePageView[static_cast<std::size_t>(game)] : nullptr;
}

void UITutorial::initUI() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    // The image may be missing, in which case m_pDimmer stays null; the other methods check for
    // that.
    if (std::unique_ptr<Sprite> dimmer = images.fnCreateImgAtCash("black_popup_small.png")) {
        dimmer->setScale(kDimmerScale);
        dimmer->setPosition(director().getVisibleOrigin() + director().getVisibleSize().asVec2() * 0.5F);
        m_pDimmer = addChild(std::move(dimmer), kDimmerZ);
    }
    std::unique_ptr<Label> title = labels.fnLabelCreate(text(kTitleText), "bold", kTitleSize, kTitleBox);
    title->setPosition(GameManager::Change_Position(kTutorialTitlePlace));
    m_pTitleLabel = addChild(std::move(title), kTextZ);
    // The first row's text only fills the label until setting_Tutorial puts in the selected
    // game's.
    std::unique_ptr<Label> desc = labels.fnLabelCreate(text(kPages[0].texts[0]), "bold", kDescSize, kDescBox);
    // Its lines keep to a screen narrower than the design.
    desc->setScale(GameMath::fnFitVisibleWidth(kDescBox.width, kDescMargin));
    desc->setPosition(GameManager::Change_Position(kDescPlace));
    m_pDescLabel = addChild(std::move(desc), kTextZ);
    Looks looks{images.fnCreateImgAtCash("btn_back_b0001.png"), images.fnCreateImgAtCash("btn_back_b0002.png")};
    auto back = std::make_unique<MenuItem>(std::move(looks), [this](MenuItem&) { menuCloseCallback_Yes(); });
    back->setPosition(bottomBar(kBackX));
    auto menu = std::make_unique<Menu>();
    menu->addChild(std::move(back));
    addChild(std::move(menu), kCloseZ);
    // Comes after the dimmer and labels exist, since it recolours, places and rewords them. Hiding
    // comes last, so the popup starts built but unseen.
    setting_Tutorial();
    setVisible(false);
}

bool UITutorial::UITouchBegan(const Touch&) {
    return m_pDimmer && m_pDimmer->isVisible();
}

// Nudges the dimmer 15 to the left and back. Both targets come from the visible area and not from
// where the dimmer is now, so repeated shows do not make it drift.
void UITutorial::UIShow() {
    if (!m_pDimmer) return;
    const Vec2 centre = director().getVisibleOrigin() + director().getVisibleSize().asVec2() * 0.5F;
    m_pDimmer->runAction(sequence({moveTo(kShakeOut, centre - Vec2{kShakeAside, 0}), moveTo(kShakeBack, centre)}));
}

void UITutorial::setVisible(bool visible) {
    UIBase::setVisible(visible);
    // Without a manager, or when the popup found is not a UIMainHud, only this popup's own
    // visibility changes.
    if (UIManager* ui = UIManager::_sm_SharedUIManager)
        if (auto* hud = dynamic_cast<UIMainHud*>(ui->popup(Popup::MainHud))) hud->fnStageTitleCovered(visible);
}

// A type outside the three cases leaves the popup as it was.
void UITutorial::fnPrepare(const PopupContent& content) {
    switch (static_cast<TutorialPage>(content.type)) {
    case TutorialPage::Album: fnAlbumTutorialShow(); break;
    case TutorialPage::SecondPage: fnNumberLinkTutorialSecondPage(); break;
    case TutorialPage::RunningGame: setting_Tutorial(); break;
    }
}

// Adds one page per non-null picture and hands the view to this node, returning a pointer that the
// caller must store for fnDestroy to find. The centre is a design coordinate; half the page size
// is taken off after conversion because the view is placed by its corner.
PageView* UITutorial::buildPages(const std::array<const char*, 2>& pictures, Vec2 centre, bool albumScale) {
    const Size size = pageSize();
    auto view = std::make_unique<PageView>(size);
    view->setClippingEnabled(false);
    view->setPosition(GameManager::Change_Position(centre) - size.asVec2() * 0.5F);
    view->setGlobalZOrder(kPagesGlobalZ);
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    for (const char* picture : pictures) {
        if (!picture) continue;
        // The page is added before its picture is loaded, so a picture that fails leaves an empty
        // page and the later ones keep their index.
        Node* page = view->addPage();
        std::unique_ptr<Sprite> image = images.fnCreateImg(picture, false, false);
        if (!image) continue;
        image->setPosition(size.asVec2() * 0.5F);
        const float height = image->getContentSize().height;
        // Album pictures follow the screen's scale whatever their height. Others are only ever
        // shrunk: a picture 700 high on a page 525 high gets 0.75, and one 400 high keeps its
        // size.
        if (albumScale)
            image->setScale(GameMath::fnScreenViewSizeScale());
        else if (height > size.height)
            image->setScale(size.height / height);
        image->setGlobalZOrder(kPagesGlobalZ);
        page->addChild(std::move(image));
    }
    return addChild(std::move(view));
}

PageView* UITutorial::buildNumberLinkPages() {
    PageView* view = buildPages(kPages[VUVERIDUR].pictures, kTwoPagesCentre, false);
    // Only these two pages show their dots, and only they turn the description.
    PageView::Indicator& dots = view->indicator();
    dots.dot = GameImageMgr::getShareGameImageMgr()->frameOf("ui/howtodo/howtodo_scroll_dot_on.png");
    dots.color = kDotColor;
    dots.selectedColor = paperSkin() ? kDotOnPaper : kWhite;
    dots.spacing = kDotSpacing;
    dots.offset.y -= kDotDrop;
    view->setTurnListener([this](PageView& sender) { pageViewEvent(sender); });
    // The view is not stored in its slot yet, so pageViewEvent would ignore a turn reported from
    // here.
    view->setCurrentPageIndex(0);
    m_pGamePageView[VUVERIDUR] = view;
    return view;
}

// Undoes what an earlier page left behind: the dimmer's tint, the raised description and the
// colours of another skin. The line height is not among them.
void UITutorial::resetDimmerAndPlace() {
    if (m_pDimmer) {
        m_pDimmer->setColor(kWhite);
        m_pDimmer->setOpacity(255);
    }
    if (m_pDescLabel) m_pDescLabel->setPosition(GameManager::Change_Position(kDescPlace));
    paintTexts(!paperSkin());
}

void UITutorial::paintTexts(bool onDark) {
    if (m_pTitleLabel) paint(*m_pTitleLabel, onDark ? Rgba(kWhite) : kTitleOnPaper);
    if (m_pDescLabel) paint(*m_pDescLabel, onDark ? kDescOnNight : kDescOnPaper);
}

// Rebuilds the popup for the selected game. With no game selected it stops after the clean-up,
// leaving no pages and the description's last text.
void UITutorial::setting_Tutorial() {
    fnDestroy();
    resetDimmerAndPlace();
    // NO_GAME stands for a missing hub too; the later uses of hub() rely on isGame turning it
    // away.
    const EN_GAME_NAME game = hub() ? hub()->getEN_Select_Game() : NO_GAME;
    if (!isGame(game)) return;
    if (StageHost* host = hub()->stageHost()) host->tutorialGuideAgain();
    // Must follow resetDimmerAndPlace, which paints the dimmer white.
    if (game == ROLLER_SPLAT && m_pDimmer) m_pDimmer->setColor(kSplatDimmer);
    const HowToPlayPages& row = kPages[static_cast<std::size_t>(game)];
    if (game == VUVERIDUR)
        buildNumberLinkPages();
    else
        m_pGamePageView[static_cast<std::size_t>(game)] = buildPages(row.pictures, kPagesCentre, false);
    if (!m_pDescLabel) return;
    if (row.raised) m_pDescLabel->setPosition(GameManager::Change_Position(kDescRaised));
    // The line height stays once set, until the popup is made again.
    const bool tight = row.lineHeight > 0 && languageIn(row.tightIn);
    // Rows that are not raised take the line height before the text, raised ones after it. The
    // pipe row in "de" sets 30 first; the maze row in "en" sets 36.7 last. A row with height 0
    // touches neither.
    if (tight && !row.raised) m_pDescLabel->setLineHeight(row.lineHeight);
    m_pDescLabel->setString(text(row.texts[0]));
    if (tight && row.raised) m_pDescLabel->setLineHeight(row.lineHeight);
}

// Keeps the number-link pages if they are already built and only turns them. For another game it
// resets the colours and place and leaves the pages alone.
void UITutorial::fnNumberLinkTutorialSecondPage() {
    resetDimmerAndPlace();
    if (!hub() || hub()->getEN_Select_Game() != VUVERIDUR) return;
    PageView* view = m_pGamePageView[VUVERIDUR] ? m_pGamePageView[VUVERIDUR] : buildNumberLinkPages();
    view->setCurrentPageIndex(1);
    // Set here directly, so the text is right even if turning the page by code does not call the
    // listener.
    if (m_pDescLabel) m_pDescLabel->setString(text(kSecondPageText));
}

// Does not depend on the selected game; the game's pages are removed first so that the two views
// never overlap.
void UITutorial::fnAlbumTutorialShow() {
    fnDestroy();
    resetDimmerAndPlace();
    m_pAlbumPageView = buildPages(kAlbumPicture, kPagesCentre, true);
    if (m_pDescLabel) {
        m_pDescLabel->setString(text(kAlbumText));
        if (languageIn(kAlbumTightIn)) m_pDescLabel->setLineHeight(kTightLine);
    }
}

// Removes whatever views exist and may be called when there are none. The loop takes each slot by
// reference so that the null reaches the array; a copy would leave dangling pointers.
void UITutorial::fnDestroy() {
    for (PageView*& view : m_pGamePageView) {
        if (view) view->removeFromParent();
        view = nullptr;
    }
    if (m_pAlbumPageView) m_pAlbumPageView->removeFromParent();
    m_pAlbumPageView = nullptr;
    // Runs after the views are gone, as their pictures count as used until then.
    director().textures().removeUnusedTextures();
}

// Keeps the description in step with the page turned to, ignoring any view but the one now stored.
// Index 1 shows text 528, any other index the game's first text.
void UITutorial::pageViewEvent(PageView& sender) {
    if (&sender != m_pGamePageView[VUVERIDUR] || !m_pDescLabel) return;
    m_pDescLabel->setString(text(sender.getCurrentPageIndex() == 1 ? kSecondPageText : kPages[VUVERIDUR].texts[0]));
}

// Does nothing while the manager has touches switched off, or when there is no manager.
void UITutorial::menuCloseCallback_Yes() {
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    if (!ui || !ui->isTouchEnabled()) return;
    if (hub() && !hub()->getSoundOff()) director().audio().playEffect(kButtonSound);
    // Puts the selected game's pages back before hiding, so an album or second page does not
    // linger until the next opening.
    setting_Tutorial();
    setVisible(false);
}

} // namespace lumidor
