// What the player's finger and keys report.
#pragma once

#include "engine/base/Geometry.h"

namespace lumidor {

/// In world space.
struct Touch {
    Vec2 location;
    Vec2 startLocation;
};

enum class TouchEventType { Began, Moved, Ended, Cancelled };

enum class KeyCode { Back = 6, Enter = 164 };

} // namespace lumidor
