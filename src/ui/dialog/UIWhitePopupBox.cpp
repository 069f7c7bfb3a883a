/*
 * Makes one reusable notice and refits it for each kind. initUI builds the lasting parts once,
 * hidden; a show adds only the picture, the text and, for one kind, a gauge. UIShowWith leads to
 * fnWhitePopupShow, which resets everything through fnWhitePopupInit and then runs the builder of
 * the kind. m_nKind links the show to the answer: the button callbacks read it to choose what
 * follows, and finish() sets it back to 0. The scene tree owns the nodes and the members only
 * borrow them, so a node taken off the tree must have its pointer nulled too.
 */
#include "ui/dialog/UIWhitePopupBox.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/UserSaveData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "ui/PopupKit.h"
#include "ui/dialog/UIAskBoxKit.h"

#include <fmt/format.h>

namespace lumidor {
namespace {

constexpr Rgba kGaugeCountEdge{29, 36, 82, 255};
constexpr int kGaugeCountEdgeWidth = 3;

using Kind = eWHITE_POPUP_TYPE;

constexpr Vec2 kCentre{360, 640};
constexpr float kDimmerScale = 25;
constexpr std::uint8_t kDimmerShown = 127;
constexpr int kTitleZ = 48;
constexpr int kContentZ = 10;
// Places given as shares of the carrier's size, which share() turns into points: {0.5, 0.34} on a
// canvas of 720 by 1280 is (360, 435.2).
constexpr Vec2 kTitleLow{0.5F, 0.686F};
constexpr Vec2 kTitleHigh{0.5F, 0.771F};
constexpr Vec2 kOkAt{0.5F, 0.34F};
constexpr Vec2 kYesAt{0.7F, 0.34F};
constexpr Vec2 kNoAt{0.3F, 0.34F};
constexpr Vec2 kRewardImageAt{0.5F, 0.55F};
constexpr Vec2 kEventImageAt{0.5F, 0.627F};
constexpr Vec2 kRewardTextAt{0.5F, 0.44F};
constexpr Vec2 kGiftTextAt{0.5F, 0.506F};
constexpr Vec2 kUnlockTextAt{0.5F, 0.47F};
constexpr float kTitleSize = 48;
constexpr float kButtonTextSize = 32;
constexpr float kSmallText = 26;
constexpr float kContinueTextSize = 28;
constexpr float kGaugeTextSize = 28;
constexpr float kIconScale = 0.9F;
/// Texts wrap within the panel.
constexpr float kTextWidth = 500;
constexpr float kSlideDistance = 720;
constexpr float kSlideTime = 1;
constexpr float kSlidePeriod = 1;
// Seconds that the slide-in is held back for NumberLinkNotAllFill; the other kinds start at once.
constexpr float kNotFilledWait = 0.3F;
constexpr float kGlowScale = 0.8F;
constexpr float kGlowWait = 0.1F;
constexpr float kGlowHalfTurn = 30;
// The gauge is placed against the gift picture: the x is a share of its width, and the negative y
// puts it under the picture's lower edge. A picture 200 wide gives (110, -30).
constexpr float kGaugeShare = 0.55F;
constexpr float kGaugeDrop = -30;
constexpr Vec2 kGaugeBoxAt{-12, -25};
constexpr int kStageClearGoal = 10;

// Ids for uiText, not captions. The last two replace the Yes and No captions for
// LevelUpAndOtherGameOpen alone.
constexpr int kOkText = 293;
constexpr int kYesText = 2;
constexpr int kNoText = 3;
constexpr int kLaterText = 577;
constexpr int kPlayText = 578;

Vec2 share(const Node& node, Vec2 at) {
    const Size size = node.getContentSize();
    return {size.width * at.x, size.height * at.y};
}

// Makes a captioned button at a share of the parent's size and hands it to the parent. It gives
// null when the normal picture cannot be had, so the members that hold its result need a check
// before direct use.
Button* addButton(Node& parent, const std::string& normal, const std::string& pressed, int text, Vec2 at,
                  std::function<void()> onPress) {
    auto button = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(normal, pressed, {}, TextureResType::SheetFrame);
    if (!button->getNormalImage()) return nullptr;
    auto caption = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(uiText(text), "bold", kButtonTextSize);
    caption->setColor(kWhite);
    askbox::captionStyle(caption.get());
    button->setTitleLabel(std::move(caption));
    button->setPosition(share(parent, at));
    // The press counts only when the touch ends on the Ended event; reacting to the other events
    // as well would answer the notice more than once for one tap.
    button->addTouchEventListener([onPress = std::move(onPress)](Button&, TouchEventType event) {
        if (event == TouchEventType::Ended) onPress();
    });
    return parent.addChild(std::move(button), kContentZ);
}

} // namespace

void UIWhitePopupBox::initUI() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if (auto dimmer = images.fnCreateImgAtCash("black_popup_small.png")) {
        dimmer->setPosition(designPoint(kCentre));
        dimmer->setScale(kDimmerScale);
        if (isPaperSkin()) dimmer->setColor(kBlack);
        m_pDimmer = addChild(std::move(dimmer), 0);
    }
    // The boards are drawn on canvases of the design screen, so their carrier is one too; it shows nothing itself.
    auto container = std::make_unique<Sprite>();
    // The size must be set before any child is added, since the boards, the title and the buttons
    // are all placed from it.
    container->setContentSize(kDesignSize);
    m_pContainer = addChild(std::move(container), 0);
    const Vec2 middle = m_pContainer->getContentSize().centre();
    // Each pair holds the address of a member and its picture, so the loop writes the new node
    // straight into that member. A picture that fails to load leaves its member null.
    for (auto [board, path] : {std::pair{&m_pRewardBoard, "ui/board_popup_reward.png"},
                               std::pair{&m_pEventBoard, "ui/board_popup_pause_event.png"}})
        if (auto made = images.fnCreateImg(path)) {
            made->setPosition(middle);
            *board = m_pContainer->addChild(std::move(made), 0);
        }
    auto title = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate("", "bold", kTitleSize);
    title->setPosition(share(*m_pContainer, kTitleLow));
    m_pTitle = m_pContainer->addChild(std::move(title), kTitleZ);
    m_pOk =
        addButton(*m_pContainer, "btn_popup_d0001.png", "btn_popup_d0002.png", kOkText, kOkAt, [this] { CBOKBtn(); });
    m_pYes = addButton(*m_pContainer, "btn_popup_b0001.png", "btn_popup_b0002.png", kYesText, kYesAt,
                       [this] { CBYesBtn(); });
    m_pNo =
        addButton(*m_pContainer, "btn_popup_a0001.png", "btn_popup_a0002.png", kNoText, kNoAt, [this] { CBNoBtn(); });
    // Puts the new parts into the same resting state that each later show starts from, so the
    // buttons and boards are not all visible at the first one.
    fnWhitePopupInit();
    setVisible(false);
}

