// The album and skin notices of the blue popup: a photo or the album still locked, the showcase of the opened album,
// the first offer of the skins and the reminder when it is declined.
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "ui/PopupKit.h"
#include "ui/dialog/UIBluePopupBox.h"
#include "ui/meta/UIAlbum.h"

#include <fmt/format.h>

#include <array>

namespace lumidor {
namespace {

constexpr Vec2 kCloseAt{0.865F, 0.686F};
constexpr Vec2 kIconAt{0.5F, 0.57F};
constexpr float kIconScale = 1.5F;
constexpr Vec2 kOkAt{0.5F, 0.35F};
constexpr float kOkSize = 30;
constexpr int kLockedTitle = 173;
constexpr int kAlbumLockedText = 613;
constexpr int kSkinsTitle = 599;
constexpr int kSkinsLaterText = 616;

// The album showcase spreads over the whole canvas, its board's picture clear.
constexpr int kAlbumTitle = 591;
constexpr int kAlbumText = 592;
constexpr int kAlbumButtonText = 595;
constexpr int kLaterText = 596;
constexpr Vec2 kShowcaseTitleAt{0.5F, 0.91F};
constexpr float kShowcaseTitleSize = 46;
constexpr Vec2 kAlbumTextAt{0.5F, 0.826F};
constexpr float kAlbumTextSize = 30;
constexpr Vec2 kAlbumButtonAt{0.5F, 0.26F};
constexpr float kAlbumButtonSize = 36;
constexpr Vec2 kLaterAt{0.5F, 0.15F};
constexpr float kLaterSize = 30;
// The child order addBehind uses, so that an unlit picture is drawn under the lit one it belongs
// to.
constexpr int kBehind = -1;
constexpr float kDecoStartScale = 0.7F;
constexpr float kDecoIn = 0.3F;
constexpr float kDecoHold = 0.4F;
constexpr float kDecoOut = 1;
constexpr float kDecoGrown = 1.5F;
constexpr float kDecoCycleRest = 1.1F;
constexpr float kGlowFade = 0.8F;
constexpr float kGlowPause = 0.2F;
constexpr float kGlowBack = 0.5F;
constexpr int kLayers = 4;

// One ornament over the album picture. The letter picks its file, so 'a' loads 001_deco_a.png, and
// the position is in the picture's own units, not a share, since the ornament becomes its child.
struct Decoration {
    char letter;
    Vec2 at;
    // Seconds before the ornament shows in each cycle. It must not exceed kDecoCycleRest, or the
    // closing delay in decorationCycle would turn negative; 'b' sits at the limit of 1.1 and rests
    // for 0.
    float wait;
};
constexpr std::array<Decoration, 3> kDecorations{
    {{'a', {147, 450}, 0.3F}, {'b', {388, 294}, 1.1F}, {'c', {492, 484}, 0.7F}}};

// The skins offer.
constexpr int kSkinOfferTitle = 619;
constexpr int kSkinOfferText = 620;
constexpr int kYesText = 2;
constexpr int kNoText = 3;
constexpr Vec2 kSkinPictureAt{0.5F, 0.63F};
constexpr Vec2 kSkinTextAt{0.5F, 0.32F};
constexpr float kSkinTextSize = 30;
constexpr Vec2 kYesAt{0.7F, 0.17F};
constexpr Vec2 kNoAt{0.3F, 0.17F};

/// The green buttons carry white captions under the paper skin; the quiet one keeps the skin's text colour.
std::unique_ptr<Button> sheetButton(const char* normal, const char* pressed, int title, float size) {
    auto button = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(normal, pressed, {}, TextureResType::SheetFrame);
    if (!button) return nullptr;
    auto label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(uiText(title), "", size);
    // Paper's answer buttons, green or indigo, are both filled, so their captions are white there.
    if (isPaperSkin()) label->setColor(kWhite);
    button->setTitleLabel(std::move(label));
    return button;
}

// An endless loop: wait, pop in, hold, swell while fading, rest, then jump back to the start
// scale. The wait is taken off the final rest, so loops with different waits last equally long and
// keep their offsets: 0.3 + 0.3 + 0.4 + 1 + 0.8 = 2.8 seconds for a wait of 0.3, and 1.1 + 0.3 +
// 0.4 + 1 + 0 = 2.8 for 1.1.
Action decorationCycle(float wait) {
    return repeatForever(sequence({delay(wait), spawn(scaleTo(kDecoIn, 1), fadeIn(kDecoIn)), delay(kDecoHold),
                                   spawn(easeExponentialIn(scaleTo(kDecoOut, kDecoGrown)), fadeOut(kDecoOut)),
                                   delay(kDecoCycleRest - wait), scaleTo(0, kDecoStartScale)}));
}

// The back becomes a child of the photo, so it moves and scales with it. A picture that did not
// load is left out and the photo stands alone.
void addBehind(Sprite& photo, std::unique_ptr<Sprite> back) {
    if (!back) return;
    back->setPosition(photo.getContentSize().centre());
    photo.addChild(std::move(back), kBehind);
}

} // namespace

void UIBluePopupBox::fnBluePopupAlbumUnlock(const std::string& title, const std::string& text) {
    clearPictures();
    showDimmer(true);
    showBoard({});
    showOn(m_pCloseBtn, kCloseAt);
    if (m_pVideoBtn) m_pVideoBtn->setVisible(false);
    showOn(m_pOkBtn, kOkAt);
    setTitle(title, kTitleSize, kTitleAt);
    setBigIcon(GameImageMgr::getShareGameImageMgr()->fnCreateImg("New_Resource/ui/package_icon_lock.png"), kIconAt,
               kIconScale);
    setText(text, kTextSize, kTextAt);
    hideVideoParts();
    removeButtonCaptions();
    // Set after removeButtonCaptions, so that the clearing step does not meet the new caption.
    if (m_pOkBtn) m_pCaption = captionOn(*m_pOkBtn, kOkText, kOkSize);
}

// The picture is a pile: layer 1 lit over unlit, then three ornaments, then layers 2 to 4 as
// further pairs. They hang on m_pBigIcon directly or through one another, so placing the big icon
// places the whole pile.
void UIBluePopupBox::fnBluePopupAlbumFirstOpen() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    // Like the skin offer, the showcase lies on the skin's own backdrop: paper's light one keeps the labels' ink.
    const bool paper = isPaperSkin();
    showBoard({}, 0);
    showBackdrop();
    showDimmer(true, kWhite);
    if (!m_pBoard) return;
    setTitle(uiText(kAlbumTitle), kShowcaseTitleSize, kShowcaseTitleAt);
    if (m_pTitle && !paper) m_pTitle->setColor(kWhite);
    clearPictures();
    setBigIcon(images.fnCreateImg(albumPaintedPath("img/album/001_canada/001_01_on.png")), kIconAt, 1);
    if (m_pBigIcon) {
        addBehind(*m_pBigIcon, images.fnCreateImg(albumPaintedPath("img/album/001_canada/001_01_off.png")));
        for (const Decoration& deco : kDecorations) {
            auto made = images.fnCreateImg(fmt::format("img/album/001_canada/001_deco_{}.png", deco.letter));
            if (!made) continue;
            made->setPosition(deco.at);
            // Clear and at the start scale is also the state in which a cycle ends, so the first
            // round looks like the later ones.
            made->setOpacity(0);
            made->setScale(kDecoStartScale);
            made->runAction(decorationCycle(deco.wait));
            m_pBigIcon->addChild(std::move(made));
        }
        // Layer 1 is the big icon itself, so the loop begins at 2; the two-digit format makes
        // layer 2 load 001_02_on.png and 001_02_off.png. A lit picture that fails to load drops
        // its unlit partner too, as the partner hangs on it.
        for (int layer = 2; layer <= kLayers; ++layer) {
            auto lit = images.fnCreateImg(
                albumPaintedPath(fmt::format("img/album/001_canada/001_{:02d}_on.png", layer)), albumLitAdds());
            if (!lit) continue;
            lit->setPosition(m_pBigIcon->getContentSize().centre());
            addBehind(*lit, images.fnCreateImg(
                                albumPaintedPath(fmt::format("img/album/001_canada/001_{:02d}_off.png", layer))));
            m_pBigIcon->addChild(std::move(lit));
        }
    }
    setText(uiText(kAlbumText), kAlbumTextSize, kAlbumTextAt);
    if (m_pText && !paper) m_pText->setColor(kWhite);
    if ((m_pExtraBtn1 = makeExtraButton(
             GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn("ui/btn_popup_e0001.png", "ui/btn_popup_e0002.png"),
             kAlbumButtonAt, false))) {
        const Vec2 middle = m_pExtraBtn1->getContentSize().centre();
        // The second button picture is laid over the first and faded out and in, which makes the
        // button pulse: 0.8 + 0.2 + 0.5 + 0.2 = 1.7 seconds a beat.
        if (auto glow = images.fnCreateImg("ui/btn_popup_e0002.png")) {
            glow->setPosition(middle);
            glow->runAction(repeatForever(
                sequence({fadeTo(kGlowFade, 0), delay(kGlowPause), fadeIn(kGlowBack), delay(kGlowPause)})));
            m_pExtraBtn1->addChild(std::move(glow));
        }
        auto label = labels.fnLabelCreate(uiText(kAlbumButtonText), "bold", kAlbumButtonSize);
        label->setColor(kWhite);
        addSoftShadow(label.get());
        label->setPosition(middle);
        m_pExtraBtn1->addChild(std::move(label), 1);
    }
    auto later = std::make_unique<Button>();
    auto caption = labels.fnLabelCreate(uiText(kLaterText), "", kLaterSize);
    if (!paper) caption->setColor(kWhite);
    // Read after the colour is chosen, so that the underline matches the text, and before the next
    // statement moves the label out of caption.
    const Rgb underline = caption->getColor();
    Label* title = later->setTitleLabel(std::move(caption));
    later->setPressedActionEnabled(false);
    if (auto line = images.fnCreateImg("New_Resource/ui/dot_1px.png")) {
        line->setColor(underline);
        const float width = title->getContentSize().width;
        line->setPosition({width / 2, 0});
        // Stretches the dot to the caption's width: a dot 1 wide under a caption 180 wide gets
        // scale 180. The floor of 1 prevents a division by zero if the picture reports no width.
        line->setScaleX(width / std::max(1.0F, line->getContentSize().width));
        later->addChild(std::move(line));
    }
    // On the close side, so a tap here and the back key give the same answer.
    m_pExtraBtn2 = makeExtraButton(std::move(later), kLaterAt, true);
}

