/*
 * Maps a resource path to its place in a skin folder, with a separate branch for "ui" paths at
 * index 1.
 */
#include "data/SkinPath.h"

#include <fmt/core.h>

namespace lumidor {

std::string skinPath(std::string_view path, int skinIndex, std::string_view folder) {
    const auto contains = [path](std::string_view part) { return path.find(part) != std::string_view::npos; };

    if (contains("img/album") || !contains("/")) return std::string(path);
    if (skinIndex != 1 || !path.starts_with("ui")) return fmt::format("img/{}/{}", folder, path);
    // With folder F, "ui/icon_a.png" becomes "img/F/New_Resource/ui/icon/icon_a.png".
    if (contains("ui/icon")) return fmt::format("img/{}/New_Resource/ui/icon{}", folder, path.substr(path.find('/')));
    return fmt::format("img/{}/New_Resource/{}", folder, path);
}

} // namespace lumidor
