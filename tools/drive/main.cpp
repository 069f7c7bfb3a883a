// lumidor-drive: runs the game headless on a simulated clock, from a script, through every stage, or as a monkey.
#include "drive/Monkey.h"
#include "drive/Players.h"
#include "drive/Script.h"

#include <CLI/CLI.hpp>
#include <fmt/ostream.h>

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace lumidor {
namespace {

// Runs repeat only when their clock does, so the clock starts at a fixed moment unless a script asks for another.
constexpr const char* kDefaultDate = "2026-01-05T10:00";
constexpr int kLargestSide = 8192;

// An empty playAllGame stands for all games, so it cannot tell whether --play-all was given at
// all; drive asks the option's count for that.
struct DriveOptions {
    HeadlessOptions game;
    std::string script;
    std::optional<int> playAllGame;
    bool playAll = false;
    int monkeyEvents = 0;
};

/// The date is the player's local time.
std::optional<std::time_t> timeOf(const std::string& date) {
    std::tm parts{};
    std::istringstream stream(date);
    stream >> std::get_time(&parts, "%Y-%m-%dT%H:%M");
    // The text has to end right after the minutes, so 2026-01-05T10:00:30 is refused for its
    // seconds.
    if (stream.fail() || stream.peek() != std::char_traits<char>::eof()) return std::nullopt;
    // A negative value lets mktime find out whether summer time holds on that date. The zero left
    // by the initialiser would claim standard time and put a summer date an hour off.
    parts.tm_isdst = -1;
    const std::time_t time = std::mktime(&parts);
    return time == -1 ? std::nullopt : std::optional(time);
}

std::optional<PixelSize> sizeOf(const std::string& text) {
    PixelSize size;
    char separator = 0;
    std::istringstream stream(text);
    stream >> size.width >> separator >> size.height;
    const auto fits = [](int side) { return side > 0 && side <= kLargestSide; };
    // Reading the height has to run into the end of the text: 720x1280 does, while 720x1280px
    // stops at the p and is refused. A number too large for an int fails the stream.
    if (stream.fail() || separator != 'x' || !stream.eof() || !fits(size.width) || !fits(size.height))
        return std::nullopt;
    return size;
}

// Returns the message for the first bad pair, or an empty text when all are good. Pairs before the
// bad one are already in the options by then, which does no harm as drive stops on any message.
std::string checkSettings(const std::vector<std::string>& pairs, HeadlessOptions& options) {
    for (const std::string& pair : pairs) {
        // The first equals sign splits the pair, so a=b=c stores b=c under a, and a= stores an
        // empty text. Only an empty key or a missing sign is refused.
        const auto equals = pair.find('=');
        if (equals == 0 || equals == std::string::npos) return fmt::format("--set {}: expected KEY=VALUE", pair);
        options.settings.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
    return {};
}

int runScriptFile(const DriveOptions& options) {
    std::ifstream file;
    // The file is opened before the game is built, so a wrong path is reported without a launch.
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            fmt::print(std::cerr, "lumidor-drive: {} cannot be read\n", options.script);
            return 1;
        }
    }
    HeadlessGame game(options.game);
    if (!game.launchTheGame()) {
        fmt::print(std::cerr, "lumidor-drive: the game did not start: {}\n", game.startError());
        return 1;
    }
    std::istream& script = options.script == "-" ? std::cin : file;
    const std::string name = options.script == "-" ? "stdin" : options.script;
    // Errors logged during the launch end the run before the first script line is read, even
    // though the launch itself succeeded.
    if (auto errors = game.takeErrors(); !errors.empty()) {
        fmt::print(std::cerr, "{}: at the start: {}\n", name, fmt::join(errors, "; "));
        return 1;
    }
    return runScript(game, script, name, std::cout, std::cerr);
}

// The number is checked before anything starts, because it is cast to EN_GAME_NAME below. A wrong
// one returns 2, as drive does for bad options, while a failed launch returns 1.
int runPlayAll(const DriveOptions& options) {
    if (options.playAllGame && !isGame(*options.playAllGame)) {
        fmt::print(std::cerr, "lumidor-drive: there is no game {}; games count from 0 to {}\n", *options.playAllGame,
                   kGameCount - 1);
        return 2;
    }
    HeadlessGame game(options.game);
    if (!game.launchTheGame()) {
        fmt::print(std::cerr, "lumidor-drive: the game did not start: {}\n", game.startError());
        return 1;
    }
    const auto only =
        options.playAllGame ? std::optional(static_cast<EN_GAME_NAME>(*options.playAllGame)) : std::nullopt;
    return playAll(game, only, std::cout, std::cerr);
}

int drive(int argc, char** argv) {
    CLI::App app(
        "Runs the game headless on a simulated clock of 60 frames a second, with a recording host.\n"
        "Script lines: wait S | tap X Y | drag X Y X Y... | back | home | stage GAME PACKAGE STAGE | solve\n"
        "| videos on|off | get KEY | texts | calls | native NAME ARG... | shot FILE.png | open POPUP [KIND]. Points\n"
        "are design points of the 720 by 1280 screen, y up; GAME counts from 0, PACKAGE from 0 and STAGE from 1.",
        "lumidor-drive");
    DriveOptions options;
    options.game.assetFolders = {LUMIDOR_ASSETS_DIR};
    std::string assets = LUMIDOR_ASSETS_DIR;
    std::string size = "720x1280";
    std::string date = kDefaultDate;
    std::vector<std::string> settings;
    app.add_option("--assets", assets, "Folder of the packed content")->capture_default_str();
    app.add_option("--profile", options.game.profile, "Folder of the store; without it the store stays in memory");
    app.add_option("--size", size, "Screen in pixels, WxH")->capture_default_str();
    app.add_option("--lang", options.game.language, "Language that the device reports")->capture_default_str();
    app.add_option("--edition", options.game.edition, "Edition that the host reports")->capture_default_str();
    app.add_option("--date", date, "Local time at the start, YYYY-MM-DDThh:mm")->capture_default_str();
    app.add_option("--seed", options.game.seed, "Seed of the random numbers")->capture_default_str();
    app.add_flag(
        "--offline", [&options](std::int64_t) { options.game.network = false; }, "The host reports no network");
    app.add_flag(
        "--signed-out", [&options](std::int64_t) { options.game.signedOut = true; },
        "The player starts signed out; the desktop host signs in at launch");
    // An option bound to a vector would otherwise go on taking values, so in "--set a=b run.txt"
    // the script's name would be swallowed as a second pair.
    app.add_option("--set", settings, "Stores KEY=VALUE before the start; may be repeated")->allow_extra_args(false);
    auto* script = app.add_option("script", options.script, "Script file, or - for standard input");
    // The value may be left out: --play-all alone clears all games, and --play-all 3 only game 3.
    auto* playAll = app.add_option("--play-all", options.playAllGame, "Clears every stage of GAME, or of all games")
                        ->expected(0, 1);
    auto* monkey =
        app.add_option("--monkey", options.monkeyEvents, "Plays so many random events")->check(CLI::PositiveNumber);
    // The parser refuses two modes at once, and the count below refuses none, so exactly one is
    // left when the run is chosen.
    script->excludes(playAll)->excludes(monkey);
    playAll->excludes(monkey);
    // The macro returns from drive itself on --help or a parse error, so what follows sees only
    // options that parsed.
    CLI11_PARSE(app, argc, argv);

    const auto start = timeOf(date);
    const auto pixels = sizeOf(size);
    // A later check overwrites the message of an earlier one, so only one problem is told at a
    // time, a missing mode before a bad size, date or setting.
    std::string error = checkSettings(settings, options.game);
    if (!start) error = fmt::format("--date {}: expected YYYY-MM-DDThh:mm", date);
    if (!pixels) error = fmt::format("--size {}: expected WxH, each from 1 to {}", size, kLargestSide);
    if (script->count() + playAll->count() + monkey->count() == 0) error = "give a script, --play-all or --monkey";
    if (!error.empty()) {
        fmt::print(std::cerr, "lumidor-drive: {}\nRun with --help for more information.\n", error);
        return 2;
    }
    // Reading both optionals is valid only below the return above, since an empty one has set the
    // error.
    options.game.startTime = *start;
    options.game.size = *pixels;
    options.game.assetFolders = {assets};
    // A missing folder only earns a warning, and the run goes on.
    if (!std::filesystem::is_directory(assets))
        fmt::print(std::cerr, "lumidor-drive: {} is no folder, so every asset is missing\n", assets);

    // The one --seed value goes both to the game, within its options, and to the monkey.
    if (monkey->count()) return runMonkey(options.game, options.monkeyEvents, options.game.seed, std::cout, std::cerr);
    if (playAll->count()) return runPlayAll(options);
    return runScriptFile(options);
}

} // namespace
} // namespace lumidor

int main(int argc, char** argv) {
    return lumidor::drive(argc, argv);
}
