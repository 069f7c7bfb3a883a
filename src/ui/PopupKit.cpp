/*
 * Gives popups one look and one way of moving. The functions hold no state: texts, skin, images
 * and labels are fetched from the shared managers at each call, so an element keeps the look of
 * the skin that was set when it was built. Popup positions pass through gridPoint to reach the
 * screen. popIn and popupArrival only build actions; nothing moves until a node runs them.
 */
#include "ui/PopupKit.h"

#include "core/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "present/GameSound.h"

namespace lumidor {
namespace {

constexpr float kPopInFade = 0.3F;
constexpr float kPopInOvershoot = 1.1F;
constexpr float kPopInUndershoot = 0.95F;
constexpr float kPopInSettle = 0.1F;
// Fifteen grid units left of the popup centre at 240, so the board passes its resting place and
// comes back.
constexpr Vec2 kArrivalSwing{225, 400};
constexpr float kArrivalOut = 0.25F;
constexpr float kArrivalBack = 0.15F;
constexpr Rgba kShadowColour{0, 0, 0, 85};
constexpr Size kShadowOffset{2, -2};
/// The dimmer's picture is small; scaled up it covers every screen.
constexpr float kDimmerScale = 25;
constexpr int kPraiseEdge = 4;
constexpr Rgb kPraiseFill{255, 210, 63};
constexpr Rgb kPraiseEdgeColour{138, 74, 0};
// A deep orange, so that the word reads on its white edge.
constexpr Rgb kPaperPraiseFill{179, 90, 0};
constexpr Rgba kPaperPraiseShadow{0, 0, 0, 46};
constexpr Vec2 kPaperPraiseShadowOffset{0, -4};

} // namespace

std::string uiText(int index) {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    return manager ? manager->textAt(index) : std::string();
}

void playClick() {
    if (const GameSound* sound = GameSound::getShareGameSound()) sound->fnPlaySoundEffect(kButtonSound);
}

bool isPaperSkin() {
    return GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin;
}

Vec2 gridPoint(Vec2 point) {
    return GameManager::Change_Position(point);
}

Vec2 designPoint(Vec2 point) {
    return GameMath::fnDisPlaySizeToPos(point);
}

void paintLabel(Label& label, Rgba colour) {
    label.setColor(kWhite);
    label.setTextColor(colour);
}

void addSoftShadow(Label* label) {
    GameLabelMgr::getShareGameLabelMgr()->fnCreateOutLine(label, kShadowColour, 0, kShadowColour, kShadowOffset);
}

Label* addPraiseWord(Sprite& picture, const std::string& text, float size) {
    auto word = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text, "bold", size);
    const Size room = picture.getContentSize();
    word->setPosition(room.centre());
    // The node's colour would tint the edge as well, so the fill goes on the text alone.
    word->setColor(kWhite);
    if (isPaperSkin()) {
        word->setTextColor(kPaperPraiseFill);
        word->enableOutline(kWhite, kPraiseEdge);
        word->enableShadow(kPaperPraiseShadow, kPaperPraiseShadowOffset);
    } else {
        word->setTextColor(kPraiseFill);
        word->enableOutline(kPraiseEdgeColour, kPraiseEdge);
    }
    // The edge is drawn around the letters, so its width is kept free on both sides: a picture 300
    // wide leaves 292 for the word.
    GameLabelMgr::fnFitWidth(word.get(), room.width - 2 * kPraiseEdge);
    return picture.addChild(std::move(word));
}

// After the wait it takes 0.5 seconds: up to 1.1 while fading in by 0.3, down to 0.95 by 0.4, and
// to 1 by 0.5. The scales are absolute, so an element ends at scale 1 whatever it had before.
Action popIn(float wait) {
    return sequence({delay(wait), spawn(fadeIn(kPopInFade), scaleTo(kPopInFade, kPopInOvershoot)),
                     scaleTo(kPopInSettle, kPopInUndershoot), scaleTo(kPopInSettle, 1)});
}

void startPopIn(Node* element, float wait) {
    if (!element) return;
    // Whatever the element was running ends here; an earlier pop-in would otherwise go on changing
    // the same scale and opacity.
    element->stopAllActions();
    // Set at once and not by the action, so the element stays unseen while its wait runs.
    element->setOpacity(0);
    element->setScale(kPopInStartScale);
    element->runAction(popIn(wait));
}

// The caller owns the dimmer and has to add it to a node. Null means that the picture could not be
// made. Outside the paper skin the opacity given is ignored.
std::unique_ptr<Sprite> makeDimmer(std::uint8_t paperOpacity) {
    auto dimmer = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("black_popup_small.png");
    if (!dimmer) return nullptr;
    dimmer->setPosition(gridPoint(kPopupCentre));
    dimmer->setScale(kDimmerScale);
    if (isPaperSkin()) {
        dimmer->setColor(kBlack);
        dimmer->setOpacity(paperOpacity);
    }
    return dimmer;
}

// Both moves go to fixed points, so the board ends at the centre wherever it started, 0.4 seconds
// later.
Action popupArrival() {
    return sequence(moveTo(kArrivalOut, gridPoint(kArrivalSwing)), moveTo(kArrivalBack, gridPoint(kPopupCentre)));
}

} // namespace lumidor
