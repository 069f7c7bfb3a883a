/*
 * Builds the scrolling list of game rows, keeps counters, marks and lock state current, and routes
 * taps on a row to the package screen or the locked-game popup. Rows are stored by game number,
 * while their places on screen come from a separate order. initUI lays the rows out by number and
 * records the heights, and later reordering only hands those recorded heights round. An open check
 * therefore reorders first and then copies the open nodes' places to the locked ones. The node
 * tree owns the nodes, and the row structs hold plain pointers that may be null.
 */
#include "ui/select/UIGameSelect.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/Achievements.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/ScrollView.h"
#include "platform/GameJniHelper.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "ui/select/SelectScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace lumidor {
namespace {

// Index is the place in the list and value is the game. Each game must stand here exactly once: a
// missing one would keep its laid-out height and share it with another row. The place also fixes
// the row's colour in buildRow.
constexpr std::array<EN_GAME_NAME, kGameCount> kOrder{VUVERIDUR, TANGRAM,       MAZEDASH, REZIVIVEDUZ, ROLLER_SPLAT,
                                                      UNBLOCK,   FILL_ONE_LINE, SLIDE,    UNCROSS,     HONEYCELL,
                                                      PIPE,      ONELINE,       HUE,      DEZADIRI};
constexpr std::array<EN_GAME_NAME, kGameCount> kNoAccountOrder{
    MAZEDASH, TANGRAM, VUVERIDUR, REZIVIVEDUZ, ROLLER_SPLAT, UNBLOCK, FILL_ONE_LINE,
    SLIDE,    UNCROSS, HONEYCELL, PIPE,        ONELINE,      HUE,     DEZADIRI};
// Indexed by the game's enum value, not by list place, so its order must follow the enum and not
// the tables above.
constexpr std::array<const char*, kGameCount> kUpperNames{
    "VUVERIDUR", "HONEYCELL", "ONELINE",  "DEZADIRI", "SLIDE",   "REZIVIVEDUZ",  "FILL_ONE_LINE",
    "PIPE",      "UNBLOCK",   "MAZEDASH", "HUE",      "UNCROSS", "ROLLER_SPLAT", "TANGRAM"};
/// The games-service board of the player level.

constexpr int kClosedColour = 10;
// Only the starting height: fnDailyMissionShow resizes the list to end under the daily strip.
constexpr float kListHeight = 760;
constexpr float kBackgroundScale = 2;
constexpr Vec2 kListOnGrid{0, 160};
constexpr Vec2 kNoAccountListAt{0, 120};
// Row scale on a narrow screen whose visible width still reaches the design width.
constexpr float kNarrowDefault = 0.92F;
// Text number of game 0's name; game r reads 200 + r, so game 3 reads 203.
constexpr int kGameNameText = 200;
constexpr int kClosedText = 217;
constexpr int kRibbonText = 330;
constexpr float kNameSize = 34;
constexpr float kClosedNameSize = 50;
constexpr float kCounterSize = 28;
constexpr float kTrophySize = 26;
constexpr float kRibbonSize = 20;
constexpr float kRibbonLineHeight = 22;
// The ribbon's text stands on the middle of its band, and shrinks to the band's length where it is long.
constexpr Vec2 kRibbonAt{0.645F, 0.675F};
constexpr float kRibbonWidest = 84;
constexpr float kRibbonTurn = 45;
constexpr float kTrophyScale = 0.55F;
constexpr float kBadgeScale = 0.52F;
constexpr float kBadgeFontScale = 1.93F;
// Fractions of the button's size, used when the badge hangs on the slot button. On the paper skin
// the badge lies on the list and kPaperBadgeX and kPaperBadgeDrop place it instead.
constexpr Vec2 kBadgeOnButton{0.87F, 0.78F};
constexpr float kBadgeNudge = 2;
constexpr int kBadgeZ = 1000;
constexpr int kLockIconZ = 100;
constexpr Rgb kGrey{130, 130, 130};
constexpr float kBannerGap = 30;

/// Offsets of a row's nodes from the list's middle and the row's top.
constexpr float kLightX = -291, kLightDrop = 28;
constexpr float kIconX = -170;
constexpr float kNameX = 115;
constexpr float kStageIconX = 20, kStageCounterX = 100, kStageDrop = 70;
constexpr float kTrophy1IconX = 180, kTrophy1X = 240, kTrophy2IconX = 40, kTrophy2X = 100;
// The trophy line lies at row height / 1.3 below the row's top, so a row 130 high has it 100 down.
constexpr float kTrophyDivisor = 1.3F;
constexpr float kRibbonX = 242, kRibbonPaperX = 246, kRibbonDrop = 75, kRibbonPaperDrop = 71;
constexpr float kLockX = 186, kNarrowLockX = 176, kLockDrop = 17;
constexpr float kPaperBadgeX = -280, kPaperBadgeDrop = 30;

// Null for a game the table does not know, so callers test the result before use.
const GameInfoData* infoOf(int game) {
    return CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
}

// Decides whether a row's badge is a child of the list or of the slot button. Building, recording
// and reordering must all get the same answer, or a height would be applied in the wrong
// coordinates.
bool paper() {
    return select::skinIndex() == kPaperSkin;
}

int playerLevel() {
    return CGameDataMgr::getShareGameDataManager()->getLevel_at_Exp(UserSaveData::getInstance()->m_nExp);
}

std::unique_ptr<Label> rowLabel(const std::string& text, float size) {
    return GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text, "", size, {}, HAlign::Left, VAlign::Top);
}

