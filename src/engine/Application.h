// What a program gives the engine: its start, and its answers to going away and coming back.
#pragma once

namespace lumidor {

/// What the game draws with, in bits. The stencil bits go to the target that shaped clips are drawn in when they cannot
/// be cut; the screen's own surface has the colour bits alone.
struct GlContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;
    int multisampling = 0;
};

class Application {
public:
    virtual ~Application() = default;

    /// Asked before the window exists.
    virtual GlContextAttributes glContextAttributes() const { return {}; }
    /// Opens the view and runs the first scene. False ends the run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

} // namespace lumidor
