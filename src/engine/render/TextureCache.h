// The image files and sprite sheets in use, by name. Dropping an entry never harms the sprites that show it.
#pragma once

#include "engine/render/Texture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumidor {

/// Whatever is missing gives an empty frame, and one log line the first time.
class TextureCache {
public:
    SpriteFrame frameOfFile(const std::string& file);
    void removeTexture(const std::string& file) { m_textures.erase(file); }
    void removeUnusedTextures();
    /// Once the nodes removed meanwhile are gone, as they may hold the last sprites of a texture: when the update ends.
    void removeUnusedTexturesAfterUpdate() { m_removeUnusedAfterUpdate = true; }
    void finishUpdate() {
        if (std::exchange(m_removeUnusedAfterUpdate, false)) removeUnusedTextures();
    }

    /// A sheet is a property list whose dictionary "frames" holds, under each frame's name, a dictionary of the
    /// numbers "x", "y", "width" and "height": the frame's rectangle in the image, in pixels from its top left.
    void addSheet(const std::string& plist, const std::string& image);
    bool isSheetLoaded(const std::string& plist) const {
        return std::ranges::count(m_sheets, plist, &Sheet::plist) > 0;
    }
    void removeSheet(const std::string& plist) {
        std::erase_if(m_sheets, [&](const Sheet& s) { return s.plist == plist; });
    }
    /// A name in several sheets gives the frame of the sheet loaded first.
    SpriteFrame frameByName(const std::string& name);

    /// Forgets every texture and sheet.
    void clear();

    /// Told of the texture of each frame asked for, until set to nothing.
    using Watcher = std::function<void(const std::shared_ptr<Texture>&)>;
    void watchFramesAskedFor(Watcher watcher) { m_watcher = std::move(watcher); }

private:
    std::shared_ptr<Texture> textureOf(const std::string& file);
    SpriteFrame watched(SpriteFrame frame) const {
        if (m_watcher && frame) m_watcher(frame.texture);
        return frame;
    }
    void reportMissing(std::string_view what, const std::string& name);

    std::map<std::string, std::shared_ptr<Texture>> m_textures;
    struct Sheet {
        std::string plist;
        std::map<std::string, SpriteFrame> frames;
    };

    std::vector<Sheet> m_sheets;
    std::set<std::string> m_reported;
    bool m_removeUnusedAfterUpdate = false;
    Watcher m_watcher;
};

} // namespace lumidor
