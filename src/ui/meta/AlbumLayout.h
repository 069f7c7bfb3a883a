// The album's places that its list, its photos and its animations share, in design points unless said.
#pragma once

#include "engine/base/Geometry.h"

namespace lumidor::album {

inline constexpr Vec2 kTitleAt{360, 1220};
inline constexpr Vec2 kHelpAt{75, 1220};
inline constexpr Vec2 kCoinAt{630, 1217};
/// Above the banner, when one is shown.
inline constexpr Vec2 kCloseAt{360, 149};
inline constexpr float kListCentreY = 690;
/// Where the layers of every photo are centred on its 646 by 684 frame, in the frame's own points.
inline constexpr Vec2 kLayerCentre{323, 382};
inline constexpr Vec2 kStampAt{62, 580};
inline constexpr int kStampZ = 100;
inline constexpr float kFullGauge = 100;
/// The open photo's name, in its frame's points, stands clear under the photo in every script.
inline constexpr float kDetailNameY = 46;

/// The banner's height, 0 when none is shown.
float bannerHeight();

} // namespace lumidor::album
