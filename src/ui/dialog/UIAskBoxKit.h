// What the ask box's files share in building its elements: the caption style, labels and buttons on its board.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameButtonMgr.h"

#include <functional>
#include <string>

namespace lumidor::askbox {

/// Captions carry a thin dark outline and a small shadow under the night skin.
void captionStyle(Label* label);
/// A label of the display language at a point of its parent.
Label* addLabel(Node& parent, const std::string& text, const std::string& style, float size, Vec2 at, int z,
                Size box = {});
/// An image button at a point of its parent, acting on the end of a touch; null when its image is missing.
Button* addButton(Node& parent, const std::string& normal, const std::string& pressed, TextureResType type, Vec2 at,
                  int z, std::function<void()> onPress);
/// A picture at a point of its parent: a sheet frame, or a file of the current skin.
Sprite* addImage(Node& parent, const std::string& path, bool frame, Vec2 at, int z);
/// A title in white or gold, or in the paper skin's ink or amber.
void colourTitle(Label* title, bool gold);
/// Shows or hides a node that may be missing.
inline void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
inline void setText(Label* label, const std::string& text) {
    if (label) label->setString(text);
}

/// The gold of titles that announce a gift or a notice.
inline constexpr Rgb kGold{255, 202, 38};

} // namespace lumidor::askbox
