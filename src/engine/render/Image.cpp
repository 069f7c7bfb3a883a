/*
 * Loads and saves pictures through SDL_image as premultiplied RGBA pixels, and makes bordered,
 * transposed and two-byte grey copies of them. An Image keeps its pixels either in a vector of its
 * own or in the SDL surface they were loaded into, and reads both through one pointer, so each
 * copy or move must leave that pointer at storage the object owns. GreyImage::of packs an image
 * without colour into pairs of grey and alpha. Both kinds share one search for a band of clear
 * rows across the middle.
 */
#include "engine/render/Image.h"

#include "engine/render/SdlSurface.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <utility>

namespace lumidor {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// Also keeps both sides well within an int, so the casts in sizeOfFile lose nothing.
constexpr std::uint32_t kLargestSide = 8192;

/// Any run of half the rows or more holds the middle row, or the one above it where there are two.
template <typename RowIsClear>
Rows clearRunAcrossMiddle(int height, RowIsClear rowIsClear) {
    // Of 4 rows it tries row 2, then row 1, as a run over rows 0 and 1 misses row 2. Of 5 rows
    // both tries are row 2.
    for (const int middle : {height / 2, (height - 1) / 2}) {
        // With no rows at all both tries give 0, which this turns away before any row is read.
        if (middle >= height || !rowIsClear(middle)) continue;
        Rows run{middle, middle + 1};
        while (run.first > 0 && rowIsClear(run.first - 1)) --run.first;
        while (run.end < height && rowIsClear(run.end)) ++run.end;
        // The end is one past the last clear row: with rows 1 to 3 of 6 clear, the run starts as 3
        // to 4 and grows to 1 to 4.
        return run;
    }
    return {};
}

} // namespace

// Reads the header alone and decodes no pixels, so a size here does not promise that the rest of
// the file loads.
std::optional<PixelSize> Image::sizeOfFile(const std::filesystem::path& path) {
    std::array<char, 24> head{};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(head.data(), head.size()) || !std::string_view(head.data(), head.size()).starts_with(kPngSignature))
        return std::nullopt;

    // A PNG's first chunk follows the 8 bytes of signature: 4 bytes of length, 4 of type, then
    // width and height from byte 16, which end at the 24th byte.
    std::array<std::uint32_t, 2> sides{};
    std::memcpy(sides.data(), &head[16], sizeof sides);
    for (auto& side : sides) {
        // PNG numbers have their highest byte first, so the bytes 0, 0, 1, 0 are 256 on any
        // machine.
        side = SDL_SwapBE32(side);
        if (side == 0 || side > kLargestSide) return std::nullopt;
    }
    return PixelSize{static_cast<int>(sides[0]), static_cast<int>(sides[1])};
}

// The copy holds its pixels in its own vector even where the other's lie in a surface.
Image::Image(const Image& other)
    : m_size(other.m_size), m_ownPixels(other.pixels().begin(), other.pixels().end()), m_pixels(m_ownPixels.data()) {}

// The copy is made in full before anything here changes, so a failed allocation leaves this image
// as it was, and assigning an image to itself works.
Image& Image::operator=(const Image& other) {
    return *this = Image(other);
}

// Moving the vector or the surface does not move the pixels themselves, so the other's pointer
// stays good here. The other is left with no size and no pixels.
Image::Image(Image&& other) noexcept
    : m_size(std::exchange(other.m_size, {})), m_ownPixels(std::move(other.m_ownPixels)),
      m_surface(std::move(other.m_surface)), m_pixels(std::exchange(other.m_pixels, nullptr)) {}

Image& Image::operator=(Image&& other) noexcept {
    m_size = std::exchange(other.m_size, {});
    m_ownPixels = std::move(other.m_ownPixels);
    m_surface = std::move(other.m_surface);
    m_pixels = std::exchange(other.m_pixels, nullptr);
    return *this;
}

Image::~Image() = default;

void Image::SurfaceRelease::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

// Takes a surface of RGBA32 rows without gaps, as the pixels are walked in one run. The size is
// read before the surface is moved from and the pixels after, which rests on the members being
// declared in that order.
Image::Image(Surface surface)
    : m_size{surface->w, surface->h}, m_surface(std::move(surface)), m_pixels(static_cast<Rgba*>(m_surface->pixels)) {
    // An opaque pixel is its own premultiplied form.
    for (Rgba& pixel : std::span(m_pixels, area()))
        if (pixel.a != kOpaqueAlpha) pixel = pixel.premultiplied();
}

std::optional<Image> Image::load(const std::filesystem::path& path) {
    SdlSurface surface(IMG_Load(path.c_str()));
    // Opaque pictures, the backgrounds of whole screens among them, come as RGB rows: widened here, they are not
    // converted into another copy of the whole picture first.
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGB24) {
        Image image({surface->w, surface->h});
        for (int y = 0; y < surface->h; ++y) {
            const auto* channels = rowOf<std::uint8_t>(*surface, y);
            Rgba* pixels = &image.at(0, y);
            for (int x = 0; x < surface->w; ++x, channels += 3)
                pixels[x] = {channels[0], channels[1], channels[2], kOpaqueAlpha};
        }
        return image;
    }
    // Most pictures are stored as RGBA already, in rows without gaps; converting those would only copy a sheet's
    // megabytes once more.
    if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 ||
                    static_cast<std::size_t>(surface->pitch) != surface->w * sizeof(Rgba)))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Catches a file that did not load and a conversion that failed alike, as either leaves the
    // holder empty.
    if (!surface) return std::nullopt;
    return Image(Surface(surface.release()));
}