std::unique_ptr<Sprite> frame(const std::string& name) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(name);
}

// Takes null because many row fields stay empty: the closed row has few nodes, and the locked look
// does not exist until fnCloseGameSlotUIInit has run.
void showNode(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setText(Label* label, const std::string& text) {
    if (label) label->setString(text);
}

/// The locked look of a row, without its second-tab trophy.
std::array<Node*, 7> lockedLook(const UIGameSelect::GameRow& row) {
    // The second-tab trophy pair is left out because it depends on the package count as well as on
    // the lock, so fnGameOpenCheckUI sets it by itself.
    return {row.lockButton,    row.greyCounter, row.greyTrophy1Icon, row.greyTrophy1,
            row.greyStageIcon, row.lockedIcon,  row.greyName};
}

/// The locked look takes the place, anchor and scale of its open counterpart.
void follow(Node* locked, const Node* open) {
    // Copying positions works only because both nodes are children of the list and so share
    // coordinates. The copied scale already holds the narrow factor, so the locked look is not
    // narrowed anywhere else.
    if (!locked || !open) return;
    locked->setAnchorPoint(open->getAnchorPoint());
    locked->setPosition(open->getPosition());
    locked->setScale(open->getScaleX(), open->getScaleY());
}

} // namespace

// The reference is to a constant table that lives as long as the program. An edition other than
// NoAccount gets the standard order.
const std::array<EN_GAME_NAME, kGameCount>& gameOrderTable(eBUILD_CATEGORY edition) {
    return edition == eBUILD_CATEGORY::NoAccount ? kNoAccountOrder : kOrder;
}

// Returns each table entry once, so the result is as long as the table. unlockLevel is asked once
// per locked game and not at all for open ones.
std::vector<EN_GAME_NAME> gameDisplayOrder(const std::array<EN_GAME_NAME, kGameCount>& table,
                                           const std::function<bool(EN_GAME_NAME)>& open,
                                           const std::function<int(EN_GAME_NAME)>& unlockLevel) {
    std::vector<EN_GAME_NAME> shown;
    // The level is kept beside the game so that the sort does not call back for it.
    std::vector<std::pair<EN_GAME_NAME, int>> locked;
    for (const EN_GAME_NAME game : table) {
        if (open(game))
            shown.push_back(game);
        else
            locked.emplace_back(game, unlockLevel(game));
    }
    // An exchange sort, not a stable one: games of equal level can change places through a third.
    for (std::size_t a = 0; a + 1 < locked.size(); ++a)
        for (std::size_t b = a + 1; b < locked.size(); ++b)
            if (locked[b].second < locked[a].second) std::swap(locked[a], locked[b]);
    // Example for the sort: locked games A, B and C with levels 5, 5 and 3 become C, B, A. C
    // changes places with A, which lands behind B although the table had A first.
    for (const auto& [game, level] : locked) shown.push_back(game);
    return shown;
}

