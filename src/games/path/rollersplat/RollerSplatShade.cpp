// The shades that draw the edges and corners of ROLLER_SPLAT's walls, one over each wall square.
#include "games/path/rollersplat/RollerSplatGamePlay.h"

#include "engine/scene/Sprite.h"

namespace lumidor {
namespace {

constexpr const char* kShadeFolder = "game/rollersplat/";
constexpr int kShadeZ = 100;

} // namespace

void RollerSplatGamePlay::addShade(const std::string& image, int column, int row) {
    if (image.empty()) return;
    if (Sprite* shade = addCellSprite(kShadeFolder + image, m_pRules->centreOf(column, row), kShadeZ))
        m_vecWallShade.push_back(shade);
}

void RollerSplatGamePlay::make_Dummy_Tile(int column, int row) {
    addShade(innerWallShade(*m_pRules, column, row), column, row);
}

void RollerSplatGamePlay::make_Out_Tile_Shadow() {
    for (const SplatShade& shade : borderShades(*m_pRules)) addShade(shade.image, shade.col, shade.row);
}

} // namespace lumidor
