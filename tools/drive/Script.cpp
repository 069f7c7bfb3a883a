/*
 * Plays a text script against the headless game, one command a line. runScript hands each line to
 * ScriptRunner::run, which splits it into words, finds the command in kCommands, checks the number
 * of arguments and calls the handler. Handlers answer with an error sentence, empty on success,
 * and the first error ends the script. The stage and solve commands are tied together by m_stage,
 * which remembers what was started until it is solved.
 */
#include "drive/Script.h"
#include "core/UIManager.h"

#include "drive/Players.h"

#include "engine/MessageBox.h"
#include "engine/Services.h"
#include "platform/Natives.h"
#include "present/GameMath.h"
#include "present/TextFormat.h"

#include <fmt/format.h>
#include <fmt/ostream.h>
#include <fmt/ranges.h>

#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace lumidor {
namespace {

// The game reports itself started two seconds after its screens are loaded.
constexpr float kStartUpSeconds = 3;
// More message boxes than this at start-up means that closing them does not work.
constexpr int kMostBoxesAtStartUp = 8;

/// A word that begins with "#" begins a comment; within a word it is text, as in the ids of fnAchievementUnlock.
std::vector<std::string> wordsOf(std::string_view line) {
    // Splitting at white space means that no argument can hold a space, and there is no quoting.
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(std::move(word));
    return words;
}

// The whole word has to be the number, so "1.5x" is refused. from_chars also reads "inf" and
// "nan", which the finite check turns away before they can reach a wait or a point.
std::optional<float> numberOf(const std::string& word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// A fraction is refused, not rounded: in "2.0" the reading stops at the dot, short of the word's
// end. A number too large for int gives an error code and is refused too.
std::optional<int> wholeNumberOf(const std::string& word) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return number;
}

/// Pairs of numbers, each a point on the screen; the error sentence otherwise.
std::variant<std::vector<Vec2>, std::string> pointsOf(const std::vector<std::string>& words) {
    std::vector<Vec2> points;
    // A last word without a partner would be passed over in silence, so callers must bring pairs:
    // tap has its count fixed at 2 by the table, and drag checks for an even count itself.
    for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
        const auto x = numberOf(words[i]);
        const auto y = numberOf(words[i + 1]);
        if (!x || !y) return fmt::format("\"{} {}\" is not a point", words[i], words[i + 1]);
        if (!onScreen({*x, *y}))
            return fmt::format("{} {} is off the screen, which spans 0 to {} and 0 to {}", *x, *y, kDesignSize.width,
                               kDesignSize.height);
        points.push_back({*x, *y});
    }
    return points;
}

} // namespace

// Each row holds the name, the usage line, the fewest and most arguments and the handler. Handlers
// index their arguments without checking, so the fewest count here must cover every argument that
// a handler reads unconditionally.
const std::vector<ScriptRunner::CommandInfo> ScriptRunner::kCommands{
    {"wait", "wait SECONDS", 1, 1, &ScriptRunner::wait},
    {"tap", "tap X Y", 2, 2, &ScriptRunner::tap},
    {"drag", "drag X Y X Y...", 4, kAnyNumber, &ScriptRunner::drag},
    {"back", "back", 0, 0, &ScriptRunner::back},
    {"home", "home", 0, 0, &ScriptRunner::home},
    {"stage", "stage GAME PACKAGE STAGE", 3, 3, &ScriptRunner::stage},
    {"solve", "solve", 0, 0, &ScriptRunner::solve},
    {"videos", "videos on|off", 1, 1, &ScriptRunner::videos},
    {"get", "get KEY", 1, 1, &ScriptRunner::get},
    {"texts", "texts", 0, 0, &ScriptRunner::texts},
    {"calls", "calls", 0, 0, &ScriptRunner::calls},
    {"native", "native NAME ARGUMENT...", 1, kAnyNumber, &ScriptRunner::native},
    {"shot", "shot FILE.png", 1, 1, &ScriptRunner::shot},
    {"check", "check", 0, 0, &ScriptRunner::check},
    {"open", "open POPUP [VALUE]", 1, 2, &ScriptRunner::open},
};

