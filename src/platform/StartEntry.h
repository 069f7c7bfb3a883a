// What the library does first when the host loads it.
#pragma once

namespace lumidor {

class Application;

/// Creates the application object, in place of any earlier one. The engine is not running yet.
Application& startApplication();

} // namespace lumidor
