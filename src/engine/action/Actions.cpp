/*
 * Defines the actions that change a node, built on tween, and the easings, built on ease. Absolute
 * moves go through follow and relative ones through travel, and the two share the node's motion()
 * record so that they can overlap. The newest absolute move wins, while relative moves add to it.
 * Start values are read when a run begins, so one action can be used again from wherever the node
 * then is.
 */
#include "engine/action/Actions.h"

#include "engine/scene/Node.h"

namespace lumidor {
namespace {

/// The path gives the position from the start position and the progress.
Action follow(float duration, std::function<Vec2(Vec2, float)> path) {
    return tween(duration, [path = std::move(path)](Node& node) {
        Node::Motion& motion = node.motion();
        // Taking a new number here retires any absolute move still running on the node: it keeps
        // ticking but no longer sets the position.
        return [path, &node, &motion, from = node.getPosition(), travelled = motion.relativeTravel,
                turn = ++motion.absoluteMoves](float t) {
            // Adds what relative moves have covered since this one began. Halfway from 0 to 100
            // with 10 travelled meanwhile, the node stands at 60.
            if (turn == motion.absoluteMoves) node.setPosition(path(from, t) + (motion.relativeTravel - travelled));
        };
    });
}

/// The path gives the offset from the start at each progress.
Action travel(float duration, std::function<Vec2(float)> path) {
    return tween(duration, [path = std::move(path)](Node& node) {
        // Measured from the start, so that a move left alone ends exactly and rounding does not add up.
        return [path, &node, base = node.getPosition(), done = Vec2{}](float t) mutable {
            // If the node is not where this action left it, something else moved it, and the base
            // shifts to keep that change. With done at 10 and the node found at 25, the base
            // becomes 15.
            if (node.getPosition() != base + done) base = node.getPosition() - done;
            const Vec2 now = path(t);
            // Only the new part is added, so this must come before done is updated; follow reads
            // the total.
            node.motion().relativeTravel += now - done;
            done = now;
            node.setPosition(base + done);
        };
    });
}

Vec2 hop(float t, float height, int jumps) {
    // The fraction of the current jump. With 2 jumps, t = 0.25 gives 0.5, the top at full height;
    // at t = 1 it wraps to 0, so the last jump lands exactly.
    const float arc = std::fmod(t * static_cast<float>(jumps), 1.0F);
    return {0, 4 * height * arc * (1 - arc)};
}

Vec2 cubic(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, float t) {
    const float s = 1 - t;
    // The weights add up to 1, and at t = 0 and t = 1 only the end points count.
    return from * (s * s * s) + control1 * (3 * s * s * t) + control2 * (3 * s * t * t) + to * (t * t * t);
}

// Bends the time that the inner step is told and leaves the duration as it is: halfway through 2
// seconds, a curve value of 0.25 passes on 0.5 seconds. The last call skips the curve, so curves
// that only come near 1 still finish exactly.
Action ease(const Action& action, std::function<float(float)> curve) {
    const float duration = action.getDuration();
    return {duration, [action, duration, curve = std::move(curve)](Node& node, const Task& task) {
                return [duration, curve, step = action.begin(node, task)](double elapsed, bool last) {
                    step(last || duration == 0 ? duration : duration * curve(static_cast<float>(elapsed / duration)),
                         last);
                };
            }};
}

// Runs from 0 to 1 but is negative until about t = 0.63; at 0.5 it gives about -0.088.
float backIn(float t) {
    constexpr float kOvershoot = 1.70158F; // A tenth of the way.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

} // namespace

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    // Counts as an absolute move, so it also takes over from one that is running.
    return moveTo(0, position);
}

Action removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

Action moveBy(float duration, Vec2 offset) {
    return travel(duration, [offset](float t) { return offset * t; });
}

Action moveTo(float duration, Vec2 target) {
    return follow(duration, [target](Vec2 from, float t) { return mix(from, target, t); });
}

Action jumpTo(float duration, Vec2 target, float height, int jumps) {
    return follow(duration, [=](Vec2 from, float t) { return mix(from, target, t) + hop(t, height, jumps); });
}

Action jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return travel(duration, [=](float t) { return offset * t + hop(t, height, jumps); });
}

