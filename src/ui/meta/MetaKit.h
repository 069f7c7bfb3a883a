// What the side popups share (options, account, sign-in, language, terms, missions, daily mission, shop): their
// backdrop, title, menus, lists and rows, the input check of their buttons, their parts' entrance and the coin icon.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "engine/widget/Button.h"

#include <functional>
#include <memory>
#include <string>

namespace lumidor {

class Label;
class Node;
class ScrollView;
class Sprite;
class UIManager;

namespace meta {

/// The full-screen dimmer behind a side popup, at the back of its parent.
Sprite* addDimmer(Node& parent);
/// The popup's title at the top of the grid; an index of 0 leaves it empty.
Label* addTitle(Node& parent, int text);
/// A menu item alone in its own menu at (0, 0), which the popup adds at the menus' z-order.
MenuItem* addMenuItem(Node& parent, Looks looks, std::function<void()> action, Vec2 gridPlace);
/// Up and pressed looks from two frames of the loaded sheets, or from two skin-mapped files.
Looks sheetLooks(const std::string& normal, const std::string& pressed);
Looks fileLooks(const std::string& normal, const std::string& pressed);
/// A button of two images whose touches end in the action; the sheet flag takes frames instead of files.
std::unique_ptr<Button> makeButton(const std::string& normal, const std::string& pressed, bool sheet,
                                   std::function<void(TouchEventType)> action);
/// The vertical list of a side popup, centred on the grid, scaled down on short screens, inner area of that height.
ScrollView* addList(Node& parent, float viewHeight, float innerHeight);
/// The height of a lit row, which sets the pitch of every list of rows.
float rowImageHeight();
/// The centre of row r in a list whose inner area is that size; neighbouring rows overlap by the rows' margin.
Vec2 rowPlace(Size inner, float buttonHeight, int row);
/// The popup manager, while it takes touches; null otherwise.
UIManager* touchingManager();
/// A label of the style and size, placed at a point of its parent.
Label* addLabel(Node& parent, const std::string& text, const std::string& style, float size, Vec2 place, int z = 0);

/// White text on the paper skin's own images: the label's tint and its text colour both, since they multiply.
void paintWhite(Label* label);
/// The caption of the account's sign-in button: a deep red on paper's light slot, a light red on night's, both
/// readable.
void paintSignInCaption(Label* label);

/// The height of the banner under the popups; none is shown, so 0.
float bannerHeight();
/// True while the popup manager takes touches, which every button of these popups asks first.
bool touchesOn();
/// A part's arrival at its place: a wait, then an elastic ease.
Action entrance(Vec2 to);
/// Puts the coin icon just left of its counter, whose text has been set.
void placeCoinIcon(const Label& counter, Sprite* icon);

/// Rows step by their image's height less this, so that neighbours overlap.
inline constexpr float kRowOverlap = 20;
/// Where the close item and the title rest on the grid.
inline constexpr Vec2 kTitlePlace{240, 763};
inline constexpr Vec2 kClosePlace{240, 87};
inline constexpr int kMenuZ = 3;
inline constexpr int kCaptionZ = 4;
inline constexpr Rgb kOffGrey{130, 130, 130};
/// The caption of a row that is off is greyed as its picture is, but stays light enough to read on the night panel.
inline constexpr Rgb kOffCaption{168, 168, 168};

} // namespace meta
} // namespace lumidor
