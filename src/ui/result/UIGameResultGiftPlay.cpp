// The roulette's play: the slots on the wheel, the pick by weight, the turn that stops on it, the box that opens,
// and the result's entrance.
#include "ui/result/UIGameResultGift.h"

#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "present/GameSound.h"
#include "present/TextFormat.h"
#include "ui/PopupKit.h"
#include "ui/RewardKit.h"
#include "ui/result/UIGameResultGiftLayout.h"

#include <fmt/format.h>

namespace lumidor {

using namespace roulette;

namespace {

// The rolling sound starts with the spin and the hitch goes with each swing of the arrow. The
// select sound marks the prize: fnResultBoardShow plays it for the wheel, a 0.2 second timer for
// the box.
constexpr const char* kRollingSound = "Sound/roulette_rolling.wav";
constexpr const char* kHitchSound = "Sound/roulette_hitch.wav";
constexpr const char* kSelectSound = "Sound/roulette_select.wav";

void play(const char* sound) {
    if (const GameSound* sounds = GameSound::getShareGameSound()) sounds->fnPlaySoundEffect(sound);
}

} // namespace

// Rebuilds the slots for one where. Clearing the list destroys the old items, whose destructors
// take their nodes off the board, so a second call leaves no doubled pictures. A slot without a
// row is skipped, so a place in m_vecItems can differ from the slot number: with slot 2 missing,
// slot 3 sits at index 2. Code that needs the place on the wheel must read item.slot.
void UIGameResultGift::fnRouleteItemUISetting(eROULETE_WHERE_TYPE where) {
    m_vecItems.clear();
    if (!m_pTurningBoard) return;
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    GameLabelMgr& labels = *GameLabelMgr::getShareGameLabelMgr();
    const Size board = m_pTurningBoard->getContentSize();
    const Vec2 centre{board.width / 2, board.height / 2};
    for (int slot = 0; slot < kRouletteSlots; ++slot) {
        const tagROULETEDATA* row = GameData::getShareGameData()->fnGetRouletData(where, slot);
        if (!row) continue;
        auto item = std::make_unique<tagROULETEITEM>();
        item->row = row;
        item->slot = slot;
        // Place and turn come from the same angle: the polar angle falls from -270 by as much as
        // the rotation grows, so a slot's pictures keep the same tilt towards the centre all round
        // the wheel. On a board 600 wide the icon lies 192 from the centre, the inner picture or
        // text 102.
        const float rotation = kRouletteSlotAngle * static_cast<float>(slot);
        const float polar = kFirstSlotPolar - rotation;
        if (!row->img1.empty()) {
            logDebug("### fnRouleteItemUISetting icon check start ###");
            if (auto icon = images.fnCreateImg(row->img1)) {
                logDebug("### fnRouleteItemUISetting icon check int ###");
                icon->setPosition(GameMath::fnGetCoordinates(centre, polar, kIconRadius * board.width));
                icon->setRotation(rotation);
                item->icon = m_pTurningBoard->addChild(std::move(icon));
            }
            logDebug("### fnRouleteItemUISetting icon check end ###");
        }
        const Vec2 inner = GameMath::fnGetCoordinates(centre, polar, kInnerRadius * board.width);
        if (!row->img2.empty())
            if (auto picture = images.fnCreateImg(row->img2)) {
                picture->setPosition(inner);
                picture->setRotation(rotation);
                if (row->rewardtype == kHalfPriceHintReward || row->rewardtype == kFreeHintReward) {
                    picture->setScale(kSmallPictureScale);
                    // The badge sits on the icon's corner, as on the prize card, so that the slot's word under it
                    // stays readable.
                    if (item->icon)
                        picture->setPosition(
                            GameMath::fnGetCoordinates(centre, polar - kBadgeTurn, kBadgeRadius * board.width));
                }
                if (row->rewardtype == kVideoHintReward)
                    if (Sprite* arrow =
                            picture->addChild(images.fnCreateImg("New_Resource/ui/roulette_reward_hint_arrow.png"))) {
                        // The arrow is a child of the picture and stands on its top edge, so it
                        // turns with the slot and needs no angle of its own.
                        arrow->setAnchorPoint(kBottomCentre);
                        arrow->setPosition({picture->getContentSize().width / 2, picture->getContentSize().height});
                    }
                item->picture = m_pTurningBoard->addChild(std::move(picture));
            }
        // A row's own text number comes before the coin amount. A row with number 0 that is no
        // coin prize gets no label, and item->label stays null.
        std::unique_ptr<Label> label;
        if (row->label != 0)
            label = labels.fnLabelCreate(uiText(row->label), "", kSlotTextSize);
        else if (row->rewardtype == kCoinReward)
            label = labels.fnLabelCreate(fmt::format("+{}", row->rewardvalue), "bold", kSlotAmountSize);
        if (label) {
            paintLabel(*label, kWhite);
            label->setPosition(inner);
            label->setRotation(rotation);
            item->label = m_pTurningBoard->addChild(std::move(label));
        }
        // The item is kept even if none of its pictures could be made, since its row still carries
        // a weight and a prize for fnGiftResult.
        m_vecItems.push_back(std::move(item));
    }
}

// Decides the prize before anything moves; the turn or the opening lid then acts out a settled
// result. The weights run parallel to m_vecItems, with an empty entry for an item without a row,
// so the picked index fits the list directly. Rows weighing 10, 30 and 60 give a sum of 100 and a
// draw with the bounds 0 and 100.
void UIGameResultGift::fnGiftResult() {
    std::vector<std::optional<int>> weights;
    int sum = 0;
    for (const auto& item : m_vecItems) {
        weights.push_back(item->row ? std::optional(item->row->rewardpercent) : std::nullopt);
        if (item->row) sum += item->row->rewardpercent;
    }
    const std::optional<int> picked = roulettePick(weights, GameMath::fnRandom(0, std::max(0, sum)));
    if (!picked) {
        // Nothing can be won from this table: the play ends as if it was closed, and nothing is paid.
        logInfo("### the roulette has no prize for where {} ###", static_cast<int>(m_eWhere));
        fnClosing();
        return;
    }
    const tagROULETEITEM& item = *m_vecItems[static_cast<std::size_t>(*picked)];
    if (wheelInPlay()) {
        fnRouleteResultSettting(item.row);
        // The turn counts slots, not places in the list, so the wheel stops on the prize whatever rows are missing.
        m_spin.spinTo(item.slot);
    } else {
        fnGiftBoxResultSetting(item.row);
    }
    // Comes last because the button's face is read from m_pResult, which either branch has just
    // set.
    fnADSBtnSetting();
}

// The grey twin replaces the button first. A touch that comes while the wheel is past Idle, or in
// box play, then stops before the pick, so a running turn is not given a second prize.
void UIGameResultGift::CBRouletteBtn() {
    if (m_pGreySpinBtn) m_pGreySpinBtn->setVisible(true);
    if (m_pSpinBtn) m_pSpinBtn->setVisible(false);
    if (m_spin.phase() != RouletteSpin::Phase::Idle || !wheelInPlay()) return;
    play(kRollingSound);
    fnGiftResult();
}

// One tick of the turn: m_spin works out the angle, and the board and the arrow follow it. A
// hidden popup takes itself off the schedule here.
void UIGameResultGift::fnBoardRotation(float dt) {
    if (!isVisible()) {
        unschedule("fnBoardRotation");
        return;
    }
    if (!m_pTurningBoard) return;
    const RouletteSpin::Step step = m_spin.advance(dt);
    if (step.settled) {
        // The board rests on its target, then sways past it and back before the prize shows.
        m_pTurningBoard->runAction(
            sequence({rotateBy(kSettleOverTime, kSettleOver), rotateBy(kSettleBackTime, -kSettleOver),
                      delay(kSettleRest), call([this] { fnResultBoardShow(); })}));
        // The close button appears at the settling, a second before the prize does (0.5 + 0.2 +
        // 0.3 of sway and rest). The result is already set by then, so CBCloseBtn can pay it.
        showCloseButton();
        // Further ticks would write the wheel's angle over the sway that has just been started.
        unschedule("fnBoardRotation");
    }
    m_pTurningBoard->setRotation(m_spin.angle());
    if (step.sectorChanged) fnArrowAction();
}

void UIGameResultGift::showCloseButton() {
    if (!m_pCloseBtn) return;
    m_pCloseBtn->setPosition(designPoint(rewardEventRuns() ? kEventCloseAt : kCloseAt));
    m_pCloseBtn->setVisible(true);
}

// A swing takes 0.15 seconds there and back. Sector changes that come faster are dropped while the
// flag is up; otherwise the relative swings would add up and tilt the arrow beyond its 55 degrees.
void UIGameResultGift::fnArrowAction() {
    if (!m_pArrow || m_bArrowBusy) return;
    play(kHitchSound);
    m_bArrowBusy = true;
    m_pArrow->runAction(sequence({rotateBy(kArrowSwingTime, -kArrowSwing), rotateBy(kArrowSwingTime, kArrowSwing),
                                  call([this] { m_bArrowBusy = false; })}));
}

void UIGameResultGift::fnGiftBaxOpenAction() {
    fnGiftResult();
}

// The box's counterpart of fnRouleteResultSettting. The result and both timers are set before the
// check on the prize, so a prize that is not coins still gets its sound and its result board; the
// picture rising from the box is for coins alone.
void UIGameResultGift::fnGiftBoxResultSetting(const tagROULETEDATA* row) {
    m_pResult = row;
    if (!m_pGiftBox) return;
    if (m_pLid) openGiftLid(*m_pLid, {m_fLidHinge, m_pGiftBox->getContentSize().height - kLidSink});
    if (m_pLight) {
        lightGiftBox(*m_pLight);
        runAfter(kLightBreathAfter, [this] {
            // The light is looked up again when the timer fires, as the pointer may have been
            // cleared in that second.
            if (m_pLight && !isPaperSkin()) m_pLight->runAction(giftLightBreath());
        });
    }
    runAfter(kBoxResultAfter, [this] { fnResultBoardShow(); });
    runAfter(kBoxSoundAfter, [] { play(kSelectSound); });
    // Takes away the picture of an earlier win and clears the pointer in one step, so the early
    // return below leaves no stale one.
    removeNode(std::exchange(m_pWonPicture, nullptr));
    if (!row || row->rewardtype != kCoinReward || row->img1.empty()) return;
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // The picture starts behind the box at its top edge, then rises 150 in half a second while it
    // fades in. The member must be set before addIconEventMark, which compares the icon with it.
    m_pWonPicture = m_pGiftBox->addChild(images.fnCreateImg(row->img1), kBehind);
    if (!m_pWonPicture) return;
    const Size box = m_pGiftBox->getContentSize();
    m_pWonPicture->setPosition({box.width / 2, box.height});
    m_pWonPicture->setScale(kIconScale);
    m_pWonPicture->setOpacity(0);
    m_pWonPicture->runAction(fadeIn(kNodeEntrance));
    const Size picture = m_pWonPicture->getContentSize();
    if (rewardEventRuns())
        addIconEventMark(*m_pWonPicture, {picture.width + 55, picture.height - 30}, kMarkScale,
                         formatText(uiText(kEventPercentText), GameData::getShareGameData()->fnGetEventPercent()),
                         kMarkTextSize);
    auto amount = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(fmt::format("+{}", row->rewardvalue), "bold",
                                                                      kWonAmountSize);
    amount->setAnchorPoint({0.5F, 1});
    amount->setPosition({picture.width / 2, -kWonAmountBelow});
    amount->setOpacity(0);
    amount->runAction(fadeIn(kNodeEntrance));
    addSoftShadow(amount.get());
    m_pWonPicture->addChild(std::move(amount));
    m_pWonPicture->runAction(moveBy(kWonRiseTime, {0, kWonRise}));
}

// Shows what the pick prepared. The ray is reset first, so a repeated showing does not stack its
// actions; it grows after 0.3 seconds and begins its endless turn at 0.65.
void UIGameResultGift::fnResultBoardShow() {
    if (wheelInPlay()) play(kSelectSound);
    if (m_pResultPanel) m_pResultPanel->setVisible(wheelInPlay());
    if (m_pResultRay) {
        m_pResultRay->stopAllActions();
        m_pResultRay->setOpacity(0);
        m_pResultRay->setScale(0);
        m_pResultRay->runAction(
            sequence({delay(kRayWait), spawn(fadeTo(kRayAppear, kRayOpacity), scaleTo(kRayAppear, 1)), delay(kRayHold),
                      call([this] {
                          if (m_pResultRay) m_pResultRay->runAction(repeatForever(rotateBy(1, kRayTurn)));
                      })}));
    }
    for (Node* node : m_aResultNodes) {
        if (!node) continue;
        node->setOpacity(0);
        // Nodes directly on the panel start 100 lower and rise to their place. Nodes that hang on
        // the icon already move with it, so they just fade in.
        if (node->getParent() == m_pResultPanel) {
            const Vec2 place = node->getPosition();
            node->setPosition(place - Vec2{0, kNodeRise});
            node->runAction(spawn(moveTo(kNodeEntrance, place), fadeIn(kNodeEntrance)));
        } else {
            node->runAction(fadeIn(kNodeEntrance));
        }
    }
    for (Node* node : std::initializer_list<Node*>{m_pSpinBtn, m_pGreySpinBtn})
        if (node) node->setVisible(false);
    if (m_pRewardBtn) m_pRewardBtn->setVisible(true);
    showCloseButton();
}

} // namespace lumidor
