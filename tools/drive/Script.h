// The driver's scripts: one command a line, run against the game in a headless run.
#pragma once

#include "drive/Players.h"

#include <iosfwd>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace lumidor {

class ScriptRunner {
public:
    ScriptRunner(HeadlessGame& game, std::ostream& out) : m_game(game), m_out(out) {}

    /// The error sentence when the line failed, empty when it worked. Blank lines and words from "#" on are comments.
    std::string run(std::string_view line);

private:
    using Words = std::vector<std::string>;
    using Command = std::string (ScriptRunner::*)(const Words& arguments);
    static constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();
    struct CommandInfo {
        std::string_view name;
        std::string_view usage;
        std::size_t fewest;
        std::size_t most;
        Command run;
    };
    static const std::vector<CommandInfo> kCommands;

    std::string wait(const Words& arguments);
    std::string tap(const Words& arguments);
    std::string drag(const Words& arguments);
    std::string back(const Words& arguments);
    std::string home(const Words& arguments);
    std::string stage(const Words& arguments);
    /// Clears the stage of the last stage line, or else the stage the game has open, a try-out or daily stage too.
    std::string solve(const Words& arguments);
    /// Whether the host has a rewarded video ready when the game asks.
    std::string videos(const Words& arguments);
    std::string get(const Words& arguments);
    std::string texts(const Words& arguments);
    std::string calls(const Words& arguments);
    std::string native(const Words& arguments);
    std::string shot(const Words& arguments);
    /// Fails on whatever the look check finds on the screen as it is now.
    std::string check(const Words& arguments);
    /// Opens a popup through its opener, as the game's own callers would (ScriptOpen.cpp).
    std::string open(const Words& arguments);

    HeadlessGame& m_game;
    std::ostream& m_out;
    std::optional<StageId> m_stage;
};

/// Runs the lines in turn until one fails, and names that one on err. Returns the exit status.
int runScript(HeadlessGame& game, std::istream& script, std::string_view scriptName, std::ostream& out,
              std::ostream& err);

} // namespace lumidor