// The position in this array is the index into recordedY, so the order must stay the same for
// recording and for moving, and its length must equal kTracked. A badge on the slot button is left
// out because its y is relative to the button and it moves along with it. The locked look is
// missing because follow places it.
std::array<Node*, UIGameSelect::GameRow::kTracked> UIGameSelect::GameRow::tracked(bool badgeOnList) const {
    return {slot,
            light,
            icon,
            name,
            stageCounter,
            stageIcon,
            trophy1,
            trophy2,
            trophy1Icon,
            trophy2Icon,
            ribbon,
            lockIcon,
            badgeOnList ? badge : nullptr};
}

UIGameSelect::UIGameSelect() = default;

UIGameSelect::~UIGameSelect() = default;

// Without a manager the screen counts as not narrow.
bool UIGameSelect::narrowScreen() const {
    const GameManager* manager = select::hub();
    return manager && manager->getiPhoneX();
}

// The two editions convert their design point by different functions, so the constants cannot be
// swapped between them.
Vec2 UIGameSelect::listFloor() const {
    const GameManager* manager = select::hub();
    if (manager && manager->getBuildCategory() == eBUILD_CATEGORY::NoAccount)
        return GameMath::fnDisPlaySizeToPos(kNoAccountListAt);
    return GameManager::Change_Position(kListOnGrid);
}

Vec2 UIGameSelect::listPlace() const {
    // During an event the list rests on its banner; its top, and so its first rows, stay where they always are.
    const Vec2 floor = listFloor();
    if (!m_pEventBanner) return floor;
    // The banner stands on the floor, so the list starts at its scaled top plus the gap. A banner
    // 100 high at scale 1.2 lifts the list by 120 + 30 = 150.
    return {floor.x, floor.y + m_pEventBanner->getContentSize().height * m_pEventBanner->getScale() + kBannerGap};
}

void UIGameSelect::initUI() {
    // Comes first because the background below and the daily strip later work from this screen's
    // scale and position.
    select::fitToVisibleHeight(*this);
    const Size visible = director().getVisibleSize();
    if (std::unique_ptr<Sprite> background = frame("package_bg.png")) {
        background->setScale(kBackgroundScale);
        const Vec2 centre = director().getVisibleOrigin() + Vec2{visible.width / 2, visible.height / 2};
        background->setPosition(centre);
        // A screen shorter than the design shrinks as a whole; its background grows back, so that it still reaches
        // from side to side of the screen.
        if (const float shrink = getScale(); shrink > 0 && shrink < 1) {
            // Undoes this screen's own scale for the child: at a shrink of 0.8 the scale becomes 2
            // / 0.8 = 2.5, which is drawn as 2 again. The position is converted back in the same
            // way, by taking off the screen's offset and dividing by its scale.
            background->setScale(kBackgroundScale / shrink);
            background->setPosition((centre - getPosition()) / shrink);
        }
        m_pBackground = addChild(std::move(background), 0);
    }
    // An ordinary screen gets 1. A narrow one gets its share of the design width, such as 0.9 for
    // nine tenths of it, or 0.92 when it is not below that width.
    const float narrow =
        narrowScreen() ? (visible.width < select::kDesignWidth ? visible.width / select::kDesignWidth : kNarrowDefault)
                       : 1;
    // Must run before the list is placed, since listPlace reads the banner's height and scale.
    fnEventBannerInit();

    auto list = std::make_unique<ScrollView>(Size{visible.width, kListHeight});
    list->setAnchorPoint(kAnchorLowerLeft);
    list->setScrollBar({.width = 4, .color = {255, 255, 255, 255}, .fromCorner = {2, 2}});
    list->setBounceEnabled(true);
    list->setPosition(listPlace());
    m_pList = addChild(std::move(list));
    // Never shown; it only supplies a row height for the container, and without the picture that
    // height is 0. placeRow steps by the slot button's own height, so the two pictures must be
    // equally high for the last row to end at the container's bottom.
    const std::unique_ptr<Sprite> measure =
        GameImageMgr::getShareGameImageMgr()->fnCreateImg("New_Resource/ui/home_slot_on0001.png");
    const float rowHeight = measure ? measure->getContentSize().height : 0;
    // kRows counts the closed row too, so the container has room for one row more than there are
    // games.
    m_pList->setInnerContainerSize({m_pList->getContentSize().width, kRows * rowHeight * narrow});

    for (int r = 0; r < kRows; ++r) {
        buildRow(r, rowHeight, narrow);
        placeRow(r, rowHeight, narrow);
    }
    const bool badgeOnList = paper();
    // Heights are recorded before the first reordering, while row r still stands at place r. The
    // closed row is left out, so it stays last. The cast drops fractions, so 512.7 is kept as 512,
    // and a missing node is recorded as 0.
    for (GameRow& each : std::span(m_rows).first(kGameCount)) {
        const auto nodes = each.tracked(badgeOnList);
        for (std::size_t i = 0; i < GameRow::kTracked; ++i)
            each.recordedY[i] = nodes[i] ? static_cast<int>(nodes[i]->getPosition().y) : 0;
    }
    // Comes after the list, because showing the strip also sets the list's height.
    fnDailyMissionBtnInit();
    // The locked look does not exist yet at this point; the open check inside passes over its null
    // pointers.
    setShow_ResettingGameSelectUI(true);
    fnCloseGameSlotUIInit();
    // A second check is needed now that the locked nodes exist: it hides them or puts them in
    // place of their open counterparts.
    fnGameOpenCheckUI();
}

