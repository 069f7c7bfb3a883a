// The arithmetic of the result screen's two progress displays: the experience bar with its level wraps, and the
// daily step's count towards its rewards.
#pragma once

#include <vector>

namespace lumidor {

struct tagDAILYMISSIONREWARDINFO;

/// The experience gauge moves once per tick of this many seconds.
inline constexpr float kGaugeTick = 0.05F;

/// The experience bar between a start and a target percent, with the levels gained in between.
struct GaugeFill {
    static constexpr float kFull = 100;
    /// After a wrap the empty bar waits a few ticks before it grows again.
    static constexpr float kRestart = -20;
    /// A slow fill speeds up to this after its first wrap.
    static constexpr float kLeastSpeedAfterWrap = 1;

    float percent = 0;
    float target = 0;
    int levelsLeft = 0;
    float speed = 0;
    bool levelEnd = false;

    /// The speed that reaches the target, past every level, in the given number of ticks.
    void setSpeedFor(int ticks);
    bool filling() const { return static_cast<int>(percent) < static_cast<int>(target) || levelsLeft != 0; }
    /// One tick; true when a level was full and the bar wrapped. A level is full only while one is left to gain,
    /// and the last fill stops at the target, so the bar can never run past it into a level that was not gained.
    bool advance();
};

/// How far today's daily step has come.
struct DailyProgress {
    int step = 1;
    int count = 0;
    int done = 0;
    int paid = 0;

    /// The missions done today over all steps.
    int reached() const { return (step - 1) * count + done; }
    int percent() const;
    /// The bar before this clear.
    float percentBefore() const;
    /// True when this count reaches a reward of the step that was not paid, and the step is not finished by it.
    bool rewardDue(const std::vector<const tagDAILYMISSIONREWARDINFO*>& rewards) const;
};

} // namespace lumidor
