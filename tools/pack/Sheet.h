// Packs several pictures into one image and the property list by which the engine finds each frame.
#pragma once

#include "Raster.h"

#include <string>
#include <vector>

namespace lumidor {

struct SheetFrame {
    std::string name;
    Raster picture;
};

struct PackedSheet {
    std::string png;
    std::string plist;
};

/// The image is named in the list by its file name, which lies beside it.
PackedSheet packSheet(const std::vector<SheetFrame>& frames, const std::string& imageName);

} // namespace lumidor
