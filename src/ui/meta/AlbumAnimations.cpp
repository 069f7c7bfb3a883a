// The album's motion: the opening flight and fly-in, and the end of a purchase with its stamp and decorations.
#include "ui/meta/UIAlbum.h"

#include "core/GameManager.h"
#include "data/DesignRecords.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"
#include "present/GameSound.h"
#include "ui/PopupKit.h"
#include "ui/meta/AlbumLayout.h"

#include <algorithm>
#include <array>

namespace lumidor {
namespace {

using namespace album;

constexpr Vec2 kFlyerAt{385, 653};
constexpr float kFlyerScale = 2;
// The flight is a straight line through kFlyerAt at this angle, from -800 to 850 along it: 1650
// points in 0.9 second.
constexpr float kFlightAngle = 24;
constexpr float kFlightFrom = -800;
constexpr float kFlightTo = 850;
constexpr float kFlightTime = 0.9F;
constexpr std::array<Vec2, 3> kSparklesAt{{{91, 721}, {356, 1005}, {645, 549}}};
constexpr std::array<std::pair<Vec2, float>, 2> kCloudsAt{{{{582, 450}, 1}, {{136, 854}, 0.6F}}};
constexpr float kFlyInTime = 1;
constexpr float kFlyInPeriod = 1;
// Distances from which the parts fly in: the top row from above, the close button from below and
// the list from the left.
constexpr float kTopDrop = 120;
constexpr float kCloseRise = 200;
constexpr float kListSlide = 720;
// Seconds added to the caller's wait, so the list sets off 0.2 second before the other parts.
constexpr float kPartsWait = 0.5F;
constexpr float kListWait = 0.3F;
constexpr int kLitBaseZ = 2;
constexpr float kStampFrom = 2;
constexpr float kStampDrop = 0.85F;
constexpr float kStampIn = 0.3F;
constexpr float kStampSettle = 0.15F;

// Turns a draw in hundredths into a fraction, as fnRandom works on whole numbers: 65 becomes 0.65.
float randomShare(int lo, int hi) {
    return static_cast<float>(GameMath::fnRandom(lo, hi)) / 100;
}

/// A glow that waits, brightens, holds and fades, each by its own drawn length, for ever.
Action twinkle() {
    // The lengths are drawn once for each glow and then repeat unchanged, with a round of about
    // 1.55 to 2.5 seconds. Glows with different rounds drift apart instead of pulsing together.
    const float wait = randomShare(50, 80);
    const float in = randomShare(30, 50);
    const float hold = randomShare(15, 30);
    const float out = randomShare(60, 90);
    return repeatForever(sequence(delay(wait), fadeIn(in), delay(hold), fadeOut(out)));
}

Action flyBack(float wait, Vec2 home) {
    return sequence(delay(wait), easeElasticOut(moveTo(kFlyInTime, home), kFlyInPeriod));
}

} // namespace

// The glows are left out because they are children of the sparkles and leave the tree with them;
// removing them afterwards would reach through pointers to nodes already gone.
tagOPNEDIRECT::~tagOPNEDIRECT() {
    if (m_pFlyer) m_pFlyer->removeFromParent();
    for (const auto* list : {&m_vecClouds, &m_vecSparkles})
        for (Sprite* sprite : *list) sprite->removeFromParent();
}

// Leaves the flyer alone, since its own flight carries it through the scene.
void tagOPNEDIRECT::setSceneryVisible(bool visible) {
    for (const auto* list : {&m_vecClouds, &m_vecSparkles, &m_vecGlows})
        for (Sprite* sprite : *list) sprite->setVisible(visible);
}

void UIAlbum::fnOpenDirectInit() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // Replacing the old scene runs its destructor, which takes its nodes off the album, so a
    // second call does not pile up scenery.
    m_pScene = std::make_unique<tagOPNEDIRECT>();
    if (auto flyer = images.fnCreateImg("img/album/000_deco/i_scene_03.png")) {
        flyer->setPosition(designPoint(kFlyerAt));
        flyer->setScale(kFlyerScale);
        m_pScene->m_pFlyer = addChild(std::move(flyer), 0);
    }
    for (const Vec2 at : kSparklesAt) {
        auto sparkle = images.fnCreateImg("img/album/000_deco/i_scene_02.png");
        if (!sparkle) continue;
        sparkle->setPosition(designPoint(at));
        if (auto glow = images.fnCreateImg("img/album/000_deco/i_scene_02.png", true)) {
            glow->setPosition(sparkle->getContentSize().centre());
            glow->setScale(randomShare(100, 150));
            // Starts dark because twinkle() begins with a wait, during which the glow would
            // otherwise stand fully lit.
            glow->setOpacity(0);
            glow->runAction(twinkle());
            m_pScene->m_vecGlows.push_back(sparkle->addChild(std::move(glow)));
        }
        m_pScene->m_vecSparkles.push_back(addChild(std::move(sparkle), 0));
    }
    for (const auto& [at, scale] : kCloudsAt) {
        auto cloud = images.fnCreateImg("img/album/000_deco/i_scene_01.png");
        if (!cloud) continue;
        cloud->setPosition(designPoint(at));
        cloud->setScale(scale);
        m_pScene->m_vecClouds.push_back(addChild(std::move(cloud), 0));
    }
}

