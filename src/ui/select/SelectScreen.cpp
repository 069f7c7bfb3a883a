/*
 * Small helpers that gate a screen's buttons, fit the screen to the visible height and dress it.
 * They keep no state of their own and ask the shared managers on each call; text and buttonPasses
 * fall back to an empty text and a refusal when their manager does not exist.
 */
#include "ui/select/SelectScreen.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/Director.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameSound.h"

namespace lumidor::select {

GameManager* hub() {
    return GameManager::_sm_SharedGameManager;
}

UIManager* popups() {
    return UIManager::_sm_SharedUIManager;
}

bool buttonPasses(TouchEventType type, bool front) {
    if (type != TouchEventType::Ended) return false;
    const UIManager* manager = popups();
    if (!manager || manager->IsPopupTouched()) return false;
    return !front || !manager->getPossible_ChildUIOpen(nullptr);
}

void playClick() {
    GameSound::getShareGameSound()->fnPlaySoundEffect(kButtonSound);
}

int skinIndex() {
    return GameImageMgr::getShareGameImageMgr()->getSkinIndex();
}

std::string text(int index) {
    const GameManager* manager = hub();
    return manager ? manager->textAt(index) : std::string();
}

void fitToVisibleHeight(Node& screen) {
    const Size visible = director().getVisibleSize();
    const float scale = visible.height / kDesignHeight;
    // Taller areas leave the node untouched. A visible height of 1024 gives a scale of 0.8 and
    // moves the node to x 72 and y 102.4, half of what the scaling frees on each axis.
    if (scale >= 1) return;
    screen.setScale(scale);
    screen.setPosition({(kDesignWidth - kDesignWidth * scale) / 2, (visible.height - scale * visible.height) / 2});
}

std::unique_ptr<Sprite> makeBackground() {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    std::unique_ptr<Sprite> background = skinIndex() == kPaperSkin
                                             ? images->fnCreateImgAtCash("package_bg.png")
                                             : images->fnCreateImg("New_Resource/ui/package_bg.png");
    // The caller owns the result and has to expect null when the picture is missing.
    if (!background) return nullptr;
    const Size visible = director().getVisibleSize();
    const Size own = background->getContentSize();
    background->setPosition(director().getVisibleOrigin() + Vec2{visible.width / 2, visible.height / 2});
    if (own.width > 0 && own.height > 0)
        background->setScale(2 * visible.width / own.width, 2 * visible.height / own.height);
    return background;
}

void slideIn(Node& node, Vec2 place) {
    // The node is moved aside at once, so it does not show at its place during the wait; it
    // settles 1.5 seconds after the call. Running actions are not stopped, so an earlier slide
    // should be over.
    node.setPosition(place + Vec2{kSlideOffset, 0});
    node.runAction(sequence(delay(kSlideDelay), easeElasticOut(moveTo(kSlideTime, place), kSlidePeriod)));
}

void whiteOnPaper(Label* label) {
    if (label && skinIndex() == kPaperSkin) label->setTextColor(Rgba(kWhite));
}

} // namespace lumidor::select
