// The HUD's construction, its element sets for the four screens and its re-layout.
#include "ui/select/UIMainHud.h"

#include "data/CGameDataMgr.h"
#include "data/DesignRecords.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "present/TextFormat.h"
#include "ui/select/HudShared.h"

#include <fmt/format.h>

namespace lumidor {

using namespace hud;

namespace hud {

// Builds the HUD's nodes once and then reuses them for four screens by switching visibility, texts
// and positions. initUI runs the builders, which hand the nodes to the scene tree and keep plain
// pointers to them, and then enters the game-select mode. setShow_MainHud is the switch: it stores
// the mode, shows that mode's elements, rewrites the titles and starts the slides. The stored mode
// and two "covered" flags meet in showTopTexts, so covering a text and changing screen cannot undo
// each other. Some images may fail to load, so the code after construction expects null pointers.
// Resetting_Position computes the places again without changing the mode.
float bannerHeight() {
    const GameManager* manager = hub();
    return manager ? manager->getBannerHeight() : 0;
}

Vec2 grid(Vec2 point) {
    return GameManager::Change_Position(point);
}

// Adds the banner height before the grid conversion, so the whole row stands above a banner and
// sits lower when the height is 0. The result is a snapshot: nodes must be placed again after the
// banner height changes.
Vec2 bottomBar(float x, float offset) {
    return grid({x, bannerHeight() + kBottomBarY + offset});
}

// A separate conversion from grid. The coin counter and the stage reward button use this one, so
// their place constants must not be passed through grid instead.
Vec2 design(Vec2 point) {
    return GameMath::fnDisPlaySizeToPos(point);
}

// Sets both colours, so a tint the label got at creation is replaced and does not stay beside the
// new text colour.
void paint(Label& label, Rgba color) {
    label.setColor(kWhite);
    label.setTextColor(color);
}

// The delay comes first in the sequence, so the node waits at its starting place before the
// elastic move begins.
Action slideIn(Vec2 to, float wait) {
    return sequence({delay(wait), easeElasticOut(moveTo(kSlideTime, to), kElasticPeriod)});
}

// Without a manager this gives NO_GAME, so callers need no null check of their own.
EN_GAME_NAME selectedGame() {
    const GameManager* manager = hub();
    return manager ? manager->getEN_Select_Game() : NO_GAME;
}

eGAME_TYPE playMode() {
    const GameManager* manager = hub();
    return manager ? manager->getGameType() : eGAME_TYPE::None;
}

std::string text(int index) {
    const GameManager* manager = hub();
    return manager ? manager->textAt(index) : std::string();
}

// Goes from the game's record to a text index and from there to the text. An unknown game, a
// negative package or one past the end gives an empty string: with three entries, packages 0 to 2
// are valid and 3 is not.
std::string packageName(EN_GAME_NAME game, EN_PACKAGE_NAME package) {
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
    if (!info || package < 0 || package >= static_cast<int>(info->PackageNameIndex.size())) return {};
    return text(info->PackageNameIndex[static_cast<std::size_t>(package)]);
}

} // namespace hud

namespace {

// Higher values draw on top among siblings. On the HUD the caption text (103) lies over both
// caption boards (101 and 102), which lie over the counters (100). kLevelZ counts inside the
// gauge, where it puts the level over the star.
constexpr int kFrameZ = 0;
constexpr int kCounterZ = 100;
constexpr int kLevelZ = 101;
constexpr int kCaptionBoardZ = 101;
constexpr int kCaptionBoard2Z = 102;
constexpr int kCaptionZ = 103;
constexpr float kHelpScale = 0.9F;
// Both hand values are fractions, not pixels: this one of the hand's own size, the next of the
// help button's size. The hand's anchor is pinned to that point of the button.
constexpr Vec2 kHandAnchor{0.16875F, 0.74375F};
constexpr Vec2 kHandOnHelp{0.725F, 0.3F};
constexpr float kHintCoinScale = 0.5F;
constexpr float kHintPriceSize = 18;
constexpr Size kHintPriceBox{60, 20};
constexpr float kCoinSize = 30;
constexpr float kCoinIconRise = 2;
// These places are in the gauge background's own coordinates, so a negative x puts the star partly
// beyond its left edge and the parts slide along with the background.
constexpr Vec2 kGaugeStarPlace{-8, 38};
constexpr Vec2 kGaugeBarPlace{103, 32};
// The level stands in the middle of the star's body, between its shoulders and the notch of its legs, and a
// level of three figures shrinks to the body's width.
constexpr Vec2 kLevelPlace{-8, 37};
constexpr float kLevelSize = 30;
constexpr float kLevelWidest = 34;
constexpr float kDailyStepSize = 31;
constexpr float kDailyGameSize = 28;
constexpr Rgba kDailyStepColor{192, 229, 59, 255};
constexpr Rgba kDailyStepOnPaper{20, 128, 90, 255};
constexpr Rect kCaptionBoardRect{{0, 0}, {720, 150}};
constexpr float kCaptionSize = 30;
constexpr Size kCaptionBox{720, 150};
// The marks are placed by fractions of the button's size, so they keep their relative spot if the
// button art changes size.
constexpr Vec2 kAlbumMarkOnButton{0.9F, 0.6F};
constexpr Vec2 kMissionMarkOnButton{0.9F, 0.79F};
constexpr Vec2 kMissionMarkOnButtonRow{0.96F, 0.7F};
constexpr Vec2 kMissionEventPlace{2, 73};
constexpr float kMissionEventScale = 0.38F;
constexpr float kEventTextSize = 24;
// The order matters: entry 0 belongs to lamp "a" and entry 3 to lamp "d", running clockwise from
// the top left in the button's coordinates.
constexpr std::array<Vec2, 4> kLampPlaces{{{19, 77}, {77, 77}, {77, 19}, {19, 19}}};
constexpr int kStageListTitleText = 76;

// In this build category the shop and more-games buttons stay hidden, and the remaining
// game-select buttons get their own scale.
bool editionRow() {
    const GameManager* manager = hub();
    return manager && manager->getBuildCategory() == eBUILD_CATEGORY::NoAccount;
}

// Asks for the current event at each call. The badge nodes are created only if an event runs while
// the bar is built; later calls just hide them or show them again.
bool eventRunning() {
    const int event = GameData::getShareGameData()->fnGetCurrentEventInfo();
    return event == 1 || event == 2;
}

// Accepts null, which lets the mode switch name every element without checking which images
// loaded.
void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

} // namespace

bool UIMainHud::UITouchBegan(const Touch& touch) {
    // Without a background image the HUD claims no touch.
    if (!m_pFrameImg) return false;
    return Rect{{0, 0}, m_pFrameImg->getContentSize()}.contains(touch.location);
}

// The image argument is a stem: "btn_home" loads "btn_home0001.png" and "btn_home0002.png". The
// disabled look is a full file name instead, and when empty the button has none. Each button gets
// a menu of its own at the origin, so its position reads as HUD coordinates, and z orders that
// menu among the HUD's children.
MenuItem* UIMainHud::addMenuButton(const std::string& image, void (UIMainHud::*callback)(), Vec2 place, int z,
                                   const std::string& disabled) {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    Looks looks{images->fnCreateImgAtCash(image + "0001.png"), images->fnCreateImgAtCash(image + "0002.png"),
                disabled.empty() ? nullptr : images->fnCreateImgAtCash(disabled)};
    auto item = std::make_unique<MenuItem>(std::move(looks), [this, callback](MenuItem&) { (this->*callback)(); });
    item->setPosition(place);
    auto menu = std::make_unique<Menu>();
    menu->setPosition({0, 0});
    // The pointer is taken before the menu is moved into the HUD. It stays valid for as long as
    // the menu keeps the item, and the caller does not own it.
    MenuItem* made = menu->addChild(std::move(item));
    addChild(std::move(menu), z);
    return made;
}

// Returns null when the image cannot be made, and adds nothing to the parent then. Otherwise the
// parent owns the sprite and the result is only a reference to it.
Sprite* UIMainHud::addFile(Node& parent, const std::string& path, Vec2 place, int z) {
    std::unique_ptr<Sprite> sprite = GameImageMgr::getShareGameImageMgr()->fnCreateImg(path, false, false);
    if (!sprite) return nullptr;
    sprite->setPosition(place);
    return parent.addChild(std::move(sprite), z);
}

Label* UIMainHud::addLabel(const std::string& text, float size, Size box, Vec2 place, int z) {
    std::unique_ptr<Label> label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text, "bold", size, box);
    label->setPosition(place);
    return addChild(std::move(label), z);
}

