#include "Sheet.h"

#include "PackError.h"
#include "engine/render/ShelfPacker.h"

#include <algorithm>
#include <pugixml.hpp>

#include <numeric>
#include <sstream>

namespace lumidor {
namespace {

// Transparent pixels between frames, so that a scaled frame never filters in its neighbour.
constexpr int kGap = 2;
constexpr int kLargestSheet = 4096;

struct Placed {
    const SheetFrame* frame;
    ShelfPacker::Slot slot;
};

/// The smallest square page, a power of two wide, that takes every frame.
std::pair<int, std::vector<Placed>> place(const std::vector<SheetFrame>& frames) {
    std::vector<const SheetFrame*> tallestFirst;
    tallestFirst.reserve(frames.size());
    for (const SheetFrame& frame : frames) tallestFirst.push_back(&frame);
    std::ranges::stable_sort(tallestFirst, std::greater{}, [](const SheetFrame* f) { return f->picture.height(); });

    for (int side = 64; side <= kLargestSheet; side *= 2) {
        ShelfPacker packer(side);
        std::vector<Placed> placed;
        for (const SheetFrame* frame : tallestFirst) {
            const auto slot = packer.allocate({frame->picture.width() + 2 * kGap, frame->picture.height() + 2 * kGap});
            if (!slot) break;
            placed.push_back({frame, *slot});
        }
        if (placed.size() == frames.size()) return {side, std::move(placed)};
    }
    throw PackError(fmt::format("the frames do not fit on a sheet of {} pixels", kLargestSheet));
}

void addNumber(pugi::xml_node dict, const char* key, int value) {
    dict.append_child("key").text().set(key);
    dict.append_child("integer").text().set(value);
}

std::string propertyList(const std::vector<Placed>& placed, int side, const std::string& imageName) {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    auto top = document.append_child("plist");
    top.append_attribute("version") = "1.0";
    auto dict = top.append_child("dict");

    dict.append_child("key").text().set("frames");
    auto framesDict = dict.append_child("dict");
    for (const auto& [frame, slot] : placed) {
        framesDict.append_child("key").text().set(frame->name.c_str());
        auto rect = framesDict.append_child("dict");
        addNumber(rect, "x", slot.x + kGap);
        addNumber(rect, "y", slot.y + kGap);
        addNumber(rect, "width", frame->picture.width());
        addNumber(rect, "height", frame->picture.height());
    }

    dict.append_child("key").text().set("metadata");
    auto metadata = dict.append_child("dict");
    metadata.append_child("key").text().set("textureFileName");
    metadata.append_child("string").text().set(imageName.c_str());
    addNumber(metadata, "width", side);
    addNumber(metadata, "height", side);

    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

} // namespace

PackedSheet packSheet(const std::vector<SheetFrame>& frames, const std::string& imageName) {
    auto [side, placed] = place(frames);
    // In the order of the list, which is the order of animations.
    std::ranges::sort(placed, {}, [&](const Placed& p) { return p.frame - frames.data(); });

    Raster page(side, side);
    for (const auto& [frame, slot] : placed) page.draw(frame->picture, slot.x + kGap, slot.y + kGap);
    return {page.png(), propertyList(placed, side, imageName)};
}

} // namespace lumidor
