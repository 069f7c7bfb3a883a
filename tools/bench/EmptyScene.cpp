/*
 * Opens the view, sets the design resolution and runs a bare scene; a view that fails to open ends
 * the start.
 */
#include "bench/EmptyScene.h"

#include "engine/Director.h"
#include "engine/scene/Node.h"
#include "present/GameMath.h"

namespace lumidor {

bool EmptyScene::applicationDidFinishLaunching() {
    if (!director().openView("Empty scene")) return false;
    director().setDesignResolution(kDesignSize);
    director().runWithScene(std::make_unique<Scene>());
    return true;
}

} // namespace lumidor
