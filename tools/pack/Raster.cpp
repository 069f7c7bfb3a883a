/*
 * Wraps cairo image surfaces: they are made blank, rendered by librsvg or read from PNG, painted
 * onto each other and encoded by libpng. A Raster owns its surface and can be moved but not
 * copied. Pixels stay premultiplied in memory, and png turns them to straight alpha a row at a
 * time. Failures that the libraries report become a PackError, for which libpng's jumps are kept
 * inside writePng.
 */
#include "Raster.h"

#include "PackError.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace lumidor {
namespace {

// Larger than any screen the game draws on; a bigger picture is a mistake in its size.
constexpr double kLargestSide = 4096;

// Makes a C library's free function a deleter without storing a pointer to it. T is void for
// g_object_unref, which takes an untyped pointer.
template <class T, void (*Free)(T*)>
struct Freed {
    void operator()(T* p) const { Free(p); }
};
using Handle = std::unique_ptr<RsvgHandle, Freed<void, g_object_unref>>;
using Context = std::unique_ptr<cairo_t, Freed<cairo_t, cairo_destroy>>;

// cairo hands back a surface in an error state rather than null, so its status must be asked
// before the surface is used.
void checkSurface(cairo_surface_t* surface, const std::filesystem::path& source) {
    if (const auto status = cairo_surface_status(surface); status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw PackError(source, "{}", cairo_status_to_string(status));
    }
}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

/// A picture's pixels as a PNG stores them: straight alpha, rounded as cairo rounds it, and no alpha at all where
/// every pixel is opaque.
struct PngRows {
    const unsigned char* data;
    int stride;
    int width;
    int height;
    bool opaque;
    unsigned char* row;

    int channels() const { return opaque ? 3 : 4; }
    // Undoes the premultiplying and turns blue, green, red into red, green, blue. Adding half of
    // alpha rounds to nearest: 64 stored at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 has
    // no colour to recover and would divide by zero. The result lies in the shared row buffer and
    // lasts until the next call.
    const unsigned char* straight(int y) const {
        for (int x = 0; x < width; ++x) {
            const unsigned char* bgra = data + y * stride + x * 4;
            unsigned char* out = row + x * channels();
            const unsigned alpha = bgra[3];
            for (int channel = 0; channel < 3; ++channel)
                out[channel] =
                    alpha == 0 ? 0 : static_cast<unsigned char>((bgra[2 - channel] * 255U + alpha / 2) / alpha);
            if (!opaque) out[3] = static_cast<unsigned char>(alpha);
        }
        return row;
    }
};

/// False where libpng fails, which it reports by jumping back here; nothing in this frame needs destroying.
bool writePng(png_structp png, png_infop info, std::string& bytes, const PngRows& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &bytes, appendBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width), static_cast<png_uint_32>(rows.height), 8,
                 rows.opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < rows.height; ++y) png_write_row(png, rows.straight(y));
    png_write_end(png, info);
    return true;
}

// Copies the text before freeing the error, which the caller must not use afterwards.
std::string takeMessage(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

} // namespace

void Raster::Release::operator()(cairo_surface_t* surface) const {
    cairo_surface_destroy(surface);
}

Raster::Raster(cairo_surface_t* surface) : m_pSurface(surface) {}

Raster::Raster(int width, int height) : Raster(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    checkSurface(m_pSurface.get(), "picture");
}

Raster Raster::fromSvg(std::string_view svg, double scale, const std::filesystem::path& source) {
    GError* error = nullptr;
    const Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) throw PackError(source, "is not SVG: {}", takeMessage(error));

    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height))
        throw PackError(source, "needs a width and a height in pixels");
    // The small subtraction absorbs rounding noise: 100 times 1.1 comes out just above 110 and
    // would otherwise become 111.
    width = std::ceil(width * scale - 1e-6);
    height = std::ceil(height * scale - 1e-6);
    // Written as a negation so that NaN, which fails each of these comparisons, is refused too,
    // before the conversion to int.
    if (!(width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide))
        throw PackError(source, "would be {} by {} pixels", width, height);

    Raster raster(static_cast<int>(width), static_cast<int>(height));
    const Context context(cairo_create(raster.m_pSurface.get()));
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        throw PackError(source, "cannot be drawn: {}", takeMessage(error));
    return raster;
}

Raster Raster::fromPng(const std::filesystem::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    checkSurface(surface, file);
    return Raster(surface);
}

int Raster::width() const {
    return cairo_image_surface_get_width(m_pSurface.get());
}

int Raster::height() const {
    return cairo_image_surface_get_height(m_pSurface.get());
}

// Blends with cairo's default operator, so transparent parts of the picture leave what is beneath;
// parts beyond the edge are cut off.
void Raster::draw(const Raster& picture, int x, int y) {
    const Context context(cairo_create(m_pSurface.get()));
    cairo_set_source_surface(context.get(), picture.m_pSurface.get(), x, y);
    cairo_paint(context.get());
}

// Rows are stored unfiltered: flat art compresses about as well without the filters, and the game reads it in half
// the time, which a sheet of 2048 by 2048 pixels shows at every start.
std::string Raster::png() const {
    const bool opaque = isOpaque();
    // Four bytes a pixel suffice for both layouts. The buffer lives here, outside writePng, so
    // that a jump out of libpng skips no destructor.
    std::vector<unsigned char> row(static_cast<std::size_t>(width()) * 4);
    const PngRows rows{pixel(0, 0), cairo_image_surface_get_stride(m_pSurface.get()), width(), height(), opaque,
                       row.data()};
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // A failed creation leaves info null, which skips the writing; the destroy call below runs
    // either way and accepts null.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && writePng(png, info, bytes, rows);
    png_destroy_write_struct(&png, &info);
    if (!written) throw PackError("a picture cannot be written as PNG");
    return bytes;
}

bool Raster::isOpaque() const {
    const unsigned char* data = pixel(0, 0);
    const int stride = cairo_image_surface_get_stride(m_pSurface.get());
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (data[y * stride + x * 4 + 3] != 0xFF) return false;
    return true;
}

const unsigned char* Raster::pixel(int x, int y) const {
    // Pending drawing must reach memory before the bytes are read. Rows are stride bytes apart,
    // which may be more than 4 times the width.
    cairo_surface_flush(m_pSurface.get());
    return cairo_image_surface_get_data(m_pSurface.get()) + y * cairo_image_surface_get_stride(m_pSurface.get()) +
           x * 4;
}

} // namespace lumidor
