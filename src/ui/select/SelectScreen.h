// What the three selection screens share: the gate and click of their buttons, their fit to short screens, their
// background and their slide-in from the right.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

#include <memory>
#include <string>

namespace lumidor {

class GameManager;
class Label;
class Node;
class Sprite;
class UIManager;

namespace select {

/// How far to the right a list waits before it slides in, and how it comes.
constexpr float kSlideOffset = 1020;
constexpr float kSlideDelay = 0.5F;
constexpr float kSlideTime = 1.0F;
constexpr float kSlidePeriod = 1.0F;
/// The screens are laid out for a visible height of this many points.
constexpr float kDesignHeight = 1280;
constexpr float kDesignWidth = 720;

GameManager* hub();
UIManager* popups();

/// Whether a screen button may act: only as the touch ends, with no popup holding the touches and, when `front` is
/// set, nothing standing in front of the screens.
bool buttonPasses(TouchEventType type, bool front = true);
/// The click of a button that passed its gate, unless the sound is off.
void playClick();
/// The skin index of the current skin record; none counts as the night skin.
int skinIndex();
/// A text of the script table of the display language; empty for an index it does not have.
std::string text(int index);

/// Scales a screen by the visible height over 1280 when it is shorter, centred as the layout expects.
void fitToVisibleHeight(Node& screen);
/// The background that covers the visible area twice over: a file in the night skin, a sheet frame in paper.
std::unique_ptr<Sprite> makeBackground();
/// Places the node at its spot, then 1020 points to the right, and lets it spring back after half a second.
void slideIn(Node& node, Vec2 place);
/// The white text of the paper skin, which multiplies with the label's own grey.
void whiteOnPaper(Label* label);

} // namespace select
} // namespace lumidor
