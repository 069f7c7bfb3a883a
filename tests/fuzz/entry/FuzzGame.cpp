#include "entry/FuzzGame.h"

#include "data/cipher/CHMXMLEncryptHelper.h"
#include "drive/Players.h"
#include "engine/MessageBox.h"
#include "engine/storage/Files.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <cstdlib>
#include <memory>

namespace lumidor::fuzz {
namespace {

/// 09:30 UTC on Monday 5 January 2026: one fixed clock, so that an input does the same on every run.
constexpr std::time_t kStartTime = 1767605400;

struct Session {
    std::filesystem::path folder;
    std::unique_ptr<HeadlessGame> game;
    /// Whether the game started on an empty store, as the stage and cloud entries want it.
    bool clean = false;
};

/// The harness itself failed: no input is to blame, so the run stops.
[[noreturn]] void fail(std::string_view what) {
    fmt::print(stderr, "fuzz harness: {}\n", what);
    std::abort();
}

std::filesystem::path newFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lumidor-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) fail("no temporary folder");
    return pattern;
}

/// Made once and never freed: a fuzz run ends by exiting, and the engine's teardown is no part of what is read.
Session& session() {
    static Session* const made = new Session{.folder = newFolder()};
    return *made;
}

HeadlessGame& launch(const HeadlessOptions& options) {
    Session& run = session();
    run.game.reset();
    run.game = std::make_unique<HeadlessGame>(options);
    if (!run.game->launchTheGame()) {
        fail(fmt::format("the game does not start: {}", run.game->startError()));
    }
    return *run.game;
}

HeadlessOptions optionsOver(const std::filesystem::path& folder) {
    HeadlessOptions options;
    options.assetFolders = {folder / "assets", LUMIDOR_ASSETS_DIR};
    options.startTime = kStartTime;
    return options;
}

} // namespace

std::string settle(HeadlessGame& game) {
    // As the driver's "home": the start's message boxes are tapped away, then its popups closed.
    constexpr float kStartUpSeconds = 3;
    constexpr int kMostBoxes = 8;
    game.wait(kStartUpSeconds);
    for (int box = 0; game.director().messageBox().isOpen(); ++box) {
        if (box == kMostBoxes) return "the message boxes of the start do not close";
        game.tap(kDesignSize.centre());
    }
    return closeHoldingPopups(game);
}

HeadlessGame& runningGame() {
    Session& run = session();
    if (run.game && run.clean) return *run.game;
    HeadlessGame& game = launch(optionsOver(run.folder));
    run.clean = true;
    if (const std::string error = settle(game); !error.empty()) {
        fail(fmt::format("the start does not settle: {}", error));
    }
    return game;
}

HeadlessGame& restartedGame() {
    session().clean = false;
    return runningGame();
}

HeadlessGame& freshGame(const std::vector<std::pair<std::string, std::string>>& stored,
                        const std::filesystem::path& profile) {
    Session& run = session();
    HeadlessOptions options = optionsOver(run.folder);
    options.settings = stored;
    options.profile = profile;
    run.clean = false;
    return launch(options);
}

void letPicturesFinish() {
    if (session().game) session().game->director().finishDecoding();
}

std::filesystem::path fuzzFolder() {
    return session().folder;
}

void overlay(std::string_view name, std::string_view text, bool enciphered) {
    std::string bytes(text);
    if (enciphered) CHMXMLEncryptHelper::_instance.encodeBuffer(bytes);
    if (!writeFile(session().folder / "assets" / name, bytes)) fail(fmt::format("{} cannot be written", name));
}

void removeOverlay(std::string_view name) {
    std::error_code error;
    std::filesystem::remove(session().folder / "assets" / name, error);
}

} // namespace lumidor::fuzz
