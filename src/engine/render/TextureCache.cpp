/*
 * Loads textures by file name on first request and shares them between sprites and sheet frames
 * through shared pointers. A sheet's frames refer to the texture of its image, so they are looked
 * up by frame name without touching the file again. Failures pass through one reporter that
 * remembers the names it has logged.
 */
#include "engine/render/TextureCache.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/storage/Plist.h"

namespace lumidor {
namespace {

std::shared_ptr<Texture> textureOfFile(const std::filesystem::path& path) {
    const auto pixels = Image::sizeOfFile(path);
    if (!pixels) return nullptr;

    const Size size{static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
    // The size is fixed now, while the pixels are loaded when the source is called. If that load
    // fails, a 1 by 1 image stands in and the texture keeps its size.
    return std::make_shared<Texture>(
        size,
        [path](int) {
            if (auto image = Image::load(path)) return std::move(*image);
            logError("damaged image {}", path.string());
            return Image({1, 1});
        },
        Texture::MadeOn::AnyThread);
}

} // namespace

SpriteFrame TextureCache::frameOfFile(const std::string& file) {
    const auto texture = textureOf(file);
    if (!texture) return {};
    return watched({texture, {{}, texture->getSize()}});
}

std::shared_ptr<Texture> TextureCache::textureOf(const std::string& file) {
    auto found = m_textures.find(file);
    if (found == m_textures.end()) {
        auto texture = textureOfFile(files().fullPath(file));
        if (!texture) {
            // A failure is not stored, so the next request tries the file again.
            reportMissing("image", file);
            return nullptr;
        }
        found = m_textures.emplace(file, std::move(texture)).first;
    }
    return found->second;
}

void TextureCache::removeUnusedTextures() {
    // A count of one means that only this map holds the texture. Frames of a loaded sheet count as
    // holders too, so its image stays until the sheet is removed.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::addSheet(const std::string& plist, const std::string& image) {
    const auto description = Plist::parse(files().read(plist));
    if (!description) return reportMissing("sheet", plist);
    const auto whole = textureOf(image);
    if (!whole) return;

    // Adding a sheet again keeps its place in the search order and overwrites frames of the same
    // name.
    if (!isSheetLoaded(plist)) m_sheets.push_back({plist, {}});
    auto& frames = std::ranges::find(m_sheets, plist, &Sheet::plist)->frames;
    for (const Plist& frame : (*description)["frames"].entries) {
        const Rect rect{{frame.number("x"), frame.number("y")}, {frame.number("width"), frame.number("height")}};
        frames[frame.key] = {whole, rect};
    }
}

SpriteFrame TextureCache::frameByName(const std::string& name) {
    for (const Sheet& sheet : m_sheets)
        if (const auto found = sheet.frames.find(name); found != sheet.frames.end()) return watched(found->second);
    reportMissing("frame", name);
    return {};
}

// Names already reported stay remembered, so they are not logged again after this.
void TextureCache::clear() {
    m_sheets.clear();
    m_textures.clear();
}

void TextureCache::reportMissing(std::string_view what, const std::string& name) {
    if (m_reported.insert(name).second) logError("missing {} {}", what, name);
}

} // namespace lumidor
