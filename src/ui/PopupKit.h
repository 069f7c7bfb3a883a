// What the screens and popups share: their texts, their click, the skin's look, the popup grid and the pop-in.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace lumidor {

class Label;
class Node;
class Sprite;

/// A text of the display language; "" outside the table.
std::string uiText(int index);
/// The button click, unless the player turned sounds off.
void playClick();
/// True under the paper skin, which draws its own images, white captions and tinted dimmers.
bool isPaperSkin();
/// A point of the popups' 480 by 800 grid on the screen.
Vec2 gridPoint(Vec2 point);
/// A point of the 720 by 1280 design space on the visible area.
Vec2 designPoint(Vec2 point);
/// Gives a label the colour it names, whatever the skin's tint of labels (labels multiply tint and text colour).
void paintLabel(Label& label, Rgba colour);
/// The soft shadow that labels carry under the night skin.
void addSoftShadow(Label* label);
/// A word of praise in the display language, on the light that its picture draws: warm with a dark edge at night,
/// orange with a white edge and a soft shadow on paper, no wider than the picture. Opacity stays with the node it is
/// set on, so a word whose picture fades in fades in on its own.
Label* addPraiseWord(Sprite& picture, const std::string& text, float size);

/// How an element pops in: from half size and clear, after its own wait, past full size and back.
inline constexpr float kPopInStartScale = 0.5F;
Action popIn(float wait);
/// Starts an element's pop-in from half size and clear; null is passed over.
void startPopIn(Node* element, float wait);
/// The popup grid's centre, where a popup's board or backdrop rests.
inline constexpr Vec2 kPopupCentre{240, 400};
/// The full-screen dimmer behind a popup's board; the paper skin tints it black at the given opacity.
std::unique_ptr<Sprite> makeDimmer(std::uint8_t paperOpacity);
/// A popup's board arriving: a short swing to the left and back to the centre.
Action popupArrival();

} // namespace lumidor