// Creates the open look of row r, where r is also the game's number. Positions come from placeRow,
// except for the badge on a button. The closed row gets a slot, a light and a name only.
void UIGameSelect::buildRow(int r, float /*rowHeight*/, float narrow) {
    GameRow& row = m_rows[static_cast<std::size_t>(r)];
    const auto& order = gameOrderTable(select::hub() ? select::hub()->getBuildCategory() : eBUILD_CATEGORY::Standard);
    // The place in the edition's table, not the place currently shown. For the closed row the
    // search runs to the end, but its colour does not use the result.
    const auto position = std::ranges::find(order, static_cast<EN_GAME_NAME>(r)) - order.begin();
    // Colours run from 1 and start again after kPackagesPerTab rows. They belong to the game, so a
    // row that is moved takes its colour with it.
    const int colour = r == kClosedRow ? kClosedColour : static_cast<int>(position) % kPackagesPerTab + 1;
    std::unique_ptr<Button> slot = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        fmt::format("title_slot_{:02d}_0001.png", colour), fmt::format("title_slot_{:02d}_0002.png", colour), {},
        TextureResType::SheetFrame);
    // Captures the row number by value. The closed row listens as well, and touchEvent_Button
    // stops early for it.
    slot->addTouchEventListener([this, r](Button&, TouchEventType type) { touchEvent_Button(r, type); });
    row.slot = m_pList->addChild(std::move(slot));
    row.light = m_pList->addChild(frame(fmt::format("package_slot_light{:04d}.png", colour)));
    const bool onPaper = paper();
    if (r == kClosedRow) {
        std::unique_ptr<Label> name =
            GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(select::text(kClosedText), "", kClosedNameSize);
        select::whiteOnPaper(name.get());
        row.name = m_pList->addChild(std::move(name));
    } else {
        // Picture numbers start at 1, so game 0 uses title_gameicon0001.png.
        row.icon = m_pList->addChild(frame(fmt::format("title_gameicon{:04d}.png", r + 1)));
        std::unique_ptr<Label> name = rowLabel(select::text(kGameNameText + r), kNameSize);
        select::whiteOnPaper(name.get());
        row.name = m_pList->addChild(std::move(name));
        row.stageIcon = m_pList->addChild(frame("package_icon_stage.png"));
    }
    // A row without game data keeps just the nodes made so far, but these still need the narrow
    // factor before leaving.
    if (r == kClosedRow || !infoOf(r)) {
        for (Node* node : row.tracked(false))
            if (node) node->setScale(node->getScale() * narrow);
        return;
    }
    const GameInfoData& info = *infoOf(r);
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if (!row.badge) {
        if (std::unique_ptr<Sprite> badge = images.fnCreateImg("New_Resource/ui/event_markb.png")) {
            if (std::unique_ptr<Sprite> font = images.fnCreateImg("New_Resource/ui/icon_new_font.png")) {
                font->setPosition(badge->getContentSize().asVec2() * 0.5F);
                // The lettering is a child of the badge and takes its scale too: 1.93 * 0.52 is
                // about 1.0, so it is drawn near its own size.
                font->setScale(kBadgeFontScale);
                badge->addChild(std::move(font));
            }
            badge->setScale(kBadgeScale);
            // On paper the badge lies on the list above the other nodes, so it is tracked and
            // placed like them. Otherwise it belongs to the button and inherits the button's
            // place, scale and visibility.
            if (onPaper) {
                row.badge = m_pList->addChild(std::move(badge), kBadgeZ);
            } else if (row.slot) {
                const Size button = row.slot->getContentSize();
                badge->setPosition({kBadgeOnButton.x * button.width + kBadgeNudge, kBadgeOnButton.y * button.height});
                row.badge = row.slot->addChild(std::move(badge));
            }
        }
    }
    // "0/0" only stands in until refreshCounters writes the real numbers.
    const auto counter = [&](float size) {
        std::unique_ptr<Label> label = rowLabel("0/0", size);
        select::whiteOnPaper(label.get());
        return m_pList->addChild(std::move(label));
    };
    row.stageCounter = counter(kCounterSize);
    row.trophy1 = counter(kTrophySize);
    row.trophy2 = counter(kTrophySize);
    row.trophy1Icon = m_pList->addChild(frame("package_icon_trophy.png"));
    row.trophy2Icon = m_pList->addChild(frame("package_icon_trophy_b.png"));
    for (Sprite* icon : {row.trophy1Icon, row.trophy2Icon})
        if (icon) icon->setScale(kTrophyScale);
    if (std::unique_ptr<Sprite> ribbon = frame("title_icon_played.png")) {
        std::unique_ptr<Label> played =
            GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(select::text(kRibbonText), "", kRibbonSize);
        // Both lines fit the band in every script only when they stand close.
        played->setLineHeight(kRibbonLineHeight);
        select::whiteOnPaper(played.get());
        // The text is a child of the ribbon, so its place is a fraction of the ribbon's size, and
        // it moves, scales and hides with the ribbon.
        played->setPosition(ribbon->getContentSize().asVec2().scaled(kRibbonAt));
        GameLabelMgr::fnFitWidth(played.get(), kRibbonWidest);
        played->setRotation(kRibbonTurn);
        ribbon->addChild(std::move(played));
        row.ribbon = m_pList->addChild(std::move(ribbon));
    }
    if (std::unique_ptr<Sprite> lock = frame("title_icon_lock.png")) {
        // Anchored at its upper left corner, so the point that placeRow sets is that corner, not
        // the middle.
        lock->setAnchorPoint({0, 1});
        row.lockIcon = m_pList->addChild(std::move(lock), kLockIconZ);
    }
    // A game whose packages fill just one tab has no second trophy count to show.
    const bool nine = info.PackageCount == kPackagesPerTab;
    showNode(row.trophy2, !nine);
    showNode(row.trophy2Icon, !nine);
    const GameManager* manager = select::hub();
    showNode(row.ribbon, manager && manager->getEN_Select_Game() == r);
    // Multiplies instead of setting, so that scales given above survive: a trophy icon ends at
    // 0.55 * 0.92 = 0.506. A badge on the button is not in this set, as it would otherwise be
    // narrowed twice.
    for (Node* node : row.tracked(onPaper))
        if (node) node->setScale(node->getScale() * narrow);
}

