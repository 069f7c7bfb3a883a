#include "app/GameApp.h"

#include "app/MainScene.h"
#include "engine/Director.h"
#include "platform/GameJniHelper.h"
#include "present/GameMath.h"

namespace lumidor {

GlContextAttributes GameApp::glContextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
}

bool GameApp::applicationDidFinishLaunching() {
    if (!director().hasView() && !director().openView("Lumidor")) return false;
    director().setFrameInterval(1.0F / 60);
    director().setDesignResolution(kDesignSize);
    GameJniHelper::getShareGameJniHelper()->fnGoogleLoginJNI();
    director().runWithScene(MainScene::create());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    director().stopAnimation();
    director().audio().pauseAll();
}

void GameApp::applicationWillEnterForeground() {
    director().startAnimation();
    director().audio().resumeAll();
}

} // namespace lumidor
