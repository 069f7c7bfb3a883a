#include "Raster.h"

#include "PackError.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>

namespace lumidor {
namespace {

// Larger than any screen the game draws on; a bigger picture is a mistake in its size.
constexpr double kLargestSide = 4096;

template <class T, void (*Free)(T*)>
struct Freed {
    void operator()(T* p) const { Free(p); }
};
using Handle = std::unique_ptr<RsvgHandle, Freed<void, g_object_unref>>;
using Context = std::unique_ptr<cairo_t, Freed<cairo_t, cairo_destroy>>;

void checkSurface(cairo_surface_t* surface, const std::filesystem::path& source) {
    if (const auto status = cairo_surface_status(surface); status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw PackError(source, "{}", cairo_status_to_string(status));
    }
}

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
    width = std::ceil(width * scale - 1e-6);
    height = std::ceil(height * scale - 1e-6);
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

void Raster::draw(const Raster& picture, int x, int y) {
    const Context context(cairo_create(m_pSurface.get()));
    cairo_set_source_surface(context.get(), picture.m_pSurface.get(), x, y);
    cairo_paint(context.get());
}

std::string Raster::png() const {
    std::string bytes;
    const auto append = [](void* out, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_flush(m_pSurface.get());
    if (cairo_surface_write_to_png_stream(m_pSurface.get(), append, &bytes) != CAIRO_STATUS_SUCCESS)
        throw PackError("a picture cannot be written as PNG");
    return bytes;
}

const unsigned char* Raster::pixel(int x, int y) const {
    cairo_surface_flush(m_pSurface.get());
    return cairo_image_surface_get_data(m_pSurface.get()) + y * cairo_image_surface_get_stride(m_pSurface.get()) +
           x * 4;
}

} // namespace lumidor
