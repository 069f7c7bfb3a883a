/*
 * Prepares the game and popup tables and the host listener during construction, before the engine
 * asks for a window. Launch then opens the view if there is none, sets frame rate and design size,
 * and runs the main scene, whose creation makes the hub. Background and foreground calls stop and
 * restart animation and sound, and hand the hub the time so that it can take the span away into
 * account.
 */
#include "app/GameApp.h"

#include "app/GameRegistry.h"
#include "app/MainScene.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "platform/GameJniHelper.h"
#include "present/GameMath.h"

namespace lumidor {
namespace {

std::uint32_t nowSeconds() {
    return static_cast<std::uint32_t>(wallTime());
}

} // namespace

GameApp::GameApp() {
    registerGames();
    registerPopups();
    installHostListener(&m_natives);
}

GlContextAttributes GameApp::glContextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
}

bool GameApp::applicationDidFinishLaunching() {
    if (!director().hasView() && !director().openView("Lumidor")) return false;
    director().setFrameInterval(1.0F / 60);
    director().setDesignResolution(kDesignSize);
    GameJniHelper::getShareGameJniHelper()->fnGoogleLoginJNI();
    std::unique_ptr<MainScene> scene = MainScene::create();
    if (!scene) return false;
    director().runWithScene(std::move(scene));
    return true;
}

void GameApp::applicationDidEnterBackground() {
    director().stopAnimation();
    director().audio().pauseAll();
    // The hub is null until the main scene has been made, so an earlier switch to the background
    // leaves no time stamp.
    if (GameManager* hub = GameManager::_sm_SharedGameManager) hub->setBackGroundInTime(nowSeconds());
}

void GameApp::applicationWillEnterForeground() {
    director().startAnimation();
    director().audio().resumeAll();
    GameManager* hub = GameManager::_sm_SharedGameManager;
    if (!hub) return;
    hub->Add_BackGroundTime(nowSeconds());
    if (UIManager* popups = hub->getUIManager()) popups->Refrech_Coins_UI();
    if (hub->getOnceResume()) hub->setOnceResume(false);
}

} // namespace lumidor
