// A headless engine for the presentation helpers: no window, a screen of a chosen size, assets of the test's own and
// a recorder in place of the sound device.
#pragma once

#include "engine/Director.h"
#include "engine/desktop/SdlView.h"
#include "support/TempFolder.h"

#include <utility>
#include <vector>

namespace lumidor {

struct PlayedSound {
    std::string file; ///< As the game names it, below the assets.
    float pitch;
    float gain;

    bool operator==(const PlayedSound&) const = default;
};

class HeadlessEngine {
public:
    /// The design space is 720 by 1280 points, fitted to the screen without a border.
    explicit HeadlessEngine(PixelSize screen = {720, 1280}, std::uint32_t seed = 1);

    /// A file among the assets.
    void write(std::string_view name, std::string_view bytes) const { m_assets.write(name, bytes); }
    /// A PNG among the assets, of one colour.
    void writeImage(std::string_view name, PixelSize size) const;
    /// The night skin 0 in folder "night", the paper skin 1 in "paper", and the player's choice among them.
    void writeSkinTable(int storedSkin) const;

    Director& engine() { return m_director; }
    /// What has been played since the last take.
    std::vector<PlayedSound> takePlayed() { return std::exchange(m_played, {}); }

private:
    TempFolder m_assets;
    std::vector<PlayedSound> m_played;
    OffscreenView m_view;
    Director m_director;
};

} // namespace lumidor
