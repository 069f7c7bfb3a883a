// Runs an application in a desktop window. The mouse is the finger and Escape is the back key.
#pragma once

#include "engine/Application.h"

#include <filesystem>
#include <string>

namespace lumidor {

struct DesktopOptions {
    std::filesystem::path assets;
    std::filesystem::path profile;
    /// Zero fits the window to the desktop.
    int width = 0;
    int height = 0;
    /// Above zero, the run ends after so many frames.
    int maxFrames = 0;
};

struct DesktopResult {
    int exitCode = 0;
    int framesDrawn = 0;
    /// A sentence for the player when the run failed.
    std::string error;
};

/// The calling thread becomes the engine's. Returns when the window closes, with the store committed.
DesktopResult runDesktop(Application& application, const DesktopOptions& options);

/// Ends the run after the current frame. Any thread may call it.
void requestQuit();

} // namespace lumidor
