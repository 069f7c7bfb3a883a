#include "app/MainScene.h"

#include "core/GameManager.h"
#include "engine/Director.h"
#include "present/GameMath.h"

namespace lumidor {
namespace {

constexpr int kGameManagerZOrder = 2;

} // namespace

std::unique_ptr<MainScene> MainScene::create() {
    auto scene = std::make_unique<MainScene>();
    return scene->init() ? std::move(scene) : nullptr;
}

bool MainScene::init() {
    auto manager = std::make_unique<GameManager>();
    // Narrow screens move the top and bottom rows of every screen.
    if (director().getVisibleSize().width < kDesignSize.width) manager->setiPhoneX(true);
    manager->initGameManager();
    m_pGameManager = addChild(std::move(manager), kGameManagerZOrder);
    return true;
}

} // namespace lumidor