void UIMainHud::initUI() {
    const Size visible = director().getVisibleSize();
    const Vec2 origin = director().getVisibleOrigin();
    logInfo("### visibleSize x = {:f}, visibleSize y = {:f}, origin x = {:f}  origin y = {:f}, ###", visible.width,
            visible.height, origin.x, origin.y);
    m_pFrameImg = addFile(*this, "ui/bg_main_a0001.png", origin + visible.asVec2() * 0.5F, kFrameZ);
    if (m_pFrameImg) {
        const Size frame = m_pFrameImg->getContentSize();
        // Stretches the background to fill the visible area, each axis on its own: a 720x1280
        // image on a 720x1440 screen gets scales 1 and 1.125. The size check keeps an empty image
        // from dividing by zero.
        if (frame.width > 0 && frame.height > 0)
            m_pFrameImg->setScale(visible.width / frame.width, visible.height / frame.height);
    }
    m_vecTopNodes.clear();
    m_vecBottomNodes.clear();
    // The bottom bar goes first because buildTopBar lists the help button, made here, among the
    // top nodes.
    buildBottomBar();
    buildTopBar();
    buildGameSelectBar();
    buildTitles();
    // Has to follow all four builders, since the mode switch reaches into the nodes of each.
    setShow_MainHud(kGameSelectMode);
    setting_ReFlash_Hint_Count();
    // The key is what fnDestroy uses to stop this update, so the two strings must stay the same.
    schedule("setting_Info", [this](float dt) { setting_Info(dt); });
    setting_ReFlash_Exp_HintCount();
    if (UIManager* ui = popups())
        if (UIBase* missions = ui->popup(Popup::Mission)) missions->fnRefresh();
    fnRouletBtnInit();
    fnStageClearRewardInit();
}