// A blank line or one with only a comment does nothing and succeeds. The counts leave out the
// command's own name: "tap 10" has one argument where two are needed, so it answers "expected: tap
// X Y".
std::string ScriptRunner::run(std::string_view line) {
    const Words words = wordsOf(line);
    if (words.empty()) return {};
    const auto found = std::ranges::find(kCommands, words.front(), &CommandInfo::name);
    if (found == kCommands.end()) {
        std::vector<std::string_view> names;
        std::ranges::transform(kCommands, std::back_inserter(names), &CommandInfo::name);
        return fmt::format("unknown command \"{}\"; the commands are {}", words.front(), fmt::join(names, ", "));
    }
    const Words arguments(words.begin() + 1, words.end());
    if (arguments.size() < found->fewest || arguments.size() > found->most)
        return fmt::format("expected: {}", found->usage);
    return (this->*found->run)(arguments);
}

std::string ScriptRunner::wait(const Words& arguments) {
    const auto seconds = numberOf(arguments[0]);
    if (!seconds || *seconds < 0) return "the seconds are a number of 0 or more";
    m_game.wait(*seconds);
    return {};
}

std::string ScriptRunner::tap(const Words& arguments) {
    auto points = pointsOf(arguments);
    if (auto* error = std::get_if<std::string>(&points)) return *error;
    m_game.tap(std::get<std::vector<Vec2>>(points).front());
    return {};
}

std::string ScriptRunner::drag(const Words& arguments) {
    // The table asks only for four words or more, so "drag 1 2 3 4 5" gets this far and is refused
    // here.
    if (arguments.size() % 2 != 0) return "a drag goes through pairs of numbers";
    auto points = pointsOf(arguments);
    if (auto* error = std::get_if<std::string>(&points)) return *error;
    m_game.drag(std::get<std::vector<Vec2>>(points));
    return {};
}

std::string ScriptRunner::back(const Words& /*arguments*/) {
    m_game.back();
    return {};
}

// Brings a freshly started game to where touches work. Message boxes go first, each by a tap on
// the middle of the screen; then the popups that hold the touches are closed with the back key.
std::string ScriptRunner::home(const Words& /*arguments*/) {
    m_game.wait(kStartUpSeconds);
    for (int box = 0; m_game.director().messageBox().isOpen(); ++box) {
        // Checked before the tap, so a box still open after eight taps gives the error and there
        // is no ninth.
        if (box == kMostBoxesAtStartUp) return "the message boxes of the start do not close";
        m_game.tap(kDesignSize.centre());
    }
    return closeHoldingPopups(m_game);
}

std::string ScriptRunner::stage(const Words& arguments) {
    const auto game = wholeNumberOf(arguments[0]);
    const auto package = wholeNumberOf(arguments[1]);
    const auto stageInPackage = wholeNumberOf(arguments[2]);
    if (!game || !package || !stageInPackage) return "the game, package and stage are whole numbers";
    // The range is checked before the cast below, so that only a real game number becomes an
    // EN_GAME_NAME.
    if (!isGame(*game)) return fmt::format("there is no game {}; games count from 0 to {}", *game, kGameCount - 1);

    const GamePlayer* player = playerOf(static_cast<EN_GAME_NAME>(*game));
    if (!player) return fmt::format("no game {} yet", *game);
    const int packages = packagesOf(player->game);
    if (*package < 0 || *package >= packages) return fmt::format("game {} has packages 0 to {}", *game, packages - 1);
    if (*stageInPackage < 1 || *stageInPackage > kStagesPerPackage)
        return fmt::format("a package has stages 1 to {}", kStagesPerPackage);

    const StageId id{player->game, *package, *stageInPackage};
    if (std::string error = player->start(m_game, id); !error.empty()) return error;
    // Set only once the start has worked, so solve is never handed the id of a stage that failed
    // to open.
    m_stage = id;
    return {};
}

