#include "engine/desktop/Desktop.h"

#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "engine/audio/OpenAlOutput.h"
#include "engine/base/Log.h"
#include "engine/desktop/SdlView.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace lumidor {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// After a stall, animations go on from where they were instead of leaping.
constexpr float kLongestFrame = 0.1F;
constexpr Seconds kBackgroundPoll{0.1F};
// A game that cannot start shows why in a window of the phone's shape, with the engine's own message box.
constexpr Size kNoticeDesign{720, 1280};
constexpr const char* kCannotStartTitle = "The game cannot start";

std::atomic<bool> quitRequested = false;

class FrameLoop {
public:
    explicit FrameLoop(WindowView& view) : m_view(view) {}

    /// Until the window closes, or the given condition no longer holds after a frame.
    void run(
        int maxFrames, const std::function<bool()>& goesOn = [] { return true; }) {
        auto previous = Clock::now();
        for (int frame = 1; !quitRequested.exchange(false) && goesOn(); ++frame) {
            const auto start = Clock::now();
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            director().update(std::min(kLongestFrame, Seconds(start - previous).count()));
            previous = start;
            // Whoever times the start reads this line, with LUMIDOR_LOG=info.
            if (!director().isInBackground() && director().draw() && director().drawStats().framesDrawn == 1)
                logInfo("the first frame is drawn");
            if (frame == maxFrames) return;

            const Seconds interval =
                director().isInBackground() ? kBackgroundPoll : Seconds(director().getFrameInterval());
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(interval));
        }
    }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: return requestQuit();
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        case SDL_MOUSEMOTION:
            if (m_fingerDown) touch(TouchEventType::Moved, event.motion.x, event.motion.y);
            return;
        default: return;
        }
    }

    static void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        // Some window managers only hide a window that is minimised, and only show it again.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return director().enterBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return director().enterForeground();
        case SDL_WINDOWEVENT_EXPOSED: return director().invalidate();
        default: return;
        }
    }

    static void handleKey(const SDL_KeyboardEvent& event) {
        if (event.repeat) return;
        if (event.keysym.sym == SDLK_ESCAPE) director().key(KeyCode::Back, event.state == SDL_PRESSED);
        if (event.keysym.sym == SDLK_RETURN) director().key(KeyCode::Enter, event.state == SDL_PRESSED);
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        m_fingerDown = event.state == SDL_PRESSED;
        touch(m_fingerDown ? TouchEventType::Began : TouchEventType::Ended, event.x, event.y);
    }

    void touch(TouchEventType type, int x, int y) const {
        const Vec2 location = director().viewport().toPoints(m_view.toPixels(x, y));
        // The bars beside a resized window are not part of the screen.
        if (type == TouchEventType::Began && !director().getVisibleRect().contains(location)) return;
        director().touch(type, location);
    }

    WindowView& m_view;
    bool m_fingerDown = false;
};

DesktopResult failure(std::string reason) {
    return {1, director().drawStats().framesDrawn, std::move(reason)};
}

/// A player who starts the game from a menu sees no console, so the reason stays on screen until it is closed.
DesktopResult refuseToStart(WindowView& view, std::string reason, int maxFrames) {
    if (director().openView("Lumidor")) {
        director().setDesignResolution(kNoticeDesign);
        showMessageBox(reason, kCannotStartTitle);
        FrameLoop(view).run(maxFrames, [] { return director().messageBox().isOpen(); });
    }
    return failure(std::move(reason));
}

} // namespace

DesktopResult runDesktop(Application& application, const DesktopOptions& options) {
    WindowView view({options.width, options.height});
    Director engine({{options.assets}, options.profile}, view, openSoundDevice());
    if (!store().usable()) return refuseToStart(view, store().statusMessage(), options.maxFrames);
    if (!engine.launch(application)) return failure(view.error().empty() ? "The game cannot start." : view.error());

    FrameLoop(view).run(options.maxFrames);
    // A reward that the host reported in the last moment is still paid.
    runPostedWork();
    if (!store().commit()) return failure("The latest progress could not be saved. Is the disk full?");
    return {0, engine.drawStats().framesDrawn, {}};
}

void requestQuit() {
    quitRequested = true;
}

} // namespace lumidor