// Leaves for the album: the box closes first, a visible result popup is hidden without its own
// touch handling, the running stages are deleted, and the album is shown after the game select
// screen. Without a UI manager it just closes the box.
void UIBluePopupBox::albumShowcaseGo() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    fnBluePopupClose();
    if (!ui) return;
    if (UIBase* result = ui->popup(Popup::GameResult); result && result->isVisible()) result->setVisible(false);
    if (GameManager* manager = GameManager::_sm_SharedGameManager) manager->deleteRunningStages();
    ui->setShow_GameSelectUI(true);
    ui->fnpRouletteShow(false, eROULETE_WHERE_TYPE::None);
    ui->fnAlbumShow(true);
}

// A visible result popup receives the end of a default touch, as if the player had tapped it, and
// its own handler decides what follows. albumShowcaseGo hides that popup instead.
void UIBluePopupBox::albumShowcaseLater() {
    fnBluePopupClose();
    if (UIManager* ui = UIManager::_sm_SharedUIManager)
        if (UIBase* result = ui->popup(Popup::GameResult); result && result->isVisible()) result->UITouchEnded(Touch{});
    fnBluePopupClose();
}

// Both answers are extra buttons: yes at the right on the action side, no at the left on the close
// side. The back key therefore counts as a no.
void UIBluePopupBox::fnBluePopupFirstSkin() {
    showBoard({}, 0);
    showBackdrop();
    showDimmer(true, kWhite);
    setTitle(uiText(kSkinOfferTitle), kShowcaseTitleSize, kShowcaseTitleAt);
    clearPictures();
    setBigIcon(GameImageMgr::getShareGameImageMgr()->fnCreateImg("New_Resource/ui/skin/img_info_01.png"),
               kSkinPictureAt, 1);
    setText(uiText(kSkinOfferText), kSkinTextSize, kSkinTextAt);
    m_pExtraBtn1 =
        makeExtraButton(sheetButton("btn_popup_b0001.png", "btn_popup_b0002.png", kYesText, kOkSize), kYesAt, false);
    m_pExtraBtn2 =
        makeExtraButton(sheetButton("btn_popup_a0001.png", "btn_popup_a0002.png", kNoText, kOkSize), kNoAt, true);
}

