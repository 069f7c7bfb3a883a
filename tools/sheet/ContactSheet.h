// Lays many screenshots out on one large picture, each with its name under it, so that a person can go through a
// whole game at a glance.
#pragma once

#include "engine/render/Image.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lumidor {

class FontLibrary;

struct SheetLayout {
    std::string title;
    int columns = 8;
    /// Every picture is scaled to this width, keeping its shape.
    int thumbnailWidth = 240;
};

struct SheetPicture {
    Image image;
    std::string caption;
};

/// The pictures in rows, left to right; each row is as tall as its tallest picture.
Image makeContactSheet(const std::vector<SheetPicture>& pictures, const SheetLayout& layout, FontLibrary& fonts);

/// The picture at the new width, each pixel the mean of those it covers.
Image scaledToWidth(const Image& image, int width);

/// A screenshot's caption: its file name without the folder and ".png".
std::string captionOf(const std::filesystem::path& file);

} // namespace lumidor