void UIMainHud::buildBottomBar() {
    m_pHomeBtn = addMenuButton("btn_home", &UIMainHud::menuCloseCallback_Home, bottomBar(kHomeX), 2);
    m_pResetBtn = addMenuButton("btn_reset", &UIMainHud::menuCloseCallback_Reset, bottomBar(kResetX), 3);
    m_pVideoBtn =
        addMenuButton("btn_adv", &UIMainHud::menuCloseCallback_Movie, bottomBar(kVideoX), 3, "btn_adv_off.png");
    m_pGameOptionBtn =
        addMenuButton("btn_option", &UIMainHud::menuCloseCallback_Game_Option, bottomBar(kGameOptionX), 4);
    // The help button is placed through grid, not bottomBar, so the banner height does not move
    // it, and it is listed with the top nodes.
    m_pQuestItemMenuBtn = addMenuButton("btn_help", &UIMainHud::menuCloseCallback_Quest, grid(kHelpPlace), 4);
    m_pQuestItemMenuBtn->setScale(kHelpScale);
    // The hands are children of the button, so their place is worked out from its unscaled size;
    // kHelpScale then shrinks button and hands together.
    const Size help = m_pQuestItemMenuBtn->getContentSize();
    const Vec2 handPlace{help.width * kHandOnHelp.x, help.height * kHandOnHelp.y};
    // Loops over the addresses of the two members, so the new sprite can be stored through the
    // pointer and the same address tells which file to load.
    for (Sprite** hand : {&m_pHelpHand1, &m_pHelpHand2}) {
        const char* file = hand == &m_pHelpHand1 ? "ui/img_hand0001.png" : "ui/img_hand0002.png";
        *hand = addFile(*m_pQuestItemMenuBtn, file, handPlace);
        if (!*hand) continue;
        (*hand)->setAnchorPoint(kHandAnchor);
        (*hand)->setVisible(false);
    }
    m_pUndoBtn = addMenuButton("btn_cancel", &UIMainHud::menuCloseCallback_Undo, bottomBar(kUndoX), 4);
    m_pHintBtn = addMenuButton("btn_hint", &UIMainHud::menuCloseCallback_Hint, bottomBar(kHintX), 5);
    if (std::unique_ptr<Sprite> coin = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("icon_coin_a0001.png")) {
        coin->setScale(kHintCoinScale);
        coin->setPosition(bottomBar(kHintCoinX, kHintCoinLift));
        m_pHintCoinImg = addChild(std::move(coin), kCounterZ);
    }
    m_pHintCostLabel = addChild(GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
                                    std::to_string(kHintCost), "", kHintPriceSize, kHintPriceBox, HAlign::Left),
                                kCounterZ);
    // Needs both the label and the coin, if there is one, because the price is placed from the
    // coin's position and width.
    placeHintPrice();
    m_vecBottomNodes = {m_pHomeBtn, m_pResetBtn, m_pVideoBtn, m_pGameOptionBtn, m_pUndoBtn, m_pHintBtn};
    // The coin image is the one entry that may be missing, so it is added separately to keep null
    // out of the list.
    if (m_pHintCoinImg) m_vecBottomNodes.push_back(m_pHintCoinImg);
    m_vecBottomNodes.push_back(m_pHintCostLabel);
}

