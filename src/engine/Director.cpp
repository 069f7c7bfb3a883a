#include "engine/Director.h"

#include "engine/MessageBox.h"
#include "engine/render/Canvas.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/text/TextCache.h"

#include <algorithm>
#include <cassert>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <utility>

namespace lumidor {
namespace {

constexpr float kSaveRetrySeconds = 1;
#ifdef __GLIBC__
constexpr int kOwnMappingFrom = 512 * 1024;
/// More than a frame's drawing frees as the next frame begins and takes again before it ends.
constexpr int kKeptAtHeapTop = 512 * 1024;
#endif
constexpr const char* kSavedProgressTitle = "Saved progress";

Director* currentDirector = nullptr;

/// Pictures are decoded into large buffers that live for a moment. Left alone, glibc raises the size from which a
/// block gets a mapping of its own each time such a block is freed, so later pictures come from the heap, which keeps
/// what they free and grew by a hundred megabytes over two thousand stages. A fixed size gives them back at once.
/// It lies above what a software GL driver takes for the vertices of one draw call and frees when the call ends, some
/// 70 bytes a vertex: a mapping of its own would be made and faulted in page by page inside every such call.
void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

/// The fixed size above also keeps glibc from raising how much free memory it leaves at the top of the heap, from a
/// default of 128 kB. The GL driver frees more than that when a frame begins and takes it again while the frame is
/// drawn, so every frame would give those pages back and then fault them in one by one inside its draw calls.
void keepWhatEachFrameTakesAgain() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, kKeptAtHeapTop);
#endif
}

/// A thread that finds the heap busy, as it may while a worker makes a picture, moves for good to a heap of its own,
/// which does not keep what the driver frees and takes again each frame, as the main heap is told to above: every
/// frame would then fault those pages in again. One heap keeps every thread on it.
void keepEveryThreadOnOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace

Director& director() {
    assert(currentDirector);
    return *currentDirector;
}

Director::Director(ServiceOptions services, View& view, std::unique_ptr<AudioOutput> audioOutput)
    : m_services(std::move(services)), m_view(view), m_audio(std::move(audioOutput)),
      m_pTextures(std::make_unique<TextureCache>()), m_pTexts(std::make_unique<TextCache>()),
      m_pParticles(std::make_unique<ParticleCache>()), m_pCanvas(std::make_unique<Canvas>()),
      m_pLastFrame(std::make_unique<DrawList>()), m_pMessageBox(std::make_unique<MessageBoxLayer>()) {
    currentDirector = this;
    returnLargeBlocksWhenFreed();
    keepWhatEachFrameTakesAgain();
    keepEveryThreadOnOneHeap();
}

Director::~Director() {
    runWithScene(nullptr);
    releaseRemovedNodes();
    m_services.runCleanUps();
    currentDirector = nullptr;
}

bool Director::launch(Application& application) {
    m_pApplication = &application;
    if (!store().usable() || !application.applicationDidFinishLaunching()) return false;
    if (store().status() == Store::Status::Recovered) showMessageBox(store().statusMessage(), kSavedProgressTitle);
    return true;
}

bool Director::openView(const std::string& title) {
    m_viewOpen = m_view.open(title, m_pApplication ? m_pApplication->glContextAttributes() : GlContextAttributes{});
    if (m_viewOpen && m_drawStats.framesDrawn == 0) decodeAheadOfFirstFrame();
    return m_viewOpen;
}

void Director::finishDecoding() {
    if (m_pDecoder) m_pDecoder->waitUntilIdle();
}

PictureDecoder& Director::decoder() {
    if (!m_pDecoder) m_pDecoder = std::make_unique<PictureDecoder>();
    return *m_pDecoder;
}

// The first frame is built some while before it is drawn, and would then wait for the decoding of its largest
// pictures. Most pictures a sprite is made of by then are in that frame, so their decoding starts at once, and what
// the frame leaves out is dropped again.
void Director::decodeAheadOfFirstFrame() {
    m_decodingAhead = DecodingAhead::Watching;
    m_pTextures->watchFramesAskedFor([this](const std::shared_ptr<Texture>& texture) {
        if (Atlas::prepare(*texture, Renderer::densityOf(m_viewport), decoder())) m_decodedAhead.push_back(texture);
    });
}

// The first frame is drawn right after the first update, so later pictures are not in it; and a run that draws no
// frame after that update needs none of them.
void Director::stopDecodingAhead() {
    if (m_decodingAhead == DecodingAhead::Kept) return forgetWhatFirstFrameLeftOut();
    if (m_decodingAhead == DecodingAhead::Off) return;
    m_pTextures->watchFramesAskedFor(nullptr);
    m_decodingAhead = DecodingAhead::Kept;
}

void Director::forgetWhatFirstFrameLeftOut() {
    m_pTextures->watchFramesAskedFor(nullptr);
    m_decodingAhead = DecodingAhead::Off;
    for (const std::weak_ptr<Texture>& ahead : std::exchange(m_decodedAhead, {}))
        if (const auto texture = ahead.lock(); texture && !texture->isPlaced()) Atlas::forgetPrepared(*texture);
}

void Director::setDesignResolution(Size design) {
    m_viewport = {m_view.pixelSize(), Viewport::noBorderFit(m_view.pixelSize(), design)};
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (m_pScene) m_pScene->leaveScene();
    releaseAtFrameEnd(std::exchange(m_pScene, std::move(scene)));
    if (m_pScene) m_pScene->enterScene();
}

