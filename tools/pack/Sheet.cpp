#include "Sheet.h"

#include "PackError.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <pugixml.hpp>

#include <iterator>
#include <numeric>
#include <optional>
#include <sstream>

namespace lumidor {
namespace {

// Transparent pixels between frames, so that a scaled frame never filters in its neighbour.
constexpr int kGap = 2;
// Every device takes a picture of this many pixels a side; a sheet is larger only when its frames need it.
constexpr int kCommonSheet = 2048;
constexpr int kLargestSheet = 4096;

struct Placed {
    const SheetFrame* frame;
    int x;
    int y;
};

struct Page {
    PixelSize size;
    std::vector<Placed> placed;
};

/// Tallest first, each frame on the first shelf with room for it; a shelf is as tall as its first frame. Nothing when
/// a frame is wider than the page.
std::optional<Page> shelve(const std::vector<const SheetFrame*>& tallestFirst, int width) {
    struct Shelf {
        int top;
        int height;
        int used;
    };
    std::vector<Shelf> shelves;
    Page page{{width, 0}, {}};
    for (const SheetFrame* frame : tallestFirst) {
        const int frameWidth = frame->picture.width() + 2 * kGap;
        if (frameWidth > width) return std::nullopt;
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.used + frameWidth <= width; });
        if (shelf == shelves.end()) {
            shelves.push_back({page.size.height, frame->picture.height() + 2 * kGap, 0});
            page.size.height += shelves.back().height;
            shelf = std::prev(shelves.end());
        }
        page.placed.push_back({frame, shelf->used, shelf->top});
        shelf->used += frameWidth;
    }
    return page;
}

/// The page that takes every frame in the fewest pixels: a power of two wide and as tall as its shelves, each side at
/// most `largest`. A sheet's pixels are all decoded and kept in video memory, so a half-empty page costs as much as a
/// full one.
std::optional<Page> smallestPage(const std::vector<const SheetFrame*>& tallestFirst, int largest) {
    std::optional<Page> best;
    for (int width = 64; width <= largest; width *= 2) {
        auto page = shelve(tallestFirst, width);
        if (!page || page->size.height > largest) continue;
        if (!best || page->size.width * page->size.height < best->size.width * best->size.height)
            best = std::move(page);
    }
    return best;
}

Page place(const std::vector<SheetFrame>& frames) {
    std::vector<const SheetFrame*> tallestFirst;
    tallestFirst.reserve(frames.size());
    for (const SheetFrame& frame : frames) tallestFirst.push_back(&frame);
    std::ranges::stable_sort(tallestFirst, std::greater{}, [](const SheetFrame* f) { return f->picture.height(); });

    for (const int largest : {kCommonSheet, kLargestSheet})
        if (auto page = smallestPage(tallestFirst, largest)) return std::move(*page);
    throw PackError(fmt::format("the frames do not fit on a sheet of {} pixels", kLargestSheet));
}

void addNumber(pugi::xml_node dict, const char* key, int value) {
    dict.append_child("key").text().set(key);
    dict.append_child("integer").text().set(value);
}

std::string propertyList(const Page& page, const std::string& imageName) {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    auto top = document.append_child("plist");
    top.append_attribute("version") = "1.0";
    auto dict = top.append_child("dict");

    dict.append_child("key").text().set("frames");
    auto framesDict = dict.append_child("dict");
    for (const auto& [frame, x, y] : page.placed) {
        framesDict.append_child("key").text().set(frame->name.c_str());
        auto rect = framesDict.append_child("dict");
        addNumber(rect, "x", x + kGap);
        addNumber(rect, "y", y + kGap);
        addNumber(rect, "width", frame->picture.width());
        addNumber(rect, "height", frame->picture.height());
    }

    dict.append_child("key").text().set("metadata");
    auto metadata = dict.append_child("dict");
    metadata.append_child("key").text().set("textureFileName");
    metadata.append_child("string").text().set(imageName.c_str());
    addNumber(metadata, "width", page.size.width);
    addNumber(metadata, "height", page.size.height);

    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

} // namespace

PackedSheet packSheet(const std::vector<SheetFrame>& frames, const std::string& imageName) {
    Page page = place(frames);
    // In the order of the list, which is the order of animations.
    std::ranges::sort(page.placed, {}, [&](const Placed& p) { return p.frame - frames.data(); });

    Raster image(page.size.width, page.size.height);
    for (const auto& [frame, x, y] : page.placed) image.draw(frame->picture, x + kGap, y + kGap);
    return {image.png(), propertyList(page, imageName)};
}

} // namespace lumidor
