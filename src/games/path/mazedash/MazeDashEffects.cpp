// MAZEDASH's obstacle effects: a block or a lock bursting into spinning pieces, and the tails with streaming
// particles that a warp jump leaves at both gates. A hint's replay shows only their end state.
#include "games/path/mazedash/MazeDashGamePlay.h"

#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"
#include "present/GameSound.h"

namespace lumidor::mazedash {
namespace {

constexpr float kLockDelay = 0.8F;
constexpr float kFall = 250;
// Six turns take 2.4 s for a block and 3.6 s for a lock, longer than the flight, so a piece keeps
// spinning until after it has faded.
constexpr int kSpins = 6;
constexpr float kBlockSpin = 0.4F;
constexpr float kLockSpin = 0.6F;
constexpr float kLockSpread = 0.7F;
constexpr float kLockHeight = 0.6F;
constexpr float kJumpTime = 0.8F;
// The wait and the fade add up to kJumpTime, so a piece is gone just as it lands.
constexpr float kJumpFadeWait = 0.6F;
constexpr float kJumpFade = 0.2F;
constexpr float kPieceFadeIn = 0.05F;
constexpr float kOpenLockScale = 1.5F;
constexpr int kParticles = 20;
constexpr float kParticleScale = 0.2F;
constexpr int kTailZ = 10;
constexpr const char* kGateSound = "Sound/Gate_Pass.wav";
// One over 2 to the power of 32: a draw of 2147483648 becomes 0.5.
constexpr float kRawScale = 1.0F / 4294967296.0F;

void play(const char* sound) {
    if (const GameSound* player = GameSound::getShareGameSound()) player->fnPlaySoundEffect(sound);
}

/// A fresh uniform number in [0, 1) from the engine's random source.
float unit() {
    return static_cast<float>(Services::current().random()()) * kRawScale;
}

// The direction's enum value is the index into both tables, so their order must follow the enum.
float tailAngle(eMAZEDASH_DIRECT direct, bool source) {
    // At the source the particles stream against the dash, at the partner along it.
    constexpr float kSource[] = {0, 90, 180, 270, 0};
    // Past the first entry each angle is the source's turned by 180: 90 pairs with 270, and 180
    // with 0.
    constexpr float kPartner[] = {0, 270, 0, 90, 180};
    return source ? kSource[direct] : kPartner[direct];
}

} // namespace

// Plays the burst and accepts a null block. In a replay the pieces fly unseen at opacity 0 and the
// pictures behind them vanish at once.
void MazeDashGamePlay::fnBlockExplosion(tagOBJECTBLOCK* block, int type) {
    if (!block) return;
    const bool player = !replaying();
    const float lock = type == kObjectLock && player ? kLockDelay : 0;
    // Flips after each piece, so that they scatter left and right in turn and spin to match.
    float sign = -1;
    for (Sprite* piece : block->m_vecPiece) {
        const float a = static_cast<float>(GameMath::fnRandom(0, 100));
        float height = static_cast<float>(GameMath::fnRandom(50, 100)) + 150;
        float spread = sign;
        float spin = kBlockSpin;
        if (type == kObjectLock) {
            spread = kLockSpread * sign;
            height *= kLockHeight;
            spin = kLockSpin;
        }
        // For a block with a = 40 and sign = -1 the piece lands 40 to the left and 250 below. A
        // lock's piece goes only 28 aside, and its arc peaks at 120 to 150 instead of 200 to 250.
        const Vec2 target = piece->getPosition() + Vec2{spread * a, -kFall};
        piece->setOpacity(0);
        piece->runAction(
            sequence(delay(0.1F * lock), show(), delay(0.3F * lock),
                     spawn(repeat(rotateBy(spin, sign * 360), kSpins), jumpTo(kJumpTime, target, height, 1),
                           sequence(delay(kJumpFadeWait), fadeOut(kJumpFade)))));
        // A second action beside the flight, so that the piece fades in as soon as it is shown
        // while the flight still waits.
        if (player) piece->runAction(sequence(delay(0.1F * lock), fadeIn(kPieceFadeIn)));
        sign = -sign;
    }
    // The pieces are children of m_pBack, so it is made transparent rather than removed, which
    // would take them with it.
    if (lock == 0) {
        if (block->m_pBack) block->m_pBack->setOpacity(0);
        if (block->m_pLock) block->m_pLock->setOpacity(0);
        return;
    }
    if (block->m_pBack) {
        block->m_pBack->setOpacity(255);
        block->m_pBack->runAction(sequence(spawn(delay(0.2F * lock), scaleTo(0.1F, 1)), fadeOut(0)));
    }
    if (block->m_pLock) {
        block->m_pLock->setOpacity(255);
        // The closed lock grows to 1.5 in 0.1 s and hides; the open one appears after the same 0.1
        // s at the same scale, so the two seem to be one lock springing open.
        block->m_pLock->runAction(sequence(scaleTo(0.1F, kOpenLockScale), hide()));
        auto open = GameImageMgr::getShareGameImageMgr()->fnCreateImg("game/mazedash/mazed_spe_lock0002.png");
        if (open && block->m_pBack) {
            open->setAnchorPoint({0.5F, 0.5F});
            open->setPosition(block->m_pLock->getPosition());
            open->setScale(kOpenLockScale);
            open->setVisible(false);
            Sprite* placed = block->m_pBack->addChild(std::move(open), 2);
            placed->runAction(sequence(delay(0.1F), show(), scaleTo(0.15F, 1), scaleTo(0.05F, 1.3F), scaleTo(0.1F, 1),
                                       fadeOut(0.2F)));
        }
    }
}

// Places a tail at one gate of a jump. An earlier tail in the cell is removed first, together with
// the particles that are its children.
void MazeDashGamePlay::makeWarpTail(int cell, eMAZEDASH_DIRECT direct, float time, bool source) {
    tagMAZEDASHTILEINFO& tile = *m_vecTileInfo[cell];
    if (tile.m_pWarpTail) tile.m_pWarpTail->removeFromParent();
    tile.m_pWarpTail = nullptr;
    auto tail = GameImageMgr::getShareGameImageMgr()->fnCreateImg("game/mazedash/mazed_spe_warp_tail.png");
    if (!tail) return;
    tail->setAnchorPoint({0.5F, 0.5F});
    tail->setPosition(tile.m_vPos);
    tail->setRotation(tailAngle(direct, source));
    Sprite* placed = m_pBoardNode->addChild(std::move(tail), kTailZ);
    tile.m_pWarpTail = placed;
    const bool player = !replaying();
    if (source) {
        if (player) play(kGateSound);
    } else {
        placed->setVisible(false);
        // The replay state is captured by value, because the sound comes later, when the mode may
        // have changed.
        placed->runAction(sequence(delay(0.9F * time), show(), call([player] {
                                       if (player) play(kGateSound);
                                   })));
    }
    for (int i = 0; i < kParticles; ++i) {
        auto particle =
            GameImageMgr::getShareGameImageMgr()->fnCreateImg("game/mazedash/mazed_spe_warp_particle_texture.png");
        if (!particle) return;
        Sprite* spark = placed->addChild(std::move(particle), 0);
        spark->setOpacity(0);
        // Only the first flight at the source reaches far out of the gate; every later one, and each at the
        // partner, stays close to the tail's root.
        const float x = source ? m_cellSize.width * (0.2F * unit() + 0.5F) : nearFlight();
        // Random starts over two seconds keep the particles from leaving in one burst. The
        // callback is an action of the very spark it captures, so it ends with that spark when the
        // tail is removed.
        spark->runAction(sequence(delay(static_cast<float>(randomInt(0, 1999)) / 1000),
                                  call([this, spark, x] { runWarpParticle(*spark, x); })));
    }
}

// Between 0.3 and 0.4 of the cell's width, give or take 7: a cell 80 wide gives 17 to 39.
float MazeDashGamePlay::nearFlight() const {
    return m_cellSize.width * (0.1F * unit() + 0.3F) + (14 * unit() - 7);
}

// Resets the particle to the tail's root and sends it on one flight. The callback at the end
// starts the next through fnWarpEffectReset, so the stream lasts as long as the tail.
void MazeDashGamePlay::runWarpParticle(Node& particle, float x) {
    particle.stopAllActions();
    particle.setScale(kParticleScale);
    particle.setAnchorPoint({0.5F, 0.5F});
    const float y = m_cellSize.height * (0.8F * unit() + 0.1F);
    particle.setPosition({0, y});
    particle.setOpacity(0);
    // The flight takes 0.5 to 1 s, and the three parts of the fade add up to it exactly. A cycle
    // of 0.8 s may fade in for 0.12 s, stay for 0.442 s and fade out over the last 0.238 s.
    const float cycle = 0.5F * unit() + 0.5F;
    const float in = cycle * (0.05F * unit() + 0.15F);
    const float stay = (cycle - in) * (0.15F * unit() + 0.65F);
    Node* self = &particle;
    particle.runAction(
        sequence(spawn(moveTo(cycle, {x, y}), sequence(fadeIn(in), delay(stay), fadeOut(cycle - in - stay))),
                 call([this, self] { fnWarpEffectReset(*self); })));
}

void MazeDashGamePlay::fnWarpEffectReset(Node& particle) {
    if (m_vecTileInfo.empty()) return;
    runWarpParticle(particle, nearFlight());
}

} // namespace lumidor::mazedash
