// The hub of the engine: it owns the scene and everything that advances, draws and feeds it.
#pragma once

#include "engine/Services.h"
#include "engine/View.h"
#include "engine/action/Scheduler.h"
#include "engine/audio/Audio.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Viewport.h"

#include <optional>

namespace lumidor {

class Canvas;
class MessageBoxLayer;
class Node;
class ParticleCache;
class PictureDecoder;
class Renderer;
class Scene;
class TextCache;
class Texture;
class TextureCache;
struct DrawList;

/// One exists at a time. It has no loop of its own: its owner feeds it input and calls update and draw.
class Director {
public:
    struct DrawStats {
        int framesDrawn = 0;
        int drawCalls = 0;    ///< Of the last frame drawn.
        int items = 0;        ///< Pictures and shapes of the last frame drawn, once those that draw as one are joined.
        int stencilClips = 0; ///< Clips of the last frame drawn that are shapes, not upright rectangles.
    };

    Director(ServiceOptions services, View& view, std::unique_ptr<AudioOutput> audioOutput);
    ~Director();

    // For the application

    bool hasView() const { return m_viewOpen; }
    bool openView(const std::string& title);
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    float getFrameInterval() const { return m_frameInterval; }
    /// The design space fills the screen, and what overflows is cut off.
    void setDesignResolution(Size design);
    Rect getVisibleRect() const { return m_viewport.visible; }
    Size getVisibleSize() const { return m_viewport.visible.size; }
    Vec2 getVisibleOrigin() const { return m_viewport.visible.origin; }
    void runWithScene(std::unique_ptr<Scene> scene);
    /// While stopped, time stands still for every action and tick. Posted work still runs and is still saved.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }

    Scene* getScene() const { return m_pScene.get(); }
    Scheduler& scheduler() { return m_scheduler; }
    InputDispatcher& input() { return m_input; }
    Audio& audio() { return m_audio; }
    TextureCache& textures() { return *m_pTextures; }
    TextCache& texts() { return *m_pTexts; }
    ParticleCache& particles() { return *m_pParticles; }
    MessageBoxLayer& messageBox() { return *m_pMessageBox; }
    /// A picture that will be shown soon: its pixels are made on a worker thread meanwhile and uploaded by a frame
    /// after they are made, so that the frame that shows it has nothing to wait for. Before the first frame it does
    /// nothing: every picture that a sprite is made of by then is made ahead anyway.
    void prepareSoon(const std::shared_ptr<Texture>& texture);
    void releaseAtFrameEnd(std::unique_ptr<Node> node);

    // For the owner

    bool launch(Application& application);
    /// Actions, ticks and sound stand still in the background; posted work still runs and is still saved.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_inBackground; }

    void touch(TouchEventType type, Vec2 location);
    void key(KeyCode code, bool pressed);
    const Viewport& viewport() const { return m_viewport; }

    /// One frame: posted work, actions and ticks, then the release of removed nodes and the store's commit.
    void update(float dt);
    /// Draws and presents, unless the picture would be the same as the last. Returns whether it drew.
    bool draw();
    /// The screen has lost its picture.
    void invalidate();
    /// Waits for the drawing to be done, for whoever measures it.
    void finishDrawing();
    /// Waits for the pictures being made on worker threads, for whoever looks at the memory they hold.
    void finishDecoding();
    std::optional<Image> screenshot();
    const DrawStats& drawStats() const { return m_drawStats; }

private:
    PictureDecoder& decoder();
    void decodeAheadOfFirstFrame();
    void stopDecodingAhead();
    void forgetWhatFirstFrameLeftOut();
    DrawList& recordFrame();
    bool render(const DrawList& list);
    /// Returns whether there were any.
    bool releaseRemovedNodes();
    void commitStore(float dt);

    Services m_services;
    View& m_view;
    Application* m_pApplication = nullptr;
    Viewport m_viewport;
    float m_frameInterval = 1.0F / 60;
    bool m_viewOpen = false;
    bool m_animating = true;
    bool m_inBackground = false;
    bool m_saveFailing = false;
    float m_saveRetryIn = 0;
    DrawStats m_drawStats;

    Audio m_audio;
    InputDispatcher m_input;
    /// Before the renderer, which it outlives, as pictures may be decoded before there is a GL context.
    std::unique_ptr<PictureDecoder> m_pDecoder;
    /// Pictures are decoded ahead while the first scene is built and first updated, and kept for the frame after.
    enum class DecodingAhead { Off, Watching, Kept };
    DecodingAhead m_decodingAhead = DecodingAhead::Off;
    std::vector<std::weak_ptr<Texture>> m_decodedAhead;
    std::unique_ptr<Renderer> m_pRenderer;
    std::unique_ptr<TextureCache> m_pTextures;
    std::unique_ptr<TextCache> m_pTexts;
    std::unique_ptr<ParticleCache> m_pParticles;
    std::unique_ptr<Canvas> m_pCanvas;
    std::unique_ptr<DrawList> m_pLastFrame;
    Scheduler m_scheduler;
    std::unique_ptr<MessageBoxLayer> m_pMessageBox;
    std::unique_ptr<Scene> m_pScene;
    std::vector<std::unique_ptr<Node>> m_removedNodes;
};

Director& director();

} // namespace lumidor
