/*
 * Runs the desktop player on SDL's offscreen driver and compares what a scene logs with the events
 * pushed into SDL's queue. A scheduled script pushes a step of input on each of its first five
 * ticks, and the resulting touches, keys and background changes land in the application's log. Log
 * and tick count live in the application, so they outlast a run and add up over several. Further
 * tests check the window's size, a profile already in use and the mouse's conversion to pixels.
 */
#include "engine/desktop/Desktop.h"
#include "engine/Director.h"
#include "engine/desktop/SdlView.h"
#include "engine/scene/Layer.h"
#include "harness/LoadedLibraries.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace lumidor {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

constexpr Size kDesign{720, 1280};

class LoggingLayer final : public Layer {
public:
    // The log is held by reference and must outlive the layer; here the application owns it.
    explicit LoggingLayer(Log& log) : m_log(log) { listenForInput(); }

    bool onTouchBegan(const Touch& touch) override { return write("began", touch), true; }
    void onTouchMoved(const Touch& touch) override { write("moved", touch); }
    void onTouchEnded(const Touch& touch) override { write("ended", touch); }
    void onKeyPressed(KeyCode key) override { m_log.push_back(key == KeyCode::Back ? "back pressed" : "key"); }
    void onKeyReleased(KeyCode key) override { m_log.push_back(key == KeyCode::Back ? "back released" : "key"); }

private:
    void write(const char* what, const Touch& touch) {
        m_log.push_back(fmt::format("{} {} {}", what, touch.location.x, touch.location.y));
    }

    Log& m_log;
};

// Fills the part of SDL's event union that belongs to the type: a motion with the left button
// held, or a change of that button. Positions count y downwards. SDL copies the event into its
// queue, so a local is enough.
void pushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

void pushWindow(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

/// Plays the player's part from a tick: each frame's events are handled at the start of the next.
class ScriptedApplication final : public Application {
public:
    bool applicationDidFinishLaunching() override {
        if (!director().openView("test")) return false;
        // Comes after openView, so that the libraries loaded for the window are among those kept.
        keepLoadedLibrariesToTheEnd();
        director().setDesignResolution(kDesign);
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &windowSize.width, &windowSize.height);
        auto scene = std::make_unique<Scene>();
        scene->addChild(std::make_unique<LoggingLayer>(log));
        // Counts before playing, so the first tick is 1 and meets the first case.
        scene->schedule("script", [this](float) { play(++ticks); });
        director().runWithScene(std::move(scene));
        return true;
    }
    // Tick 5 minimises the window and later ticks push nothing, so the restore has to come from
    // here.
    void applicationDidEnterBackground() override {
        log.emplace_back("background");
        // Posted work runs in the background too.
        postToEngineThread([] { pushWindow(SDL_WINDOWEVENT_RESTORED); });
    }
    void applicationWillEnterForeground() override { log.emplace_back("foreground"); }

    Log log;
    int ticks = 0;
    PixelSize windowSize;

private:
    static void play(int tick) {
        switch (tick) {
        // In the 180 by 320 window this is logged as x (45 + 0.5) * 4 = 182 and y (320 - 40 - 0.5)
        // * 4 = 1118.
        case 1: return pushMouse(SDL_MOUSEBUTTONDOWN, 45, 40);
        case 2: return pushMouse(SDL_MOUSEMOTION, 50, 60);
        case 3: return pushMouse(SDL_MOUSEBUTTONUP, 50, 60);
        case 4:
            pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
            // The repeat of a held key; the expected log has a single "back pressed", so this must
            // add nothing.
            pushKey(SDL_KEYDOWN, SDLK_ESCAPE, true);
            return pushKey(SDL_KEYUP, SDLK_ESCAPE);
        case 5: return pushWindow(SDL_WINDOWEVENT_MINIMIZED);
        default: return;
        }
    }
};

