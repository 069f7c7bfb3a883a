// The game's one scene, which makes the hub and keeps it for the process.
#pragma once

#include "engine/scene/Node.h"

namespace lumidor {

class GameManager;

class MainScene final : public Scene {
public:
    /// Null when the scene cannot be set up.
    static std::unique_ptr<MainScene> create();

    GameManager* getGameManager() const { return m_pGameManager; }

private:
    bool init();

    GameManager* m_pGameManager = nullptr;
};

} // namespace lumidor