void UIMainHud::buildTopBar() {
    GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    m_pCoinLabel = addChild(labels.fnLabelCreate("0", "bold", kCoinSize, {}, HAlign::Right), kCounterZ);
    // Anchored at its right edge, the number grows to the left as digits are added. placeCoinIcon
    // relies on this when it subtracts the label's width.
    m_pCoinLabel->setAnchorPoint({1, 0.5F});
    m_pCoinLabel->setPosition(design(kCoinCounterPlace));
    if (std::unique_ptr<Sprite> coin = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("icon_coin_a0001.png"))
        m_pCoinImg = addChild(std::move(coin), kCounterZ);
    placeCoinIcon();
    // The star, the bar and the level label hang on this background. If it fails to load none of
    // them is made, and writeLevel and the slides skip them.
    if (std::unique_ptr<Sprite> back = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("gage_small_back.png")) {
        back->setPosition(grid(kGaugePlace));
        m_pExpGaugeBack = addChild(std::move(back), kCounterZ);
        if (std::unique_ptr<Sprite> star =
                GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("gage_small_star.png")) {
            star->setPosition(kGaugeStarPlace);
            m_pExpGaugeBack->addChild(std::move(star), kCounterZ);
        }
        // This sprite only lends its frame to the progress bar and is released at the end of the
        // block. A missing image leaves the bar with an empty frame.
        const std::unique_ptr<Sprite> fill =
            GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("gage_small_gage.png");
        auto gauge =
            std::make_unique<ProgressTimer>(fill ? fill->getSpriteFrame() : SpriteFrame{}, ProgressTimer::Type::Bar);
        // Change along x alone, with the midpoint at x = 0, makes the bar fill from left to right
        // at full height.
        gauge->setBarChangeRate({1, 0});
        gauge->setMidpoint({0, 0.5F});
        gauge->setPosition(kGaugeBarPlace);
        m_pExpGauge = m_pExpGaugeBack->addChild(std::move(gauge));
        std::unique_ptr<Label> level = labels.fnLabelCreate("10", "bold", kLevelSize);
        if (GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin) paint(*level, kWhite);
        level->setPosition(kLevelPlace);
        m_pLevelLabel = m_pExpGaugeBack->addChild(std::move(level), kLevelZ);
    }
    // Replaces the placeholder level with the saved one before anything is shown.
    writeLevel();
    m_pStageTitleLabel = addLabel("", kTitleSize, kTitleBox, grid(kStageTitlePlace), kCounterZ);
    m_pDailyStepLabel = addLabel("Daily Mission Step 1 (1/4)", kDailyStepSize, {}, grid(kDailyStepPlace), 0);
    // White and lime would fade into the paper skin's light bar, so there the two take its ink and its deep green.
    const bool paper = GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin;
    paint(*m_pDailyStepLabel, paper ? kDailyStepOnPaper : kDailyStepColor);
    m_pDailyGameLabel = addLabel("Number Link", kDailyGameSize, {}, grid(kDailyGamePlace), 0);
    if (!paper) paint(*m_pDailyGameLabel, kWhite);
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // Pairs each member's address with its file and layer, so a board that cannot be made leaves
    // its pointer as it was and the other is still built.
    for (auto [board, file, z] : {std::tuple{&m_pTutoTextImg, "ui/text_tuto.png", kCaptionBoardZ},
                                  std::tuple{&m_pTutoTextImg2, "ui/text_tuto_2.png", kCaptionBoard2Z}}) {
        std::unique_ptr<Sprite> made = Sprite::create(images.fnTransformToFitTheTheme(file), kCaptionBoardRect);
        if (!made) continue;
        made->setVisible(false);
        *board = addChild(std::move(made), z);
    }
    m_pTutoLabel = addChild(labels.fnLabelCreate("", "", kCaptionSize, kCaptionBox), kCaptionZ);
    m_pTutoLabel->setVisible(false);
    m_vecTopNodes = {m_pQuestItemMenuBtn, m_pCoinImg,        m_pCoinLabel,     m_pExpGaugeBack,
                     m_pStageTitleLabel,  m_pDailyStepLabel, m_pDailyGameLabel};
    // The coin image and the gauge background can be null here, and users of the list should not
    // have to check.
    std::erase(m_vecTopNodes, nullptr);
}

