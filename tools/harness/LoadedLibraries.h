// Keeps the libraries that are loaded now in memory to the end of the process, for the leak checker's sake.
#pragma once

namespace lumidor {

/// A GL driver is unloaded when its window closes, and what it never frees would then be reported as leaks of unknown
/// origin. Kept loaded, the driver still holds that memory where the leak checker sees it.
void keepLoadedLibrariesToTheEnd();

} // namespace lumidor
