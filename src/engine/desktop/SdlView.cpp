#include "engine/desktop/SdlView.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace lumidor {
namespace {

constexpr PixelSize kPhoneShape{9, 16};
constexpr PixelSize kSmallestWindow{180, 320};
// Leaves room for the title bar.
constexpr int kPercentOfDesktop = 90;

PixelSize sizeThatSuitsTheDesktop() {
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return phoneWindowFor({desktop.w, desktop.h});
}

/// Without a display SDL falls back on drivers that show nothing, and the game would seem to hang.
bool fellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// A software renderer does a graphics chip's work inside each GL call: it sets up and sorts every triangle into the
/// screen's tiles before the call returns. Given a GL thread of its own, the driver does that while the game goes on
/// with its frame, so the game's thread only queues the calls, and a whole frame takes less time as well. Mesa's
/// drivers read this when the display is opened; others ignore it. A player's own choice stands.
void preferThreadedGl() {
    if (SDL_getenv("mesa_glthread")) return;
    SDL_setenv("mesa_glthread", "true", 0);
    // Otherwise Mesa tells the terminal that the environment chose it.
    SDL_setenv("MESA_DEBUG", "silent", 0);
}

} // namespace

PixelSize phoneWindowFor(PixelSize desktop) {
    const int unit =
        std::min(desktop.width / kPhoneShape.width, desktop.height / kPhoneShape.height) * kPercentOfDesktop / 100;
    return {kPhoneShape.width * unit, kPhoneShape.height * unit};
}

Vec2 mouseToPixels(int mouseX, int mouseY, PixelSize window, PixelSize drawable) {
    const float density = static_cast<float>(drawable.width) / static_cast<float>(window.width);
    return Vec2{static_cast<float>(mouseX) + 0.5F, static_cast<float>(window.height - mouseY) - 0.5F} * density;
}

SdlView::~SdlView() {
    if (m_pContext) SDL_GL_DeleteContext(m_pContext);
    if (m_pWindow) SDL_DestroyWindow(m_pWindow);
    if (m_videoStarted) SDL_Quit();
}

bool SdlView::startVideo() {
    // Signals belong to the process that loaded the library.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    preferThreadedGl();
    m_videoStarted = SDL_Init(SDL_INIT_VIDEO) == 0;
    return m_videoStarted || fail("The display cannot be opened");
}

bool SdlView::createWindow(const std::string& title, const GlContextAttributes& attributes, PixelSize size,
                           unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    // The surface holds colour alone: the renderer draws a frame that needs a stencil into a target of its own, and
    // nothing tests depth. On a software renderer a depth or stencil buffer here makes every triangle cost more.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisampling);

    m_pWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                 flags | SDL_WINDOW_OPENGL);
    if (!m_pWindow) return fail("The window cannot be opened");
    m_pContext = SDL_GL_CreateContext(m_pWindow);
    return m_pContext || fail("OpenGL ES 2 is not available");
}

bool SdlView::fail(const char* what) {
    m_error = fmt::format("{}: {}.", what, SDL_GetError());
    return false;
}

void SdlView::present() {
    SDL_GL_SwapWindow(m_pWindow);
}

bool WindowView::open(const std::string& title, const GlContextAttributes& attributes) {
    if (!startVideo()) return false;
    if (fellBackOnNoDisplay()) {
        SDL_SetError("no desktop was found");
        return fail("The window cannot be opened");
    }

    if (m_size.width <= 0 || m_size.height <= 0) m_size = sizeThatSuitsTheDesktop();
    if (!createWindow(title, attributes, m_size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) return false;
    SDL_SetWindowMinimumSize(window(), kSmallestWindow.width, kSmallestWindow.height);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    return true;
}

PixelSize WindowView::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window(), &size.width, &size.height);
    return size;
}

Vec2 WindowView::toPixels(int mouseX, int mouseY) const {
    PixelSize size;
    SDL_GetWindowSize(window(), &size.width, &size.height);
    return mouseToPixels(mouseX, mouseY, size, pixelSize());
}

bool OffscreenView::open(const std::string&, const GlContextAttributes& attributes) {
    m_attributes = attributes;
    return true;
}

bool OffscreenView::prepareToDraw() {
    if (!error().empty()) return false;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (startVideo() && createWindow("", m_attributes, m_size, 0)) return true;
    logError("{}", error());
    return false;
}

} // namespace lumidor
