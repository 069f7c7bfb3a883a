// The application object: it sets the engine up and pauses the game while it is in the background.
#pragma once

#include "engine/Application.h"

namespace lumidor {

class GameApp final : public Application {
public:
    GlContextAttributes glContextAttributes() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace lumidor