// Places row r by its number, counted down from the container's top. With 15 rows of 130 and no
// narrowing the container is 1950 high; row 2 has its top at 1950 - 260 = 1690 and its slot's
// middle at 1625.
void UIGameSelect::placeRow(int r, float /*rowHeight*/, float narrow) {
    GameRow& row = m_rows[static_cast<std::size_t>(r)];
    const Size inner = m_pList->getInnerContainerSize();
    const float x0 = inner.width / 2;
    // The content size does not include the node's scale, which is why the height is multiplied by
    // narrow wherever it is used.
    const float h = row.slot ? row.slot->getContentSize().height : 0;
    const float top = inner.height - narrow * h * static_cast<float>(r);
    const bool onPaper = paper();
    // Narrows the sideways offset only; the caller passes a finished y.
    const auto place = [x0, narrow](Node* node, float dx, float y) {
        if (node) node->setPosition({x0 + dx * narrow, y});
    };
    place(row.slot, 0, top - narrow * h / 2);
    place(row.light, kLightX, top - kLightDrop);
    place(row.icon, kIconX, top - narrow * h / 2);
    place(row.name, r == kClosedRow ? 0 : kNameX, top - narrow * h / 2);
    // The counter row drops with the row's height, so a narrow row keeps the name clear under it.
    place(row.stageIcon, kStageIconX, top - narrow * kStageDrop);
    place(row.stageCounter, kStageCounterX, top - narrow * kStageDrop);
    place(row.trophy1Icon, kTrophy1IconX, top - narrow * h / kTrophyDivisor);
    place(row.trophy1, kTrophy1X, top - narrow * h / kTrophyDivisor);
    place(row.trophy2Icon, kTrophy2IconX, top - narrow * h / kTrophyDivisor);
    place(row.trophy2, kTrophy2X, top - narrow * h / kTrophyDivisor);
    place(row.ribbon, onPaper ? kRibbonPaperX : kRibbonX, top - narrow * (onPaper ? kRibbonPaperDrop : kRibbonDrop));
    // Has its own offset for narrow rows: at 0.92 the lock stands 176 * 0.92 = 161.92 from the
    // middle, where the wide offset would give 171.12.
    if (row.lockIcon) row.lockIcon->setPosition({x0 + (narrow < 1 ? kNarrowLockX * narrow : kLockX), top - kLockDrop});
    // Off paper the badge already has its place in the button's coordinates, and list coordinates
    // would throw it off the row.
    if (onPaper) place(row.badge, kPaperBadgeX, top - kPaperBadgeDrop);
}

