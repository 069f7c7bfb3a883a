// The surface that the engine draws on: a window on the desktop, or memory alone.
#pragma once

#include "engine/Application.h"
#include "engine/render/Image.h"

#include <string>

namespace lumidor {

class View {
public:
    virtual ~View() = default;

    virtual bool open(const std::string& title, const GlContextAttributes& attributes) = 0;
    virtual PixelSize pixelSize() const = 0;
    /// Called before the first drawing. False when there is no GL context to be had.
    virtual bool prepareToDraw() = 0;
    virtual void present() = 0;
};

} // namespace lumidor