void UIMainHud::buildGameSelectBar() {
    m_pAlbumBtn = addMenuButton("btn_Collet", &UIMainHud::menuCloseCallback_Album, bottomBar(kAlbumX), 2);
    const Size album = m_pAlbumBtn->getContentSize();
    if ((m_pAlbumIndication = addFile(*m_pAlbumBtn, "New_Resource/ui/mission_mark_exclam.png",
                                      {album.width * kAlbumMarkOnButton.x, album.height * kAlbumMarkOnButton.y}))) {
        // Anchored at the bottom middle, the mark stands on its point and extends upwards from it.
        m_pAlbumIndication->setAnchorPoint({0.5F, 0});
        m_pAlbumIndication->setVisible(false);
    }
    m_pMailBtn = addMenuButton("btn_mail", &UIMainHud::menuCloseCallback_Email, bottomBar(kMailX), 3);
    m_pMissionBtn = addMenuButton("btn_mission_on", &UIMainHud::menuCloseCallback_Mission, bottomBar(kMissionX), 3);
    if (eventRunning()) {
        if ((m_pMissionEventImg = addFile(*m_pMissionBtn, "New_Resource/ui/event_marka.png", kMissionEventPlace, 10)))
            m_pMissionEventImg->setScale(kMissionEventScale);
        std::unique_ptr<Label> x2 = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate("X2", "bold", kEventTextSize);
        GameLabelMgr::getShareGameLabelMgr()->fnCreateOutLine(x2.get(), {0, 0, 0, 85}, 0, {0, 0, 0, 85}, {2, -2});
        // White on the red seal in either skin; paper's ink would not read on it.
        x2->setColor(kWhite);
        x2->setPosition(kMissionEventPlace);
        m_pMissionEventLabel = m_pMissionBtn->addChild(std::move(x2), 11);
    }
    const Size mission = m_pMissionBtn->getContentSize();
    // The mark is a child of the mission button, so the row scale set further down applies to it
    // as well.
    const Vec2 mark = editionRow() ? kMissionMarkOnButtonRow : kMissionMarkOnButton;
    if ((m_pMissionIndication = addFile(*m_pMissionBtn, "New_Resource/ui/mission_mark_exclam.png",
                                        {mission.width * mark.x, mission.height * mark.y})))
        m_pMissionIndication->setVisible(false);
    m_pShopBtn = addMenuButton("btn_shop", &UIMainHud::menuCloseCallback_Shop, bottomBar(kShopX), 4);
    m_pOptionBtn = addMenuButton("btn_option", &UIMainHud::menuCloseCallback_Option, bottomBar(kOptionX), 5);
    // Shop and option wait for setModeVisibility to show them. The mail button stays hidden there
    // too, in every mode.
    for (MenuItem* hidden : {m_pMailBtn, m_pShopBtn, m_pOptionBtn}) hidden->setVisible(false);
    if (editionRow())
        for (MenuItem* row : {m_pOptionBtn, m_pMissionBtn, m_pAlbumBtn}) row->setScale(kEditionRowScale);
    m_pMoreGameBtn =
        addMenuButton("btn_newgame", &UIMainHud::menuCloseCallback_MoreGame, bottomBar(kMoreGameX, kMoreGameLift), 5);
    // The paper skin gets no lamps. This return leaves the whole method, so anything that every
    // skin needs must be built above it.
    if (GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin) return;
    for (std::size_t i = 0; i < kLampPlaces.size(); ++i) {
        // The sum is an integer, and without the cast to char it would be formatted as a number: i
        // = 0 has to give "a", not "97".
        const std::string frame = fmt::format("btn_newgame_lamp_{}.png", static_cast<char>('a' + i));
        std::unique_ptr<Sprite> lamp = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(frame);
        if (!lamp) continue;
        lamp->setPosition(kLampPlaces[i]);
        lamp->setOpacity(0);
        m_vecMoreGameLamps.push_back(m_pMoreGameBtn->addChild(std::move(lamp)));
        // Starts the lamp action once, after the first lamp that really loaded, so a missing "a"
        // image does not prevent it. Lamps that follow are added when it has already been started.
        if (m_vecMoreGameLamps.size() == 1) fnMoreGameAction(nullptr);
    }
}

void UIMainHud::buildTitles() {
    const std::string stages = text(kStageListTitleText);
    m_pBackBtn = addMenuButton("btn_back_b", &UIMainHud::menuCloseCallback_Back, bottomBar(kBackX), 2);
    // Both titles share one place and the same starting text. setModeVisibility shows at most one
    // of them, and the list modes write the real text.
    m_pPackageTitleLabel = addLabel(stages, kTitleSize, kTitleBox, grid(kTitlePlace), kCounterZ);
    m_pGameTitleLabel = addLabel(stages, kTitleSize, kTitleBox, grid(kTitlePlace), kCounterZ);
}

