/// Runs the whole game on the packed content and drives it with a script's text, for the tests that play by touches.
#pragma once

#include "drive/Script.h"
#include "harness/HeadlessGame.h"

#include <filesystem>
#include <sstream>
#include <string>

namespace lumidor {

/// How a script ended and what it printed.
struct ScriptRun {
    int status = 0;
    std::string out;
    std::string err;
};

/// The game on the packed content; on a profile that outlives the run where one is given, else on a fresh one.
inline HeadlessOptions packedGame(const std::filesystem::path& profile = {}) {
    HeadlessOptions options;
    options.assetFolders = {LUMIDOR_ASSETS_DIR};
    options.profile = profile;
    return options;
}

/// Runs the script's lines, one command a line, in the started game.
inline ScriptRun runScriptText(HeadlessGame& game, const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runScript(game, lines, "test", out, err);
    return {status, out.str(), err.str()};
}

} // namespace lumidor
