#include "drive/Monkey.h"

#include "core/UIManager.h"
#include "drive/MonkeyDice.h"
#include "drive/MonkeyHost.h"
#include "drive/MonkeyWatch.h"
#include "drive/Players.h"
#include "engine/MessageBox.h"
#include "present/GameMath.h"

#include <fmt/ostream.h>
#include <fmt/ranges.h>

#include <stdlib.h>

namespace lumidor {
namespace {

enum class Kind { TapButton, TapAnywhere, Drag, Back, HostAnswer, Background, ClockJump, Solve, ClosedAway, Count };

constexpr std::array<std::string_view, static_cast<int>(Kind::Count)> kKindNames{
    "button taps", "taps",         "drags",
    "back keys",   "host answers", "backgroundings",
    "clock jumps", "solves",       "closes in the background"};

/// Out of every thousand events. Most touches go where a button is, so the monkey gets deep into the screens.
constexpr std::array<unsigned, static_cast<int>(Kind::Count)> kShares{380, 180, 230, 90, 60, 25, 20, 10, 5};
constexpr unsigned kShareTotal = 1000;
static_assert([] {
    unsigned total = 0;
    for (const unsigned share : kShares) total += share;
    return total == kShareTotal;
}());

constexpr unsigned kMostDragPoints = 5;
// A player pauses between touches, sometimes not at all.
constexpr unsigned kMostFramesBetween = 20;
// A finger lands near a button's centre, not on it.
constexpr unsigned kTapSpread = 13;
// Away for a moment, or long enough for the clock to matter.
constexpr unsigned kMostFramesAway = 120;
constexpr std::time_t kHour = 3600;
constexpr std::time_t kDay = 24 * kHour;
constexpr unsigned kMostHoursAhead = 48;
constexpr unsigned kMostDaysAhead = 10;
constexpr unsigned kMostMinutesBack = 24 * 60;
// Every so many events the monkey goes home, with at most so many back keys, taps and waits.
constexpr int kHomeEvery = 250;
constexpr int kMostHomeSteps = 40;
constexpr float kHomeStepWait = 0.5F;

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
    Monkey(const HeadlessOptions& options, std::uint32_t seed) : m_options(options), m_dice(seed) {}

    /// The error sentence, empty when the game came through.
    std::string play(int events) {
        if (!start()) return fmt::format("the game did not start: {}", m_pGame->startError());
        for (int event = 1; event <= events; ++event) {
            const Kind kind = chooseKind();
            std::string what = playOne(kind);
            ++m_counts[static_cast<int>(kind)];
            std::string error = checked();
            if (error.empty() && m_pGame->host().quitRequested()) error = restart();
            if (error.empty() && event % kHomeEvery == 0) {
                what += ", then home";
                error = goHome();
            }
            if (!error.empty()) return fmt::format("event {} ({}): {}", event, what, error);
        }
        return {};
    }

    void report(std::ostream& out) const {
        std::vector<std::string> counts;
        counts.reserve(kKindNames.size());
        for (int kind = 0; kind < static_cast<int>(Kind::Count); ++kind)
            counts.push_back(fmt::format("{} {}", m_counts[kind], kKindNames[kind]));
        fmt::print(out,
                   "monkey: {} in {:.1f} s of play; stages solved {}; clears kept {}; homes {}; restarts {}; "
                   "host calls {}\n",
                   fmt::join(counts, ", "), secondsPlayed(), m_solved, m_watch.clearsSeen(), m_homes, m_restarts,
                   m_hostCalls + m_pGame->host().calls().size());
    }

private:
    bool start() {
        if (m_pGame) {
            m_hostCalls += m_pGame->host().calls().size();
            m_frames += m_pGame->framesRun();
            // The clock went on while the game ran, and goes on from there.
            m_options.startTime = m_pGame->now();
        }
        m_pGame.reset();
        m_pGame = std::make_unique<HeadlessGame>(m_options);
        return m_pGame->launchTheGame();
    }

