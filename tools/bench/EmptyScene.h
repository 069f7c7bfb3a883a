// The engine with nothing in it: the reference that the game's own start is read against.
#pragma once

#include "engine/Application.h"

namespace lumidor {

class EmptyScene final : public Application {
public:
    bool applicationDidFinishLaunching() override;
};

} // namespace lumidor
