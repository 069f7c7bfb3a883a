// Runs an application with no display on a simulated clock, with the recording host in the Java host's place.
#pragma once

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/desktop/SdlView.h"
#include "harness/LookCheck.h"
#include "harness/RecordingHost.h"

#include <ctime>
#include <functional>
#include <mutex>
#include <span>

namespace lumidor {

struct HeadlessOptions {
    std::vector<std::filesystem::path> assetFolders;
    /// Empty keeps the store in memory.
    std::filesystem::path profile;
    PixelSize size{720, 1280};
    /// The wall clock at the first frame; it moves on with the simulated frames.
    std::time_t startTime = 0;
    std::uint32_t seed = 1;
    /// Written to the store before the application starts.
    std::vector<std::pair<std::string, std::string>> settings;
    std::string language = "en";
    int edition = 1;
    /// Whether the host reports a network.
    bool network = true;
    /// Whether the player starts signed out: the host answers the game's sign-in at launch with a sign-out, where the
    /// desktop host signs in.
    bool signedOut = false;
};

/// A label on screen, with its centre in design points.
struct VisibleText {
    std::string text;
    Vec2 centre;
};

/// One run of an application. Coordinates are design points, placed on the visible area as the game places its own
/// layout, so a script written for one screen shape works on another.
class HeadlessGame {
public:
    static constexpr float kFrameSeconds = 1.0F / 60;

    explicit HeadlessGame(const HeadlessOptions& options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// False when the application cannot start; startError() says why.
    bool launch(Application& application);
    /// The game itself, through the library's start entry.
    bool launchTheGame();
    const std::string& startError() const { return m_startError; }

    void advance(int frames);
    void wait(float seconds);
    /// Thrown out of advance and everything that waits, once the watch says so after a frame.
    struct Stopped {};
    /// Asked after every frame; true stops whatever is driving the game at once, by throwing Stopped. An empty watch
    /// asks nothing.
    void watchFrames(std::function<bool()> watch) { m_watch = std::move(watch); }
    long framesRun() const { return m_frames; }
    /// The wall clock the game reads, which a player may also set forward or back.
    std::time_t now() const;
    void moveClock(std::time_t seconds) { m_startTime += seconds; }

    void tap(Vec2 point);
    /// Down at the first point, through the others, and up at the last.
    void drag(std::span<const Vec2> points);
    /// Down at the point and held, for a drag whose way is chosen while the finger is down; then moved in small
    /// steps of a frame each, and lifted where it is.
    void press(Vec2 point);
    void moveHeld(Vec2 point);
    void release();
    /// The back key, pressed and released.
    void back();

    /// Where a design point lies in the scene.
    static Vec2 toScene(Vec2 point);
    static Vec2 toDesign(Vec2 scene);

    /// Labels that show text with their centre on the screen, the message box's included, in drawing order.
    std::vector<VisibleText> texts();
    /// What lookProblems finds in the scene and the message box as they are drawn now, with the frame's pixels where
    /// there is a screen to draw on.
    std::vector<std::string> lookProblems();
    /// The centres of the buttons and menu items that a touch could press now, the message box's included.
    std::vector<Vec2> pressables();
    std::optional<Image> screenshot() { return m_director.screenshot(); }

    /// Errors logged since the last take. A sound run logs none.
    std::vector<std::string> takeErrors();
    /// The file names of the sound effects played since the last take, in order.
    std::vector<std::string> takeSounds();

    RecordingHost& host() { return m_host; }
    Director& director() { return m_director; }

private:
    /// The frame as it is drawn now, with and without its texts; nothing without a screen.
    std::optional<DrawnFrame> drawnFrame();
    class LogWatch {
    public:
        std::vector<std::string> take();

    private:
        std::mutex m_mutex;
        std::vector<std::string> m_errors;
        LogCapture m_capture{[this](LogLevel level, std::string_view line) { keep(level, line); }};

        void keep(LogLevel level, std::string_view line);
    };

    void touch(TouchEventType type, Vec2 point);
    Vec2 m_vHeld;
    std::function<bool()> m_watch;

    LogWatch m_log;
    RecordingHost m_host;
    std::shared_ptr<std::vector<std::string>> m_pSounds = std::make_shared<std::vector<std::string>>();
    long m_frames = 0;
    std::time_t m_startTime;
    OffscreenView m_view;
    Director m_director;
    std::string m_startError;
};

/// Every game, whatever its screen, treats a point outside this as off the screen.
bool onScreen(Vec2 designPoint);

} // namespace lumidor