// Returns the notice to its resting state, whichever kind was up before. It must run before a
// builder, because the builders only turn parts on and never turn off what another kind used.
void UIWhitePopupBox::fnWhitePopupInit() {
    if (m_pDimmer) {
        m_pDimmer->setVisible(false);
        m_pDimmer->setOpacity(255);
    }
    if (m_pContainer) {
        // A slide still running from the last notice would go on moving the carrier after its
        // place is reset here.
        m_pContainer->stopAllActions();
        m_pContainer->setVisible(false);
        m_pContainer->setScale(GameMath::fnScreenViewSizeScale());
        m_pContainer->setPosition(designPoint(kCentre));
    }
    for (Node* part : std::initializer_list<Node*>{m_pRewardBoard, m_pEventBoard, m_pOk, m_pYes, m_pNo})
        askbox::setShown(part, false);
    // LevelUpAndOtherGameOpen changes these captions, so without the reset LastGameReStart would
    // show them after it.
    if (m_pYes) m_pYes->setTitleText(uiText(kYesText));
    if (m_pNo) m_pNo->setTitleText(uiText(kNoText));
    for (Node* old : std::initializer_list<Node*>{m_pImage, m_pText})
        if (old) old->removeFromParent();
    m_pImage = nullptr;
    m_pText = nullptr;
    // The gauge and its count are children of the picture and left the tree with it, so they are
    // only nulled here.
    m_pGauge = nullptr;
    m_pGaugeCount = nullptr;
    m_nKind = 0;
}