// Sets the icon against the left end of the number. With the counter's right edge at x = 600, a
// text 90 wide and an icon 40 wide at scale 1, the icon's centre goes to 600 - 90 - 20 = 490. Call
// it again after the number or the counter's position changes.
void UIMainHud::placeCoinIcon() {
    if (!m_pCoinLabel || !m_pCoinImg) return;
    const Vec2 counter = m_pCoinLabel->getPosition();
    m_pCoinImg->setPosition({counter.x - m_pCoinLabel->getContentSize().width -
                                 0.5F * m_pCoinImg->getContentSize().width * m_pCoinImg->getScale(),
                             counter.y + kCoinIconRise});
}

void UIMainHud::placeHintPrice() {
    if (!m_pHintCostLabel) return;
    // Without a coin image the price starts from the spot the coin would have had, with no half
    // width added.
    const Vec2 coin = m_pHintCoinImg ? m_pHintCoinImg->getPosition() : bottomBar(kHintCoinX, kHintCoinLift);
    const float half = m_pHintCoinImg ? 0.5F * m_pHintCoinImg->getContentSize().width : 0;
    m_pHintCostLabel->setPosition({coin.x + half + kHintPriceGap, coin.y});
}

// Old actions are stopped before the jump to the start, or an unfinished slide would go on moving
// the node against the new one. The start may also lie below the target, as it does for the back
// button.
void UIMainHud::slideFromAbove(Node* node, Vec2 from, Vec2 to) {
    if (!node) return;
    node->stopAllActions();
    node->setPosition(from);
    node->runAction(slideIn(to, kSlideWait));
}

// Level and bar come from the same experience value, so they cannot disagree. Nothing is written
// unless both nodes exist.
void UIMainHud::writeLevel() {
    if (!m_pLevelLabel || !m_pExpGauge) return;
    const CGameDataMgr& data = *CGameDataMgr::getShareGameDataManager();
    const int experience = UserSaveData::getInstance()->m_nExp;
    m_pLevelLabel->setString(fmt::format("{}", data.getLevel_at_Exp(experience)));
    // Has to follow setString, because the fit depends on the width of the text just written.
    GameLabelMgr::fnFitWidth(m_pLevelLabel, kLevelWidest);
    m_pExpGauge->setPercentage(data.getPercent_at_Exp(experience));
}

// The flag is stored in any mode, but the texts are redrawn only in the four known ones. In
// another mode it takes effect at the next switch to a known mode.
void UIMainHud::fnCoinCounterCovered(bool covered) {
    m_bCoinCounterCovered = covered;
    if (m_nHudMode >= kGameSelectMode && m_nHudMode <= kInStageMode) showTopTexts(m_nHudMode);
}

// Covers the normal stage title and the two daily lines alike, since showTopTexts applies this
// flag to all three.
void UIMainHud::fnStageTitleCovered(bool covered) {
    m_bStageTitleCovered = covered;
    if (m_nHudMode >= kGameSelectMode && m_nHudMode <= kInStageMode) showTopTexts(m_nHudMode);
}