class DesktopTest : public testing::Test {
protected:
    // Set before a test body calls runDesktop, because the drivers are chosen when video and sound
    // start.
    DesktopTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
    }
    ~DesktopTest() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("ALSOFT_DRIVERS");
    }

    ScriptedApplication application;
};

TEST_F(DesktopTest, TheMouseIsTheFingerEscapeTheBackKeyAndMinimisingTheBackground) {
    constexpr int kFrames = 10;
    const DesktopResult result = runDesktop(application, {.width = 180, .height = 320, .maxFrames = kFrames});
    ASSERT_EQ(result.exitCode, 0) << result.error;
    // Four design points a pixel, y up, at the middle of the pixel.
    EXPECT_THAT(application.log, ElementsAre("began 182 1118", "moved 202 1038", "ended 202 1038", "back pressed",
                                             "back released", "background", "foreground"));
    EXPECT_EQ(application.ticks, kFrames - 1);
}

TEST_F(DesktopTest, TheWindowFitsTheDesktopInThePhonesShape) {
    const DesktopResult result = runDesktop(application, {.maxFrames = 1});
    ASSERT_EQ(result.exitCode, 0) << result.error;
    SDL_Rect desktop{};
    // The display's bounds can be read only while SDL's video part is running, so it is started
    // once more after the run.
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    SDL_GetDisplayUsableBounds(0, &desktop);
    SDL_Quit();
    const PixelSize window = application.windowSize;
    EXPECT_EQ(window.width * 16, window.height * 9);
    EXPECT_LE(window.height, desktop.h);
    EXPECT_GT(window.height, desktop.h * 8 / 10);
}

TEST_F(DesktopTest, ASecondGameOnTheSameProfileIsRefusedWithAClearMessage) {
    // A run that opens the window first keeps the GL driver loaded, for the leak checker's sake.
    ASSERT_EQ(runDesktop(application, {.maxFrames = 1}).exitCode, 0);
    // The run above has counted too; from zero, the check below shows that the refused run never
    // played the script.
    application.ticks = 0;
    const TempFolder profile;
    // Holds the profile while it lives, so it must stay in scope across the run.
    const Store first(profile.path());
    const DesktopResult result = runDesktop(application, {.profile = profile.path(), .maxFrames = 1});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.error, "The game is already running with the profile " + profile.path().string() + ".");
    EXPECT_EQ(application.ticks, 0);
    EXPECT_EQ(result.framesDrawn, 1) << "the window shows the reason until it is closed";
}

TEST(DesktopWindow, KeepsThePhonesShapeOnEveryDesktop) {
    // Each window is a whole multiple of 9 by 16: 522 by 928 is 58 times that. The upright desktop
    // is slimmer than 9 to 16, so there the width is the tighter limit.
    const struct {
        PixelSize desktop;
        PixelSize window;
    } cases[] = {
        {{1920, 1050}, {522, 928}},
        {{3840, 2100}, {1053, 1872}},
        {{1050, 1920}, {936, 1664}},
        {{800, 570}, {279, 496}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(phoneWindowFor(test.desktop), test.window) << test.desktop.width << "x" << test.desktop.height;
    }
}

TEST(DesktopWindow, TheMouseFindsItsPixelOnDisplaysOfAnyDensity) {
    EXPECT_EQ(mouseToPixels(0, 0, {360, 640}, {360, 640}), (Vec2{0.5F, 639.5F}));
    EXPECT_EQ(mouseToPixels(359, 639, {360, 640}, {360, 640}), (Vec2{359.5F, 0.5F}));
    EXPECT_EQ(mouseToPixels(0, 0, {360, 640}, {720, 1280}), (Vec2{1, 1279}));
    // The middle of the point, scaled and counted from the bottom: (100 + 0.5) * 2 = 201 and (640
    // - 200 - 0.5) * 2 = 879.
    EXPECT_EQ(mouseToPixels(100, 200, {360, 640}, {720, 1280}), (Vec2{201, 879}));
}

} // namespace
} // namespace lumidor
