// What the running games ask of the HUD: the clear's exit, the coin icon, the undo tint, captions and the hint's call.
#include "data/UserSaveData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "ui/select/HudShared.h"
#include "ui/select/UIMainHud.h"

#include <algorithm>

namespace lumidor {

using namespace hud;

namespace {

/// The room kept clear beside a tutorial caption on a screen narrower than it.
constexpr float kCaptionMargin = 16;
constexpr float kBarShift = 200;
constexpr float kBarLeave = 0.5F;
constexpr float kBarFade = 0.3F;
// The HUD vanishes 0.3 s after the clear, as the bottom bar's fade ends and 0.2 s before the
// slides would.
constexpr float kHudHide = 0.3F;
constexpr Rgb kUndoOnPaper{217, 189, 150};
constexpr Rgb kUndoOffPaper{207, 211, 215};
constexpr Rgb kUndoOn{255, 255, 255};
constexpr Rgb kUndoOff{130, 130, 130};
constexpr Rgba kCaptionColor{255, 202, 38, 255};
/// The night skin's warm light is unreadable on paper; the paper caption is a deep amber.
constexpr Rgba kCaptionColorOnPaper{150, 88, 0, 255};

// With the jump time, one round of the hint button lasts 11.3 s.
constexpr float kHintJumpWait = 10;
constexpr float kHintJumpTime = 1.3F;
constexpr float kHintJumpHeight = 20;
constexpr int kHintJumps = 2;
/// VUVERIDUR's first stages of a package keep the hint button still.
constexpr int kLastQuietStage = 4;
constexpr Vec2 kTutorialTextPlace{240, 650};
constexpr float kTutorialTextSize = 30;

// Each entry holds the tutorial code, the text index and the place on the grid. Codes without an
// entry, such as 5 or 10, leave the caption's text and place as they were.
constexpr std::array<TutorialCaption, 9> kCaptions{{{2, 314, {240, 640}},
                                                    {3, 315, {240, 640}},
                                                    {4, 316, {240, 648}},
                                                    {6, 317, {240, 640}},
                                                    {7, 318, {240, 640}},
                                                    {8, 319, {240, 640}},
                                                    {9, 320, {240, 648}},
                                                    {11, 321, {240, 648}},
                                                    {12, 322, {240, 648}}}};

/// Up and straight back, from where the node stood when the clear came.
void leaveUp(Node* node) {
    // Home is read when the slide is set up, so the node has to be at rest: one still sliding
    // would take its raised place for home.
    const Vec2 home = node->getPosition();
    node->runAction(sequence({moveTo(kBarLeave, home + Vec2{0, kBarShift}), place(home)}));
}

Rgba captionColor() {
    return GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin ? kCaptionColorOnPaper : kCaptionColor;
}

} // namespace

// Sends the top bar up and the bottom bar down, then hides the whole HUD. Each node is put back
// home at the end of its slide, so the next showing finds the bars in place.
void UIMainHud::Clear_Action() {
    m_bStageCleared = true;
    for (Node* node : m_vecTopNodes) leaveUp(node);
    for (Node* node : m_vecBottomNodes) {
        const Vec2 home = node->getPosition();
        // The fade runs beside the slide and ends 0.2 s earlier. The last step of the slide
        // restores full opacity, without which the bar would come back invisible.
        node->runAction(fadeOut(kBarFade));
        node->runAction(sequence({moveTo(kBarLeave, home - Vec2{0, kBarShift}), place(home),
                                  callWithNode([](Node& moved) { moved.setOpacity(255); })}));
    }
    // The hide runs on a node of its own, so that the next mode switch can call it off alone.
    if (!m_pClearHideTimer) m_pClearHideTimer = addChild(std::make_unique<Node>());
    // A second clear restarts the wait instead of adding another hide to the one pending.
    m_pClearHideTimer->stopAllActions();
    m_pClearHideTimer->runAction(sequence({delay(kHudHide), call([this] { setVisible(false); })}));
    if (m_pRouletteGiftBtn && m_pRouletteGiftBtn->isVisible()) leaveUp(m_pRouletteGiftBtn);
}

// Sets the coin picture against the left end of the amount, taking the label's x as its right
// edge. With the label at 460 and 60 wide, and a picture 40 wide at scale 0.5, the picture goes to
// 390. It has to be called again when the amount's width changes.
void UIMainHud::setting_ReFlash_Hint_Count() {
    if (!m_pCoinLabel || !m_pCoinImg) return;
    m_pCoinImg->setPositionX(m_pCoinLabel->getPosition().x - m_pCoinLabel->getContentSize().width -
                             0.5F * m_pCoinImg->getContentSize().width * m_pCoinImg->getScale());
}

// The state is stored even when there is no button yet. This changes the tint alone and does not
// switch the button's touches.
void UIMainHud::Undo_Controller(bool enabled) {
    m_bUndoLit = enabled;
    if (!m_pUndoBtn) return;
    const bool paper = GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin;
    m_pUndoBtn->setColor(paper ? (enabled ? kUndoOnPaper : kUndoOffPaper) : (enabled ? kUndoOn : kUndoOff));
}

// Code 0 takes the captions down. Another code stops the boards' motion and, if kCaptions lists
// it, sets and shows the caption; the colour is renewed either way, so it follows the skin.
void UIMainHud::Tutorial_LB_setting(int code) {
    m_nTutorialIndex = code;
    if (code == 0) {
        hideCaptions();
        return;
    }
    for (Sprite* board : {m_pTutoTextImg, m_pTutoTextImg2})
        if (board) board->stopAllActions();
    if (!m_pTutoLabel) return;
    const auto caption = std::ranges::find(kCaptions, code, &TutorialCaption::code);
    if (caption != kCaptions.end()) {
        m_pTutoLabel->setString(text(caption->text));
        m_pTutoLabel->setPosition(grid(caption->place));
        // A caption longer than a narrow screen is wide shrinks to it.
        m_pTutoLabel->setScale(GameMath::fnFitVisibleWidth(m_pTutoLabel->getContentSize().width, kCaptionMargin));
        m_pTutoLabel->setVisible(true);
    }
    paint(*m_pTutoLabel, captionColor());
}

// Brings the video and hint buttons back to rest, then starts the hint's jump again unless the
// stage is a quiet one.
void UIMainHud::StartAction_HintBtn() {
    if (m_pVideoBtn) {
        m_pVideoBtn->stopAllActions();
        m_pVideoBtn->setPosition(bottomBar(kVideoX));
        m_bVideoBtnJump = false;
    }
    const bool quiet = selectedGame() == VUVERIDUR && UserSaveData::getInstance()->m_nStage <= kLastQuietStage;
    for (Node* node : std::initializer_list<Node*>{m_pHintBtn, m_pHintCoinImg, m_pHintCostLabel})
        if (node) node->stopAllActions();
    // The places are restored before the jumps are made, because each jump returns to the place
    // its node has at that moment. A node stopped in mid-air would otherwise keep that height as
    // its home.
    if (m_pHintBtn) m_pHintBtn->setPosition(bottomBar(kHintX));
    placeHintPrice();
    if (m_pHintCoinImg) m_pHintCoinImg->setPosition(bottomBar(kHintCoinX, kHintCoinLift));
    if (quiet) return;
    // The button, its coin and its price get the same wait, height and number of jumps, so they
    // move as one.
    for (Node* node : std::initializer_list<Node*>{m_pHintBtn, m_pHintCoinImg, m_pHintCostLabel})
        if (node)
            node->runAction(repeatForever(sequence(
                {delay(kHintJumpWait), jumpTo(kHintJumpTime, node->getPosition(), kHintJumpHeight, kHintJumps)})));
}

void UIMainHud::fnTutorialTextInit() {
    // Any earlier line is removed first, so calling this twice leaves one label.
    if (m_pTutoTextLabel) m_pTutoTextLabel->removeFromParent();
    std::unique_ptr<Label> line = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate("", "", kTutorialTextSize);
    line->setAnchorPoint({0.5F, 0.5F});
    line->setPosition(grid(kTutorialTextPlace));
    paint(*line, captionColor());
    m_pTutoTextLabel = addChild(std::move(line));
}

// Makes the label on first use, so no call has to come before it. The scale is worked out after
// the text is set, since it depends on the new width.
void UIMainHud::fnSetStringTutorialText(const std::string& line) {
    if (!m_pTutoTextLabel) fnTutorialTextInit();
    m_pTutoTextLabel->setString(line);
    m_pTutoTextLabel->setScale(GameMath::fnFitVisibleWidth(m_pTutoTextLabel->getContentSize().width, kCaptionMargin));
}

void UIMainHud::fnTutorialTextDestroy() {
    if (m_pTutoTextLabel) m_pTutoTextLabel->removeFromParent();
    // The cleared pointer lets fnSetStringTutorialText build a new label later.
    m_pTutoTextLabel = nullptr;
}

} // namespace lumidor
