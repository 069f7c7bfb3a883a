// The actions that move, turn, scale, fade and show nodes, and the easings that shape their timing.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace lumidor {

Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

/// Relative moves add to each other and to an absolute move. An absolute move takes over from any earlier one.
Action moveBy(float duration, Vec2 offset);
Action moveTo(float duration, Vec2 target);
/// Hops along the straight way; each hop rises the height above it.
Action jumpTo(float duration, Vec2 target, float height, int jumps);
Action jumpBy(float duration, Vec2 offset, float height, int jumps);
Action bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 target);
/// The control points and the end are offsets from the start.
Action bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 offset);

Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
Action rotateBy(float duration, float degrees);
/// Takes the short way and ends on exactly the given angle. Half a turn goes the way its sign says.
Action rotateTo(float duration, float degrees);

Action fadeTo(float duration, std::uint8_t opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);
Action tintTo(float duration, Rgb color);

Action easeOut(const Action& action, float rate);
Action easeSineIn(const Action& action);
Action easeSineOut(const Action& action);
Action easeSineInOut(const Action& action);
Action easeExponentialIn(const Action& action);
Action easeExponentialOut(const Action& action);
Action easeBackIn(const Action& action);
Action easeBackOut(const Action& action);
/// Overshoots and settles; a shorter period swings more often.
Action easeElasticOut(const Action& action, float period = 0.3F);

} // namespace lumidor
