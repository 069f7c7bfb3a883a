/*
 * Celebrates a completed package with a staggered entrance: trophy, lightning, congratulations,
 * name, caption and Next. initUI builds one of two layouts by skin and leaves the popup hidden;
 * members the paper layout does not fill stay null, and the later code checks for that. UIShow
 * resets what the last run left behind and starts the delayed actions. Trophy, name and next step
 * depend on the package selected in GameManager, so that selection must still be the finished one
 * while the popup is up. A tap opens the package list, while Next also hides the popup and may
 * lead to the game selection instead.
 */
#include "ui/result/UIEffect_PackClear.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/UserSaveData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameButtonMgr.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "ui/PopupKit.h"

namespace lumidor {
namespace {

constexpr float kPaperBackdropScale = 25;
constexpr float kNightBackdropScale = 30;
constexpr int kBackdropZ = 1;
constexpr int kButtonZ = 2;
constexpr int kLabelZ = 10;
constexpr int kLineZ = 11;
constexpr int kTrophyZ = 12;
constexpr int kLightningZ = 13;
constexpr int kCongratsZ = 14;
constexpr float kNameSize = 48;
constexpr float kCaptionSize = 42;
constexpr int kCaptionText = 91;

// The paper skin, on the design space.
// A deep indigo, so that the name reads on the light veil too.
constexpr Rgb kPaperNameColour{79, 90, 171};
/// A deep gold, so that it reads on the light veil.
constexpr Rgb kPaperCaptionColour{128, 104, 0};
// Paper positions go through designPoint and night positions through gridPoint. The two spaces
// differ, so a value cannot be moved from one set to the other unchanged.
constexpr Vec2 kPaperNameAt{360, 497};
constexpr Vec2 kPaperCaptionAt{360, 424};
constexpr Vec2 kPaperNextAt{360, 291};
constexpr Vec2 kPaperTrophyAt{360, 794};
constexpr Vec2 kPaperCongratsAt{360, 1129};

// The night skin, on the popup grid.
constexpr Rgb kNightNameColour{130, 188, 52};
constexpr Vec2 kNightNameAt{240, 360};
constexpr Vec2 kNightCaptionAt{240, 320};
constexpr Vec2 kNightNextAt{240, 183};
constexpr Vec2 kNightLineUpAt{240, 530};
constexpr Vec2 kNightLineDownAt{240, 270};
constexpr Vec2 kNightTrophyAt{240, 560};
constexpr Vec2 kNightLightningAt{240, 583};
constexpr Vec2 kNightCongratsAt{240, 450};

// Starting points on the popup grid. Both skins use the trophy's start, though the paper skin's
// target is given in design space.
constexpr Vec2 kTrophyFrom{240, 600};
constexpr Vec2 kLightningFrom{340, 683};
// Waits count from UIShow. The trophy has landed at 0.4 + 0.4 = 0.8 s, when the congratulations
// start; the lightning lands at 0.9 + 0.4 = 1.3 s, together with the start of the name. Caption
// and Next follow at steps of 0.1 s.
constexpr float kTrophyWait = 0.4F;
constexpr float kLightningWait = 0.9F;
constexpr float kRiseFade = 0.3F;
constexpr float kRiseMove = 0.4F;
constexpr float kLineFrom = 0.1F;
constexpr float kLineOpen = 0.3F;
constexpr float kCongratsWait = 0.8F;
constexpr float kNameWait = 1.3F;
constexpr float kCaptionWait = 1.4F;
constexpr float kNextWait = 1.5F;
constexpr Rgb kPulseDim{155, 155, 155};
constexpr float kPulseHalf = 0.5F;
/// Packages past this one, on the second tab, win the second trophy.
constexpr int kLastFirstTrophyPackage = 9;

GameManager* hub() {
    return GameManager::_sm_SharedGameManager;
}

// Looks the name up through the selected game and package, and gives an empty text when there is
// no manager, no game data or no entry for the package.
std::string packageNameText() {
    const GameManager* manager = hub();
    if (!manager) return {};
    const GameInfoData* info =
        CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(manager->getEN_Select_Game());
    const EN_PACKAGE_NAME package = manager->getEN_Select_Package();
    // A list that names too few packages gives the missing ones no name.
    if (!info || package < 0 || package >= std::ssize(info->PackageNameIndex)) return {};
    return uiText(info->PackageNameIndex[static_cast<std::size_t>(package)]);
}

} // namespace

// Gives null when the image could not be added, so callers keep the result as an optional member.
Sprite* UIEffect_PackClear::place(const char* file, Vec2 at, int z) {
    Sprite* placed = addChild(GameImageMgr::getShareGameImageMgr()->fnCreateImg(file), z);
    if (placed) placed->setPosition(at);
    return placed;
}

void UIEffect_PackClear::initUI() {
    const bool paper = isPaperSkin();
    if (auto backdrop = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("black_popup_small.png")) {
        backdrop->setPosition(gridPoint(kPopupCentre));
        backdrop->setScale(paper ? kPaperBackdropScale : kNightBackdropScale);
        m_pBackdrop = addChild(std::move(backdrop), kBackdropZ);
    }
    // The button hangs under a plain node, which gives it the z order of that node among the
    // popup's children.
    auto* container = addChild(std::make_unique<Node>(), kButtonZ);
    if (auto next = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn("ui/btn_nex0001.png", "ui/btn_nex0002.png")) {
        next->addTouchEventListener([this](Button&, TouchEventType type) {
            if (type == TouchEventType::Ended) menuCloseCallback_Ok();
        });
        m_pNextBtn = container->addChild(std::move(next));
    }
    const GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    // Starts empty because the package is not settled when the popup is built; UIShow fills it in.
    m_pPackageName = addChild(labels.fnLabelCreate("", "", kNameSize), kLabelZ);
    m_pCaption = addChild(labels.fnLabelCreate(uiText(kCaptionText), "", kCaptionSize), kLabelZ);
    if (paper)
        buildPaper();
    else
        buildNight();
    setVisible(false);
}

// Leaves both lines and the lightning null. Since the lightning's chain is what calls Tint_Action,
// the paper trophy rises but does not pulse.
void UIEffect_PackClear::buildPaper() {
    m_pPackageName->setColor(kPaperNameColour);
    m_pPackageName->setPosition(designPoint(kPaperNameAt));
    m_pCaption->setColor(kPaperCaptionColour);
    m_pCaption->setPosition(designPoint(kPaperCaptionAt));
    if (m_pNextBtn) m_pNextBtn->setPosition(designPoint(kPaperNextAt));
    // Both trophies stand on the same spot; UIShow makes them transparent and fades in the one
    // that risingTrophy picks.
    m_pTrophy = place("ui/trophy_big.png", designPoint(kPaperTrophyAt), kTrophyZ);
    m_pTrophySecond = place("ui/trophy_big_b.png", designPoint(kPaperTrophyAt), kTrophyZ);
    m_pCongrats = place("ui/text_congrats.png", designPoint(kPaperCongratsAt), kCongratsZ);
}

void UIEffect_PackClear::buildNight() {
    m_pPackageName->setColor(kNightNameColour);
    m_pPackageName->setPosition(gridPoint(kNightNameAt));
    m_pCaption->setPosition(gridPoint(kNightCaptionAt));
    if (m_pNextBtn) m_pNextBtn->setPosition(gridPoint(kNightNextAt));
    m_pLineUp = place("ui/guideline_b.png", gridPoint(kNightLineUpAt), kLineZ);
    m_pLineDown = place("ui/guideline.png", gridPoint(kNightLineDownAt), kLineZ);
    m_pTrophy = place("ui/trophy_big.png", gridPoint(kNightTrophyAt), kTrophyZ);
    m_pTrophySecond = place("ui/trophy_big_b.png", gridPoint(kNightTrophyAt), kTrophyZ);
    m_pLightning = place("ui/lightning_middle.png", gridPoint(kNightLightningAt), kLightningZ);
    m_pCongrats = place("ui/text_congrats.png", gridPoint(kNightCongratsAt), kCongratsZ);
}

// Package numbers start at 0, so number 9, the tenth package, still gets the first trophy and
// number 10 the second. Without a manager the first one is used.
Sprite* UIEffect_PackClear::risingTrophy() const {
    const GameManager* manager = hub();
    const bool second = manager && manager->getEN_Select_Package() > kLastFirstTrophyPackage;
    return second ? m_pTrophySecond : m_pTrophy;
}

void UIEffect_PackClear::UIShow() {
    if (m_pBackdrop) m_pBackdrop->runAction(popupArrival());
    setVisible(true);
    for (Sprite* trophy : {m_pTrophy, m_pTrophySecond})
        if (trophy) {
            // Tint_Action's pulse repeats forever and may have stopped at a dim shade, so it is
            // cancelled and the colour set back to white. Clearing both trophies also hides the
            // one shown for an earlier package.
            trophy->stopAllActions();
            trophy->setColor(kWhite);
            trophy->setOpacity(0);
        }
    if (m_pLightning) {
        m_pLightning->stopAllActions();
        m_pLightning->setOpacity(0);
    }
    const bool paper = isPaperSkin();
    const Vec2 trophyTarget = paper ? designPoint(kPaperTrophyAt) : gridPoint(kNightTrophyAt);
    // The position is reset on each show because the last run left the trophy at its target.
    if (Sprite* trophy = risingTrophy()) {
        trophy->setPosition(gridPoint(kTrophyFrom));
        trophy->runAction(
            sequence(delay(kTrophyWait), spawn(fadeIn(kRiseFade), easeBackOut(moveTo(kRiseMove, trophyTarget)))));
    }
    if (m_pLightning) {
        m_pLightning->setPosition(gridPoint(kLightningFrom));
        // The pulse is chained after the lightning's landing, by which time the trophy has been in
        // place for 0.5 s. Trophy and lightning then start dimming in the same step.
        m_pLightning->runAction(
            sequence({delay(kLightningWait),
                      spawn(fadeIn(kRiseFade), easeBackOut(moveTo(kRiseMove, gridPoint(kNightLightningAt)))),
                      call([this] { Tint_Action(); })}));
    }
    for (Sprite* line : {m_pLineUp, m_pLineDown})
        if (line) {
            // The line opens from a tenth of its width to full width in 0.3 s, with no wait.
            line->setScaleX(kLineFrom);
            line->runAction(scaleTo(kLineOpen, 1, 1));
        }
    // Some of these may be null, for example Next when its button could not be made. They are
    // gathered as Node pointers because sprite, labels and button share one entrance.
    const std::pair<Node*, float> popIns[]{
        {m_pCongrats, kCongratsWait}, {m_pPackageName, kNameWait}, {m_pCaption, kCaptionWait}, {m_pNextBtn, kNextWait}};
    for (const auto& [element, wait] : popIns) startPopIn(element, wait);
    if (m_pPackageName) m_pPackageName->setString(packageNameText());
}

void UIEffect_PackClear::Tint_Action() {
    // One full beat takes 1 s: half a second down to 155 grey and half a second back to white.
    const Action pulse = repeatForever(sequence(tintTo(kPulseHalf, kPulseDim), tintTo(kPulseHalf, kWhite)));
    if (Sprite* trophy = risingTrophy()) trophy->runAction(pulse);
    if (m_pLightning) m_pLightning->runAction(pulse);
}

// Claims a touch only while there is a visible backdrop.
bool UIEffect_PackClear::UITouchBegan(const Touch&) {
    return m_pBackdrop && m_pBackdrop->isVisible();
}

void UIEffect_PackClear::UITouchEnded(const Touch& /*touch*/) {
    // The celebration stays; the list opens under it, so that Next or Back finds it there.
    if (!isVisible()) return;
    playClick();
    openPackageList();
}

// The running stages are deleted before the list is shown. Both a tap and Next come through here,
// except when Next leaves for the game selection.
void UIEffect_PackClear::openPackageList() {
    if (GameManager* manager = hub()) manager->deleteRunningStages();
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->setShow_SelectPackageUI(true);
}

void UIEffect_PackClear::menuCloseCallback_Ok() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    const GameManager* manager = hub();
    // Next does nothing while touch input is switched off or a manager is absent; the popup then
    // stays as it is.
    if (!ui || !manager || !ui->isTouchEnabled()) return;
    playClick();
    setVisible(false);
    const GameInfoData* info =
        CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(manager->getEN_Select_Game());
    // The package just completed decides, as the trophy and the name did; the game's last package ends the game.
    const int finished = manager->getEN_Select_Package() + 1;
    // The selection counts from 0, so finished is the number of the package counted from 1. With 5
    // packages, selection 4 gives 5 and leads to the game selection, while selection 1 gives 2 and
    // goes on. Missing game data is treated like the last package.
    if (!info || finished >= info->PackageCount) {
        ui->setShow_GameSelectUI(true);
        return;
    }
    openPackageList();
    UserSaveData& saved = *UserSaveData::getInstance();
    // The saved package counts from 1: after selection 1, finished is 2 and the save points to
    // package 3, stage 1.
    saved.m_nPackage = finished + 1;
    saved.m_nStage = 1;
}

} // namespace lumidor
