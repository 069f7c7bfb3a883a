// The application object: it sets the engine up and pauses the game while it is in the background.
#pragma once

#include "core/GameNatives.h"
#include "engine/Application.h"

namespace lumidor {

class GameApp final : public Application {
public:
    GameApp();

    GlContextAttributes glContextAttributes() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    /// The host's calls into the game, heard for as long as the application lives.
    GameNatives m_natives;
};

} // namespace lumidor