void UIWhitePopupBox::UIShowWith(const PopupContent& content) {
    fnWhitePopupShow(content.type, content.title, content.text, content.image);
}

void UIWhitePopupBox::fnWhitePopupShow(int kind, const std::string& title, const std::string& text,
                                       const std::string& image) {
    // Asking for the kind already held hides the notice and builds nothing. With nothing held,
    // this also covers kind 0.
    if (kind == m_nKind) {
        setVisible(false);
        return;
    }
    fnWhitePopupInit();
    // A kind without a builder would leave an empty popup that swallows every touch, so it hides like kind 0.
    if (kind < 1 || kind > static_cast<int>(Kind::LevelUpAndGamePlaying) || !m_pContainer) {
        setVisible(false);
        return;
    }
    switch (static_cast<Kind>(kind)) {
    case Kind::NumberLinkNotAllFill: fnWhitePopupNumberLinkNotAllFill(title, text, image); break;
    case Kind::LastGameReStart: fnWhitePopupLastGameReStart(title, text, image); break;
    case Kind::StageClearReward: fnWhitePopupStageClearReward(title, text, image); break;
    case Kind::LevelUpAndOtherGameOpen: fnWhitePopupLevelUpAndOtherGameOpen(title, text, image); break;
    case Kind::LevelUpAndGamePlaying: fnWhitePopupLevelUpAndGamePlaying(title, text, image); break;
    case Kind::None: break;
    }
    // Set only after the builder, as fnWhitePopupInit has just cleared it. From here on the
    // buttons answer for this kind.
    m_nKind = kind;
    setVisible(true);
}

// Starts the entrance that the builders share. The carrier is put 720 points to the right of its
// home and springs back after the wait; since boards, texts and buttons are its children, they all
// travel with it, while the dimmer stays still.
void UIWhitePopupBox::enter(const std::string& title, float wait) {
    if (m_pDimmer) {
        m_pDimmer->setVisible(true);
        m_pDimmer->setOpacity(kDimmerShown);
    }
    const Vec2 home = designPoint(kCentre);
    m_pContainer->setVisible(true);
    m_pContainer->setPosition(home + Vec2{kSlideDistance, 0});
    m_pContainer->runAction(sequence(delay(wait), easeElasticOut(moveTo(kSlideTime, home), kSlidePeriod)));
    if (m_pTitle) m_pTitle->setString(title);
}

// The frame flag picks the loader: fnCreateImgAtCash when true, fnCreateImg when false. A picture
// that cannot be made leaves m_pImage null, as fnWhitePopupInit set it, and the notice appears
// without one.
void UIWhitePopupBox::placeImage(const std::string& path, bool frame, Vec2 at, float scale) {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    std::unique_ptr<Sprite> made = frame ? images.fnCreateImgAtCash(path) : images.fnCreateImg(path);
    if (!made) return;
    made->setPosition(share(*m_pContainer, at));
    made->setScale(scale);
    m_pImage = m_pContainer->addChild(std::move(made), kContentZ);
}

void UIWhitePopupBox::placeText(const std::string& text, float size, Vec2 at) {
    // The width is fixed and the height of 0 leaves the label free to grow by as many lines as the
    // text needs.
    auto label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text, "", size, {kTextWidth, 0});
    label->setPosition(share(*m_pContainer, at));
    m_pText = m_pContainer->addChild(std::move(label), kContentZ);
}

void UIWhitePopupBox::fnWhitePopupNumberLinkNotAllFill(const std::string& title, const std::string& text,
                                                       const std::string& image) {
    enter(title, kNotFilledWait);
    askbox::setShown(m_pRewardBoard, true);
    m_pTitle->setPosition(share(*m_pContainer, kTitleLow));
    placeImage(image, false, kRewardImageAt);
    placeText(text, kSmallText, kRewardTextAt);
    askbox::setShown(m_pOk, true);
}

