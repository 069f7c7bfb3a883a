// Where a resource path lies within a skin. The game and the packer both ask here, so they cannot disagree.
#pragma once

#include <string>
#include <string_view>

namespace lumidor {

/// Album images and bare names are not skinned. Any index other than 1 maps like 0.
std::string skinPath(std::string_view path, int skinIndex, std::string_view folder);

} // namespace lumidor