std::string ScriptRunner::solve(const Words& /*arguments*/) {
    // A stage line's id comes first; without one, openStage finds the stage that touches have
    // opened. The id is dropped before the solving, so it serves one solve, and a second solve in
    // a row has to find a running stage.
    const std::optional<StageId> id = m_stage ? m_stage : openStage();
    m_stage.reset();
    if (!id) return "no stage is running; start one with a stage line or by touches";
    const GamePlayer* player = playerOf(id->game);
    if (!player) return fmt::format("no game {} yet", static_cast<int>(id->game));
    return player->solve(m_game, *id);
}

std::string ScriptRunner::videos(const Words& arguments) {
    if (arguments[0] != "on" && arguments[0] != "off") return "expected: videos on|off";
    m_game.host().videoReady = arguments[0] == "on";
    return {};
}

std::string ScriptRunner::get(const Words& arguments) {
    // Reads the store, not the values that the running game holds in memory.
    fmt::print(m_out, "{}={}\n", arguments[0], store().getString(arguments[0]));
    return {};
}

std::string ScriptRunner::texts(const Words& /*arguments*/) {
    for (const auto& [text, centre] : m_game.texts())
        fmt::print(m_out, "{:?} {:.0f} {:.0f}\n", text, centre.x, centre.y);
    return {};
}

std::string ScriptRunner::calls(const Words& /*arguments*/) {
    for (const std::string& call : m_game.host().takeCallTexts()) fmt::print(m_out, "{}\n", call);
    return {};
}

std::string ScriptRunner::native(const Words& arguments) {
    // The table guarantees the name, so taking the rest from index 1 is valid and gives an empty
    // span for a native without arguments. An answer is printed only when the native gave one.
    const NativeReply reply = callNativeFromText(arguments[0], std::span(arguments).subspan(1));
    if (!reply.error.empty()) return reply.error;
    if (reply.answer) fmt::print(m_out, "{}={}\n", arguments[0], *reply.answer);
    // Work that the native handed over runs in the next frame.
    m_game.advance(1);
    return {};
}

std::string ScriptRunner::shot(const Words& arguments) {
    // The name is checked first, so a wrong one fails before any picture is made.
    if (!arguments[0].ends_with(".png")) return "a screenshot is a .png file";
    const auto picture = m_game.screenshot();
    if (!picture) return "there is no picture: the offscreen view could not draw";
    if (!picture->save(arguments[0])) return fmt::format("{} cannot be written", arguments[0]);
    return {};
}

// Problems found come back as the command's error, so a check line in a script stops it there.
std::string ScriptRunner::check(const Words& /*arguments*/) {
    const std::vector<std::string> problems = m_game.lookProblems();
    if (problems.empty()) return {};
    return fmt::format("{} on the screen: {}",
                       problems.size() == 1 ? "a problem" : fmt::format("{} problems", problems.size()),
                       fmt::join(problems, "; "));
}

// Returns 0 when every line passed, else 1 at the first failure, with the script's name, the
// line's number and its text on err. Blank and comment lines are counted, so the number matches
// the file.
int runScript(HeadlessGame& game, std::istream& script, std::string_view scriptName, std::ostream& out,
              std::ostream& err) {
    ScriptRunner runner(game, out);
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        // A quit is noticed at the next line, whatever that line holds, so a script may end with
        // the line that makes the game quit and still pass.
        std::string error = game.host().quitRequested() ? "the game has quit" : runner.run(line);
        if (error.empty()) {
            // A command that worked still fails if the game logged errors. Taking them after each
            // good line charges them to the line during which they appeared.
            const auto logged = game.takeErrors();
            if (!logged.empty()) error = fmt::to_string(fmt::join(logged, "; "));
        }
        if (error.empty()) continue;
        fmt::print(err, "{}:{}: {}: {}\n", scriptName, number, line, error);
        out.flush();
        return 1;
    }
    return 0;
}

} // namespace lumidor
