#include "drive/Monkey.h"

#include "present/GameMath.h"

#include <fmt/ostream.h>
#include <fmt/ranges.h>

#include <stdlib.h>

#include <random>

namespace lumidor {
namespace {

// Out of every hundred events.
constexpr unsigned kTapShare = 60;
constexpr unsigned kDragShare = 30;
constexpr unsigned kMostDragPoints = 5;
// A player pauses between touches, sometimes not at all.
constexpr unsigned kMostFramesBetween = 20;

/// Progress outlives a restart, as on a phone; without a profile of its own the monkey plays on a passing one.
class PassingProfile {
public:
    explicit PassingProfile(HeadlessOptions& options) {
        if (!options.profile.empty()) return;
        std::string name = (std::filesystem::temp_directory_path() / "lumidor-monkey-XXXXXX").string();
        if (mkdtemp(name.data())) options.profile = m_folder = name;
    }
    ~PassingProfile() {
        std::error_code ignored;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
    }
    PassingProfile(const PassingProfile&) = delete;
    PassingProfile& operator=(const PassingProfile&) = delete;

private:
    std::filesystem::path m_folder;
};

class Monkey {
public:
    Monkey(const HeadlessOptions& options, std::uint32_t seed) : m_options(options), m_random(seed) {}

    /// The error sentence, empty when the game came through.
    std::string play(int events) {
        if (!start()) return fmt::format("the game did not start: {}", m_pGame->startError());
        for (int event = 1; event <= events; ++event) {
            const std::string what = playOne();
            if (auto errors = m_pGame->takeErrors(); !errors.empty())
                return fmt::format("event {} ({}): {}", event, what, fmt::join(errors, "; "));
            if (m_pGame->host().quitRequested()) {
                // The clock went on while the game ran, and goes on from there.
                m_seconds += static_cast<double>(m_pGame->framesRun()) * HeadlessGame::kFrameSeconds;
                m_options.startTime = m_startTime + static_cast<std::time_t>(m_seconds);
                ++m_restarts;
                if (!start()) return fmt::format("the game did not start again: {}", m_pGame->startError());
            }
        }
        return {};
    }

    void report(std::ostream& out) const {
        const double seconds = m_seconds + static_cast<double>(m_pGame->framesRun()) * HeadlessGame::kFrameSeconds;
        fmt::print(out, "monkey: {} taps, {} drags, {} back keys in {:.1f} s of play; restarts: {}; host calls: {}\n",
                   m_taps, m_drags, m_backs, seconds, m_restarts, m_hostCalls + m_pGame->host().calls().size());
    }

private:
    bool start() {
        if (m_pGame) m_hostCalls += m_pGame->host().calls().size();
        m_pGame.reset();
        m_pGame = std::make_unique<HeadlessGame>(m_options);
        return m_pGame->launchTheGame();
    }

    unsigned below(unsigned count) { return m_random() % count; }

    Vec2 anyPoint() {
        return {static_cast<float>(below(static_cast<unsigned>(kDesignSize.width) + 1)),
                static_cast<float>(below(static_cast<unsigned>(kDesignSize.height) + 1))};
    }

    std::string playOne() {
        m_pGame->advance(static_cast<int>(below(kMostFramesBetween + 1)));
        const unsigned kind = below(100);
        if (kind < kTapShare) {
            const Vec2 point = anyPoint();
            m_pGame->tap(point);
            ++m_taps;
            return fmt::format("tap {} {}", point.x, point.y);
        }
        if (kind < kTapShare + kDragShare) {
            std::vector<Vec2> points(2 + below(kMostDragPoints - 1));
            for (Vec2& point : points) point = anyPoint();
            m_pGame->drag(points);
            ++m_drags;
            return fmt::format("drag through {} points", points.size());
        }
        m_pGame->back();
        ++m_backs;
        return "back";
    }

    HeadlessOptions m_options;
    PassingProfile m_profile{m_options};
    const std::time_t m_startTime = m_options.startTime;
    std::mt19937 m_random;
    std::unique_ptr<HeadlessGame> m_pGame;
    int m_taps = 0;
    int m_drags = 0;
    int m_backs = 0;
    int m_restarts = 0;
    std::size_t m_hostCalls = 0;
    double m_seconds = 0;
};

} // namespace

int runMonkey(const HeadlessOptions& options, int events, std::uint32_t seed, std::ostream& out, std::ostream& err) {
    Monkey monkey(options, seed);
    const std::string error = monkey.play(events);
    monkey.report(out);
    if (error.empty()) return 0;
    fmt::print(err, "lumidor-drive: {}\n", error);
    return 1;
}

} // namespace lumidor
