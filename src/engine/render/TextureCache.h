// The image files and sprite sheets in use, by name. Dropping an entry never harms the sprites that show it.
#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace lumidor {

/// Whatever is missing gives an empty frame, and one log line the first time.
class TextureCache {
public:
    SpriteFrame frameOfFile(const std::string& file);
    void removeTexture(const std::string& file) { m_textures.erase(file); }
    void removeUnusedTextures();

    void addSheet(const std::string& plist, const std::string& image);
    bool isSheetLoaded(const std::string& plist) const { return m_sheets.contains(plist); }
    void removeSheet(const std::string& plist) { m_sheets.erase(plist); }
    SpriteFrame frameByName(const std::string& name);

    /// Forgets every texture and sheet.
    void clear();

private:
    void reportMissing(std::string_view what, const std::string& name);

    std::map<std::string, std::shared_ptr<Texture>> m_textures;
    std::map<std::string, std::map<std::string, SpriteFrame>> m_sheets;
    std::set<std::string> m_reported;
};

} // namespace lumidor
