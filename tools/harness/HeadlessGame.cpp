/*
 * Drives an application in place of a person and a real clock. The gestures send touches and keys
 * to the director and run the frames between them through advance, which also counts the frames
 * that the simulated time is made of. What the game shows is read back from the scene and the
 * message box and turned into design points, so a point from texts or pressables can go straight
 * to tap. An application has to be launched before its screen is driven. Logged errors and played
 * sounds pile up until they are taken.
 */
#include "harness/HeadlessGame.h"

#include "engine/MessageBox.h"
#include "engine/scene/Label.h"
#include "engine/widget/Button.h"
#include "harness/LoadedLibraries.h"
#include "harness/LookCheck.h"
#include "platform/StartEntry.h"
#include "present/GameMath.h"

#include <cmath>
#include <cstdio>

namespace lumidor {
namespace {

constexpr int kFramesPerSecond = 60;
// A finger rests a little on the glass, and the game gets a few frames to answer before the next touch.
constexpr int kFramesHeld = 3;
constexpr int kFramesAfter = 3;
// A drag moves so far each frame at most, about the speed of a brisk finger.
constexpr float kDragStep = 24;

// Indexed by the number of a LogLevel, so the names have to keep the order of its values.
constexpr std::array<std::string_view, 4> kLevelNames{"debug", "info", "warning", "error"};

void addPressablesOf(Node& root, std::vector<Vec2>& centres) {
    root.forEachShown([&](Node& node) {
        const auto* pressable = dynamic_cast<const Pressable*>(&node);
        if (!pressable || !pressable->isEnabled()) return;
        const Vec2 centre = HeadlessGame::toDesign(pressable->getWorldBoundingBox().centre());
        if (onScreen(centre)) centres.push_back(centre);
    });
}

ServiceOptions servicesOf(const HeadlessOptions& options, std::function<std::time_t()> wallClock) {
    return {options.assetFolders, options.profile, std::move(wallClock), options.seed};
}

void addTextsOf(Node& root, std::vector<VisibleText>& texts) {
    root.forEachShown([&](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (!label || label->getString().empty() || label->getOpacity() == 0) return;
        const Vec2 centre = HeadlessGame::toDesign(label->getWorldBoundingBox().centre());
        if (onScreen(centre)) texts.push_back({label->getString(), centre});
    });
}

/// Keeps the names of the effects in place of a sound device.
class SoundRecorder final : public AudioOutput {
public:
    explicit SoundRecorder(std::shared_ptr<std::vector<std::string>> played) : m_pPlayed(std::move(played)) {}

    void preload(const std::filesystem::path&) override {}
    // Only the file's name is kept, without its folder.
    void play(const std::filesystem::path& file, float, float) override { m_pPlayed->push_back(file.filename()); }
    void setPaused(bool) override {}

private:
    std::shared_ptr<std::vector<std::string>> m_pPlayed;
};

} // namespace

// Hands over the errors and leaves none, so each is reported once. The lock lets lines be logged
// on another thread meanwhile.
std::vector<std::string> HeadlessGame::LogWatch::take() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_errors, {});
}

// Errors wait for take; lines of the other levels go to stderr at once.
void HeadlessGame::LogWatch::keep(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) {
        const std::scoped_lock lock(m_mutex);
        m_errors.emplace_back(line);
        return;
    }
    std::fputs(fmt::format("lumidor {}: {}\n", kLevelNames[static_cast<int>(level)], line).c_str(), stderr);
}

// The clock given to the services calls now() on this object. It reads m_startTime and m_frames,
// which are declared before m_director and so are set before the director can ask; the same holds
// for m_pSounds. Moving those members below m_director would break this.
HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : m_startTime(options.startTime), m_view(options.size),
      m_director(servicesOf(options, [this] { return now(); }), m_view, std::make_unique<SoundRecorder>(m_pSounds)) {
    m_host.language = options.language;
    m_host.edition = options.edition;
    m_host.network = options.network;
    m_host.signInAtLaunch = !options.signedOut;
    for (const auto& [key, value] : options.settings) store().setString(key, value);
}

// The body runs before the members are destroyed, so the libraries are pinned while the view still
// exists.
HeadlessGame::~HeadlessGame() {
    keepLoadedLibrariesToTheEnd();
}

// An empty m_startError is what counts as success. The store is checked first, and the view's own
// error is preferred to the general message.
bool HeadlessGame::launch(Application& application) {
    if (!store().usable())
        m_startError = store().statusMessage();
    else if (!m_director.launch(application))
        m_startError = m_view.error().empty() ? "the application did not start" : m_view.error();
    return m_startError.empty();
}

bool HeadlessGame::launchTheGame() {
    return launch(startApplication());
}

void HeadlessGame::advance(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_director.update(kFrameSeconds);
        ++m_frames;
        // The frame is already counted when the watch is asked. Throwing here cuts a gesture
        // short, so a tap stopped while held never sends its Ended.
        if (m_watch && m_watch()) throw Stopped{};
    }
}

std::time_t HeadlessGame::now() const {
    // Whole seconds only: 59 frames add nothing, 60 add one second and 150 add two.
    return m_startTime + m_frames / kFramesPerSecond;
}

