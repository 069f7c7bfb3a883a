// The roulette's rules in plain values: the sectors under the arrow, the pick by weight, and the wheel's turn that
// comes to rest with the picked slot under the arrow whatever the frame times.
#pragma once

#include <optional>
#include <vector>

namespace lumidor {

inline constexpr int kRouletteSlots = 6;
inline constexpr float kRouletteSlotAngle = 60;

/// The sector (0 to 5) in which a board angle lies; its edges sit halfway between two slots.
int rouletteSector(float angle);
/// The slot that stands under the arrow at a board angle: slot i is up when (60 i + angle) modulo 360 is 0.
int rouletteSlotUnderArrow(float angle);

/// The item picked by r, 0 to the sum of the weights: items without a row (nullopt) take no part, and when r falls
/// past every weight the first item is taken. Nullopt when that leaves an item without a row, or there is none.
std::optional<int> roulettePick(const std::vector<std::optional<int>>& weights, int r);

/// The turning board: free while idle, then fast, then slowing sector by sector until it rests on the target.
class RouletteSpin {
public:
    enum class Phase { Idle, Fast, Slowing, Resting };

    /// What one frame did.
    struct Step {
        /// A new sector came under the arrow.
        bool sectorChanged = false;
        /// The board has just come to rest.
        bool settled = false;
    };

    /// Idle at the angle, the sector kept from before.
    void idle(float angle);
    /// Leaves the idle turn so that the board comes to rest with the slot under the arrow, after at least one full
    /// turn.
    void spinTo(int slot);
    Step advance(float dt);

    Phase phase() const { return m_phase; }
    float angle() const { return m_fAngle; }
    float remaining() const { return m_fRemaining; }
    int sector() const { return m_nSector; }

private:
    /// Takes the sector of an angle; true when it changed.
    bool takeSector(int sector);

    Phase m_phase = Phase::Resting;
    float m_fAngle = 0;
    float m_fRemaining = 0;
    float m_fSlowingSum = 0;
    float m_fSlowingStep = 0;
    int m_nSector = 0;
};

} // namespace lumidor
