// The two views: a window on the desktop, and a hidden surface that needs no display.
#pragma once

#include "engine/View.h"
#include "engine/base/Geometry.h"

struct SDL_Window;

namespace lumidor {

/// The largest window of a phone's shape that leaves room for the desktop's own bars.
PixelSize phoneWindowFor(PixelSize desktop);
/// From the mouse's coordinates in a window to pixels from its lower left corner, at the middle of the pixel. The
/// window counts in points, which on a high-density display hold several pixels.
Vec2 mouseToPixels(int mouseX, int mouseY, PixelSize window, PixelSize drawable);

class SdlView : public View {
public:
    ~SdlView() override;

    void present() override;
    /// Why there is no window or context.
    const std::string& error() const { return m_error; }

protected:
    bool startVideo();
    bool createWindow(const std::string& title, const GlContextAttributes& attributes, PixelSize size, unsigned flags);
    bool fail(const char* what);
    SDL_Window* window() const { return m_pWindow; }

private:
    bool m_videoStarted = false;
    SDL_Window* m_pWindow = nullptr;
    void* m_pContext = nullptr;
    std::string m_error;
};

class WindowView final : public SdlView {
public:
    /// A size of zero gives the largest window of a phone's shape that suits the desktop.
    explicit WindowView(PixelSize size) : m_size(size) {}

    bool open(const std::string& title, const GlContextAttributes& attributes) override;
    PixelSize pixelSize() const override;
    bool prepareToDraw() override { return true; }

    Vec2 toPixels(int mouseX, int mouseY) const;

private:
    PixelSize m_size;
};

/// Makes its context only when something is drawn, so a run that takes no picture never pays for one.
class OffscreenView final : public SdlView {
public:
    explicit OffscreenView(PixelSize size) : m_size(size) {}

    bool open(const std::string& title, const GlContextAttributes& attributes) override;
    PixelSize pixelSize() const override { return m_size; }
    bool prepareToDraw() override;

private:
    PixelSize m_size;
    GlContextAttributes m_attributes;
};

} // namespace lumidor