// Builds the grey nodes for each game and leaves them unplaced and unscaled until
// fnGameOpenCheckUI copies the open look. It must run once: a second call would overwrite the
// pointers and leave the first set on the list.
void UIGameSelect::fnCloseGameSlotUIInit() {
    const GameButtonMgr& buttons = *GameButtonMgr::getShareGameButtonMgr();
    for (int r = 0; r < kGameCount; ++r) {
        GameRow& row = m_rows[static_cast<std::size_t>(r)];
        const auto game = static_cast<EN_GAME_NAME>(r);
        const GameInfoData* info = infoOf(r);
        std::unique_ptr<Button> lock =
            buttons.fnCreateBtn("title_slot_lock0001.png", "title_slot_lock0002.png", {}, TextureResType::SheetFrame);
        lock->addTouchEventListener([this, game](Button&, TouchEventType type) { GameSelectUnlockButton(game, type); });
        row.lockButton = m_pList->addChild(std::move(lock));
        const auto grey = [this](const std::string& text, float size) {
            std::unique_ptr<Label> label = rowLabel(text, size);
            label->setColor(kGrey);
            return m_pList->addChild(std::move(label));
        };
        // A locked game shows its full stage count, for example 0/360 for 12 packages of 30
        // stages. Without game data the text stays empty.
        row.greyCounter = grey(info ? fmt::format("0/{}", info->PackageCount * info->StageCount) : "", kCounterSize);
        row.greyTrophy1Icon = m_pList->addChild(frame("title_icon_trophy_gray.png"));
        row.greyTrophy1 = grey("0/0", kTrophySize);
        row.greyTrophy2Icon = m_pList->addChild(frame("title_icon_trophy_gray.png"));
        row.greyTrophy2 = grey("0/0", kTrophySize);
        const bool secondTab = info && info->PackageCount != kPackagesPerTab;
        showNode(row.greyTrophy2Icon, secondTab);
        showNode(row.greyTrophy2, secondTab);
        row.greyStageIcon = m_pList->addChild(frame("title_icon_stage_gray.png"));
        row.lockedIcon = m_pList->addChild(frame(fmt::format("title_gameicon{:04d}.png", r + 1)));
        row.greyName = grey(select::text(kGameNameText + r), kNameSize);
        // The open check passes over a game the table does not know, so its locked look must not stand at the
        // list's corner.
        if (!info)
            for (Node* node : lockedLook(row)) showNode(node, false);
    }
}

