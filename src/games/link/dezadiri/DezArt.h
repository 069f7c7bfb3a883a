// The pictures of the DEZADIRI board, their atlas cuts and z-orders, and the stages of the first package that teach.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"
#include "games/link/dezadiri/DezRules.h"

#include <memory>
#include <string>

namespace lumidor {

inline const std::string kLightAtlas = "light/light3.png";
inline const std::string kLineAtlas = "light/line.png";
inline const std::string kHintLineAtlas = "light/linehint.png";
inline const std::string kFaceImage = "light/Face.png";
inline const std::string kTileA = "light/tile_a.png";
inline const std::string kTileB = "light/tile_b.png";
inline const std::string kGlowOuter = "light/bulb_on_glow_a.png";
inline const std::string kGlowInner = "light/bulb_on_glow_c.png";
inline const std::string kDragPreview = "light/line_one_on.png";
inline const std::string kFingerEffect = "light/eff_finger_circle.png";
inline const std::string kFingerSpark = "light/fire.png";
inline const std::string kClearParticles = "Particles/particle_texture2.plist";
inline const std::string kTutoHand = "ui/img_hand0002.png";
inline const std::string kTutoHandPress = "ui/img_hand0001.png";
inline const std::string kTutoHandEffect = "ui/img_hand_eff.png";
inline const std::string kTutoGuide = "ui/dotline.png";

/// Cuts of the atlases, in pixels from their top left: the first cell, then the frame states of the light atlas.
constexpr float kAtlasCell = 144;
constexpr Rect kAtlasFirst{{0, 0}, {kAtlasCell, kAtlasCell}};
constexpr Rect kAtlasBattery = kAtlasFirst;
constexpr Rect kAtlasUnder{{kAtlasCell, 0}, {kAtlasCell, kAtlasCell}};
constexpr Rect kAtlasMet{{2 * kAtlasCell, 0}, {kAtlasCell, kAtlasCell}};
constexpr Rect kAtlasOver{{3 * kAtlasCell, 0}, {kAtlasCell, kAtlasCell}};
constexpr Rect kFaceRect{{0, 0}, {79, 79}};
/// The double wire: third cell of the wire atlas, second of the hint atlas.
inline Rect doubleCut(const std::string& atlas) {
    return atlas == kHintLineAtlas ? kAtlasUnder : kAtlasMet;
}

constexpr int kZObject = 800;
constexpr int kZFrame = 1000;
constexpr int kZGlowInner = 1090;
constexpr int kZGlowOuter = 1100;
constexpr int kZPlacedWire = 500;
constexpr int kZSolutionWire = 510;
constexpr int kZDragPreview = 520;
constexpr int kZTouchParticle = 1200;
constexpr int kZFingerEffect = 1201;
constexpr int kZTutoHand = 1200;
constexpr int kZTutoGuide = 1199;
constexpr int kZClearParticle = 20000;

/// The first package's teaching stages: batteries shown from stage 3, the start wire of stage 4, captions from 8.
constexpr int kTutorialShownBatteryStage = 3;
constexpr int kTutorialStartWireStage = 4;
constexpr int kFirstCaptionedStage = 8;

/// The colour of the batteries and bulbs follows the background's index.
std::string batteryImage(int colour);
std::string bulbImage(int colour);
const char* backgroundImage(int colour);
constexpr int kBackgroundColours = 5;

/// The picture, or an empty sprite where it is missing (the image manager has logged it), so that the board never
/// holds a null picture.
std::unique_ptr<Sprite> lightImage(const std::string& path);
std::unique_ptr<Sprite> atlasCut(const std::string& path, const Rect& cut);

constexpr Vec2 cellCentre(dezadiri::CellPos cell) {
    return {static_cast<float>(cell.x * dezadiri::kCellPoints), static_cast<float>(cell.y * dezadiri::kCellPoints)};
}

} // namespace lumidor