    std::string restart() {
        ++m_restarts;
        if (!start()) return fmt::format("the game did not start again: {}", m_pGame->startError());
        return checked();
    }

    double secondsPlayed() const {
        return static_cast<double>(m_frames + m_pGame->framesRun()) * HeadlessGame::kFrameSeconds;
    }

    /// Errors logged, coins and clears.
    std::string checked() {
        if (auto errors = m_pGame->takeErrors(); !errors.empty()) return fmt::to_string(fmt::join(errors, "; "));
        return m_watch.look();
    }

    Kind chooseKind() {
        unsigned roll = m_dice.below(kShareTotal);
        for (int kind = 0;; ++kind) {
            if (roll < kShares[kind]) return static_cast<Kind>(kind);
            roll -= kShares[kind];
        }
    }

    Vec2 anyPoint() {
        return {static_cast<float>(m_dice.below(static_cast<unsigned>(kDesignSize.width) + 1)),
                static_cast<float>(m_dice.below(static_cast<unsigned>(kDesignSize.height) + 1))};
    }

    Vec2 nearAButton() {
        const std::vector<Vec2> buttons = m_pGame->pressables();
        if (buttons.empty()) return anyPoint();
        const auto spread = [this] {
            return static_cast<float>(m_dice.below(2 * kTapSpread + 1)) - static_cast<float>(kTapSpread);
        };
        return m_dice.pick(std::span<const Vec2>(buttons)) + Vec2{spread(), spread()};
    }

    std::string tap(Vec2 point) {
        m_pGame->tap(point);
        return fmt::format("tap {} {}", point.x, point.y);
    }

    std::string playOne(Kind kind) {
        m_pGame->advance(static_cast<int>(m_dice.below(kMostFramesBetween + 1)));
        switch (kind) {
        case Kind::TapButton: return tap(nearAButton());
        case Kind::TapAnywhere: return tap(anyPoint());
        case Kind::Drag: return drag();
        case Kind::Back: m_pGame->back(); return "back";
        case Kind::HostAnswer: return playHostAnswer(*m_pGame, m_dice);
        case Kind::Background: return goAway();
        case Kind::ClockJump: return jumpClock();
        case Kind::Solve: return solve();
        case Kind::ClosedAway: return closeAway();
        case Kind::Count: break;
        }
        return {};
    }

    std::string drag() {
        std::vector<Vec2> points(2 + m_dice.below(kMostDragPoints - 1));
        for (Vec2& point : points) point = m_dice.oneIn(2) ? nearAButton() : anyPoint();
        m_pGame->drag(points);
        std::vector<std::string> words;
        words.reserve(points.size());
        for (const Vec2 point : points) words.push_back(fmt::format("{} {}", point.x, point.y));
        return fmt::format("drag {}", fmt::join(words, " "));
    }

    /// The player switches away, sometimes with a finger still down, and comes back a moment or hours later.
    std::string goAway() {
        const bool held = m_dice.oneIn(3);
        if (held) m_pGame->press(nearAButton());
        m_pGame->director().enterBackground();
        m_pGame->advance(static_cast<int>(m_dice.below(kMostFramesAway)));
        const std::time_t away = m_dice.oneIn(2) ? 0 : static_cast<std::time_t>(m_dice.below(kMostHoursAhead)) * kHour;
        m_pGame->moveClock(away);
        m_pGame->director().enterForeground();
        if (held) m_pGame->release();
        return fmt::format("away {} s{}", away, held ? " with a finger down" : "");
    }

    /// The player sets the device's clock, as travellers and cheats do.
    std::string jumpClock() {
        std::time_t by = 0;
        switch (m_dice.below(3)) {
        case 0: by = static_cast<std::time_t>(1 + m_dice.below(kMostHoursAhead)) * kHour; break;
        case 1: by = static_cast<std::time_t>(1 + m_dice.below(kMostDaysAhead)) * kDay; break;
        default: by = -static_cast<std::time_t>(1 + m_dice.below(kMostMinutesBack)) * 60; break;
        }
        m_pGame->moveClock(by);
        return fmt::format("clock moved {} s", by);
    }