void HeadlessGame::wait(float seconds) {
    // Rounds to the nearest frame: 0.1 seconds run 6 frames, while 0.008 come to 0.48 and run
    // none.
    advance(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void HeadlessGame::tap(Vec2 point) {
    touch(TouchEventType::Began, point);
    advance(kFramesHeld);
    touch(TouchEventType::Ended, point);
    advance(kFramesAfter);
}

void HeadlessGame::drag(std::span<const Vec2> points) {
    if (points.empty()) return;
    touch(TouchEventType::Began, points.front());
    Vec2 at = points.front();
    for (const Vec2 next : points.subspan(1)) {
        // A leg of 100 points takes ceil(100 / 24) = 5 steps of 20 points each. A point equal to
        // the one before still gets one step, which keeps the division below from being by zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(at.distance(next) / kDragStep)));
        for (int step = 1; step <= steps; ++step) {
            advance(1);
            touch(TouchEventType::Moved, mix(at, next, static_cast<float>(step) / static_cast<float>(steps)));
        }
        // Moves on only after the whole leg, since each step is mixed from the leg's start.
        at = next;
    }
    advance(1);
    touch(TouchEventType::Ended, at);
    advance(kFramesAfter);
}

// Runs no frame itself. The point is remembered because moveHeld starts from it and release lifts
// there, so both need a press before them.
void HeadlessGame::press(Vec2 point) {
    touch(TouchEventType::Began, point);
    m_vHeld = point;
}

void HeadlessGame::moveHeld(Vec2 point) {
    const int steps = std::max(1, static_cast<int>(std::ceil(m_vHeld.distance(point) / kDragStep)));
    for (int step = 1; step <= steps; ++step) {
        advance(1);
        touch(TouchEventType::Moved, mix(m_vHeld, point, static_cast<float>(step) / static_cast<float>(steps)));
    }
    m_vHeld = point;
}

void HeadlessGame::release() {
    advance(1);
    touch(TouchEventType::Ended, m_vHeld);
    advance(kFramesAfter);
}

void HeadlessGame::back() {
    m_director.key(KeyCode::Back, true);
    advance(kFramesHeld);
    m_director.key(KeyCode::Back, false);
    advance(kFramesAfter);
}

void HeadlessGame::touch(TouchEventType type, Vec2 point) {
    m_director.touch(type, toScene(point));
}

Vec2 HeadlessGame::toScene(Vec2 point) {
    return GameMath::fnDisPlaySizeToPos(point);
}

// Each axis has its own factor: on a visible area twice as wide as the design, x is halved once
// the area's origin is taken off.
Vec2 HeadlessGame::toDesign(Vec2 scene) {
    const Rect visible = lumidor::director().getVisibleRect();
    return (scene - visible.origin)
        .scaled({kDesignSize.width / visible.size.width, kDesignSize.height / visible.size.height});
}

std::vector<VisibleText> HeadlessGame::texts() {
    std::vector<VisibleText> texts;
    if (Scene* scene = m_director.getScene()) addTextsOf(*scene, texts);
    if (Node* box = m_director.messageBox().current()) addTextsOf(*box, texts);
    return texts;
}

std::optional<DrawnFrame> HeadlessGame::drawnFrame() {
    std::optional<Image> withText = m_director.screenshot();
    if (!withText) return std::nullopt;
    // The same frame again with its texts hidden, which shows what lies behind them.
    std::vector<Label*> shown;
    const auto gather = [&](Node& root) {
        root.forEachShown([&](Node& node) {
            if (auto* label = dynamic_cast<Label*>(&node)) shown.push_back(label);
        });
    };
    if (Scene* scene = m_director.getScene()) gather(*scene);
    if (Node* box = m_director.messageBox().current()) gather(*box);
    // Only labels that were shown are hidden, so one hidden by the game stays so afterwards. No
    // frame runs between the two shots, and the labels come back before the second is checked, so
    // a failed shot does not leave them hidden.
    for (Label* label : shown) label->setVisible(false);
    std::optional<Image> withoutText = m_director.screenshot();
    for (Label* label : shown) label->setVisible(true);
    if (!withoutText) return std::nullopt;
    return DrawnFrame{std::move(*withText), std::move(*withoutText), m_director.viewport()};
}

std::vector<std::string> HeadlessGame::lookProblems() {
    std::vector<std::string> problems;
    const Rect screen = m_director.getVisibleRect();
    const std::optional<DrawnFrame> frame = drawnFrame();
    // Null without a screen, and the checks that need the frame's pixels are then left out.
    const DrawnFrame* pixels = frame ? &*frame : nullptr;
    if (Scene* scene = m_director.getScene()) problems = lumidor::lookProblems(*scene, screen, pixels);
    if (Node* box = m_director.messageBox().current())
        std::ranges::move(lumidor::lookProblems(*box, screen, pixels), std::back_inserter(problems));
    return problems;
}

std::vector<Vec2> HeadlessGame::pressables() {
    // The box closes at a tap anywhere, and takes every touch while it is open.
    if (m_director.messageBox().isOpen()) return {kDesignSize.centre()};
    std::vector<Vec2> centres;
    if (Scene* scene = m_director.getScene()) addPressablesOf(*scene, centres);
    return centres;
}

std::vector<std::string> HeadlessGame::takeErrors() {
    return m_log.take();
}

std::vector<std::string> HeadlessGame::takeSounds() {
    // Empties the vector itself and keeps the pointer, since the recorder goes on writing to the
    // same vector.
    return std::exchange(*m_pSounds, {});
}

bool onScreen(Vec2 designPoint) {
    return Rect{{}, kDesignSize}.contains(designPoint);
}

} // namespace lumidor