// Shows each known game in either its open or its locked look. Reordering comes first, because the
// locked nodes copy the y that their open counterparts then have.
void UIGameSelect::fnGameOpenCheckUI() {
    fnGameOrderChange();
    const CGameDataMgr& data = *CGameDataMgr::getShareGameDataManager();
    for (int r = 0; r < kGameCount; ++r) {
        GameRow& row = m_rows[static_cast<std::size_t>(r)];
        const GameInfoData* info = infoOf(r);
        if (!info) continue;
        const bool nine = info->PackageCount == kPackagesPerTab;
        const bool open = data.fnGameOpenCheck(static_cast<EN_GAME_NAME>(r));
        // Ribbon and badge are not in this set: for an open game they depend on what was played,
        // and setShow_ResettingGameSelectUI has decided that already.
        const std::initializer_list<Node*> openLook{row.slot,      row.stageCounter, row.trophy1Icon, row.trophy1,
                                                    row.stageIcon, row.light,        row.icon,        row.name};
        for (Node* node : openLook) showNode(node, open);
        showNode(row.trophy2Icon, open && !nine);
        showNode(row.trophy2, open && !nine);
        for (Node* node : lockedLook(row)) showNode(node, !open);
        showNode(row.greyTrophy2Icon, !open && !nine);
        showNode(row.greyTrophy2, !open && !nine);
        showNode(row.lockIcon, !open);
        if (open) continue;
        // Overrules the refresh, which shows the badge for any known game without a cleared stage,
        // even a locked one.
        showNode(row.ribbon, false);
        showNode(row.badge, false);
        follow(row.lockButton, row.slot);
        follow(row.greyCounter, row.stageCounter);
        follow(row.greyTrophy1Icon, row.trophy1Icon);
        follow(row.greyTrophy1, row.trophy1);
        follow(row.greyTrophy2Icon, row.trophy2Icon);
        follow(row.greyTrophy2, row.trophy2);
        follow(row.greyStageIcon, row.stageIcon);
        follow(row.lockedIcon, row.icon);
        follow(row.greyName, row.name);
    }
}

// Moves rows by changing only the y of their nodes. If the order starts with game 13, the nodes of
// row 13 get the heights recorded for row 0, index by index.
void UIGameSelect::fnGameOrderChange() {
    const bool badgeOnList = paper();
    for (GameRow& row : std::span(m_rows).first(kGameCount)) {
        // Puts the rows back to their laid-out heights first, so that they stand in a whole layout
        // even if the size check below ends the method.
        const auto nodes = row.tracked(badgeOnList);
        for (std::size_t i = 0; i < GameRow::kTracked; ++i)
            if (nodes[i]) nodes[i]->setPositionY(static_cast<float>(row.recordedY[i]));
    }
    const CGameDataMgr& data = *CGameDataMgr::getShareGameDataManager();
    const GameManager* manager = select::hub();
    const std::vector<EN_GAME_NAME> order = gameDisplayOrder(
        gameOrderTable(manager ? manager->getBuildCategory() : eBUILD_CATEGORY::Standard),
        [&data](EN_GAME_NAME game) { return data.fnGameOpenCheck(game); },
        [&data](EN_GAME_NAME game) { return data.fnGetGameLockLevel(game); });
    if (order.size() != kGameCount) return;
    for (std::size_t k = 0; k < order.size(); ++k) {
        // Read for its recorded heights only, never for live positions, so moving one row cannot
        // disturb the source of the next.
        const GameRow& place = m_rows[k];
        const auto nodes = m_rows[static_cast<std::size_t>(order[k])].tracked(badgeOnList);
        for (std::size_t i = 0; i < GameRow::kTracked; ++i)
            if (nodes[i]) nodes[i]->setPositionY(static_cast<float>(place.recordedY[i]));
    }
}

// Rewrites the three counters of one game; without game data or a manager the old texts stay.
// Cleared stages are counted over all packages, trophies by tab: the first tab out of
// kPackagesPerTab, the second out of the remaining packages.
void UIGameSelect::refreshCounters(EN_GAME_NAME game) {
    GameRow& row = m_rows[static_cast<std::size_t>(game)];
    const GameInfoData* info = infoOf(game);
    const GameManager* manager = select::hub();
    if (!info || !manager) return;
    const int cleared = manager->GetMapClearCount(0, game, info->PackageCount);
    setText(row.stageCounter, fmt::format("{}/{}", cleared, info->PackageCount * info->StageCount));
    setText(row.trophy1, fmt::format("{}/{}", manager->GetMapTrophyCount(0, game), kPackagesPerTab));
    setText(row.trophy2,
            fmt::format("{}/{}", manager->GetMapTrophyCount(1, game), info->PackageCount - kPackagesPerTab));
}

