// HUE's hint, which flies the right colours into one row and pins them, and the hand that shows stage 1's first move.
#include "games/rearrange/hue/HueGamePlay.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

namespace lumidor::hue {
namespace {

constexpr const char* kHintIcon = "game/hue/hue_icon_hint0001.png";
constexpr const char* kHand = "game/hue/hue_tuto_hand0002.png";
constexpr Vec2 kHandAnchor{0.16875F, 0.74375F};
constexpr int kHintIconZ = 3;
// A new icon waits hidden on this low layer until showHintIcons raises it.
constexpr int kHintNewZ = 0;
constexpr int kHintFlyZ = 5;
constexpr int kHintUnderZ = 0;
constexpr int kHandZ = 6;
constexpr float kHintStep = 0.5F;
constexpr float kHandFade = 0.5F;
constexpr float kHandMove = 1.0F;

} // namespace

// Pins the tile and prepares its mark. A second call for the same tile changes nothing, which lets
// fnStageCreate and the hint steps call it freely.
void HueGamePlay::giveHintIcon(int index) {
    tagHUETILEINFO& tile = *m_vecTileInfo[static_cast<std::size_t>(index)];
    m_board.pin(index);
    if (tile.m_pHintIcon) return;
    auto icon = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kHintIcon);
    if (!icon) {
        // The tile is pinned all the same; a restart keeps it through this record's empty sprite.
        return;
    }
    icon->setAnchorPoint({0.5F, 0.5F});
    icon->setPosition(tile.m_vCenter);
    // The mark stays hidden while the tile's colour is still in flight; the next hint step shows
    // it.
    icon->setVisible(false);
    tile.m_pHintIcon = m_pBoardNode->addChild(std::move(icon), kHintNewZ);
}

void HueGamePlay::showHintIcons() {
    for (const auto& tile : m_vecTileInfo)
        if (tile->m_pHintIcon) {
            tile->m_pHintIcon->setLocalZOrder(kHintIconZ);
            tile->m_pHintIcon->setVisible(true);
        }
}

HintOffer HueGamePlay::hintOffer() const {
    // No stage, the start, a drag, a row still filling: nothing happens and nothing is charged.
    if (!m_bValid || m_bStartAction || m_pTouchTile || m_nCompleteState != 0 || m_nHintRow != -1)
        return HintOffer::NotNow;
    // The fixed pick only asks whether a wrong movable tile is left; giveHint draws the row
    // itself.
    return m_board.hintRow([](int lo, int /*hi*/) { return lo; }) ? HintOffer::Give : HintOffer::NoneLeft;
}

void HueGamePlay::giveHint() {
    showHintIcons();
    const auto row = m_board.hintRow([](int lo, int hi) { return GameMath::fnRandom(lo, hi); });
    if (!row) return;
    // A row other than -1 makes busy() true, so the player cannot move tiles while the hint works.
    m_nHintRow = *row;
    fnHintAction();
}

// Does one step for the row and schedules the next. If a row should read A B C D but holds A C B
// D, the first step pins A, the second swaps C and B and pins both, the third pins D, and the
// fourth finds no movable tile and ends the hint.
void HueGamePlay::fnHintAction() {
    if (!m_bValid || m_bStartAction || m_pTouchTile) return;
    if (m_nCompleteState != 0) {
        m_nHintRow = -1;
        return;
    }
    showHintIcons();
    const auto first = m_board.firstMovableInRow(m_nHintRow);
    if (first && !m_board.wrong(*first)) {
        giveHintIcon(*first);
        runAction(sequence(delay(kHintStep), call([this] { fnHintAction(); })));
        return;
    }
    // holderOf looks only among wrong tiles, so a tile already in its right place is never robbed.
    const auto holder = first ? m_board.holderOf(*first) : std::nullopt;
    if (!first || !holder) {
        // The row is done; the host sees a board that the hint solved.
        m_nHintRow = -1;
        showHintIcons();
        return;
    }
    const int a = *first, h = *holder;
    // After this the record at a holds the sprite with the right colour, still drawn at its old
    // cell, and the two flights below bring both sprites home.
    swapSprites(a, h);
    tagHUETILEINFO& to = *m_vecTileInfo[static_cast<std::size_t>(a)];
    tagHUETILEINFO& from = *m_vecTileInfo[static_cast<std::size_t>(h)];
    const auto reset = call([this] { fnTouchZOrderReset(); });
    to.m_pTile->stopAllActions();
    to.m_pTile->setLocalZOrder(kHintFlyZ);
    to.m_pTile->runAction(sequence(moveTo(kHintStep, to.m_vCenter), reset));
    from.m_pTile->stopAllActions();
    from.m_pTile->setLocalZOrder(kHintUnderZ);
    // Only this sprite carries the next step, so a single chain runs. Its reset comes first
    // because the next step sets flying layers of its own, which a later reset would flatten.
    from.m_pTile->runAction(sequence(moveTo(kHintStep, from.m_vCenter), reset, call([this] { fnHintAction(); })));
    giveHintIcon(a);
    // The displaced colour may land in its right cell too. It is pinned at once only within the
    // hinted row; elsewhere it stays movable.
    if (from.m_vMapPos.y == m_nHintRow && !m_board.wrong(h)) giveHintIcon(h);
}

void HueGamePlay::fnTutorialSetting() {
    if (!fnIsTutorial() || !m_pBoardNode) return;
    // The hand is made once for a stage and then reused; fnStageInit removes it.
    if (!m_pTutorialHand) {
        auto hand = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kHand);
        if (!hand) return;
        hand->setAnchorPoint(kHandAnchor);
        m_pTutorialHand = m_pBoardNode->addChild(std::move(hand), kHandZ);
    }
    const auto move = m_board.tutorialMove();
    if (!move) return;
    const Vec2 from = m_vecTileInfo[static_cast<std::size_t>(move->from)]->m_vCenter;
    const Vec2 to = m_vecTileInfo[static_cast<std::size_t>(move->to)]->m_vCenter;
    m_pTutorialHand->stopAllActions();
    m_pTutorialHand->setVisible(true);
    m_pTutorialHand->setOpacity(0);
    m_pTutorialHand->setPosition(from);
    // One round takes 0.5 + 1 + 0.5 = 2 seconds. The jump back to the start comes after the fade
    // out, so it is not seen.
    m_pTutorialHand->runAction(
        repeatForever(sequence(fadeIn(kHandFade), moveTo(kHandMove, to), fadeOut(kHandFade), place(from))));
}

} // namespace lumidor::hue
