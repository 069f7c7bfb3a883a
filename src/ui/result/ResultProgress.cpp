/*
 * Moves the experience bar tick by tick and decides when the daily count has earned a reward;
 * setSpeedFor comes before the first advance, as speed starts at 0.
 */
#include "ui/result/ResultProgress.h"

#include "data/DesignRecords.h"

#include <algorithm>

namespace lumidor {

// From 40 percent to a target of 30 with one level left, 10 ticks give (30 + 100 - 40) / 10 = 9 a
// tick.
void GaugeFill::setSpeedFor(int ticks) {
    speed = ticks > 0 ? (target + kFull * static_cast<float>(levelsLeft) - percent) / static_cast<float>(ticks) : 0;
}

bool GaugeFill::advance() {
    percent += speed;
    if (percent >= kFull && levelsLeft > 0) {
        --levelsLeft;
        if (target == kFull) target = 0;
        speed = std::max(speed, kLeastSpeedAfterWrap);
        percent = kRestart;
        if (levelsLeft == 0) levelEnd = true;
        return true;
    }
    if (levelsLeft == 0 && percent > target) percent = target;
    return false;
}

int DailyProgress::percent() const {
    return count > 0 ? done * 100 / count : 0;
}

float DailyProgress::percentBefore() const {
    return count > 0 && done > 0 ? static_cast<float>(done - 1) / static_cast<float>(count) * 100 : 0;
}

// In step 2 with count 3 and done 1, reached() is 4: a reward numbered 4 is due while paid is
// below 4.
bool DailyProgress::rewardDue(const std::vector<const tagDAILYMISSIONREWARDINFO*>& rewards) const {
    if (count <= 0 || done % count == 0 || reached() <= paid) return false;
    return std::ranges::any_of(
        rewards, [this](const tagDAILYMISSIONREWARDINFO* row) { return row && row->m_nRewardNumber == reached(); });
}

} // namespace lumidor