void UIMainHud::setShow_MainHud(int mode) {
    m_nHudMode = mode;
    // A clear's pending hide belongs to the stage that was left.
    if (m_pClearHideTimer) m_pClearHideTimer->stopAllActions();
    setVisible(true);
    if (UIManager* ui = popups()) ui->setScreenViewType(mode);
    // Entering a stage clears help hands left from an earlier one; every other mode clears the
    // tutorial captions.
    if (mode == kInStageMode)
        stopHelpHands();
    else
        hideCaptions();
    // A mode outside the four is still stored and passed to the popups, but the elements keep the
    // visibility of the previous screen.
    if (mode < kGameSelectMode || mode > kInStageMode) return;
    setModeVisibility(mode);
    if (mode == kGameSelectMode) {
        fnAlbumIndicatorVisible();
        fnAlbumActivate();
        if (UIManager* ui = popups())
            if (UIBase* missions = ui->popup(Popup::Mission)) missions->fnRefresh();
        // Experience may have changed since the gauge was last written, so it is refreshed before
        // it slides in.
        writeLevel();
        Action_GoGameSelect();
        slideFromAbove(m_pExpGaugeBack, grid(kGaugeStart), grid(kGaugeSettled));
        slideFromAbove(m_pCoinLabel, design(kCoinCounterPlace) + Vec2{0, kSlideRise}, design(kCoinCounterSettled));
    } else if (mode == kInStageMode) {
        // Each entry into a stage starts as not cleared, including a replay of the same one.
        m_bStageCleared = false;
        if (m_pRouletteGiftBtn) {
            m_pRouletteGiftBtn->setPosition(grid(kRouletteInStage));
            m_pRouletteGiftBtn->setScale(kRouletteInStageScale);
        }
        // The slide from a list screen may still be running. Unless it is stopped, it would carry
        // the counter on to its settled place after this line has set the in-stage one.
        if (m_pCoinLabel) {
            m_pCoinLabel->stopAllActions();
            m_pCoinLabel->setPosition(design(kCoinCounterPlace));
        }
        placeCoinIcon();
        if (m_pHintCoinImg) m_pHintCoinImg->setPosition(bottomBar(kHintCoinX, kHintCoinLift));
        placeHintPrice();
        writeInStageTitles();
        if (playMode() == eGAME_TYPE::Normal)
            fnStageClearRewardShow(true);
        else
            setShown(m_pStageRewardBtn, false);
        // Returns early because the last line hides the stage reward button, which a normal stage
        // has just been given through fnStageClearRewardShow.
        return;
    } else {
        const GameManager* manager = hub();
        // The package list is headed by the game's name and the stage list by the package's name,
        // each in its own label.
        Label* title = mode == kPackageListMode ? m_pGameTitleLabel : m_pPackageTitleLabel;
        if (manager && title)
            title->setString(mode == kPackageListMode
                                 ? text(kGameNameTexts + manager->getEN_Select_Game())
                                 : packageName(manager->getEN_Select_Game(), manager->getEN_Select_Package()));
        slideFromAbove(m_pBackBtn, bottomBar(kBackX, -kSlideDrop), bottomBar(kBackX));
        slideFromAbove(title, grid(kTitleStart), grid(kTitlePlace));
        // The counter is hidden on the stage list, so it slides only for the package list.
        if (mode == kPackageListMode)
            slideFromAbove(m_pCoinLabel, design(kCoinCounterPlace) + Vec2{0, kSlideRise}, design(kCoinCounterSettled));
    }
    setShown(m_pStageRewardBtn, false);
}

void UIMainHud::showTopTexts(int mode) {
    const bool inStage = mode == kInStageMode;
    // The play mode is read here and not remembered, so the manager must hold the right game type
    // before the HUD enters the stage mode. A daily mission swaps the stage title for its two own
    // lines.
    const bool daily = inStage && playMode() == eGAME_TYPE::DailyMission;
    setShown(m_pCoinLabel, mode != kStageListMode && !m_bCoinCounterCovered);
    setShown(m_pCoinImg, mode != kStageListMode && !m_bCoinCounterCovered);
    setShown(m_pStageTitleLabel, inStage && !daily && !m_bStageTitleCovered);
    setShown(m_pDailyStepLabel, daily && !m_bStageTitleCovered);
    setShown(m_pDailyGameLabel, daily && !m_bStageTitleCovered);
}

void UIMainHud::setModeVisibility(int mode) {
    const bool inStage = mode == kInStageMode;
    const bool gameList = mode == kGameSelectMode;
    // The element type is spelled out because the list mixes button, sprite and label pointers,
    // from which no common type would be deduced.
    for (Node* node :
         std::initializer_list<Node*>{m_pHomeBtn, m_pResetBtn, m_pVideoBtn, m_pGameOptionBtn, m_pQuestItemMenuBtn,
                                      m_pUndoBtn, m_pHintBtn, m_pHintCoinImg, m_pHintCostLabel})
        setShown(node, inStage);
    showTopTexts(mode);
    setShown(m_pExpGaugeBack, gameList);
    setShown(m_pAlbumBtn, gameList);
    setShown(m_pMissionBtn, gameList);
    setShown(m_pMailBtn, false);
    setShown(m_pShopBtn, gameList && !editionRow());
    setShown(m_pOptionBtn, gameList);
    setShown(m_pMoreGameBtn, gameList && !editionRow());
    setShown(m_pBackBtn, mode == kPackageListMode || mode == kStageListMode);
    setShown(m_pGameTitleLabel, mode == kPackageListMode);
    setShown(m_pPackageTitleLabel, mode == kStageListMode);
    // Leaving the stage hides the roulette nodes, but entering one does not show them here: their
    // visibility in a stage is left as it is.
    if (!inStage) {
        setShown(m_pRouletteGiftBtn, false);
        setShown(m_pRouletteEventImg, false);
        setShown(m_pRouletteEventLabel, false);
    }
    setShown(m_pMissionEventImg, gameList && eventRunning());
    setShown(m_pMissionEventLabel, gameList && eventRunning());
}

