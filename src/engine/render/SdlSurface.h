// Ownership of, and access to, the surfaces that the image and font libraries return.
#pragma once

#include <SDL.h>

#include <memory>

namespace lumidor {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

template <class Pixel>
const Pixel* rowOf(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const Pixel*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
}

} // namespace lumidor
