// How VUVERIDUR's board shows the rules' lines: line pieces, corners and ends, dots, lit and pulsing bulbs, tail
// dots, ripples and join flashes.
#include "games/link/vuveridur/GamePlay.h"

#include "core/UIManager.h"
#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"

#include <fmt/format.h>

#include <optional>

namespace lumidor {
namespace {

// An opacity of 50 marks a cell a line has crossed: showLinePieces sets it, and the flash in
// playEntries ends on it, so both roads leave the dot looking the same.
constexpr std::uint8_t kDrawnDotOpacity = 50;
constexpr std::uint8_t kRippleOpacity = 120;
constexpr float kRippleGrowth = 3.57F;
constexpr float kRippleStepDelay = 0.1F;
constexpr float kRippleTime = 0.3F;
constexpr float kRippleFade = 0.2F;
constexpr std::uint8_t kDotFlashOpacity = 150;
constexpr float kDotFlashTime = 0.2F;
constexpr std::uint8_t kLitGlowOpacity = 150;
constexpr float kRingFrom = 0.6F;
constexpr float kRingTo = 1.2F;
constexpr float kRingTime = 0.5F;
/// The width of a bulb picture's part that the line tucks under.
constexpr float kBulbNeck = 102;
constexpr float kPulseStep = 0.2F;
constexpr float kPulsePause = 0.85F;
constexpr float kTailStep = 0.2F;
constexpr float kBrokenGrowth = 0.5F;
constexpr float kBrokenTime = 0.5F;
constexpr std::uint8_t kBrokenOpacity = 100;
constexpr float kFlashScale = 1.4F;
constexpr std::uint8_t kFlashOpacity = 180;
constexpr float kFlashIn = 0.1F;
constexpr float kFlashHold = 0.07F;
constexpr float kFlashOut = 0.7F;
// The join flash lies at 0 on the paper skin, under the straight pieces at 2 and the corners and
// ends at 3; on the other skin it lies at 9, above them all.
constexpr int kPaperFlashZ = 0;
constexpr int kNightFlashZ = 9;
constexpr int kPieceZ = 3;
constexpr int kStraightZ = 2;

/// One step in a direction, on the board.
Vec2 unitOf(StepDirection d) {
    // The board's y grows upwards, so Up is +1. None gives a zero step.
    switch (d) {
    case StepDirection::Right: return {1, 0};
    case StepDirection::Left: return {-1, 0};
    case StepDirection::Up: return {0, 1};
    case StepDirection::Down: return {0, -1};
    case StepDirection::None: break;
    }
    return {};
}

/// A bulb's socket faces down when unturned; it turns to face the cell its line leaves for.
float bulbFacing(StepDirection towardsOther) {
    // Turns count clockwise from the downward socket: 90 faces left, 180 up, 270 right. None keeps
    // the unturned picture.
    switch (towardsOther) {
    case StepDirection::Right: return 270;
    case StepDirection::Up: return 180;
    case StepDirection::Left: return 90;
    case StepDirection::Down:
    case StepDirection::None: break;
    }
    return 0;
}

/// The turn of a corner piece, whose rounded outer edge lies between the way in and the way out.
std::optional<float> cornerTurn(StepDirection in, StepDirection out) {
    using enum StepDirection;
    // Each turn serves two pairs, because a line can walk the same corner both ways: coming in
    // Down and leaving Right joins the upper and right neighbours, as does coming in Left and
    // leaving Up.
    if ((in == Down && out == Right) || (in == Left && out == Up)) return 0;
    if ((in == Down && out == Left) || (in == Right && out == Up)) return 270;
    if ((in == Right && out == Down) || (in == Up && out == Left)) return 180;
    if ((in == Left && out == Down) || (in == Up && out == Right)) return 90;
    // A line that runs straight on has no corner, and the caller then leaves the piece hidden.
    return std::nullopt;
}

} // namespace

// Each of the three steps first hides the pieces it owns and then shows those the present lines
// call for, so nothing of a line that changed stays behind. Touch circles and hint icons are not
// handled here; they have their own calls.
void GamePlay::refresh() {
    if (!m_pRules) return;
    fnLineCheckToBulbOn();
    showLinePieces();
    fnLineDotEffectView();
}

// How far a line piece starts from the centre of a bulb cell, 0 where there is no bulb. The
// picture's width beyond the neck is scaled by the mean of the bulb's and the dot's scale, then
// halved by that mean's division: a picture 202 wide with both scales at 0.5 gives 100 * 1 / 2 =
// 50. The stored bulb scale is used, not the sprite's present one, so a pulsing bulb does not move
// the line.
float GamePlay::bulbInset(int index) const {
    const tagTILEINFO& t = *m_vecTileInfo[static_cast<std::size_t>(index)];
    if (!t.m_pBulbOff) return 0;
    const float dotScale = t.m_pDotA ? t.m_pDotA->getScale() : 0;
    return (t.m_pBulbOff->getContentSize().width - kBulbNeck) * (t.m_fBulbScale + dotScale) / 2;
}

void GamePlay::showLinePieces() {
    for (int index = 0; index < static_cast<int>(m_vecTileInfo.size()); ++index) {
        tagTILEINFO& t = tile(index);
        const LinkCell& cell = m_pRules->cell(index);
        if (t.m_pLineStraight) t.m_pLineStraight->setVisible(false);
        if (t.m_pBulbOff) t.m_pBulbOff->setRotation(0);
        // Nothing below this point concerns a cell without a dot.
        if (!t.m_pDotA) continue;
        t.m_pDotA->setVisible(!cell.bulb);
        // A dot still in its entry flash is left alone, since a value set here would fight the
        // running fade; off the paper skin that flash ends at the drawn opacity by itself.
        if (cell.bulb || t.m_pDotA->hasRunningActions()) continue;
        t.m_pDotA->setOpacity(cell.color == 0 ? m_nDotOpacity : kDrawnDotOpacity);
        if (cell.color == 0) t.m_pDotA->setColor(kWhite);
    }
    for (const LinkLine& line : m_pRules->lines()) {
        const std::size_t n = line.cells.size();
        // A line of n cells needs n - 1 pieces, each held by the cell it starts from. Writing the
        // test as i + 1 < n keeps an empty line out, where n - 1 would wrap round to a huge
        // unsigned number.
        for (std::size_t i = 0; i + 1 < n; ++i) placeStraight(line.cells[i], line.cells[i + 1], line.color);
        if (n < 2) continue;
        // Each end bulb turns to its neighbour within the line. In a line of two cells the ends
        // are each other's neighbours and face one another. The test above guards both cells[1]
        // and n - 2.
        for (const auto& [end, other] :
             {std::pair{line.cells.front(), line.cells[1]}, {line.cells.back(), line.cells[n - 2]}})
            if (Sprite* bulb = tile(end).m_pBulbOff)
                bulb->setRotation(bulbFacing(directionOf(m_pRules->cell(end).pos, m_pRules->cell(other).pos)));
    }
}

// Lays the piece of one cell from its centre, or from the edge of its bulb, to the next cell.
// showLinePieces has hidden every piece before, so an early return leaves this one unseen.
void GamePlay::placeStraight(int index, int next, int color) {
    tagTILEINFO& t = tile(index);
    if (!t.m_pLineStraight) return;
    const StepDirection d = directionOf(m_pRules->cell(index).pos, m_pRules->cell(next).pos);
    if (d == StepDirection::None) return;
    // The picture is changed only when the colour differs, which spares a new sprite for each
    // piece at every refresh.
    if (t.m_nStraightColor != color) {
        const float size = t.m_pLineStraight->getContentSize().height;
        const Size shown = t.m_pLineStraight->getContentSize();
        const float inset = paperSkin() ? 56 : 48;
        auto image = GameImageMgr::getShareGameImageMgr()->fnScale9SpriteCreateImg(
            fmt::format("game/Vevuzivo/line_straight{:04d}.png", color), {{0, 0}, {inset, inset}},
            {{0, 0}, {inset, inset}});
        // Where no image comes back, the old piece stays in use and the stored colour is not moved
        // on, so the next refresh tries again.
        if (image) {
            // Anchored at the middle of its left edge, the piece is placed by its starting point,
            // grows away from it and turns about it. The position, width and rotation set below
            // rely on this.
            image->setAnchorPoint({0, 0.5F});
            image->setContentSize({shown.width, size});
            t.m_pLineStraight->removeFromParent();
            // The board owns the piece and the field only points at it, so the field must take the
            // new child as soon as the old one is removed.
            t.m_pLineStraight = m_pTileParent->addChild(std::move(image), kStraightZ);
            t.m_nStraightColor = color;
        }
    }
    const bool fromBulb = m_pRules->cell(index).bulb;
    const bool toBulb = m_pRules->cell(next).bulb;
    const float startInset = fromBulb ? bulbInset(index) : 0;
    // With a cell width of 100, a start inset of 20 and no bulb at the far side, the piece starts
    // 20 along the way and is 80 long, ending at the next centre.
    const float width = m_fCellWidth - startInset - (toBulb ? bulbInset(next) : 0);
    t.m_pLineStraight->setPosition(cellCentre(m_pRules->cell(index).pos) + unitOf(d) * startInset);
    t.m_pLineStraight->setContentSize({width, t.m_pLineStraight->getContentSize().height});
    t.m_pLineStraight->setRotation(degreesOf(d));
    t.m_pLineStraight->setVisible(true);
}

void GamePlay::fnLineCheckToBulbOn() {
    for (auto& t : m_vecTileInfo)
        for (Sprite* image : {t->m_pBulbOn, t->m_pBulbGlowA, t->m_pBulbGlowB})
            if (image) image->setVisible(false);
    // The colour under the finger, or 0 while nothing is dragged. Only that colour's bulbs send
    // out a ring below.
    const int dragColor = m_pRules->dragCell() == kNoCell ? 0 : m_pRules->cell(m_pRules->dragCell()).color;
    for (const LinkLine& line : m_pRules->lines()) {
        if (!m_pRules->isComplete(line)) continue;
        // A complete line forgets where it last rippled as broken, so
        // fnAllLineConnectCheckAndDotAction can mark it anew if it is cut again.
        m_pRules->setEffectPos(line.color, {0, 0});
        for (const int end : {line.cells.front(), line.cells.back()}) {
            tagTILEINFO& t = tile(end);
            if (t.m_pBulbOn) {
                t.m_pBulbOn->setRotation(t.m_pBulbOff ? t.m_pBulbOff->getRotation() : 0);
                t.m_pBulbOn->setVisible(true);
            }
            if (t.m_pBulbGlowB) {
                t.m_pBulbGlowB->setOpacity(kLitGlowOpacity);
                t.m_pBulbGlowB->setVisible(true);
            }
            if (dragColor == line.color) ringBulb(end, false);
        }
    }
}

void GamePlay::ringBulb(int index, bool restart) {
    Sprite* ring = tile(index).m_pBulbEffect;
    if (!ring || (!restart && ring->hasRunningActions())) return;
    ring->stopAllActions();
    // Scale and opacity must be set back each time, because the last run left the ring grown and
    // fully faded. That zero opacity is also why no hide is needed at the end.
    ring->setScale(kRingFrom);
    ring->setOpacity(255);
    ring->setVisible(true);
    ring->runAction(spawn({scaleTo(kRingTime, kRingTo), fadeOut(kRingTime)}));
}

void GamePlay::fnLineDotEffectView() {
    for (auto& t : m_vecTileInfo)
        for (Sprite* image : {t->m_pLineCorner, t->m_pLineEnd})
            if (image) image->setVisible(false);
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // Swaps a piece for another picture in the same place and scale, and only when the name
    // differs. The name is stored after the image was made, so a failed load is tried again. The
    // slot must hold a sprite. The new piece starts hidden, and its turn is not copied: the caller
    // sets the turn before showing it.
    const auto replace = [&](Sprite*& slot, std::string& name, const std::string& wanted, Vec2 anchor) {
        if (name == wanted) return;
        auto image = images.fnCreateImg(wanted);
        if (!image) return;
        name = wanted;
        image->setPosition(slot->getPosition());
        image->setScale(slot->getScale());
        image->setAnchorPoint(anchor);
        image->setVisible(false);
        slot->removeFromParent();
        slot = m_pTileParent->addChild(std::move(image), kPieceZ);
    };
    for (const LinkLine& line : m_pRules->lines()) {
        const std::size_t n = line.cells.size();
        if (n < 2) continue;
        tagTILEINFO& last = tile(line.cells.back());
        if (last.m_pLineEnd) {
            replace(last.m_pLineEnd, last.m_strEndImg,
                    fmt::format("game/Vevuzivo/line_circle_hori{:04d}.png", line.color), {0, 0.5F});
            // The end cap points along the line's last step, from the last cell but one to the
            // last.
            last.m_pLineEnd->setRotation(
                degreesOf(directionOf(m_pRules->cell(line.cells[n - 2]).pos, m_pRules->cell(line.cells.back()).pos)));
            last.m_pLineEnd->setVisible(true);
        }
        // Only inner cells can bend, so the first and last are left out; a line of two cells has
        // no pass here.
        for (std::size_t i = 1; i + 1 < n; ++i) {
            tagTILEINFO& inner = tile(line.cells[i]);
            if (!inner.m_pLineCorner) continue;
            replace(inner.m_pLineCorner, inner.m_strCornerImg,
                    fmt::format("game/Vevuzivo/line_circle_rect{:04d}.png", line.color), {1, 1});
            const GridPos here = m_pRules->cell(line.cells[i]).pos;
            const std::optional<float> turn = cornerTurn(directionOf(m_pRules->cell(line.cells[i - 1]).pos, here),
                                                         directionOf(here, m_pRules->cell(line.cells[i + 1]).pos));
            if (!turn) continue;
            inner.m_pLineCorner->setRotation(*turn);
            inner.m_pLineCorner->setVisible(true);
        }
    }
}

// Plays the effects of cells a line has newly entered: a ripple on the second dot and a flash on
// the first.
void GamePlay::playEntries() {
    const bool paper = paperSkin();
    for (const LinkEntry& entry : m_pRules->takeEntries()) {
        tagTILEINFO& t = tile(entry.cell);
        const LinkCell& cell = m_pRules->cell(entry.cell);
        if (t.m_pDotB && t.m_pDotA && !cell.bulb) {
            t.m_pDotB->stopAllActions();
            // Line colours count from 1, as 0 marks an empty cell, while the palette index starts
            // at 0.
            t.m_pDotB->setColor(GameData::fnGetColorForIndex(cell.color - 1));
            t.m_pDotB->setScale(t.m_fDotScale);
            t.m_pDotB->setOpacity(kRippleOpacity);
            // A negative order means no ripple. The paper skin also shows none on a cell that was
            // empty before.
            t.m_pDotB->setVisible(!(paper && entry.wasEmpty) && entry.order >= 0);
            if (entry.order >= 0)
                t.m_pDotB->runAction(
                    sequence({delay(entry.order * kRippleStepDelay),
                              scaleTo(kRippleTime, t.m_fDotScale * kRippleGrowth), fadeOut(kRippleFade), hide()}));
        }
        if (t.m_pDotA) {
            t.m_pDotA->stopAllActions();
            t.m_pDotA->setOpacity(entry.wasEmpty ? kDrawnDotOpacity : m_nDotOpacity);
            if (!paper)
                t.m_pDotA->runAction(
                    sequence(fadeTo(kDotFlashTime, kDotFlashOpacity), fadeTo(kDotFlashTime, kDrawnDotOpacity)));
        }
    }
}

// Mode 0 hides the touch circles on all cells of the given colour's line, mode 1 hides the circle
// at the open end of every other line, and mode 2 shows and bounces the one at the given line's
// open end. A line without an open end is passed over in modes 1 and 2.
void GamePlay::fnTailDotControll(int color, int mode) {
    for (const LinkLine& line : m_pRules->lines()) {
        if (mode == 0 && line.color == color) {
            for (const int c : line.cells)
                if (Sprite* circle = tile(c).m_pTouchCircle) circle->setVisible(false);
            continue;
        }
        const int end = m_pRules->openEnd(line.color);
        if (end == kNoCell || !tile(end).m_pTouchCircle) continue;
        Sprite* circle = tile(end).m_pTouchCircle;
        if (mode == 1 && line.color != color) circle->setVisible(false);
        if (mode == 2 && line.color == color) {
            const float t = tile(end).m_fTouchCircleScale;
            circle->setColor(line.rgb);
            circle->setVisible(true);
            // An earlier bounce is stopped first, or two would pull at the same scale. The new one
            // ends exactly on the stored scale, so repeats do not drift.
            circle->stopAllActions();
            circle->runAction(sequence({scaleTo(kTailStep, t + 0.05F), scaleTo(kTailStep, t - 0.05F),
                                        scaleTo(kTailStep, t + 0.02F), scaleTo(kTailStep, t)}));
        }
    }
}

void GamePlay::fnDestinationAction(int color, bool on) {
    const LinkLine* line = m_pRules->lineOf(color);
    // Once the line has two cells, the bulb it started from is left out and only the goal pulses.
    // Before that, both bulbs of the colour do.
    const int leftOut = on && line && line->cells.size() >= 2 ? line->cells.front() : kNoCell;
    for (int index = 0; index < static_cast<int>(m_vecTileInfo.size()); ++index) {
        tagTILEINFO& t = tile(index);
        if (!t.m_pBulbOff) continue;
        // Colour is tested only when switching on; switching off calms every bulb on the board,
        // whatever colour was passed.
        if (on && (m_pRules->cell(index).color != color || index == leftOut)) continue;
        const float s = t.m_fBulbScale;
        t.m_pBulbOff->stopAllActions();
        // A pulse stopped midway leaves an odd size, so the stored scale is put back.
        t.m_pBulbOff->setScale(s);
        if (!on) continue;
        t.m_pBulbOff->runAction(
            repeatForever(sequence({scaleTo(kPulseStep, s + 0.2F), scaleTo(kPulseStep, s - 0.1F),
                                    scaleTo(kPulseStep, s + 0.05F), scaleTo(kPulseStep, s), delay(kPulsePause)})));
    }
}

void GamePlay::fnAllLineConnectCheckAndDotAction(int color) {
    for (const int broken : m_pRules->brokenLines(color)) {
        const LinkLine& line = *m_pRules->lineOf(broken);
        const int end = line.cells.empty() ? kNoCell : line.cells.back();
        // An empty line, or one that ends on a bulb, has no loose end to mark, so its remembered
        // position is cleared.
        if (end == kNoCell || m_pRules->cell(end).bulb) {
            m_pRules->setEffectPos(broken, {0, 0});
            continue;
        }
        const Sprite* circle = tile(end).m_pTouchCircle;
        // One ripple for each loose end: a line cut back to a cell ripples there once, and again
        // only when its end has moved or the mark was cleared.
        if (line.effectPos == m_pRules->cell(end).pos || !circle) continue;
        auto ripple = GameImageMgr::getShareGameImageMgr()->fnCreateImg("game/Vevuzivo/touchcircle.png");
        m_pRules->setEffectPos(broken, m_pRules->cell(end).pos);
        if (!ripple) continue;
        ripple->setAnchorPoint(circle->getAnchorPoint());
        ripple->setPosition(circle->getPosition());
        ripple->setScale(circle->getScale());
        ripple->setOpacity(kBrokenOpacity);
        ripple->setColor(line.rgb);
        const float grown = circle->getScale() + kBrokenGrowth;
        // The ripple is a copy that removes itself after half a second. The touch circle lends
        // only its place, scale and depth and may itself be hidden.
        Sprite* added = m_pTileParent->addChild(std::move(ripple), circle->getLocalZOrder());
        added->runAction(sequence(spawn({fadeOut(kBrokenTime), scaleTo(kBrokenTime, grown)}), removeSelf()));
    }
}

// Lays a glow over the bulb that fades in, holds and fades out in 0.87 seconds, then removes
// itself. It copies the bulb's turn as it stands, so refresh must have turned the bulb before.
void GamePlay::flashBulb(int index) {
    const Sprite* bulb = tile(index).m_pBulbOff;
    if (!bulb) return;
    auto flash = GameImageMgr::getShareGameImageMgr()->fnCreateImg("game/Vevuzivo/bulb_glow_a.png", true);
    if (!flash) return;
    flash->setAnchorPoint(bulb->getAnchorPoint());
    flash->setPosition(bulb->getPosition());
    flash->setRotation(bulb->getRotation());
    flash->setScale(kFlashScale * bulb->getScale());
    flash->setOpacity(0);
    Sprite* added = m_pTileParent->addChild(std::move(flash), paperSkin() ? kPaperFlashZ : kNightFlashZ);
    added->runAction(sequence({fadeTo(kFlashIn, kFlashOpacity), delay(kFlashHold), fadeOut(kFlashOut), removeSelf()}));
}

void GamePlay::fnTailDotHide() {
    for (auto& t : m_vecTileInfo)
        if (t->m_pTouchCircle) t->m_pTouchCircle->setVisible(false);
}

void GamePlay::fnConnectBulbEffect(int color) {
    if (const LinkLine* line = m_pRules->lineOf(color); line && m_pRules->isComplete(*line)) {
        flashBulb(line->cells.front());
        flashBulb(line->cells.back());
    }
    // The HUD is told of the new line whether or not it is complete; only the flash depends on
    // that.
    if (Hud* panel = hud()) panel->Undo_Controller(true);
}

} // namespace lumidor