void UIBluePopupBox::fnBluePopupFirstSkinNoClick() {
    clearPictures();
    showDimmer(true);
    showBoard({});
    // The list type is spelled out because a bare braced list of Button* and Sprite* has no single
    // element type to deduce. Parts of the frame may be absent, hence the test in the loop.
    for (Node* part : std::initializer_list<Node*>{m_pCloseBtn, m_pVideoBtn, m_pVideoGlow})
        if (part) part->setVisible(false);
    setTitle(uiText(kSkinsTitle), kTitleSize, kTitleAt);
    setBigIcon(GameImageMgr::getShareGameImageMgr()->fnCreateImg("New_Resource/ui/package_icon_option.png"), kIconAt,
               kIconScale);
    setText(uiText(kSkinsLaterText), kTextSize, kTextAt);
    m_pExtraBtn1 =
        makeExtraButton(sheetButton("btn_popup_b0001.png", "btn_popup_b0002.png", kOkText, kOkSize), kOkAt, false);
    hideVideoParts();
}

// Uses the same lock picture and places as fnBluePopupAlbumUnlock, but with fixed texts in place
// of the request's and with an extra button as its OK.
void UIBluePopupBox::fnBluePopupAlbumLock() {
    clearPictures();
    showDimmer(true);
    showBoard({});
    for (Node* part : std::initializer_list<Node*>{m_pVideoBtn, m_pVideoGlow})
        if (part) part->setVisible(false);
    showOn(m_pCloseBtn, kCloseAt);
    setTitle(uiText(kLockedTitle), kTitleSize, kTitleAt);
    setBigIcon(GameImageMgr::getShareGameImageMgr()->fnCreateImg("New_Resource/ui/package_icon_lock.png"), kIconAt,
               kIconScale);
    setText(uiText(kAlbumLockedText), kTextSize, kTextAt);
    m_pExtraBtn1 =
        makeExtraButton(sheetButton("btn_popup_b0001.png", "btn_popup_b0002.png", kOkText, kOkSize), kOkAt, false);
    hideVideoParts();
}

} // namespace lumidor