void UIWhitePopupBox::fnWhitePopupLastGameReStart(const std::string& title, const std::string& text,
                                                  const std::string& image) {
    enter(title, 0);
    askbox::setShown(m_pRewardBoard, true);
    m_pTitle->setPosition(share(*m_pContainer, kTitleLow));
    placeImage(image, true, kRewardImageAt, kIconScale);
    placeText(text, kContinueTextSize, kRewardTextAt);
    askbox::setShown(m_pYes, true);
    askbox::setShown(m_pNo, true);
}

void UIWhitePopupBox::fnWhitePopupStageClearReward(const std::string& title, const std::string& text,
                                                   const std::string& image) {
    enter(title, 0);
    askbox::setShown(m_pEventBoard, true);
    m_pTitle->setPosition(share(*m_pContainer, kTitleHigh));
    placeImage(image, false, kEventImageAt);
    // Must follow placeImage, because the gauge hangs on the picture that it makes.
    addStageClearGauge();
    placeText(text, kSmallText, kGiftTextAt);
    // A text that wraps in another language grows downwards, away from the gauge above it: its first line stays
    // where a single line stands.
    if (m_pText && m_pText->getLineCount() > 1) {
        // With three lines in a height of 90 and an anchor y of 0.5, a line is 30 and the extra is
        // 60, so the label moves down by 30 and its top edge is where that of a single line would
        // be.
        const float lineHeight = m_pText->getContentSize().height / static_cast<float>(m_pText->getLineCount());
        const float extra = m_pText->getContentSize().height - lineHeight;
        m_pText->setPosition(m_pText->getPosition() - Vec2{0, extra * (1 - m_pText->getAnchorPoint().y)});
    }
    askbox::setShown(m_pOk, true);
}

// Hangs the glow, the track, the fill, the count and the gift box on the gift picture, so they
// slide in and are removed with it. Their z values set the stack: the glow at -1 is behind the
// picture, and the box at 4 covers the rest. Without a picture there is no gauge.
void UIWhitePopupBox::addStageClearGauge() {
    if (!m_pImage) return;
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    Sprite& gift = *m_pImage;
    const Size size = gift.getContentSize();
    if (auto glow = images.fnCreateImgAtCash("eff_rotatelt0001.png")) {
        glow->setPosition(size.centre());
        glow->setScale(kGlowScale);
        glow->runAction(
            repeatForever(sequence({delay(kGlowWait), rotateTo(kGlowHalfTurn, 180), rotateTo(kGlowHalfTurn, 360)})));
        gift.addChild(std::move(glow), -1);
    }
    const Vec2 gaugeAt{size.width * kGaugeShare, kGaugeDrop};
    if (auto back = images.fnCreateImg("ui/stage_reward_gage_back.png")) {
        back->setPosition(gaugeAt);
        gift.addChild(std::move(back), 1);
    }
    const int count = UserSaveData::getInstance()->m_nStageClearCount;
    if (const SpriteFrame fill = images.frameOf("ui/stage_reward_gage_gage.png"); fill.texture) {
        auto bar = std::make_unique<ProgressTimer>(fill, ProgressTimer::Type::Bar);
        // The midpoint on the left edge and a change rate on x alone make the bar fill from left
        // to right at full height.
        bar->setMidpoint({0, 0.5F});
        bar->setBarChangeRate({1, 0});
        // The cast comes before the division, which would otherwise drop the fraction: 7 cleared
        // stages give 70, where whole numbers would give 0.
        bar->setPercentage(static_cast<float>(count) / kStageClearGoal * 100);
        bar->setPosition(gaugeAt);
        m_pGauge = gift.addChild(std::move(bar), 2);
    }
    auto label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(fmt::format("{}/{}", count, kStageClearGoal), "",
                                                                     kGaugeTextSize);
    label->setPosition(gaugeAt);
    // The count stands half on the lit fill and half on the dark track, so it is white with a deep edge.
    paintLabel(*label, kWhite);
    label->enableOutline(kGaugeCountEdge, kGaugeCountEdgeWidth);
    m_pGaugeCount = gift.addChild(std::move(label), 3);
    if (auto box = images.fnCreateImg("ui/stage_reward_giftbox_a.png")) {
        box->setPosition(kGaugeBoxAt);
        gift.addChild(std::move(box), 4);
    }
}

