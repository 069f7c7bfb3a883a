// The game's one scene.
#pragma once

#include "engine/scene/Node.h"

namespace lumidor {

class MainScene final : public Scene {
public:
    static std::unique_ptr<MainScene> create();
};

} // namespace lumidor