void UIMainHud::writeInStageTitles() {
    const GameManager* manager = hub();
    if (!manager) return;
    const EN_GAME_NAME game = manager->getEN_Select_Game();
    if (manager->getGameType() != eGAME_TYPE::DailyMission) {
        // A normal title joins package name and stage number: package "Easy" and stage 12 give
        // "Easy-12".
        if (m_pStageTitleLabel)
            m_pStageTitleLabel->setString(fmt::format("{}-{}", packageName(game, manager->getEN_Select_Package()),
                                                      manager->getEN_Select_Stage()));
        return;
    }
    CGameDataMgr& data = *CGameDataMgr::getShareGameDataManager();
    const tagDAILYMISSIONDATA* today = data.fnGetDailyMissionData();
    const int missions = today ? static_cast<int>(today->Mission.size()) : 0;
    const int done =
        today ? static_cast<int>(std::ranges::count(today->Mission, true, &tagBASICDAILYMISSION::done)) : 0;
    // Steps count from 1, so the current one is the number of completed steps plus one. With two
    // steps completed and one of four missions done, the text receives 3, 2 and 4.
    const int step = static_cast<int>(data.fnGetCompleteStep().size()) + 1;
    // The language table's text is never a format of its own: only its three numbers go in.
    if (m_pDailyStepLabel) m_pDailyStepLabel->setString(formatText(text(358), step, done + 1, missions));
    if (m_pDailyGameLabel) m_pDailyGameLabel->setString(text(kGameNameTexts + game));
}

// Reads the banner height afresh and puts the in-stage elements, the gauge and the reward button
// in place at once, without slides. The back button, the list titles and the game-select row are
// not touched.
void UIMainHud::Resetting_Position() {
    for (auto [button, x] :
         {std::pair{m_pHomeBtn, kHomeX}, std::pair{m_pResetBtn, kResetX}, std::pair{m_pGameOptionBtn, kGameOptionX},
          std::pair{m_pUndoBtn, kUndoX}, std::pair{m_pVideoBtn, kVideoX}, std::pair{m_pHintBtn, kHintX}})
        if (button) button->setPosition(bottomBar(x));
    if (m_pQuestItemMenuBtn) m_pQuestItemMenuBtn->setPosition(grid(kHelpPlace));
    if (m_pHintCoinImg) m_pHintCoinImg->setPosition(bottomBar(kHintCoinX, kHintCoinLift));
    // Follows the coin's move, since the price is measured from the coin.
    placeHintPrice();
    if (m_pCoinLabel) {
        m_pCoinLabel->stopAllActions();
        m_pCoinLabel->setPosition(design(kCoinCounterPlace));
    }
    // Must come after the counter is back in place, because the icon takes its position from it.
    placeCoinIcon();
    if (m_pExpGaugeBack) {
        m_pExpGaugeBack->stopAllActions();
        m_pExpGaugeBack->setPosition(grid(kGaugePlace));
    }
    if (m_pStageTitleLabel) m_pStageTitleLabel->setPosition(grid(kStageTitlePlace));
    if (m_pDailyStepLabel) m_pDailyStepLabel->setPosition(grid(kDailyStepPlace));
    if (m_pDailyGameLabel) m_pDailyGameLabel->setPosition(grid(kDailyGamePlace));
    if (m_pStageRewardBtn) m_pStageRewardBtn->setPosition(design(kStageRewardPlace));
}

// Stops the repeating update and the HUD's own actions. The child nodes stay in the tree.
void UIMainHud::fnDestroy() {
    unschedule("setting_Info");
    stopAllActions();
}

void UIMainHud::fnEndAction() {
    UIManager* ui = popups();
    // The loading flag works as a latch: while it is set, further calls do nothing. It is set
    // before the manager is called, so a call arriving during that start is turned away as well.
    if (!ui || ui->getAdsLoding()) return;
    ui->setAdsLoding(true);
    if (GameManager* manager = hub()) manager->fnADsLoadingStart();
}

// Gives the live position, so during a slide the value is somewhere between start and end. Without
// a gauge it is 0.
float UIMainHud::fnProgressBackImagePosY() const {
    return m_pExpGaugeBack ? m_pExpGaugeBack->getPosition().y : 0;
}

void UIMainHud::hideCaptions() {
    for (Node* caption : std::initializer_list<Node*>{m_pTutoTextImg, m_pTutoTextImg2, m_pTutoLabel})
        setShown(caption, false);
}

void UIMainHud::stopHelpHands() {
    for (Sprite* hand : {m_pHelpHand1, m_pHelpHand2}) {
        if (!hand) continue;
        // Hiding alone is not enough: an action still running could go on changing the hand
        // afterwards.
        hand->stopAllActions();
        hand->setVisible(false);
    }
}

} // namespace lumidor