void Director::releaseAtFrameEnd(std::unique_ptr<Node> node) {
    if (node) m_removedNodes.push_back(std::move(node));
}

void Director::enterBackground() {
    if (std::exchange(m_inBackground, true)) return;
    m_input.cancelTouch();
    m_audio.pauseAll();
    if (m_pApplication) m_pApplication->applicationDidEnterBackground();
    store().commit();
}

void Director::enterForeground() {
    if (!std::exchange(m_inBackground, false)) return;
    invalidate();
    m_audio.resumeAll();
    if (m_pApplication) m_pApplication->applicationWillEnterForeground();
}

void Director::touch(TouchEventType type, Vec2 location) {
    if (m_pMessageBox->isOpen()) {
        m_input.cancelTouch();
        return m_pMessageBox->touch(type);
    }
    if (!m_pScene) return;
    switch (type) {
    case TouchEventType::Began: return m_input.touchBegan(*m_pScene, location);
    case TouchEventType::Moved: return m_input.touchMoved(location);
    case TouchEventType::Ended: return m_input.touchEnded(location);
    case TouchEventType::Cancelled: return m_input.cancelTouch();
    }
}

void Director::key(KeyCode code, bool pressed) {
    if (m_pMessageBox->isOpen()) return m_pMessageBox->touch(pressed ? TouchEventType::Began : TouchEventType::Ended);
    pressed ? m_input.keyPressed(code) : m_input.keyReleased(code);
}

void Director::update(float dt) {
    runPostedWork();
    if (m_animating && !m_inBackground) m_scheduler.update(dt);
    // Labels may have gone with the nodes, and the texts that they alone showed with them.
    if (releaseRemovedNodes()) m_pTexts->trim();
    m_pTextures->finishUpdate();
    commitStore(dt);
    stopDecodingAhead();
}

bool Director::releaseRemovedNodes() {
    const bool any = !m_removedNodes.empty();
    // A destructor may remove further nodes.
    while (!m_removedNodes.empty()) std::exchange(m_removedNodes, {}).clear();
    return any;
}

void Director::commitStore(float dt) {
    if (m_saveFailing && (m_saveRetryIn -= dt) > 0) return;

    const bool failed = !store().commit();
    if (failed && !m_saveFailing)
        showMessageBox("Progress cannot be saved just now. Is the disk full? The game keeps trying.",
                       kSavedProgressTitle);
    m_saveFailing = failed;
    m_saveRetryIn = kSaveRetrySeconds;
}

DrawList& Director::recordFrame() {
    m_pCanvas->begin(m_viewport.visible);
    if (m_pScene) m_pScene->visit(*m_pCanvas);
    m_pMessageBox->visit(*m_pCanvas);
    return m_pCanvas->finish();
}

bool Director::render(const DrawList& list) {
    if (!m_pRenderer) {
        if (!m_viewOpen || !m_view.prepareToDraw()) return false;
        const GlContextAttributes asked =
            m_pApplication ? m_pApplication->glContextAttributes() : GlContextAttributes{};
        m_pRenderer = std::make_unique<Renderer>(decoder(), asked.stencil);
    }
    m_viewport.screen = m_view.pixelSize();
    m_drawStats.drawCalls = m_pRenderer->render(list, m_viewport);
    m_drawStats.items = static_cast<int>(list.items.size());
    if (m_decodingAhead != DecodingAhead::Off) forgetWhatFirstFrameLeftOut();
    m_drawStats.stencilClips = static_cast<int>(
        std::ranges::count_if(list.clips, [](const DrawClip& clip) { return clip.stencil.count > 0; }));
    return true;
}

bool Director::draw() {
    DrawList& list = recordFrame();
    if (list == *m_pLastFrame && m_viewport.screen == m_view.pixelSize()) {
        // A frame with nothing to draw has time to ready a picture that a scroll would otherwise wait for.
        if (m_pRenderer && !m_pRenderer->prepareOne(m_pCanvas->nearlyShown())) m_pRenderer->placeOneMadeSoon();
        return false;
    }
    if (!render(list)) return false;
    // A picture whose pixels are made costs a frame only its upload, which the frame that first shows it then saves.
    m_pRenderer->placeOneMadeSoon();
    // A screen that moves every frame has no frame to spare for what a scroll would show first, so workers make it.
    m_pRenderer->prepareAll(m_pCanvas->nearlyShown());

    m_view.present();
    ++m_drawStats.framesDrawn;
    std::swap(list, *m_pLastFrame);
    return true;
}

void Director::prepareSoon(const std::shared_ptr<Texture>& texture) {
    if (m_pRenderer && texture) m_pRenderer->prepareSoon(texture);
}

void Director::invalidate() {
    // Emptied, not replaced, so that the canvas that takes this list over next keeps its room. A recorded frame
    // always has the screen's clip, so it never equals a list without clips.
    m_pLastFrame->vertices.clear();
    m_pLastFrame->items.clear();
    m_pLastFrame->clips.clear();
}

void Director::finishDrawing() {
    if (m_pRenderer) m_pRenderer->finish();
}

std::optional<Image> Director::screenshot() {
    if (!render(recordFrame())) return std::nullopt;
    return m_pRenderer->readPixels(m_viewport.screen);
}

} // namespace lumidor
