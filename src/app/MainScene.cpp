#include "app/MainScene.h"

namespace lumidor {

std::unique_ptr<MainScene> MainScene::create() {
    return std::make_unique<MainScene>();
}

} // namespace lumidor
