// ROLLER_SPLAT's clear: splats bloom over the painted maze while its walls and floor fade, and the board rises to the
// result screen's place.
#include "games/path/rollersplat/RollerSplatGamePlay.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

#include <fmt/format.h>

namespace lumidor {
namespace {

constexpr const char* kBloomPattern = "game/rollersplat/splat_result_a00{:02d}.png";
constexpr int kBloomKinds = 10;
constexpr int kBloomZ = 10;
constexpr float kBloomStart = 1.5F;
constexpr float kBloomStagger = 0.03F;
constexpr float kSplatOut = 0.3F;
constexpr float kSplatBack = 0.8F;
constexpr float kBloomWait = 0.4F;
constexpr float kBloomFade = 0.05F;
constexpr float kBloomGrow = 0.1F;
constexpr float kBloomFirstScale = 0.4F;
constexpr float kPaintBack = 0.5F;
constexpr float kFadeBack = 0.1F;
constexpr float kBoardFade = 0.3F;
/// The board settles a little above the result screen's centre, clear of its title.
constexpr float kResultLift = 37;

} // namespace

void RollerSplatGamePlay::Complete_Mission_Action() {
    m_pCues->clearAction();
    m_nMoveDir = kSplatCleared;
    if (m_pBall) m_pBall->setVisible(false);
    float t = kBloomStart;
    for (std::size_t i = 0; i < m_vecEndSplat.size(); ++i) {
        Sprite* splat = m_vecEndSplat[i];
        splat->runAction(sequence({fadeOut(kSplatOut), delay(t - kSplatBack), fadeIn(kFadeBack)}));
        auto bloom = GameImageMgr::getShareGameImageMgr()->fnCreateImg(
            fmt::format(kBloomPattern, GameMath::fnRandom(1, kBloomKinds)));
        if (bloom) {
            bloom->setColor(getMapColor());
            bloom->setPosition(splat->getContentSize().centre());
            bloom->setOpacity(0);
            bloom->setScale(kBloomFirstScale);
            bloom->runAction(sequence({delay(kBloomWait + kBloomStagger * static_cast<float>(i)),
                                       spawn({fadeIn(kBloomFade), scaleTo(kBloomGrow, 1.0F)})}));
            splat->addChild(std::move(bloom), kBloomZ);
        }
        t += kBloomStagger;
    }
    for (Sprite* paint : m_vecPaint) paint->runAction(sequence({fadeOut(0), delay(t - kPaintBack), fadeIn(kFadeBack)}));
    for (Sprite* wall : m_vecWall) wall->runAction(fadeOut(kBoardFade));
    for (Sprite* shade : m_vecWallShade) shade->runAction(fadeOut(kBoardFade));
    if (m_pTileBack && m_pTileBack->isVisible()) m_pTileBack->runAction(fadeOut(0));

    ResultMotion motion = kRollerSplatRow.result;
    // The board waits for the blooms; its rise starts once the last paint has come back.
    motion.delay = t;
    motion.lift = kResultLift * GameMath::fnScreenViewSizeScale();
    m_pCues->leave(*m_pBoardNode, motion);
}

} // namespace lumidor
