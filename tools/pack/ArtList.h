// A list of pictures made from templates: one line for each, its name, its source and the values it sets.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lumidor {

class Palette;
class Raster;

struct ArtEntry {
    std::string name;
    /// Beside the list.
    std::filesystem::path source;
    /// Each name=value, for the template.
    std::vector<std::string> values;
};

/// Blank lines and comments, from a "#" at the start of a line or after a blank, are ignored. A list without entries is
/// an error.
std::vector<ArtEntry> readArtList(const std::filesystem::path& list);

/// The source as the skin draws it: NAME.SKIN.svg where there is one, else NAME.svg.
std::filesystem::path sourceInSkin(const std::filesystem::path& source, std::string_view skin);

/// Renders an SVG source through the palette, with the entry's values, or reads a PNG as it stands.
Raster renderArt(const std::filesystem::path& source, const std::vector<std::string>& values, Palette palette,
                 double scale);

} // namespace lumidor