    /// A player who knows the answer clears a stage now and then, so there are clears to lose. Whether the stage
    /// comes out cleared depends on what the monkey left open; only what the game logs counts against it.
    std::string solve() {
        const auto game = static_cast<EN_GAME_NAME>(m_dice.below(kGameCount));
        const GamePlayer* player = playerOf(game);
        if (!player) return fmt::format("no player for game {}", static_cast<int>(game));
        const int packages = packagesOf(game);
        if (packages == 0) return fmt::format("no package of game {}", static_cast<int>(game));
        const StageId id{game, static_cast<EN_PACKAGE_NAME>(m_dice.below(static_cast<unsigned>(packages))),
                         static_cast<int>(1 + m_dice.below(kStagesPerPackage))};
        std::string error = player->start(*m_pGame, id);
        if (error.empty()) error = player->solve(*m_pGame, id);
        if (error.empty()) ++m_solved;
        return fmt::format("solve game {}, package {}, stage {}{}", static_cast<int>(game), id.package, id.stage,
                           error.empty() ? "" : ": " + error);
    }

    /// The system ends the game while it is in the background, and the player starts it again.
    std::string closeAway() {
        m_pGame->director().enterBackground();
        if (std::string error = checked(); !error.empty()) return error;
        ++m_restarts;
        if (!start()) return fmt::format("closed in the background; it did not start again: {}", m_pGame->startError());
        return "closed in the background";
    }

    /// Back keys, taps where back keys do nothing (on the button drawn last, which is the front popup's) or on a
    /// message box, and waits while input is off, until the game-select screen is free. A back key may close a part
    /// of a popup, so only a second one that changes nothing leads to the tap.
    std::string goHome() {
        std::string beforeBack;
        int idleBacks = 0;
        for (int step = 0; step < kMostHomeSteps; ++step) {
            if (m_pGame->host().quitRequested())
                if (std::string error = restart(); !error.empty()) return error;
            if (atHome(*m_pGame)) {
                ++m_homes;
                return {};
            }
            const UIManager* popups = UIManager::_sm_SharedUIManager;
            const std::string now = screenAndPopups();
            if (m_pGame->director().messageBox().isOpen()) {
                m_pGame->tap(kDesignSize.centre());
            } else if (m_pGame->director().input().isEnabled() && popups && popups->isTouchEnabled()) {
                idleBacks = now == beforeBack ? idleBacks + 1 : 0;
                if (const std::vector<Vec2> buttons = m_pGame->pressables(); idleBacks >= 2 && !buttons.empty()) {
                    m_pGame->tap(buttons.back());
                    beforeBack.clear();
                    idleBacks = 0;
                } else {
                    m_pGame->back();
                    beforeBack = now;
                }
            }
            m_pGame->wait(kHomeStepWait);
            if (std::string error = checked(); !error.empty()) return error;
        }
        return fmt::format("the home screen is not reached again in {} steps: {}", kMostHomeSteps,
                           whereItStands(*m_pGame));
    }

    HeadlessOptions m_options;
    PassingProfile m_profile{m_options};
    Dice m_dice;
    std::unique_ptr<HeadlessGame> m_pGame;
    ProgressWatch m_watch;
    std::array<int, static_cast<int>(Kind::Count)> m_counts{};
    int m_solved = 0;
    int m_homes = 0;
    int m_restarts = 0;
    std::size_t m_hostCalls = 0;
    long m_frames = 0;
};

} // namespace

int runMonkey(const HeadlessOptions& options, int events, std::uint32_t seed, std::ostream& out, std::ostream& err) {
    Monkey monkey(options, seed);
    const std::string error = monkey.play(events);
    monkey.report(out);
    if (error.empty()) return 0;
    fmt::print(err, "lumidor-drive: monkey, seed {}, edition {}, {}\n", seed, options.edition, error);
    return 1;
}

} // namespace lumidor