void Image::prepareLoading() {
    IMG_Init(IMG_INIT_PNG);
    // The library shares one description of each pixel format between all surfaces, behind a lock of its own that
    // the thread sanitizer cannot see; made here, before any other thread loads a picture, and kept, they are seen
    // to be made first.
    static const SDL_PixelFormat* const kept[] = {SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32),
                                                  SDL_AllocFormat(SDL_PIXELFORMAT_RGB24)};
    static_cast<void>(kept);
}

bool Image::save(const std::filesystem::path& path) const {
    // A folder that cannot be made does not throw; writing the file then fails and the result is
    // false.
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    // The surface borrows the pixels and does not free them, so it must not outlive this image.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(data()), m_size.width, m_size.height,
                                                                32, m_size.width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(pixels(), [](const Rgba& pixel) { return pixel.a == kOpaqueAlpha; });
}

bool Image::isClear() const {
    return std::ranges::all_of(pixels(), [](const Rgba& pixel) { return pixel.a == 0; });
}

// The first pixel is asked for only while there is one to compare, so an empty image counts as
// flat.
bool Image::isFlat() const {
    const std::span<const Rgba> all = pixels();
    return std::ranges::all_of(all, [&all](const Rgba& pixel) { return pixel == all.front(); });
}

Rows Image::clearRowsAcrossMiddle() const {
    return clearRunAcrossMiddle(m_size.height, [this](int row) {
        const std::span<const Rgba> pixels(m_pixels + static_cast<std::ptrdiff_t>(row) * m_size.width,
                                           static_cast<std::size_t>(m_size.width));
        return std::ranges::all_of(pixels, [](const Rgba& pixel) { return pixel.a == 0; });
    });
}

// Gives nothing as soon as one pixel's red, green and blue differ. The grey stays premultiplied,
// as the image's colours are.
std::optional<GreyImage> GreyImage::of(const Image& image) {
    const std::span pixels(image.data(), static_cast<std::size_t>(image.size().width) * image.size().height);
    if (!std::ranges::all_of(pixels, [](const Rgba& pixel) { return pixel.r == pixel.g && pixel.r == pixel.b; }))
        return std::nullopt;
    GreyImage grey(image.size());
    auto* out = grey.m_pixels.data();
    for (const Rgba& pixel : pixels) {
        *out++ = pixel.r;
        *out++ = pixel.a;
    }
    return grey;
}

// Alpha is the second byte of each pair, hence the odd places.
bool GreyImage::isOpaque() const {
    for (std::size_t alpha = 1; alpha < m_pixels.size(); alpha += 2)
        if (m_pixels[alpha] != kOpaqueAlpha) return false;
    return true;
}

bool GreyImage::isClear() const {
    for (std::size_t alpha = 1; alpha < m_pixels.size(); alpha += 2)
        if (m_pixels[alpha] != 0) return false;
    return true;
}

Rows GreyImage::clearRowsAcrossMiddle() const {
    const auto rowBytes = 2 * static_cast<std::size_t>(m_size.width);
    return clearRunAcrossMiddle(m_size.height, [&](int row) {
        const std::uint8_t* pixel = m_pixels.data() + row * rowBytes;
        for (std::size_t alpha = 1; alpha < rowBytes; alpha += 2)
            if (pixel[alpha] != 0) return false;
        return true;
    });
}

bool GreyImage::isFlat() const {
    for (std::size_t pixel = 2; pixel < m_pixels.size(); pixel += 2)
        if (m_pixels[pixel] != m_pixels[0] || m_pixels[pixel + 1] != m_pixels[1]) return false;
    return true;
}

// Repeats the edge pixels once on every side, so there must be at least one pixel.
GreyImage GreyImage::withBorder() const {
    constexpr int kBytes = 2;
    GreyImage result({m_size.width + 2, m_size.height + 2});
    const auto rowOf = [](auto* pixels, int width, int y) {
        return pixels + static_cast<std::ptrdiff_t>(kBytes) * width * y;
    };
    for (int y = 0; y < result.m_size.height; ++y) {
        // For 3 rows, the 5 rows of the result read rows 0, 0, 1, 2 and 2.
        const std::uint8_t* row = rowOf(m_pixels.data(), m_size.width, std::clamp(y - 1, 0, m_size.height - 1));
        std::uint8_t* out = rowOf(result.m_pixels.data(), result.m_size.width, y);
        std::copy_n(row, kBytes, out);
        std::copy_n(row, kBytes * m_size.width, out + kBytes);
        // At a width of 3 the left border takes bytes 0 and 1, the row bytes 2 to 7, and this
        // bytes 8 and 9.
        std::copy_n(row + kBytes * (m_size.width - 1), kBytes, out + kBytes * (m_size.width + 1));
    }
    return result;
}

// Swaps the axes, which mirrors across the diagonal and is not a quarter turn: in a 3 by 2 image
// the pixel at (2, 0) goes to (0, 2). Doing it twice gives the first image again.
Image Image::turned() const {
    Image result({m_size.height, m_size.width});
    for (int y = 0; y < m_size.height; ++y)
        for (int x = 0; x < m_size.width; ++x) result.at(y, x) = at(x, y);
    return result;
}

Image Image::withBorder() const {
    Image result({m_size.width + 2, m_size.height + 2});
    for (int y = 0; y < result.m_size.height; ++y) {
        // The clamped row serves the corners too: the top left one is the image's own top left
        // pixel.
        const Rgba* row = &at(0, std::clamp(y - 1, 0, m_size.height - 1));
        std::copy_n(row, m_size.width, &result.at(1, y));
        result.at(0, y) = row[0];
        result.at(m_size.width + 1, y) = row[m_size.width - 1];
    }
    return result;
}

} // namespace lumidor
