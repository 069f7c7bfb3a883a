#include "ui/result/RouletteWheel.h"

#include <cmath>

namespace lumidor {
namespace {

constexpr float kFullTurn = 360;
/// The free and the fast turn, in degrees a second.
constexpr float kTurnSpeed = 240;
/// Seconds a sector takes as slowing starts, and how the time per sector grows after each one.
constexpr float kSlowingBase = 0.25F;
constexpr float kSlowingFirstStep = 0.008F;
constexpr float kSlowingStepGrowth = 0.03F;

float wrapped(float angle) {
    const float turned = std::fmod(angle, kFullTurn);
    return turned < 0 ? turned + kFullTurn : turned;
}

} // namespace

int rouletteSector(float angle) {
    const auto sector = static_cast<int>((wrapped(angle) + kRouletteSlotAngle / 2) / kRouletteSlotAngle);
    return sector % kRouletteSlots;
}

int rouletteSlotUnderArrow(float angle) {
    return (kRouletteSlots - rouletteSector(angle)) % kRouletteSlots;
}

std::optional<int> roulettePick(const std::vector<std::optional<int>>& weights, int r) {
    int running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (!weights[i]) continue;
        const int weight = *weights[i];
        if (running <= r && r < running + weight) return static_cast<int>(i);
        running += weight;
    }
    if (weights.empty() || !weights.front()) return std::nullopt;
    return 0;
}

void RouletteSpin::idle(float angle) {
    m_phase = Phase::Idle;
    m_fAngle = wrapped(angle);
    m_fRemaining = 0;
}

void RouletteSpin::spinTo(int slot) {
    // From the idle angle, one turn to 0, then to the slot, then one more turn for the slowing.
    m_fRemaining = (kFullTurn - m_fAngle) + static_cast<float>(kRouletteSlots - slot) * kRouletteSlotAngle + kFullTurn;
    m_phase = Phase::Fast;
}

bool RouletteSpin::takeSector(int sector) {
    if (sector == m_nSector) return false;
    m_nSector = sector;
    return true;
}

RouletteSpin::Step RouletteSpin::advance(float dt) {
    Step step;
    const float turn = dt * kTurnSpeed;
    switch (m_phase) {
    case Phase::Resting: return step;
    case Phase::Idle:
        m_fAngle = wrapped(m_fAngle + turn);
        step.sectorChanged = takeSector(rouletteSector(m_fAngle));
        return step;
    case Phase::Fast: {
        const float before = m_fRemaining;
        m_fAngle += turn;
        m_fRemaining -= turn;
        if (m_fRemaining < kFullTurn && before != kFullTurn) {
            m_phase = Phase::Slowing;
            m_fSlowingSum = 0;
            m_fSlowingStep = kSlowingFirstStep;
        }
        step.sectorChanged = takeSector(rouletteSector(std::trunc(m_fAngle)));
        return step;
    }
    case Phase::Slowing: {
        const float slow = dt * kRouletteSlotAngle / (m_fSlowingSum + kSlowingBase);
        if (m_fRemaining - slow >= 0) {
            m_fAngle += slow;
            m_fRemaining -= slow;
        } else {
            // The last bit is taken whole, so the board rests exactly on its target.
            m_fAngle += m_fRemaining;
            m_fRemaining = 0;
            m_phase = Phase::Resting;
            step.settled = true;
        }
        if ((step.sectorChanged = takeSector(rouletteSector(std::trunc(m_fAngle))))) {
            m_fSlowingSum += m_fSlowingStep;
            m_fSlowingStep += kSlowingStepGrowth;
        }
        return step;
    }
    }
    return step;
}

} // namespace lumidor
