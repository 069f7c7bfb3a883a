/*
 * Builds one large picture out of many: each input is shrunk to a common width by averaging
 * pixels, pasted into a grid and given a centred caption. The layout takes two passes, because the
 * sheet must be allocated at its full height before anything can be drawn on it. The first pass
 * finds the height of each row, and the second walks the same grid and draws. Text is first drawn
 * as coverage on a small picture of its own and then blended over the sheet. The scaling needs no
 * fonts and can be used alone.
 */
#include "sheet/ContactSheet.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <array>

namespace lumidor {
namespace {

// Used as the border of the sheet, the space between pictures and the space under the title.
constexpr int kGap = 16;
constexpr int kCaptionGap = 4;
constexpr float kCaptionSize = 15;
// drawLine stops shrinking here, for the title as well as for captions.
constexpr float kSmallestCaptionSize = 9;
constexpr float kCaptionStep = 1;
constexpr float kTitleSize = 26;
/// A grey between the two skins, so that neither the night nor the paper one melts into it.
constexpr Rgba kBackground{58, 60, 66, 255};
constexpr Rgba kCaptionColour{225, 227, 232, 255};
constexpr Rgba kTitleColour{255, 255, 255, 255};

const Font kCaptionFont{Font::kSystem, kCaptionSize};
const Font kTitleFont{Font::kSystemBold, kTitleSize};

/// Lays white text coverage over the sheet in the given colour.
void blend(Image& sheet, const Image& coverage, int left, int top, Rgba colour) {
    // The loop bounds cut the text to the part that lies on the sheet, so a negative left or top
    // is allowed.
    const auto [width, height] = coverage.size();
    for (int y = std::max(0, -top); y < std::min(height, sheet.size().height - top); ++y)
        for (int x = std::max(0, -left); x < std::min(width, sheet.size().width - left); ++x) {
            const int a = coverage.at(x, y).a;
            Rgba& pixel = sheet.at(left + x, top + y);
            const auto mix = [a](std::uint8_t under, std::uint8_t over) {
                // A weighted mean, with 127 added so that the division rounds to nearest: 58 under
                // 225 at coverage 128 gives (7366 + 28800 + 127) / 255 = 142. Coverage 0 leaves
                // the old value and 255 gives the new one exactly.
                return static_cast<std::uint8_t>((under * (255 - a) + over * a + 127) / 255);
            };
            pixel = {mix(pixel.r, colour.r), mix(pixel.g, colour.g), mix(pixel.b, colour.b), 255};
        }
}

/// Centres one line of text in a box of the given width, shrinking it until it fits, and returns its height.
int drawLine(Image& sheet, FontLibrary& fonts, Font font, const std::string& text, int left, int top, int width,
             Rgba colour) {
    // Widths are measured on decoded characters, not on UTF-8 bytes. The font is a copy, so
    // shrinking it leaves the shared constant alone.
    const std::u32string line = decodeUtf8(text);
    while (font.size > kSmallestCaptionSize && fonts.measure(font, line) > width) font.size -= kCaptionStep;
    const FontMetrics metrics = fonts.metrics(font);
    // A line still too wide at the smallest size gets a picture only as wide as the box, so its
    // end is lost instead of running into the next column.
    const int textWidth = std::min(width, fonts.measure(font, line));
    if (textWidth <= 0 || metrics.height <= 0) return metrics.height;
    Image coverage({textWidth, metrics.height});
    fonts.draw(font, line, coverage, 0, metrics.ascent);
    blend(sheet, coverage, left + (width - textWidth) / 2, top, colour);
    return metrics.height;
}

// Clips at the right and bottom edges only, so left and top must not be negative. Pixels replace
// what was there, alpha included.
void paste(Image& sheet, const Image& picture, int left, int top) {
    const auto [width, height] = picture.size();
    for (int y = 0; y < height && top + y < sheet.size().height; ++y)
        std::copy_n(&picture.at(0, y), std::min(width, sheet.size().width - left), &sheet.at(left, top + y));
}

} // namespace

Image scaledToWidth(const Image& image, int width) {
    const auto [sourceWidth, sourceHeight] = image.size();
    if (sourceWidth <= 0 || width <= 0) return {};
    // Rounds the height to nearest: 1080 by 1920 at width 240 gives (460800 + 540) / 1080 = 427.
    // At least one row is kept for very flat pictures.
    const int height =
        std::max(1, static_cast<int>((static_cast<long>(sourceHeight) * width + sourceWidth / 2) / sourceWidth));
    Image result({width, height});
    for (int y = 0; y < height; ++y) {
        const int top = y * sourceHeight / height;
        const int bottom = std::max(top + 1, (y + 1) * sourceHeight / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * sourceWidth / width;
            // Each new pixel covers a box of source pixels: from 1080 to 240, the first box is
            // columns 0 to 3 and the second 4 to 8. When enlarging, the box could come out empty,
            // so it is held to one pixel, which also keeps the count below above zero.
            const int right = std::max(left + 1, (x + 1) * sourceWidth / width);
            std::array<long, 4> sum{};
            for (int sy = top; sy < bottom; ++sy)
                for (int sx = left; sx < right; ++sx) {
                    const Rgba& pixel = image.at(sx, sy);
                    sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b, sum[3] += pixel.a;
                }
            const long count = static_cast<long>(bottom - top) * (right - left);
            const auto mean = [count](long total) { return static_cast<std::uint8_t>((total + count / 2) / count); };
            result.at(x, y) = {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
        }
    }
    return result;
}

std::string captionOf(const std::filesystem::path& file) {
    return file.stem().string();
}

Image makeContactSheet(const std::vector<SheetPicture>& pictures, const SheetLayout& layout, FontLibrary& fonts) {
    // Fewer pictures than columns make a narrower sheet. The lower bound of 1 keeps the modulo
    // below from dividing by zero.
    const int columns = std::max(1, std::min(layout.columns, static_cast<int>(pictures.size())));
    const int captionHeight = fonts.metrics(kCaptionFont).height + kCaptionGap;
    const int titleHeight = layout.title.empty() ? 0 : fonts.metrics(kTitleFont).height + kGap;

    std::vector<Image> thumbnails;
    thumbnails.reserve(pictures.size());
    for (const SheetPicture& picture : pictures)
        thumbnails.push_back(scaledToWidth(picture.image, layout.thumbnailWidth));

    std::vector<int> rowHeights;
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        if (i % columns == 0) rowHeights.push_back(0);
        // The caption has a small gap above it, added here, and one below it, already part of
        // captionHeight. Smaller captions also fit, as the height is that of the largest size.
        rowHeights.back() = std::max(rowHeights.back(), thumbnails[i].size().height + kCaptionGap + captionHeight);
    }

    int height = kGap + titleHeight;
    for (const int row : rowHeights) height += row + kGap;
    // One gap on the left and one after each column: 8 columns of 240 make 16 + 8 * 256 = 2064
    // pixels.
    Image sheet({kGap + columns * (layout.thumbnailWidth + kGap), height}, kBackground);
    if (!layout.title.empty())
        drawLine(sheet, fonts, kTitleFont, layout.title, kGap, kGap, sheet.size().width - 2 * kGap, kTitleColour);

    int top = kGap + titleHeight;
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        const int column = static_cast<int>(i % columns);
        const int left = kGap + column * (layout.thumbnailWidth + kGap);
        paste(sheet, thumbnails[i], left, top);
        // The caption hangs under its own picture, not at the foot of the row, so captions in one
        // row can stand at different heights.
        drawLine(sheet, fonts, kCaptionFont, pictures[i].caption, left, top + thumbnails[i].size().height + kCaptionGap,
                 layout.thumbnailWidth, kCaptionColour);
        // The top moves on only after the last column, by the height that the first pass found for
        // this row.
        if (column == columns - 1 || i + 1 == thumbnails.size()) top += rowHeights[i / columns] + kGap;
    }
    return sheet;
}

} // namespace lumidor