// With refresh false only locks and order are brought up to date. Marks are set before the open
// check because that check must have the last word on locked rows.
void UIGameSelect::setShow_ResettingGameSelectUI(bool refresh) {
    const GameManager* manager = select::hub();
    if (!manager) return;
    if (refresh) {
        for (const EN_GAME_NAME game : kAllGames) {
            const GameInfoData* info = infoOf(game);
            if (!info) continue;
            GameRow& row = m_rows[static_cast<std::size_t>(game)];
            const bool played = manager->GetMapClearCount(0, game, info->PackageCount) > 0;
            showNode(row.badge, !played);
            // The ribbon needs both a cleared stage and the current selection, so at most one row
            // carries it.
            showNode(row.ribbon, played && manager->getEN_Select_Game() == game);
            refreshCounters(game);
        }
    }
    fnGameOpenCheckUI();
}

void UIGameSelect::setting_UI() {
    const GameManager* manager = select::hub();
    for (const EN_GAME_NAME game : kAllGames) {
        refreshCounters(game);
        showNode(m_rows[static_cast<std::size_t>(game)].ribbon, manager && manager->getEN_Select_Game() == game);
    }
    if (m_pList) {
        // Ends a slide that may still be running, so that two moves do not pull at the list. The
        // target is computed afresh and not taken from the current position.
        m_pList->stopAllActions();
        select::slideIn(*m_pList, listPlace());
    }
    if (m_pEventBanner) {
        m_pEventBanner->stopAllActions();
        select::slideIn(*m_pEventBanner, bannerPlace());
    }
    setShow_ResettingGameSelectUI(true);
    fnDailyMissionShow(true);
    fnGameOpenCheckUI();
}

// Hiding changes nothing but visibility; the refresh and the slide belong to showing.
void UIGameSelect::setShow_GameSelectUI(bool show) {
    UIBase::setVisible(show);
    if (!show) return;
    setting_UI();
    GameData::getShareGameData()->fnFreeStageTablesForGameList();
}

// Takes a tap from selection to the package screen. The game's stage table is requested and the
// selection is set before the popup is prepared and shown.
void UIGameSelect::touchEvent_Button(int r, TouchEventType type) {
    if (!select::buttonPasses(type)) return;
    GameManager* manager = select::hub();
    if (!manager) return;
    manager->fnFirstADSStageCheck();
    // The closed row ends here, after the check above has run. The range test also protects the
    // array lookups by game below.
    if (r == kClosedRow || !isGame(r)) return;
    const auto game = static_cast<EN_GAME_NAME>(r);
    m_nTappedGame = game;
    GameData::getShareGameData()->fnLoadStageTable(game);
    GameJniHelper& jni = *GameJniHelper::getShareGameJniHelper();
    jni.fnCrashlyticsLogSend(fmt::format("GAME_NAME_{}", kUpperNames[static_cast<std::size_t>(game)]));
    select::playClick();
    jni.fnFerrowindFirstReport(game, 2);
    // Sends the player's level once in the lifetime of this screen object, at the first tap on a
    // game.
    if (!m_bLeaderBoardSent) {
        manager->fnLeaderBoardUpdate(std::string(kPlayerLevelBoard), playerLevel());
        m_bLeaderBoardSent = true;
    }
    manager->setEN_Select_Game(game);
    manager->setGameType(eGAME_TYPE::Normal);
    GameData::getShareGameData()->fnReadPackageOpenIfEmpty();
    if (UIManager* ui = select::popups()) {
        ui->fnPackageTapInit();
        ui->setShow_SelectPackageUI(true);
    }
    // The list is hidden even when there is no popup manager to show the packages.
    setVisible(false);
}

// The lock is tested again at the tap, since the button on screen only reflects the last open
// check. If the game has opened meanwhile, the tap just clicks.
void UIGameSelect::GameSelectUnlockButton(EN_GAME_NAME game, TouchEventType type) {
    if (!select::buttonPasses(type)) return;
    select::playClick();
    if (CGameDataMgr::getShareGameDataManager()->fnGameOpenCheck(game)) return;
    if (UIManager* ui = select::popups()) ui->fnExperienceShow(true, game);
}

} // namespace lumidor