void UIWhitePopupBox::fnWhitePopupLevelUpAndOtherGameOpen(const std::string& title, const std::string& text,
                                                          const std::string& image) {
    enterUnlock(title, text, image);
    // The captions are changed together with the buttons being shown; fnWhitePopupInit puts the
    // usual ones back at the next show.
    if (m_pYes) {
        m_pYes->setTitleText(uiText(kPlayText));
        m_pYes->setVisible(true);
    }
    if (m_pNo) {
        m_pNo->setTitleText(uiText(kLaterText));
        m_pNo->setVisible(true);
    }
}

void UIWhitePopupBox::fnWhitePopupLevelUpAndGamePlaying(const std::string& title, const std::string& text,
                                                        const std::string& image) {
    enterUnlock(title, text, image);
    askbox::setShown(m_pOk, true);
}

void UIWhitePopupBox::enterUnlock(const std::string& title, const std::string& text, const std::string& image) {
    enter(title, 0);
    askbox::setShown(m_pEventBoard, true);
    m_pTitle->setPosition(share(*m_pContainer, kTitleHigh));
    placeImage(image, true, kEventImageAt);
    placeText(text, kSmallText, kUnlockTextAt);
}

// The kind is still held when OK answers, so NumberLinkNotAllFill gets its help hand and blink.
// finish() then clears the kind, so the No answer that follows finds 0 and only hides again: the
// blink is not started twice.
bool UIWhitePopupBox::fnCloseByBack() {
    setVisible(false);
    CBOKBtn();
    CBNoBtn();
    return true;
}

void UIWhitePopupBox::blinkEmptyCells() {
    if (const GameBase* host = GameBase::getShareGameBase(); host && host->getRunningGameName() == VUVERIDUR)
        if (GameLayer* board = host->getRunningGame()) board->fnNotAllFillActionStart();
}

void UIWhitePopupBox::finish() {
    // The kind has to be cleared as well as the notice hidden, since fnWhitePopupShow takes a
    // request for the held kind as a wish to hide it. Without this the same notice could not come
    // up twice running.
    m_nKind = 0;
    setVisible(false);
}

void UIWhitePopupBox::CBOKBtn() {
    // Kind 0 passes this test on purpose of the range, and the call then does no more than
    // finish().
    if (m_nKind < 0 || m_nKind > static_cast<int>(Kind::LevelUpAndGamePlaying)) return;
    if (m_nKind == static_cast<int>(Kind::NumberLinkNotAllFill)) {
        if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->fnHelpHandAction(true);
        blinkEmptyCells();
    }
    finish();
}

void UIWhitePopupBox::CBYesBtn() {
    if (m_nKind < 0 || m_nKind > static_cast<int>(Kind::LevelUpAndGamePlaying)) return;
    // Copied before finish(), which sets m_nKind to 0; reading the member afterwards would match
    // none of the cases below.
    const auto kind = static_cast<Kind>(m_nKind);
    // The notice goes first, so that the screen it opens is not covered by it.
    finish();
    GameManager* manager = GameManager::_sm_SharedGameManager;
    if (kind == Kind::NumberLinkNotAllFill) blinkEmptyCells();
    if (kind == Kind::LastGameReStart && manager) manager->fnLastGameStart();
    if (kind == Kind::LevelUpAndOtherGameOpen && manager) manager->fnLevelUpUnLockGamePlay();
}

// Unlike OK, this starts the blink without the help hand; for the other kinds it only closes the
// notice.
void UIWhitePopupBox::CBNoBtn() {
    if (m_nKind < 0 || m_nKind > static_cast<int>(Kind::LevelUpAndGamePlaying)) return;
    if (m_nKind == static_cast<int>(Kind::NumberLinkNotAllFill)) blinkEmptyCells();
    finish();
}

} // namespace lumidor
