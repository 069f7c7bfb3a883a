// MAZEDASH's clear: the path lights cell by cell in visiting order, the face smiles, the path pulses, and the board
// leaves for the result screen.
#include "games/path/mazedash/MazeDashGamePlay.h"

#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"

#include <utility>

namespace lumidor::mazedash {
namespace {

// Below 21 cells each step keeps kQuickLight; from 21 on the steps shrink so that the whole
// lighting fits kLongestLighting. The two rules meet at the border, as 20 steps of 0.075 s make
// 1.5 s.
constexpr std::size_t kQuickPath = 21;
constexpr float kQuickLight = 0.075F;
constexpr float kLongestLighting = 1.5F;
constexpr float kSecondPhaseAfter = 0.1F;
constexpr float kLitStartScale = 0.5F;
constexpr float kLitGrow = 0.1F;
constexpr float kLitFade = 0.2F;
constexpr std::uint8_t kGlowOpacity = 76;
// These two z-orders count on the board, below the face's clip at 7; the smile's two count inside
// that clip.
constexpr int kLitZ = 5;
constexpr int kGlowZ = 6;
constexpr int kSmileMouthZ = 8;
constexpr int kSmileEyesZ = 9;
// The wait outlasts what remains of the last cell's fade when the second phase begins, so the
// lighting and the pulse do not drive the same opacity at once.
constexpr float kPulseWait = 0.6F;
constexpr float kPulseFade = 0.8F;
constexpr std::uint8_t kGlowLow = 10;
constexpr std::uint8_t kLitLow = 25;
constexpr std::uint8_t kLitHigh = 100;

} // namespace

// Reached from fnCompleteCheck and from playClearEffect, whichever first finds both the dash over
// and the cues known. The flag turns a second call away until fnStageInit clears it, and m_pCues
// must be set before the call.
void MazeDashGamePlay::fnCompleteActionSetting() {
    if (std::exchange(m_bCompleteAction, true)) return;
    m_pCues->clearAction();
    const std::vector<int>& path = m_rules.path();
    if (path.empty()) return;
    // Ten cells start 0.075 s apart, the last at 0.675 s; thirty cells start 0.05 s apart, the
    // last at 1.45 s.
    const float y = path.size() < kQuickPath ? kQuickLight : kLongestLighting / static_cast<float>(path.size());
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const bool paper = paperSkin();
    for (std::size_t i = 0; i < path.size(); ++i) {
        const float at = y * static_cast<float>(i);
        // The second phase is scheduled before the cell's picture is looked up, so a last cell
        // that shows nothing still lets the clear finish.
        if (i + 1 == path.size())
            runAction(sequence(delay(at + kSecondPhaseAfter), call([this] { fnCompleteActionComplete(); })));
        tagMAZEDASHTILEINFO& tile = *m_vecTileInfo[path[i]];
        // The lit piece is the one the cell shows; a cell that only shows its trail lights as an end cap.
        struct Piece {
            Sprite* off;
            const char* on;
        };
        const Piece pieces[] = {{tile.m_pStartOff, "game/mazedash/mazed_block_start_on{:04d}.png"},
                                {tile.m_pEndOff, "game/mazedash/mazed_block_end_on{:04d}.png"},
                                {tile.m_pMiddleOff, "game/mazedash/mazed_block_middle_on{:04d}.png"},
                                {tile.m_pCurveOff, "game/mazedash/mazed_block_curve_on{:04d}.png"},
                                {tile.m_pMoveSprite, "game/mazedash/mazed_block_end_on{:04d}.png"}};
        const Piece* shown = nullptr;
        // The first visible picture in the table's order wins, so the trail counts only when no
        // laid piece is showing.
        for (const Piece& piece : pieces)
            if (piece.off && piece.off->isVisible()) {
                shown = &piece;
                break;
            }
        if (!shown) continue;
        const bool start = shown->off == tile.m_pStartOff;
        const std::string name = variant(shown->on);
        // The lit image copies the rotation of the unlit piece so that it covers it exactly. It
        // starts transparent at half size and waits for its cell's turn.
        const auto light = [&](std::unique_ptr<Sprite> image, int z, std::uint8_t opacity) -> Sprite* {
            if (!image) return nullptr;
            image->setAnchorPoint({0.5F, 0.5F});
            image->setPosition(tile.m_vPos);
            image->setRotation(shown->off->getRotation());
            image->setOpacity(0);
            image->setScale(kLitStartScale);
            image->runAction(sequence(delay(at), spawn(scaleTo(kLitGrow, 1), fadeTo(kLitFade, opacity))));
            return m_pBoardNode->addChild(std::move(image), z);
        };
        if (!tile.m_pLit) tile.m_pLit = light(images.fnCreateImg(name), kLitZ, 255);
        // The start cell's glow begins at full opacity in the lit layer, but the pulse later
        // brings it back only to kGlowOpacity like the others.
        if (!tile.m_pLitGlow)
            tile.m_pLitGlow =
                light(images.fnCreateImg(name, !paper), start ? kLitZ : kGlowZ, start ? 255 : kGlowOpacity);
    }
}

// Runs as an action of the layer, so fnStageInit's stopAllActions cancels it before m_pCues is set
// to null.
void MazeDashGamePlay::fnCompleteActionComplete() {
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    if (m_pFace && m_pFace->m_pClip) {
        const Vec2 middle = m_cellSize.centre();
        // Takes the face's own pointer by reference: the old sprite goes and the field ends up
        // holding the new one, or null when there is no path or no image. A hidden feature is left
        // as it is.
        const auto swap = [&](Sprite*& feature, const char* path, Vec2 at, int z) {
            if (!feature || !feature->isVisible()) return;
            feature->removeFromParent();
            feature = nullptr;
            if (!path) return;
            auto image = images.fnCreateImg(path);
            if (!image) return;
            image->setAnchorPoint({0.5F, 0.5F});
            image->setPosition(at);
            image->setRotation(m_pFace->m_pClip->getRotation());
            feature = m_pFace->m_pClip->addChild(std::move(image), z);
        };
        // Read before the first swap, which removes the mouth that carries the turn. It is then
        // applied to the new features so that they stand upright on a turned board.
        const float turn = m_pFace->m_pMouth ? m_pFace->m_pMouth->getRotation() : 0;
        swap(m_pFace->m_pMouth, "game/mazedash/mazed_face_a_mouse_smile.png", middle, kSmileMouthZ);
        swap(m_pFace->m_pEye, "game/mazedash/mazed_face_a_eyeback_smile.png", middle + m_pFace->m_vEyeOffset,
             kSmileEyesZ);
        swap(m_pFace->m_pEyeBack, nullptr, {}, 0);
        for (Sprite* feature : {m_pFace->m_pMouth, m_pFace->m_pEye})
            if (feature) feature->setRotation(turn);
    }
    for (auto& tile : m_vecTileInfo) {
        // Glow and lit piece share the same times, so they dim and brighten together in a cycle of
        // 0.6 + 0.8 + 0.8 = 2.2 s.
        if (tile->m_pLitGlow)
            tile->m_pLitGlow->runAction(repeatForever(
                sequence(delay(kPulseWait), fadeTo(kPulseFade, kGlowLow), fadeTo(kPulseFade, kGlowOpacity))));
        if (tile->m_pLit)
            tile->m_pLit->runAction(
                repeatForever(sequence(delay(kPulseWait), fadeTo(kPulseFade, kLitLow), fadeTo(kPulseFade, kLitHigh))));
    }
    if (!m_pBoardNode) return;
    // The board keeps the scale that fitted its maze, shrunk as every board is at the result.
    ResultMotion motion = kMazeDashRow.result;
    // Only the local copy is scaled, so the row's own motion stays as it was for the next stage.
    motion.factor *= m_fBoardScale;
    motion.factorAtEqualRatios *= m_fBoardScale;
    m_pCues->leave(*m_pBoardNode, motion);
}

} // namespace lumidor::mazedash
