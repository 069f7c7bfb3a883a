// What the mission, daily mission and shop popups share: the input check of their buttons, the banner under them,
// their parts' elastic entrance and the coin counter's icon.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace lumidor {

class Label;
class Sprite;

namespace meta {

/// The height of the banner under the popups; none is shown, so 0.
float bannerHeight();
/// True while the popup manager takes touches, which every button of these popups asks first.
bool touchesOn();
/// A part's arrival at its place: a wait, then an elastic ease.
Action entrance(Vec2 to);
/// Puts the coin icon just left of its counter, whose text has been set.
void placeCoinIcon(const Label& counter, Sprite* icon);

} // namespace meta
} // namespace lumidor