Action bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 target) {
    return follow(duration, [=](Vec2 from, float t) { return cubic(from, control1, control2, target, t); });
}

Action bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 offset) {
    return travel(duration, [=](float t) { return cubic({}, control1, control2, offset, t); });
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY) {
    return tween(duration, [=](Node& node) {
        return [=, &node, fromX = node.getScaleX(), fromY = node.getScaleY()](float t) {
            node.setScale(mix(fromX, scaleX, t), mix(fromY, scaleY, t));
        };
    });
}

Action rotateBy(float duration, float degrees) {
    return tween(duration, [degrees](Node& node) {
        // Measured from the angle at the start, so a rotation set by others meanwhile is
        // overwritten.
        return [degrees, &node, from = node.getRotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

Action rotateTo(float duration, float degrees) {
    return tween(duration, [degrees](Node& node) {
        const float from = node.getRotation();
        // Takes the shorter way round. From 350 to 10 the difference is -340, which becomes 20, so
        // the node turns through 370.
        float way = std::fmod(degrees - std::fmod(from, 360.0F), 360.0F);
        if (std::abs(way) > 180) way -= std::copysign(360.0F, way);
        // The end sets the angle asked for, 10 rather than 370, so full turns do not pile up.
        return [=, &node](float t) { node.setRotation(t == 1 ? degrees : from + way * t); };
    });
}

Action fadeTo(float duration, std::uint8_t opacity) {
    return tween(duration, [opacity](Node& node) {
        return [opacity, &node, from = node.getOpacity()](float t) {
            // White only fills the colour part, which is the same at both ends; the alpha alone is
            // used.
            node.setOpacity(mixColors({kWhite, from}, {kWhite, opacity}, t).a);
        };
    });
}

Action fadeIn(float duration) {
    // Starts from the current opacity, so a node that is already opaque shows no change.
    return fadeTo(duration, 255);
}

Action fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action tintTo(float duration, Rgb color) {
    return tween(duration, [color](Node& node) {
        return [color, &node, from = node.getColor()](float t) { node.setColor(mixColors(from, color, t).rgb()); };
    });
}

Action easeOut(const Action& action, float rate) {
    // The rate must not be 0. Above 1 it starts fast: rate 2 turns 0.25 into 0.5.
    return ease(action, [rate](float t) { return std::pow(t, 1 / rate); });
}

Action easeSineIn(const Action& action) {
    return ease(action, [](float t) { return 1 - std::cos(t * kPi / 2); });
}

Action easeSineOut(const Action& action) {
    return ease(action, [](float t) { return std::sin(t * kPi / 2); });
}

Action easeSineInOut(const Action& action) {
    return ease(action, [](float t) { return (1 - std::cos(t * kPi)) / 2; });
}

Action easeExponentialIn(const Action& action) {
    // The formula gives 2^-10 at 0, so the start is set apart to be exactly 0.
    return ease(action, [](float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); });
}

Action easeExponentialOut(const Action& action) {
    return ease(action, [](float t) { return 1 - std::exp2(-10 * t); });
}

Action easeBackIn(const Action& action) {
    return ease(action, backIn);
}

Action easeBackOut(const Action& action) {
    // backIn turned about its middle: it passes 1 and comes back, about 1.088 at t = 0.5.
    return ease(action, [](float t) { return 1 - backIn(1 - t); });
}

Action easeElasticOut(const Action& action, float period) {
    // The period is the share of the duration that one swing takes and must not be 0. With 0.3,
    // the first overshoot at t = 0.15 is about 1.35.
    return ease(action, [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period); });
}

} // namespace lumidor