void UIAlbum::fnOpenDirectAction() {
    if (m_pList) m_pList->setVisible(true);
    if (!m_pScene) return;
    if (Sprite* flyer = m_pScene->m_pFlyer) {
        const Vec2 centre = designPoint(kFlyerAt);
        flyer->stopAllActions();
        flyer->setPosition(GameMath::fnGetCoordinates(centre, kFlightAngle, kFlightFrom));
        flyer->runAction(moveTo(kFlightTime, GameMath::fnGetCoordinates(centre, kFlightAngle, kFlightTo)));
        if (const GameSound* sound = GameSound::getShareGameSound()) sound->fnPlaySoundEffect("Sound/airplane.wav");
        // The flight time is passed on as the wait, so the album's parts come in only after the
        // flyer has crossed: the list at 1.2 seconds, the rest at 1.4.
        fnBasicOpenAction(kFlightTime);
    }
    m_pScene->setSceneryVisible(true);
}

// Sends each part to a fixed home after t and its own wait. Homes are worked out from the layout,
// not from where the parts stand, so starting again in the middle of a fly-in does not shift them.
void UIAlbum::fnBasicOpenAction(float t) {
    const auto start = [](Node* part, Vec2 home, Vec2 offset, float wait) {
        if (!part) return;
        part->stopAllActions();
        part->setPosition(home + offset);
        part->runAction(flyBack(wait, home));
    };
    start(m_pTitle, designPoint(kTitleAt), {0, kTopDrop}, t + kPartsWait);
    start(m_pHelpBtn, designPoint(kHelpAt), {0, kTopDrop}, t + kPartsWait);
    // The button rises by the whole banner height and the list's centre by half of it: a banner of
    // 100 gives y 249 for the button and 740 for the list.
    start(m_pCloseBtn, designPoint({kCloseAt.x, kCloseAt.y + bannerHeight()}), {0, -kCloseRise}, t + kPartsWait);
    start(m_pList, designPoint({360, bannerHeight() / 2 + kListCentreY}), {-kListSlide, 0}, t + kListWait);
    if (m_pCoinLabel) {
        const Vec2 home = designPoint(kCoinAt);
        m_pCoinLabel->stopAllActions();
        m_pCoinLabel->setPosition(home + Vec2{0, kTopDrop});
        // The coin label also carries the end of the fly-in. With t at 0.9 its sequence lasts 0.9
        // + 0.5 + 1 = 2.4 seconds and then calls fnBasicOpenActionComplete, which clears m_bFlyIn.
        m_pCoinLabel->runAction(sequence(flyBack(t + kPartsWait, home), call([this] { fnBasicOpenActionComplete(); })));
    }
    m_bFlyIn = true;
}

void UIAlbum::fnBasicOpenActionComplete() {
    m_bFlyIn = false;
    if (m_pScene) m_pScene->setSceneryVisible(false);
    fnHaveCoinSetting();
}

void UIAlbum::fnCompleteDecoAction() {
    // Cleared before the checks, so that the purchase ends even when no photo is open.
    m_bPurchase = false;
    if (!m_pOpenPhoto || !m_pOpenPhoto->m_pRow || !m_pOpenPhoto->m_pFrame) return;
    tagPHOTOINO& photo = *m_pOpenPhoto;
    const tagALBUMDATA& row = *photo.m_pRow;
    if (!albumComplete(row)) {
        // This cannot be 0 here: a row without prices counts as complete and does not enter this
        // branch.
        const float layers = static_cast<float>(row.OpenNeedCoin.size());
        const int progress = albumProgress(row);
        if (m_pBar) m_pBar->setPercentage(static_cast<float>(progress) / layers * kFullGauge);
        if (m_pNextBar) {
            // Shows how far the next purchase would bring the gauge: with 2 of 5 layers bought the
            // bar stands at 40 and this one at 60. As the row is incomplete, it cannot pass 100.
            m_pNextBar->setPercentage(static_cast<float>(progress + 1) / layers * kFullGauge);
            m_pNextBar->setVisible(true);
            blinkNextBar();
        }
        m_nGaugeTicks = 0;
        return;
    }
    if (m_pBar) m_pBar->setVisible(false);
    if (m_pGaugeBack) m_pGaugeBack->setVisible(false);
    photo.fnDecoAction();
    if (const GameSound* sound = GameSound::getShareGameSound()) sound->fnPlaySoundEffect("Sound/firework.wav");
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // fnPhotoSetting leaves the unlit base in place while a new layer is being shown, so it is
    // swapped for the lit one here.
    if (photo.m_pDecoBase) photo.m_pDecoBase->removeFromParent();
    photo.m_pDecoBase = nullptr;
    if (auto lit = images.fnCreateImg(albumLitBasePath(row))) {
        lit->setPosition(kLayerCentre);
        photo.m_pDecoBase = photo.m_pFrame->addChild(std::move(lit), kLitBaseZ);
    }
    if (auto stamp = images.fnCreateImg(albumStampPath(row))) {
        stamp->setPosition(kStampAt);
        stamp->setScale(kStampFrom);
        stamp->setOpacity(0);
        // The stamp fades in at double size for 0.3 second, shrinks to 0.85 in another 0.3 and
        // settles at 1 in 0.15. The delay beside the fade has the same length and adds no time.
        stamp->runAction(sequence(spawn(fadeIn(kStampIn), delay(kStampIn)),
                                  easeSineInOut(scaleTo(kStampIn, kStampDrop)), scaleTo(kStampSettle, 1)));
        photo.m_pVisited = photo.m_pFrame->addChild(std::move(stamp), kStampZ);
    }
}

} // namespace lumidor
